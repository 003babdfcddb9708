/*
 * Draws the scheme picture chosen by SetChoice and outlines two fixed hit rectangles on it. The
 * hover, pressed and current spots are kept in FHover, FPressed and FCurrent, and paintEvent reads
 * all three on each repaint. A mouse click emits SpotChosen only when the press and the release
 * fall on the same spot. Arrow keys move the current spot, and Enter or Space emits it.
 */
#include "tension/TensionScheme.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "tension/TensionConstruction.h"

namespace {

// The end connection and the middle of the member, pixels on the scheme.
constexpr QRect EndSpot(8, 20, 90, 50);
// The two rectangles span x 8..97 and 180..269, so they never overlap and a point lies in at most
// one spot.
constexpr QRect MiddleSpot(180, 20, 90, 50);
constexpr int SpotRadius = 8;

} // namespace

TTensionScheme::TTensionScheme(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
    setFixedSize(MemberSchemeWidth, MemberSchemeHeight);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAccessibleName(tr("Member scheme"));
    // Screen readers get both spot hints at once, because the spots themselves are not separate
    // widgets.
    setAccessibleDescription(SpotHint(spConnection) + QLatin1Char('\n') + SpotHint(spOpenings));
}

void TTensionScheme::SetChoice(int aConnection, int aOpenings)
{
    FPicture = MemberSchemeImage(aConnection, aOpenings);
    update();
}

QRect TTensionScheme::SpotRect(TSpot aSpot)
{
    switch (aSpot) {
    case spConnection: return EndSpot;
    case spOpenings: return MiddleSpot;
    default: return {};
    }
}

TTensionScheme::TSpot TTensionScheme::SpotAt(const QPoint &aPoint)
{
    // A point outside both rectangles yields spNone, which the tooltip, hover and press handlers
    // all treat as no spot.
    for (TSpot spot : {spConnection, spOpenings})
        if (SpotRect(spot).contains(aPoint))
            return spot;
    return spNone;
}

QString TTensionScheme::SpotHint(TSpot aSpot)
{
    switch (aSpot) {
    case spConnection: return tr("Type of connection: click to choose");
    case spOpenings: return tr("Openings along the member: click to choose");
    default: return {};
    }
}

QSize TTensionScheme::sizeHint() const { return {MemberSchemeWidth, MemberSchemeHeight}; }

bool TTensionScheme::event(QEvent *aEvent)
{
    // Passing SpotRect to showText makes Qt hide the tip once the cursor leaves that rectangle.
    // Returning true stops the base class from showing any other tooltip.
    if (aEvent->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(aEvent);
        const TSpot spot = SpotAt(help->pos());
        if (spot == spNone)
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), SpotHint(spot), this, SpotRect(spot));
        return true;
    }
    return QWidget::event(aEvent);
}

void TTensionScheme::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, FPicture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const auto outline = [&p](TSpot aSpot, const QPen &aPen) {
        p.setPen(aPen);
        // The half-pixel inset puts a 1 px antialiased line on pixel centres inside the rectangle
        // rather than straddling its edge.
        p.drawRoundedRect(QRectF(SpotRect(aSpot)).adjusted(0.5, 0.5, -0.5, -0.5), SpotRadius, SpotRadius);
    };
    // The spot that Enter chooses, while the scheme has the focus.
    if (hasFocus())
        outline(FCurrent, QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
    // The dashed focus outline is drawn first. A press shows solid over it, and a hover shows
    // dotted only when nothing is pressed.
    if (FPressed != spNone)
        outline(FPressed, QPen(Qt::black, 1, Qt::SolidLine));
    else if (FHover != spNone)
        outline(FHover, QPen(Qt::black, 1, Qt::DotLine));
}

void TTensionScheme::SetHover(TSpot aSpot)
{
    // Mouse moves arrive on every pixel, so an unchanged spot skips the cursor change and the
    // repaint.
    if (aSpot == FHover)
        return;
    FHover = aSpot;
    if (aSpot == spNone)
        unsetCursor();
    else
        setCursor(Qt::PointingHandCursor);
    update();
}

void TTensionScheme::mouseMoveEvent(QMouseEvent *aEvent)
{
    SetHover(SpotAt(aEvent->position().toPoint()));
    QWidget::mouseMoveEvent(aEvent);
}

void TTensionScheme::mousePressEvent(QMouseEvent *aEvent)
{
    if (aEvent->button() == Qt::LeftButton) {
        // A press outside both spots clears FPressed but leaves FCurrent as it was.
        FPressed = SpotAt(aEvent->position().toPoint());
        if (FPressed != spNone)
            FCurrent = FPressed;
        update();
    }
    QWidget::mousePressEvent(aEvent);
}

void TTensionScheme::mouseReleaseEvent(QMouseEvent *aEvent)
{
    // FPressed is cleared whatever button is released, so the solid outline never sticks. The
    // signal needs the release over the spot that was pressed, which means dragging off cancels
    // the click.
    const TSpot pressed = FPressed;
    FPressed = spNone;
    update();
    if (aEvent->button() == Qt::LeftButton && pressed != spNone && SpotAt(aEvent->position().toPoint()) == pressed)
        emit SpotChosen(pressed);
    QWidget::mouseReleaseEvent(aEvent);
}

void TTensionScheme::leaveEvent(QEvent *aEvent)
{
    SetHover(spNone);
    QWidget::leaveEvent(aEvent);
}

void TTensionScheme::keyPressEvent(QKeyEvent *aEvent)
{
    // The keys set the spot rather than toggle it: Left or Up always gives the connection, and
    // Right or Down always gives the openings.
    switch (aEvent->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        FCurrent = spConnection;
        update();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        FCurrent = spOpenings;
        update();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Before any key or click, FCurrent is spConnection, so Enter chooses the connection.
        emit SpotChosen(FCurrent);
        break;
    default:
        // Unhandled keys go to the base class and return early, so they are not accepted here.
        QWidget::keyPressEvent(aEvent);
        return;
    }
    aEvent->accept();
}

void TTensionScheme::focusInEvent(QFocusEvent *aEvent)
{
    // The repaint adds the dashed outline of the current spot on focus in, and removes it on focus
    // out.
    QWidget::focusInEvent(aEvent);
    update();
}

void TTensionScheme::focusOutEvent(QFocusEvent *aEvent)
{
    QWidget::focusOutEvent(aEvent);
    update();
}
