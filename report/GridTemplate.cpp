#include "GridTemplate.h"

#include <QEvent>
#include <QResizeEvent>
#include <QHeaderView>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>

#include "CellNotation.h"
#include "FormatSignificant.h"
#include "HTMLfile.h"
#include "ReportData.h"
#include "SectionDrawingSeam.h"
#include "TemplateText.h"
#include "model/Measure.h"
#include "widgets/SignText.h"

namespace {

const QString GridTemplateType = QStringLiteral("GRIDTEMPLATE");

// Horizontal alignment of a column: centre before right before left.
Qt::Alignment ColumnAlignment(TGridCellStyle aStyle)
{
    if (HasStyle(aStyle, gsCenter))
        return Qt::AlignHCenter;
    if (HasStyle(aStyle, gsRight))
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

// Whether the picture that begins in this cell reaches into the next column.
bool SpansColumns(const TTemplatePage &aPage, int aCol, int aRow)
{
    if (aCol + 1 >= aPage.ColCount())
        return false;
    const TPageCell &right = aPage.Cell(aCol + 1, aRow);
    return right.Link && right.Link->colBeg == 1 && right.Link->rowBeg == 0;
}

// The spaces at which a text may break into lines: in the notation, those
// outside every sub- and superscript run (the run a sign opens ends at the
// next sign of its kind, as the notation is drawn).
std::vector<qsizetype> BreakSpaces(const QString &aText, bool aNotation)
{
    const TExtentedDrawParams params = ReportCellNotation();
    std::vector<qsizetype> spaces;
    qsizetype pos = 0;
    while (pos < aText.size()) {
        qsizetype open = -1;
        if (aNotation) {
            const qsizetype sub = FindSign(aText, params.SubSign, pos, params);
            const qsizetype sup = FindSign(aText, params.SupSign, pos, params);
            open = sub >= 0 && (sup < 0 || sub < sup) ? sub : sup;
        }
        const qsizetype end = open < 0 ? aText.size() : open;
        for (qsizetype i = pos; i < end; ++i)
            if (aText[i] == QLatin1Char(' '))
                spaces.push_back(i);
        if (open < 0)
            break;
        const qsizetype close = FindSign(aText, aText[open], open + 1, params);
        if (close < 0)
            break; // an unclosed run lasts to the end
        pos = close + 1;
    }
    return spaces;
}

// Whether a column holds labels (left-aligned texts), not values or signs.
// A column that only takes the slack is none, unless it is marked left.
bool LabelColumn(TGridCellStyle aStyle)
{
    return !HasStyle(aStyle, gsRight) && !HasStyle(aStyle, gsCenter) && !HasStyle(aStyle, gsSpecSign)
           && (!HasStyle(aStyle, gsExpandable) || HasStyle(aStyle, gsLeft));
}

TTextFormat SignTextFormat(TGridCellStyle aStyle)
{
    TTextFormat format = tfVerticalCenter | tfSingleLine;
    if (HasStyle(aStyle, gsCenter))
        format |= tfCenter;
    else if (HasStyle(aStyle, gsRight))
        format |= tfRight;
    return format;
}

// One line of a text in the notation, in its column's alignment; a line
// wider than its room shows as much as fits, then "…".
void DrawNotationLine(QPainter &aPainter, const QRect &aRect, const QString &aLine, TGridCellStyle aColStyle)
{
    QRect rect = aRect;
    if (MeasureSignText(aPainter.font(), aLine, ReportCellNotation()).x() <= rect.width()) {
        DrawSignTextFormat(aPainter, rect, aLine, SignTextFormat(aColStyle), ReportCellNotation());
        return;
    }
    const QString ellipsis(QChar(0x2026));
    const int room = std::max(rect.width() - aPainter.fontMetrics().horizontalAdvance(ellipsis), 0);
    aPainter.save();
    aPainter.setClipRect(QRect(rect.left(), rect.top(), room, rect.height()));
    DrawSignTextFormat(aPainter, rect, aLine, tfVerticalCenter | tfSingleLine, ReportCellNotation());
    aPainter.restore();
    aPainter.drawText(QRect(aRect.left() + room, aRect.top(), aRect.width(), aRect.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, ellipsis);
}

} // namespace

QFont SignFont(const QFont &aBase)
{
    QFont font(aBase);
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Symbols2"),
                      QStringLiteral("Symbola"), aBase.family()});
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + 4);
    else
        font.setPixelSize(font.pixelSize() + 5);
    return font;
}

TGridTemplate::TGridTemplate(QObject *aOwner, QTableWidget *aGrid, const QString &aRes)
    : TReportTemplate(aOwner), hRes(aRes), Grid(aGrid)
{
    Grid->setItemDelegate(new TGridTemplateDelegate(this, Grid));
    Grid->horizontalHeader()->hide();
    Grid->verticalHeader()->hide();
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setWordWrap(false);
    Grid->verticalHeader()->setMinimumSectionSize(1);
    Grid->horizontalHeader()->setMinimumSectionSize(1);
    Grid->verticalHeader()->setDefaultSectionSize(2 * Grid->fontMetrics().height());
    Grid->installEventFilter(this);
    // A scroll bar that comes or goes changes the room inside the frame.
    Grid->viewport()->installEventFilter(this);
}

TGridTemplate::~TGridTemplate()
{
    if (!Grid)
        return;
    QAbstractItemDelegate *delegate = Grid->itemDelegate();
    if (qobject_cast<TGridTemplateDelegate *>(delegate)) {
        Grid->setItemDelegate(nullptr);
        delegate->deleteLater();
    }
}

bool TGridTemplate::eventFilter(QObject *aWatched, QEvent *aEvent)
{
    if (Grid && aEvent->type() == QEvent::Resize) {
        if (aWatched == Grid)
            RecalcSize();
        else if (aWatched == Grid->viewport()) {
            const auto *resize = static_cast<QResizeEvent *>(aEvent);
            if (resize->size().width() != resize->oldSize().width())
                RecalcSize();
        }
    }
    return false;
}

QString TGridTemplate::ValueText(double aValue, const TMeasure *aMeasure, int aSymbolAndPower, int aDecPlaces)
{
    if (aMeasure && aDecPlaces >= 0)
        aDecPlaces = MeasuredDecimals(*aMeasure, aDecPlaces,
                                      ValueInMeasure(std::int16_t(aSymbolAndPower), aMeasure->Factor(), aValue));
    QString text = aMeasure ? FormatValue(aMeasure, std::int16_t(aDecPlaces), std::int16_t(aSymbolAndPower), aValue)
                   : aDecPlaces >= 1 ? FormatSignificant(aDecPlaces, aValue)
                                     : FormatSignificantDigits(15, aValue);
    // A value that rounds to zero shows no sign ("0.00", not "-0.00").
    if (text.startsWith(QLatin1Char('-')) && !text.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        text.remove(0, 1);
    return text;
}

void TGridTemplate::Val(const QString &aName, double aValue, const TMeasure *aMeasure, int aSymbolAndPower,
                        int aDecPlaces)
{
    if (!FPage.FindVar(aName))
        return;
    std::optional<QString> unit;
    if (aMeasure && aSymbolAndPower != 0)
        unit = SymbolWithPower(*aMeasure, std::int16_t(aSymbolAndPower));
    FPage.SetVar(aName, ValueText(aValue, aMeasure, aSymbolAndPower, aDecPlaces), unit);
    SyncGrid();
}

void TGridTemplate::Str(const QString &aName, const QString &aValue, const QString &aSymbol)
{
    if (!FPage.FindVar(aName))
        return;
    FPage.SetVar(aName, aValue, aSymbol.isEmpty() ? std::nullopt : std::optional<QString>(aSymbol));
    SyncGrid();
}

void TGridTemplate::StrAsIs(const QString &aName, const QString &aValue)
{
    if (!FPage.FindVar(aName))
        return;
    FPage.SetVar(aName, aValue, std::nullopt, true);
    SyncGrid();
}

void TGridTemplate::Img(const QString &aName, const QString &aImage)
{
    if (!FPage.FindImg(aName))
        return;
    // A picture the set lacks leaves the place as it is.
    const QImage picture = PictureByName(aImage);
    if (!picture.isNull())
        Img(aName, picture);
}

void TGridTemplate::Img(const QString &aName, const QImage &aImage)
{
    if (!FPage.FindImg(aName))
        return;
    FPage.PlaceImage(aName, aImage);
    SyncGrid();
}

void TGridTemplate::Del(const QString &aName)
{
    if (!FPage.FindBlock(aName))
        return;
    FPage.DeleteBlock(aName);
    SyncGrid();
}

void TGridTemplate::LoadTemplate(const QStringList &aNames, const QString &aExt)
{
    const QStringList lines = ReadTemplateText(hRes, GridTemplateType, ComposeTemplateName(aNames, aExt), aExt);
    try {
        FPage.ParsePage(lines);
    } catch (...) {
        SyncGrid(); // the rows parsed so far stay
        throw;
    }
    SyncGrid();
}

void TGridTemplate::InsTemplate(const QString &aBlock, std::uint8_t aMode, const QStringList &aNames,
                                const QString &aExt)
{
    if (!FPage.FindBlock(aBlock))
        return;
    const QStringList lines = ReadTemplateText(hRes, GridTemplateType, ComposeTemplateName(aNames, aExt), aExt);
    try {
        FPage.InsertTemplate(aBlock, aMode, lines);
    } catch (...) {
        SyncGrid();
        throw;
    }
    SyncGrid();
}

void TGridTemplate::SyncGrid()
{
    Grid->clearSpans();
    Grid->setColumnCount(FPage.ColCount());
    Grid->setRowCount(FPage.RowCount());
    for (int r = 0; r < FPage.RowCount(); ++r) {
        const bool title = HasStyle(FPage.StyleRows[std::size_t(r)], gsTitle);
        for (int c = 0; c < FPage.ColCount(); ++c) {
            const TPageCell &cell = FPage.Cell(c, r);
            QTableWidgetItem *item = Grid->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                Grid->setItem(r, c, item);
            }
            item->setText(cell.Text);
            // Names and long texts may be cut on screen: the whole text as a tip.
            const bool tip = !title && !cell.Text.startsWith(BitmapText) && !cell.Text.trimmed().isEmpty()
                             && (cell.AsIs || FPage.OverflowColumns(c, r) > 1);
            item->setToolTip(tip ? cell.Text : QString());
            const int overflow = title ? 1 : FPage.OverflowColumns(c, r);
            if (overflow > 1)
                Grid->setSpan(r, c, 1, overflow);
            if (!title && cell.Picture && cell.Text == BitmapFirstText) {
                int rows = 1, cols = 1;
                while (r + rows < FPage.RowCount() && FPage.Cell(c, r + rows).Link
                       && FPage.Cell(c, r + rows).Link->colBeg == 0 && FPage.Cell(c, r + rows).Link->rowBeg == rows)
                    ++rows;
                while (c + cols < FPage.ColCount() && FPage.Cell(c + cols, r).Link
                       && FPage.Cell(c + cols, r).Link->rowBeg == 0 && FPage.Cell(c + cols, r).Link->colBeg == cols)
                    ++cols;
                if (rows > 1 || cols > 1)
                    Grid->setSpan(r, c, rows, cols);
            }
        }
        if (title && FPage.ColCount() > 1)
            Grid->setSpan(r, 0, 1, FPage.ColCount());
        Grid->setRowHeight(r, RowHeightNeeded(r));
    }
}

int TGridTemplate::PieceWidth(int aCol, int aRow, const QString &aPiece) const
{
    const TPageCell &cell = FPage.Cell(aCol, aRow);
    const TGridCellStyle rowStyle = FPage.StyleRows[std::size_t(aRow)];
    if (HasStyle(rowStyle, gsHeader) || !HasStyle(FPage.StyleCols[std::size_t(aCol)], gsExtentedDraw) || cell.AsIs)
        return Grid->fontMetrics().horizontalAdvance(aPiece);
    return MeasureSignText(Grid->font(), aPiece, ReportCellNotation()).x();
}

int TGridTemplate::TextRoom(int aCol, int aRow) const
{
    int room = 0;
    for (int k = aCol; k < aCol + FPage.OverflowColumns(aCol, aRow) && k < FPage.ColCount(); ++k)
        room += Grid->columnWidth(k);
    return room - 4; // the text is drawn 2 pixels in from either side
}

QStringList TGridTemplate::WrappedLines(int aCol, int aRow) const
{
    if (!FPage.Loaded() || aCol < 0 || aRow < 0 || aCol >= FPage.ColCount() || aRow >= FPage.RowCount())
        return {};
    const TGridCellStyle rowStyle = FPage.StyleRows[std::size_t(aRow)];
    const TGridCellStyle colStyle = FPage.StyleCols[std::size_t(aCol)];
    const TPageCell &cell = FPage.Cell(aCol, aRow);
    if (HasStyle(rowStyle, gsTitle) || cell.Text.startsWith(BitmapText))
        return {};
    const int room = TextRoom(aCol, aRow);
    const bool wraps = Grid->wordWrap() && !HasStyle(rowStyle, gsHeader)
                       && (LabelColumn(colStyle) || FPage.OverflowColumns(aCol, aRow) > 1);
    if (!wraps || PieceWidth(aCol, aRow, cell.Text) <= room)
        return {cell.Text};
    const bool notation = HasStyle(colStyle, gsExtentedDraw) && !cell.AsIs;
    // Words, each up to a space at which the text may break: as many on a
    // line as fit.
    QStringList lines;
    qsizetype lineStart = 0, lastBreak = -1;
    for (const qsizetype space : BreakSpaces(cell.Text, notation)) {
        if (lastBreak >= lineStart && PieceWidth(aCol, aRow, cell.Text.mid(lineStart, space - lineStart)) > room) {
            lines << cell.Text.mid(lineStart, lastBreak - lineStart);
            lineStart = lastBreak + 1;
        }
        lastBreak = space;
    }
    if (lastBreak >= lineStart && PieceWidth(aCol, aRow, cell.Text.mid(lineStart)) > room) {
        lines << cell.Text.mid(lineStart, lastBreak - lineStart);
        lineStart = lastBreak + 1;
    }
    lines << cell.Text.mid(lineStart);
    return lines;
}

QStringList TGridTemplate::ShownLines(int aCol, int aRow) const
{
    QStringList lines = WrappedLines(aCol, aRow);
    const int room = TextRoom(aCol, aRow);
    const QString ellipsis(QChar(0x2026));
    for (QString &line : lines) {
        if (PieceWidth(aCol, aRow, line) <= room)
            continue;
        // As much as fits before the "…" (the notation is cut where it is drawn).
        const int before = room - Grid->fontMetrics().horizontalAdvance(ellipsis);
        while (!line.isEmpty() && PieceWidth(aCol, aRow, line) > before)
            line.chop(1);
        line += ellipsis;
    }
    return lines;
}

int TGridTemplate::RowHeightNeeded(int aRow) const
{
    int height = std::max(FPage.RowHeights[std::size_t(aRow)], Grid->verticalHeader()->defaultSectionSize());
    qsizetype lines = 1;
    for (int c = 0; c < FPage.ColCount(); ++c)
        lines = std::max(lines, WrappedLines(c, aRow).size());
    // Lines of text with half a line's room above and below, as a single
    // line has in a row of the default height.
    if (lines > 1)
        height = std::max(height, int(lines + 1) * Grid->fontMetrics().height());
    return height;
}

int TGridTemplate::TextWidth(int aCol, int aRow) const
{
    const TPageCell &cell = FPage.Cell(aCol, aRow);
    const TGridCellStyle rowStyle = FPage.StyleRows[std::size_t(aRow)];
    if (HasStyle(rowStyle, gsHeader) || !HasStyle(FPage.StyleCols[std::size_t(aCol)], gsExtentedDraw) || cell.AsIs)
        return Grid->fontMetrics().horizontalAdvance(cell.Text) + 4;
    return MeasureSignText(Grid->font(), cell.Text, ReportCellNotation()).x() + 4;
}

void TGridTemplate::RecalcSize()
{
    if (!FPage.Loaded())
        return;
    // A sign is drawn in a larger font than the grid's.
    const int signWidth = QFontMetrics(SignFont(Grid->font())).horizontalAdvance(QChar(0x2714)) + 4;
    int total = 0;
    std::vector<int> widths(std::size_t(FPage.ColCount()), 0);
    // Columns sized by a picture down several rows (the profile sketch) may
    // give up to half of it: the picture is then drawn smaller, whole.
    std::vector<int> shrinkable(std::size_t(FPage.ColCount()), 0);
    // Columns sized by a picture in one cell (a formula) may give up to a
    // third of it: the picture is then drawn smaller, whole.
    std::vector<int> pictureShrinkable(std::size_t(FPage.ColCount()), 0);
    for (int c = 0; c < FPage.ColCount(); ++c) {
        const TGridCellStyle style = FPage.StyleCols[std::size_t(c)];
        int needed = 0;
        for (int r = 0; r < FPage.RowCount(); ++r) {
            const TGridCellStyle rowStyle = FPage.StyleRows[std::size_t(r)];
            if (HasStyle(rowStyle, gsTitle))
                continue;
            const TPageCell &cell = FPage.Cell(c, r);
            if (FPage.OverflowColumns(c, r) > 1)
                continue; // takes the empty cells to its right; pictures are fitted below
            int width;
            if (cell.Text == BitmapText && cell.Picture) {
                width = cell.Picture->width();
                pictureShrinkable[std::size_t(c)] = std::max(pictureShrinkable[std::size_t(c)], width / 3);
            }
            else if (cell.Text == BitmapFirstText && cell.Picture && !SpansColumns(FPage, c, r)) {
                width = cell.Picture->width(); // a picture down one column
                shrinkable[std::size_t(c)] = std::max(shrinkable[std::size_t(c)], width / 2);
            }
            else if (cell.Text.startsWith(BitmapText))
                width = 0;
            else
                width = TextWidth(c, r);
            if (HasStyle(style, gsSpecSign) && !HasStyle(rowStyle, gsHeader)
                && (cell.Text == PassSign() || cell.Text == FailSign()))
                width = signWidth;
            needed = std::max(needed, width);
        }
        widths[std::size_t(c)] = needed + 3;
        total += needed + 3;
    }
    int expandable = -1;
    for (int c = 0; c < FPage.ColCount(); ++c)
        if (HasStyle(FPage.StyleCols[std::size_t(c)], gsExpandable))
            expandable = c;
    // The width inside the frame, less a vertical scroll bar that shows.
    const int client = Grid->contentsRect().width()
                       - (Grid->verticalScrollBar()->isVisible() ? Grid->verticalScrollBar()->width() : 0);
    // A picture that spreads over empty cells is shown whole: the last of
    // its columns grows by what it lacks. So does a single word, as far as
    // the grid is wide: a unit beside its value (kN/cm², which the wider
    // labels of a Russian detail page must not squeeze out), a profile
    // designation such as 2C200x75x20x2.5 that a picture or a value hems in.
    // A text of several words may break into lines, or else end in "…".
    for (int r = 0; r < FPage.RowCount(); ++r)
        for (int c = 0; c < FPage.ColCount(); ++c) {
            const TPageCell &cell = FPage.Cell(c, r);
            const int span = FPage.OverflowColumns(c, r);
            if (span <= 1)
                continue;
            int needed;
            if (cell.Picture)
                needed = cell.Picture->width() + 3;
            else if (!cell.Text.startsWith(BitmapText) && !cell.Text.trimmed().contains(QLatin1Char(' ')))
                needed = std::min(TextWidth(c, r) + 3, client);
            else
                continue;
            int have = 0;
            for (int k = c; k < c + span; ++k)
                have += widths[std::size_t(k)];
            if (have < needed) {
                widths[std::size_t(c + span - 1)] += needed - have;
                total += needed - have;
            }
        }
    for (int c = 0; c < FPage.ColCount() && total > client; ++c) {
        const int give = std::min(total - client, shrinkable[std::size_t(c)]);
        widths[std::size_t(c)] -= give;
        total -= give;
    }
    // Still too wide: the label columns (left-aligned texts) give way down to
    // two fifths of the grid, widest first; a label cut shows "…" and its
    // whole text as a tip (in a grid that wraps words, it breaks into lines).
    const int labelMin = client * 2 / 5;
    while (total > client) {
        int widest = -1;
        for (int c = 0; c < FPage.ColCount(); ++c) {
            const TGridCellStyle style = FPage.StyleCols[std::size_t(c)];
            if (!LabelColumn(style) || widths[std::size_t(c)] <= labelMin)
                continue;
            if (widest < 0 || widths[std::size_t(c)] > widths[std::size_t(widest)])
                widest = c;
        }
        if (widest < 0)
            break;
        const int give = std::min(total - client, widths[std::size_t(widest)] - labelMin);
        widths[std::size_t(widest)] -= give;
        total -= give;
    }
    // Still too wide: the values to the right (ratios, results, units) stay
    // in sight. The label columns give way further, to a fifth of the grid,
    // then the one-cell pictures to two thirds of their size.
    const int labelFloor = client / 5;
    while (total > client) {
        int widest = -1;
        for (int c = 0; c < FPage.ColCount(); ++c) {
            const TGridCellStyle style = FPage.StyleCols[std::size_t(c)];
            if (!LabelColumn(style) || widths[std::size_t(c)] <= labelFloor)
                continue;
            if (widest < 0 || widths[std::size_t(c)] > widths[std::size_t(widest)])
                widest = c;
        }
        if (widest < 0)
            break;
        const int give = std::min(total - client, widths[std::size_t(widest)] - labelFloor);
        widths[std::size_t(widest)] -= give;
        total -= give;
    }
    for (int c = 0; c < FPage.ColCount() && total > client; ++c) {
        const int give = std::min(total - client, pictureShrinkable[std::size_t(c)]);
        widths[std::size_t(c)] -= give;
        total -= give;
    }
    if (expandable >= 0 && total < client)
        widths[std::size_t(expandable)] += client - total - 1;
    for (int c = 0; c < FPage.ColCount(); ++c)
        Grid->setColumnWidth(c, widths[std::size_t(c)]);
    // Rows as high as the lines of their wrapped texts.
    for (int r = 0; r < FPage.RowCount(); ++r)
        if (Grid->rowHeight(r) != RowHeightNeeded(r))
            Grid->setRowHeight(r, RowHeightNeeded(r));
    // The whole text as a tip wherever the cell cuts it.
    for (int r = 0; r < FPage.RowCount(); ++r) {
        if (HasStyle(FPage.StyleRows[std::size_t(r)], gsTitle))
            continue;
        for (int c = 0; c < FPage.ColCount(); ++c) {
            const TPageCell &cell = FPage.Cell(c, r);
            QTableWidgetItem *item = Grid->item(r, c);
            if (!item || cell.Text.startsWith(BitmapText) || cell.Text.trimmed().isEmpty() || cell.AsIs
                || FPage.OverflowColumns(c, r) > 1)
                continue;
            const bool cut = ShownLines(c, r).join(QLatin1Char(' ')) != cell.Text;
            const bool notation = HasStyle(FPage.StyleCols[std::size_t(c)], gsExtentedDraw)
                                  && !HasStyle(FPage.StyleRows[std::size_t(r)], gsHeader);
            item->setToolTip(!cut ? QString() : notation ? QStringLiteral("<p>%1</p>").arg(MarkupSubSup(cell.Text))
                                                         : cell.Text);
        }
    }
}

TGridTemplateDelegate::TGridTemplateDelegate(const TGridTemplate *aTemplate, QObject *parent)
    : QStyledItemDelegate(parent), FTemplate(aTemplate)
{
}

void TGridTemplateDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    if (!FTemplate)
        return;
    const TTemplatePage &page = FTemplate->Page();
    const int r = index.row(), c = index.column();
    if (!page.Loaded() || r >= page.RowCount() || c >= page.ColCount())
        return;
    const QPalette &pal = option.palette;
    const TGridCellStyle rowStyle = page.StyleRows[std::size_t(r)];
    const TGridCellStyle colStyle = page.StyleCols[std::size_t(c)];
    const TPageCell &cell = page.Cell(c, r);
    const QRect textRect = option.rect.adjusted(2, 0, -2, 0);
    painter->save();
    if (HasStyle(rowStyle, gsTitle)) {
        painter->fillRect(option.rect, pal.color(QPalette::ToolTipBase));
        QFont bold = painter->font();
        bold.setBold(true);
        painter->setFont(bold);
        painter->setPen(pal.color(QPalette::ToolTipText));
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, page.Cell(0, r).Text);
    } else if (HasStyle(rowStyle, gsHeader)) {
        painter->fillRect(option.rect, pal.color(QPalette::Button));
        painter->setPen(pal.color(QPalette::ButtonText));
        painter->drawText(textRect, ColumnAlignment(colStyle) | Qt::AlignVCenter | Qt::TextSingleLine, cell.Text);
    } else if (cell.Text.startsWith(BitmapText) && cell.Picture) {
        painter->fillRect(option.rect, Qt::white);
        painter->setClipRect(option.rect);
        const QImage &picture = *cell.Picture;
        const bool alone = cell.Text == BitmapFirstText ? !SpansColumns(page, c, r)
                                                         : cell.Text == BitmapText && page.OverflowColumns(c, r) <= 1;
        if (alone && option.rect.width() < picture.width()) {
            // A column narrowed for the window: the picture smaller, whole.
            const QSize size = picture.size().scaled(option.rect.size(), Qt::KeepAspectRatio);
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(QRect(option.rect.topLeft(), size), picture);
        } else {
            painter->drawImage(option.rect.topLeft(), picture);
        }
    } else {
        QColor back = pal.color(QPalette::Base);
        QColor text = pal.color(QPalette::Text);
        const bool rowSelect = FTemplate->LinkedGrid()->selectionBehavior() == QAbstractItemView::SelectRows;
        if (rowSelect && (option.state & QStyle::State_Selected)) {
            const bool active = FTemplate->LinkedGrid()->hasFocus();
            back = pal.color(active ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
            text = pal.color(active ? QPalette::Active : QPalette::Inactive, QPalette::HighlightedText);
        }
        painter->fillRect(option.rect, back);
        painter->setPen(text);
        if (HasStyle(colStyle, gsSpecSign) && (cell.Text == PassSign() || cell.Text == FailSign())) {
            const bool pass = cell.Text == PassSign();
            painter->setFont(SignFont(painter->font()));
            if (text == pal.color(QPalette::Text))
                painter->setPen(pass ? QColor(0, 128, 0) : QColor(255, 0, 0));
            painter->drawText(textRect, ColumnAlignment(colStyle) | Qt::AlignVCenter,
                              QString(QChar(pass ? 0x2714 : 0x2718)));
        } else {
            // The text on its lines (one, unless the grid wraps words), the
            // lines together centred in the row's height.
            const QStringList lines = FTemplate->WrappedLines(c, r);
            const int lineHeight = lines.size() > 1 ? painter->fontMetrics().height() : textRect.height();
            const int top = textRect.top() + (textRect.height() - int(lines.size()) * lineHeight) / 2;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QRect lineRect(textRect.left(), top + int(i) * lineHeight, textRect.width(), lineHeight);
                if (HasStyle(colStyle, gsExtentedDraw) && !cell.AsIs)
                    DrawNotationLine(*painter, lineRect, lines[i], colStyle);
                else {
                    // A text as it stands that spreads over the cells to its
                    // right begins beside its label; a text wider than its
                    // room is cut with "…".
                    const bool spread = page.OverflowColumns(c, r) > 1;
                    const Qt::Alignment align = cell.AsIs && spread ? Qt::AlignLeft : ColumnAlignment(colStyle);
                    const QString shown = painter->fontMetrics().elidedText(lines[i], Qt::ElideRight, lineRect.width());
                    painter->drawText(lineRect, align | Qt::AlignVCenter | Qt::TextSingleLine, shown);
                }
            }
        }
    }
    painter->restore();
}
