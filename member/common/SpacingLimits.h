// Bolt spacings (end distances e1, e2 and spacings p1, p2, cm) against their
// limits, multiples of the hole diameter d0 or the bolt diameter d. Every
// band of a design-code factor and every least spacing of every code is
// decided by the one comparison here, so that a spacing typed at a limit is
// at that limit for the band and for the refusal alike: with d0 1.56 the
// typed e1 = 2.34 is 1.5·d0, though e1/d0 reads 1.4999999999999998 and
// 1.5·d0 may read one unit of the last place above 2.34. Values within the
// tolerance of the range checks (CompareWithTolerance) count as equal.
#pragma once

// −1, 0 or 1 as aSpacing is below, at or above aFactor·aDiameter.
int CompareSpacing(double aSpacing, double aFactor, double aDiameter);

// aSpacing < aFactor·aDiameter, a value at the limit excepted.
inline bool SpacingBelow(double aSpacing, double aFactor, double aDiameter)
{
    return CompareSpacing(aSpacing, aFactor, aDiameter) < 0;
}

// aSpacing > aFactor·aDiameter, a value at the limit excepted.
inline bool SpacingAbove(double aSpacing, double aFactor, double aDiameter)
{
    return CompareSpacing(aSpacing, aFactor, aDiameter) > 0;
}

// aLow·aDiameter ≤ aSpacing ≤ aHigh·aDiameter, both limits included.
inline bool SpacingWithin(double aSpacing, double aLow, double aHigh, double aDiameter)
{
    return !SpacingBelow(aSpacing, aLow, aDiameter) && !SpacingAbove(aSpacing, aHigh, aDiameter);
}
