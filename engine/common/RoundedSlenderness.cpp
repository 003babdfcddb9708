#include "RoundedSlenderness.h"

#include <cmath>

#include "PlateRules.h"

namespace korvane {
namespace {

// sqrt(12(1 − ν²)/π²) at ν = 0.3, to three decimals.
constexpr Real kRoundedSlendernessFactor = 1.052L;

} // namespace

// EN 1993-1-5 4.4(2), eq. (4.2) with the rounded factor
Real slendernessEurocode1052(Real b, Real kSigma, Real t, Real E, Real fy)
{
    return kRoundedSlendernessFactor / std::sqrt(kSigma) * (b / t) * std::sqrt(fy / E);
}

Real eurocodeSlenderness(const PlateDesign &design, Real b, Real kSigma, Real t)
{
    if (design.eurocodeSlenderness == EurocodeSlenderness::Rounded1052)
        return slendernessEurocode1052(b, kSigma, t, design.E, design.Fy);
    return plate::slendernessEurocode(b, kSigma, t, design.E, design.Nu, design.Fy);
}

} // namespace korvane
