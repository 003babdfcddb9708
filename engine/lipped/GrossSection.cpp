#include "GrossSection.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "LipReach.h"
#include "LipSideOutline.h"
#include "LippedChannelMessages.h"
#include "common/ArithmeticGuard.h"
#include "common/CornerArc.h"
#include "common/FlatLengths.h"
#include "common/Precision.h"
#include "common/GrossModuli.h"
#include "common/LineModelStep.h"

namespace korvane::lipped {

// The flat length of each plate as the gross step computes it, with the limit
// of its outer dimension.
std::array<FlatLength, 5> flatLengths(const TGeometryFullSectionLippedChannel &g, const LippedChannelGross &w);

namespace {

// Centroid of a right-angled corner arc from each of its tangent lines, as a
// fraction of rm: the decimal 0.637 (≈ 2/π), kept as the value these sections
// have always been computed with.
constexpr Real kRightCornerCentroidFactor = 0.637L;
// Own second moment of a right-angled corner arc, in rm³·t: the decimal 0.149
// (the exact π/4 − 2/π is 0.1488), likewise.
constexpr Real kRightCornerInertiaFactor = 0.149L;

// Mass per metre: zinc on each of the two faces of the developed length and
// the steel of the core area, over 100 cm.
constexpr Real kZincPerFaceArea = 0.0000275L; // kg/cm²
constexpr Real kSteelDensity = 0.00785L;       // kg/cm³
constexpr Real kCentimetresPerMetre = 100.0L;
constexpr Real kFaces = 2.0L;

// Degrees between a flange and a lip perpendicular to it.
constexpr double kRightAngle = 90.0;

Real cube(Real v) { return v * v * v; }
Real square(Real v) { return v * v; }

// Corner width: distance between the intersection of the plate midlines and
// the projected midpoint of the corner, EN 1993-1-3 5.1(3), Figure 5.1.
Real cornerWidth(Real rm, Real halfBend) { return rm * (std::tan(halfBend) - std::sin(halfBend)); }

// A lip's own second moments are the cube of its projected length times t
// over 12 (not L³·sin²φ): t·(L·sin φ)³/12 about x, t·(L·|cos φ|)³/12 about
// y. The absolute cosine keeps the term non-negative for a lip that leans
// towards the web (Alfa below 90), where cos φ is negative.
RoundedElement lipElement(Real xP, Real yP, Real ySign, Real phi, Real length, Real alongToFlat, Real t)
{
    const Real along = alongToFlat + length / 2.0L;
    RoundedElement e;
    e.A = stored(length * t);
    e.x = stored(xP + std::cos(phi) * along);
    e.y = stored(yP + ySign * std::sin(phi) * along);
    e.ownX = stored(t * cube(length * std::sin(phi)) / 12.0L);
    e.ownY = stored(t * cube(length * std::fabs(std::cos(phi))) / 12.0L);
    return e;
}

RoundedElement rightCornerElement(Real x, Real y, Real arc, Real rm, Real t)
{
    const Real own = kRightCornerInertiaFactor * cube(rm) * t;
    return {stored(arc * t), stored(x), stored(y), stored(own), stored(own)};
}

template <class EffGeomRecord>
void writeNotionalGeometry(const LippedChannelGross &w, EffGeomRecord &eff)
{
    eff.gr11 = w.gr11;
    eff.gr12 = w.gr12;
    eff.gr21 = w.gr21;
    eff.gr22 = w.gr22;
    eff.deltaB = w.deltaB;
    eff.deltaB12 = w.deltaB12;
    eff.deltaB22 = w.deltaB22;
    eff.bp1 = w.bp1;
    eff.bp2 = w.bp2;
    eff.hp = w.hp;
    eff.cp1 = w.cp1;
    eff.cp2 = w.cp2;
}

// The rounded-corner model: area, centroid, second moments about x and y,
// fibre distances, radii of gyration, moduli, developed length and weight.
void roundedCornerProperties(const LippedChannelGross &w, TGrossSectionPropertiesSingle &gross)
{
    const auto &e = w.element;
    const Real t = w.t;

    gross.lc = stored(static_cast<Real>(w.L1) + w.s12 + w.F1 + w.s11 + w.W + w.s21 + w.F2 + w.s22 + w.L2);
    Real area = 0.0L;
    for (const RoundedElement &el : e)
        area += el.A;
    gross.AAg = stored(area);
    gross.weight = stored(kFaces * gross.lc * kCentimetresPerMetre * kZincPerFaceArea
                          + gross.AAg * kCentimetresPerMetre * kSteelDensity);

    Real firstX = 0.0L, firstY = 0.0L;
    for (const RoundedElement &el : e) {
        firstX += static_cast<Real>(el.A) * el.x;
        firstY += static_cast<Real>(el.A) * el.y;
    }
    gross.XXcgg = stored(firstX / gross.AAg);
    gross.YYcgg = stored(firstY / gross.AAg);

    Real aboutX = 0.0L, aboutY = 0.0L;
    for (const RoundedElement &el : e) {
        aboutX += static_cast<Real>(el.A) * el.y * el.y + el.ownX;
        aboutY += static_cast<Real>(el.A) * el.x * el.x + el.ownY;
    }
    gross.IIxg = stored(aboutX - square(static_cast<Real>(gross.YYcgg)) * gross.AAg);
    gross.IIyg = stored(aboutY - square(static_cast<Real>(gross.XXcgg)) * gross.AAg);

    // The outer faces lie t/2 outside the midlines: the height is hg − tg + t.
    gross.YYdown = stored(static_cast<Real>(gross.YYcgg) + t / 2.0L);
    gross.YYup = stored((static_cast<Real>(w.hg) - w.Tcoat) - gross.YYdown);
    gross.XXgleft = stored(static_cast<Real>(gross.XXcgg) + t / 2.0L);
    // The lip side's extreme fibre: the outer corner of each lip tip, or the
    // outer face of the flange–lip corner of a lip leaning inwards.
    const Real right1 = lipSideOutline(w, Side::One) - gross.XXcgg;
    const Real right2 = lipSideOutline(w, Side::Two) - gross.XXcgg;
    gross.XXgright = stored(std::max(right1, right2));
    gross.zz0g = stored(static_cast<Real>(gross.XXcgg) + t / 2.0L);
    writeGrossRadiiAndModuli(gross);
}

template <class EffGeomRecord>
bool runGrossStep(const TGeometryFullSectionLippedChannel &geometry, double Tcoat, const char *shearCentreWarning,
                  TGrossSectionPropertiesSingle &gross, EffGeomRecord &effGeom, LippedChannelGross &work)
{
    work = prepareLippedChannel(geometry, Tcoat);
    // A plate of no flat length, or a lip reaching the web, is refused below;
    // its negative lengths or its crossing outline may make the gross
    // arithmetic fail on the way, which must not end the chain before the
    // refusal.
    const bool noFlatPart = anyFlatLengthVanishes(flatLengths(geometry, work)) || anyLipReachesWeb(geometry);
    writeNotionalGeometry(work, effGeom);
    roundedCornerProperties(work, gross);

    // EN 1993-1-3 Annex C: the line model gives the product moment, then,
    // after the principal axes, torsion, warping and the shear centre.
    if (!writeLineModelProperties(work.nodeX, work.nodeY, work.t, shearCentreWarning, gross, noFlatPart))
        return false;
    return checkSectionShape(geometry, work);
}

} // namespace

LippedChannelGross prepareLippedChannel(const TGeometryFullSectionLippedChannel &g, double Tcoat)
{
    LippedChannelGross w;
    w.hg = g.hg;
    w.tg = g.tg;
    w.Tcoat = Tcoat;
    const Real tg = g.tg;

    // Centreline radii with the nominal thickness tg; areas below use the core
    // thickness t.
    w.rm11 = stored(g.r11 + tg / 2.0L);
    w.rm12 = stored(g.r12 + tg / 2.0L);
    w.rm21 = stored(g.r21 + tg / 2.0L);
    w.rm22 = stored(g.r22 + tg / 2.0L);
    w.t = stored(tg - Tcoat);
    if (!(w.t > 0.0))
        raiseInvalidOperation();
    const Real t = w.t;

    w.theta1 = stored(radians(g.Alfa1));
    w.theta2 = stored(radians(g.Alfa2));
    w.lip1Inwards = g.Alfa1 < kRightAngle;
    w.lip2Inwards = g.Alfa2 < kRightAngle;
    w.phi12 = stored(kPi - w.theta1);
    w.phi22 = stored(kPi - w.theta2);
    const double half12 = stored(w.phi12 / 2.0L);
    const double half22 = stored(w.phi22 / 2.0L);
    const Real tan12 = std::tan(static_cast<Real>(half12));
    const Real tan22 = std::tan(static_cast<Real>(half22));

    // EN 1993-1-3 5.1(3): corner widths; the web-flange corners bend by π/2.
    const Real quarterPi = kPi / 4.0L;
    w.gr11 = stored(cornerWidth(w.rm11, quarterPi));
    w.gr12 = stored(cornerWidth(w.rm12, half12));
    w.gr21 = stored(cornerWidth(w.rm21, quarterPi));
    w.gr22 = stored(cornerWidth(w.rm22, half22));

    // Arc lengths of the corner midlines.
    w.s11 = stored(kHalfPi * w.rm11);
    w.s12 = stored(static_cast<Real>(w.phi12) * w.rm12);
    w.s21 = stored(kHalfPi * w.rm21);
    w.s22 = stored(static_cast<Real>(w.phi22) * w.rm22);

    // Parts of the notional widths lying in the corners. deltaB is taken from
    // corner 11 alone for both web-flange corners of the records.
    w.deltaB = stored((static_cast<Real>(g.r11) + tg) - tg / 2.0L - w.gr11);
    w.deltaB21 = stored((static_cast<Real>(g.r21) + tg) - tg / 2.0L - w.gr21);
    w.deltaB12 = stored(tan12 * (g.r12 + tg) - tan12 * tg / 2.0L - w.gr12);
    w.deltaB22 = stored(tan22 * (g.r22 + tg) - tan22 * tg / 2.0L - w.gr22);

    // Midline geometry and notional flat widths, EN 1993-1-3 5.1(3).
    w.B = stored(static_cast<Real>(g.hg) - tg);
    w.xP12 = stored(static_cast<Real>(g.bg1) - tg / 2.0L - tan12 * tg / 2.0L);
    w.xP22 = stored(static_cast<Real>(g.bg2) - tg / 2.0L - tan22 * tg / 2.0L);
    w.L1p = stored(static_cast<Real>(g.cg1) - tan12 * tg / 2.0L);
    w.L2p = stored(static_cast<Real>(g.cg2) - tan22 * tg / 2.0L);
    w.bp1 = stored(static_cast<Real>(w.xP12) - w.gr11 - w.gr12);
    w.bp2 = stored(static_cast<Real>(w.xP22) - w.gr21 - w.gr22);
    w.hp = stored(static_cast<Real>(w.B) - w.gr11 - w.gr21);
    w.cp1 = stored(static_cast<Real>(w.L1p) - w.gr12);
    w.cp2 = stored(static_cast<Real>(w.L2p) - w.gr22);

    // Flat lengths between the tangent points, on the outer face.
    const Real outer11 = static_cast<Real>(g.r11) + tg, outer21 = static_cast<Real>(g.r21) + tg;
    const Real outer12 = static_cast<Real>(g.r12) + tg, outer22 = static_cast<Real>(g.r22) + tg;
    w.W = stored(static_cast<Real>(g.hg) - outer11 - outer21);
    w.F1 = stored(static_cast<Real>(g.bg1) - outer11 - tan12 * outer12);
    w.F2 = stored(static_cast<Real>(g.bg2) - outer21 - tan22 * outer22);
    w.L1 = stored(static_cast<Real>(g.cg1) - tan12 * outer12);
    w.L2 = stored(static_cast<Real>(g.cg2) - tan22 * outer22);

    // The nine elements of the rounded-corner model.
    const Real phi12 = w.phi12, phi22 = w.phi22, B = w.B;
    auto &e = w.element;
    e[kLip1] = lipElement(w.xP12, 0.0L, 1.0L, phi12, w.L1, static_cast<Real>(w.gr12) + w.deltaB12, t);
    e[kCorner12] = {stored(static_cast<Real>(w.s12) * t),
                    stored(static_cast<Real>(w.rm11) + w.F1 + w.rm12 * (1.0L - std::cos(phi12)) / phi12),
                    stored(static_cast<Real>(w.rm12) - w.rm12 * std::sin(phi12) / phi12),
                    stored(arcOwnAlongStart(w.rm12, t, phi12)), stored(arcOwnAcrossStart(w.rm12, t, phi12))};
    e[kFlange1] = {stored(static_cast<Real>(w.F1) * t),
                   stored(static_cast<Real>(w.gr11) + w.deltaB + w.F1 / 2.0L), 0.0,
                   stored(cube(t) * w.F1 / 12.0L), stored(t * cube(w.F1) / 12.0L)};
    const Real offset11 = static_cast<Real>(w.rm11) - kRightCornerCentroidFactor * w.rm11;
    e[kCorner11] = rightCornerElement(offset11, offset11, w.s11, w.rm11, t);
    e[kWeb] = {stored(static_cast<Real>(w.W) * t), 0.0, stored(static_cast<Real>(w.rm11) + w.W / 2.0L),
               stored(t * cube(w.W) / 12.0L), stored(cube(t) * w.W / 12.0L)};
    const Real offset21 = static_cast<Real>(w.rm21) - kRightCornerCentroidFactor * w.rm21;
    e[kCorner21] = rightCornerElement(offset21, B - offset21, w.s21, w.rm21, t);
    e[kFlange2] = {stored(static_cast<Real>(w.F2) * t),
                   stored(static_cast<Real>(w.gr21) + w.deltaB21 + w.F2 / 2.0L), w.B,
                   stored(cube(t) * w.F2 / 12.0L), stored(t * cube(w.F2) / 12.0L)};
    e[kCorner22] = {stored(static_cast<Real>(w.s22) * t),
                    stored(static_cast<Real>(w.rm21) + w.F2 + w.rm22 * (1.0L - std::cos(phi22)) / phi22),
                    stored(B - (w.rm22 - w.rm22 * std::sin(phi22) / phi22)),
                    stored(arcOwnAlongStart(w.rm22, t, phi22)), stored(arcOwnAcrossStart(w.rm22, t, phi22))};
    e[kLip2] = lipElement(w.xP22, B, -1.0L, phi22, w.L2, static_cast<Real>(w.gr22) + w.deltaB22, t);

    // Nodes of the sharp-corner model.
    w.nodeX = {stored(static_cast<Real>(w.xP12) + std::cos(phi12) * w.L1p), w.xP12, 0.0, 0.0, w.xP22,
               stored(static_cast<Real>(w.xP22) + std::cos(phi22) * w.L2p)};
    w.nodeY = {stored(std::sin(phi12) * w.L1p), 0.0, 0.0, w.B, w.B, stored(B - std::sin(phi22) * w.L2p)};
    return w;
}

std::array<FlatLength, 5> flatLengths(const TGeometryFullSectionLippedChannel &g, const LippedChannelGross &w)
{
    // The corners as the flat lengths take them: r + tg at the web, tan(φ/2)·(r + tg) at a lip.
    const Real tan12 = std::tan(static_cast<Real>(stored(w.phi12 / 2.0L)));
    const Real tan22 = std::tan(static_cast<Real>(stored(w.phi22 / 2.0L)));
    const Real tg = g.tg;
    const Real outer11 = g.r11 + tg, outer21 = g.r21 + tg;
    const Real lipCorner1 = tan12 * (g.r12 + tg), lipCorner2 = tan22 * (g.r22 + tg);
    return {{{FlatPart::Web, 0, w.W, outer11 + outer21},
             {FlatPart::Flange, 1, w.F1, outer11 + lipCorner1},
             {FlatPart::Flange, 2, w.F2, outer21 + lipCorner2},
             {FlatPart::Lip, 1, w.L1, lipCorner1},
             {FlatPart::Lip, 2, w.L2, lipCorner2}}};
}

bool checkSectionShape(const TGeometryFullSectionLippedChannel &g, const LippedChannelGross &w)
{
    return korvane::checkFlatLengths(kFamilyName, flatLengths(g, w)) && checkLipsClearOfWeb(g);
}

bool grossSectionStep(const TGeometryFullSectionLippedChannel &geometry, double Tcoat, const char *shearCentreWarning,
                      TGrossSectionPropertiesSingle &gross, TEffGeometryLippedChannel &effGeom, LippedChannelGross &work)
{
    return runGrossStep(geometry, Tcoat, shearCentreWarning, gross, effGeom, work);
}

bool grossSectionStep(const TGeometryFullSectionLippedChannel &geometry, double Tcoat, const char *shearCentreWarning,
                      TGrossSectionPropertiesSingle &gross, TEffGeometryLippedChannelBend &effGeom,
                      LippedChannelGross &work)
{
    return runGrossStep(geometry, Tcoat, shearCentreWarning, gross, effGeom, work);
}

} // namespace korvane::lipped
