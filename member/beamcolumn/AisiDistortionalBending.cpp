/*
 * Evaluates AISI distortional buckling of a flexural member: the critical half-wave length, the
 * distortional stress at a given length from the flange and web rotational stiffnesses, and the
 * nominal moment. warpingTerm is shared by the length formula and the flange's elastic stiffness.
 * Poisson's ratio is fixed at 0.3, ξweb at 2 and β at 1.
 */
#include "beamcolumn/AisiDistortionalBending.h"

#include <cmath>

namespace {

constexpr double Pi = 3.14159265359;
constexpr double Nu = 0.3;
constexpr double XiWeb = 2; // stress gradient of the web in pure bending
constexpr double Beta = 1;  // moment gradient not taken into account

// With d = x0f − hxf this is Ixf·d² + Cwf − Ixyf²/Iyf·d², and it needs a nonzero Iyf.
double warpingTerm(const TAisiFlange &f)
{
    const double d = f.x0f - f.hxf;
    return f.Ixf * d * d + f.Cwf - (f.Ixyf * f.Ixyf / f.Iyf) * d * d;
}

// Elastic and geometric rotational stiffness of the flange (C3.1.4-5, -6).
double flangeElastic(const TAisiFlange &f, double aL, double E, double G)
{
    // p = π/L, so the warping part grows as p⁴ and the torsional part as p².
    const double p = Pi / aL;
    return std::pow(p, 4) * E * warpingTerm(f) + p * p * G * f.Jf;
}

double flangeGeometric(const TAisiFlange &f, double aL)
{
    const double p = Pi / aL, d = f.x0f - f.hxf, ratio = f.Ixyf / f.Iyf;
    return p * p *
           (f.Af * (d * d * ratio * ratio - 2 * f.y0f * d * ratio + f.hxf * f.hxf + f.y0f * f.y0f) + f.Ixf + f.Iyf);
}

} // namespace

double AisiDistortionalLcrBending(const TAisiFlange &f, double ho, double t)
{
    const double pi4 = std::pow(Pi, 4);
    return std::pow(4 * pi4 * ho * (1 - Nu * Nu) / (t * t * t) * warpingTerm(f) + pi4 * std::pow(ho, 4) / 720, 0.25);
}

double AisiDistortionalFdBending(const TAisiFlange &f, double ho, double t, double L, double E, double G)
{
    // r relates the half-wave length to the web depth in the geometric web stiffness.
    const double p = Pi / L, r = L / ho;
    // C3.1.4-7: elastic rotational stiffness of the web.
    const double kwe = E * t * t * t / (12 * (1 - Nu * Nu)) *
                       (3 / ho + p * p * 19 * ho / 60 + std::pow(p, 4) * ho * ho * ho / 240);
    // C3.1.4-8: geometric rotational stiffness of the web.
    const double pi2 = Pi * Pi, pi4 = pi2 * pi2;
    const double kwg = (ho * t * pi2 / 13440) *
                       ((45360 * (1 - XiWeb) + 62160) * r * r + 448 * pi2 + (1 / (r * r)) * (53 + 3 * (1 - XiWeb)) * pi4) /
                       (pi4 + 28 * pi2 * r * r + 420 * std::pow(r, 4));
    constexpr double kPhi = 0; // no sheathing
    // With no sheathing, kPhi adds nothing, and β = 1 leaves the ratio unchanged.
    return Beta * (flangeElastic(f, L, E, G) + kwe + kPhi) / (flangeGeometric(f, L) + kwg);
}

double AisiMnd(double aMy, double aMcrd)
{
    // E.g. My = 100, Mcrd = 400 give λd = 0.5 and Mnd = 100; Mcrd = 100 gives λd = 1, q = 1 and
    // Mnd = 78.
    const double lamD = std::sqrt(aMy / aMcrd);
    if (lamD <= 0.673) return aMy;
    const double q = std::sqrt(aMcrd / aMy);
    return (1 - 0.22 * q) * q * aMy;
}
