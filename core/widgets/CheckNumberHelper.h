// Range checks of number edits with balloon hints. A dialog clears the
// checker, checks every edit (each failure pins a balloon with the allowed
// range to its edit), then focuses the first offending edit and stays open;
// the OrAbort forms end the validation with the silent abort instead.
// Bounds are in the base units of the edit's measure; an infinite bound is
// no bound on that side.
#pragma once

#include <QString>

#include "model/DimensionRules.h"
#include "model/ToleranceCompare.h"
#include "widgets/BalloonHint.h"
#include "widgets/NumberEdit.h"

// A bound of a range as the balloon writes it: the expression when there is
// one ("h/3"), nothing for an infinite bound, otherwise the value in the
// edit's unit with the decimals it needs and the unit symbol (0.07 cm, 8 cm;
// a rounded bound would name a value the check does not use).
QString RangeBoundText(const TNumberEdit *aEdit, double aValue, const QString &aExpression = {});

// The text of a range: "Numeric value must be from %s to %s" and its
// one-sided and equal forms, each bound written by RangeBoundText.
QString RangeMessage(TNumberEdit *aEdit, double val1, double val2, const QString &msg1 = {},
                     const QString &msg2 = {});

// The name of a plate in the flat-length message ("lip 1", "the web").
QString FlatPartName(TFlatPart aPart);

// The text of a failed flat-length rule: the plate's flat part has no length,
// the value must be greater than the limit (written by RangeBoundText).
QString FlatLengthMessage(TNumberEdit *aEdit, TFlatPart aPart, double aLimit);

// The text of a failed lip-reach rule: the lip's tip reaches the web, the
// value must be less than the limit (written by RangeBoundText).
QString LipReachMessage(TNumberEdit *aEdit, TFlatPart aLip, double aLimit);

// The text of a failed dimension rule of any kind: a range, a flat length or
// a lip's reach, in the field's unit.
QString DimensionFailureMessage(TNumberEdit *aEdit, const TDimensionFailure &aFailure);

class TCheckNumberHelper : public TBalloonHelper {
    Q_OBJECT
public:
    explicit TCheckNumberHelper(QObject *aOwner = nullptr) : TBalloonHelper(aOwner) {}

    // Pins a balloon with the range message to aEdit.
    void Add(TNumberEdit *aEdit, double val1, double val2, const QString &msg1 = {}, const QString &msg2 = {});
    // Pins the balloon of a failed dimension rule to aEdit: the range
    // message of a row, the flat-length message of a flat-length rule, the
    // lip-reach message of a lip-reach rule.
    void AddDimensionFailure(TNumberEdit *aEdit, const TDimensionFailure &aFailure);
    // True when val1 <= the edit's number <= val2; otherwise, and when the
    // text is no number, adds the balloon and gives false. Never raises.
    bool Check(TNumberEdit *aEdit, double val1, double val2, const QString &msg1 = {}, const QString &msg2 = {});
    // Check; raises the silent abort when it fails.
    void CheckOrAbort(TNumberEdit *aEdit, double val1, double val2, const QString &msg1 = {},
                      const QString &msg2 = {});
    // Check, then the edit's number; the silent abort when it fails.
    double NumberOrAbort(TNumberEdit *aEdit, double val1, double val2, const QString &msg1 = {},
                         const QString &msg2 = {});
    // Check, then the edit's number; 0 when it fails (the balloon is added).
    double Number(TNumberEdit *aEdit, double val1, double val2, const QString &msg1 = {}, const QString &msg2 = {});

    using TBalloonHelper::Add;
};
