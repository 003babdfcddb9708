// An editable list of numbers (limit slendernesses, factors): what is typed
// stays as typed. The list neither completes a typed text from its entries
// ("50" never becomes 500) nor adds the typed text to its entries; an entry
// is taken only when it is picked from the list.
#pragma once

class QComboBox;

// Makes aBox editable with neither completion nor insertion.
void MakeNumberListEditable(QComboBox *aBox);
