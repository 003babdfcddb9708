/*
 * Distortional buckling of a lipped-flange compression member. AisiDistortionalFlange builds the
 * flange-and-lip properties; AisiDistortionalLcr turns them into the critical half-wave length,
 * and AisiDistortionalFd gives the elastic stress at a chosen length. A Pcrd then goes into
 * AisiPnd, or into AisiPndWithHoles for a net section. Both strength functions share plainPnd, so
 * the holes rule falls back on the same plain curve.
 */
#include "common/AisiDistortional.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double Pi = std::numbers::pi;
constexpr double Nu = 0.3; // Poisson's ratio of steel
// AISI S100 C4.2: no reduction up to λd = 0.561.
constexpr double LambdaDLimit = 0.561;

// Example: Py 100 and Pcrd 50 give λd ≈ 1.414 > 0.561, so r = 0.5^0.6 ≈ 0.660 and Pnd = (1 −
// 0.165)·0.660·100 ≈ 55.1.
double plainPnd(double aPy, double aPcrd)
{
    const double lambdaD = std::sqrt(aPy / aPcrd);
    if (lambdaD <= LambdaDLimit)
        return aPy;
    const double r = std::pow(aPcrd / aPy, 0.6);
    return (1.0 - 0.25 * r) * r * aPy;
}
} // namespace

TAisiFlange AisiDistortionalFlange(double aB, double aD, double aT)
{
    TAisiFlange f;
    const double bd = aB + aD;
    f.x0f = aB * aB / (2.0 * bd);
    f.hxf = -(aB * aB + 2.0 * aD * aB) / (2.0 * bd);
    f.y0f = -aD * aD / (2.0 * bd);
    f.Ixf = aT * (aT * aT * aB * aB + 4.0 * aB * aD * aD * aD + aT * aT * aB * aD + std::pow(aD, 4)) / (12.0 * bd);
    f.Iyf = aT * (std::pow(aB, 4) + 4.0 * aD * aB * aB * aB) / (12.0 * bd);
    f.Ixyf = aT * aB * aB * aD * aD / (4.0 * bd);
    f.Jf = (aB * aT * aT * aT + aD * aT * aT * aT) / 3.0;
    // The open flange-and-lip shape is given no warping stiffness, yet Cwf still enters the Lcr
    // and Fd expressions, where it adds nothing.
    f.Cwf = 0.0;
    f.Af = bd * aT;
    return f;
}

double AisiDistortionalLcr(const TAisiFlange &aF, double aH, double aT)
{
    const double e2 = (aF.x0f - aF.hxf) * (aF.x0f - aF.hxf);
    return std::pow(6.0 * std::pow(Pi, 4) * aH * (1.0 - Nu * Nu) / (aT * aT * aT) *
                        (e2 * aF.Ixf + aF.Cwf - aF.Ixyf * aF.Ixyf / aF.Iyf * e2),
                    0.25);
}

double AisiDistortionalFd(const TAisiFlange &aF, double aH, double aTw, double aL, double aE, double aG)
{
    const double e = aF.x0f - aF.hxf;
    const double pl2 = (Pi / aL) * (Pi / aL);
    const double ratio = aF.Ixyf / aF.Iyf;
    const double kWebElastic = aE * aTw * aTw * aTw / (6.0 * aH * (1.0 - Nu * Nu));
    const double kWebGeometric = pl2 * aTw * aH * aH * aH / 60.0;
    const double kFlangeElastic =
        pl2 * pl2 * (aE * aF.Ixf * e * e + aE * aF.Cwf - aE * ratio * aF.Ixyf * e * e) + pl2 * aG * aF.Jf;
    const double kFlangeGeometric =
        pl2 * (aF.Af * (e * e * ratio * ratio - 2.0 * aF.y0f * e * ratio + aF.hxf * aF.hxf + aF.y0f * aF.y0f) +
               aF.Ixf + aF.Iyf);
    // The literal 0.0 in the numerator is the sheathing restraint k̃φ, which is taken as zero.
    return (kFlangeElastic + kWebElastic + 0.0) / (kFlangeGeometric + kWebGeometric);
}

double AisiPnd(double aPy, double aPcrd) { return plainPnd(aPy, aPcrd); }

double AisiPndWithHoles(double aPy, double aPcrd, double aPynet)
{
    // The plain value survives only for λd above λd1; the branches below replace it.
    double pnd = plainPnd(aPy, aPcrd);
    const double lambdaD = std::sqrt(aPy / aPcrd);
    // λd1 and λd2 both equal 0.561 when Pynet = Py; for Pynet < Py, λd1 rises above 0.561 and λd2
    // falls below it. Between the two limits, Pnd falls linearly from Pynet to Pd2.
    const double lambdaD1 = LambdaDLimit * (14.0 * std::pow(aPy / aPynet, 0.4) - 13.0);
    const double lambdaD2 = LambdaDLimit * (aPynet / aPy);
    const double r = std::pow(1.0 / lambdaD1, 1.2);
    const double pd2 = (1.0 - 0.25 * r) * r * aPy;
    if (lambdaD <= lambdaD2)
        pnd = aPynet;
    else if (lambdaD <= lambdaD1)
        pnd = aPynet - (aPynet - pd2) / (lambdaD1 - lambdaD2) * (lambdaD - lambdaD2);
    // A non-positive value from the branches above is replaced by the plain curve. The result is
    // then capped at Py.
    if (pnd <= 0)
        pnd = plainPnd(aPy, aPcrd);
    return std::min(pnd, aPy);
}
