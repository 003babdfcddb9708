/*
 * Small helpers the beam-column checks share: they turn the run's input record into derived
 * values, such as buckling lengths and width-to-thickness ratios measured on the section's midline
 * with the coating taken off the thickness. They also fill the ECCS critical-moment record, with
 * the load point's height taken from the load-level code, and pass it to CriticalMomentECCS.
 */
#include <cmath>

#include "beamcolumn/BeamColumnChecks.h"
#include "common/CriticalMomentECCS.h"

double LoadPointZg(int aLoadLevel, double aHg)
{
    switch (aLoadLevel) {
    case LoadLevelUpper: return aHg / 2;
    case LoadLevelLower: return -aHg / 2;
    default: return 0.0;
    }
}

// Computes x to the power 0.8 through logarithms, so aX must be positive; for aX = 32 it gives 16.
double PowerPointEight(double aX) { return std::exp(0.8 * std::log(aX)); }

double RunBucklingLength(bool aByFactor, double aEntered, double aFactor, double aL)
{
    return aByFactor ? aFactor * aL : aEntered;
}

TWidthThicknessRatios MidlineWidthRatios(const TBeamColumnInput &aIn)
{
    const auto &g = aIn.Geometry;
    const double t = g.tg - aIn.Tcoat;
    return {(g.bg - g.tg) / t, (g.cg - g.tg / 2) / t, 0, (g.hg - g.tg) / t};
}

double BeamColumnMcr(const TBeamColumnInput &aIn, double aC1, double aE, double aG, double aIz, double aIw,
                     double aIt)
{
    TMcrECCS m;
    m.C1 = aC1;
    m.C2 = aIn.C2;
    m.C3 = 0;
    m.k = aIn.kEnd;
    m.kw = aIn.kw;
    m.zg = LoadPointZg(aIn.LoadLevel, aIn.Geometry.hg);
    m.E = aE;
    m.G = aG;
    m.Iz = aIz;
    m.Iw = aIw;
    m.It = aIt;
    m.L = aIn.LcrLT / aIn.kEnd; // k·L = Lcr,LT
    return CriticalMomentECCS(m);
}
