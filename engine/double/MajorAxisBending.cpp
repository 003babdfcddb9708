#include "MajorAxisBending.h"

#include <array>
#include <cmath>

#include "common/ArithmeticGuard.h"
#include "common/FullyEffective.h"
#include "common/PlateRules.h"

namespace korvane::doublelipped {
namespace {

// One part of a neutral-axis sum: length, thickness, distance from the
// midline of flange 2.
struct Part {
    Real length, thickness, depth;
};

template <std::size_t N>
Real centroidDepth(const std::array<Part, N> &parts)
{
    Real area = 0.0L, moment = 0.0L;
    for (const Part &p : parts) {
        area += p.length * p.thickness;
        moment += p.length * p.thickness * p.depth;
    }
    return moment / area;
}

// The compressed side as both neutral-axis sums take it: flange 2 at the web
// and at the lip, lip 2 (the last two at tred2), corners folded into the
// notional widths.
std::array<Part, 3> compressedSide(const DoubleChannel &dc, const TEffGeometryDoubleLippedChannel &e)
{
    const Real gr = dc.gr, t = dc.t;
    return {{{e.b2e1 + gr, t, 0.0L},
             {e.b2e2 + gr, e.tred2, 0.0L},
             {e.c2e + gr, e.tred2, (e.c2e + gr) / 2.0L}}};
}

// The first neutral axis: midline lengths, tension lip and flange whole,
// the whole web.
Real neutralAxisWholeWeb(const DoubleChannel &dc, const TEffGeometryDoubleLippedChannel &e)
{
    const Real t = dc.t, hw = dc.hw, cw = dc.cw, bw = dc.bw;
    const std::array<Part, 3> c = compressedSide(dc, e);
    return centroidDepth(std::array<Part, 6>{{{cw, t, hw - cw / 2.0L}, {bw, t, hw}, {hw, t, hw / 2.0L}, c[0], c[1], c[2]}});
}

// The SP neutral axis with the effective web: the tension zone below the
// previous axis, he1 above it, he2 with the corner width at flange 2.
Real neutralAxisEffectiveWeb(const DoubleChannel &dc, const TEffGeometryDoubleLippedChannel &e, Real ycPrevious)
{
    const Real t = dc.t, hw = dc.hw, cw = dc.cw, bw = dc.bw, gr = dc.gr;
    const Real ht = hw - ycPrevious;
    const std::array<Part, 3> c = compressedSide(dc, e);
    return centroidDepth(std::array<Part, 8>{{{cw, t, hw - cw / 2.0L},
                                              {bw, t, hw},
                                              {ht, t, hw - ht / 2.0L},
                                              {e.he1, t, (hw - ht) - e.he1 / 2.0L},
                                              {e.he2 + gr, t, (e.he2 + gr) / 2.0L},
                                              c[0], c[1], c[2]}});
}

// EN 1993-1-5 Table 4.1 for the neutral axis yc: ψ = (yc − hw)/yc, kσ by
// rows K4 and K6, the slenderness of the whole notional web hp; EC limit
// 0.5 + sqrt(0.085 − 0.055ψ), SP 0.673. Writes he1, he2, hi; empty after
// the SP refusal.
std::optional<ReducedPlate> reduceWeb(DesignRules rules, const PlateDesign &design, const DoubleChannel &dc, Real yc,
                                      TEffGeometryDoubleLippedChannel &e, MajorAxisBendingTrace &trace)
{
    const Real psi = (yc - dc.hw) / yc;
    const Real kSigma = plate::kSigmaK4OrK6(psi);
    const Real limit = rules == DesignRules::Eurocode ? plate::lambdaLimitInternal(psi) : plate::kLambdaLimitUniform;
    const auto web = reduceInternalOrRefuse(design, dc.hp, dc.t, kSigma, psi, limit);
    if (!web)
        return std::nullopt;
    trace.psi = psi;
    trace.kSigma = kSigma;
    trace.web = *web;
    const Real compressed = yc - dc.gr;
    const Real beff = web->rho * compressed;
    if (rules == DesignRules::Eurocode) {
        // he1 holds the tension zone below the neutral axis.
        e.he1 = stored(0.6L * beff + (dc.hw - yc) - dc.gr);
        e.he2 = stored(0.4L * beff);
        e.hi = stored(static_cast<Real>(dc.hp) - e.he1 - e.he2);
    } else {
        e.he1 = stored(0.6L * beff);
        e.he2 = stored(0.4L * beff);
        e.hi = stored(compressed - e.he1 - e.he2);
    }
    return web;
}

void wholeTensionSide(const DoubleChannel &dc, TEffGeometryDoubleLippedChannel &e)
{
    e.b1e1 = stored(static_cast<Real>(dc.bp) / 2.0L);
    e.b1e2 = e.b1e1;
    e.b1i = 0.0;
    e.c1e = dc.cp;
    e.c1i = 0.0;
    e.tred1 = dc.t;
}

bool runChain(DesignRules rules, const StressCaseArguments &a, TGrossSectionPropertiesDouble &gross,
              TEffGeometryDoubleLippedChannel &e, int32_t &FullyEffective, TEffSectionPropertiesDouble &eff,
              MajorAxisBendingTrace &trace)
{
    DoubleChannel dc;
    CheckedStresses checked;
    if (!startStressCase(rules, a, CornerModel::QuarterAnnulus, gross, e, dc, checked))
        return false;
    const PlateDesign design = plateDesign(rules, a.StressMode, a.E, a.Nu, checked);

    const auto flange = reduceUniformFlange(design, dc, e.b2e1, e.b2e2, e.b2i);
    if (!flange)
        return false;
    trace.flange2 = *flange;
    const auto lip = reduceLip(design, dc, e.c2e, e.c2i);
    if (!lip)
        return false;
    trace.lip2 = *lip;
    checkArithmeticFaults();

    // EN 1993-1-3 5.5.3.2 with one compressed flange: kf = 0.
    if (a.DistFlag == kTreatStiffeners) {
        constexpr double kOneFlangeCompressed = 0.0;
        const Real stress = distortional::referenceStress(design);
        const FlangeWithLip widths = flange2(e);
        trace.stiffener = treatStiffener(
            dc, widths,
            [&](const StiffenerSection &section) {
                return stiffenerBuckling(design.E, design.Nu, stress, dc, section, section.Xs, kOneFlangeCompressed);
            },
            [&](double chiD) {
                resplitStiffenerPlates(
                    dc, rhoInternalAtReducedStress(design, flange->lambdaP, chiD, 1.0L, plate::kLambdaLimitUniform),
                    rhoOutstandAtReducedStress(design, lip->lambdaP, chiD), widths);
            });
        e.b2i = stored(static_cast<Real>(dc.bp) - e.b2e1 - e.b2e2);
        e.tred2 = reducedThickness(dc, trace.stiffener);
    } else {
        e.tred2 = dc.t;
    }
    checkArithmeticFaults();

    trace.ycFirst = stored(neutralAxisWholeWeb(dc, e));
    if (!reduceWeb(rules, design, dc, trace.ycFirst, e, trace))
        return false;
    checkArithmeticFaults();
    if (rules == DesignRules::SP && e.hi > 0.0) {
        const RelativeIteration loop = iterateUntilSettled(
            trace.ycFirst, kNeutralAxisTolerance, kMaxNeutralAxisPasses, [&](double ycPrevious) -> std::optional<double> {
                const double yc = stored(neutralAxisEffectiveWeb(dc, e, ycPrevious));
                if (!reduceWeb(rules, design, dc, yc, e, trace))
                    return std::nullopt;
                ++trace.neutralAxisPasses;
                return yc;
            });
        if (loop.refused)
            return false;
        checkArithmeticFaults();
    }

    wholeTensionSide(dc, e);
    // The web next to flange 1: EC he1 itself; SP what lies below he2 and hi.
    const Real webAtFlange1 = rules == DesignRules::Eurocode
        ? static_cast<Real>(e.he1)
        : static_cast<Real>(dc.hp) - e.he2 - e.hi;
    writeEffectiveProperties(dc, effectiveElements(dc, notionalFlats(dc, e, webAtFlange1, e.he2)), gross, eff);
    if (rules == DesignRules::Eurocode) {
        FullyEffective = fullyEffective(e, dc.t);
    } else {
        const bool full = ineffectiveWidthNegligible(e.b2i) && ineffectiveWidthNegligible(e.c2i)
            && ineffectiveWidthNegligible(e.hi) && thicknessFull(e.tred2, dc.t);
        FullyEffective = full ? 1 : 0;
    }
    return true;
}

} // namespace

void majorAxisBending(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesDouble &gross,
                      TEffGeometryDoubleLippedChannel &effGeom, int32_t &FullyEffective,
                      TEffSectionPropertiesDouble &eff, MajorAxisBendingTrace *trace)
{
    MajorAxisBendingTrace local;
    (void)runChain(rules, args, gross, effGeom, FullyEffective, eff, trace ? *trace : local);
}

} // namespace korvane::doublelipped
