/*
 * Wraps the library's buckling reduction factors. Below each code's plateau the factor is 1 and no
 * call is made, and returned factors are capped at 1, except PhiSP16 and PhiESP16, which pass the
 * library values through.
 */
#include "common/ReductionFactors.h"

#include <algorithm>

#include "common/OstrelCalls.h"

namespace {
// EN 1993-1-1 6.3.1.2(4), 6.3.2.2(4): no reduction up to λ̄0 = 0.2.
constexpr double PlateauEC3 = 0.2;
// SP 260: φ = 1 below a conditional slenderness of 0.4.
constexpr double PlateauSP260 = 0.4;

double capped(double aFactor) { return std::min(aFactor, 1.0); }
} // namespace

double ChiEC3(int aCurve, double aLambdaBar)
{
    // The limit is inclusive: λ̄ = 0.2 returns 1 without calling hiEC3.
    return aLambdaBar <= PlateauEC3 ? 1.0 : capped(Ostrel().hiEC3(aCurve, aLambdaBar));
}

double ChiLTEC3(double aLambdaBarLT)
{
    return aLambdaBarLT <= PlateauEC3 ? 1.0 : capped(Ostrel().hiLTEC3GenegalCase(CurveLTB, aLambdaBarLT));
}

// No plateau and no cap here, unlike the SP 260 variants.
double PhiSP16(int aSectionType, double aLambdaBar) { return Ostrel().FiSP16(aSectionType, aLambdaBar); }

double PhiSP260(int aSectionType, double aLambdaBar)
{
    // Here the plateau is strict, so λ̄ = 0.4 already calls FiSP16; PhiSP260Pi includes 0.4 in its
    // plateau.
    return aLambdaBar < PlateauSP260 ? 1.0 : capped(Ostrel().FiSP16(aSectionType, aLambdaBar));
}

double PhiSP260Pi(int aSectionType, double aPiLambdaBar)
{
    return aPiLambdaBar <= PlateauSP260 ? 1.0 : capped(Ostrel().FiSP16(aSectionType, aPiLambdaBar));
}

double PhiESP16(int aSectionType, double aLambdaBar, double aMef)
{
    const double phiE = Ostrel().fie(aLambdaBar, aMef);
    const double phi = Ostrel().FiSP16(aSectionType, aLambdaBar);
    // When the two values are equal, phiE is returned, which is the same number.
    return phi < phiE ? phi : phiE;
}
