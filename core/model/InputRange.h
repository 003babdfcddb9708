// Accepted ranges of the numbers the windows check. Each range is written
// once, in a table beside the check that applies it; the checks test values
// against the table and the manual's appendix is written from the same
// tables, so the two cannot drift apart.
#pragma once

#include <limits>

#include <QString>

class TDM;
class TMeasure;
// The measure of the data module that shows an input: the unit beside its field.
using TMeasureOfDM = TMeasure *TDM::*;

inline constexpr double NoBound = std::numeric_limits<double>::infinity();

// One accepted range of an input: lower ≤ (or <) value ≤ (or <) upper. A
// bound that depends on other inputs carries its name in the symbol
// notation ("d.0", "h.g − 2"); the check supplies its value.
struct TInputRange {
    const char *key;    // unique within its table, e.g. "tension.e1"
    const char *symbol; // in the symbol notation: "e.1", "γ.M0"
    const char *unit;   // the base unit: "cm", "kN", "kN/cm²", "kN·cm" or ""
    double lower = -NoBound, upper = NoBound;
    bool lowerIncluded = true, upperIncluded = true;
    const char *lowerName = nullptr, *upperName = nullptr; // bounds that depend on other inputs
    const char *en = "", *ru = "";                          // what the input is, for the manual
    TMeasureOfDM measure = nullptr; // the measure of the input's field, for a range with a unit
};

// True when aValue, a finite number, lies in the range with its constant
// bounds; a value within the tolerance of CompareWithTolerance of a bound is
// at that bound (so a value typed at an included bound is accepted however
// its conversion rounded).
bool InRange(const TInputRange &aRange, double aValue);
// True when aValue lies in the range with the bounds given by the check
// (for a range whose bounds depend on other inputs).
bool InRange(const TInputRange &aRange, double aValue, double aLower, double aUpper);

// The range as the messages name it, in plain text and in the unit the
// input's field shows (its measure in the program's data module; the base
// unit without one): "0.1 < N ≤ 10000 kN", "d0 ≤ e1 ≤ 200 mm",
// "0.6562 < L ≤ 65.61 ft". A bound that depends on other inputs is written
// by its name, or by its value when aLower/aUpper (base units) are given.
// A bound that the unit cannot write exactly is rounded towards the inside
// of the range, so the value written is accepted.
QString InputRangeText(const TInputRange &aRange, double aLower = std::numeric_limits<double>::quiet_NaN(),
                       double aUpper = std::numeric_limits<double>::quiet_NaN());

// A bound in the unit of the field that shows aMeasure, with the unit's
// symbol ("12.5 mm"); rounded, where it must be, towards the inside of the
// range: up for a lower bound (aLower), down for an upper one. The base unit
// aBaseUnit without a data module.
QString BoundInFieldUnit(double aBase, TMeasureOfDM aMeasure, const char *aBaseUnit, bool aLower);

// A range message: aMessage, then the accepted range on a line of its own.
QString RangeRefusal(const QString &aMessage, const TInputRange &aRange,
                     double aLower = std::numeric_limits<double>::quiet_NaN(),
                     double aUpper = std::numeric_limits<double>::quiet_NaN());
