#include "widgets/NumberListBox.h"

#include <QComboBox>

void MakeNumberListEditable(QComboBox *aBox)
{
    aBox->setEditable(true);
    aBox->setCompleter(nullptr); // no inline completion of a typed number
    aBox->setInsertPolicy(QComboBox::NoInsert);
}
