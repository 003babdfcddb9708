#include "PlateReduction.h"

#include <cmath>

#include "DistortionalBuckling.h"
#include "PlateRules.h"
#include "RoundedSlenderness.h"

namespace korvane {
namespace {

enum class ElementKind { Internal, Outstand };

Real plainRho(ElementKind kind, Real lambdaP, Real psi, Real lambdaLimit)
{
    return kind == ElementKind::Internal ? plate::rhoInternal(lambdaP, psi, lambdaLimit)
                                         : plate::rhoOutstand(lambdaP);
}

std::optional<ReducedPlate> reduceElement(const PlateDesign &design, ElementKind kind, Real b, Real t,
                                          Real kSigma, Real psi, Real lambdaLimit)
{
    if (design.rules == DesignRules::Eurocode) {
        // EN 1993-1-5 4.4(2); at the design stress scaled by 4.4(4).
        const Real lambdaP = eurocodeSlenderness(design, b, kSigma, t);
        const Real acting = design.usesDesignStress()
            ? lambdaP * plate::designStressFactor(design.SigmaComEd, design.Fy, design.GammaM0)
            : lambdaP;
        return ReducedPlate{lambdaP, plainRho(kind, acting, psi, lambdaLimit)};
    }
    // SP: slenderness through σcr; at the design stress the reduced-stress
    // form of EN 1993-1-5 Annex E replaces ρ, from λp,red.
    const plate::CriticalPlate critical = plate::slendernessSP(b, kSigma, t, design.E, design.Nu, design.Fy);
    if (!design.usesDesignStress())
        return ReducedPlate{critical.lambdaP, plainRho(kind, critical.lambdaP, psi, lambdaLimit)};
    const Real lambdaPRed = plate::reducedSlenderness(design.SigmaComEd, critical.sigmaCr);
    const auto uncapped = kind == ElementKind::Internal
        ? plate::reducedStressRhoInternalUncapped(critical.lambdaP, lambdaPRed, psi, lambdaLimit)
        : plate::reducedStressRhoOutstandUncapped(critical.lambdaP, lambdaPRed);
    const auto rho = plate::acceptedReducedStressRho(uncapped);
    if (!rho)
        return std::nullopt;
    return ReducedPlate{critical.lambdaP, *rho};
}

// The plate of a distortional pass: the slenderness λp·sqrt(χd·r); ρ by the
// plain rule, or by the Annex E form of the SP variants under StressMode 1
// (with λp,red above its limit the form always has a value).
Real rhoAtReducedStress(const PlateDesign &design, ElementKind kind, Real lambdaP, double chiD, Real psi,
                        Real lambdaLimit)
{
    const Real reduced = lambdaP * std::sqrt(chiD * distortional::iterationStressRatio(design));
    if (design.rules == DesignRules::SP && design.usesDesignStress()) {
        const auto rho = plate::acceptedReducedStressRho(
            kind == ElementKind::Internal ? plate::reducedStressRhoInternalUncapped(lambdaP, reduced, psi, lambdaLimit)
                                          : plate::reducedStressRhoOutstandUncapped(lambdaP, reduced));
        if (rho)
            return *rho;
    }
    return plainRho(kind, reduced, psi, lambdaLimit);
}

} // namespace

std::optional<ReducedPlate> reduceInternalElement(const PlateDesign &design, Real b, Real t, Real kSigma,
                                                  Real psi, Real lambdaLimit)
{
    return reduceElement(design, ElementKind::Internal, b, t, kSigma, psi, lambdaLimit);
}

std::optional<ReducedPlate> reduceOutstandElement(const PlateDesign &design, Real b, Real t, Real kSigma)
{
    return reduceElement(design, ElementKind::Outstand, b, t, kSigma, 1.0L, plate::kLambdaLimitOutstand);
}

// EN 1993-1-3 5.5.3.2(10); EN 1993-1-5 4.4(2), Annex E
Real rhoInternalAtReducedStress(const PlateDesign &design, Real lambdaP, double chiD, Real psi, Real lambdaLimit)
{
    return rhoAtReducedStress(design, ElementKind::Internal, lambdaP, chiD, psi, lambdaLimit);
}

// EN 1993-1-3 5.5.3.2(10); EN 1993-1-5 4.4(2), Annex E
Real rhoOutstandAtReducedStress(const PlateDesign &design, Real lambdaP, double chiD)
{
    return rhoAtReducedStress(design, ElementKind::Outstand, lambdaP, chiD, 1.0L, plate::kLambdaLimitOutstand);
}

} // namespace korvane
