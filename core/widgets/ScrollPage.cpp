#include "widgets/ScrollPage.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// A control that changes its value by the wheel and would take the focus
// by it (Qt::WheelFocus) gets the focus only by click and Tab; a wheel over
// it while it has not the focus goes to the page's scroll bar.
class TPageWheelFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *aWatched, QEvent *aEvent) override
    {
        const QEvent::Type type = aEvent->type();
        if ((type != QEvent::Wheel && type != QEvent::Polish && type != QEvent::Show) || !aWatched->isWidgetType())
            return false;
        QWidget *control = TScrollPage::ValueControlOf(static_cast<QWidget *>(aWatched));
        if (!control)
            return false;
        TScrollPage *page = TScrollPage::PageOf(control);
        if (!page)
            return false;
        if (type != QEvent::Wheel) {
            if (control == aWatched && control->focusPolicy() == Qt::WheelFocus)
                control->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        const QWidget *focus = QApplication::focusWidget();
        if (focus && (focus == control || control->isAncestorOf(focus)))
            return false;
        auto *wheel = static_cast<QWheelEvent *>(aEvent);
        QWheelEvent forwarded(page->viewport()->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                              wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                              wheel->phase(), wheel->inverted(), wheel->source(), wheel->pointingDevice());
        QCoreApplication::sendEvent(page->verticalScrollBar(), &forwarded);
        wheel->accept(); // taken here: it goes no further up to the control
        return true;
    }
};

void InstallPageWheelFilter()
{
    static TPageWheelFilter *filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new TPageWheelFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace

TScrollPage::TScrollPage(QWidget *aPage, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus); // Tab goes to the page's controls
    setWidget(aPage);
    // The page's controls scroll into view as Tab reaches them.
    aPage->setAutoFillBackground(false);
    InstallPageWheelFilter();
}

TScrollPage *TScrollPage::PageOf(const QWidget *aWidget)
{
    for (QWidget *w = aWidget ? aWidget->parentWidget() : nullptr; w && !w->isWindow(); w = w->parentWidget())
        if (auto *page = dynamic_cast<TScrollPage *>(w))
            return page;
    return nullptr;
}

QWidget *TScrollPage::ValueControlOf(QWidget *aWidget)
{
    for (QWidget *w = aWidget; w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w))
            return w;
        if (qobject_cast<QAbstractSlider *>(w))
            return qobject_cast<QScrollBar *>(w) ? nullptr : w;
        // A list or a scroll area of its own scrolls itself.
        if (qobject_cast<QAbstractScrollArea *>(w))
            return nullptr;
    }
    return nullptr;
}
QSize TScrollPage::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    // Room for the vertical bar, so that a window bounded in height scrolls
    // down without covering the page's right edge.
    return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) +
           QSize(verticalScrollBar()->sizeHint().width(), 0);
}

QSize TScrollPage::minimumSizeHint() const
{
    if (!widget())
        return QScrollArea::minimumSizeHint();
    const QSize page = widget()->minimumSizeHint();
    return {page.width() + verticalScrollBar()->sizeHint().width(), qMin(page.height(), LeastHeight)};
}

void FitWindowToScreen(QWidget *aWindow)
{
    QSize limit = LaptopWorkArea;
    if (QScreen *screen = aWindow->screen())
        limit = limit.boundedTo(screen->availableGeometry().size());
    aWindow->resize(aWindow->sizeHint().boundedTo(limit).expandedTo(aWindow->minimumSizeHint()));
}
