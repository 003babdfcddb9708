/*
 * Turns a TWorkbook into an .xlsx file through libxlsxwriter. WriteWorkbookXlsx fixes the number
 * locale and hands the book to an XlsxWriter. Its Write adds the sheets in order, lays out and
 * fills each one in WriteSheet, activates one sheet and closes the library workbook, which writes
 * the file. WriteSheet makes several passes over the same rows: it maps visible rows to written
 * rows, measures texts and spreads, settles column widths (widened for pictures, then given back),
 * raises row heights, writes cells and merged ranges, inserts pictures and sets up printing. Cell
 * formats are cached per CellFormatKey, and picture bytes are held until the book is closed.
 */
#include "workbook/XlsxFile.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <memory>
#include <tuple>
#include <vector>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>

#include <xlsxwriter.h>

#include "model/CNumericLocale.h"
#include "model/Errors.h"
#include "workbook/RichText.h"

namespace {

// Shades of the screen page: title band (tooltip background), header rows
// (button face); sign colours.
constexpr lxw_color_t TitleFill = 0xFFFFE1;
constexpr lxw_color_t HeaderFill = 0xF0F0F0;
constexpr lxw_color_t PassColour = 0x008000;
constexpr lxw_color_t FailColour = 0xFF0000;
// Widths are in characters. A column without a set width gets the length its texts need plus
// ColumnPadding, kept between MinColumnWidth and MaxColumnWidth.
constexpr double MinColumnWidth = 4.0;
constexpr double MaxColumnWidth = 60.0;
constexpr double ColumnPadding = 2.0;
constexpr int PictureOffset = 1; // pixels right of and below the cell corner
// Default row height (points) and its pixels; pixels of a column of w characters.
constexpr double DefaultRowPoints = 15.0;
constexpr double PointsPerPixel = 0.75;
// Example: 10 characters give int(70.5) + 5 = 75 pixels; 0.5 characters give int(6.5) = 6 pixels.
int ColumnPixels(double aWidth) { return aWidth < 1 ? int(aWidth * 12 + 0.5) : int(aWidth * 7 + 0.5) + 5; }
// The narrowest width (characters, to 1/100) of at least aPixels pixels.
double ColumnWidthFor(int aPixels)
{
    // Starts from the inverse of ColumnPixels, rounded up to 1/100, then steps up 0.01 until the
    // pixels reach aPixels. Example: 100 pixels give ceil(95 / 7 × 100) / 100 = 13.58, and
    // ColumnPixels(13.58) = 95 + 5 = 100, so 13.58 is returned.
    double width = std::max(1.0, std::ceil((aPixels - 5) / 7.0 * 100) / 100);
    while (ColumnPixels(width) < aPixels)
        width += 0.01;
    return width;
}
constexpr double WidestColumn = 255.0; // the most a spreadsheet column takes
constexpr double MinWrapWidth = 24.0;  // the narrowest a column gets to give room to a picture

// One cell look. Equal keys share one lxw_format through XlsxWriter::Format, so each distinct
// combination is created once per workbook.
struct CellFormatKey {
    QString numberFormat;
    int align = 0; // 0 general, 1 left, 2 centre, 3 right
    bool bold = false;
    lxw_color_t fill = 0; // 0: none
    lxw_color_t colour = 0; // 0: automatic
    int script = 0;
    bool wrap = false;
    // The ordering compares all seven members in turn, which std::map needs to find an existing
    // format.
    auto tie() const { return std::tie(numberFormat, align, bold, fill, colour, script, wrap); }
    bool operator<(const CellFormatKey &o) const { return tie() < o.tie(); }
};

// Writes one TWorkbook to one file. Write is meant to be called once: it passes book_ to
// workbook_close and clears it, and afterwards the writer holds no workbook.
class XlsxWriter {
public:
    // workbook_new only opens the library workbook. If it returns null, Fail throws and the
    // destructor has nothing to close or remove.
    explicit XlsxWriter(const QString &fileName) : fileName_(fileName)
    {
        const QByteArray path = QFile::encodeName(fileName);
        book_ = workbook_new(path.constData());
        if (!book_)
            Fail(LXW_ERROR_CREATING_TMPFILE);
    }
    // book_ is still set here only when Write did not reach its close, that is, when an exception
    // left it early. Closing and removing the file then leaves no partial workbook behind.
    ~XlsxWriter()
    {
        if (book_) {
            workbook_close(book_); // only after a failure: discard
            QFile::remove(fileName_);
        }
    }

    // Sheets are added in the order of aBook.sheets. Each is written in full before the next is
    // added.
    void Write(const TWorkbook &aBook)
    {
        std::vector<lxw_worksheet *> sheets;
        for (const TWorkbookSheet &sheet : aBook.sheets) {
            const QByteArray name = sheet.name.toUtf8();
            lxw_worksheet *ws = workbook_add_worksheet(book_, name.constData());
            if (!ws)
                Fail(LXW_ERROR_PARAMETER_VALIDATION, sheet.name);
            WriteSheet(ws, sheet);
            sheets.push_back(ws);
        }
        // A book without sheets activates nothing. Otherwise activeSheet is clamped to the last
        // sheet.
        if (!sheets.empty())
            worksheet_activate(sheets[std::clamp<size_t>(aBook.activeSheet, 0, sheets.size() - 1)]);
        // book_ is cleared before workbook_close, so the destructor does not close the book a
        // second time. A failed close removes the file here instead.
        lxw_workbook *book = book_;
        book_ = nullptr;
        const lxw_error closed = workbook_close(book);
        // The PNG buffers inserted by WriteSheet are kept alive until the book has been closed,
        // and only then released.
        pictures_.clear();
        if (closed != LXW_NO_ERROR) {
            QFile::remove(fileName_);
            Fail(closed);
        }
    }

private:
    // Builds the message from the library's text for the error code, adds the sheet name or other
    // detail in brackets when given, and throws VelmoraError naming the file.
    [[noreturn]] void Fail(lxw_error error, const QString &what = QString()) const
    {
        QString reason = QString::fromUtf8(lxw_strerror(error));
        if (!what.isEmpty())
            reason += QStringLiteral(" (%1)").arg(what);
        throw VelmoraError(QCoreApplication::translate("XlsxFile", "Can not write the workbook \"%1\": %2")
                               .arg(fileName_, reason));
    }

    void Check(lxw_error error, const QString &what) const
    {
        if (error != LXW_NO_ERROR)
            Fail(error, what);
    }

    // Returns the cached format for key, or creates one with only the properties that differ from
    // their zero defaults and caches it.
    lxw_format *Format(const CellFormatKey &key)
    {
        auto it = formats_.find(key);
        if (it != formats_.end())
            return it->second;
        lxw_format *f = workbook_add_format(book_);
        if (!key.numberFormat.isEmpty())
            format_set_num_format(f, key.numberFormat.toUtf8().constData());
        // Index 0 is never read, because an align of 0 sets no horizontal alignment.
        static const uint8_t aligns[] = {LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
        if (key.align)
            format_set_align(f, aligns[key.align]);
        // Every format is vertically centred, whatever its key.
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        if (key.bold)
            format_set_bold(f);
        if (key.fill) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, key.fill);
        }
        if (key.colour)
            format_set_font_color(f, key.colour);
        if (key.script)
            format_set_font_script(f, uint8_t(key.script));
        if (key.wrap)
            format_set_text_wrap(f);
        formats_.emplace(key, f);
        return f;
    }

    // When more than one flag is set, right wins over centre and centre over left. With no flag,
    // the result is 0 (general).
    static int AlignOf(const TColumnStyle &style)
    {
        if (style.right)
            return 3;
        if (style.center)
            return 2;
        if (style.left)
            return 1;
        return 0;
    }

    // Gives 0 for a normal run, so the format sets no font script.
    static int ScriptOf(TRunScript script)
    {
        return script == TRunScript::Super ? LXW_FONT_SUPERSCRIPT
               : script == TRunScript::Sub ? LXW_FONT_SUBSCRIPT
                                           : 0;
    }

    // What a text cell shows: its runs, or the notation of a notation
    // column, or the plain text.
    static QList<TTextRun> RunsOf(const TWorkbookCell &cell, const TColumnStyle &style)
    {
        // Explicit runs win over the extended notation of the column; a plain text becomes one
        // normal run.
        if (!cell.runs.isEmpty())
            return cell.runs;
        if (style.extended)
            return NotationRuns(cell.text);
        return {{cell.text, TRunScript::Normal}};
    }

    // The decimals are the characters after the first '.' of the format code. Example: "0.00"
    // gives point 1 and 4 − 1 − 1 = 2 decimals, so 3.14159 shows as "3.14" (4 characters). A
    // format without a point shows up to 11 significant digits.
    static QString NumberShown(const TWorkbookCell &cell)
    {
        const qsizetype point = cell.numberFormat.indexOf(QLatin1Char('.'));
        const int decimals = point < 0 ? -1 : int(cell.numberFormat.size() - point - 1);
        return decimals < 0 ? QString::number(cell.number, 'g', 11) : QString::number(cell.number, 'f', decimals);
    }

    void WriteSheet(lxw_worksheet *ws, const TWorkbookSheet &sheet)
    {
        // The sheet is as wide as its column styles or its longest row, whichever is more.
        int columnCount = int(sheet.columns.size());
        for (const TWorkbookRow &row : sheet.rows)
            columnCount = std::max(columnCount, int(row.cells.size()));

        // Rows as written (hidden rows left out) and the widths the texts need.
        std::vector<int> rowOf(sheet.rows.size(), -1);
        std::vector<int> kept;
        std::vector<double> needed(columnCount, 0.0);
        // Example: rows hidden, shown and hidden as [no, yes, no] give rowOf = [0, −1, 1] and kept
        // = [0, 2]. The rows below a hidden row move up.
        for (int r = 0; r < sheet.rows.size(); ++r) {
            const TWorkbookRow &row = sheet.rows[r];
            if (row.hidden)
                continue;
            rowOf[r] = int(kept.size());
            kept.push_back(r);
        }
        // The first column a picture takes in each written row (columnCount: none).
        std::vector<int> pictureFrom(kept.size(), columnCount);
        // The rows a picture spans are only estimated here, at the default row height, because the
        // real heights are settled later.
        for (const TSheetPicture &picture : sheet.pictures) {
            if (!Placed(picture, rowOf))
                continue;
            // Example: a picture 40 pixels high takes int(41 × 0.75 / 15) + 1 = 3 rows.
            const int rows = int((picture.image.height() + PictureOffset) * PointsPerPixel / DefaultRowPoints) + 1;
            for (int k = rowOf[picture.at.row]; k < int(kept.size()) && k < rowOf[picture.at.row] + rows; ++k)
                pictureFrom[std::size_t(k)] = std::min(pictureFrom[std::size_t(k)], picture.at.col);
        }
        // A text followed by empty cells only spreads over them (left-aligned,
        // as a spreadsheet shows it) and does not widen its column; the
        // columns it reaches: spread[k][c].
        std::vector<std::vector<int>> spread(kept.size(), std::vector<int>(columnCount, 1));
        // spread stays 1 for cells that do not spread, for cells beyond a row's end and for every
        // cell of a title row.
        for (std::size_t k = 0; k < kept.size(); ++k) {
            const TWorkbookRow &row = sheet.rows[kept[k]];
            // Title rows neither spread nor count toward the widths of their columns.
            if (row.style == TRowStyle::Title)
                continue;
            for (int c = 0; c < columnCount && c < row.cells.size(); ++c) {
                const bool sign = c < sheet.columns.size() && sheet.columns[c].sign;
                const TWorkbookCell &cell = row.cells[c];
                int last = c;
                // Only a non-sign text spreads. It stops before the first column a picture takes
                // in this row, at the sheet's end, or at a cell that holds a number or a non-empty
                // text.
                if (cell.kind == TWorkbookCell::Text && !sign) {
                    while (last + 1 < pictureFrom[k] && last + 1 < columnCount &&
                           (last + 1 >= row.cells.size() || row.cells[last + 1].kind == TWorkbookCell::Empty ||
                            (row.cells[last + 1].kind == TWorkbookCell::Text && row.cells[last + 1].text.isEmpty())))
                        ++last;
                }
                spread[k][std::size_t(c)] = last - c + 1;
                // A spreading text is measured later against the columns it reaches, not against
                // its own column.
                if (last == c)
                    needed[c] = std::max(needed[c], ShownLength(cell, sign));
            }
        }
        std::vector<double> widths(columnCount, 0.0);
        // A positive width from the column style is kept. Otherwise the width comes from the text.
        // Example: needed 0 gives 4, and needed 70 gives 60.
        for (int c = 0; c < columnCount; ++c) {
            widths[c] = c < sheet.columns.size() ? sheet.columns[c].width : 0.0;
            if (widths[c] <= 0)
                widths[c] = std::clamp(needed[c] + ColumnPadding, MinColumnWidth, MaxColumnWidth);
        }
        // A spreading text longer than the columns it reaches widens the last
        // of them (to the widest a column gets); beyond that it wraps there.
        for (std::size_t k = 0; k < kept.size(); ++k)
            for (int c = 0; c < columnCount; ++c) {
                // spread is above 1 only for a text cell that exists in the row, so cells[c] below
                // is in range.
                const int n = spread[k][std::size_t(c)];
                if (n < 2)
                    continue;
                // Example: a 25-character text over columns of widths 10, 4 and 4 needs 26 and has
                // 18, so the last column grows from 4 to 12 (never past MaxColumnWidth).
                const double need = ShownLength(sheet.rows[kept[k]].cells[c], false) + 1;
                double have = 0;
                for (int j = c; j < c + n; ++j)
                    have += widths[j];
                double &lastWidth = widths[c + n - 1];
                if (need > have)
                    lastWidth = std::min(MaxColumnWidth, lastWidth + need - have);
            }
        // A height of 0 means the default row height; RowPoints turns it into DefaultRowPoints
        // wherever a height is measured.
        std::vector<double> heights(kept.size(), 0.0);
        for (std::size_t k = 0; k < kept.size(); ++k)
            heights[k] = sheet.rows[kept[k]].height;
        // The total width before any column is widened for a picture. GiveBackWidth takes back
        // only what the widening adds beyond it.
        const double textWidth = std::accumulate(widths.begin(), widths.end(), 0.0);
        std::vector<bool> pictureColumn(std::size_t(columnCount), false);
        // A picture that would reach a value right of its cell (in any row
        // it may take at the rows' own heights) makes its column as wide as
        // the picture: nothing that holds a value lies under a picture.
        for (const TSheetPicture &picture : sheet.pictures) {
            if (!Placed(picture, rowOf))
                continue;
            // The walk starts at the anchor row itself, with top = 0, and stops once the summed
            // row heights reach the picture's height in points.
            const int first = rowOf[picture.at.row];
            const double picturePoints = (picture.image.height() + PictureOffset) * PointsPerPixel;
            const int lastCol = LastColumnCovered(picture, widths);
            bool coversValue = false;
            double top = 0;
            for (std::size_t k = std::size_t(first); k < kept.size() && top < picturePoints; ++k) {
                const TWorkbookRow &row = sheet.rows[kept[k]];
                for (int c = picture.at.col + 1; c <= lastCol && c < row.cells.size(); ++c)
                    coversValue = coversValue || HoldsValue(row.cells[c]);
                top += RowPoints(heights[k]);
            }
            // The anchor column grows to ColumnWidthFor the picture plus both offsets, but never
            // past WidestColumn. It is then exempt from GiveBackWidth.
            if (coversValue && picture.at.col < columnCount) {
                widths[std::size_t(picture.at.col)] =
                    std::min(WidestColumn, std::max(widths[std::size_t(picture.at.col)],
                                                    ColumnWidthFor(picture.image.width() + 2 * PictureOffset)));
                pictureColumn[std::size_t(picture.at.col)] = true;
            }
        }
        // Runs before the widths are written, so both the column widths and the later wrap tests
        // use the reduced widths.
        GiveBackWidth(widths, pictureColumn, textWidth);
        for (int c = 0; c < columnCount; ++c)
            Check(worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), widths[c], nullptr), sheet.name);

        // A picture that would cover a value or another picture of a row
        // below makes its own row tall enough to hold it.
        for (const TSheetPicture &picture : sheet.pictures) {
            if (!Placed(picture, rowOf))
                continue;
            const int first = rowOf[picture.at.row];
            const double picturePoints = (picture.image.height() + PictureOffset) * PointsPerPixel;
            const int lastCol = LastColumnCovered(picture, widths);
            // The rows below the anchor row that the picture reaches.
            bool coversText = false;
            // Unlike the width pass, this walk starts below the anchor row, with the anchor row's
            // height already counted, and it also checks the anchor column.
            double top = RowPoints(heights[std::size_t(first)]);
            for (std::size_t k = std::size_t(first) + 1; k < kept.size() && top < picturePoints; ++k) {
                const TWorkbookRow &row = sheet.rows[kept[k]];
                for (int c = picture.at.col; c <= lastCol && c < row.cells.size(); ++c)
                    if (row.cells[c].kind != TWorkbookCell::Empty)
                        coversText = true;
                // A picture anchored in one of the covered rows and columns counts as covered text
                // too.
                for (const TSheetPicture &other : sheet.pictures)
                    if (&other != &picture && Placed(other, rowOf) && rowOf[other.at.row] == int(k) &&
                        other.at.col >= picture.at.col && other.at.col <= lastCol)
                        coversText = true;
                top += RowPoints(heights[k]);
            }
            if (coversText)
                heights[std::size_t(first)] = std::max(heights[std::size_t(first)], picturePoints + 1);
        }

        // The print area starts as the written cells; the picture pass below can only enlarge it.
        int lastRow = int(kept.size()) - 1;
        int lastCol = columnCount - 1;
        for (std::size_t k = 0; k < kept.size(); ++k) {
            const TWorkbookRow &row = sheet.rows[kept[k]];
            const int out = int(k);
            for (int c = 0; c < columnCount; ++c) {
                // Columns beyond the styles take a default-constructed TColumnStyle, and cells
                // beyond a row's end take the shared empty cell.
                const TColumnStyle style = c < sheet.columns.size() ? sheet.columns[c] : TColumnStyle{};
                static const TWorkbookCell empty;
                const TWorkbookCell &cell = c < row.cells.size() ? row.cells[c] : empty;
                CellFormatKey key;
                key.align = AlignOf(style);
                key.bold = row.style == TRowStyle::Title;
                key.fill = row.style == TRowStyle::Title ? TitleFill : row.style == TRowStyle::Header ? HeaderFill : 0;
                // A text wider than the columns it has wraps in them (a title row spans the page).
                const int n = spread[k][std::size_t(c)];
                // have is the width of the columns the cell reaches: its own alone when it does
                // not spread.
                double have = 0;
                for (int j = c; j < c + n; ++j)
                    have += widths[j];
                // A text is too wide when its shown length plus one exceeds have. A title row
                // never wraps.
                const bool wide = cell.kind == TWorkbookCell::Text && ShownLength(cell, style.sign) + 1 > have;
                key.wrap = row.style != TRowStyle::Title && wide;
                // A wrapped single-column text gets one default row height per needed line, up to
                // 409 points. Example: 50 characters in a width of 20 give ceil(51 / 20) = 3
                // lines, or 45 points.
                if (key.wrap && n == 1)
                    heights[k] = std::max(heights[k], std::min(409.0, std::ceil((ShownLength(cell, style.sign) + 1) / have) *
                                                                          DefaultRowPoints));
                // A spreading text is always left-aligned, since it runs over the empty cells to
                // its right.
                if (n > 1)
                    key.align = 1;
                // Only a non-title text that still does not fit its spread and has at most one run
                // is merged over its range. It is written as one normal run, so a script set on
                // that run is not kept.
                if (n > 1 && wide && row.style != TRowStyle::Title && cell.runs.size() <= 1) {
                    // One text over the empty cells, wrapped, its row as tall as its lines.
                    const QList<TTextRun> runs = CellTextRuns({{cell.runs.isEmpty() ? cell.text : cell.runs.first().text,
                                                                TRunScript::Normal}});
                    const QByteArray utf8 = RunsText(runs).toUtf8();
                    Check(worksheet_merge_range(ws, lxw_row_t(out), lxw_col_t(c), lxw_row_t(out), lxw_col_t(c + n - 1),
                                                utf8.constData(), Format(key)),
                          sheet.name);
                    const double lines = std::ceil((ShownLength(cell, false) + 1) / have);
                    heights[k] = std::max(heights[k], std::min(409.0, lines * DefaultRowPoints));
                    // Skips the columns inside the merged range; nothing else is written into
                    // them.
                    c += n - 1;
                    continue;
                }
                WriteCell(ws, out, c, cell, style, key, sheet.name);
            }
            // Only rows with a set or raised height get a row record; the others keep the sheet's
            // default height.
            if (heights[k] > 0)
                Check(worksheet_set_row(ws, lxw_row_t(out), heights[k], nullptr), sheet.name);
        }

        for (const TSheetPicture &picture : sheet.pictures) {
            if (!Placed(picture, rowOf))
                continue;
            // The PNG bytes live on the heap, owned by pictures_, so the buffer passed to the
            // library stays valid until the book is closed.
            auto png = std::make_unique<QByteArray>();
            QBuffer buffer(png.get());
            buffer.open(QIODevice::WriteOnly);
            // A picture that cannot be encoded as PNG raises VelmoraError naming the sheet.
            if (!picture.image.save(&buffer, "PNG"))
                Fail(LXW_ERROR_IMAGE_DIMENSIONS, sheet.name);
            lxw_image_options options{};
            options.x_offset = PictureOffset;
            options.y_offset = PictureOffset;
            // The picture is placed at its written row, so it moves up with its row when rows
            // above it are hidden.
            Check(worksheet_insert_image_buffer_opt(ws, lxw_row_t(rowOf[picture.at.row]), lxw_col_t(picture.at.col),
                                                    reinterpret_cast<const unsigned char *>(png->constData()),
                                                    size_t(png->size()), &options),
                  sheet.name);
            pictures_.push_back(std::move(png));
            // The print area takes in the whole picture.
            lastCol = std::max(lastCol, LastColumnCovered(picture, widths));
            double bottom = 0;
            // Rows beyond the written ones count at the default height. Example: 75.75 points at
            // the default 15 points reach 75 after five rows and 90 after six, so the area ends
            // five rows below the anchor.
            int row = rowOf[picture.at.row];
            const double picturePoints = (picture.image.height() + PictureOffset) * PointsPerPixel;
            while (true) {
                bottom += RowPoints(row < int(heights.size()) ? heights[std::size_t(row)] : 0.0);
                if (bottom >= picturePoints)
                    break;
                ++row;
            }
            lastRow = std::max(lastRow, row);
        }

        // Page set-up: portrait, one page wide, the used range printed.
        worksheet_set_portrait(ws);
        // The page is fitted to one page across, and the number of pages down is left open.
        worksheet_fit_to_pages(ws, 1, 0);
        if (lastRow >= 0 && lastCol >= 0)
            Check(worksheet_print_area(ws, 0, 0, lxw_row_t(lastRow), lxw_col_t(lastCol)), sheet.name);
        // A sheet that runs onto further printed pages repeats its page
        // header (the rows tagged PageHeader at its top) on each of them.
        const int headerRows = PageHeaderRows(sheet, kept);
        // Nothing is repeated when the first written row carries no PageHeader tag.
        if (headerRows > 0)
            Check(worksheet_repeat_rows(ws, 0, lxw_row_t(headerRows - 1)), sheet.name);
    }

    // The written rows of the page header at the top of a sheet.
    static int PageHeaderRows(const TWorkbookSheet &aSheet, const std::vector<int> &aKept)
    {
        int n = 0;
        // Counts only the unbroken run of tagged rows from the top of the written rows. A hidden
        // header row is not counted, because only kept rows are looked at.
        while (n < int(aKept.size()) &&
               aSheet.rows[aKept[std::size_t(n)]].tag.compare(PageHeaderTag, Qt::CaseInsensitive) == 0)
            ++n;
        return n;
    }

    static bool Placed(const TSheetPicture &aPicture, const std::vector<int> &aRowOf)
    {
        // A picture is placed only when its anchor row exists, is not hidden and its image is not
        // null. Every picture pass skips the others.
        return aPicture.at.row >= 0 && aPicture.at.row < int(aRowOf.size()) && aRowOf[aPicture.at.row] >= 0 &&
               !aPicture.image.isNull();
    }

    static double RowPoints(double aHeight) { return aHeight > 0 ? aHeight : DefaultRowPoints; }

    // Columns widened for pictures make the page wider and so its print
    // smaller: the widest other columns give the width back, down to one
    // common width but not below MinWrapWidth, and their long texts wrap.
    static void GiveBackWidth(std::vector<double> &aWidths, const std::vector<bool> &aPictureColumn, double aTextWidth)
    {
        // extra is how much the picture columns added to the total width. Nothing changes when
        // they added none.
        const double extra = std::accumulate(aWidths.begin(), aWidths.end(), 0.0) - aTextWidth;
        if (extra <= 0)
            return;
        // above(level) is how much the non-picture columns are wider than level, summed. It
        // shrinks as level rises.
        const auto above = [&](double level) {
            double sum = 0;
            for (std::size_t c = 0; c < aWidths.size(); ++c)
                if (!aPictureColumn[c])
                    sum += std::max(0.0, aWidths[c] - level);
            return sum;
        };
        double low = MinWrapWidth, high = MaxColumnWidth;
        // When even cutting everything down to MinWrapWidth frees no more than extra, the cap is
        // MinWrapWidth. Otherwise 40 bisection steps find the level at which the excess equals
        // extra.
        if (above(low) <= extra) {
            high = low;
        } else {
            for (int i = 0; i < 40; ++i) {
                const double mid = (low + high) / 2;
                (above(mid) > extra ? low : high) = mid;
            }
        }
        // Example: extra 20 and other widths 60, 40 and 10 give above(24) = 52 and a level of 40,
        // since (60 − 40) + 0 = 20. The widths become 40, 40 and 10.
        for (std::size_t c = 0; c < aWidths.size(); ++c)
            if (!aPictureColumn[c])
                aWidths[c] = std::min(aWidths[c], high);
    }

    // A text of blanks only holds no value, so a picture may lie over it.
    static bool HoldsValue(const TWorkbookCell &aCell)
    {
        return aCell.kind == TWorkbookCell::Number || (aCell.kind == TWorkbookCell::Text && !aCell.text.trimmed().isEmpty());
    }

    // The last column a picture reaches, from its anchor column and the widths.
    static int LastColumnCovered(const TSheetPicture &aPicture, const std::vector<double> &aWidths)
    {
        // Adds the pixel widths of the columns from the anchor rightwards until they reach the
        // picture's width plus its offset. Columns beyond the widths count as 8.43 characters.
        // Example: 150 pixels over columns of 75 pixels each reach 150 < 151 after two columns, so
        // the third one is returned.
        int col = aPicture.at.col;
        int right = 0;
        const int picturePixels = aPicture.image.width() + PictureOffset;
        while (true) {
            right += ColumnPixels(col < int(aWidths.size()) ? aWidths[std::size_t(col)] : 8.43);
            if (right >= picturePixels)
                return col;
            ++col;
        }
    }

    // An upper bound of the characters of a rich text's XML.
    static qsizetype RichXmlLength(const QList<TTextRun> &aRuns)
    {
        // Each escaped character counts 5 extra, enough for the longest entity, "&quot;", which
        // replaces one character with six.
        constexpr qsizetype RunTags = 200; // <r><rPr>...</rPr><t xml:space="preserve"></t></r>
        qsizetype length = 0;
        for (const TTextRun &run : aRuns) {
            length += RunTags + run.text.size();
            for (const QChar ch : run.text)
                if (ch == QLatin1Char('&') || ch == QLatin1Char('<') || ch == QLatin1Char('>') || ch == QLatin1Char('"'))
                    length += 5;
        }
        return length;
    }

    // The number of characters a cell shows.
    static double ShownLength(const TWorkbookCell &cell, bool aSign)
    {
        // A non-finite number counts 4 characters, a cell that is neither number nor text counts
        // 0, and a pass or fail sign in a sign column counts 1. Other texts count their UTF-16
        // length.
        if (cell.kind == TWorkbookCell::Number)
            return std::isfinite(cell.number) ? double(NumberShown(cell).size()) : 4.0;
        if (cell.kind != TWorkbookCell::Text)
            return 0.0;
        if (aSign && cell.runs.isEmpty() && (cell.text == QChar(PassSignChar) || cell.text == QChar(FailSignChar)))
            return 1.0;
        return double((cell.runs.isEmpty() ? cell.text : RunsText(cell.runs)).size());
    }

    // Writes one cell; returns the number of characters it shows.
    double WriteCell(lxw_worksheet *ws, int row, int col, const TWorkbookCell &cell, const TColumnStyle &style,
                     CellFormatKey key, const QString &sheetName)
    {
        const lxw_row_t r = lxw_row_t(row);
        const lxw_col_t c = lxw_col_t(col);
        // A finite number is written as a number with its own format code added to the key.
        if (cell.kind == TWorkbookCell::Number && std::isfinite(cell.number)) {
            key.numberFormat = cell.numberFormat;
            Check(worksheet_write_number(ws, r, c, cell.number, Format(key)), sheetName);
            return double(NumberShown(cell).size());
        }
        // A non-finite number falls through to this point and is written as its text.
        QString text = cell.kind == TWorkbookCell::Number ? QString::number(cell.number) : cell.text;
        if (cell.kind == TWorkbookCell::Empty || text.isEmpty()) {
            // An empty cell is written as a blank only in a shaded row, so the shading runs on
            // without gaps.
            if (key.fill)
                Check(worksheet_write_blank(ws, r, c, Format(key)), sheetName);
            return 0.0;
        }
        // A sign is only recognised as the whole text of a cell without runs; it is written with
        // the shown character in green or red.
        if (style.sign && cell.runs.isEmpty() && (text == QChar(PassSignChar) || text == QChar(FailSignChar))) {
            const bool pass = text == QChar(PassSignChar);
            key.colour = pass ? PassColour : FailColour;
            const QByteArray shown = QString(QChar(pass ? PassSignShown : FailSignShown)).toUtf8();
            Check(worksheet_write_string(ws, r, c, shown.constData(), Format(key)), sheetName);
            return 1.0;
        }
        // Title and header rows are written as they stand, as the screen shows them.
        const bool notation = key.fill == 0;
        QList<TTextRun> runs = cell.kind == TWorkbookCell::Number || (!notation && cell.runs.isEmpty())
                                   ? QList<TTextRun>{{text, TRunScript::Normal}}
                                   : RunsOf(cell, style);
        // The library measures a rich text by its XML, tags and entities
        // included: a text that long goes in as one plain run.
        if (runs.size() > 1 && RichXmlLength(runs) > CellTextMax)
            runs = {{RunsText(runs), TRunScript::Normal}};
        // Cleaning and cutting may leave no run at all, for example when every run is empty. The
        // cell is then not written.
        runs = CellTextRuns(runs);
        if (runs.isEmpty())
            return 0.0;
        if (runs.size() == 1) {
            key.script = ScriptOf(runs.first().script);
            const QByteArray utf8 = runs.first().text.toUtf8();
            Check(worksheet_write_string(ws, r, c, utf8.constData(), Format(key)), sheetName);
            return double(runs.first().text.size());
        }
        // Both vectors are reserved up front so they do not reallocate while the tuples point into
        // texts and the pointers point into tuples.
        std::vector<QByteArray> texts;
        std::vector<lxw_rich_string_tuple> tuples;
        texts.reserve(runs.size());
        tuples.reserve(runs.size());
        for (const TTextRun &run : runs) {
            texts.push_back(run.text.toUtf8());
            // Each run's font format carries only bold and script. Fill, alignment and wrap come
            // from the cell format passed as the last argument.
            CellFormatKey font;
            font.bold = key.bold;
            font.script = ScriptOf(run.script);
            tuples.push_back({Format(font), texts.back().data()});
        }
        std::vector<lxw_rich_string_tuple *> pointers;
        for (lxw_rich_string_tuple &tuple : tuples)
            pointers.push_back(&tuple);
        // The library reads the run list up to this null pointer.
        pointers.push_back(nullptr);
        Check(worksheet_write_rich_string(ws, r, c, pointers.data(), Format(key)), sheetName);
        return double(RunsText(runs).size());
    }

    // Named in every error message and removed when a write fails.
    QString fileName_;
    // Null once Write has closed the book, or when workbook_new failed.
    lxw_workbook *book_ = nullptr;
    // Owned by the library workbook; the map only finds them again.
    std::map<CellFormatKey, lxw_format *> formats_;
    // PNG bytes of the inserted pictures, released after the close in Write.
    std::vector<std::unique_ptr<QByteArray>> pictures_;
};

} // namespace

// A high surrogate followed by a low one is copied as a pair. Each other code unit is kept only if
// it is in the Char ranges of XML 1.0, so a lone surrogate, U+FFFE, U+FFFF and control characters
// other than tab, LF and CR become U+FFFD.
QString XmlSafeText(const QString &aText)
{
    QString out;
    out.reserve(aText.size());
    for (qsizetype i = 0; i < aText.size(); ++i) {
        const QChar ch = aText[i];
        if (ch.isHighSurrogate() && i + 1 < aText.size() && aText[i + 1].isLowSurrogate()) {
            out += ch;
            out += aText[++i]; // a pair: U+10000..U+10FFFF
            continue;
        }
        const char16_t u = ch.unicode();
        const bool allowed = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) ||
                             (u >= 0xE000 && u <= 0xFFFD);
        out += allowed ? ch : QChar(ReplacementChar);
    }
    return out;
}

// Lengths are counted in code points, not UTF-16 units, so a surrogate pair counts once. Example:
// runs of 20000 and 15000 code points total 35000, which is more than 32767. The first run stays
// whole and leaves 12766. The second is cut to 12766, and "…" makes 32767 in all.
QList<TTextRun> CellTextRuns(const QList<TTextRun> &aRuns)
{
    QList<TTextRun> runs;
    qsizetype left = CellTextMax - 1; // room for the ellipsis
    qsizetype total = 0;
    for (const TTextRun &run : aRuns)
        total += XmlSafeText(run.text).toUcs4().size();
    const bool cut = total > CellTextMax;
    for (const TTextRun &run : aRuns) {
        QString text = XmlSafeText(run.text);
        if (cut) {
            const QList<uint> chars = text.toUcs4();
            if (chars.size() > left)
                text = QString::fromUcs4(reinterpret_cast<const char32_t *>(chars.constData()), left);
            // left only falls to 0 when the limit is reached; the loop then stops and later runs
            // are dropped.
            left -= std::min<qsizetype>(left, chars.size());
        }
        if (!text.isEmpty())
            runs.append({text, run.script});
        if (cut && left == 0)
            break;
    }
    // The ellipsis goes at the end of the last kept run, in that run's script.
    if (cut) {
        if (runs.isEmpty())
            runs.append({QString(), TRunScript::Normal});
        runs.last().text += QChar(0x2026);
    }
    return runs;
}

void WriteWorkbookXlsx(const TWorkbook &aBook, const QString &aFileName)
{
    // The library writes the numbers of the XML (values, widths, heights,
    // margins, picture scales) with snprintf: a decimal point whatever the
    // user's locale, on whichever thread the book is written.
    const CNumericLocaleScope pointNumbers;
    // If Write throws, the writer's destructor still runs and removes a file that was not
    // completed.
    XlsxWriter writer(aFileName);
    writer.Write(aBook);
}
