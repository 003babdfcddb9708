// The report template of the workbook export. Each LoadTemplate adds one
// sheet, copied from a workbook template; its markers become sheet-level
// names ("var_", "img_", "blk_" + the lower-cased marker name), and every
// later operation reaches its cells through them. Show writes the workbook
// once as an .xlsx file into a new private folder under the per-user cache
// folder and has the user-interface thread open it with the desktop's
// spreadsheet application; CloseApp discards it. Used by one thread at a time
// (the export thread that created it).
#pragma once

#include <functional>

#include <QMap>

#include "ReportTemplate.h"
#include "workbook/Workbook.h"

class TExcelTemplate : public TReportTemplate {
    Q_OBJECT
public:
    // aRes: the language resource file's handle (or a folder of templates).
    TExcelTemplate(QObject *aOwner, const QString &aRes);

    // Numbers are written as numbers with the locale-free format "0.00..."
    // (decimals: aDecPlaces, or the measure's own for 0; none below 1);
    // NaN and infinite values as texts. Unit texts go right of the value as
    // rich text.
    void Val(const QString &aName, double aValue, const TMeasure *aMeasure, int aSymbolAndPower,
             int aDecPlaces) override;
    // Texts are always texts (never formulas).
    void Str(const QString &aName, const QString &aValue, const QString &aSymbol = QString()) override;
    // One plain run, whatever the column's style.
    void StrAsIs(const QString &aName, const QString &aValue) override;
    void Img(const QString &aName, const QString &aImage) override;
    // The picture is copied and put with its top-left corner at the place's
    // first cell, in its own size.
    void Img(const QString &aName, const QImage &aImage) override;
    // Hides the rows of the block; Show leaves them out.
    void Del(const QString &aName) override;
    // All parts but the last, joined with "_", name the book (the last part
    // names the sheet; a single part names both).
    void LoadTemplate(const QStringList &aNames, const QString &aExt = QString()) override;
    void InsTemplate(const QString &aBlock, std::uint8_t aMode, const QStringList &aNames,
                     const QString &aExt = QString()) override;

    // The sheet of that name (letter case ignored) becomes the active sheet;
    // raises VelmoraError when the workbook has none.
    void SelectSheet(const QString &sheetname);
    // Renames the active sheet (32 characters or more: 29 + ".."), made a
    // name the format accepts and no other sheet has.
    void SheetName(const QString &sheetname);
    // Writes the workbook (sheet numSheet, counted from 1, shown first when
    // not 0) and has it opened; returns the file written. Raises VelmoraError
    // when the folder or the file cannot be written or the desktop cannot
    // open it (the message names the file).
    QString Show(int numSheet);
    // Discards the workbook.
    void CloseApp();

    // When True, Val and Str forget the name after writing it.
    bool AutoClearVars = false;
    // The file's name without extension.
    QString FileBaseName = QStringLiteral("Report");

    const TWorkbook &Workbook() const { return WorkBook; }
    int ActiveSheetIndex() const { return ActiveSheet; }

private:
    TWorkbookSheet *Active();
    const TWorkbookSheet &TemplateSheet(const QStringList &aNames, const QString &aExt);
    // The refs of "var_" + aName on the active sheet; empty when unknown.
    QList<TCellRef> VarCells(const QString &aName);
    void WriteUnit(const QList<TCellRef> &aCells, const QString &aSymbol);
    void AfterWrite(const QString &aName);

    QString hRes;
    bool hasWorkBook = false;
    TWorkbook WorkBook;
    int ActiveSheet = -1;
    // Template sheets read so far, by book and sheet (lower-case).
    QMap<QString, TWorkbookSheet> TemplateBooks;
};

// The locale-free number format of d decimals: "0.00" for 2; empty for d < 1.
QString DecimalsFormat(int aDecimals);
