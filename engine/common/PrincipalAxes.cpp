/*
 * Rotates the centroidal second moments to the principal axes and writes the angle, the principal
 * moments and their radii of gyration into the gross record.
 */
#include "PrincipalAxes.h"

#include <cmath>

#include "Precision.h"

namespace korvane {

// Principal second moments by rotation of the centroidal axes.
void writePrincipalAxes(TGrossSectionPropertiesSingle &gross)
{
    const Real Ix = gross.IIxg, Iy = gross.IIyg, Ixy = gross.IIxy;
    // α is rounded to a double before the trigonometry, so the moments use the stored angle. The
    // test compares Iy and Ix exactly.
    const double alpha = Iy == Ix ? 0.0 : stored(0.5L * std::atan(2.0L * Ixy / (Iy - Ix)));
    gross.AlfaGRADUS = stored(alpha / kPi * kDegreesPerHalfTurn);
    const Real c = std::cos(static_cast<Real>(alpha)), s = std::sin(static_cast<Real>(alpha));
    const Real s2 = std::sin(2.0L * alpha);
    gross.IImax = stored(Ix * c * c + Iy * s * s - Ixy * s2);
    gross.IImin = stored(Iy * c * c + Ix * s * s + Ixy * s2);
    gross.iiimax = stored(std::sqrt(static_cast<Real>(gross.IImax) / gross.AAg));
    gross.iiimin = stored(std::sqrt(static_cast<Real>(gross.IImin) / gross.AAg));
}

} // namespace korvane
