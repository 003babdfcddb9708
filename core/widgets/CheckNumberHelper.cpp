/*
 * Turns range and dimension-rule failures of number edits into translated balloon texts, and
 * checks edits against ranges. RangeBoundText writes every bound, and the range, flat-length and
 * lip-reach messages all use it. DimensionFailureMessage picks one of those three by the failure's
 * flat part and reach flag. Check reads the edit's number and, when it fails, pins the range
 * balloon through the inherited balloon helper. CheckOrAbort, NumberOrAbort and Number differ only
 * in what follows a failed Check.
 */
#include "widgets/CheckNumberHelper.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

#include "model/Errors.h"
#include "widgets/MeasureEdit.h"
#include "model/NumberText.h"

QString RangeBoundText(const TNumberEdit *aEdit, double aValue, const QString &aExpression)
{
    if (!aExpression.isEmpty())
        return aExpression;
    if (std::isinf(aValue))
        return {};
    const auto *measureEdit = qobject_cast<const TMeasureEdit *>(aEdit);
    // A zero factor would divide by zero, so it falls back to 1, as a plain number edit does.
    // Example: factor 10 and a bound of 0.7 are shown as 0.07.
    const double factor = measureEdit && measureEdit->Factor() != 0.0 ? measureEdit->Factor() : 1.0;
    const double shown = aValue / factor;
    QString text = numtext::FloatToStrF(shown, numtext::DecimalsNeeded(shown));
    if (const TMeasure *m = measureEdit ? measureEdit->Measure() : nullptr; m && !m->Symbol().isEmpty()) {
        text += QLatin1Char(' ') + m->Symbol();
        // A superscript opened by the unit symbol (kN/cm^2) is closed before
        // the text that follows.
        if (m->Symbol().contains(QLatin1Char('^')))
            text += QLatin1Char('^');
    }
    return text;
}

QString RangeMessage(TNumberEdit *aEdit, double val1, double val2, const QString &msg1, const QString &msg2)
{
    const QString lower = RangeBoundText(aEdit, val1, msg1);
    const QString upper = RangeBoundText(aEdit, val2, msg2);
    // Equal bounds give the single-value form. This test comes before the one-sided ones, so a
    // range of 5 to 5 reads "must be equal 5".
    if (CompareWithTolerance(val1, val2) == 0)
        return QCoreApplication::translate("TCheckNumberHelper", "Numeric value must be equal %1").arg(lower);
    // An infinite lower bound leaves only the upper side in the text, and an infinite upper bound
    // only the lower side.
    if (std::isinf(val1))
        return QCoreApplication::translate("TCheckNumberHelper", "Numeric value must be to %1").arg(upper);
    if (std::isinf(val2))
        return QCoreApplication::translate("TCheckNumberHelper", "Numeric value must be from %1").arg(lower);
    return QCoreApplication::translate("TCheckNumberHelper", "Numeric value must be from %1 to %2").arg(lower, upper);
}

QString FlatPartName(TFlatPart aPart)
{
    switch (aPart) {
    case TFlatPart::Web: return QCoreApplication::translate("TCheckNumberHelper", "the web");
    case TFlatPart::Flange1: return QCoreApplication::translate("TCheckNumberHelper", "flange 1");
    case TFlatPart::Flange2: return QCoreApplication::translate("TCheckNumberHelper", "flange 2");
    case TFlatPart::Flange: return QCoreApplication::translate("TCheckNumberHelper", "the flange");
    case TFlatPart::Lip1: return QCoreApplication::translate("TCheckNumberHelper", "lip 1");
    case TFlatPart::Lip2: return QCoreApplication::translate("TCheckNumberHelper", "lip 2");
    case TFlatPart::Lip: return QCoreApplication::translate("TCheckNumberHelper", "the lip");
    case TFlatPart::Return1: return QCoreApplication::translate("TCheckNumberHelper", "return 1");
    case TFlatPart::Return2: return QCoreApplication::translate("TCheckNumberHelper", "return 2");
    case TFlatPart::Return: return QCoreApplication::translate("TCheckNumberHelper", "the return");
    // None, and any value outside the listed cases, give an empty name.
    case TFlatPart::None: break;
    }
    return {};
}

QString FlatLengthMessage(TNumberEdit *aEdit, TFlatPart aPart, double aLimit)
{
    return QCoreApplication::translate("TCheckNumberHelper",
                                       "The flat part of %1 has zero or negative length: the value must be greater "
                                       "than %2")
        .arg(FlatPartName(aPart), RangeBoundText(aEdit, aLimit));
}

QString LipReachMessage(TNumberEdit *aEdit, TFlatPart aLip, double aLimit)
{
    return QCoreApplication::translate("TCheckNumberHelper", "The tip of %1 reaches the web: the value must be less than %2")
        .arg(FlatPartName(aLip), RangeBoundText(aEdit, aLimit));
}

void TCheckNumberHelper::Add(TNumberEdit *aEdit, double val1, double val2, const QString &msg1, const QString &msg2)
{
    TBalloonHelper::Add(aEdit, RangeMessage(aEdit, val1, val2, msg1, msg2), true);
}

QString DimensionFailureMessage(TNumberEdit *aEdit, const TDimensionFailure &aFailure)
{
    // A failure with no flat part is a plain row range. Otherwise reachesWeb chooses the lip-reach
    // message, which uses the upper bound; without it, the flat-length message uses the lower
    // bound.
    if (aFailure.flatPart == TFlatPart::None)
        return RangeMessage(aEdit, aFailure.lower, aFailure.upper, aFailure.lowerText, aFailure.upperText);
    if (aFailure.reachesWeb)
        return LipReachMessage(aEdit, aFailure.flatPart, aFailure.upper);
    return FlatLengthMessage(aEdit, aFailure.flatPart, aFailure.lower);
}

void TCheckNumberHelper::AddDimensionFailure(TNumberEdit *aEdit, const TDimensionFailure &aFailure)
{
    TBalloonHelper::Add(aEdit, DimensionFailureMessage(aEdit, aFailure), true);
}

bool TCheckNumberHelper::Check(TNumberEdit *aEdit, double val1, double val2, const QString &msg1,
                               const QString &msg2)
{
    // Number() may throw for text that is not a number, and the catch turns that into a failed
    // check.
    try {
        const double number = aEdit->Number();
        // Both bounds are inclusive. With val1 = 2 and val2 = 8, both 2 and 8 pass, and 8.5 pins
        // the balloon.
        if (CompareWithTolerance(val1, number) <= 0 && CompareWithTolerance(number, val2) <= 0)
            return true;
    } catch (const std::exception &) {
        // A text that is no number is out of range.
    }
    // Reached both for an out-of-range number and for text that cannot be read, so both get the
    // same range balloon.
    Add(aEdit, val1, val2, msg1, msg2);
    return false;
}

void TCheckNumberHelper::CheckOrAbort(TNumberEdit *aEdit, double val1, double val2, const QString &msg1,
                                      const QString &msg2)
{
    if (!Check(aEdit, val1, val2, msg1, msg2))
        Abort();
}

double TCheckNumberHelper::NumberOrAbort(TNumberEdit *aEdit, double val1, double val2, const QString &msg1,
                                         const QString &msg2)
{
    if (!Check(aEdit, val1, val2, msg1, msg2))
        Abort();
    // After a passing Check, the number is read from the edit a second time.
    return aEdit->Number();
}

double TCheckNumberHelper::Number(TNumberEdit *aEdit, double val1, double val2, const QString &msg1,
                                  const QString &msg2)
{
    // A failure gives 0, and the pinned balloon is what records the failure.
    if (!Check(aEdit, val1, val2, msg1, msg2))
        return 0.0;
    return aEdit->Number();
}
