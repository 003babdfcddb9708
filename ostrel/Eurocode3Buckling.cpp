// Reduction factors for buckling, EN 1993-1-1 6.3.1.2 and 6.3.2.2.
#include "Ostrel.h"

#include <algorithm>
#include <cmath>

namespace ostrel {
namespace {

// EN 1993-1-1 Table 6.1: imperfection factors of curves a0, a, b, c, d,
// numbered 1-5 by the callers.
constexpr double kFlexuralAlpha[] = {0.13, 0.21, 0.34, 0.49, 0.76};
// EN 1993-1-1 Table 6.3: imperfection factors of the lateral-torsional
// curves a, b, c, d, numbered 1-4 by the callers.
constexpr double kLateralTorsionalAlpha[] = {0.21, 0.34, 0.49, 0.76};

// 6.3.1.2(4) and 6.3.2.2(4): no reduction at or below this slenderness.
constexpr double kPlateauSlenderness = 0.2;

// A curve number outside the list takes the last, lowest curve (d).
template <std::size_t n>
double imperfectionFactor(const double (&alphas)[n], int curve)
{
    if (curve >= 1 && curve <= static_cast<int>(n))
        return alphas[curve - 1];
    return alphas[n - 1];
}

// EN 1993-1-1 (6.49) and (6.56): chi = 1 / (Phi + sqrt(Phi^2 - lambda_bar^2)),
// Phi = 0.5 * (1 + alpha * (lambda_bar - 0.2) + lambda_bar^2); 1 on the
// plateau and never above 1.
double reductionFactor(double alpha, double lambdaBar)
{
    if (std::isnan(lambdaBar))
        return lambdaBar;
    if (lambdaBar <= kPlateauSlenderness)
        return 1.0;
    if (std::isinf(lambdaBar))
        return 0.0;
    const double phi = 0.5 * (1.0 + alpha * (lambdaBar - kPlateauSlenderness) + lambdaBar * lambdaBar);
    const double chi = 1.0 / (phi + std::sqrt(phi * phi - lambdaBar * lambdaBar));
    return std::min(chi, 1.0);
}

} // namespace
} // namespace ostrel

// EN 1993-1-1 6.3.1.2, flexural buckling.
extern "C" OSTREL_API double hiEC3(int32_t curve, double lambdaBar)
{
    return ostrel::reductionFactor(ostrel::imperfectionFactor(ostrel::kFlexuralAlpha, curve), lambdaBar);
}

// EN 1993-1-1 6.3.2.2, lateral-torsional buckling, general case.
extern "C" OSTREL_API double hiLTEC3GenegalCase(int32_t curve, double lambdaBarLT)
{
    return ostrel::reductionFactor(ostrel::imperfectionFactor(ostrel::kLateralTorsionalAlpha, curve),
                                   lambdaBarLT);
}
