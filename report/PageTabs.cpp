/*
 * Wraps tab captions onto several lines when the widget is too narrow to show them on one line. On
 * each resize TPageTabs calls Fit, which works out a line width, keeps it in FLineWidth and sets
 * every text again so the bar asks tabSizeHint afresh. While FLineWidth is positive, tabSizeHint
 * and paintEvent both go through ShownText, so the size measured and the text drawn agree; at 0
 * both leave the work to QTabBar.
 */
#include "PageTabs.h"

#include <algorithm>

#include <QStyleOptionTab>
#include <QStylePainter>

QString TPageTabBar::ShownText(int aIndex) const
{
    const QString text = tabText(aIndex);
    if (FLineWidth <= 0)
        return text;
    const QFontMetrics fm = fontMetrics();
    QStringList lines;
    // Greedy packing: a word joins the last line if the joined text still fits, otherwise it
    // starts a new line. Repeated spaces disappear through SkipEmptyParts.
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && fm.horizontalAdvance(lines.back() + QLatin1Char(' ') + word) <= FLineWidth)
            lines.back() += QLatin1Char(' ') + word;
        else
            lines << word; // a word wider than the line keeps a line of its own
    }
    return lines.join(QLatin1Char('\n'));
}

void TPageTabBar::Fit(int aRoom)
{
    const int saved = FLineWidth;
    // One-line sizes are measured with FLineWidth at 0. The saved value is restored before the
    // comparison below.
    FLineWidth = 0;
    int visible = 0, oneLine = 0, padding = 0;
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i))
            continue;
        ++visible;
        const int hint = QTabBar::tabSizeHint(i).width();
        oneLine += hint;
        padding = std::max(padding, hint - fontMetrics().horizontalAdvance(tabText(i)));
    }
    // Zero when all visible captions fit on one line. Otherwise each tab gets an equal share minus
    // the widest padding, at least 1. Example: 4 tabs need 1200 px, room is 800 and padding is 30,
    // so 800 / 4 - 30 = 170.
    const int lineWidth = visible > 0 && oneLine > aRoom ? std::max(aRoom / visible - padding, 1) : 0;
    FLineWidth = saved;
    if (lineWidth == FLineWidth)
        return;
    FLineWidth = lineWidth;
    for (int i = 0; i < count(); ++i)
        setTabText(i, tabText(i)); // the bar measures its tabs again
}

QSize TPageTabBar::tabSizeHint(int aIndex) const
{
    const QSize base = QTabBar::tabSizeHint(aIndex);
    if (FLineWidth <= 0)
        return base;
    const QFontMetrics fm = fontMetrics();
    const QStringList lines = ShownText(aIndex).split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    // Keeps the base padding, puts the widest line in place of the one-line text width, and adds
    // one line spacing for each extra line.
    return {base.width() - fm.horizontalAdvance(tabText(aIndex)) + widest,
            base.height() + int(lines.size() - 1) * fm.lineSpacing()};
}

void TPageTabBar::paintEvent(QPaintEvent *event)
{
    if (FLineWidth <= 0) {
        QTabBar::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    const auto draw = [&](int i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        option.text = ShownText(i);
        painter.drawControl(QStyle::CE_TabBarTab, option);
    };
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i) && i != currentIndex())
            draw(i);
    if (currentIndex() >= 0 && isTabVisible(currentIndex()))
        draw(currentIndex()); // the current tab over its neighbours
}

TPageTabs::TPageTabs(QWidget *parent) : QTabWidget(parent) { setTabBar(new TPageTabBar(this)); }

void TPageTabs::FitCaptions() { PageTabBar()->Fit(width() - 2); }

void TPageTabs::resizeEvent(QResizeEvent *event)
{
    // Runs before the base handler, so the layout already uses the new width.
    FitCaptions();
    QTabWidget::resizeEvent(event);
}
