/*
 * Parses tab-separated template text into a TTemplatePage and keeps its places and blocks
 * consistent while rows come and go. ParsePage resets the page, takes the column styles from the
 * first line, opens one row per further line and lets ParseRows fill the cells, register value and
 * picture places and extend blocks. InsertTemplate and DeleteBlock change rows only through
 * InsertRows and DeleteRows, which shift every stored place and block row. Lookups by name in
 * SetVar and PlaceImage therefore still reach the right cell afterwards.
 */
#include "TemplatePage.h"

#include <algorithm>

#include <QCoreApplication>

#include "model/Errors.h"

QStringList SplitTemplateLine(const QString &aLine)
{
    const QChar tab = QLatin1Char('\t');
    QString line = aLine;
    // The blank before a leading tab makes the first field " ", the no-block tag, rather than an
    // empty field.
    if (line.startsWith(tab))
        line.prepend(QLatin1Char(' '));
    // Twice, so that runs of empty fields all become blanks.
    for (int pass = 0; pass < 2; ++pass)
        line.replace(QStringLiteral("\t\t"), QStringLiteral("\t \t"));
    // A final tab adds no field: "a\tb\t" gives the two fields "a" and "b".
    if (line.endsWith(tab))
        line.chop(1);
    QStringList fields;
    // An empty line gives no fields, which ParsePage and ParseRows report as an error.
    if (line.isEmpty())
        return fields;
    QString field;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar ch = line[i];
        if (ch == tab) {
            fields.append(field);
            field.clear();
        } else if (ch == QLatin1Char('"') || ch == QLatin1Char('\'')) {
            // Text between a pair of equal quotes is not split; an unmatched
            // quote runs to the end of the line.
            qsizetype j = line.indexOf(ch, i + 1);
            if (j < 0)
                j = line.size() - 1;
            field += line.mid(i, j - i + 1);
            i = j;
        } else {
            field += ch;
        }
    }
    fields.append(field);
    return fields;
}

namespace {

QString EmptyLineText(int aRow)
{
    return QCoreApplication::translate("TReportTemplate", "Report template line %1 has no field").arg(aRow);
}

// Letters are compared upper-cased and other characters are ignored; "lE" gives gsLeft plus
// gsExtentedDraw.
TGridCellStyle ColumnStyleOf(const QString &aField)
{
    TGridCellStyle style = 0;
    for (const QChar ch : aField.toUpper()) {
        switch (ch.unicode()) {
        case 'L': style |= StyleBit(gsLeft); break;
        case 'C': style |= StyleBit(gsCenter); break;
        case 'R': style |= StyleBit(gsRight); break;
        case 'E': style |= StyleBit(gsExtentedDraw); break;
        case 'A': style |= StyleBit(gsExpandable); break;
        case 'S': style |= StyleBit(gsSpecSign); break;
        default: break;
        }
    }
    return style;
}

// Name and qualifier of a marker: brackets removed, split at the first ':'.
void SplitMarker(QString aText, QChar aOpen, QChar aClose, QString &aName, QString &aQualifier)
{
    aText.remove(aOpen);
    aText.remove(aClose);
    const qsizetype colon = aText.indexOf(QLatin1Char(':'));
    aName = colon < 0 ? aText : aText.left(colon);
    aQualifier = colon < 0 ? QString() : aText.mid(colon + 1);
}

// The text after the last '.', or the whole name without one: "Res.Ned" gives "Ned".
QString ShortName(const QString &aFullName)
{
    return aFullName.mid(aFullName.lastIndexOf(QLatin1Char('.')) + 1);
}

// On duplicate names the first entry in list order wins.
template <typename Entry>
const Entry *FindByName(const std::vector<Entry> &aList, const QString &aName)
{
    for (const Entry &e : aList)
        if (e.Name.compare(aName, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

} // namespace

// Resets everything, so a failed parse never leaves rows of an earlier page.
void TTemplatePage::ParsePage(const QStringList &aLines)
{
    *this = TTemplatePage();
    const QStringList styleFields = aLines.isEmpty() ? QStringList() : SplitTemplateLine(aLines.first());
    if (styleFields.isEmpty())
        throw VelmoraError(EmptyLineText(1));
    // The style line's first field is dropped, so the column count is its field count minus one.
    for (qsizetype i = 1; i < styleFields.size(); ++i)
        StyleCols.push_back(ColumnStyleOf(styleFields[i]));
    FLoaded = true;
    // The rows must exist before ParseRows writes into them.
    InsertRows(0, int(aLines.size()) - 1);
    ParseRows(aLines.mid(1), 0);
}

void TTemplatePage::ParseRows(const QStringList &aLines, int aRow0)
{
    for (qsizetype k = 0; k < aLines.size(); ++k) {
        const int r = aRow0 + int(k);
        const QStringList fields = SplitTemplateLine(aLines[k]);
        if (fields.isEmpty())
            throw VelmoraError(EmptyLineText(int(k) + 2));
        StyleRows[std::size_t(r)] = 0;
        const QString &tag = fields.first();
        QString block;
        // Title and Header rows belong to no block; any other tag except a single blank names the
        // row's block.
        if (tag.compare(QStringLiteral("Title"), Qt::CaseInsensitive) == 0)
            StyleRows[std::size_t(r)] = StyleBit(gsTitle);
        else if (tag.compare(QStringLiteral("Header"), Qt::CaseInsensitive) == 0)
            StyleRows[std::size_t(r)] = StyleBit(gsHeader);
        else if (tag != QStringLiteral(" ")) {
            block = tag;
            RegisterBlockRow(tag, r);
        }
        // Extra fields beyond the column count are ignored; missing ones leave the remaining cells
        // as they are.
        for (int c = 0; c + 1 < int(fields.size()) && c < ColCount(); ++c) {
            QString text = fields[c + 1];
            // Only double quotes are removed; single quotes stay in the cell text.
            text.remove(QLatin1Char('"'));
            Cell(c, r).Text = text;
            Cell(c, r).AsIs = false;
            QString name, qualifier;
            // A marker needs both brackets. "[Ned:x]" in block "Res" registers "Res.Ned"; the
            // qualifier is dropped for value places.
            if (text.startsWith(QLatin1Char('[')) && text.contains(QLatin1Char(']'))) {
                SplitMarker(text, QLatin1Char('['), QLatin1Char(']'), name, qualifier);
                Vars.push_back({block.isEmpty() ? name : block + QLatin1Char('.') + name, c, r});
            } else if (text.startsWith(QLatin1Char('{')) && text.contains(QLatin1Char('}'))) {
                SplitMarker(text, QLatin1Char('{'), QLatin1Char('}'), name, qualifier);
                // A qualifier other than none, "beg" or "end" registers no place; the marker text
                // stays in the cell.
                if (qualifier.isEmpty() || qualifier.compare(QStringLiteral("beg"), Qt::CaseInsensitive) == 0)
                    Imgs.push_back({name, c, r});
                else if (qualifier.compare(QStringLiteral("end"), Qt::CaseInsensitive) == 0)
                    Imgs.push_back({name + QStringLiteral(":end"), c, r});
            }
        }
    }
}

// The first row of a name fixes First, and each later one moves Last. Rows 3 and 7 tagged "A" give
// block A from 3 to 7, taking in the rows between.
void TTemplatePage::RegisterBlockRow(const QString &aName, int aRow)
{
    for (TBlock &b : Blks) {
        if (b.Name.compare(aName, Qt::CaseInsensitive) == 0) {
            b.Last = aRow;
            return;
        }
    }
    Blks.push_back({aName, aRow, aRow});
}

// Mode 1 inserts after the block and 0 replaces it; any other value, such as imBeforeBlock,
// inserts at its first row.
bool TTemplatePage::InsertTemplate(const QString &aBlock, std::uint8_t aMode, const QStringList &aLines)
{
    const TBlock *block = FindBlock(aBlock);
    if (!block)
        return false;
    // The bounds are copied first, because DeleteRows erases the block entry that block points
    // into.
    const int first = block->First;
    const int last = block->Last;
    const QStringList rows = aLines.mid(1);
    const int at = aMode == 1 ? last + 1 : first;
    // Replacing removes the whole block; rows of the inserted template tagged with its name
    // register it again.
    if (aMode == 0)
        DeleteRows(first, last);
    InsertRows(at, int(rows.size()));
    ParseRows(rows, at);
    return true;
}

// The range is clamped to existing rows; an empty range does nothing.
void TTemplatePage::DeleteRows(int aFirst, int aLast)
{
    aFirst = std::max(aFirst, 0);
    aLast = std::min(aLast, RowCount() - 1);
    if (aFirst > aLast)
        return;
    const int c = aLast - aFirst + 1;
    FCells.erase(FCells.begin() + aFirst, FCells.begin() + aLast + 1);
    StyleRows.erase(StyleRows.begin() + aFirst, StyleRows.begin() + aLast + 1);
    RowHeights.erase(RowHeights.begin() + aFirst, RowHeights.begin() + aLast + 1);
    for (std::vector<TPlace> *places : {&Vars, &Imgs}) {
        std::erase_if(*places, [&](const TPlace &p) { return p.Row >= aFirst && p.Row <= aLast; });
        for (TPlace &p : *places)
            if (p.Row > aLast)
                p.Row -= c;
    }
    // Blocks wholly inside the range disappear with it.
    std::erase_if(Blks, [&](const TBlock &b) { return b.First >= aFirst && b.Last <= aLast; });
    // A block that encloses or overlaps the range keeps the rows it has left.
    const auto moved = [&](int row, bool isLast) {
        if (row > aLast)
            return row - c;
        if (row >= aFirst)
            return isLast ? aFirst - 1 : aFirst;
        return row;
    };
    for (TBlock &b : Blks) {
        b.First = moved(b.First, false);
        b.Last = moved(b.Last, true);
    }
}

// The position is clamped to 0..RowCount. New rows have ColCount empty cells, no style and the
// default height.
void TTemplatePage::InsertRows(int aAt, int aCount)
{
    if (aCount <= 0)
        return;
    aAt = std::clamp(aAt, 0, RowCount());
    FCells.insert(FCells.begin() + aAt, std::size_t(aCount), std::vector<TPageCell>(std::size_t(ColCount())));
    StyleRows.insert(StyleRows.begin() + aAt, std::size_t(aCount), TGridCellStyle(0));
    RowHeights.insert(RowHeights.begin() + aAt, std::size_t(aCount), 0);
    for (std::vector<TPlace> *places : {&Vars, &Imgs})
        for (TPlace &p : *places)
            if (p.Row >= aAt)
                p.Row += aCount;
    // Block 2..5 with three rows inserted at 4 becomes 2..8; inserted at 2 it becomes 5..8, and at
    // 6 it is unchanged.
    for (TBlock &b : Blks) {
        if (b.First >= aAt)
            b.First += aCount;
        if (b.Last >= aAt)
            b.Last += aCount; // a block that encloses the new rows takes them in
    }
}

// Only block places (dotted names) are counted, and exactly one must share the short name.
bool TTemplatePage::ShortNameUnique(const QString &aFullName) const
{
    const QString shortName = ShortName(aFullName);
    int count = 0;
    for (const TPlace &v : Vars)
        if (v.Name.contains(QLatin1Char('.')) && ShortName(v.Name) == shortName)
            ++count;
    return count == 1;
}

// Places are tried in order by full name, then by short name when it is unique. With only
// "Res.Ned", "Ned" finds it; with "Res.Ned" and "Eff.Ned" only the full names do.
const TPlace *TTemplatePage::FindVar(const QString &aName) const
{
    for (const TPlace &v : Vars) {
        if (v.Name.compare(aName, Qt::CaseInsensitive) == 0)
            return &v;
        if (v.Name.contains(QLatin1Char('.')) && ShortName(v.Name).compare(aName, Qt::CaseInsensitive) == 0
            && ShortNameUnique(v.Name))
            return &v;
    }
    return nullptr;
}

const TPlace *TTemplatePage::FindImg(const QString &aName) const { return FindByName(Imgs, aName); }

const TBlock *TTemplatePage::FindBlock(const QString &aName) const { return FindByName(Blks, aName); }

int TTemplatePage::GetRow(const QString &aName) const
{
    const TBlock *b = FindBlock(aName);
    return b ? b->First : -1;
}

void TTemplatePage::SetVar(const QString &aName, const QString &aText, const std::optional<QString> &aRightText,
                           bool aAsIs)
{
    const TPlace *p = FindVar(aName);
    if (!p)
        return;
    Cell(p->Col, p->Row).Text = aText;
    Cell(p->Col, p->Row).AsIs = aAsIs;
    // The right text is written only when a column exists to the right, and it always keeps the
    // notation.
    if (aRightText && p->Col + 1 < ColCount()) {
        Cell(p->Col + 1, p->Row).Text = *aRightText;
        Cell(p->Col + 1, p->Row).AsIs = false;
    }
}

void TTemplatePage::PlaceImage(const QString &aName, const QImage &aImage)
{
    const TPlace *first = FindImg(aName);
    if (!first)
        return;
    // The caller's image is held once in a shared pointer owned by the first cell.
    auto picture = std::make_shared<const QImage>(aImage);
    const TPlace *end = FindImg(aName + QStringLiteral(":end"));
    const int c0 = first->Col, r0 = first->Row;
    int r1 = r0;
    if (end) {
        // The end place is clamped so the rectangle never starts above or left of the first cell.
        // Every cell in it, the first included, is marked covered with its distances to the edges.
        const int c1 = std::max(end->Col, c0);
        r1 = std::max(end->Row, r0);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                TPageCell &cell = Cell(c, r);
                cell.Text = BitmapCoveredText;
                cell.Picture.reset();
                cell.Link = TLinkBitmap{std::int16_t(r - r0), std::int16_t(r1 - r), std::int16_t(c - c0),
                                        std::int16_t(c1 - c)};
            }
    }
    // The first cell is written last, overriding its covered marking.
    TPageCell &cell = Cell(c0, r0);
    cell.Text = end ? BitmapFirstText : BitmapText;
    cell.Link.reset();
    cell.Picture = picture;
    // Only a one-row picture raises its row's height: an image 120 high in a row of height 0 sets
    // it to 120.
    if (r1 == r0 && RowHeights[std::size_t(r0)] < aImage.height())
        RowHeights[std::size_t(r0)] = aImage.height();
}

void TTemplatePage::DeleteBlock(const QString &aName)
{
    if (const TBlock *b = FindBlock(aName)) {
        // The bounds are copied because DeleteRows erases the entry that b points to.
        const int first = b->First, last = b->Last;
        DeleteRows(first, last);
    }
}

int TTemplatePage::OverflowColumns(int aCol, int aRow) const
{
    const TGridCellStyle rowStyle = StyleRows[std::size_t(aRow)];
    // Title and header rows never spread into neighbouring cells.
    if (HasStyle(rowStyle, gsTitle) || HasStyle(rowStyle, gsHeader))
        return 1;
    const auto blank = [](const TPageCell &cell) {
        return !cell.Picture && !cell.Link && cell.Text.trimmed().isEmpty();
    };
    const TPageCell &cell = Cell(aCol, aRow);
    // Blank cells, covered cells and the first cell of a spanned picture take only their own
    // column.
    if (blank(cell) || cell.Link || cell.Text == BitmapFirstText || cell.Text == BitmapCoveredText)
        return 1;
    const TGridCellStyle colStyle = StyleCols[std::size_t(aCol)];
    const bool picture = cell.Picture && cell.Text == BitmapText;
    const bool leftText = !cell.Picture && !HasStyle(colStyle, gsCenter) && !HasStyle(colStyle, gsRight)
                          && !HasStyle(colStyle, gsSpecSign);
    if (!picture && !leftText && !cell.AsIs)
        return 1;
    // Spreading stops at the first non-blank cell. Left-aligned text in column 1 with columns 2
    // and 3 blank and text in 4 gives 3.
    int c = aCol + 1;
    while (c < ColCount() && blank(Cell(c, aRow)))
        ++c;
    return c - aCol;
}
