// Number text whose precision follows the magnitude: numbers of 1 and more
// keep aDecPlaces decimals at most, numbers below 1 (negative ones included)
// keep aDecPlaces significant digits but at least 2; trailing zeros never
// show; exponent form below 0.0001 or beyond the significant digits. The
// exact binary value is rounded, a tie away from zero (0.125 -> 0.13 with
// two decimals). The locale's decimal separator.
#pragma once

#include <QString>

QString FormatSignificant(int aDecPlaces, double aValue);

// The same layout with P significant digits (the general format of the
// report grid uses 15).
QString FormatSignificantDigits(int aDigits, double aValue);

class TMeasure;

// The decimals of a measured report value aShown (in the measure's unit):
// aDecPlaces, or the measure's decimals (the user's choice) when it is 0; in
// US units more where fewer than three significant digits would show
// (0.398 in², not 0.40 in²).
int MeasuredDecimals(const TMeasure &aMeasure, int aDecPlaces, double aShown);
