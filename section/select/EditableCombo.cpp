/*
 * Reports the combo's current index only while the typed text still matches that item's text.
 */
#include "EditableCombo.h"

#include <QComboBox>

int SelectedComboIndex(const QComboBox *aCombo)
{
    const int index = aCombo->currentIndex();
    if (index < 0)
        return -1;
    if (aCombo->isEditable() && aCombo->currentText() != aCombo->itemText(index))
        return -1;
    return index;
}
