#include "widgets/ScrollPage.h"

#include <QScreen>
#include <QScrollBar>

TScrollPage::TScrollPage(QWidget *aPage, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus); // Tab goes to the page's controls
    setWidget(aPage);
    // The page's controls scroll into view as Tab reaches them.
    aPage->setAutoFillBackground(false);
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
