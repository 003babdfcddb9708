/*
 * Builds an HTML report file next to a folder of PNG pictures. Prepare settles the target path,
 * making a private export folder with "report.htm" when none was given, and empties or creates the
 * "<base name>_files" folder beside it. Page, Image and Table append markup to Lines; Image and
 * Table write each picture into that folder under a random name and link to it by relative path.
 * Save wraps Lines in a head and body and writes the target in one commit. Methods that need the
 * folder call EnsurePrepared, which prepares once without forcing and throws VelmoraError on
 * failure.
 */
#include "HTMLfile.h"

#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QUrl>

#include "CellNotation.h"
#include "DesktopOpen.h"
#include "ReportData.h"
#include "model/Errors.h"

// Replaces the four characters that markup and quoted attributes treat specially, e.g. `a<b & "c"`
// becomes `a&lt;b &amp; &quot;c&quot;`; any other character is copied as it is.
QString HtmlEscape(const QString &aText)
{
    QString out;
    out.reserve(aText.size());
    for (const QChar ch : aText) {
        if (ch == QLatin1Char('&'))
            out += QStringLiteral("&amp;");
        else if (ch == QLatin1Char('<'))
            out += QStringLiteral("&lt;");
        else if (ch == QLatin1Char('>'))
            out += QStringLiteral("&gt;");
        else if (ch == QLatin1Char('"'))
            out += QStringLiteral("&quot;");
        else
            out += ch;
    }
    return out;
}

// Each pass finds whichever of the sub and superscript signs comes first from i. The text before
// that sign becomes plain escaped text, and the run up to the next copy of the same sign goes
// inside SUB or SUP. Every piece is passed through SignTextShown before escaping.
QString MarkupSubSup(const QString &aText)
{
    const TExtentedDrawParams notation = ReportCellNotation();
    const auto shown = [&](const QString &piece) { return HtmlEscape(SignTextShown(piece, notation)); };
    QString out;
    qsizetype i = 0;
    const qsizetype length = aText.size();
    while (i < length) {
        const qsizetype dot = FindSign(aText, notation.SubSign, i, notation);
        const qsizetype caret = FindSign(aText, notation.SupSign, i, notation);
        if (dot < 0 && caret < 0) {
            out += shown(aText.mid(i));
            break;
        }
        // A sub sign wins only when it is found and comes before any superscript sign.
        const bool sub = dot >= 0 && (caret < 0 || dot < caret);
        const qsizetype open = sub ? dot : caret;
        const QChar mark = aText[open];
        // A run with no closing sign takes the rest of the text. Setting i = close + 1 then skips
        // the closing sign, or goes past the end and stops the loop.
        qsizetype close = FindSign(aText, mark, open + 1, notation);
        if (close < 0)
            close = length;
        const QString tag = sub ? QStringLiteral("SUB") : QStringLiteral("SUP");
        out += shown(aText.mid(i, open - i));
        out += QLatin1Char('<') + tag + QLatin1Char('>') + shown(aText.mid(open + 1, close - open - 1))
               + QStringLiteral("</") + tag + QLatin1Char('>');
        i = close + 1;
    }
    return out;
}

// Percent-encodes each path segment but keeps the slashes between them, then escapes the result
// for the SRC attribute. For example, "a b_files/X.PNG" becomes "a%20b_files/X.PNG".
QString PictureLink(const QString &aRelativePath)
{
    QStringList parts = aRelativePath.split(QLatin1Char('/'));
    for (QString &part : parts)
        part = QString::fromLatin1(QUrl::toPercentEncoding(part));
    return HtmlEscape(parts.join(QLatin1Char('/')));
}

THTMLfile::THTMLfile(const QString &aTargetFile) : TargetFile(aTargetFile) {}

// Prepared and FReason are reset on every call, so a failed call leaves the object unprepared and
// holding only this call's reason.
bool THTMLfile::Prepare(bool aForce)
{
    Prepared = false;
    FReason.clear();
    if (TargetFile.isEmpty()) {
        const QString folder = NewPrivateExportFolder();
        if (folder.isEmpty()) {
            FReason = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        TargetFile = folder + QStringLiteral("report.htm");
    }
    const QFileInfo target(TargetFile);
    basedir = target.absolutePath() + QLatin1Char('/');
    dir_files = target.completeBaseName() + QStringLiteral("_files");
    // Without aForce an existing target is refused, and the reason is the system's text for
    // EEXIST.
    if (!aForce && target.exists()) {
        FReason = QString::fromLocal8Bit(std::strerror(EEXIST));
        return false;
    }
    QDir pictures(basedir + dir_files);
    if (pictures.exists()) {
        // Only the files of the picture folder itself go.
        const QStringList files = pictures.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &file : files) {
            QFile f(pictures.filePath(file));
            if (!f.remove()) {
                FReason = f.errorString();
                return false;
            }
        }
    } else if (!QDir().mkpath(pictures.path())) {
        FReason = QCoreApplication::translate("THTMLfile", "The folder cannot be made");
        return false;
    }
    Prepared = true;
    return true;
}

QString THTMLfile::ErrorText() const
{
    return QStringLiteral("%1 \"%2\"\n%3")
        .arg(QCoreApplication::translate("THTMLfile", "Error processing file"), TargetFile, FReason);
}

namespace {

// The system's reason of a failed file operation.
QString FileErrorText(const QFileDevice &aFile, int aErrno)
{
    // Falls back to the errno text, or to EIO's text when errno is zero, whenever Qt reports no
    // error, an empty text or its generic "Unknown error".
    const QString text = aFile.errorString();
    if (aFile.error() == QFileDevice::NoError || text.isEmpty() || text == QLatin1String("Unknown error"))
        return QString::fromLocal8Bit(std::strerror(aErrno != 0 ? aErrno : EIO));
    return text;
}

} // namespace

// Always throws. The message has the same form as ErrorText, but names the given file.
void THTMLfile::Fail(const QString &aFile, const QString &aReason) const
{
    throw VelmoraError(QStringLiteral("%1 \"%2\"\n%3")
                           .arg(QCoreApplication::translate("THTMLfile", "Error processing file"), aFile, aReason));
}

void THTMLfile::EnsurePrepared()
{
    if (!Prepared && !Prepare(false))
        throw VelmoraError(ErrorText());
}

void THTMLfile::Page(const QString &aText) { Lines.append(QStringLiteral("<H1>%1</H1>").arg(HtmlEscape(aText))); }

// Draws 8 characters from the 62 in the alphabet until the name is not yet taken in the picture
// folder. It returns the path relative to basedir, which is the form the links use.
QString THTMLfile::StoreImage(const QImage &aImage)
{
    EnsurePrepared();
    static const char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QString name;
    do {
        name.clear();
        for (int i = 0; i < 8; ++i)
            name += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(62)]);
        name += QStringLiteral(".PNG");
    } while (QFileInfo::exists(basedir + dir_files + QLatin1Char('/') + name));
    const QString path = basedir + dir_files + QLatin1Char('/') + name;
    QSaveFile file(path);
    // errno is cleared first so that FileErrorText sees only a code set by the open, save or
    // commit below. Because of QSaveFile, nothing appears under the name unless commit succeeds.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || !aImage.save(&file, "PNG") || !file.commit())
        Fail(path, FileErrorText(file, errno));
    return dir_files + QLatin1Char('/') + name;
}

void THTMLfile::Image(const QImage &aImage)
{
    Lines.append(QStringLiteral("<IMG SRC=\"%1\"/>").arg(PictureLink(StoreImage(aImage))));
}

namespace {

// Joins every alignment flag that is set, e.g. left plus center gives ALIGN="Left,Center". With no
// flag it returns an empty string, so the cell tag keeps just a space.
QString AlignAttribute(TGridCellStyle aStyle)
{
    QStringList words;
    if (HasStyle(aStyle, gsLeft))
        words << QStringLiteral("Left");
    if (HasStyle(aStyle, gsCenter))
        words << QStringLiteral("Center");
    if (HasStyle(aStyle, gsRight))
        words << QStringLiteral("Right");
    return words.isEmpty() ? QString() : QStringLiteral("ALIGN=\"%1\"").arg(words.join(QLatin1Char(',')));
}

// As-is text is only escaped. Notation text is marked up before sign cells are checked. A sign
// cell becomes a green check or red cross only when its text equals the pass or fail sign; any
// other text is escaped.
QString CellContent(const QString &aText, TGridCellStyle aStyle, bool aAsIs)
{
    if (aAsIs)
        return HtmlEscape(aText);
    if (HasStyle(aStyle, gsExtentedDraw))
        return MarkupSubSup(aText);
    if (HasStyle(aStyle, gsSpecSign)) {
        if (aText == PassSign())
            return QStringLiteral("<FONT COLOR=\"green\">&#10004;</FONT>");
        if (aText == FailSign())
            return QStringLiteral("<FONT COLOR=\"red\">&#10008;</FONT>");
    }
    return HtmlEscape(aText);
}

} // namespace

// A title row becomes one cell spanning all columns, holding column 0's text as H2. A header row
// gives TH cells. In other rows, picture cells get spans and text cells get TD.
void THTMLfile::Table(const TGridTemplate &aTemplate)
{
    EnsurePrepared();
    const TTemplatePage &page = aTemplate.Page();
    Lines.append(QStringLiteral("<TABLE ROWS=\"%1\" COLS=\"%2\" WIDTH=\"100%\">").arg(page.RowCount()).arg(page.ColCount()));
    for (int r = 0; r < page.RowCount(); ++r) {
        Lines.append(QStringLiteral("<TR>"));
        const TGridCellStyle rowStyle = page.StyleRows[std::size_t(r)];
        if (HasStyle(rowStyle, gsTitle)) {
            const QString text = page.ColCount() > 0 ? page.Cell(0, r).Text : QString();
            Lines.append(QStringLiteral("<TD COLSPAN=\"%1\"><H2>%2</H2></TD>").arg(page.ColCount()).arg(HtmlEscape(text)));
            Lines.append(QStringLiteral("</TR>"));
            continue;
        }
        for (int c = 0; c < page.ColCount(); ++c) {
            const TPageCell &cell = page.Cell(c, r);
            const TGridCellStyle colStyle = page.StyleCols[std::size_t(c)];
            const QString align = AlignAttribute(colStyle);
            if (HasStyle(rowStyle, gsHeader)) {
                Lines.append(QStringLiteral("<TH %1>%2</TH>").arg(align, HtmlEscape(cell.Text)));
            } else if (cell.Text.startsWith(BitmapText) && cell.Picture) {
                QString span;
                if (c + 1 < page.ColCount()) {
                    const TPageCell &right = page.Cell(c + 1, r);
                    // The neighbour directly right of a picture, covered and linked with colBeg 1
                    // and rowBeg 0, yields the span colBeg + colEnd + 1. For example, colBeg 1 and
                    // colEnd 2 give COLSPAN="4". The check below does the same for rows.
                    if (right.Text == BitmapCoveredText && right.Link && right.Link->colBeg == 1 && right.Link->rowBeg == 0)
                        span += QStringLiteral(" COLSPAN=\"%1\"").arg(right.Link->colBeg + right.Link->colEnd + 1);
                }
                if (r + 1 < page.RowCount()) {
                    const TPageCell &below = page.Cell(c, r + 1);
                    if (below.Text == BitmapCoveredText && below.Link && below.Link->rowBeg == 1 && below.Link->colBeg == 0)
                        span += QStringLiteral(" ROWSPAN=\"%1\"").arg(below.Link->rowBeg + below.Link->rowEnd + 1);
                }
                Lines.append(QStringLiteral("<TD%1><IMG SRC=\"%2\"/></TD>").arg(span, PictureLink(StoreImage(*cell.Picture))));
            } else if (cell.Link) {
                // Covered by a spanned picture.
            } else {
                // The cell is written as three lines: the opening tag with alignment, the content,
                // and the closing tag.
                Lines.append(QStringLiteral("<TD %1>").arg(align));
                Lines.append(CellContent(cell.Text, colStyle, cell.AsIs));
                Lines.append(QStringLiteral("</TD>"));
            }
        }
        Lines.append(QStringLiteral("</TR>"));
    }
    Lines.append(QStringLiteral("</TABLE>"));
}

// Every line, head and tail included, ends in CR LF after the leading bytes. A short write counts
// as a failure, so commit never replaces the target with a partial file.
void THTMLfile::Save()
{
    EnsurePrepared();
    QStringList all;
    all << QStringLiteral("<HTML><HEAD>") << QStringLiteral("<TITLE>%1</TITLE>").arg(HtmlEscape(FileTitle))
        << QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">")
        << QStringLiteral("</HEAD><BODY>");
    all += Lines;
    all << QStringLiteral("</BODY></HTML>");
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString &line : all)
        bytes += line.toUtf8() + "\r\n";
    QSaveFile file(TargetFile);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Fail(TargetFile, FileErrorText(file, errno));
}

// Preparing may throw before anything opens. The result is whatever OpenWithDesktop returns for
// the target.
bool THTMLfile::Show()
{
    EnsurePrepared();
    return OpenWithDesktop(TargetFile);
}
