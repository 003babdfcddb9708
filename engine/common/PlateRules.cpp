/*
 * Implements the plate rules. The anonymous helpers hold the constants and the ρ terms that the
 * plain reduction factors of 4.4(2) and the SP reduced-stress forms share, so both evaluate one
 * formula. A caller takes kσ from ψ, λp from one slenderness form, and ρ from rhoInternal or
 * rhoOutstand; in the SP form it instead passes an uncapped factor through
 * acceptedReducedStressRho. It then takes the effective parts from a split. No function keeps
 * state, and each result depends only on its arguments.
 */
#include "PlateRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane::plate {
namespace {

// ρ = 1 is both the value returned at or below a limit and the cap that capped applies.
constexpr Real kFullyEffective = 1.0L;

// EN 1993-1-5 4.4(2): 0.055(3 + ψ) of the internal element.
constexpr Real kInternalTermFactor = 0.055L;
constexpr Real kInternalTermOffset = 3.0L;
constexpr Real kOutstandTerm = 0.188L;
constexpr Real kLimitBase = 0.5L;
constexpr Real kLimitConstant = 0.085L;
constexpr Real kLimitPsiFactor = 0.055L;

// SP 16.13330 reduced-stress correction with the constants of EN 1993-1-5 E.
constexpr Real kReducedStressFactor = 0.18L;
constexpr Real kReducedStressPole = 0.6L;

// EN 1993-1-3 5.5.3.2(5).
constexpr Real kEdgeFoldMinimum = 0.5L;
constexpr Real kEdgeFoldRatioLimit = 0.35L;
constexpr Real kEdgeFoldFactor = 0.83L;
constexpr Real kTwoThirds = 2.0L / 3.0L;

// EN 1993-1-5 Table 4.1 coefficients.
constexpr Real kK2Numerator = 8.2L;
constexpr Real kK2Offset = 1.05L;
constexpr Real kK4Linear = 6.29L;
constexpr Real kK4Quadratic = 9.78L;
constexpr Real kK6Factor = 5.98L;
constexpr Real kK6LowestPsi = -3.0L;

// EN 1993-1-5 Table 4.2, the free edge the more compressed.
constexpr Real kOutstandFreeEdgeConstant = 0.57L;
constexpr Real kOutstandFreeEdgeLinear = 0.21L;
constexpr Real kOutstandFreeEdgeQuadratic = 0.07L;
constexpr Real kOutstandLowestPsi = -3.0L;

// 12(1 − ν²) of the plate's flexural rigidity.
Real plateRigidityDivisor(Real nu) { return 12.0L * (1.0L - nu * nu); }

Real internalTerm(Real lambdaP, Real psi)
{
    // This divides by λp², so this file reaches it only above a limit. At λp = 1, ψ = 1 it gives
    // (1 − 0.22)/1 = 0.78.
    return (lambdaP - kInternalTermFactor * (kInternalTermOffset + psi)) / (lambdaP * lambdaP);
}

Real outstandTerm(Real lambdaP) { return (lambdaP - kOutstandTerm) / (lambdaP * lambdaP); }

// The cap is needed just past the limit: at λp = 0.673, ψ = 1 the internal term is 0.453/0.4529 ≈
// 1.0002.
Real capped(Real rho) { return rho > kFullyEffective ? kFullyEffective : rho; }

// The Annex E correction 0.18(λp − λp,red)/(λp − 0.6); empty where λp is 0
// or 0.6 (the correction has no value).
std::optional<Real> reducedStressCorrection(Real lambdaP, Real lambdaPRed)
{
    // The comparisons are exact, so a λp merely near 0.6 passes and the correction then grows
    // without bound.
    if (lambdaP == 0.0L || lambdaP == kReducedStressPole)
        return std::nullopt;
    // The correction is zero when λp,red = λp. At λp = 1, λp,red = 0.8 it is 0.18·0.2/0.4 = 0.09.
    return kReducedStressFactor * (lambdaP - lambdaPRed) / (lambdaP - kReducedStressPole);
}

} // namespace

// EN 1993-1-5 Table 4.1
Real kSigmaK2(Real psi) { return kK2Numerator / (kK2Offset + psi); }

// EN 1993-1-5 Table 4.1
Real kSigmaK4(Real psi) { return kSigmaPsiZero - kK4Linear * psi + kK4Quadratic * psi * psi; }

// EN 1993-1-5 Table 4.1
Real kSigmaK6(Real psi)
{
    const Real span = 1.0L - psi;
    // At ψ = −2 this gives 5.98·3² = 53.82.
    return kK6Factor * span * span;
}

// EN 1993-1-5 Table 4.1, rows 0 > ψ ≥ −1 and −1 > ψ > −3
Real kSigmaK4OrK6(Real psi)
{
    if (psi >= -1.0L)
        return kSigmaK4(psi);
    // Below −3 the argument is held at −3, so kσ stays at 5.98·4² = 95.68.
    return kSigmaK6(psi > kK6LowestPsi ? psi : kK6LowestPsi);
}

// EN 1993-1-5 Table 4.1
Real kSigmaInternalByRange(Real psi)
{
    if (psi >= 1.0L)
        return kSigmaUniform;
    if (psi > 0.0L)
        return kSigmaK2(psi);
    // Exact equality picks the table constants. A ψ just above 0 goes through K2, whose 8.2/1.05 ≈
    // 7.81 meets K3.
    if (psi == 0.0L)
        return kSigmaPsiZero;
    if (psi > -1.0L)
        return kSigmaK4(psi);
    // Exactly −1 gives 23.9 here, while kSigmaK4OrK6 gives K4's 23.88 at the same ψ.
    if (psi == -1.0L)
        return kSigmaPsiMinusOne;
    if (psi > kK6LowestPsi)
        return kSigmaK6(psi);
    return kSigmaK6(kK6LowestPsi);
}

// EN 1993-1-5 Table 4.2
Real kSigmaOutstandFreeEdge(Real psi)
{
    // ψ is clamped at −3. At ψ = 1 the result is 0.57 − 0.21 + 0.07 = 0.43.
    const Real p = psi > kOutstandLowestPsi ? psi : kOutstandLowestPsi;
    return kOutstandFreeEdgeConstant - kOutstandFreeEdgeLinear * p + kOutstandFreeEdgeQuadratic * p * p;
}

// EN 1993-1-3 5.5.3.2(5)
Real edgeFoldRatio(Real cp, Real bp, Real alpha) { return cp * std::sin(kPi - alpha) / bp; }

// EN 1993-1-3 5.5.3.2(5), eq. (5.13b)
Real kSigmaEdgeFold(Real ratio)
{
    if (ratio <= kEdgeFoldRatioLimit)
        return kEdgeFoldMinimum;
    // The early return keeps the logarithm's argument positive. At ratio 0.475, (0.125)^(2/3) =
    // 0.25, which gives 0.5 + 0.83·0.25 = 0.7075.
    return kEdgeFoldFactor * std::exp(kTwoThirds * std::log(ratio - kEdgeFoldRatioLimit)) + kEdgeFoldMinimum;
}

// EN 1993-1-5 4.4(2): λp = sqrt(fy/σcr) written with b/t
Real slendernessEurocode(Real b, Real kSigma, Real t, Real E, Real nu, Real fy)
{
    // The root is sqrt(12(1 − ν²)/π²·fy/(E·kσ)). At ν = 0.3 its ν and π part alone is about 1.052.
    return std::sqrt(plateRigidityDivisor(nu) * fy / (kPi * kPi * E * kSigma)) * (b / t);
}

// EN 1993-1-5 4.4(2) through σcr (A.1)
CriticalPlate slendernessSP(Real b, Real kSigma, Real t, Real E, Real nu, Real fy)
{
    // The early return comes before σcr would divide by b² = 0.
    if (b == 0.0L)
        return {std::numeric_limits<Real>::infinity(), 0.0L};
    const Real sigmaCr = kPi * kPi * kSigma * E * t * t / (plateRigidityDivisor(nu) * b * b);
    return {sigmaCr, std::sqrt(fy / sigmaCr)};
}

// EN 1993-1-5 4.4(4)
Real designStressFactor(Real sigmaComEd, Real fy, Real gammaM0) { return std::sqrt(sigmaComEd / (fy / gammaM0)); }

// EN 1993-1-5 4.4(2)
Real lambdaLimitInternal(Real psi)
{
    // The limit is 0.5 + sqrt(0.03) ≈ 0.673 at ψ = 1 and 0.5 + sqrt(0.14) ≈ 0.874 at ψ = −1.
    return kLimitBase + std::sqrt(kLimitConstant - kLimitPsiFactor * psi);
}

// EN 1993-1-5 4.4(2), eq. (4.2)
Real rhoInternal(Real lambdaP, Real psi, Real lambdaLimit)
{
    if (lambdaP <= lambdaLimit)
        return kFullyEffective;
    return capped(internalTerm(lambdaP, psi));
}

// EN 1993-1-5 4.4(2), eq. (4.3)
Real rhoOutstand(Real lambdaP)
{
    if (lambdaP <= kLambdaLimitOutstand)
        return kFullyEffective;
    return capped(outstandTerm(lambdaP));
}

// SP 16.13330 with EN 1993-1-5 E.2
Real reducedSlenderness(Real sigmaComEd, Real sigmaCr) { return std::sqrt(sigmaComEd / sigmaCr); }

// SP 16.13330 with EN 1993-1-5 E.2(1), internal element
std::optional<Real> reducedStressRhoInternalUncapped(Real lambdaP, Real lambdaPRed, Real psi, Real lambdaLimit)
{
    // The limit test uses λp,red, the slenderness at the acting stress, not λp.
    if (lambdaPRed <= lambdaLimit)
        return kFullyEffective;
    const auto correction = reducedStressCorrection(lambdaP, lambdaPRed);
    if (!correction)
        return std::nullopt;
    // The sum is left uncapped; acceptedReducedStressRho applies the cap of 1 and the refusal
    // below zero.
    return internalTerm(lambdaPRed, psi) + *correction;
}

// SP 16.13330 with EN 1993-1-5 E.2(1), outstand element
std::optional<Real> reducedStressRhoOutstandUncapped(Real lambdaP, Real lambdaPRed)
{
    if (lambdaPRed <= kLambdaLimitOutstand)
        return kFullyEffective;
    const auto correction = reducedStressCorrection(lambdaP, lambdaPRed);
    if (!correction)
        return std::nullopt;
    return outstandTerm(lambdaPRed) + *correction;
}

std::optional<Real> acceptedReducedStressRho(std::optional<Real> uncapped)
{
    // Zero is accepted; only a negative or missing value refuses the input.
    if (!uncapped || *uncapped < 0.0L)
        return std::nullopt;
    return capped(*uncapped);
}

// EN 1993-1-5 Table 4.1, ψ = 1
EffectiveParts splitUniform(Real b, Real rho)
{
    const Real beff = rho * b;
    const Real half = 0.5L * beff;
    // With b = 10 and ρ = 0.6, beff = 6, both parts are 3 and the ineffective part is 4.
    return {half, half, b - half - half};
}

// EN 1993-1-5 Table 4.1, 1 > ψ ≥ 0
EffectiveParts splitGradient(Real b, Real rho, Real psi)
{
    const Real beff = rho * b;
    // ψ = 0 puts 0.4·beff at the σ1 edge; ψ = 0.5 puts 2/4.5 ≈ 0.444·beff there.
    const Real be1 = 2.0L / (5.0L - psi) * beff;
    const Real be2 = beff - be1;
    return {be1, be2, b - (be1 + be2)};
}

// EN 1993-1-5 Table 4.1, ψ < 0
EffectiveParts splitStressReversal(Real bc, Real rho)
{
    const Real beff = rho * bc;
    const Real be1 = 0.4L * beff;
    const Real be2 = 0.6L * beff;
    return {be1, be2, bc - be1 - be2};
}

// EN 1993-1-3 5.1(3), EN 1993-1-5 4.4: beff ≤ b
PartPair fitPartsIntoWidth(Real part1, bool held1, Real part2, bool held2, Real b)
{
    // The upper bound max(b, 0) keeps the clamp range ordered when b is negative, which std::clamp
    // requires.
    const auto within = [b](Real v) { return std::clamp(v, 0.0L, std::max(b, 0.0L)); };
    part1 = within(part1);
    part2 = within(part2);
    if (part1 + part2 > b) {
        // With b = 10, part1 = 7 lifted and part2 = 5 not, the sum 12 exceeds b, so part2 becomes
        // 3.
        if (held2 && !held1)
            part1 = within(b - part2);
        else
            part2 = within(b - part1);
    }
    return {part1, part2};
}

// EN 1993-1-5 Table 4.2
LipParts splitOutstand(Real b, Real rho)
{
    const Real ce = rho * b;
    return {ce, b - ce};
}

// EN 1993-1-5 Table 4.2
LipParts splitOutstandFreeEdge(Real b, Real rho, Real psi)
{
    if (psi >= 0.0L)
        return splitOutstand(b, rho);
    // With ψ = −1, b = 10 and ρ = 0.5, bc = 5, so 2.5 is ineffective at the free edge and 7.5 is
    // effective.
    const Real ineffective = (1.0L - rho) * b / (1.0L - psi);
    return {b - ineffective, ineffective};
}

} // namespace korvane::plate
