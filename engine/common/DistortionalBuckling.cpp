/*
 * Carries out the EN 1993-1-3 distortional buckling chain of an edge stiffener: spring stiffness K
 * gives σcr,s, which with the reference stress gives λd and then χd. The helpers choose the stress
 * by StressMode and rules, and turn χd into a reduced thickness capped at t.
 */
#include "DistortionalBuckling.h"

namespace korvane::distortional {
namespace {

// EN 1993-1-3 (5.12a–c).
constexpr Real kLambdaFull = 0.65L;
constexpr Real kLambdaElastic = 1.38L;
constexpr Real kLinearIntercept = 1.47L;
constexpr Real kLinearSlope = 0.723L;
constexpr Real kElasticNumerator = 0.66L;

} // namespace

// EN 1993-1-3 5.5.3.1(5), eq. (5.10b)
Real springStiffness(Real E, Real nu, Real t, Real b1, Real b2, Real hw, Real kf)
{
    // This is the plate term E·t³/(4(1−ν²)) of eq. (5.10b), later divided by the lever terms.
    const Real plateRigidity = E * t * t * t / (4.0L * (1.0L - nu * nu));
    return plateRigidity / (b1 * b1 * hw + b1 * b1 * b1 + 0.5L * b1 * b2 * hw * kf);
}

// EN 1993-1-3 5.5.3.2(7), eq. (5.15)
Real criticalStress(Real K, Real E, Real Is, Real As) { return 2.0L * std::sqrt(K * E * Is) / As; }

// EN 1993-1-3 5.5.3.1(7), eq. (5.12d)
Real slenderness(Real stress, Real sigmaCr) { return std::sqrt(stress / sigmaCr); }

// EN 1993-1-3 5.5.3.1(7), eq. (5.12a–c)
Real reductionFactor(Real lambdaD)
{
    // For example, λd = 1.0 gives 1.47 − 0.723 = 0.747, and λd = 0.66 gives 1.47 − 0.47718 =
    // 0.99282.
    if (lambdaD <= kLambdaFull)
        return 1.0L;
    if (lambdaD < kLambdaElastic)
        return kLinearIntercept - kLinearSlope * lambdaD;
    // For example, λd = 2.0 gives 0.66 / 2 = 0.33.
    return kElasticNumerator / lambdaD;
}

// EN 1993-1-3 5.5.3.1(5), 5.5.3.2(7), 5.5.3.1(7)
StiffenerBucklingValues stiffenerBuckling(Real E, Real nu, Real t, Real b1, Real b2, Real hw, Real kf, Real Is,
                                          Real As, Real stress)
{
    StiffenerBucklingValues v;
    // Each step reads the value already rounded into v, so the chain gives the same result as one
    // computed in doubles.
    v.K = stored(springStiffness(E, nu, t, b1, b2, hw, kf));
    v.sigmaCr = stored(criticalStress(v.K, E, Is, As));
    v.lambdaD = stored(slenderness(stress, v.sigmaCr));
    v.chiD = stored(reductionFactor(v.lambdaD));
    return v;
}

// EN 1993-1-3 5.5.3.2(3), with the design stress of 5.5.3.2(10)
Real referenceStress(const PlateDesign &design)
{
    if (design.usesDesignStress())
        return design.SigmaComEd;
    // Under SP the yield stress enters without γM0.
    return design.rules == DesignRules::Eurocode ? design.Fy / design.GammaM0 : design.Fy;
}

// EN 1993-1-3 5.5.3.2(10): λp,red = λp·sqrt(χd·σcom,Ed/(fy/γM0))
Real iterationStressRatio(const PlateDesign &design)
{
    if (!design.usesDesignStress())
        return 1.0L;
    // For example, Eurocode with σcom,Ed = 20, fy = 35 and γM0 = 1 gives a ratio of 20/35 ≈ 0.571.
    return design.rules == DesignRules::Eurocode ? design.SigmaComEd / (design.Fy / design.GammaM0)
                                                 : design.SigmaComEd / design.Fy;
}

// EN 1993-1-3 5.5.3.2(12), eq. (5.17)
Real reducedThickness(Real t, Real chiD, Real As)
{
    Real reducedArea = chiD * As;
    // The cap takes effect only when χd exceeds 1, as just above λd = 0.65. For example, χd =
    // 0.747 with t = 0.2 gives tred = 0.1494.
    if (reducedArea > As)
        reducedArea = As;
    return t * reducedArea / As;
}

// EN 1993-1-3 5.5.3.2(12), eq. (5.17), with the stress at the stiffener
Real reducedThicknessAtStress(Real t, Real chiD, Real As, Real designStress, Real stiffenerStress)
{
    // The negated comparison also returns t when the stress is NaN.
    if (!(stiffenerStress > 0.0L))
        return t;
    Real reducedArea = chiD * As * designStress / stiffenerStress;
    // For example, χd = 0.8, As = 2, σd = 30 and σs = 20 give 2.4, which is capped to 2, so tred =
    // t.
    if (reducedArea > As)
        reducedArea = As;
    return t * reducedArea / As;
}

} // namespace korvane::distortional
