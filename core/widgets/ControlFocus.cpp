#include "widgets/ControlFocus.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>

void FocusFaultyControl(QWidget *aControl)
{
    if (!aControl)
        return;
    // Every tab page around it comes up, from the innermost out.
    for (QWidget *child = aControl, *parent = aControl->parentWidget(); parent && !child->isWindow();
         child = parent, parent = parent->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(parent);
        auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        if (tabs) {
            const int index = tabs->indexOf(child);
            if (index >= 0 && tabs->isTabEnabled(index))
                tabs->setCurrentIndex(index);
        }
    }
    for (QWidget *parent = aControl->parentWidget(); parent && !parent->isWindow(); parent = parent->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(parent))
            area->ensureWidgetVisible(aControl);
    aControl->setFocus(Qt::OtherFocusReason);
    auto *edit = qobject_cast<QLineEdit *>(aControl);
    if (auto *box = qobject_cast<QComboBox *>(aControl))
        edit = box->lineEdit(); // an editable list: its typed text
    if (edit)
        edit->selectAll();
}

namespace {

// The exclusive group of a checkable button: its exclusive button group,
// or the auto-exclusive buttons that share its parent; empty for any other.
QList<QAbstractButton *> radioGroupOf(QAbstractButton *aButton)
{
    if (!aButton->isCheckable())
        return {};
    if (QButtonGroup *group = aButton->group())
        return group->exclusive() ? group->buttons() : QList<QAbstractButton *>{};
    if (!aButton->autoExclusive() || !aButton->parentWidget())
        return {};
    QList<QAbstractButton *> group;
    for (QAbstractButton *b : aButton->parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        if (b->isCheckable() && b->autoExclusive() && !b->group())
            group << b;
    return group;
}

// Qt itself makes the button that last had the focus the group's Tab stop;
// this makes it the checked one (the first when none is checked).
void placeTabStop(QAbstractButton *aButton)
{
    const QList<QAbstractButton *> group = radioGroupOf(aButton);
    QAbstractButton *entry = nullptr;
    for (QAbstractButton *b : group) {
        if (b->focusPolicy() == Qt::NoFocus)
            return; // a group kept out of the focus chain on purpose
        if (!entry || b->isChecked())
            entry = b;
        if (b->isChecked())
            break;
    }
    for (QAbstractButton *b : group) {
        const int policy = b->focusPolicy();
        b->setFocusPolicy(Qt::FocusPolicy(b == entry ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
    }
}

} // namespace

void KeepRadioGroupTabStop(QAbstractButton *aButton) { placeTabStop(aButton); }

void KeepRadioGroupTabStops(QWidget *aWindow)
{
    if (aWindow)
        for (QAbstractButton *b : aWindow->findChildren<QAbstractButton *>())
            if (b->isCheckable())
                placeTabStop(b);
}
