#include "widgets/BalloonHint.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPolygon>
#include <QRegion>

#include "widgets/ControlFocus.h"

namespace {

// Window flags of a balloon: a frameless top-level window that takes no focus.
constexpr Qt::WindowFlags BalloonWindowFlags = Qt::ToolTip | Qt::FramelessWindowHint;

// Outline colour of the balloon.
const QColor BalloonBorderColor(128, 128, 128);

// Padding: text starts 6 pixels from the left and 5 below the box's top;
// the box is 12 pixels wider and 10 higher than the text.
constexpr int TextLeft = 6;
constexpr int TextTop = 5;
constexpr int ExtraWidth = 12;
constexpr int ExtraHeight = 10;

// Number of balloons linked to an edit and the edit's own background,
// kept on the edit so that the last balloon to go gives the colour back.
constexpr const char *LinkCountProperty = "velmoraBalloonLinks";
constexpr const char *OwnBaseProperty = "velmoraBalloonOwnBase";

void markEdit(QLineEdit *edit)
{
    const int count = edit->property(LinkCountProperty).toInt();
    edit->setProperty(LinkCountProperty, count + 1);
    QPalette p = edit->palette();
    if (count == 0)
        edit->setProperty(OwnBaseProperty, p.color(QPalette::Base));
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    edit->setPalette(p);
}

void unmarkEdit(QLineEdit *edit)
{
    const int count = std::max(edit->property(LinkCountProperty).toInt() - 1, 0);
    edit->setProperty(LinkCountProperty, count);
    if (count > 0)
        return;
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, edit->property(OwnBaseProperty).value<QColor>());
    edit->setPalette(p);
}

} // namespace

// ---------------------------------------------------------------- TBalloonInfo

TBalloonInfo::TBalloonInfo(QWidget *aOwner) : QWidget(aOwner, BalloonWindowFlags)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setVisible(false);
}

TBalloonInfo::~TBalloonInfo()
{
    if (FLinkedEdit) {
        FLinkedEdit->removeEventFilter(this);
        unmarkEdit(FLinkedEdit);
    }
}

void TBalloonInfo::SetLinkedEdit(QLineEdit *Value)
{
    if (FLinkedEdit) {
        FLinkedEdit->removeEventFilter(this);
        unmarkEdit(FLinkedEdit);
        FLinkedEdit = nullptr;
        hide();
    }
    if (!Value)
        return;
    FLinkedEdit = Value;
    Value->installEventFilter(this);
    markEdit(Value);
    QWidget *form = Value->window();
    if (parentWidget() != form)
        setParent(form, BalloonWindowFlags);
    setFont(form->font());
    AdjustBounds();
    if (Value->hasFocus())
        BalloonEditEnter();
}

void TBalloonInfo::SetText(const QString &Value)
{
    FText = Value;
    AdjustBounds();
}

void TBalloonInfo::SetExtendedDraw(bool Value)
{
    FExtendedDraw = Value;
    AdjustBounds();
}

void TBalloonInfo::BalloonEditEnter()
{
    AdjustBounds(); // the edit may have moved since: a page scrolled to it
    show();
}

void TBalloonInfo::BalloonEditExit()
{
    hide();
}

bool TBalloonInfo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FLinkedEdit) {
        if (event->type() == QEvent::FocusIn)
            BalloonEditEnter();
        else if (event->type() == QEvent::FocusOut)
            BalloonEditExit();
    }
    return QWidget::eventFilter(watched, event);
}

QStringList TBalloonInfo::Lines() const
{
    return FText.split(QLatin1Char('\n'));
}

void TBalloonInfo::AdjustBounds()
{
    if (!FLinkedEdit)
        return;
    QWidget *form = parentWidget();
    if (!form)
        return;

    // 1. Extent of the text, line by line.
    int W = 0;
    int H = 0;
    const QFontMetrics fm(font());
    for (const QString &line : Lines()) {
        QPoint extent;
        if (FExtendedDraw)
            extent = MeasureSignText(font(), line, BalloonDrawParams);
        else
            extent = QPoint(fm.horizontalAdvance(line), fm.height());
        W = std::max(W, extent.x());
        H += extent.y();
        FHline = extent.y();
    }

    // 2. The pointer's tip: a quarter into the edit (three quarters for a
    // right-aligned edit), on its bottom line.
    const QLineEdit *edit = FLinkedEdit;
    const QPoint e = edit->mapTo(form, QPoint(0, 0));
    int x0 = e.x() + edit->width() / 4;
    if (edit->alignment() & Qt::AlignRight)
        x0 += edit->width() / 2;
    const int y0 = e.y() + edit->height() - 1;

    // 3. The box below the pointer.
    int left = x0 - FHline;
    int top = y0;
    const int w = W + ExtraWidth;
    const int h = FHline + H + ExtraHeight;

    // 4. Near the form's right or bottom border the balloon flips.
    if (left + w >= form->width())
        FHPosition = hpLeft;
    if (top + h >= form->height())
        FVPosition = vpTop;

    // 5. Outline and window region: a box below a pointer whose tip is at (Hline, 0).
    const int hl = FHline;
    FPolygonPoints = {QPoint(0, hl), QPoint(0, h - 1), QPoint(w - 1, h - 1), QPoint(w - 1, hl),
                      QPoint(2 * hl, hl), QPoint(hl, 0), QPoint(hl, hl)};
    FRGNPoints = FPolygonPoints;
    FRGNPoints[1].ry() += 1;
    FRGNPoints[2] += QPoint(1, 1);
    FRGNPoints[3].rx() += 1;
    FRGNPoints[4].rx() += 1;

    // 6. Mirror for the left and top positions.
    if (FHPosition == hpLeft) {
        left = left + hl - w;
        for (QPoint &p : FPolygonPoints)
            p.setX(w - 1 - p.x());
        for (QPoint &p : FRGNPoints)
            p.setX(w - p.x());
    }
    if (FVPosition == vpTop) {
        top = top - h - edit->height() - 1;
        for (QPoint &p : FPolygonPoints)
            p.setY(h - 1 - p.y());
        for (QPoint &p : FRGNPoints)
            p.setY(h - p.y());
    }
    FFormRect = QRect(left, top, w, h);

    // 7. Only the balloon's shape is visible.
    setMask(QRegion(QPolygon(QList<QPoint>(FRGNPoints.begin(), FRGNPoints.end())), Qt::WindingFill));
    PlaceWindow();
    update();
}

void TBalloonInfo::PlaceWindow()
{
    QWidget *form = parentWidget();
    if (!form || FFormRect.isNull())
        return;
    setGeometry(QRect(form->mapToGlobal(FFormRect.topLeft()), FFormRect.size()));
}

void TBalloonInfo::PaintBalloon(QPainter &painter) const
{
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    painter.setPen(BalloonBorderColor);
    painter.drawPolygon(FPolygonPoints.data(), int(FPolygonPoints.size()), Qt::WindingFill);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.setFont(font());
    int y = FVPosition == vpTop ? TextTop : FHline + TextTop;
    const QFontMetrics fm(font());
    for (const QString &line : Lines()) {
        if (FExtendedDraw) {
            QRect r(TextLeft, y, width() - TextLeft, FHline);
            DrawSignText(painter, line, r, 0, BalloonDrawParams);
        } else {
            painter.drawText(QPoint(TextLeft, y + fm.ascent()), line);
        }
        y += FHline;
    }
}

void TBalloonInfo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintBalloon(painter);
}

// -------------------------------------------------------------- TBalloonHelper

TBalloonHelper::TBalloonHelper(QObject *aOwner) : QObject(aOwner), fOwner(aOwner) {}

TBalloonHelper::~TBalloonHelper()
{
    Clear();
}

void TBalloonHelper::Add(QLineEdit *aEdit, const QString &aText)
{
    Add(aEdit, aText, fExtendedDraw);
}

void TBalloonHelper::Add(QLineEdit *aEdit, const QString &aText, bool aExtendedDraw)
{
    auto *balloon = new TBalloonInfo(qobject_cast<QWidget *>(fOwner));
    balloon->SetText(aText);
    balloon->SetExtendedDraw(aExtendedDraw);
    balloon->SetLinkedEdit(aEdit);
    FItems.append(balloon);
}

void TBalloonHelper::Prune() const
{
    FItems.removeIf([](const QPointer<TBalloonInfo> &p) { return p.isNull(); });
}

bool TBalloonHelper::isEmpty() const
{
    return Count() == 0;
}

int TBalloonHelper::Count() const
{
    Prune();
    return int(FItems.size());
}

TBalloonInfo *TBalloonHelper::Items(int index) const
{
    Prune();
    return FItems.at(index);
}

namespace {

bool focusEdit(TBalloonInfo *balloon)
{
    QLineEdit *edit = balloon ? balloon->LinkedEdit() : nullptr;
    // A hidden or disabled edit cannot take the focus.
    if (!edit || !edit->isVisible() || !edit->isEnabled())
        return false;
    FocusFaultyControl(edit); // scrolled into view, its text selected
    return true;
}

} // namespace

bool TBalloonHelper::SetFocusToFirst()
{
    Prune();
    return focusEdit(FItems.first());
}

bool TBalloonHelper::SetFocusToLast()
{
    Prune();
    return focusEdit(FItems.last());
}

void TBalloonHelper::Clear()
{
    const auto items = FItems;
    FItems.clear();
    for (const QPointer<TBalloonInfo> &p : items)
        delete p.data();
}
