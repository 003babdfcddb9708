/*
 * Draws a label's caption either plainly through QLabel or, with extended draw on, in the
 * sub/superscript notation through a TPainterSignCanvas over the label's own painter. Setters that
 * change the text's extent (text, extended draw, font step) and font changes all go through
 * AdjustBounds, which tells the layout the hint changed and resizes an auto-sized label to it.
 * TMeasureLabel keeps its text equal to its measure's symbol through the link's state-change
 * callback.
 */
#include "widgets/SignLabel.h"

#include <QEvent>
#include <QPainter>

TCustomSignLabel::TCustomSignLabel(QWidget *parent) : QLabel(parent) {}

void TCustomSignLabel::setText(const QString &text)
{
    // QLabel::setText is not virtual, so a call made through a QLabel pointer skips this override
    // and the resize that follows.
    QLabel::setText(text);
    AdjustBounds();
    update();
}

void TCustomSignLabel::SetExtendedDraw(bool Value)
{
    FExtendedDraw = Value;
    AdjustBounds();
    update();
}

void TCustomSignLabel::SetSupSign(QChar Value)
{
    FDrawParams.SupSign = Value;
    update();
}

void TCustomSignLabel::SetSubSign(QChar Value)
{
    FDrawParams.SubSign = Value;
    update();
}

void TCustomSignLabel::SetFontDecreaseStep(std::int16_t Value)
{
    FDrawParams.FontStep = Value;
    AdjustBounds();
    update();
}

void TCustomSignLabel::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    AdjustBounds();
}

QSize TCustomSignLabel::sizeHint() const
{
    if (!FExtendedDraw)
        return QLabel::sizeHint();
    // The extent comes from the font's metrics alone, so no painter is needed. For example, an
    // extent of (40, 24) with margins of 2 on each side gives 44 × 28.
    const QPoint extent = MeasureSignText(font(), text(), FDrawParams);
    const QMargins m = contentsMargins();
    return QSize(extent.x() + m.left() + m.right(), extent.y() + m.top() + m.bottom());
}

QSize TCustomSignLabel::minimumSizeHint() const
{
    // In the notation the minimum equals the hint, so a layout cannot squeeze the caption below
    // its drawn width.
    return FExtendedDraw ? sizeHint() : QLabel::minimumSizeHint();
}

void TCustomSignLabel::AdjustBounds()
{
    // The layout hears of the new hint even when the label is not auto-sized.
    updateGeometry();
    if (FAutoSize)
        resize(sizeHint());
}

void TCustomSignLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // The base class handles the change first; a new font alters the metrics that sizeHint
    // measures with.
    if (event->type() == QEvent::FontChange)
        AdjustBounds();
}

void TCustomSignLabel::DrawCaption(TSignCanvas &canvas, const QRect &area) const
{
    // Captions are always drawn on one line. Right takes precedence over centre, and vertical
    // centre over bottom; left and top are the defaults with no flag.
    TTextFormat format = tfSingleLine;
    const Qt::Alignment a = alignment();
    if (a & Qt::AlignRight)
        format |= tfRight;
    else if (a & Qt::AlignHCenter)
        format |= tfCenter;
    if (a & Qt::AlignVCenter)
        format |= tfVerticalCenter;
    else if (a & Qt::AlignBottom)
        format |= tfBottom;
    QRect r = area;
    // A copy is passed because the drawing function takes the rectangle by non-const reference.
    DrawSignTextFormat(canvas, r, text(), format, FDrawParams);
}

void TCustomSignLabel::paintEvent(QPaintEvent *event)
{
    if (!FExtendedDraw) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    // The pen follows the palette's foreground role, as QLabel's own text does.
    painter.setPen(palette().color(foregroundRole()));
    TPainterSignCanvas canvas(painter);
    DrawCaption(canvas, contentsRect());
}

TSignLabel::TSignLabel(QWidget *parent) : TCustomSignLabel(parent)
{
    FExtendedDraw = true;
}

TMeasureLabel::TMeasureLabel(QWidget *parent) : TCustomSignLabel(parent)
{
    // Each state change of the link refreshes the text; the call after it shows the symbol at
    // once, or " " while there is no measure.
    FStateLink.OnStateChange = [this](TMeasureLink *) { UpdateSymbol(); };
    UpdateSymbol();
}

TMeasureLabel::~TMeasureLabel()
{
    // The callback is cleared before detaching, so a notice raised while detaching does not reach
    // a label that is being destroyed.
    FStateLink.OnStateChange = nullptr;
    FStateLink.SetMeasure(nullptr);
}

QString TMeasureLabel::SymbolText() const
{
    if (TMeasure *m = FStateLink.Measure())
        return m->Symbol();
    return QStringLiteral(" ");
}

void TMeasureLabel::UpdateSymbol()
{
    setText(SymbolText());
}
