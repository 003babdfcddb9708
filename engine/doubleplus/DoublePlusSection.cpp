/*
 * Builds the pair's working section from one single channel with equal sides, then turns one
 * channel's element sums into the pair's properties. Area, Ix, Iy and weight are doubled, while
 * the centroid coordinates stay those of one channel. Iy is shifted to the axis of symmetry by e0.
 * grossSectionStep runs first and fills effGeom's constants and the whole gross record. For an
 * effective section, writeEffectiveSums must come before writeMajorAxisFibres, which reads IIxeff
 * and YYceff from eff.
 */
#include "DoublePlusSection.h"

#include <cmath>

#include "DoublePlusMessages.h"
#include "common/ArithmeticGuard.h"
#include "common/FullyEffective.h"
#include "plus/GrossSection.h"

namespace korvane::doubleplus {
namespace {

// Doubles only additive quantities (area, second moments, weight); centroid coordinates are never
// scaled.
constexpr Real kPair = 2.0L;
// Four lip-and-return quarters of the pair's sectorial diagram.
constexpr Real kQuarters = 4.0L;

// The side-dependent constants come from side1 alone; the record keeps a single value for both
// sides.
void writeSectionConstants(const DoublePlusSection &s, TEffGeometryDoubleLippedChannelPLUS &e)
{
    const plus::PlusSection &c = s.channel;
    e.rc = c.rc;
    e.t = c.t;
    e.gr11 = c.gr11;
    e.gr13 = s.side().gr;
    e.deltaB11 = c.deltaB11;
    e.deltaB13 = s.side().deltaB;
    e.bp = s.side().bp;
    e.hp = c.hp;
    e.cp = s.side().cp;
    e.dp = s.side().dp;
}

// St Venant torsion constant of the open thin-walled pair on its midline
// lengths: Σ l·t³/3 over the four flanges, two webs, four lips and four
// returns.
Real torsionConstant(const DoublePlusSection &s)
{
    const plus::SideGeometry &g = s.side();
    const Real t = s.channel.t;
    // Each channel has two flanges, one web, two lips and two returns, so the pair gives 2/3
    // instead of 1/3. For example, t = 1, bm = 50, hm = 100, cm = 20 and dm = 10 give (2/3)·260 ≈
    // 173.3.
    return t * t * t * (2.0L / 3.0L)
        * (2.0L * g.bm + static_cast<Real>(s.channel.hm) + 2.0L * g.cm + 2.0L * g.dm);
}

// Warping constant ∫ω²·t·ds with the pole on the axis of symmetry at
// mid-height. Idealised: each flange runs from the axis of symmetry to the
// lip line at a = t/2 + bm + S/2 (the webs lie on radii through the pole
// and add nothing); ω grows linearly, to w1 = a·hm/2 at the flange tip, by
// a·cm along the lip (w2) and by the lever of the return about the pole
// along the return (w3). Each straight part adds l·(wa² + wa·wb + wb²)/3.
Real warpingConstant(const DoublePlusSection &s)
{
    const plus::SideGeometry &g = s.side();
    const Real t = s.channel.t, hm = s.channel.hm, cm = g.cm, dm = g.dm, u = g.u;
    // The distance from the pole to the lip line: half a thickness past the web midline, the
    // flange, then half the gap.
    const Real a = 0.5L * t + g.bm + 0.5L * static_cast<Real>(s.S);
    const Real w1 = 0.5L * hm * a;
    const Real w2 = w1 + a * cm;
    const Real w3 = w2 + dm * (a * std::sin(u) - (hm / 2.0L - cm) * std::cos(u));
    const Real W = cm * (w1 * w1 + w1 * w2 + w2 * w2) / 3.0L + dm * (w2 * w2 + w2 * w3 + w3 * w3) / 3.0L;
    // The a·w1²/3 term is the flange segment, where ω runs from 0 to w1 over length a.
    return kQuarters * t * (a * w1 * w1 / 3.0L + W);
}

} // namespace

TGeometryFullSectionLippedChannelPLUS channelGeometry(const TGeometryDoubleLippedChannelPLUS &g)
{
    // Both sides receive bg, cg, dg and Alfa3, so side 1 and side 2 are identical.
    return {g.hg, g.tg, g.bg, g.bg, g.cg, g.cg, g.dg, g.dg, g.Alfa3, g.Alfa3, g.r};
}

DoublePlusSection prepareDoublePlusSection(const TGeometryDoubleLippedChannelPLUS &g, double Tcoat)
{
    DoublePlusSection s;
    // The single channel is prepared first; the pair's own fields are filled only after it
    // returns.
    s.channel = plus::preparePlusSection(channelGeometry(g), Tcoat);
    s.S = g.S;
    s.bg = g.bg;
    s.Tcoat = Tcoat;
    // For example, S = 10 and tg = 2 give e0 = 6.
    s.e0 = stored(static_cast<Real>(g.S) / 2.0L + static_cast<Real>(g.tg) / 2.0L);
    return s;
}

bool checkFlatLengths(const DoublePlusSection &s)
{
    return plus::checkFlatLengths(s.channel, kFamilyName, plus::SideNaming::Equal);
}

bool grossSectionStep(const TGeometryDoubleLippedChannelPLUS &geometry, double Tcoat, MajorFibre fibre,
                      TGrossSectionPropertiesDouble &gross, TEffGeometryDoubleLippedChannelPLUS &effGeom,
                      DoublePlusSection &work)
{
    work = prepareDoublePlusSection(geometry, Tcoat);
    writeSectionConstants(work, effGeom);
    const plus::PlusSection &c = work.channel;
    const SectionSums sums = sumElements(plus::grossElements(c));

    // Only one channel's elements are summed; the pair doubles them here.
    gross.AAg = stored(kPair * sums.area);
    gross.XXcggSingl = sums.xc;
    // Both are one channel's centroid. The vertical one is also the pair's, because the second
    // channel is mirrored only in x.
    gross.YYcgg = sums.yc;
    gross.IIxg = stored(kPair * sums.Ix);
    gross.IIyg = stored(pairSecondMomentY(work, sums));
    // HalfCoreHeight: for example, hg = 200 and Tcoat = 0.04 give 99.98.
    gross.YYdown = fibre == MajorFibre::HalfCoreHeight
        ? stored((static_cast<Real>(geometry.hg) - Tcoat) / 2.0L)
        : stored(static_cast<Real>(c.t) / 2.0L + gross.YYcgg);
    // The gross section is taken symmetric about mid-height, so both fibres are equal and WWxg
    // uses YYdown.
    gross.YYup = gross.YYdown;
    gross.iiixg = stored(std::sqrt(static_cast<Real>(gross.IIxg) / gross.AAg));
    gross.iiiyg = stored(std::sqrt(static_cast<Real>(gross.IIyg) / gross.AAg));
    gross.WWxg = stored(static_cast<Real>(gross.IIxg) / gross.YYdown);
    gross.WWyg = stored(static_cast<Real>(gross.IIyg) / minorAxisFibre(work));
    gross.IIt = stored(torsionConstant(work));
    gross.IIw = stored(warpingConstant(work));
    gross.weight = stored(kPair * plus::channelWeight(c, sums.area));
    // Any arithmetic fault from the divisions and square roots above is checked before the
    // flat-length test.
    checkArithmeticFaults();
    // The flat-length refusal comes after every output is written, so a refused section still has
    // a full gross record.
    return checkFlatLengths(work);
}

Real minorAxisFibre(const DoublePlusSection &s)
{
    // For example, S = 10, bg = 60 and Tcoat = 0.04 give 64.98.
    return 0.5L * static_cast<Real>(s.S) + s.bg - static_cast<Real>(s.Tcoat) / 2.0L;
}

Real pairSecondMomentY(const DoublePlusSection &s, const SectionSums &sums)
{
    return kPair * secondMomentAboutParallelAxis(sums, s.e0);
}

void writeEffectiveSums(const DoublePlusSection &s, std::span<const SectionElement> elements,
                        TEffSectionPropertiesDouble &eff)
{
    const SectionSums sums = sumElements(elements);
    eff.AAeff = stored(kPair * sums.area);
    // Like the gross XXcggSingl, this is one channel's value, not doubled.
    eff.XXceffSingl = sums.xc;
    eff.YYceff = sums.yc;
    eff.IIxeff = stored(kPair * sums.Ix);
    eff.IIyeff = stored(pairSecondMomentY(s, sums));
    eff.iiixeff = stored(std::sqrt(static_cast<Real>(eff.IIxeff) / eff.AAeff));
    eff.iiiyeff = stored(std::sqrt(static_cast<Real>(eff.IIyeff) / eff.AAeff));
    eff.WWyeff = stored(static_cast<Real>(eff.IIyeff) / minorAxisFibre(s));
}

void writeMajorAxisFibres(const DoublePlusSection &s, EffectiveFibres fibres, const TGrossSectionPropertiesDouble &gross,
                          TEffSectionPropertiesDouble &eff)
{
    const Real t = s.channel.t;
    if (fibres == EffectiveFibres::Gross) {
        // Copies the gross fibre distances unchanged; the effective centroid is not used.
        eff.YYdowneff = gross.YYdown;
        eff.YYupeff = eff.YYdowneff;
    } else {
        eff.YYdowneff = stored(t / 2.0L + eff.YYceff);
        // For example, hm = 100, t = 2 and YYceff = 49 give 50 below and 52 above.
        eff.YYupeff = stored(static_cast<Real>(s.channel.hm) + t - eff.YYdowneff);
    }
    eff.WWxdowneff = stored(static_cast<Real>(eff.IIxeff) / eff.YYdowneff);
    eff.WWxupeff = stored(static_cast<Real>(eff.IIxeff) / eff.YYupeff);
    // Positive when the effective centroid lies above the gross one.
    eff.eeNy = stored(static_cast<Real>(eff.YYceff) - gross.YYcgg);
}

TEffGeometryLippedChannelPLUS channelRecord(const TEffGeometryDoubleLippedChannelPLUS &e)
{
    // Zero-initialised, so any field of the single channel's record not set below stays zero.
    TEffGeometryLippedChannelPLUS c{};
    c.he1 = e.he1;
    c.he2 = e.he2;
    c.hi = e.hi;
    c.b1e1 = e.b1e1;
    c.b1e2 = e.b1e2;
    c.b1i = e.b1i;
    c.b2e1 = e.b2e1;
    c.b2e2 = e.b2e2;
    c.b2i = e.b2i;
    c.d1e = e.d1e;
    c.d1i = e.d1i;
    c.d2e = e.d2e;
    c.d2i = e.d2i;
    c.tred1 = e.tred1;
    c.tred2 = e.tred2;
    c.rc = e.rc;
    c.t = e.t;
    c.gr11 = e.gr11;
    c.gr13 = e.gr13;
    // The side-2 constants (gr24, deltaB24, bp2, cp2, dp2) repeat side 1's, since the pair's
    // channel has equal sides.
    c.gr24 = e.gr13;
    c.deltaB11 = e.deltaB11;
    c.deltaB13 = e.deltaB13;
    c.deltaB24 = e.deltaB13;
    c.bp1 = e.bp;
    c.bp2 = e.bp;
    c.hp = e.hp;
    c.cp1 = e.cp;
    c.cp2 = e.cp;
    c.dp1 = e.dp;
    c.dp2 = e.dp;
    return c;
}

int32_t fullyEffective(const TEffGeometryDoubleLippedChannelPLUS &e)
{
    // Fully effective needs all seven tests to pass; a single ineffective width or one reduced
    // thickness gives 0.
    const bool full = ineffectiveWidthNegligible(e.b1i) && ineffectiveWidthNegligible(e.b2i)
        && ineffectiveWidthNegligible(e.d1i) && ineffectiveWidthNegligible(e.d2i)
        && ineffectiveWidthNegligible(e.hi) && thicknessFull(e.tred1, e.t) && thicknessFull(e.tred2, e.t);
    return full ? 1 : 0;
}

} // namespace korvane::doubleplus
