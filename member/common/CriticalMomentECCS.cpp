/*
 * Evaluates the ECCS critical moment from a filled TMcrECCS. It also supplies zj for a lipped
 * channel, which the caller stores in the zj field before the call.
 */
#include "common/CriticalMomentECCS.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {
constexpr double Pi2 = std::numbers::pi * std::numbers::pi;
// ECCS 119: zj = 0.8·ψf·hs/2 for ψf ≥ 0, 1.0·ψf·hs/2 for ψf < 0.
constexpr double ZjFactorPositive = 0.8;
} // namespace

double CriticalMomentECCS(const TMcrECCS &aIn)
{
    const double kL = aIn.k * aIn.L;
    // With k = kw = 1, kr is 1 and the warping term reduces to Iw/Iz.
    const double kr = aIn.k / aIn.kw;
    const double z = aIn.C2 * aIn.zg - aIn.C3 * aIn.zj;
    return aIn.C1 * Pi2 * aIn.E * aIn.Iz / (kL * kL) *
           (std::sqrt(kr * kr * aIn.Iw / aIn.Iz + kL * kL * aIn.G * aIn.It / (Pi2 * aIn.E * aIn.Iz) + z * z) - z);
}

double MonosymmetryZjChannel(double aHw, double aBm, double aCm, double aT, bool aHasLips, bool aLipsCompressed)
{
    double plateF = aHw * aHw * aHw * aT / 12.0;
    double plateV = aHasLips ? std::pow(2.0 * aCm, 3) * aT / 12.0 : 0.0;
    // After the exchange, plateF always holds the plate on the compressed side.
    if (aLipsCompressed)
        std::swap(plateF, plateV);
    const double psiF = (plateF - plateV) / (plateF + plateV);
    // The 0.8 factor times the half width gives 0.4·bm. Example: without lips plateV is 0, so ψf =
    // 1, and bm = 6 gives zj = 2.4.
    const double zj = psiF >= 0 ? 0.5 * aBm * psiF * ZjFactorPositive : 0.5 * aBm * psiF;
    // The sign comes from which side is compressed, not from the sign of ψf.
    return aLipsCompressed ? -std::fabs(zj) : std::fabs(zj);
}
