// Fields whose text may be longer than the field: they show the start of the
// text (a profile's designation, a standard's number), not its tail, and the
// whole text as their tooltip.
#pragma once

class QComboBox;
class QLineEdit;
class QString;

// Sets the text with its start in view and the whole text as tooltip.
void SetTextFromStart(QLineEdit *aEdit, const QString &aText);

// An editable combo box: every item picked from its list and every text set
// through ShowComboTextFromStart shows from its start; the tooltip follows
// the text, and the drop-down list is as wide as its longest item.
void KeepComboTextFromStart(QComboBox *aCombo);
// After the program set the combo's text: its start in view.
void ShowComboTextFromStart(QComboBox *aCombo);
// The drop-down list as wide as its longest item (call after filling it).
void FitComboPopupToItems(QComboBox *aCombo);
