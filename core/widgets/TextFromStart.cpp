/*
 * Keeps the start of a long text in view in line edits and editable combo boxes, with the whole
 * text as the tooltip.
 */
#include "widgets/TextFromStart.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

void SetTextFromStart(QLineEdit *aEdit, const QString &aText)
{
    aEdit->setText(aText);
    // QLineEdit::setText leaves the cursor at the end, which scrolls a long text to its tail;
    // moving it to 0 brings the start back into view.
    aEdit->setCursorPosition(0);
    aEdit->setToolTip(aText);
}

void ShowComboTextFromStart(QComboBox *aCombo)
{
    aCombo->setToolTip(aCombo->currentText());
    if (QLineEdit *edit = aCombo->lineEdit())
        edit->setCursorPosition(0);
}

void FitComboPopupToItems(QComboBox *aCombo)
{
    QAbstractItemView *view = aCombo->view();
    // The extra width covers both frame sides, room for a vertical scroll bar and 8 pixels of
    // slack. Only a minimum is set, so a wider view stays wider.
    const int frame = 2 * view->frameWidth() + aCombo->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    view->setMinimumWidth(view->sizeHintForColumn(0) + frame);
}

void KeepComboTextFromStart(QComboBox *aCombo)
{
    // A pick from the list shows the picked text from its start; typing
    // leaves the caret where the user is.
    QObject::connect(aCombo, &QComboBox::textActivated, aCombo, [aCombo] { ShowComboTextFromStart(aCombo); });
    // Typing updates only the tooltip and leaves the caret where the user put it.
    QObject::connect(aCombo, &QComboBox::editTextChanged, aCombo,
                     [aCombo](const QString &aText) { aCombo->setToolTip(aText); });
}
