// c of SP 16.13330 formula (111): stability of eccentrically compressed
// members out of the plane of the moment, clauses 9.2.4-9.2.6.
#include "CentralCompression.h"
#include "LateralTorsional.h"
#include "Ostrel.h"
#include "UpperLimitOfC.h"

#include <algorithm>
#include <cmath>

namespace ostrel {
namespace {

// Table 21: alpha changes its formula above mx = 1; beta above
// lambda_bar_y = 3.14, where phi_c is phi_y at 3.14.
constexpr double kAlphaSplit = 1.0;
constexpr double kBetaSlendernessLimit = 3.14;

// (112) holds up to mx = 5, (113) from mx = 10, (114) between.
constexpr double kMxFormula112Max = 5.0;
constexpr double kMxFormula113Min = 10.0;

// phi_y and phi_c are those of the callers' check: section type b.
constexpr SectionType kOutOfPlaneType = SectionType::b;

// The back-to-back pair as the I-section of Annex Zh: the two webs are
// separate plates in torsion, so the web of the I has tw_I^3 = 2 * tw^3.
constexpr double kWebsOfThePair = 2.0;

struct OutOfPlaneInput {
    double mx;
    double lambdaBarY;
    double phiY;
    double phiB;
};

// SP 16.13330 Table 21, section types 1-3 (and type 4 with I2/I1 = 1).
double table21Alpha(double mx)
{
    return mx <= kAlphaSplit ? 0.7 : 0.65 + 0.05 * mx;
}

// SP 16.13330 Table 21: beta = 1, or sqrt(phi_c / phi_y) above 3.14.
double table21Beta(double lambdaBarY, double phiY)
{
    if (lambdaBarY <= kBetaSlendernessLimit)
        return 1.0;
    const double phiC = phiCentralCompression(kOutOfPlaneType, kBetaSlendernessLimit);
    return std::sqrt(phiC / phiY);
}

// SP 16.13330 formula (112): c = beta / (1 + alpha * mx), not more than 1.
double formula112(double mx, const OutOfPlaneInput& in)
{
    return std::min(table21Beta(in.lambdaBarY, in.phiY) / (1.0 + table21Alpha(mx) * mx), 1.0);
}

// SP 16.13330 formula (113): c = 1 / (1 + mx * phi_y / phi_b).
double formula113(double mx, const OutOfPlaneInput& in)
{
    return 1.0 / (1.0 + mx * in.phiY / in.phiB);
}

// SP 16.13330 formula (114): c = c5 * (2 - 0.2 * mx) + c10 * (0.2 * mx - 1).
double formula114(double mx, const OutOfPlaneInput& in)
{
    const double c5 = formula112(kMxFormula112Max, in);
    const double c10 = formula113(kMxFormula113Min, in);
    return c5 * (2.0 - 0.2 * mx) + c10 * (0.2 * mx - 1.0);
}

double coefficientC(const OutOfPlaneInput& in)
{
    if (in.mx <= kMxFormula112Max)
        return formula112(in.mx, in);
    if (in.mx >= kMxFormula113Min)
        return formula113(in.mx, in);
    return formula114(in.mx, in);
}

// SP 16.13330 9.2.5: above lambda_bar_y = 3.14, c not more than cmax of the
// pair as the I-section with two axes of symmetry.
double cappedByUpperLimit(double c, double lambdaBarY, double cmax)
{
    if (!(lambdaBarY > kUpperLimitCSlenderness))
        return c;
    return std::isnan(cmax) || cmax < c ? cmax : c;
}

BeamMaking beamMakingFromNumber(int number)
{
    return number == 1 ? BeamMaking::rolled : BeamMaking::welded;
}

} // namespace
} // namespace ostrel

extern "C" OSTREL_API void c111Dvytavr(int32_t typeDvytavrFib, int32_t restraintCase, int32_t loadCase,
                                       double Mx, double N, double m, double lambdaY, double E,
                                       double Ry, double hw, double tw, double bf, double S, double Ag,
                                       double Ix, double Iy, double It, double lefB,
                                       int32_t sectionTypeTable21, double* c)
{
    using namespace ostrel;
    const BeamSection pair{
        .h = hw,
        .Ix = Ix,
        .Iy = Iy,
        .It = It,
        .bFlange = 2.0 * bf + S,
        .tFlange = tw,
        .tWeb = std::cbrt(kWebsOfThePair) * tw,
    };
    const double lambdaBarY = lambdaY * std::sqrt(Ry / E);
    const OutOfPlaneInput in{
        .mx = std::fabs(m),
        .lambdaBarY = lambdaBarY,
        .phiY = phiCentralCompression(kOutOfPlaneType, lambdaBarY),
        .phiB = phiBTwoOrMoreRestraints(beamMakingFromNumber(typeDvytavrFib), pair, lefB, E, Ry),
    };
    *c = cappedByUpperLimit(coefficientC(in), lambdaBarY,
                            upperLimitCDoublySymmetric(Mx, N, lambdaY, hw, Ag, Ix, Iy, It));
}
