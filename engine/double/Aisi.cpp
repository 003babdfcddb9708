#include "Aisi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "DoubleChannel.h"
#include "DoubleMessages.h"
#include "common/AisiHoleVerdict.h"
#include "common/AisiRules.h"
#include "common/AisiStress.h"
#include "common/ArithmeticGuard.h"
#include "common/FullyEffective.h"
#include "common/MessageSink.h"
#include "common/AisiIteration.h"

namespace korvane::doublelipped {
namespace {

constexpr uint8_t kHoleFlagHoles = 1;
constexpr Real kNeutralAxisTolerance = 0.001L;
constexpr int kMaxPasses = 50;

// What both procedures derive once the gross step has run.
struct AisiDouble : AisiStress {
    DoubleChannel dc;
    Real t = 0.0L;
    Real h = 0.0L, w = 0.0L, d = 0.0L; // flat widths of web, flange, lip
};

// The gross step; then lips beyond the range of B4 (D/w > 0.8; both
// procedures treat the flanges as flanges with a lip edge stiffener) are
// refused before any effective width; then the stress test. False after
// either message.
bool start(const TGeometryDoubleLippedChannel &geometry, double E, double Nu, double F, double Tcoat,
           TEffGeometryDoubleLippedChannel &effGeom, TGrossSectionPropertiesDouble &gross, AisiDouble &c)
{
    c.dc = prepareDoubleChannel(geometry, Tcoat, CornerModel::QuarterAnnulus);
    if (!grossSectionStep(c.dc, effGeom, gross))
        return false;
    checkArithmeticFaults();
    if (!aisi::lipWithinEdgeStiffenerRange(c.dc.cg, c.dc.Lb)) {
        reportMessage(kAisiLipBeyondStiffenerRange, MessageIcon::Error);
        return false;
    }
    const std::optional<AisiStress> stress = aisiStress(F, E, Nu, kAisiZeroStress);
    if (!stress)
        return false;
    static_cast<AisiStress &>(c) = *stress;
    c.t = c.dc.t;
    c.h = c.dc.Lh;
    c.w = c.dc.Lb;
    c.d = c.dc.Lc;
    checkArithmeticFaults();
    return true;
}

// The twelve parts of one channel at full thickness from flat widths;
// webAtFlange1 is he1 (uniform compression) or he1 + ht (bending).
void writeAisiEffectiveProperties(const AisiDouble &c, const TEffGeometryDoubleLippedChannel &e, Real webAtFlange1,
                                  const TGrossSectionPropertiesDouble &gross, TEffSectionPropertiesDouble &eff)
{
    EffectiveFlats f;
    f.lip1 = e.c1e;
    f.flange1AtLip = e.b1e2;
    f.flange1AtWeb = e.b1e1;
    f.webAtFlange1 = webAtFlange1;
    f.webAtFlange2 = e.he2;
    f.flange2AtWeb = e.b2e1;
    f.flange2AtLip = e.b2e2;
    f.lip2 = e.c2e;
    f.tred1 = c.t;
    f.tred2 = c.t;
    writeEffectiveProperties(c.dc, effectiveElements(c.dc, f), gross, eff);
}

// B4: flange of one side with its lip as the edge stiffener; d′ the lip's
// own effective width.
aisi::LipEdgeStiffener stiffenedFlange(const AisiDouble &c, Real dPrime)
{
    return aisi::lipEdgeStiffener(c.w, c.d, kHalfPi, c.dc.cg, dPrime, c.t, c.f, c.E, c.K);
}

} // namespace

void aisiUniformCompression(const TGeometryDoubleLippedChannel &geometry, uint8_t HoleFlag, const THoleDataAISI &holes,
                            double E, double Nu, double F, double Tcoat, TEffGeometryDoubleLippedChannel &e,
                            TGrossSectionPropertiesDouble &gross, int32_t &FullyEffective,
                            TEffSectionPropertiesDouble &eff)
{
    AisiDouble c;
    if (!start(geometry, E, Nu, F, Tcoat, e, gross, c))
        return;

    // B3.1: the lips by themselves.
    const Real dPrime = aisi::plateRule(c.d, aisi::kUnstiffened, c.t, c.f, c.K).b;
    e.c1e = stored(std::min(dPrime, c.d));
    e.c1i = stored(std::max(0.0L, c.d - e.c1e));
    e.c2e = e.c1e;
    e.c2i = e.c1i;
    // B4: the flanges with the lips as edge stiffeners, both sides alike.
    const aisi::LipEdgeStiffener s = stiffenedFlange(c, e.c1e);
    e.b1e1 = stored(s.partAtWeb);
    e.b1e2 = stored(s.partAtLip);
    e.b1i = stored(s.ineffective);
    e.b2e1 = e.b1e1;
    e.b2e2 = e.b1e2;
    e.b2i = e.b1i;
    e.c1e = stored(s.ds);
    e.c1i = stored(std::max(0.0L, c.d - e.c1e));
    e.c2e = e.c1e;
    e.c2i = e.c1i;
    checkArithmeticFaults();

    // B2.1, then B2.2 or the strips beside non-circular holes.
    aisi::UniformWebParts web = aisi::uniformWebParts(c.h, c.t, c.f, c.K);
    const auto writeWeb = [&] {
        e.he1 = stored(web.he1);
        e.he2 = e.he1;
        e.hi = stored(web.hi);
    };
    writeWeb();
    if (HoleFlag == kHoleFlagHoles) {
        if (!aisi::holeVerdictAccepted(aisi::uniformWebPartsWithHoles(aisi::holeShape(holes.TypeHole), c.h, c.t, c.f,
                                                                      c.K, holes.DDh, holes.SSh, web),
                                       kAisiHolesOutsideLimits, kAisiHoleInput))
            return;
        writeWeb();
    }
    checkArithmeticFaults();
    e.tred1 = c.dc.t;
    e.tred2 = c.dc.t;

    writeAisiEffectiveProperties(c, e, e.he1, gross, eff);
    const bool full = ineffectiveWidthNegligible(e.b1i) && ineffectiveWidthNegligible(e.b2i)
        && ineffectiveWidthNegligible(e.c1i) && ineffectiveWidthNegligible(e.c2i) && ineffectiveWidthNegligible(e.hi);
    FullyEffective = full ? 1 : 0;
}

namespace {

// The web of one neutral-axis estimate (B2.3).
struct WebEstimate {
    Real hc = 0.0L;      // compressed flat length
    Real f1 = 0.0L;      // stress at its compressed end
    Real be = 0.0L;
    Real tension = 0.0L; // tension flat length
};

struct Part {
    Real area, depth;
};

// The neutral axis from the midline of the compressed flange 2: tension lip,
// flange and corners whole, the given web parts, the compression corners,
// the effective compression flange b and lip ds, all at thickness t.
Real neutralAxis(const AisiDouble &c, Real b, Real ds, std::initializer_list<Part> web)
{
    const DoubleChannel &dc = c.dc;
    const Real t = c.t, hm = dc.hw, rm = dc.rm, a = dc.s, dr = dc.dr;
    Real area = 0.0L, moment = 0.0L;
    const auto add = [&](Real partArea, Real depth) {
        area += partArea;
        moment += partArea * depth;
    };
    add(c.d * t, hm - static_cast<Real>(dc.cw) / 2.0L);
    add(2.0L * a * t, hm - dr);
    add(c.w * t, hm);
    for (const Part &p : web)
        add(p.area, p.depth);
    add(2.0L * a * t, dr);
    add(b * t, 0.0L);
    add(ds * t, (ds + rm) / 2.0L);
    return moment / area;
}

// B2.3 for the neutral axis yNA, with the split of be: writes he1, he2, hi.
WebEstimate gradientWeb(const AisiDouble &c, Real yNA, TEffGeometryDoubleLippedChannel &e)
{
    const DoubleChannel &dc = c.dc;
    const Real hm = dc.hw;
    WebEstimate est;
    const Real yc = yNA + static_cast<Real>(dc.tg) / 2.0L;
    est.hc = yNA - dc.rm;
    const Real psi = std::fabs((hm - yNA) / yNA);
    est.f1 = c.f * est.hc / yc;
    const aisi::GradientWeb web =
        aisi::gradientWeb(c.h, est.hc, psi, est.f1, c.t, c.K, static_cast<Real>(dc.hg) / dc.bg);
    est.be = web.be;
    est.tension = web.tension;
    e.he2 = web.parts.atFlange;
    e.he1 = web.parts.atAxis;
    e.hi = web.parts.ineffective;
    return est;
}

} // namespace

void aisiMajorAxisBending(const TGeometryDoubleLippedChannel &geometry, uint8_t HoleFlag, double E, double Nu,
                          double F, double Tcoat, const THoleDataAISI &holes, TEffGeometryDoubleLippedChannel &e,
                          TGrossSectionPropertiesDouble &gross, int32_t &FullyEffective,
                          TEffSectionPropertiesDouble &eff)
{
    AisiDouble c;
    if (!start(geometry, E, Nu, F, Tcoat, e, gross, c))
        return;
    // A hole record without meaning is refused before any effective width,
    // whether or not B2.4 takes the holes into account.
    if (HoleFlag == kHoleFlagHoles
        && !aisi::holeVerdictAccepted(aisi::holeRecordCheck(aisi::holeShape(holes.TypeHole), c.h, holes.DDh),
                                      kAisiHolesOutsideLimits, kAisiHoleInput))
        return;
    const DoubleChannel &dc = c.dc;
    const Real rt = static_cast<Real>(geometry.r) + geometry.tg;

    // B3.2: lip 2 under the stress gradient of the gross section.
    const Real yUp = gross.YYup;
    const Real y1 = static_cast<Real>(geometry.hg) / 2.0L - rt;
    const Real y2 = static_cast<Real>(geometry.hg) / 2.0L - geometry.cg;
    const Real f1 = c.f * y1 / yUp, f2 = c.f * y2 / yUp;
    e.c2e = stored(aisi::unstiffenedGradientWidth(c.d, f1, f2, c.t, c.K));
    e.c2i = stored(std::max(0.0L, c.d - e.c2e));
    checkArithmeticFaults();

    // B4: flange 2 with lip 2.
    const aisi::LipEdgeStiffener s = stiffenedFlange(c, e.c2e);
    e.b2e1 = stored(s.partAtWeb);
    e.b2e2 = stored(s.partAtLip);
    e.b2i = stored(s.ineffective);
    e.c2e = stored(s.ds);
    e.c2i = stored(std::max(0.0L, c.d - e.c2e));
    const Real b = s.needed ? s.b : c.w;
    const Real ds = e.c2e;
    checkArithmeticFaults();

    // B2.3: first estimate with the whole flat web.
    const Real hm = dc.hw, rm = dc.rm;
    WebEstimate est = gradientWeb(c, neutralAxis(c, b, ds, {{c.h * c.t, hm / 2.0L}}), e);
    checkArithmeticFaults();
    const auto pass = [&](double) -> std::optional<double> {
        const Real lower = static_cast<Real>(e.he1) + est.tension;
        est = gradientWeb(
            c, neutralAxis(c, b, ds, {{e.he2 * c.t, rm + e.he2 / 2.0L}, {lower * c.t, rm + e.he2 + e.hi + lower / 2.0L}}),
            e);
        checkArithmeticFaults();
        return stored(est.be);
    };

    // B2.4: C-section web with holes, from dh/h = 0.38 on, once after the
    // iteration; holes outside the limits are refused once the tension side
    // is written.
    const Real dh = holes.DDh;
    const bool holeRule = HoleFlag == kHoleFlagHoles && dh / c.h >= aisi::kCWebHoleRatio;
    const bool holesRefused =
        holeRule && !aisi::cWebHoleLimitsMet(aisi::holeShape(holes.TypeHole), c.h, c.t, dh, holes.LLh, holes.SSh);
    const auto finish = [&](TEffGeometryDoubleLippedChannel &widths, const WebEstimate &web,
                            TEffSectionPropertiesDouble &properties, int32_t &full) {
        // The tension side whole.
        widths.c1e = stored(c.d);
        widths.c1i = 0.0;
        widths.b1e1 = stored(c.w / 2.0L);
        widths.b1e2 = widths.b1e1;
        widths.b1i = 0.0;
        widths.tred1 = dc.t;
        widths.tred2 = dc.t;
        checkArithmeticFaults();
        if (holesRefused)
            return;

        // The compressed web beside the hole an unstiffened strip at the last
        // web stress; the web part next to flange 1 stops at the hole.
        Real webAtFlange1 = static_cast<Real>(widths.he1) + web.tension;
        if (holeRule) {
            const Real strip = aisi::holeStripWidth(c.h, dh);
            const Real bStrip = aisi::plateRule(strip, aisi::kUnstiffened, c.t, web.f1, c.K).b;
            widths.he2 = stored(bStrip);
            widths.hi = stored((strip - bStrip) + dh);
            webAtFlange1 = std::min(webAtFlange1, (c.h - dh) / 2.0L);
        }
        checkArithmeticFaults();

        writeAisiEffectiveProperties(c, widths, webAtFlange1, gross, properties);
        const bool whole = ineffectiveWidthNegligible(widths.b2i) && ineffectiveWidthNegligible(widths.c2i)
            && ineffectiveWidthNegligible(widths.hi);
        full = whole ? 1 : 0;
    };
    // Flange 2 is compressed: its fibre's modulus.
    const auto compressedFibreModulus = [](const TEffGeometryDoubleLippedChannel &, const WebEstimate &,
                                           const TEffSectionPropertiesDouble &p, int32_t) -> Real { return p.WWxupeff; };
    // B2.3: the iteration with the effective web while it has an ineffective
    // part after the first estimate.
    (void)iterateAisiPasses(e.hi > 0.0, stored(est.be), kNeutralAxisTolerance, kMaxPasses, pass, finish,
                            compressedFibreModulus, e, est, eff, FullyEffective);
    if (holesRefused)
        reportMessage(kAisiHolesOutsideLimits, MessageIcon::Error);
}

} // namespace korvane::doublelipped
