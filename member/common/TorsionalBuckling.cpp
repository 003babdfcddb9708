/*
 * Computes the polar radius, the Euler, torsional and torsional-flexural critical forces in the
 * order a check needs them: i0 first, then Ncr,T and the flexural force, then Ncr,TF from those.
 */
#include "common/TorsionalBuckling.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double Pi2 = std::numbers::pi * std::numbers::pi;
}

double PolarRadiusOfGyration(double aIx, double aIy, double aX0, double aY0)
{
    // The arguments are radii of gyration and shear-centre offsets (cm), squared here.
    return std::sqrt(aIx * aIx + aIy * aIy + aX0 * aX0 + aY0 * aY0);
}

double CriticalForceTorsional(double aI0, double aE, double aG, double aIw, double aIt, double aLT)
{
    return (Pi2 * aE * aIw / (aLT * aLT) + aG * aIt) / (aI0 * aI0);
}

double CriticalForceTorsionalFlexural(double aNcrY, double aNcrT, double aX0, double aI0)
{
    // β must stay above 0, that is the shear-centre offset x0 below i0, for the division below.
    const double r = aX0 / aI0;
    const double beta = 1.0 - r * r;
    const double q = aNcrT / aNcrY;
    // Subtracting the root gives the lower of the two roots, which never exceeds Ncr,y or Ncr,T.
    return aNcrY / (2.0 * beta) * (1.0 + q - std::sqrt((1.0 - q) * (1.0 - q) + 4.0 * r * r * q));
}

double CriticalForceFlexural(double aE, double aI, double aLcr) { return Pi2 * aE * aI / (aLcr * aLcr); }
