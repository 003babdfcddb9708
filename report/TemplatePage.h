// One report page as plain data: the cells of a text template, their styles,
// the value places, picture places and blocks that the writers fill by name,
// and the row operations (delete a block, insert another template). The
// screen grid shows it, the HTML export reads it and the workbook export
// reuses its parser; nothing here knows a widget.
//
// Text template format: one row per line, cells separated by TAB. The first
// line gives the column styles (its first field dropped; letters L C R E A S,
// any case and order). Every further line is a row whose first field is its
// tag: "Title", "Header" or the name of the block the row belongs to (a
// single blank: none). "[name]" marks a value place, "{name}" or
// "{name:beg}" ... "{name:end}" a picture place; a value place in a block row
// is registered as "Block.name" and is also found by its short name while no
// other block has a place of that name.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QImage>
#include <QString>
#include <QStringList>

enum TGridCellStyles : std::uint8_t {
    gsExtentedDraw, // text in the sub/superscript notation
    gsLeft,
    gsCenter,
    gsRight,
    gsTitle,        // row: title across the page
    gsHeader,       // row: column headers
    gsExpandable,   // column takes the slack of the grid's width
    gsSpecSign,     // column of pass and fail signs
};
using TGridCellStyle = std::uint8_t; // set of TGridCellStyles

constexpr TGridCellStyle StyleBit(TGridCellStyles s) { return TGridCellStyle(1u << s); }
constexpr bool HasStyle(TGridCellStyle set, TGridCellStyles s) { return (set & StyleBit(s)) != 0; }

// Texts of cells that hold pictures.
inline const QString BitmapText = QStringLiteral("{BITMAP}");       // a picture in one cell
inline const QString BitmapFirstText = QStringLiteral("{BITMAP}EXT"); // first cell of a spanned picture
inline const QString BitmapCoveredText = QStringLiteral("{BITMAP}CON"); // other cells it covers

// Marker of a cell covered by a spanned picture: its distances from the
// first row, to the last row, from the first column and to the last column.
struct TLinkBitmap {
    std::int16_t rowBeg = 0, rowEnd = 0, colBeg = 0, colEnd = 0;
};

struct TPageCell {
    QString Text;
    std::shared_ptr<const QImage> Picture; // a picture placed in this (first) cell
    std::optional<TLinkBitmap> Link;       // covered by a spanned picture
    // A text as the user, a library or the header gave it: shown as it
    // stands, never read as the sub/superscript notation.
    bool AsIs = false;
};

// A value or picture place: name and cell.
struct TPlace {
    QString Name;
    int Col = 0;
    int Row = 0;
};

// A block: name, first and last row.
struct TBlock {
    QString Name;
    int First = 0;
    int Last = 0;
};

// The fields of one template line (pre-pass, TAB split, quotes kept).
QStringList SplitTemplateLine(const QString &aLine);

class TTemplatePage {
public:
    bool Loaded() const { return FLoaded; }
    int ColCount() const { return int(StyleCols.size()); }
    int RowCount() const { return int(StyleRows.size()); }

    const TPageCell &Cell(int aCol, int aRow) const { return FCells[std::size_t(aRow)][std::size_t(aCol)]; }
    TPageCell &Cell(int aCol, int aRow) { return FCells[std::size_t(aRow)][std::size_t(aCol)]; }

    // A whole page: the style line, then the rows. A line without any field
    // (an empty line) raises VelmoraError; the rows before it stay.
    void ParsePage(const QStringList &aLines);
    // Inserts the lines of another template (its style line first, which is
    // dropped) relative to the block; false when the page lacks the block.
    bool InsertTemplate(const QString &aBlock, std::uint8_t aMode, const QStringList &aLines);

    // Rows aFirst..aLast removed; places in them forgotten, those below move up.
    void DeleteRows(int aFirst, int aLast);
    // aCount empty rows opened at aAt; places at or below move down.
    void InsertRows(int aAt, int aCount);

    // How many columns the cell's content may take on screen: a cell of a
    // plain row spreads over the empty cells that follow it when it is a text
    // of a left-aligned column, a text written as it stands (AsIs) or a
    // picture of one cell; otherwise 1.
    int OverflowColumns(int aCol, int aRow) const;

    // Lookups without regard to case; nullptr when absent.
    const TPlace *FindVar(const QString &aName) const;
    const TPlace *FindImg(const QString &aName) const;
    const TBlock *FindBlock(const QString &aName) const;
    // First row of the block, -1 when absent.
    int GetRow(const QString &aName) const;

    // The writers' operations; unknown names change nothing.
    // aAsIs: the text is shown as it stands (TPageCell::AsIs); the right text
    // (a unit) keeps the notation.
    void SetVar(const QString &aName, const QString &aText, const std::optional<QString> &aRightText,
                bool aAsIs = false);
    void PlaceImage(const QString &aName, const QImage &aImage);
    void DeleteBlock(const QString &aName);

    std::vector<TGridCellStyle> StyleCols;
    std::vector<TGridCellStyle> StyleRows;
    std::vector<int> RowHeights; // 0: the grid's default height
    std::vector<TPlace> Vars;
    std::vector<TPlace> Imgs;
    std::vector<TBlock> Blks;

private:
    void ParseRows(const QStringList &aLines, int aRow0);
    void RegisterBlockRow(const QString &aName, int aRow);
    bool ShortNameUnique(const QString &aFullName) const;

    bool FLoaded = false;
    std::vector<std::vector<TPageCell>> FCells; // [row][column]
};
