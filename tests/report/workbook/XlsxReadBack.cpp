/*
 * Reads a written .xlsx back for the tests. It runs the unzip command to pull single entries out
 * as text, then parses them with QXmlStreamReader or regular expressions. Cells come from a
 * sheet's XML, with shared-string indexes replaced by that string's text and runs. Number formats
 * and font colours are found through the cellXfs entry that a cell's style index selects. Picture
 * rectangles come from the drawing named in the sheet's relationships, and XlsxValuesUnderPictures
 * joins them with the cells. Every call reopens and reparses the file; nothing is kept between
 * calls.
 */
#include "XlsxReadBack.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Returns unzip's standard output; if it has not finished within 20 seconds the result is empty,
// so callers see no entries or an empty document.
QByteArray Unzip(const QStringList &args)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), args);
    if (!unzip.waitForFinished(20000))
        return {};
    return unzip.readAllStandardOutput();
}

// One <si> of sharedStrings.xml: its whole text and, for rich text, each <r> run with its own text
// and vertAlign.
struct SharedString {
    QString text;
    QList<ReadRun> runs;
};

// A string of the file as the application shows it: "_xHHHH_" stands for
// the character HHHH (how the format keeps characters XML cannot carry).
QString DecodeXstring(const QString &aText)
{
    // Copies the text between matches unchanged and turns each match into one UTF-16 unit, so
    // "a_x0041_b" reads back as "aAb". Only exactly four hex digits match.
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    qsizetype at = 0;
    for (auto it = escape.globalMatch(aText); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += aText.mid(at, m.capturedStart() - at);
        out += QChar(char16_t(m.captured(1).toUShort(nullptr, 16)));
        at = m.capturedEnd();
    }
    return out + aText.mid(at);
}

// Results keep the order of the <si> elements, so the index a cell with t="s" holds finds its
// string by position.
QList<SharedString> SharedStrings(const QString &aFile)
{
    QList<SharedString> result;
    QXmlStreamReader xml(XlsxEntry(aFile, QStringLiteral("xl/sharedStrings.xml")));
    SharedString current;
    ReadRun run;
    bool inRun = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.name();
        if (xml.isStartElement()) {
            if (name == QLatin1String("si"))
                current = {};
            else if (name == QLatin1String("r")) {
                inRun = true;
                run = {};
            } else if (name == QLatin1String("vertAlign") && inRun)
                run.vertAlign = xml.attributes().value(QLatin1String("val")).toString();
            else if (name == QLatin1String("t")) {
                // Each <t> adds to the whole text and, inside a run, also to that run. A plain
                // <si> holding only <t> gets no runs.
                const QString t = DecodeXstring(xml.readElementText());
                current.text += t;
                if (inRun)
                    run.text += t;
            }
        } else if (xml.isEndElement()) {
            // The run is appended at its end tag, so a vertAlign read from its properties before
            // the <t> is already set.
            if (name == QLatin1String("r")) {
                current.runs.append(run);
                inRun = false;
            } else if (name == QLatin1String("si"))
                result.append(current);
        }
    }
    return result;
}

// The attribute lists of the children of <parent> in styles.xml.
QList<QXmlStreamAttributes> StyleChildren(const QString &aFile, const QString &parent, const QString &child)
{
    // Only direct children of the parent are collected (depth 1), so a nested element with the
    // child's name is skipped. The parent's own start tag is not counted, and depth restarts at
    // each parent.
    QList<QXmlStreamAttributes> result;
    QXmlStreamReader xml(XlsxEntry(aFile, QStringLiteral("xl/styles.xml")));
    bool inside = false;
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == parent) {
                inside = true;
                depth = 0;
                continue;
            }
            if (inside) {
                ++depth;
                if (depth == 1 && xml.name() == child)
                    result.append(xml.attributes());
            }
        } else if (xml.isEndElement() && inside) {
            if (xml.name() == parent)
                inside = false;
            else
                --depth;
        }
    }
    return result;
}

} // namespace

QStringList XlsxEntries(const QString &aFile)
{
    // -Z1 lists entry names one per line; empty lines are dropped.
    return QString::fromUtf8(Unzip({QStringLiteral("-Z1"), aFile})).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString XlsxEntry(const QString &aFile, const QString &aEntry)
{
    // unzip reads the name as a pattern: "[" opens a set ("[Content_Types].xml").
    QString pattern = aEntry;
    // "[Content_Types].xml" becomes "[[]Content_Types].xml", where the one-bracket set matches the
    // bracket itself.
    pattern.replace(QLatin1Char('['), QStringLiteral("[[]"));
    return QString::fromUtf8(Unzip({QStringLiteral("-p"), aFile, pattern}));
}

QStringList XlsxSheetNames(const QString &aFile)
{
    QStringList names;
    // Names come in the order of the <sheet> elements in workbook.xml.
    QXmlStreamReader xml(XlsxEntry(aFile, QStringLiteral("xl/workbook.xml")));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sheet"))
            names.append(xml.attributes().value(QLatin1String("name")).toString());
    return names;
}

QMap<QString, ReadCell> XlsxCells(const QString &aFile, int aSheet)
{
    const QList<SharedString> strings = SharedStrings(aFile);
    QMap<QString, ReadCell> cells;
    // Cells are keyed by their reference such as "B3". The value comes from <v> or from an inline
    // <t>, and is resolved only at </c>, once type and value are both known.
    QXmlStreamReader xml(XlsxEntry(aFile, QStringLiteral("xl/worksheets/sheet%1.xml").arg(aSheet)));
    QString ref;
    ReadCell cell;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("c")) {
            ref = xml.attributes().value(QLatin1String("r")).toString();
            cell = {};
            cell.type = xml.attributes().value(QLatin1String("t")).toString();
            cell.style = xml.attributes().value(QLatin1String("s")).toInt();
        } else if (xml.isStartElement() && (xml.name() == QLatin1String("v") || xml.name() == QLatin1String("t"))) {
            cell.value = xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("c")) {
            if (cell.type == QLatin1String("s")) {
                // An index outside the shared strings yields an empty SharedString through
                // value(), not a crash.
                const SharedString &s = strings.value(cell.value.toInt());
                cell.value = s.text;
                cell.runs = s.runs;
            }
            cells.insert(ref, cell);
        }
    }
    return cells;
}

QString XlsxNumberFormat(const QString &aFile, int aStyle)
{
    const auto xfs = StyleChildren(aFile, QStringLiteral("cellXfs"), QStringLiteral("xf"));
    // A style index outside cellXfs gives an empty string.
    if (aStyle < 0 || aStyle >= xfs.size())
        return {};
    const QString id = xfs[aStyle].value(QLatin1String("numFmtId")).toString();
    // Id 0 is reported as "General". An id not defined in numFmts is reported as "builtin <id>".
    if (id.toInt() == 0)
        return QStringLiteral("General");
    for (const auto &fmt : StyleChildren(aFile, QStringLiteral("numFmts"), QStringLiteral("numFmt")))
        if (fmt.value(QLatin1String("numFmtId")) == id)
            return fmt.value(QLatin1String("formatCode")).toString();
    return QStringLiteral("builtin ") + id;
}

QString XlsxFontColour(const QString &aFile, int aStyle)
{
    const auto xfs = StyleChildren(aFile, QStringLiteral("cellXfs"), QStringLiteral("xf"));
    if (aStyle < 0 || aStyle >= xfs.size())
        return {};
    const int fontId = xfs[aStyle].value(QLatin1String("fontId")).toInt();
    // Font colours: the <color rgb> inside the n-th <font> of <fonts>.
    QXmlStreamReader xml(XlsxEntry(aFile, QStringLiteral("xl/styles.xml")));
    // Starts at -1 so that the first <font> inside <fonts> counts as index 0. The first <color> of
    // the chosen font gives the result; a font with no colour gives an empty string.
    int font = -1;
    bool inFonts = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("fonts"))
            inFonts = true;
        else if (xml.isEndElement() && xml.name() == QLatin1String("fonts"))
            inFonts = false;
        else if (inFonts && xml.isStartElement() && xml.name() == QLatin1String("font"))
            ++font;
        else if (inFonts && font == fontId && xml.isStartElement() && xml.name() == QLatin1String("color"))
            return xml.attributes().value(QLatin1String("rgb")).toString();
    }
    return {};
}

bool XlsxEntryWellFormed(const QString &aFile, const QString &aEntry)
{
    QXmlStreamReader xml(XlsxEntry(aFile, aEntry));
    while (!xml.atEnd())
        xml.readNext();
    // Reads the entry to its end; a malformed document leaves hasError set.
    return !xml.hasError();
}

ReadCellRef XlsxCellRef(const QString &aRef)
{
    // Letters are read as base-26 digits with A=1, taken as uppercase. "AB12" gives col 1·26+2−1 =
    // 27 and row 11, both zero-based.
    ReadCellRef r;
    qsizetype i = 0;
    for (; i < aRef.size() && aRef[i].isLetter(); ++i)
        r.col = r.col * 26 + (aRef[i].unicode() - 'A' + 1);
    r.col -= 1;
    r.row = aRef.mid(i).toInt() - 1;
    return r;
}

QList<ReadPictureRect> XlsxPictureRects(const QString &aFile, int aSheet)
{
    QList<ReadPictureRect> rects;
    // Only the first drawing target named in the sheet's relationships is read. A sheet without
    // one gives no rectangles.
    const QString rels = XlsxEntry(aFile, QStringLiteral("xl/worksheets/_rels/sheet%1.xml.rels").arg(aSheet));
    static const QRegularExpression drawing(QStringLiteral(R"re(Target="\.\./drawings/(drawing\d+\.xml)")re"));
    const QRegularExpressionMatch m = drawing.match(rels);
    if (!m.hasMatch())
        return rects;
    const QString xml = XlsxEntry(aFile, QStringLiteral("xl/drawings/") + m.captured(1));
    static const QRegularExpression anchor(QStringLiteral(
        R"re(<xdr:from><xdr:col>(\d+)</xdr:col><xdr:colOff>(\d+)</xdr:colOff><xdr:row>(\d+)</xdr:row><xdr:rowOff>(\d+)</xdr:rowOff></xdr:from>)re"
        R"re(<xdr:to><xdr:col>(\d+)</xdr:col><xdr:colOff>(\d+)</xdr:colOff><xdr:row>(\d+)</xdr:row><xdr:rowOff>(\d+)</xdr:rowOff></xdr:to>)re"));
    for (auto it = anchor.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch a = it.next();
        // The from cell gives the first row and column, the to cell the last.
        ReadPictureRect r{a.captured(3).toInt(), a.captured(1).toInt(), a.captured(7).toInt(), a.captured(5).toInt()};
        // A zero end offset means the picture stops at that column's or row's start edge and
        // covers none of it. For example, to col 3 with offset 0 becomes last column 2.
        if (a.captured(6).toLongLong() == 0)
            --r.lastCol;
        if (a.captured(8).toLongLong() == 0)
            --r.lastRow;
        rects.append(r);
    }
    return rects;
}

QStringList XlsxValuesUnderPictures(const QString &aFile, int aSheet)
{
    QStringList under;
    const QMap<QString, ReadCell> cells = XlsxCells(aFile, aSheet);
    for (const ReadPictureRect &r : XlsxPictureRects(aFile, aSheet))
        for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
            const ReadCellRef at = XlsxCellRef(it.key());
            if (at.row >= r.firstRow && at.row <= r.lastRow && at.col >= r.firstCol && at.col <= r.lastCol &&
                !it->value.trimmed().isEmpty())
                under << QStringLiteral("%1 \"%2\"").arg(it.key(), it->value);
        }
    return under;
}
