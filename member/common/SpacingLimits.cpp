/*
 * Scales the factor by the diameter and leaves the decision to the shared tolerance comparison.
 */
#include "common/SpacingLimits.h"

#include "model/ToleranceCompare.h"

int CompareSpacing(double aSpacing, double aFactor, double aDiameter)
{
    return CompareWithTolerance(aSpacing, aFactor * aDiameter);
}
