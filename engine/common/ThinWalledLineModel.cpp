/*
 * Computes a thin-walled line model's section properties from node coordinates in two steps.
 * lineModel integrates each segment exactly in extended precision, rounds each sum to double and
 * shifts the moments to the centroid. writeTorsionAndShearCentre then solves for the shear centre
 * from that model. The second call needs the model built from the same X, Y and t, and a gross
 * record whose XXcgg is already set.
 */
#include "ThinWalledLineModel.h"

#include <algorithm>
#include <cmath>

#include "ArithmeticGuard.h"

namespace korvane {
namespace {

Real square(Real v) { return v * v; }

} // namespace

// EN 1993-1-3 Annex C, C.1 to C.3 up to the shear-centre determinant.
LineModel lineModel(std::span<const double> X, std::span<const double> Y, Real t)
{
    const std::size_t n = X.size();
    LineModel m;
    std::vector<double> dA(n, 0.0);
    Real As = 0.0L;
    for (std::size_t i = 1; i < n; ++i) {
        // Segment area is t times its length: from (0,0) to (3,4) with t = 0.1 the length is 5 and
        // dA = 0.5; dA[0] stays zero.
        dA[i] = stored(t * std::sqrt(square(static_cast<Real>(X[i]) - X[i - 1]) + square(static_cast<Real>(Y[i]) - Y[i - 1])));
        As += dA[i];
    }
    m.As = stored(As);

    Real Sx = 0.0L, Ix0 = 0.0L, Sy = 0.0L, Iy0 = 0.0L, Ixy0 = 0.0L, It = 0.0L;
    for (std::size_t i = 1; i < n; ++i) {
        const Real x0 = X[i - 1], x1 = X[i], y0 = Y[i - 1], y1 = Y[i];
        // Endpoint formulas are exact for linear coordinates along a segment; the segment above
        // adds (0 + 4)·0.5/2 = 1 to Sx.
        Sx += (y0 + y1) * dA[i] / 2.0L;
        Ix0 += (y0 * y0 + y1 * y1 + y0 * y1) * dA[i] / 3.0L;
        Sy += (x0 + x1) * dA[i] / 2.0L;
        Iy0 += (x0 * x0 + x1 * x1 + x0 * x1) * dA[i] / 3.0L;
        Ixy0 += (2.0L * x0 * y0 + 2.0L * x1 * y1 + x0 * y1 + x1 * y0) * dA[i] / 6.0L;
        It += t * t * dA[i] / 3.0L;
    }
    m.Sx = stored(Sx);
    m.Sy = stored(Sy);
    m.Yc = stored(m.Sx / m.As);
    // Parallel-axis shift from the origin to the centroid; Ixy likewise loses Sx·Sy/As, which
    // equals Xc·Yc·As.
    m.Ixs = stored(stored(Ix0) - square(static_cast<Real>(m.Yc)) * m.As);
    m.Xc = stored(m.Sy / m.As);
    m.Iys = stored(stored(Iy0) - square(static_cast<Real>(m.Xc)) * m.As);
    m.Ixy = stored(stored(Ixy0) - m.Sx * m.Sy / m.As);
    m.It = stored(It);

    // Sectorial coordinates with the pole at the origin, from the first node.
    m.omega.assign(n, 0.0);
    // Each step adds x₀y₁ − x₁y₀, twice the area swept about the origin: (1,0) to (1,2) adds 2, a
    // segment through the origin adds 0.
    for (std::size_t i = 1; i < n; ++i)
        m.omega[i] = stored(m.omega[i - 1] + static_cast<Real>(X[i - 1]) * Y[i] - static_cast<Real>(X[i]) * Y[i - 1]);
    Real Iw = 0.0L, IXw = 0.0L, IYw = 0.0L, Iww = 0.0L;
    for (std::size_t i = 1; i < n; ++i) {
        const Real w0 = m.omega[i - 1], w1 = m.omega[i];
        const Real x0 = X[i - 1], x1 = X[i], y0 = Y[i - 1], y1 = Y[i];
        Iw += (w0 + w1) * dA[i] / 2.0L;
        IXw += (2.0L * x0 * w0 + 2.0L * x1 * w1 + x0 * w1 + x1 * w0) * dA[i] / 6.0L;
        IYw += (2.0L * y0 * w0 + 2.0L * y1 * w1 + y0 * w1 + y1 * w0) * dA[i] / 6.0L;
        Iww += (w0 * w0 + w1 * w1 + w0 * w1) * dA[i] / 3.0L;
    }
    const double IwStored = stored(Iw);
    m.omegaMean = stored(IwStored / m.As);
    // The mean-ω terms refer the sectorial products to the centroid and to normalised ω.
    m.IXw = stored(stored(IXw) - m.Sy * IwStored / m.As);
    m.IYw = stored(stored(IYw) - m.Sx * IwStored / m.As);
    m.Iww = stored(stored(Iww) - square(static_cast<Real>(IwStored)) / m.As);

    m.determinant = static_cast<Real>(m.Ixs) * m.Iys - square(static_cast<Real>(m.Ixy));
    return m;
}

// EN 1993-1-3 C.3: the shear centre, the warping constant about it and the
// torsion constant.
bool writeTorsionAndShearCentre(const LineModel &m, std::span<const double> X, std::span<const double> Y, Real t,
                                TGrossSectionPropertiesSingle &gross)
{
    // A zero determinant makes the 2×2 shear-centre system singular, so gross stays as it was.
    if (m.determinant == 0.0L)
        return false;
    const double xsc = stored((static_cast<Real>(m.IYw) * m.Iys - static_cast<Real>(m.IXw) * m.Ixy) / m.determinant);
    const double ysc = stored((static_cast<Real>(m.IXw) * -m.Ixs + static_cast<Real>(m.IYw) * m.Ixy) / m.determinant);

    gross.IIw = stored(static_cast<Real>(ysc) * m.IXw + m.Iww - static_cast<Real>(xsc) * m.IYw);
    gross.IIt = m.It;
    gross.WWt = stored(static_cast<Real>(gross.IIt) / t);

    // Normalised sectorial coordinates at the nodes; the largest magnitude.
    Real omegaMax = 0.0L;
    for (std::size_t i = 0; i < X.size(); ++i) {
        // Shifts ω from the origin pole to the shear centre and removes its mean; each value is
        // rounded to double before its magnitude is compared.
        const Real omegaN = static_cast<Real>(m.omega[i]) - m.omegaMean
            + (static_cast<Real>(X[i]) - m.Xc) * ysc - (static_cast<Real>(Y[i]) - m.Yc) * xsc;
        omegaMax = std::max(omegaMax, std::fabs(static_cast<Real>(stored(omegaN))));
    }
    gross.wwmax = stored(omegaMax);
    gross.WWw = stored(static_cast<Real>(gross.IIw) / gross.wwmax);

    // Polar second moment about the shear centre.
    gross.IIp = stored((square(static_cast<Real>(ysc) - m.Yc) + square(static_cast<Real>(xsc) - m.Xc)) * m.As
                       + m.Ixs + m.Iys);
    // Xci is the absolute x of the shear centre; YYci is measured from the centroid, XXci from the
    // record's XXcgg.
    gross.Xci = xsc;
    gross.YYci = stored(static_cast<Real>(ysc) - m.Yc);
    gross.XXci = stored(static_cast<Real>(xsc) - gross.XXcgg);
    return true;
}

} // namespace korvane
