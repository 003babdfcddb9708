#include <cmath>

#include "beamcolumn/BeamColumnChecks.h"

double LoadPointZg(int aLoadLevel, double aHg)
{
    switch (aLoadLevel) {
    case LoadLevelUpper: return aHg / 2;
    case LoadLevelLower: return -aHg / 2;
    default: return 0.0;
    }
}

double PowerPointEight(double aX) { return std::exp(0.8 * std::log(aX)); }
