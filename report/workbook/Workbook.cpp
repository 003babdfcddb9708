/*
 * Implements workbook sheets and their sheet-level names. MarkTemplateSheet scans a template's row
 * tags and marker cells into lower-case "var_", "blk_" and "img_" names. InsertRows and DeleteRows
 * then shift those names and pictures, so they keep pointing at the same cells while blocks grow
 * or shrink, and BlockRows reads a block's rows back. TWorkbook adds and renames sheets through
 * SafeSheetName against the names of the other sheets.
 */
#include "workbook/Workbook.h"

#include <algorithm>

#include "workbook/SheetNames.h"

namespace {

const QString VarPrefix = QStringLiteral("var_");
const QString ImgPrefix = QStringLiteral("img_");
const QString BlkPrefix = QStringLiteral("blk_");

// A marker text "[name:qualifier]" or "{name:qualifier}", lower-cased: the
// brackets (braces) are removed and the part before the first ':' is the name.
struct Marker {
    QString name;
    QString qualifier;
};

bool IsMarker(const QString &text, QChar open, QChar close)
{
    // A marker must start with the opening bracket and contain the closing one anywhere, so "[a]b"
    // counts too.
    return !text.isEmpty() && text.at(0) == open && text.contains(close);
}

Marker ParseMarker(const QString &text, QChar open, QChar close)
{
    // Every bracket in the text is removed, not only the outer pair, and the result is lower-cased
    // to match the name keys. Example: "[Fy:Max]" gives name "fy" and qualifier "max".
    QString rest = text.toLower();
    rest.remove(open);
    rest.remove(close);
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {rest, QString()};
    return {rest.left(colon), rest.mid(colon + 1)};
}

// A row tag that makes a block: not empty, not ".", not a title or header.
bool IsBlockTag(const QString &tag)
{
    const QString t = tag.trimmed().toLower();
    return !t.isEmpty() && t != QLatin1String(".") && t != QLatin1String("title") && t != QLatin1String("header");
}

} // namespace

TWorkbookCell &TWorkbookSheet::Cell(int row, int col)
{
    // Missing rows and cells are filled with default empty ones. Writing cell (5, 2) on a 3-row
    // sheet adds rows 3 to 5.
    if (row >= rows.size())
        rows.resize(row + 1);
    QList<TWorkbookCell> &cells = rows[row].cells;
    if (col >= cells.size())
        cells.resize(col + 1);
    return cells[col];
}

const TWorkbookCell *TWorkbookSheet::CellAt(int row, int col) const
{
    if (row < 0 || row >= rows.size() || col < 0 || col >= rows[row].cells.size())
        return nullptr;
    return &rows[row].cells[col];
}

const TSheetName *TWorkbookSheet::Name(const QString &aName) const
{
    // Keys are stored lower-case, so the lookup lower-cases too and thereby ignores letter case.
    const auto it = names_.constFind(aName.toLower());
    return it == names_.constEnd() ? nullptr : &it.value();
}

void TWorkbookSheet::SetName(const QString &aName, const TSheetName &aRefs)
{
    names_.insert(aName.toLower(), aRefs);
}

void TWorkbookSheet::RemoveName(const QString &aName)
{
    names_.remove(aName.toLower());
}

QList<int> TWorkbookSheet::BlockRows(const QString &aBlock) const
{
    QList<int> result;
    if (const TSheetName *blk = Name(BlkPrefix + aBlock))
        for (const TCellRef &ref : blk->refs)
            result.append(ref.row);
    // Sorted and made unique so each block row appears once, in ascending order.
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

void TWorkbookSheet::InsertRows(int at, const QList<TWorkbookRow> &newRows)
{
    const int count = int(newRows.size());
    if (count <= 0)
        return;
    // An out-of-range position is clamped, so it prepends or appends. Refs and pictures at or
    // below it move by count. Example: at 3 with count 2 moves a row-3 ref to row 5.
    at = std::clamp(at, 0, int(rows.size()));
    for (int i = 0; i < count; ++i)
        rows.insert(at + i, newRows[i]);
    for (TSheetName &name : names_)
        for (TCellRef &ref : name.refs)
            if (ref.row >= at)
                ref.row += count;
    for (TSheetPicture &picture : pictures)
        if (picture.at.row >= at)
            picture.at.row += count;
}

void TWorkbookSheet::DeleteRows(int first, int last)
{
    // The range is clipped to the existing rows. A range that is empty after clipping changes
    // nothing.
    first = std::max(first, 0);
    last = std::min(last, int(rows.size()) - 1);
    if (first > last)
        return;
    const int count = last - first + 1;
    rows.remove(first, count);
    const auto inRange = [&](const TCellRef &ref) { return ref.row >= first && ref.row <= last; };
    for (auto it = names_.begin(); it != names_.end();) {
        QList<TCellRef> &refs = it->refs;
        // Decided before the refs are pruned: an image name whose first, corner cell is deleted is
        // dropped whole, even if its end cell survives.
        const bool imageLosesCorner = it.key().startsWith(ImgPrefix) && !refs.isEmpty() && inRange(refs.first());
        refs.removeIf(inRange);
        // Example: deleting rows 2..4 (count 3) moves a ref at row 7 to row 4.
        for (TCellRef &ref : refs)
            if (ref.row > last)
                ref.row -= count;
        if (refs.isEmpty() || imageLosesCorner)
            it = names_.erase(it);
        else
            ++it;
    }
    // Pictures anchored in deleted rows are removed, and those below move up like the names.
    pictures.removeIf([&](const TSheetPicture &p) { return inRange(p.at); });
    for (TSheetPicture &picture : pictures)
        if (picture.at.row > last)
            picture.at.row -= count;
}

void TWorkbookSheet::MarkTemplateSheet()
{
    // Value names are made afresh: only cells that still show their marker.
    for (auto it = names_.begin(); it != names_.end();)
        it = it.key().startsWith(VarPrefix) ? names_.erase(it) : std::next(it);

    // Creates the name on first use and skips a cell already recorded, so marking twice adds no
    // duplicate refs.
    const auto addRef = [this](const QString &name, TCellRef ref) {
        QList<TCellRef> &refs = names_[name].refs;
        if (!refs.contains(ref))
            refs.append(ref);
    };

    for (int r = 0; r < rows.size(); ++r) {
        TWorkbookRow &row = rows[r];
        const bool inBlock = IsBlockTag(row.tag);
        const QString tag = row.tag.trimmed().toLower();
        if (inBlock)
            addRef(BlkPrefix + tag, {r, -1});
        for (int c = 0; c < row.cells.size(); ++c) {
            TWorkbookCell &cell = row.cells[c];
            // Only plain text cells are scanned. Numbers and rich-text cells are no longer
            // markers.
            if (cell.kind != TWorkbookCell::Text || !cell.runs.isEmpty())
                continue;
            if (IsMarker(cell.text, QLatin1Char('['), QLatin1Char(']'))) {
                const Marker m = ParseMarker(cell.text, QLatin1Char('['), QLatin1Char(']'));
                addRef(VarPrefix + m.name, {r, c});
                // Example: "[Fy]" in a row tagged "Beam" yields both "var_fy" and "var_beam.fy".
                if (inBlock)
                    addRef(VarPrefix + tag + QLatin1Char('.') + m.name, {r, c});
            } else if (IsMarker(cell.text, QLatin1Char('{'), QLatin1Char('}'))) {
                const Marker m = ParseMarker(cell.text, QLatin1Char('{'), QLatin1Char('}'));
                // The image marker cell is emptied so its text is not written.
                cell = TWorkbookCell();
                if (m.qualifier.isEmpty() || m.qualifier == QLatin1String("beg")) {
                    // A begin marker replaces any earlier name of the same image with one ref at
                    // this cell.
                    names_.insert(ImgPrefix + m.name, TSheetName{{{r, c}}});
                } else if (m.qualifier == QLatin1String("end")) {
                    auto it = names_.find(ImgPrefix + m.name);
                    // An end marker without an earlier begin is ignored. Otherwise the name
                    // becomes the two-ref rectangle from the begin cell to this one.
                    if (it != names_.end())
                        it->refs = {it->refs.first(), {r, c}};
                }
            }
        }
    }
}

QStringList TWorkbook::SheetNames(int aExcept) const
{
    QStringList names;
    for (int i = 0; i < sheets.size(); ++i)
        if (i != aExcept)
            names.append(sheets[i].name);
    return names;
}

int TWorkbook::AddSheetCopy(const TWorkbookSheet &aSheet, const QString &aName)
{
    TWorkbookSheet copy = aSheet;
    // The book's current sheet names are the taken list, so a repeated caption gets " (2)", " (3)"
    // and so on.
    copy.name = SafeSheetName(aName, SheetNames());
    sheets.append(copy);
    return int(sheets.size()) - 1;
}

void TWorkbook::RenameSheet(int aIndex, const QString &aName)
{
    if (aIndex < 0 || aIndex >= sheets.size())
        return;
    // The sheet's own name is excluded, so renaming it to the same name, in any letter case, adds
    // no suffix.
    sheets[aIndex].name = SafeSheetName(aName, SheetNames(aIndex));
}
