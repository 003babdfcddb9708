/*
 * Builds a workbook sheet from template lines split into fields. The first line, after its leading
 * field is dropped, becomes the column styles. Each further line becomes a row: its first field is
 * the tag or row style, and the rest become text cells from column A. Missing lines or an empty
 * line raise VelmoraError naming the source and the 1-based line.
 */
#include "workbook/TemplateSheet.h"

#include <QCoreApplication>

#include "TemplatePage.h"
#include "model/Errors.h"

namespace {

TColumnStyle ColumnStyleOf(const QString &field)
{
    TColumnStyle style;
    // Letters are matched anywhere in the field with case ignored, so "lc" sets both left and
    // center.
    const QString letters = field.toUpper();
    style.left = letters.contains(QLatin1Char('L'));
    style.center = letters.contains(QLatin1Char('C'));
    style.right = letters.contains(QLatin1Char('R'));
    style.extended = letters.contains(QLatin1Char('E'));
    style.expandable = letters.contains(QLatin1Char('A'));
    style.sign = letters.contains(QLatin1Char('S'));
    return style;
}

TWorkbookRow RowOf(QStringList fields)
{
    TWorkbookRow row;
    const QString tag = fields.takeFirst();
    const QString lower = tag.trimmed().toLower();
    // "title" or "header" only sets the style and leaves the tag empty. A single blank also means
    // no tag. Any other tag is kept as written, untrimmed.
    if (lower == QLatin1String("title"))
        row.style = TRowStyle::Title;
    else if (lower == QLatin1String("header"))
        row.style = TRowStyle::Header;
    else if (tag != QLatin1String(" "))
        row.tag = tag;
    for (QString field : fields) {
        TWorkbookCell cell;
        // Double quotes are stripped. A field that is blank after that stays an Empty cell, so the
        // later cells keep their columns.
        field.remove(QLatin1Char('"'));
        if (!field.trimmed().isEmpty()) {
            cell.kind = TWorkbookCell::Text;
            cell.text = field;
        }
        row.cells.append(cell);
    }
    return row;
}

} // namespace

TWorkbookSheet SheetFromTemplateLines(const QStringList &aLines, const QString &aSource)
{
    TWorkbookSheet sheet;
    for (qsizetype i = 0; i < std::max<qsizetype>(aLines.size(), 1); ++i) {
        QStringList fields = SplitTemplateLine(aLines.value(i));
        if (fields.isEmpty())
            throw VelmoraError(QCoreApplication::translate("TExcelTemplate", "Report template \"%1\": line %2 has no field")
                                   .arg(aSource)
                                   .arg(i + 1));
        if (i == 0) {
            fields.removeFirst();
            for (const QString &field : fields)
                sheet.columns.append(ColumnStyleOf(field));
        } else {
            sheet.rows.append(RowOf(fields));
        }
    }
    return sheet;
}
