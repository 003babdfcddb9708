// Selection of an editable combo box as the user sees it.
#pragma once

class QComboBox;

// The index of the selected item; -1 when none is, or when the typed text
// differs from the current item's text (the text then names no item).
int SelectedComboIndex(const QComboBox *aCombo);
