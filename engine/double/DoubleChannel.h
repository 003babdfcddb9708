// One channel of the back-to-back lipped channel as every procedure of the
// family sees it: the quantities derived from the outside dimensions, the
// quarter-annulus corner, the nine-element gross section of the pair, the
// twelve-element effective section and the fully-effective test.
//
// Axes of one channel: x from the web midline towards the lips, y from the
// midline of flange 1 towards flange 2. Every corner bends by π/2. Lengths
// in cm. Every value is the 64-bit rounding of its extended-precision
// computation.
#pragma once

#include <array>
#include <cstdint>

#include "Korvane.h"
#include "common/ElementSums.h"
#include "common/Precision.h"

namespace korvane::doublelipped {

// The own second moment of a full-thickness corner: the quarter annulus, or
// 0.149·rm³·t (the SP procedure of uniform compression).
enum class CornerModel { QuarterAnnulus, Approximate };

struct DoubleChannel {
    double hg = 0.0, tg = 0.0, bg = 0.0, cg = 0.0, r = 0.0, S = 0.0, Tcoat = 0.0;
    double t = 0.0;      // core thickness tg − Tcoat
    double rm = 0.0;     // corner radius to the midline, r + tg/2
    double gr = 0.0;     // notional-width correction rm·(tan(φ/2) − sin(φ/2))
    double deltaB = 0.0; // part of a notional width on a corner arc, (r + tg) − gr − tg/2
    double hw = 0.0, bw = 0.0, cw = 0.0; // midline height, flange width, lip length
    double Lh = 0.0, Lb = 0.0, Lc = 0.0; // flat lengths of web, flange, lip
    double s = 0.0;      // arc length of a corner, (π/2)·rm
    double Ar = 0.0;     // corner area s·t
    double dr = 0.0;     // corner centroid from each tangent line, 0.363·rm
    double er = 0.0;     // corner centroid from the arc centre, 0.637·rm
    double hp = 0.0, bp = 0.0, cp = 0.0; // notional widths of web, flange, lip
    double a0 = 0.0;     // web midline from the axis of symmetry, S/2 + tg/2
    double Ld = 0.0;     // developed midline length of one channel
    CornerModel fullCorner = CornerModel::QuarterAnnulus;

    // Ir(τ): own second moment of a quarter-annulus corner of thickness τ
    // about its centroidal axes (the same for both).
    Real cornerOwn(Real tau) const;
    // Ir(t) of a full-thickness corner by the call's corner model.
    Real fullCornerOwn() const;
    // The outer fibre of a flange tip from the axis of symmetry.
    Real outerFibreX() const;
};

// Derives the quantities (nothing written). A core thickness of zero or less
// has no section and ends the chain as an invalid operation.
DoubleChannel prepareDoubleChannel(const TGeometryDoubleLippedChannel &geometry, double Tcoat, CornerModel corner);

// Refuses a section with a flat part (web, flange, lip) of zero or negative
// length: reports the message naming the part and gives false.
[[nodiscard]] bool checkFlatLengths(const DoubleChannel &dc);

// The gross step: gr, deltaB, hp, bp, cp into the effective geometry, then
// all fourteen gross fields; then a section with a flat part of zero or
// negative length is refused (checkFlatLengths) and gives false.
[[nodiscard]] bool grossSectionStep(const DoubleChannel &dc, TEffGeometryDoubleLippedChannel &effGeom,
                      TGrossSectionPropertiesDouble &gross);

// Flat lengths of the twelve parts of the effective section of one channel,
// each of them next to its corner, and the thicknesses of the two edge
// stiffeners (lip, lip corner and flange part next to the lip).
struct EffectiveFlats {
    Real lip1 = 0.0L, flange1AtLip = 0.0L, flange1AtWeb = 0.0L;
    Real webAtFlange1 = 0.0L, webAtFlange2 = 0.0L;
    Real flange2AtWeb = 0.0L, flange2AtLip = 0.0L, lip2 = 0.0L;
    Real tred1 = 0.0L, tred2 = 0.0L;
};

// The flat lengths of notional widths: every width less deltaB; the web
// parts as given (notional) less deltaB.
EffectiveFlats notionalFlats(const DoubleChannel &dc, const TEffGeometryDoubleLippedChannel &e, Real webAtFlange1,
                             Real webAtFlange2);

// The twelve elements: lip 1, corner 12, flange 1 at the lip (at tred1),
// flange 1 at the web, corner 11, the web at flange 1 and at flange 2,
// corner 21, flange 2 at the web, flange 2 at the lip, corner 22, lip 2 (at
// tred2). The lip corners take Ir(tred) of the quarter annulus, the web
// corners Ir(t) of the call's model.
std::array<SectionElement, 12> effectiveElements(const DoubleChannel &dc, const EffectiveFlats &flats);

// All thirteen effective fields of the pair from the elements of one channel,
// eeNy = YYceff − YYcgg included.
void writeEffectiveProperties(const DoubleChannel &dc, const std::array<SectionElement, 12> &elements,
                              const TGrossSectionPropertiesDouble &gross, TEffSectionPropertiesDouble &eff);

// Second moment of the pair about its axis of symmetry from the sums of one
// channel: 2·(Iy + A·(xc + a0)²).
Real secondMomentAboutSymmetryAxis(const SectionSums &sums, Real a0);

// 1 when b1i, b2i, c1i, c2i and hi are all at most 1e-6 and tred1, tred2 at
// least 0.99999·t; else 0.
int32_t fullyEffective(const TEffGeometryDoubleLippedChannel &e, double t);

} // namespace korvane::doublelipped
