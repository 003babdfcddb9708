#include "workbook/TemplateSheet.h"

#include <QStringDecoder>

#include "model/Errors.h"
#include "workbook/TemplateText.h"

namespace {

TColumnStyle ColumnStyleOf(const QString &field)
{
    TColumnStyle style;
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
    if (lower == QLatin1String("title"))
        row.style = TRowStyle::Title;
    else if (lower == QLatin1String("header"))
        row.style = TRowStyle::Header;
    else if (tag != QLatin1String(" "))
        row.tag = tag;
    for (QString field : fields) {
        TWorkbookCell cell;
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

TWorkbookSheet SheetFromTemplateText(const QByteArray &aText, const QString &aSource)
{
    const QList<QStringList> lines = TemplateTextFields(aText, aSource);
    TWorkbookSheet sheet;
    QStringList columnLine = lines.first();
    columnLine.removeFirst();
    for (const QString &field : columnLine)
        sheet.columns.append(ColumnStyleOf(field));
    for (qsizetype i = 1; i < lines.size(); ++i)
        sheet.rows.append(RowOf(lines[i]));
    return sheet;
}
