// A labelled number field of the selection dialogs: a sign-label caption
// ("a.1", "t.coat") and a measure edit with its unit symbol.
#pragma once

#include "widgets/MeasureEdit.h"
#include "widgets/NumberEdit.h"
#include "widgets/SignLabel.h"

class QGridLayout;
class TMeasure;

// Creates the caption and the edit in aParent, bound to aMeasure with the
// filter, and adds them at row aRow (columns aColumn and aColumn + 1) of
// aLayout when one is given. The caption hides and shows with the edit.
TLabeledMeasureEdit *AddMeasureField(QWidget *aParent, QGridLayout *aLayout, int aRow, int aColumn,
                                     const QString &aCaption, TMeasure *aMeasure,
                                     TNumberFilters aFilter = nfZero | nfPositive);

// The caption of a field made by AddMeasureField.
TSignLabel *FieldCaption(const TLabeledMeasureEdit *aEdit);
