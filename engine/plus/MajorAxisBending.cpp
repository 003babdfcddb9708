#include "LoadCases.h"
#include "MajorAxisEffectiveSection.h"

#include <algorithm>
#include <cmath>

#include "EffectiveSection.h"
#include "PlusMessages.h"
#include "PlusPlates.h"
#include "PlusStiffener.h"
#include "StressCaseStart.h"
#include "common/ArithmeticGuard.h"
#include "common/PlateRules.h"
#include "common/RelativeIteration.h"

namespace korvane::plus {
namespace {

constexpr Real kSigmaReturn = 0.43L;
// EN 1993-1-5 Table 4.1, ψ < 0: beff split 0.4 at the compressed edge
// (flange 2), 0.6 towards the neutral axis.
constexpr Real kShareAtCompressedEdge = 0.4L;
constexpr Real kShareAtNeutralAxis = 0.6L;
// The SP neutral axis settles when it moves by less than this relative to
// its new place, or after this many passes.
constexpr Real kNeutralAxisTolerance = 0.001L;
constexpr int kMaxNeutralAxisPasses = 50;
// One compressed flange: the other stiffener has no weight in the spring.
constexpr double kOneFlangeCompressed = 0.0;

// The parts of the section that the neutral axis sees, measured from the
// midline of flange 2 towards flange 1: side 1 whole at t, the compressed
// flange-2 parts, lip 2 and return 2 at tred2. Each return's lever arm adds
// sin u times its whole projected length (not half of it), as these sections
// have always been computed.
struct FixedParts {
    Real area = 0.0L;
    Real moment = 0.0L;
};

FixedParts fixedParts(const PlusSection &s, const TEffGeometryLippedChannelPLUS &e)
{
    const SideGeometry &a = s.side1, &b = s.side2;
    const Real t = s.t, tred2 = e.tred2, hm = s.hm;
    const Real return2 = static_cast<Real>(e.d2e) + b.gr;
    FixedParts p;
    p.area = a.dm * t + a.cm * t + a.bm * t + (static_cast<Real>(e.b2e1) + s.gr11) * t
        + (static_cast<Real>(e.b2e2) + s.gr11) * tred2 + b.cm * tred2 + return2 * tred2;
    p.moment = (hm - a.cm - std::sin(static_cast<Real>(a.u)) * a.dm) * a.dm * t + (hm - a.cm / 2.0L) * a.cm * t
        + a.bm * hm * t + (b.cm * b.cm / 2.0L) * tred2 + (b.cm + std::sin(static_cast<Real>(b.u)) * return2) * return2 * tred2;
    return p;
}

// The neutral axis with the whole web at t (EN 1993-1-3 5.5.2, first step).
double neutralAxisWholeWeb(const PlusSection &s, const TEffGeometryLippedChannelPLUS &e)
{
    const FixedParts p = fixedParts(s, e);
    const Real t = s.t, hm = s.hm;
    return stored((p.moment + hm * hm / 2.0L * t) / (p.area + hm * t));
}

// The neutral axis with the web split at its zones: the tension zone ht, he1
// below the previous neutral axis and he2 below flange 2, each effective
// part's lever including the corner width.
double neutralAxisWebInZones(const PlusSection &s, const TEffGeometryLippedChannelPLUS &e, double yPrevious)
{
    const FixedParts p = fixedParts(s, e);
    const Real t = s.t, hm = s.hm;
    const Real ht = hm - yPrevious;
    const Real he1 = e.he1, he2 = static_cast<Real>(e.he2) + s.gr11;
    const Real area = p.area + ht * t + he1 * t + he2 * t;
    const Real moment = p.moment + (hm - ht / 2.0L) * ht * t + (yPrevious - (he1 + s.gr11) / 2.0L) * he1 * t
        + (he2 * he2 / 2.0L) * t;
    return stored(moment / area);
}

// EN 1993-1-5 4.4(2), Table 4.1: the web under the stress ratio of the
// neutral axis yc, its compressed zone bc = yc − gr11 split 0.6/0.4.
bool reduceWeb(const PlateDesign &design, const PlusSection &s, double yc, TEffGeometryLippedChannelPLUS &e)
{
    const Real psi = (static_cast<Real>(yc) - s.hm) / yc;
    const auto web = reduceInternal(design, s.hp, s.t, plate::kSigmaK4OrK6(psi), psi, plate::lambdaLimitInternal(psi),
                                    kReductionFactorNegative);
    if (!web)
        return false;
    const Real bc = static_cast<Real>(yc) - s.gr11;
    const Real beff = web->rho * bc;
    e.he1 = stored(kShareAtNeutralAxis * beff);
    e.he2 = stored(kShareAtCompressedEdge * beff);
    e.hi = stored(bc - e.he1 - e.he2);
    return true;
}

// EN 1993-1-3 5.5.3.2(10) on stiffener 2 alone.
ReducedStiffenerPass flange2Pass(const PlateDesign &design, const PlusSection &s, TEffGeometryLippedChannelPLUS &e,
                                 ReducedPlate flange, ReducedPlate ret)
{
    return [=, &s, &e](double chiD) {
        const Real bp = s.side2.bp, dp = s.side2.dp;
        const Real rhoFlange = rhoInternalAtReducedStress(design, flange.lambdaP, chiD, 1.0L, plate::kLambdaLimitUniform);
        Real atLip = 0.5L * std::min(rhoFlange * bp, bp);
        if (static_cast<Real>(e.b2e1) + atLip > bp)
            atLip = bp - e.b2e1;
        e.b2e2 = stored(atLip);
        e.b2i = stored(bp - e.b2e1 - e.b2e2);
        const Real rhoReturn = rhoOutstandAtReducedStress(design, ret.lambdaP, chiD);
        e.d2e = stored(std::min(rhoReturn * dp, dp));
        e.d2i = stored(dp - e.d2e);
        return StiffenerWidths{e.b2e2, e.d2e};
    };
}

bool runChain(DesignRules rules, const StressCaseArguments &a, TGrossSectionPropertiesSingle &gross,
              TEffGeometryLippedChannelPLUS &e, int32_t &FullyEffective, TEffSectionPropertiesSingle &eff)
{
    StressCaseStart start;
    const char *shearCentre = rules == DesignRules::Eurocode ? kShearCentreWarningMajorAxis : kShearCentreWarning;
    if (!startStressCase(rules, a, shearCentre, gross, e, start))
        return false;
    if (!majorAxisEffectiveWidths(start.design, a.DistFlag, start.work, e))
        return false;
    writeMajorAxisEffectiveProperties(start.work, e, gross, eff);
    FullyEffective = fullyEffective(e);
    return true;
}

} // namespace

bool majorAxisEffectiveWidths(const PlateDesign &design, uint8_t DistFlag, const PlusSection &s,
                              TEffGeometryLippedChannelPLUS &e)
{
    // Flange 2, uniformly compressed, and return 2.
    const Real bp2 = s.side2.bp, dp2 = s.side2.dp;
    const auto flange = reduceInternal(design, bp2, s.t, plate::kSigmaUniform, 1.0L, plate::kLambdaLimitUniform,
                                       kReductionFactorNegative);
    if (!flange)
        return false;
    const plate::EffectiveParts parts = plate::splitUniform(bp2, flange->rho);
    e.b2e1 = stored(parts.be1);
    e.b2e2 = stored(parts.be2);
    e.b2i = stored(bp2 - e.b2e1 - e.b2e2);
    const auto ret = reduceOutstand(design, dp2, s.t, kSigmaReturn, kReductionFactorNegative);
    if (!ret)
        return false;
    e.d2e = stored(ret->rho * dp2);
    e.d2i = stored(dp2 - e.d2e);
    checkArithmeticFaults();

    if (DistFlag == kTreatStiffeners) {
        const StiffenerSection section = plusStiffenerSection(s, Side::Two, {e.b2e2, e.d2e});
        const StiffenerBuckling first = stiffenerBuckling(design, s, Side::Two, section, 0.0, kOneFlangeCompressed);
        const StiffenerOutcome outcome = refineStiffener(design, s, Side::Two, first, 0.0, kOneFlangeCompressed,
                                                         flange2Pass(design, s, e, *flange, *ret));
        e.tred2 = uniformReducedThickness(s, outcome);
        e.b2i = stored(bp2 - e.b2e1 - e.b2e2);
    } else {
        e.tred1 = s.t;
        e.tred2 = s.t;
    }
    checkArithmeticFaults();

    // The web at the neutral axis of the partly effective section; the SP
    // rules move the axis with the web's zones until it settles.
    const double yc = neutralAxisWholeWeb(s, e);
    if (!reduceWeb(design, s, yc, e))
        return false;
    if (design.rules == DesignRules::SP && e.hi > 0.0) {
        const RelativeIteration axis = iterateUntilSettled(
            yc, kNeutralAxisTolerance, kMaxNeutralAxisPasses, [&](double yPrevious) -> std::optional<double> {
                const double next = neutralAxisWebInZones(s, e, yPrevious);
                if (!reduceWeb(design, s, next, e))
                    return std::nullopt;
                return next;
            });
        if (axis.refused)
            return false;
    }
    checkArithmeticFaults();

    // The tension side stays whole at t.
    e.d1e = s.side1.dp;
    e.d1i = 0.0;
    e.b1e1 = stored(static_cast<Real>(s.side1.bp) / 2.0L);
    e.b1e2 = e.b1e1;
    e.b1i = 0.0;
    e.tred1 = s.t;

    return true;
}

void writeMajorAxisEffectiveProperties(const PlusSection &s, const TEffGeometryLippedChannelPLUS &e,
                                       const TGrossSectionPropertiesSingle &gross, TEffSectionPropertiesSingle &eff)
{
    writeEffectiveProperties(s, elementsMajorAxis(s, e), e, gross, eff);
    checkArithmeticFaults();
}

void majorAxisBending(DesignRules rules, const StressCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                      TEffGeometryLippedChannelPLUS &effGeom, int32_t &FullyEffective,
                      TEffSectionPropertiesSingle &eff)
{
    (void)runChain(rules, args, gross, effGeom, FullyEffective, eff);
}

} // namespace korvane::plus
