#include "CentralCompression.h"

#include "Ostrel.h"
#include "OstrelTables.h"

#include <algorithm>
#include <cmath>

namespace ostrel {
namespace {

// Constants of formulas (8) and (9): 9.87 (pi^2 as printed) and 39.48 = 4 * 9.87.
constexpr double kFormula9Coefficient = 9.87;
constexpr double kFormula8Coefficient = 39.48;

// Clause 7.1.3 as amended: phi = 1 for section types a and b below this
// conditional slenderness.
constexpr double kPlateauSlendernessTypesAB = 0.6;

// Clause 7.1.3: phi is not more than 7.6 / lambda_bar^2 from these
// conditional slendernesses on (types a, b, c). The amended Table D.1 applies
// the limit at the boundary itself (type a, 3.8: 526 = 7.6 / 3.8^2).
constexpr double kEulerLimitNumerator = 7.6;
constexpr double kEulerLimitFrom[3] = {3.8, 4.4, 5.8};

int tableIndex(SectionType type)
{
    return static_cast<int>(type) - 1;
}

// SP 16.13330 formula (9): delta = 9.87 * (1 - alpha + beta * lambda_bar) + lambda_bar^2.
double formula9Delta(double alpha, double beta, double lambdaBar)
{
    return kFormula9Coefficient * (1.0 - alpha + beta * lambdaBar) + lambdaBar * lambdaBar;
}

// SP 16.13330 formula (8): phi = 0.5 * (delta - sqrt(delta^2 - 39.48 * lambda_bar^2)) / lambda_bar^2,
// written as 0.5 * 39.48 / (delta + sqrt(delta^2 - 39.48 * lambda_bar^2)) (the
// same value multiplied out), which has no cancellation and no 0 / 0 at
// lambda_bar = 0.
double formula8Phi(double delta, double lambdaBar)
{
    const double root = std::sqrt(delta * delta - kFormula8Coefficient * lambdaBar * lambdaBar);
    return 0.5 * kFormula8Coefficient / (delta + root);
}

} // namespace

SectionType sectionTypeFromNumber(int number)
{
    switch (number) {
    case 1:
        return SectionType::a;
    case 2:
        return SectionType::b;
    default:
        return SectionType::c;
    }
}

// SP 16.13330 clause 7.1.3, formulas (8)-(9), Table 7.
double phiCentralCompression(SectionType type, double lambdaBar)
{
    if (std::isnan(lambdaBar))
        return lambdaBar;
    lambdaBar = std::max(lambdaBar, 0.0);
    const int i = tableIndex(type);
    if (type != SectionType::c && lambdaBar < kPlateauSlendernessTypesAB)
        return 1.0;
    if (std::isinf(lambdaBar))
        return 0.0;
    const double delta = formula9Delta(tables::kTable7Alpha[i], tables::kTable7Beta[i], lambdaBar);
    double phi = formula8Phi(delta, lambdaBar);
    if (lambdaBar >= kEulerLimitFrom[i])
        phi = std::min(phi, kEulerLimitNumerator / (lambdaBar * lambdaBar));
    return std::min(phi, 1.0);
}

} // namespace ostrel

extern "C" OSTREL_API double FiSP16(int32_t sectionType, double lambdaBar)
{
    return ostrel::phiCentralCompression(ostrel::sectionTypeFromNumber(sectionType), lambdaBar);
}
