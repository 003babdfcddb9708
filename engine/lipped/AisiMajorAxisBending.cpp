#include "AisiMajorAxisBending.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "AisiMessages.h"
#include "AisiSteps.h"
#include "EffectiveProperties.h"
#include "common/ArithmeticGuard.h"
#include "common/FullyEffective.h"
#include "common/MessageSink.h"
#include "common/AisiIteration.h"

namespace korvane::lipped {
namespace {

// Centroid of a right-angled corner arc from each tangent line, in rm (as the
// gross section).
constexpr Real kRightCornerCentroid = 1.0L - 0.637L;
constexpr Real kNeutralAxisTolerance = 0.001L;
constexpr int kMaxPasses = 50;
constexpr uint8_t kHoleFlagHoles = 1;

// The web of one estimate of the neutral axis (B2.3).
struct WebEstimate {
    Real hc = 0.0L;      // compressed part of the flat web
    Real f1 = 0.0L;      // stress at its compressed end
    Real tension = 0.0L; // its tension part
};

struct Bending {
    const AisiCase &c;
    const TGeometryFullSectionLippedChannel &g;
    Real ds = 0.0L;  // effective compression lip
    Real b = 0.0L;   // effective compression flange

    // One part of the neutral-axis sum: length and distance below the
    // mid-line of flange 2.
    struct Part {
        Real length, depth;
    };

    // The neutral axis, as its distance below the mid-line of flange 2, from
    // the parts of the section of thickness t: the effective compression lip
    // and flange, the corners, the given web parts and the tension flange and
    // lip whole.
    Real neutralAxis(const Part *web, int webCount) const
    {
        const LippedChannelGross &w = c.work;
        const Real hm = w.B;
        const Real phi1 = w.phi12, phi2 = w.phi22;
        std::array<Part, 10> parts{};
        int n = 0;
        parts[n++] = {ds, std::sin(phi2) * (ds + w.deltaB22 + w.gr22) / 2.0L};
        parts[n++] = {w.s22, w.rm22 - w.rm22 * std::sin(phi2) / phi2};
        parts[n++] = {b, 0.0L};
        parts[n++] = {w.s21, kRightCornerCentroid * w.rm21};
        for (int i = 0; i < webCount; ++i)
            parts[n++] = web[i];
        parts[n++] = {w.s11, hm - kRightCornerCentroid * w.rm11};
        parts[n++] = {c.w1, hm};
        parts[n++] = {w.s12, hm - (w.rm12 - w.rm12 * std::sin(phi1) / phi1)};
        parts[n++] = {c.d1, hm - std::sin(phi1) * w.L1p / 2.0L};
        Real area = 0.0L, moment = 0.0L;
        for (int i = 0; i < n; ++i) {
            area += parts[i].length * c.t;
            moment += parts[i].length * c.t * parts[i].depth;
        }
        return moment / area;
    }

    // B2.3 for the neutral axis yNA: writes heff, he1, hi, he2.
    WebEstimate web(Real yNA, TEffGeometryLippedChannelBend &e) const
    {
        const LippedChannelGross &w = c.work;
        const Real hm = w.B;
        WebEstimate est;
        est.hc = yNA - w.deltaB21 - w.gr21;
        const Real psi = std::fabs((hm - yNA) / yNA);
        est.f1 = c.f * est.hc / (static_cast<Real>(g.tg) / 2.0L + yNA);
        const aisi::GradientWeb web =
            aisi::gradientWeb(c.h, est.hc, psi, est.f1, c.t, c.K, static_cast<Real>(g.hg) / g.bg2);
        est.tension = web.tension;
        e.heff = stored(web.be);
        e.he2 = web.parts.atFlange;
        e.he1 = web.parts.atAxis;
        e.hi = web.parts.ineffective;
        return est;
    }

    // B2.4: the compressed web beside the hole as an unstiffened strip at the
    // stress f1; false after the holes message.
    bool holeStrip(const THoleDataAISI &holes, Real f1, TEffGeometryLippedChannelBend &e) const
    {
        const Real dh = holes.DDh;
        if (!aisi::cWebHoleLimitsMet(holeShape(holes.TypeHole), c.h, c.t, dh, holes.LLh, holes.SSh)) {
            reportMessage(kAisiHolesOutsideLimits, MessageIcon::Error);
            return false;
        }
        const Real strip = aisi::holeStripWidth(c.h, dh);
        const Real bStrip = aisi::plateRule(strip, aisi::kUnstiffened, c.t, f1, c.K).b;
        e.heff = stored(bStrip);
        e.he2 = e.heff;
        e.hi = stored((strip - bStrip) + dh);
        return true;
    }
};

} // namespace

void aisiMajorAxisBending(const TGeometryFullSectionLippedChannel &geometry, uint8_t HoleFlag, double E, double Nu,
                          double F, double Tcoat, const THoleDataAISI &holes, TGrossSectionPropertiesSingle &gross,
                          TEffGeometryLippedChannelBend &e, int32_t &FullyEffective, TEffSectionPropertiesSingle &eff)
{
    AisiCase c;
    if (!startAisiCase(geometry, E, Nu, F, Tcoat, gross, e, c, StiffenedFlanges::Flange2))
        return;
    // A hole record without meaning is refused before any effective width,
    // whether or not B2.4 takes the holes into account.
    if (!holeRecordAccepted(c, HoleFlag, holes, kAisiHolesOutsideLimits))
        return;
    const LippedChannelGross &w = c.work;
    const Real beta2 = w.phi22;

    // B3.2: the compression lip under the stress gradient of the gross section.
    // An inward lip on a wide flange over a shallow web may run past the
    // gross neutral axis with the whole of its flat part: it is whole.
    const Real yUp = gross.YYup;
    const Real y1 = static_cast<Real>(Tcoat) / 2.0L + yUp
        - std::sin(beta2) * std::tan(beta2 / 2.0L) * (static_cast<Real>(geometry.r22) + geometry.tg);
    const Real y2 = static_cast<Real>(Tcoat) / 2.0L + yUp - std::sin(beta2) * geometry.cg2;
    const Real f1 = c.f * y1 / yUp;
    const Real f2 = c.f * y2 / yUp;
    e.c2e = stored(aisi::unstiffenedGradientWidth(c.d2, f1, f2, c.t, c.K));
    e.c2i = stored(std::max(0.0L, c.d2 - e.c2e));
    checkArithmeticFaults();

    // B4: the compression flange with lip 2. A lip in tension still
    // stiffens the compressed flange's edge: it enters whole (d′s = d), and
    // its Is, the flange's k and the stiffener's reduced width ds = d·RI
    // follow as for any lip, since RI measures the stiffener's adequacy,
    // not the lip's own buckling (a lip kept at d would add area and Se).
    lipStiffenedFlange(c, c.w2, c.d2, beta2, geometry.cg2, e.c2e, c.f, e.b2e1, e.b2e2, e.b2i, e.c2e, e.c2i);
    checkArithmeticFaults();

    Bending bending{c, geometry, e.c2e, static_cast<Real>(e.b2e1) + e.b2e2};
    const Real hm = w.B;
    const Real cornerEnd21 = static_cast<Real>(w.deltaB21) + w.gr21;

    // First estimate with the whole flat web.
    const Bending::Part wholeWeb{c.h, hm / 2.0L};
    WebEstimate est = bending.web(bending.neutralAxis(&wholeWeb, 1), e);
    checkArithmeticFaults();

    const bool holeRule = HoleFlag == kHoleFlagHoles && static_cast<Real>(holes.DDh) / c.h >= aisi::kCWebHoleRatio;
    // A web whole at the first estimate is not iterated; the hole rule then
    // runs once.
    const bool iterate = e.hi > 0.0;
    if (!iterate && holeRule && !bending.holeStrip(holes, est.f1, e))
        return;
    // Iteration on the neutral axis with the web as its effective parts.
    const auto pass = [&](double) -> std::optional<double> {
        const Real lower = static_cast<Real>(e.he1) + est.tension;
        const std::array<Bending::Part, 2> webParts{{
            {e.he2, cornerEnd21 + e.he2 / 2.0L},
            {lower, cornerEnd21 + e.he2 + e.hi + lower / 2.0L},
        }};
        est = bending.web(bending.neutralAxis(webParts.data(), 2), e);
        if (holeRule && !bending.holeStrip(holes, est.f1, e))
            return std::nullopt;
        checkArithmeticFaults();
        return e.heff;
    };
    const auto finish = [&](TEffGeometryLippedChannelBend &widths, const WebEstimate &web,
                            TEffSectionPropertiesSingle &properties, int32_t &full) {
        widths.tred2 = w.t;
        checkArithmeticFaults();

        // The web next to flange 1: its effective part and the tension part;
        // with the hole rule it stops at the hole.
        Real lowerWeb = static_cast<Real>(widths.he1) + web.tension;
        if (holeRule)
            lowerWeb = std::min(lowerWeb, (c.h - holes.DDh) / 2.0L);
        const std::array<SectionElement, 11> elements{
            lipFlatPart(w, Side::One, c.d1, c.t),
            grossElement(w, kCorner12),
            flangePartAtLip(w, Side::One, c.w1, c.t),
            grossElement(w, kCorner11),
            webPart(w, lowerWeb, static_cast<Real>(w.rm11) + lowerWeb / 2.0L),
            webPart(w, widths.he2, hm - w.rm21 - widths.he2 / 2.0L),
            grossElement(w, kCorner21),
            flangePartAtWeb(w, Side::Two, widths.b2e1),
            flangePartAtLip(w, Side::Two, widths.b2e2, widths.tred2),
            grossElement(w, kCorner22),
            lipFlatPart(w, Side::Two, widths.c2e, widths.tred2),
        };
        const LipSideFibre fibre{lipFlatEnd(w, Side::One, c.d1), lipFlatEnd(w, Side::Two, widths.c2e),
                                 (c.t + widths.tred2) / 4.0L};
        writeEffectiveProperties(w, sumElements(elements), fibre, gross, properties);
        checkArithmeticFaults();
        const bool whole = ineffectiveWidthNegligible(widths.b2i) && ineffectiveWidthNegligible(widths.c2i)
            && ineffectiveWidthNegligible(widths.hi);
        full = whole ? 1 : 0;
    };
    // Flange 2 is compressed: its fibre's modulus.
    const auto compressedFibreModulus = [](const TEffGeometryLippedChannelBend &, const WebEstimate &,
                                           const TEffSectionPropertiesSingle &p, int32_t) -> Real { return p.WWxupeff; };
    (void)iterateAisiPasses(iterate, e.heff, kNeutralAxisTolerance, kMaxPasses, pass, finish, compressedFibreModulus,
                            e, est, eff, FullyEffective);
}

} // namespace korvane::lipped
