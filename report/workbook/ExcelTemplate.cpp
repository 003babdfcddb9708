/*
 * Fills workbook template sheets with report values. LoadTemplate copies a parsed template sheet
 * from the TemplateBooks cache into WorkBook and makes it the active sheet. Val, Str, StrAsIs, Img
 * and Del reach cells only through the active sheet's names ("var_", "img_" and blocks), and
 * InsTemplate splices template rows into a block. ActiveSheet is -1 until a sheet is loaded; every
 * writer first checks that the name has cells or the sheet exists. Show writes a copy of WorkBook
 * with its names removed, and CloseApp resets everything, the cache included.
 */
#include "workbook/ExcelTemplate.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include <QCoreApplication>
#include <QDir>

#include "DesktopOpen.h"
#include "FormatSignificant.h"
#include "SectionDrawingSeam.h"
#include "TemplateText.h"
#include "model/Errors.h"
#include "model/Measure.h"
#include "model/NumberText.h"
#include "workbook/RichText.h"
#include "workbook/TemplateSheet.h"
#include "workbook/UiThreadCall.h"
#include "workbook/WorkbookTemplates.h"
#include "workbook/XlsxFile.h"

namespace {

const QString VarPrefix = QStringLiteral("var_");

TWorkbookCell TextCell(const QString &aText)
{
    TWorkbookCell cell;
    cell.kind = TWorkbookCell::Text;
    cell.text = aText;
    return cell;
}

TWorkbookCell NumberCell(double aValue, int aDecimals)
{
    // NaN and infinite values become text through FloatToStr instead of number cells.
    if (!std::isfinite(aValue))
        return TextCell(numtext::FloatToStr(aValue)); // as a number the file would be damaged
    TWorkbookCell cell;
    cell.kind = TWorkbookCell::Number;
    cell.number = aValue;
    cell.numberFormat = DecimalsFormat(aDecimals);
    return cell;
}

} // namespace

QString DecimalsFormat(int aDecimals)
{
    // For example, 3 gives "0.000", while 0 or a negative count gives an empty format.
    return aDecimals > 0 ? QStringLiteral("0.") + QString(aDecimals, QLatin1Char('0')) : QString();
}

TExcelTemplate::TExcelTemplate(QObject *aOwner, const QString &aRes) : TReportTemplate(aOwner), hRes(aRes) {}

TWorkbookSheet *TExcelTemplate::Active()
{
    // Any index outside the sheet list, including the initial -1, yields nullptr.
    if (ActiveSheet < 0 || ActiveSheet >= WorkBook.sheets.size())
        return nullptr;
    return &WorkBook.sheets[ActiveSheet];
}

const TWorkbookSheet &TExcelTemplate::TemplateSheet(const QStringList &aNames, const QString &aExt)
{
    // For example, {"en", "Mod", "EC3"} gives book "en_Mod" and sheet "EC3", so the key is
    // "en_mod/ec3" plus the lower-cased extension before the slash; {"X"} makes "X" both book and
    // sheet.
    const QString book = aNames.size() > 1 ? aNames.mid(0, aNames.size() - 1).join(QLatin1Char('_'))
                                           : aNames.value(0);
    const QString sheet = aNames.value(aNames.size() - 1);
    const QString key = (book + aExt + QLatin1Char('/') + sheet).toLower();
    // Each book and sheet pair is read and parsed only once; later loads copy the cached sheet.
    auto it = TemplateBooks.find(key);
    if (it == TemplateBooks.end()) {
        const TWorkbookTemplateText text = ReadWorkbookTemplate(hRes, book, sheet, aExt);
        TWorkbookSheet parsed = SheetFromTemplateLines(text.lines, book + aExt + QLatin1Char('/') + sheet);
        parsed.name = text.sheetName;
        it = TemplateBooks.insert(key, parsed);
    }
    return it.value();
}

QList<TCellRef> TExcelTemplate::VarCells(const QString &aName)
{
    const TWorkbookSheet *sheet = Active();
    // With no active sheet, or no such name, the result is an empty list, and every writer then
    // does nothing.
    const TSheetName *name = sheet ? sheet->Name(VarPrefix + aName) : nullptr;
    return name ? name->refs : QList<TCellRef>{};
}

void TExcelTemplate::WriteUnit(const QList<TCellRef> &aCells, const QString &aSymbol)
{
    for (const TCellRef &ref : aCells) {
        TWorkbookCell cell = TextCell(aSymbol);
        cell.runs = NotationRuns(aSymbol);
        cell.text = RunsText(cell.runs);
        // The unit goes one column right of each value cell and replaces what was there.
        Active()->Cell(ref.row, ref.col + 1) = cell;
    }
}

void TExcelTemplate::AfterWrite(const QString &aName)
{
    // Removing the name makes later writes to the same name find no cells.
    if (AutoClearVars)
        Active()->RemoveName(VarPrefix + aName);
}

void TExcelTemplate::Val(const QString &aName, double aValue, const TMeasure *aMeasure, int aSymbolAndPower,
                         int aDecPlaces)
{
    const QList<TCellRef> cells = VarCells(aName);
    if (cells.isEmpty())
        return;
    double value = aValue;
    int decimals = aDecPlaces;
    if (aMeasure) {
        // Only with a measure is the value converted by its factor and symbol power; a negative
        // aDecPlaces keeps its own count instead of the measure's.
        value = ValueInMeasure(std::int16_t(aSymbolAndPower), aMeasure->Factor(), aValue);
        if (aDecPlaces >= 0)
            decimals = MeasuredDecimals(*aMeasure, aDecPlaces, value);
    }
    // A value that rounds to zero at its decimals is written as 0 (a
    // spreadsheet would show "-0.00").
    if (decimals > 0 && std::fabs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0.0;
    // With decimals 2 the cut is 0.005, so -0.004 has already become 0 here. Every cell of the
    // name gets the same number and format.
    for (const TCellRef &ref : cells)
        Active()->Cell(ref.row, ref.col) = NumberCell(value, decimals);
    // A unit is written only with a measure and a non-zero symbol code.
    if (aMeasure && aSymbolAndPower != 0)
        WriteUnit(cells, SymbolWithPower(*aMeasure, std::int16_t(aSymbolAndPower)));
    AfterWrite(aName);
}

void TExcelTemplate::Str(const QString &aName, const QString &aValue, const QString &aSymbol)
{
    const QList<TCellRef> cells = VarCells(aName);
    if (cells.isEmpty())
        return;
    for (const TCellRef &ref : cells)
        Active()->Cell(ref.row, ref.col) = TextCell(aValue);
    if (!aSymbol.isEmpty())
        WriteUnit(cells, aSymbol);
    AfterWrite(aName);
}

void TExcelTemplate::StrAsIs(const QString &aName, const QString &aValue)
{
    const QList<TCellRef> cells = VarCells(aName);
    if (cells.isEmpty())
        return;
    for (const TCellRef &ref : cells) {
        TWorkbookCell cell = TextCell(aValue);
        // A single Normal run holding the whole text means the text is not split into notation
        // runs as WriteUnit and KeepNotation do.
        cell.runs = {{aValue, TRunScript::Normal}};
        Active()->Cell(ref.row, ref.col) = cell;
    }
    AfterWrite(aName);
}

void TExcelTemplate::Img(const QString &aName, const QString &aImage)
{
    // An unknown picture name yields a null image and writes nothing.
    const QImage picture = PictureByName(aImage);
    if (!picture.isNull())
        Img(aName, picture);
}

void TExcelTemplate::Img(const QString &aName, const QImage &aImage)
{
    TWorkbookSheet *sheet = Active();
    const TSheetName *name = sheet ? sheet->Name(QStringLiteral("img_") + aName) : nullptr;
    if (!name || name->refs.isEmpty() || aImage.isNull())
        return;
    // Only the first cell of the name anchors the picture, and copy() stores its own pixels.
    sheet->pictures.append({name->refs.first(), aImage.copy()});
}

void TExcelTemplate::Del(const QString &aName)
{
    TWorkbookSheet *sheet = Active();
    if (!sheet)
        return;
    // Rows are only hidden, so their names and cells stay in place.
    for (int row : sheet->BlockRows(aName))
        sheet->rows[row].hidden = true;
}

void TExcelTemplate::LoadTemplate(const QStringList &aNames, const QString &aExt)
{
    const TWorkbookSheet &source = TemplateSheet(aNames, aExt);
    // AddSheetCopy returns the new index, so each load adds a new sheet, even for a template
    // already loaded.
    ActiveSheet = WorkBook.AddSheetCopy(source, source.name);
    hasWorkBook = true;
    Active()->MarkTemplateSheet();
}

namespace {

// Rows of one template inserted into a sheet whose columns differ (a detail
// page into the summary sheet): the fixed texts of the source's notation
// columns keep their sub/superscript runs, which the destination's plain
// column would otherwise write with their signs. Value places ("[name]") are
// left to their writers.
void KeepNotation(QList<TWorkbookRow> &aRows, const QList<TColumnStyle> &aFrom, const QList<TColumnStyle> &aTo)
{
    for (TWorkbookRow &row : aRows) {
        // Only Plain rows are converted.
        if (row.style != TRowStyle::Plain)
            continue;
        for (qsizetype c = 0; c < row.cells.size(); ++c) {
            TWorkbookCell &cell = row.cells[c];
            const bool from = c < aFrom.size() && aFrom[c].extended;
            const bool to = c < aTo.size() && aTo[c].extended;
            // A text is converted only if its source column is extended, its destination column is
            // not, it has no runs yet and it holds no "[".
            if (!from || to || cell.kind != TWorkbookCell::Text || !cell.runs.isEmpty() ||
                cell.text.contains(QLatin1Char('[')))
                continue;
            cell.runs = NotationRuns(cell.text);
            cell.text = RunsText(cell.runs);
        }
    }
}

} // namespace

void TExcelTemplate::InsTemplate(const QString &aBlock, std::uint8_t aMode, const QStringList &aNames,
                                 const QString &aExt)
{
    TWorkbookSheet *sheet = Active();
    if (!sheet)
        return;
    // A block name missing on the active sheet inserts nothing.
    QList<int> blockRows = sheet->BlockRows(aBlock);
    if (blockRows.isEmpty())
        return;
    const TWorkbookSheet &source = TemplateSheet(aNames, aExt);
    QList<TWorkbookRow> rows = source.rows;
    KeepNotation(rows, source.columns, sheet->columns);
    // Take block rows 10–12 and three template rows. After the block, they are inserted at 13;
    // otherwise at 10, which moves the block to 13–15.
    const int at = aMode == imAfterBlock ? blockRows.last() + 1 : blockRows.first();
    sheet->InsertRows(at, rows);
    if (aMode == imReplaceBlock) {
        blockRows = sheet->BlockRows(aBlock); // moved down by the insertion
        // Rows are deleted from the bottom up, 15, 14, then 13, so that each deletion leaves the
        // indices still to delete unchanged.
        for (auto it = blockRows.crbegin(); it != blockRows.crend(); ++it)
            sheet->DeleteRows(*it, *it);
    }
    sheet->MarkTemplateSheet();
}

void TExcelTemplate::SelectSheet(const QString &sheetname)
{
    for (int i = 0; i < WorkBook.sheets.size(); ++i)
        if (WorkBook.sheets[i].name.compare(sheetname, Qt::CaseInsensitive) == 0) {
            ActiveSheet = i;
            return;
        }
    throw VelmoraError(QCoreApplication::translate("TExcelTemplate", "The workbook has no sheet \"%1\"").arg(sheetname));
}

void TExcelTemplate::SheetName(const QString &sheetname)
{
    WorkBook.RenameSheet(ActiveSheet, sheetname);
}

QString TExcelTemplate::Show(int numSheet)
{
    // An empty result means the folder was not created, and errno gives the reason in the message.
    const QString folder = NewPrivateExportFolder();
    if (folder.isEmpty())
        throw VelmoraError(QCoreApplication::translate("TExcelTemplate", "Can not create a folder for the report: %1")
                               .arg(QString::fromLocal8Bit(std::strerror(errno))));
    const QString file = folder + FileBaseName + QStringLiteral(".xlsx");
    // Names are cleared only in this copy, so WorkBook keeps them for later writes.
    TWorkbook book = WorkBook;
    for (TWorkbookSheet &sheet : book.sheets)
        sheet.ClearNames();
    if (numSheet != 0)
        book.activeSheet = numSheet - 1;
    try {
        WriteWorkbookXlsx(book, file);
    } catch (...) {
        // rmdir removes only an empty folder.
        QDir().rmdir(folder); // empty: the writer leaves no file behind
        throw;
    }
    bool opened = false;
    // OpenWithDesktop runs on the user-interface thread. If it fails, the error still names the
    // written file.
    RunOnUiThread([&] { opened = OpenWithDesktop(file); });
    if (!opened)
        throw VelmoraError(
            QCoreApplication::translate("TExcelTemplate",
                                        "The desktop could not open the report. It has been written to\n%1")
                .arg(file));
    return file;
}

void TExcelTemplate::CloseApp()
{
    // The cache is cleared too, so the next load reads the templates again.
    WorkBook = TWorkbook();
    hasWorkBook = false;
    ActiveSheet = -1;
    TemplateBooks.clear();
}
