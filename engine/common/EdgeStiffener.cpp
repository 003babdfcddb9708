#include "EdgeStiffener.h"

#include <cmath>

#include "Precision.h"

namespace korvane {
namespace {

// A negative flat length is replaced by this, cm.
constexpr Real kMinimumFlatLength = 0.00001L;

Real flatLength(Real notionalWidth, Real deltaCorner)
{
    const Real flat = notionalWidth - deltaCorner;
    return flat < 0.0L ? kMinimumFlatLength : flat;
}

} // namespace

// EN 1993-1-3 5.5.3.2(3): the effective edge stiffener section
void EdgeStiffenerProperties(double &As, double &Is, double &Xs, double B, double C, double T, double XRef,
                             double Alpha, double Gr, double ACorner, double ICorner, double /*ICornerY*/,
                             double DeltaCorner, double DxCorner, double YCorner, double &Ys)
{
    const Real t = T;
    const Real phi = kPi - static_cast<Real>(Alpha);
    const Real bf = flatLength(B, DeltaCorner);
    const Real cf = flatLength(C, DeltaCorner);

    // Flange part: from the end of the corner towards the web.
    const Real aFlange = bf * t;
    const Real xFlange = static_cast<Real>(XRef) - Gr - DeltaCorner - bf / 2.0L;
    const Real ownFlange = t * t * t * bf / 12.0L;

    // Lip corner, at its gross position.
    const Real aCorner = ACorner;
    const Real xCorner = static_cast<Real>(XRef) - DxCorner;
    const Real yCorner = YCorner;

    // Lip part, from the end of the corner along the lip.
    const Real alongLip = static_cast<Real>(Gr) + DeltaCorner + cf / 2.0L;
    const Real aLip = cf * t;
    const Real xLip = static_cast<Real>(XRef) + std::cos(phi) * alongLip;
    const Real yLip = std::sin(phi) * alongLip;
    const Real projectedLip = cf * std::sin(phi);
    const Real ownLip = t * projectedLip * projectedLip * projectedLip / 12.0L;

    As = stored(aFlange + aCorner + aLip);
    Xs = stored((aFlange * xFlange + aCorner * xCorner + aLip * xLip) / As);
    Ys = stored((aCorner * yCorner + aLip * yLip) / As);
    const Real sum = ownFlange + (ICorner + aCorner * yCorner * yCorner) + (ownLip + aLip * yLip * yLip);
    Is = stored(sum - static_cast<Real>(Ys) * Ys * As);
}

} // namespace korvane
