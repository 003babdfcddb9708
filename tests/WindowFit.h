// What a window must do on a 1366 × 768 laptop screen and from the keyboard:
// open no larger than the work area, keep its controls apart and its
// captions whole at its minimum size, and let Tab reach every control once.
// Each function returns the faults it finds, one readable line each.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QWidget>

#include "widgets/NumberDropDownBox.h"
#include "widgets/SignLabel.h"
#include "widgets/SignText.h"

// The client area a window may take on a 1366 × 768 screen with a panel.
inline constexpr QSize WorkArea(1366, 700);

inline QString DescribeWidget(const QWidget *w)
{
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text.left(40));
}

namespace windowfit_detail {

// Qt's own parts of a compound control (a tab widget's bar and stack, a
// scroll area's viewport and bars) are laid out by the control itself.
inline bool IsQtPart(const QWidget *w) { return w->objectName().startsWith(QLatin1String("qt_")); }

// A drop-down box lies under its linked edit on purpose: only its button shows.
inline bool LiesUnderItsEdit(const QWidget *a, const QWidget *b)
{
    if (auto *box = qobject_cast<const TNumberDropDownBox *>(a))
        return box->LinkedEdit() == b;
    if (auto *box = qobject_cast<const TNumberDropDownBox *>(b))
        return box->LinkedEdit() == a;
    return false;
}

inline void CollectOverlaps(QWidget *parent, QStringList &faults)
{
    QList<QWidget *> shown;
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->isWindow())
            shown << child;
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j) {
            QWidget *a = shown[i], *b = shown[j];
            if (IsQtPart(a) || IsQtPart(b) || LiesUnderItsEdit(a, b))
                continue;
            if (a->geometry().intersects(b->geometry()))
                faults << DescribeWidget(a) + QStringLiteral(" overlaps ") + DescribeWidget(b) + QStringLiteral(" in ") +
                              DescribeWidget(parent);
        }
    for (QWidget *child : shown)
        CollectOverlaps(child, faults);
}

// The width a one-line caption needs to be drawn whole.
inline int NeededWidth(QWidget *w)
{
    if (auto *sign = qobject_cast<TCustomSignLabel *>(w))
        return sign->text().contains(QLatin1Char('\n')) ? 0 : sign->sizeHint().width();
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->wordWrap() || label->text().isEmpty() || label->text().contains(QLatin1Char('\n')) ||
            Qt::mightBeRichText(label->text()) || !label->pixmap().isNull())
            return 0;
        return label->sizeHint().width();
    }
    if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
        return static_cast<QAbstractButton *>(w)->sizeHint().width();
    return 0;
}

} // namespace windowfit_detail

// Visible siblings of the window that overlap one another.
inline QStringList OverlappingSiblings(QWidget &aWindow)
{
    QStringList faults;
    windowfit_detail::CollectOverlaps(&aWindow, faults);
    return faults;
}

// Visible one-line captions (labels, check boxes, radio buttons) narrower
// than their text.
inline QStringList ClippedCaptions(QWidget &aWindow)
{
    QStringList faults;
    for (QWidget *w : aWindow.findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        const int needed = windowfit_detail::NeededWidth(w);
        if (needed > w->width())
            faults << DescribeWidget(w) + QStringLiteral(" is %1 px wide for %2 px of text").arg(w->width()).arg(needed);
    }
    return faults;
}

// Visible texts lower than they need: a word-wrapped label lower than its
// lines at its width, a check box or radio button lower than its caption.
inline QStringList SqueezedTexts(QWidget &aWindow)
{
    QStringList faults;
    for (QWidget *w : aWindow.findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        int needed = 0;
        if (auto *label = qobject_cast<QLabel *>(w); label && label->wordWrap() && !label->text().isEmpty())
            needed = label->heightForWidth(label->width());
        else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
            needed = w->sizeHint().height();
        if (needed > w->height())
            faults << DescribeWidget(w) + QStringLiteral(" is %1 px high for %2 px of text").arg(w->height()).arg(needed);
    }
    return faults;
}

// Runs a check on every page of every tab widget of the window in turn (the
// controls of hidden pages are not shown, so not seen otherwise).
template <typename Check>
QStringList OnEveryPage(QWidget &aWindow, Check aCheck)
{
    QStringList faults = aCheck(aWindow);
    for (QTabWidget *tabs : aWindow.findChildren<QTabWidget *>()) {
        if (!tabs->isVisible())
            continue;
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == current || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                continue;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            for (const QString &f : aCheck(aWindow))
                if (!faults.contains(f))
                    faults << QStringLiteral("[page %1] ").arg(tabs->tabText(i)) + f;
        }
        tabs->setCurrentIndex(current);
        QApplication::processEvents();
    }
    return faults;
}

// The window brought to its minimum size, its layout settled.
inline void ShrinkToMinimum(QWidget &aWindow)
{
    if (aWindow.layout())
        aWindow.layout()->activate();
    aWindow.resize(aWindow.minimumSize().expandedTo(aWindow.minimumSizeHint()).expandedTo(QSize(1, 1)));
    QApplication::processEvents();
    if (aWindow.layout())
        aWindow.layout()->activate();
    QApplication::processEvents();
}

namespace windowfit_detail {

// The exclusive group of a checkable button (radio buttons, or tool buttons
// that work as such): its exclusive button group, or the auto-exclusive
// checkable buttons that share its parent; empty for any other button.
inline QList<QAbstractButton *> RadioGroupOf(QAbstractButton *aButton)
{
    if (!aButton->isCheckable())
        return {};
    if (aButton->group())
        return aButton->group()->exclusive() ? aButton->group()->buttons() : QList<QAbstractButton *>{};
    QList<QAbstractButton *> group;
    if (!aButton->autoExclusive() || !aButton->parentWidget())
        return {};
    for (QAbstractButton *b : aButton->parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        if (b->isCheckable() && b->autoExclusive() && !b->group())
            group << b;
    return group;
}

inline QWidget *FocusTarget(QWidget *w)
{
    while (w->focusProxy())
        w = w->focusProxy();
    return w;
}

} // namespace windowfit_detail

// The controls Tab must reach: every visible, enabled control that takes
// the focus by Tab; of a radio group only its checked button (the first
// when none is checked).
inline QList<QWidget *> ControlsTabMustReach(QWidget &aWindow)
{
    using namespace windowfit_detail;
    QList<QWidget *> controls;
    for (QWidget *w : aWindow.findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled() || w->isWindow())
            continue;
        auto *button = qobject_cast<QAbstractButton *>(w);
        const QList<QAbstractButton *> buttons = button ? RadioGroupOf(button) : QList<QAbstractButton *>{};
        if (!buttons.isEmpty()) {
            if (w->focusPolicy() == Qt::NoFocus)
                continue;
            QList<QAbstractButton *> group;
            for (QAbstractButton *b : buttons)
                if (b->isVisible() && b->isEnabled())
                    group << b;
            QAbstractButton *entry = group.isEmpty() ? button : group.front();
            for (QAbstractButton *b : group)
                if (b->isChecked())
                    entry = b;
            if (entry != button)
                continue;
        } else if (!(w->focusPolicy() & Qt::TabFocus)) {
            continue;
        }
        QWidget *target = FocusTarget(w);
        if (qobject_cast<QTabBar *>(target))
            continue; // Ctrl+Tab turns the pages from anywhere in the window
        if (!controls.contains(target))
            controls << target;
    }
    return controls;
}

// Presses Tab from the window's first control until the focus comes back,
// and reports every control reached twice, missed, or reached though it
// should not be, and a focus that never comes back. aOrder receives the
// controls in the order Tab reached them.
inline QStringList TabWalkFaults(QWidget &aWindow, QList<QWidget *> *aOrder = nullptr)
{
    QStringList faults;
    aWindow.activateWindow();
    QApplication::processEvents();
    const QList<QWidget *> expected = ControlsTabMustReach(aWindow);
    if (expected.isEmpty())
        return faults;
    QWidget *start = expected.front();
    start->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    start = QApplication::focusWidget() ? QApplication::focusWidget() : start;
    QList<QWidget *> visited{start};
    bool back = false;
    for (int step = 0; step < 2 * expected.size() + 5; ++step) {
        QWidget *from = QApplication::focusWidget();
        if (!from) {
            faults << QStringLiteral("the focus left the window after ") + DescribeWidget(visited.back());
            return faults;
        }
        QTest::keyClick(from, Qt::Key_Tab);
        QApplication::processEvents();
        QWidget *now = QApplication::focusWidget();
        if (!now) {
            faults << QStringLiteral("the focus left the window after ") + DescribeWidget(from);
            return faults;
        }
        if (now == from && !(now == start && expected.size() == 1)) {
            faults << QStringLiteral("Tab stays in ") + DescribeWidget(from);
            if (qEnvironmentVariableIsSet("VELMORA_TAB_TRACE"))
                for (QWidget *n = from->nextInFocusChain(); n && n != from && faults.size() < 40; n = n->nextInFocusChain())
                    faults << QStringLiteral("  next in chain ") + DescribeWidget(n) +
                                  QStringLiteral(" window %1 visible %2 policy %3")
                                      .arg(QString::fromLatin1(n->window()->metaObject()->className()))
                                      .arg(n->isVisible())
                                      .arg(int(n->focusPolicy()));
            return faults;
        }
        if (now == start) {
            back = true;
            break;
        }
        if (visited.contains(now))
            faults << QStringLiteral("Tab reaches twice ") + DescribeWidget(now);
        visited << now;
    }
    if (!back)
        faults << QStringLiteral("Tab never comes back to ") + DescribeWidget(start);
    if (aOrder)
        *aOrder = visited;
    if (qEnvironmentVariableIsSet("VELMORA_TAB_TRACE"))
        for (QWidget *w : visited)
            faults << QStringLiteral("  visited ") + DescribeWidget(w);
    for (QWidget *w : expected)
        if (!visited.contains(w))
            faults << QStringLiteral("Tab misses ") + DescribeWidget(w) +
                          (qEnvironmentVariableIsSet("VELMORA_TAB_TRACE")
                               ? QStringLiteral(" policy %1 checked %2").arg(int(w->focusPolicy())).arg(qobject_cast<QAbstractButton *>(w) && static_cast<QAbstractButton *>(w)->isChecked())
                               : QString());
    for (QWidget *w : visited)
        if (!expected.contains(w) && !qobject_cast<QTabBar *>(w))
            faults << QStringLiteral("Tab stops on ") + DescribeWidget(w) + QStringLiteral(" (not a control to reach)");
    return faults;
}

// The three checks every window of both programs passes, as faults:
// opens within the work area and can shrink into it.
inline QStringList SizeFaults(QWidget &aWindow)
{
    QStringList f;
    if (aWindow.width() > WorkArea.width() || aWindow.height() > WorkArea.height())
        f << QStringLiteral("opens %1 × %2").arg(aWindow.width()).arg(aWindow.height());
    const QSize least = aWindow.minimumSize().expandedTo(aWindow.minimumSizeHint());
    if (least.width() > WorkArea.width() || least.height() > WorkArea.height())
        f << QStringLiteral("needs at least %1 × %2").arg(least.width()).arg(least.height());
    return f;
}

// At its minimum size no two siblings overlap and no caption is clipped, on any page.
inline QStringList MinimumSizeFaults(QWidget &aWindow)
{
    ShrinkToMinimum(aWindow);
    return OnEveryPage(aWindow,
                       [](QWidget &w) { return OverlappingSiblings(w) + ClippedCaptions(w) + SqueezedTexts(w); });
}

// Tab reaches every control once and comes back, on every page.
inline QStringList TabFaults(QWidget &aWindow)
{
    return OnEveryPage(aWindow, [](QWidget &w) { return TabWalkFaults(w); });
}
