/*
 * Sums five parts, the effective flange, the right-angled corner, the lip, the lip–return corner
 * and the effective return, for area, first moments and second moment about the flange midline.
 * The second moment is then moved to the stiffener's own centroid by the parallel-axis theorem,
 * using the results as they are stored in doubles.
 */
#include "EdgeStiffenerPLUS.h"

#include <array>
#include <cmath>

#include "Precision.h"

namespace korvane {
namespace {

// A part's area, centroid in local axes, and own second moment about its axis parallel to the
// flange, which is the only axis Is needs.
struct Part {
    Real A, x, y, own;
};

} // namespace

// EN 1993-1-3 5.5.3.2(3): the effective edge stiffener section
void EdgeStiffenerPropertiesPLUS(double Bf, double De, double T, double U, double Gr, double GrR, double A90,
                                 double AR, double I90, double IRx, double /*IRy*/, double DeltaB, double DeltaBR,
                                 double Cf, double C90, double CRx, double CRy, double &As, double &Is, double &Xs,
                                 double &Ys)
{
    const Real t = T;
    const Real flange = static_cast<Real>(Bf) - DeltaB;
    const Real ret = static_cast<Real>(De) - DeltaBR;
    const Real lipStart = static_cast<Real>(Gr) + DeltaB;
    // Along the return from the lip–return intersection to the centre of its
    // part, and the height of that intersection above the flange midline.
    const Real k = static_cast<Real>(GrR) + DeltaBR + ret / 2.0L;
    // H is the y of the lip–return midline intersection: the corner part, the flange corner width,
    // the flat lip, the return's corner part and the return's corner width.
    const Real H = lipStart + Cf + DeltaBR + GrR;
    // This is the return's height projected on the lip direction, which gives its own term about
    // the flange-parallel axis.
    const Real projected = ret * std::sin(static_cast<Real>(U));
    // The flange lies on y = 0, so it adds only its own term to the second moment.
    const std::array<Part, 5> parts{
        Part{flange * t, lipStart + flange / 2.0L, 0.0L, t * t * t * flange / 12.0L},
        Part{A90, C90, C90, I90},
        Part{static_cast<Real>(Cf) * t, 0.0L, lipStart + static_cast<Real>(Cf) / 2.0L,
             static_cast<Real>(Cf) * Cf * Cf * t / 12.0L},
        Part{AR, CRx, lipStart + Cf + CRy, IRx},
        Part{ret * t, std::cos(static_cast<Real>(U)) * k, H + std::sin(static_cast<Real>(U)) * k,
             t * projected * projected * projected / 12.0L},
    };
    Real area = 0.0L, firstX = 0.0L, firstY = 0.0L, second = 0.0L;
    for (const Part &p : parts) {
        area += p.A;
        firstX += p.A * p.x;
        firstY += p.A * p.y;
        second += p.A * p.y * p.y + p.own;
    }
    As = stored(area);
    Xs = stored(firstX / As);
    Ys = stored(firstY / As);
    // Uses the stored Ys and As, so Is agrees with the returned doubles.
    Is = stored(second - static_cast<Real>(Ys) * Ys * As);
}

} // namespace korvane
