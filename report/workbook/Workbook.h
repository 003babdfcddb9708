// The in-memory workbook of a report export: sheets of cells (numbers with a
// number format, texts, texts with raised and lowered runs), row tags and row
// styles, hidden rows and row heights, column styles and widths, pictures
// anchored at a cell, and sheet-level names ("var_", "img_", "blk_") that
// follow their cells when rows are inserted or deleted. It holds exactly what
// the report pages need; TExcelTemplate fills it and WriteWorkbookXlsx saves it.
#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

enum class TRunScript { Normal, Super, Sub };

// One run of a rich text: its characters and whether they are raised or lowered.
struct TTextRun {
    QString text;
    TRunScript script = TRunScript::Normal;
    bool operator==(const TTextRun &o) const = default;
};

struct TWorkbookCell {
    enum Kind { Empty, Number, Text };
    Kind kind = Empty;
    double number = 0.0;
    // Locale-free number format code ("0.00"); empty for the general format.
    QString numberFormat;
    // The text of a text cell (for rich text: its characters without markers).
    QString text;
    // Rich text runs; empty for a plain text.
    QList<TTextRun> runs;
};

enum class TRowStyle { Plain, Title, Header };

struct TWorkbookRow {
    // The template's row tag as written ("" for none); not a cell.
    QString tag;
    TRowStyle style = TRowStyle::Plain;
    bool hidden = false;
    // Height in points; 0 keeps the default height.
    double height = 0.0;
    QList<TWorkbookCell> cells;
};

// Column letters of a template's column line: L, C, R alignment, E text in
// the sub/superscript notation, A takes the slack (screen only), S pass and
// fail signs.
struct TColumnStyle {
    bool left = false, center = false, right = false;
    bool extended = false, expandable = false, sign = false;
    // Width in characters; 0 lets the writer size the column from its texts.
    double width = 0.0;
};

// A cell position, counted from 0.
struct TCellRef {
    int row = 0;
    int col = 0;
    bool operator==(const TCellRef &o) const = default;
};

// A picture with its top-left corner in a cell; the picture keeps its own size.
struct TSheetPicture {
    TCellRef at;
    QImage image;
};

// A sheet-level name. "var_" names refer to cells, "blk_" names to whole rows
// (col is -1), "img_" names to one cell or, with two refs, to the rectangle
// from the first to the second.
struct TSheetName {
    QList<TCellRef> refs;
};

class TWorkbookSheet {
public:
    QString name;
    QList<TColumnStyle> columns;
    QList<TWorkbookRow> rows;
    QList<TSheetPicture> pictures;

    int RowCount() const { return int(rows.size()); }
    // The cell, created (with its row) when missing.
    TWorkbookCell &Cell(int row, int col);
    // The cell or nullptr when it does not exist.
    const TWorkbookCell *CellAt(int row, int col) const;

    // Names are kept lower-case; lookups ignore letter case.
    const QMap<QString, TSheetName> &Names() const { return names_; }
    const TSheetName *Name(const QString &aName) const;
    void SetName(const QString &aName, const TSheetName &aRefs);
    void RemoveName(const QString &aName);
    void ClearNames() { names_.clear(); }
    // The rows of "blk_" + aBlock in ascending order (empty when unknown).
    QList<int> BlockRows(const QString &aBlock) const;

    // Opens count rows at `at` (filled from newRows, empty rows when shorter):
    // rows, names and pictures at or below `at` move down by count.
    void InsertRows(int at, const QList<TWorkbookRow> &newRows);
    // Deletes rows first..last: the names and pictures in them are forgotten
    // (a name that loses all its refs, or an image name its first cell, is
    // removed); those below move up.
    void DeleteRows(int first, int last);

    // Turns the markers of the sheet into names. Blocks: every row with a tag
    // (not "title", "header" or ".") joins "blk_" + tag. Values: the "var_"
    // names are made afresh from the cells that still show a marker "[name]"
    // (qualifier after ':' ignored); a marker in a tagged row is also known
    // as "var_" + tag + "." + name. Images: a marker "{name}" or
    // "{name:beg}" makes "img_" + name at its cell, "{name:end}" stretches it
    // to a rectangle; image marker cells are emptied.
    void MarkTemplateSheet();

private:
    QMap<QString, TSheetName> names_;
};

class TWorkbook {
public:
    QList<TWorkbookSheet> sheets;
    // Index of the sheet the application shows first.
    int activeSheet = 0;

    // Appends a copy of aSheet named aName made valid and unique
    // (SafeSheetName); returns its index.
    int AddSheetCopy(const TWorkbookSheet &aSheet, const QString &aName);
    // Renames sheet aIndex to aName made valid and unique among the others.
    void RenameSheet(int aIndex, const QString &aName);
    QStringList SheetNames(int aExcept = -1) const;
};
