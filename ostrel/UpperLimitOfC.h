// Upper limit cmax of the coefficient c of SP 16.13330 formula (111),
// clause 9.2.5, for open sections symmetric about the plane of the moment:
//   cmax = 2 / (1 + delta + sqrt((1 - delta)^2 + 16 / mu * e^2)),
//   delta = 4 * rho / mu,  mu = 8 * omega + 0.156 * It * lambda^2 / (A * h^2),
//   rho = (Ix + Iy) / (A * h^2) + a^2 / h^2,  omega = Iw / (Iy * h^2),
// with h the distance between the flanges' centre lines (the width b' of a
// channel buckling about its axis of symmetry), a the distance from the
// centroid to the shear centre, e the eccentricity of the force relative to
// h, and gross section values.
//
// Header only: the coefficient library caps c with it, and the member
// checks of a single channel (and the report of c) compute the same value.
#pragma once

#include <cmath>

namespace ostrel {

// mu of clause 9.2.5. omega is dimensionless (8 * omega = 2 for an ideal
// I-section), It in cm4, lambda the plain slenderness, A in cm2, h in cm.
inline double muOfUpperLimitC(double omega, double It, double lambda, double A, double h)
{
    return 0.156 * It * lambda * lambda / (A * h * h) + 8.0 * omega;
}

// cmax of clause 9.2.5 from mu, rho (both dimensionless) and the relative
// eccentricity e = ex / h.
inline double upperLimitC(double mu, double rho, double e)
{
    const double delta = 4.0 * rho / mu;
    return 2.0 / (1.0 + delta + std::sqrt((1.0 - delta) * (1.0 - delta) + 16.0 * e * e / mu));
}

// Clause 9.2.5: the limit holds above lambda_bar_y = 3.14.
constexpr double kUpperLimitCSlenderness = 3.14;

// 8 * omega = 2 of the ideal I-section (Iw = Iy * h^2 / 4), taken for the
// back-to-back pair of channels: its own Iw gives a slightly larger cmax,
// so this is the safe side.
constexpr double kOmegaIdealI = 0.25;

// cmax of the section with two axes of symmetry (a = 0): rho = (Ix + Iy) /
// (A * h^2), ex = |Mx / N|; Mx in kN*cm, N in kN (> 0), lambdaY the plain
// slenderness about the minor axis, h, A, Ix, Iy, It of the gross section
// in cm, cm2, cm4.
inline double upperLimitCDoublySymmetric(double Mx, double N, double lambdaY, double h, double A, double Ix,
                                         double Iy, double It)
{
    const double mu = muOfUpperLimitC(kOmegaIdealI, It, lambdaY, A, h);
    const double rho = (Ix + Iy) / (A * h * h);
    const double ex = std::fabs(Mx / N);
    return upperLimitC(mu, rho, ex / h);
}

} // namespace ostrel
