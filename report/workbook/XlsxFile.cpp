#include "workbook/XlsxFile.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>

#include <xlsxwriter.h>

#include "model/Errors.h"
#include "workbook/RichText.h"

namespace {

// Shades of the screen page: title band (tooltip background), header rows
// (button face); sign colours.
constexpr lxw_color_t TitleFill = 0xFFFFE1;
constexpr lxw_color_t HeaderFill = 0xF0F0F0;
constexpr lxw_color_t PassColour = 0x008000;
constexpr lxw_color_t FailColour = 0xFF0000;
constexpr double MinColumnWidth = 4.0;
constexpr double MaxColumnWidth = 60.0;
constexpr double ColumnPadding = 2.0;
constexpr int PictureOffset = 1; // pixels right of and below the cell corner

struct CellFormatKey {
    QString numberFormat;
    int align = 0; // 0 general, 1 left, 2 centre, 3 right
    bool bold = false;
    lxw_color_t fill = 0; // 0: none
    lxw_color_t colour = 0; // 0: automatic
    int script = 0;
    auto tie() const { return std::tie(numberFormat, align, bold, fill, colour, script); }
    bool operator<(const CellFormatKey &o) const { return tie() < o.tie(); }
};

class XlsxWriter {
public:
    explicit XlsxWriter(const QString &fileName) : fileName_(fileName)
    {
        const QByteArray path = QFile::encodeName(fileName);
        book_ = workbook_new(path.constData());
        if (!book_)
            Fail(LXW_ERROR_CREATING_TMPFILE);
    }
    ~XlsxWriter()
    {
        if (book_) {
            workbook_close(book_); // only after a failure: discard
            QFile::remove(fileName_);
        }
    }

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
        if (!sheets.empty())
            worksheet_activate(sheets[std::clamp<size_t>(aBook.activeSheet, 0, sheets.size() - 1)]);
        lxw_workbook *book = book_;
        book_ = nullptr;
        const lxw_error closed = workbook_close(book);
        pictures_.clear();
        if (closed != LXW_NO_ERROR) {
            QFile::remove(fileName_);
            Fail(closed);
        }
    }

private:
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

    lxw_format *Format(const CellFormatKey &key)
    {
        auto it = formats_.find(key);
        if (it != formats_.end())
            return it->second;
        lxw_format *f = workbook_add_format(book_);
        if (!key.numberFormat.isEmpty())
            format_set_num_format(f, key.numberFormat.toUtf8().constData());
        static const uint8_t aligns[] = {LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
        if (key.align)
            format_set_align(f, aligns[key.align]);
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
        formats_.emplace(key, f);
        return f;
    }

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
        if (!cell.runs.isEmpty())
            return cell.runs;
        if (style.extended)
            return NotationRuns(cell.text);
        return {{cell.text, TRunScript::Normal}};
    }

    static QString NumberShown(const TWorkbookCell &cell)
    {
        const qsizetype point = cell.numberFormat.indexOf(QLatin1Char('.'));
        const int decimals = point < 0 ? -1 : int(cell.numberFormat.size() - point - 1);
        return decimals < 0 ? QString::number(cell.number, 'g', 11) : QString::number(cell.number, 'f', decimals);
    }

    void WriteSheet(lxw_worksheet *ws, const TWorkbookSheet &sheet)
    {
        int columnCount = int(sheet.columns.size());
        for (const TWorkbookRow &row : sheet.rows)
            columnCount = std::max(columnCount, int(row.cells.size()));
        std::vector<double> widths(columnCount, 0.0);

        std::vector<int> rowOf(sheet.rows.size(), -1);
        int out = 0;
        for (int r = 0; r < sheet.rows.size(); ++r) {
            const TWorkbookRow &row = sheet.rows[r];
            if (row.hidden)
                continue;
            rowOf[r] = out;
            if (row.height > 0)
                Check(worksheet_set_row(ws, lxw_row_t(out), row.height, nullptr), sheet.name);
            for (int c = 0; c < columnCount; ++c) {
                const TColumnStyle style = c < sheet.columns.size() ? sheet.columns[c] : TColumnStyle{};
                static const TWorkbookCell empty;
                const TWorkbookCell &cell = c < row.cells.size() ? row.cells[c] : empty;
                CellFormatKey key;
                key.align = AlignOf(style);
                key.bold = row.style == TRowStyle::Title;
                key.fill = row.style == TRowStyle::Title ? TitleFill : row.style == TRowStyle::Header ? HeaderFill : 0;
                const double shown = WriteCell(ws, out, c, cell, style, key, sheet.name);
                if (row.style != TRowStyle::Title)
                    widths[c] = std::max(widths[c], shown);
            }
            ++out;
        }

        for (int c = 0; c < columnCount; ++c) {
            double width = c < sheet.columns.size() ? sheet.columns[c].width : 0.0;
            if (width <= 0)
                width = std::clamp(widths[c] + ColumnPadding, MinColumnWidth, MaxColumnWidth);
            Check(worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), width, nullptr), sheet.name);
        }

        for (const TSheetPicture &picture : sheet.pictures) {
            if (picture.at.row < 0 || picture.at.row >= int(rowOf.size()) || rowOf[picture.at.row] < 0 ||
                picture.image.isNull())
                continue;
            auto png = std::make_unique<QByteArray>();
            QBuffer buffer(png.get());
            buffer.open(QIODevice::WriteOnly);
            if (!picture.image.save(&buffer, "PNG"))
                Fail(LXW_ERROR_IMAGE_DIMENSIONS, sheet.name);
            lxw_image_options options{};
            options.x_offset = PictureOffset;
            options.y_offset = PictureOffset;
            Check(worksheet_insert_image_buffer_opt(ws, lxw_row_t(rowOf[picture.at.row]), lxw_col_t(picture.at.col),
                                                    reinterpret_cast<const unsigned char *>(png->constData()),
                                                    size_t(png->size()), &options),
                  sheet.name);
            pictures_.push_back(std::move(png));
        }
    }

    // Writes one cell; returns the number of characters it shows.
    double WriteCell(lxw_worksheet *ws, int row, int col, const TWorkbookCell &cell, const TColumnStyle &style,
                     CellFormatKey key, const QString &sheetName)
    {
        const lxw_row_t r = lxw_row_t(row);
        const lxw_col_t c = lxw_col_t(col);
        if (cell.kind == TWorkbookCell::Number && std::isfinite(cell.number)) {
            key.numberFormat = cell.numberFormat;
            Check(worksheet_write_number(ws, r, c, cell.number, Format(key)), sheetName);
            return double(NumberShown(cell).size());
        }
        QString text = cell.kind == TWorkbookCell::Number ? QString::number(cell.number) : cell.text;
        if (cell.kind == TWorkbookCell::Empty || text.isEmpty()) {
            if (key.fill)
                Check(worksheet_write_blank(ws, r, c, Format(key)), sheetName);
            return 0.0;
        }
        if (style.sign && cell.runs.isEmpty() && (text == QChar(PassSignChar) || text == QChar(FailSignChar))) {
            const bool pass = text == QChar(PassSignChar);
            key.colour = pass ? PassColour : FailColour;
            const QByteArray shown = QString(QChar(pass ? PassSignShown : FailSignShown)).toUtf8();
            Check(worksheet_write_string(ws, r, c, shown.constData(), Format(key)), sheetName);
            return 1.0;
        }
        QList<TTextRun> runs = cell.kind == TWorkbookCell::Number ? QList<TTextRun>{{text, TRunScript::Normal}}
                                                                   : RunsOf(cell, style);
        runs.removeIf([](const TTextRun &run) { return run.text.isEmpty(); });
        if (runs.isEmpty())
            return 0.0;
        if (runs.size() == 1) {
            key.script = ScriptOf(runs.first().script);
            const QByteArray utf8 = runs.first().text.toUtf8();
            Check(worksheet_write_string(ws, r, c, utf8.constData(), Format(key)), sheetName);
            return double(runs.first().text.size());
        }
        std::vector<QByteArray> texts;
        std::vector<lxw_rich_string_tuple> tuples;
        texts.reserve(runs.size());
        tuples.reserve(runs.size());
        for (const TTextRun &run : runs) {
            texts.push_back(run.text.toUtf8());
            CellFormatKey font;
            font.bold = key.bold;
            font.script = ScriptOf(run.script);
            tuples.push_back({Format(font), texts.back().data()});
        }
        std::vector<lxw_rich_string_tuple *> pointers;
        for (lxw_rich_string_tuple &tuple : tuples)
            pointers.push_back(&tuple);
        pointers.push_back(nullptr);
        Check(worksheet_write_rich_string(ws, r, c, pointers.data(), Format(key)), sheetName);
        return double(RunsText(runs).size());
    }

    QString fileName_;
    lxw_workbook *book_ = nullptr;
    std::map<CellFormatKey, lxw_format *> formats_;
    std::vector<std::unique_ptr<QByteArray>> pictures_;
};

} // namespace

void WriteWorkbookXlsx(const TWorkbook &aBook, const QString &aFileName)
{
    XlsxWriter writer(aFileName);
    writer.Write(aBook);
}
