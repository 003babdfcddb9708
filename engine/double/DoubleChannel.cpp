/*
 * Turns the outside dimensions into one channel's derived quantities, then builds that channel
 * from flat strips and quarter-annulus corners and sums them. Pair properties come from doubling
 * the sums, with Iy shifted to the axis of symmetry. prepareDoubleChannel must run first.
 * grossSectionStep uses its result for the gross section. For the effective section, notionalFlats
 * turns the widths in the effective geometry into flat lengths, effectiveElements places them, and
 * writeEffectiveProperties sums them. fullyEffective then reads the widths and thicknesses of the
 * effective geometry.
 */
#include "DoubleChannel.h"

#include <cmath>

#include "DoubleMessages.h"
#include "common/ArithmeticGuard.h"
#include "common/FullyEffective.h"

namespace korvane::doublelipped {
namespace {

// Corner centroid offsets of a right-angled arc, in rm: from each tangent
// line and from the arc centre.
constexpr Real kCornerOffsetFromTangent = 0.363L;
// 0.637 ≈ 2/π, the distance of a quarter arc's centroid from its centre. The two offsets sum to 1,
// so dr + er = rm.
constexpr Real kCornerOffsetFromCentre = 0.637L;
// Own second moment of a right-angled corner, approximate form, in rm³·t.
constexpr Real kApproximateCornerFactor = 0.149L;
constexpr Real kQuarterPi = kPi / 4.0L;

// Mass per metre: the steel of the core area and zinc on each of the two
// faces of the developed length, over 100 cm.
constexpr Real kSteelDensity = 0.00785L;       // kg/cm³
constexpr Real kZincPerFaceArea = 0.0000275L; // kg/cm²
constexpr Real kCentimetresPerMetre = 100.0L;
constexpr Real kFaces = 2.0L;
// Torsion constant of the open pair: (2/3)·t³·Ld·(1 − 0.63·t/Ld).
constexpr Real kTorsionEndFactor = 0.63L;

Real cube(Real v) { return v * v * v; }
Real square(Real v) { return v * v; }

// Area is arc length times τ; the corner gets the same own second moment about both axes.
SectionElement corner(const DoubleChannel &dc, Real x, Real y, Real tau, Real own)
{
    return {static_cast<Real>(dc.s) * tau, x, y, own, own};
}

// A flat part along y (lip or web) and along x (flange).
SectionElement vertical(Real length, Real tau, Real x, Real y)
{
    // A strip along y gets τ·L³/12 in the fourth field and τ³·L/12 in the fifth; horizontal swaps
    // them.
    return {length * tau, x, y, tau * cube(length) / 12.0L, cube(tau) * length / 12.0L};
}
SectionElement horizontal(Real length, Real tau, Real x, Real y)
{
    return {length * tau, x, y, cube(tau) * length / 12.0L, tau * cube(length) / 12.0L};
}

// The nine elements of one channel, full thickness.
std::array<SectionElement, 9> grossElements(const DoubleChannel &dc)
{
    // Lips sit at x = bw and flanges at y = 0 and y = hw. Each flat starts rm from the
    // neighbouring midline, so a lip's centre is at rm + Lc/2.
    const Real t = dc.t, rm = dc.rm, hw = dc.hw, bw = dc.bw, dr = dc.dr;
    const Real Lb = dc.Lb, Lh = dc.Lh, Lc = dc.Lc, own = dc.fullCornerOwn();
    return {
        vertical(Lc, t, bw, rm + Lc / 2.0L),
        corner(dc, bw - dr, dr, t, own),
        horizontal(Lb, t, bw / 2.0L, 0.0L),
        corner(dc, dr, dr, t, own),
        vertical(Lh, t, 0.0L, rm + Lh / 2.0L),
        corner(dc, dr, hw - dr, t, own),
        horizontal(Lb, t, bw / 2.0L, hw),
        corner(dc, bw - dr, hw - dr, t, own),
        vertical(Lc, t, bw, hw - rm - Lc / 2.0L),
    };
}

} // namespace

// Quarter annulus of midline radius rm and thickness τ about its centroid.
Real DoubleChannel::cornerOwn(Real tau) const
{
    const Real radius = rm;
    // π/4·rm·τ·(rm² + τ²/4) is (π/16)(Ro⁴ − Ri⁴) about the arc centre, with Ro = rm + τ/2 and Ri =
    // rm − τ/2. The area s·τ times er² moves it to the centroid. For rm = 1 and τ = 0.1: 0.0787 −
    // 0.0637 ≈ 0.0150, against 0.0149 from the approximate form.
    return kQuarterPi * radius * tau * (square(radius) + square(tau) / 4.0L) - square(static_cast<Real>(er)) * s * tau;
}

Real DoubleChannel::fullCornerOwn() const
{
    if (fullCorner == CornerModel::Approximate)
        return kApproximateCornerFactor * cube(static_cast<Real>(rm)) * t;
    return cornerOwn(t);
}

// Half the gap, plus the outer flange width, less half the coating.
Real DoubleChannel::outerFibreX() const { return static_cast<Real>(S) / 2.0L + bg - static_cast<Real>(Tcoat) / 2.0L; }

DoubleChannel prepareDoubleChannel(const TGeometryDoubleLippedChannel &g, double Tcoat, CornerModel cornerModel)
{
    DoubleChannel dc;
    dc.hg = g.hg;
    dc.tg = g.tg;
    dc.bg = g.bg;
    dc.cg = g.cg;
    dc.r = g.r;
    dc.S = g.S;
    dc.Tcoat = Tcoat;
    dc.fullCorner = cornerModel;
    const Real tg = g.tg, r = g.r;
    // The negated test also refuses a NaN thickness.
    dc.t = stored(tg - Tcoat);
    if (!(dc.t > 0.0))
        raiseInvalidOperation();
    dc.rm = stored(r + tg / 2.0L);
    // EN 1993-1-3 5.1(3), φ = π/2.
    const Real half = kHalfPi / 2.0L;
    dc.gr = stored(dc.rm * (std::tan(half) - std::sin(half)));
    dc.deltaB = stored((r + tg) - dc.gr - tg / 2.0L);
    dc.hw = stored(g.hg - tg);
    dc.bw = stored(g.bg - tg);
    dc.cw = stored(g.cg - tg / 2.0L);
    // Each corner takes r + tg, so the web loses two and the lip one. hg = 20, r = 0.3, tg = 0.2
    // gives Lh = 19.0.
    dc.Lh = stored(g.hg - 2.0L * (r + tg));
    dc.Lb = stored(g.bg - 2.0L * (r + tg));
    dc.Lc = stored(g.cg - (r + tg));
    dc.s = stored(kHalfPi * dc.rm);
    dc.Ar = stored(static_cast<Real>(dc.s) * dc.t);
    dc.dr = stored(kCornerOffsetFromTangent * dc.rm);
    dc.er = stored(kCornerOffsetFromCentre * dc.rm);
    // A notional width is the midline width less gr at each bent end; the lip has a single corner.
    dc.hp = stored(static_cast<Real>(dc.hw) - 2.0L * dc.gr);
    dc.bp = stored(static_cast<Real>(dc.bw) - 2.0L * dc.gr);
    dc.cp = stored(static_cast<Real>(dc.cw) - dc.gr);
    dc.a0 = stored(static_cast<Real>(g.S) / 2.0L + tg / 2.0L);
    // Two flanges, the web, two lips and four arcs.
    dc.Ld = stored(2.0L * dc.Lb + dc.Lh + 2.0L * dc.Lc + 4.0L * dc.s);
    return dc;
}

Real secondMomentAboutSymmetryAxis(const SectionSums &sums, Real a0)
{
    // Parallel-axis shift of one channel's centroid, xc + a0 from the axis of symmetry, then
    // doubled for the pair.
    return 2.0L * (static_cast<Real>(sums.Iy) + sums.area * square(sums.xc + a0));
}

bool checkFlatLengths(const DoubleChannel &dc)
{
    // Every corner takes r + tg of the flat lengths.
    const Real corner = static_cast<Real>(dc.r) + dc.tg;
    // The web and flange each meet two corners, the lip one.
    return korvane::checkFlatLengths(kFamilyName, {{FlatPart::Web, 0, dc.Lh, 2.0L * corner},
                                                   {FlatPart::Flange, 0, dc.Lb, 2.0L * corner},
                                                   {FlatPart::Lip, 0, dc.Lc, corner}});
}

bool grossSectionStep(const DoubleChannel &dc, TEffGeometryDoubleLippedChannel &e, TGrossSectionPropertiesDouble &g)
{
    // These go out before the sums, so the effective geometry holds them even when the flat-length
    // check refuses.
    e.gr = dc.gr;
    e.deltaB = dc.deltaB;
    e.hp = dc.hp;
    e.bp = dc.bp;
    e.cp = dc.cp;

    const std::array<SectionElement, 9> elements = grossElements(dc);
    const SectionSums sums = sumElements(elements);
    const Real A1 = sums.area, t = dc.t, Ld = dc.Ld;
    // Ix simply doubles because both channels share the same y axis.
    g.AAg = stored(2.0L * A1);
    g.XXcggSingl = sums.xc;
    g.YYcgg = sums.yc;
    g.IIxg = stored(2.0L * sums.Ix);
    g.IIyg = stored(secondMomentAboutSymmetryAxis(sums, dc.a0));
    // The pair is symmetric about mid-depth, so both extreme fibres are at half the uncoated
    // depth.
    g.YYdown = stored((static_cast<Real>(dc.hg) - dc.Tcoat) / 2.0L);
    g.YYup = g.YYdown;
    g.iiixg = stored(std::sqrt(static_cast<Real>(g.IIxg) / g.AAg));
    g.iiiyg = stored(std::sqrt(static_cast<Real>(g.IIyg) / g.AAg));
    g.WWxg = stored(static_cast<Real>(g.IIxg) / g.YYdown);
    g.WWyg = stored(static_cast<Real>(g.IIyg) / dc.outerFibreX());
    g.IIt = stored(2.0L / 3.0L * cube(t) * Ld * (1.0L - kTorsionEndFactor * t / Ld));
    // Warping constant of the pair, sectorial coordinates from the axis of
    // symmetry.
    const Real a = t / 2.0L + dc.bw + static_cast<Real>(dc.S) / 2.0L;
    const Real omega1 = static_cast<Real>(dc.hw) * a / 2.0L;
    const Real omega2 = a * dc.cw + omega1;
    g.IIw = stored(4.0L * t
                   * (square(omega1) * a / 3.0L
                      + dc.cw * ((2.0L * omega1 + omega2) * omega1 + (2.0L * omega2 + omega1) * omega2) / 6.0L));
    // Each channel weighs A1·100·0.00785 kg of steel plus zinc on both faces of Ld·100 cm². A1 = 5
    // cm² gives 3.925 kg of steel.
    g.weight = stored(2.0L * (A1 * kCentimetresPerMetre * kSteelDensity
                              + kFaces * Ld * kCentimetresPerMetre * kZincPerFaceArea));
    // Arithmetic faults surface before the refusal; the gross fields stay written either way.
    checkArithmeticFaults();
    return checkFlatLengths(dc);
}

EffectiveFlats notionalFlats(const DoubleChannel &dc, const TEffGeometryDoubleLippedChannel &e, Real webAtFlange1,
                             Real webAtFlange2)
{
    // A notional width runs to the intersection point and so includes deltaB of its corner;
    // removing it leaves the flat length.
    const Real d = dc.deltaB;
    EffectiveFlats f;
    f.lip1 = e.c1e - d;
    f.flange1AtLip = e.b1e2 - d;
    f.flange1AtWeb = e.b1e1 - d;
    f.webAtFlange1 = webAtFlange1 - d;
    f.webAtFlange2 = webAtFlange2 - d;
    f.flange2AtWeb = e.b2e1 - d;
    f.flange2AtLip = e.b2e2 - d;
    f.lip2 = e.c2e - d;
    f.tred1 = e.tred1;
    f.tred2 = e.tred2;
    return f;
}

std::array<SectionElement, 12> effectiveElements(const DoubleChannel &dc, const EffectiveFlats &f)
{
    // Flange parts are placed inward from their corners at distance rm. Only the lip side, with
    // its lip corner, takes tred.
    const Real t = dc.t, rm = dc.rm, hw = dc.hw, bw = dc.bw, dr = dc.dr, own = dc.fullCornerOwn();
    return {
        vertical(f.lip1, f.tred1, bw, rm + f.lip1 / 2.0L),
        corner(dc, bw - dr, dr, f.tred1, dc.cornerOwn(f.tred1)),
        horizontal(f.flange1AtLip, f.tred1, bw - rm - f.flange1AtLip / 2.0L, 0.0L),
        horizontal(f.flange1AtWeb, t, rm + f.flange1AtWeb / 2.0L, 0.0L),
        corner(dc, dr, dr, t, own),
        vertical(f.webAtFlange1, t, 0.0L, rm + f.webAtFlange1 / 2.0L),
        vertical(f.webAtFlange2, t, 0.0L, hw - rm - f.webAtFlange2 / 2.0L),
        corner(dc, dr, hw - dr, t, own),
        horizontal(f.flange2AtWeb, t, rm + f.flange2AtWeb / 2.0L, hw),
        horizontal(f.flange2AtLip, f.tred2, bw - rm - f.flange2AtLip / 2.0L, hw),
        corner(dc, bw - dr, hw - dr, f.tred2, dc.cornerOwn(f.tred2)),
        vertical(f.lip2, f.tred2, bw, hw - rm - f.lip2 / 2.0L),
    };
}

void writeEffectiveProperties(const DoubleChannel &dc, const std::array<SectionElement, 12> &elements,
                              const TGrossSectionPropertiesDouble &gross, TEffSectionPropertiesDouble &eff)
{
    const SectionSums sums = sumElements(elements);
    eff.AAeff = stored(2.0L * sums.area);
    eff.XXceffSingl = sums.xc;
    eff.YYceff = sums.yc;
    eff.IIxeff = stored(2.0L * sums.Ix);
    eff.IIyeff = stored(secondMomentAboutSymmetryAxis(sums, dc.a0));
    // YYceff is measured from flange 1's midline; t/2 reaches the outer face of the core.
    eff.YYdowneff = stored(static_cast<Real>(dc.t) / 2.0L + eff.YYceff);
    eff.YYupeff = stored((static_cast<Real>(dc.hg) - dc.Tcoat) - eff.YYdowneff);
    eff.iiixeff = stored(std::sqrt(static_cast<Real>(eff.IIxeff) / eff.AAeff));
    eff.iiiyeff = stored(std::sqrt(static_cast<Real>(eff.IIyeff) / eff.AAeff));
    eff.WWxdowneff = stored(static_cast<Real>(eff.IIxeff) / eff.YYdowneff);
    eff.WWxupeff = stored(static_cast<Real>(eff.IIxeff) / eff.YYupeff);
    eff.WWyeff = stored(static_cast<Real>(eff.IIyeff) / dc.outerFibreX());
    // Shift of the effective centroid from the gross one; writeEffectiveProperties does not test
    // its sign.
    eff.eeNy = stored(static_cast<Real>(eff.YYceff) - gross.YYcgg);
    checkArithmeticFaults();
}

int32_t fullyEffective(const TEffGeometryDoubleLippedChannel &e, double t)
{
    // Every ineffective width must be negligible and both stiffener thicknesses full; a single
    // failure gives 0.
    const bool full = ineffectiveWidthNegligible(e.b1i) && ineffectiveWidthNegligible(e.b2i)
        && ineffectiveWidthNegligible(e.c1i) && ineffectiveWidthNegligible(e.c2i) && ineffectiveWidthNegligible(e.hi)
        && thicknessFull(e.tred1, t) && thicknessFull(e.tred2, t);
    return full ? 1 : 0;
}

} // namespace korvane::doublelipped
