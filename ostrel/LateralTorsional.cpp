#include "LateralTorsional.h"

#include <algorithm>

namespace ostrel {
namespace {

// (Zh.4): alpha = 1.54 * (It / Iy) * (lef / h)^2.
constexpr double kRolledAlphaFactor = 1.54;
// (Zh.5): alpha = 8 * (lef * t1 / (h * bf))^2 * (1 + a * tw^3 / (bf * t1^3)), a = 0.5 * h.
constexpr double kWeldedAlphaFactor = 8.0;
constexpr double kWeldedLeverOfWeb = 0.5;

// Table Zh.1, two or more restraints: the two formulas meet at alpha = 40;
// the table is printed up to alpha = 400.
constexpr double kPsiRangeSplit = 40.0;
constexpr double kPsiAlphaMax = 400.0;

// (Zh.1)-(Zh.2): phi_b = phi_1 up to 0.85, then 0.68 + 0.21 * phi_1, not above 1.
constexpr double kPhi1ElasticLimit = 0.85;
constexpr double kInelasticConstant = 0.68;
constexpr double kInelasticFactor = 0.21;

double square(double x)
{
    return x * x;
}

// SP 16.13330 (Zh.4), rolled I-beams.
double alphaRolled(const BeamSection& s, double lef)
{
    return kRolledAlphaFactor * (s.It / s.Iy) * square(lef / s.h);
}

// SP 16.13330 (Zh.5), welded I-beams.
double alphaWelded(const BeamSection& s, double lef)
{
    const double a = kWeldedLeverOfWeb * s.h;
    const double webOverFlanges =
        a * s.tWeb * s.tWeb * s.tWeb / (s.bFlange * s.tFlange * s.tFlange * s.tFlange);
    return kWeldedAlphaFactor * square(lef * s.tFlange / (s.h * s.bFlange)) * (1.0 + webOverFlanges);
}

// SP 16.13330 (Zh.3): phi_1 = psi * (Iy / Ix) * (h / lef)^2 * E / Ry.
double phi1(double psi, const BeamSection& s, double lef, double E, double Ry)
{
    return psi * (s.Iy / s.Ix) * square(s.h / lef) * E / Ry;
}

// SP 16.13330 (Zh.1)-(Zh.2).
double phiBFromPhi1(double phi1Value)
{
    if (phi1Value <= kPhi1ElasticLimit)
        return phi1Value;
    return std::min(kInelasticConstant + kInelasticFactor * phi1Value, 1.0);
}

} // namespace

double annexZhAlpha(BeamMaking making, const BeamSection& section, double lef)
{
    return making == BeamMaking::rolled ? alphaRolled(section, lef) : alphaWelded(section, lef);
}

// SP 16.13330 Table Zh.1, restraints of the compressed flange: two or more
// dividing the span into equal parts; any load, any flange. Below the
// printed alpha = 0.1 the first formula goes on; above 400 alpha is held at
// 400 (psi still rises there, so this errs on the safe side).
double psiTwoOrMoreRestraints(double alpha)
{
    if (alpha <= kPsiRangeSplit)
        return 2.25 + 0.07 * alpha;
    alpha = std::min(alpha, kPsiAlphaMax);
    return 3.6 + 0.04 * alpha - 3.5e-5 * alpha * alpha;
}

double phiBTwoOrMoreRestraints(BeamMaking making, const BeamSection& section, double lef, double E,
                               double Ry)
{
    const double psi = psiTwoOrMoreRestraints(annexZhAlpha(making, section, lef));
    return phiBFromPhi1(phi1(psi, section, lef, E, Ry));
}

} // namespace ostrel
