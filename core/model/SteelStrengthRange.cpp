/*
 * Checks a yield and tensile strength pair against their input ranges and turns the first fault
 * found into a range pointer and a translated message. Checks run in order: yield range, tensile
 * range, then yield below tensile. Callers take the fault from SteelStrengthFault, the field to
 * mark from SteelStrengthFaultRange, and the text from SteelStrengthRefusal.
 */
#include "model/SteelStrengthRange.h"

#include <QCoreApplication>

namespace {

// Fills %1 and %2 with the lower and upper bound converted to the range's field unit; the last
// argument tells BoundInFieldUnit which bound it formats.
QString withBounds(const QString &aText, const TInputRange &aRange)
{
    return aText.arg(BoundInFieldUnit(aRange.lower, aRange.measure, aRange.unit, true),
                     BoundInFieldUnit(aRange.upper, aRange.measure, aRange.unit, false));
}

} // namespace

// The texts are the tension window's (context TMemberTensionForm): every task
// shows a refused strength in the same words.

TSteelStrengthFault SteelStrengthFault(double aFy, double aFu)
{
    if (!InRange(SteelStrengthRange::Fy, aFy)) return TSteelStrengthFault::YieldRange;
    if (!InRange(SteelStrengthRange::Fu, aFu)) return TSteelStrengthFault::TensileRange;
    // Reached with both values in range: Fy 50 with Fu 40 fails here, and so do equal values,
    // because of >=.
    if (aFy >= aFu) return TSteelStrengthFault::YieldNotBelowTensile;
    return TSteelStrengthFault::None;
}

const TInputRange *SteelStrengthFaultRange(TSteelStrengthFault aFault)
{
    switch (aFault) {
    case TSteelStrengthFault::YieldRange:
    // The order fault points at the yield range, so the yield field is the one marked.
    case TSteelStrengthFault::YieldNotBelowTensile: return &SteelStrengthRange::Fy;
    case TSteelStrengthFault::TensileRange: return &SteelStrengthRange::Fu;
    case TSteelStrengthFault::None: break;
    }
    // No fault gives no range.
    return nullptr;
}

QString SteelStrengthRefusal(TSteelStrengthFault aFault)
{
    switch (aFault) {
    case TSteelStrengthFault::YieldRange:
        return withBounds(QCoreApplication::translate("TMemberTensionForm", "Invalid range of yield strength. Numerical value of yield strength must be in the range from %1 to %2"),
                          SteelStrengthRange::Fy);
    case TSteelStrengthFault::TensileRange:
        return withBounds(QCoreApplication::translate("TMemberTensionForm", "Invalid range of tensile strength. Numerical value of tensile strength must be in the range from %1 to %2"),
                          SteelStrengthRange::Fu);
    case TSteelStrengthFault::YieldNotBelowTensile:
        // Both values are in range here, so the text carries no bounds.
        return QCoreApplication::translate("TMemberTensionForm", "Invalid range of yield strength or tensile strength");
    case TSteelStrengthFault::None: break;
    }
    // No fault gives an empty text.
    return {};
}
