// Effective width of plane elements: buckling factors, plate slenderness,
// reduction factors and the split into effective parts (EN 1993-1-5 4.4 with
// Tables 4.1 and 4.2, the edge fold of EN 1993-1-3 5.5.3.2(5), and the
// reduced-stress form of SP 16.13330 with the constants of EN 1993-1-5
// Annex E). Pure functions of their arguments, in extended precision; every
// section family calls them with its own widths.
//
// Notation: b the width of the element, t the core thickness, ψ = σ2/σ1 the
// stress ratio (σ1 the larger compression), kσ the buckling factor, λp the
// plate slenderness, ρ the reduction factor. Lengths in cm, stresses kN/cm².
#pragma once

#include <optional>

#include "Precision.h"

namespace korvane::plate {

// --- Buckling factor kσ of an internal element, EN 1993-1-5 Table 4.1 -------

inline constexpr Real kSigmaUniform = 4.0L;       // row K1, ψ = 1
inline constexpr Real kSigmaPsiZero = 7.81L;      // row K3, ψ = 0
inline constexpr Real kSigmaPsiMinusOne = 23.9L;  // row K5, ψ = −1

// Row K2, 1 > ψ > 0: 8.2/(1.05 + ψ).
Real kSigmaK2(Real psi);
// Row K4, 0 > ψ > −1: 7.81 − 6.29ψ + 9.78ψ². Load cases also use it outside
// that range; at ψ = −1 it gives 23.88, not the 23.9 of row K5.
Real kSigmaK4(Real psi);
// Row K6, −1 > ψ > −3: 5.98(1 − ψ)².
Real kSigmaK6(Real psi);
// An internal element with a stress reversal (ψ < 0): row K4 down to ψ = −1
// (23.88 there, as K4 gives it), row K6 below, held at its value at ψ = −3
// where the table ends. K4 continued below −1 would overstate kσ (by 5 % at
// ψ = −1.5 and 20 % at ψ = −3), an unsafe plate slenderness.
Real kSigmaK4OrK6(Real psi);
// The whole table with its domain tests: ψ = 1 K1, 1 > ψ > 0 K2, ψ = 0 K3,
// 0 > ψ > −1 K4, ψ = −1 K5, −1 > ψ > −3 K6. Outside the table, ψ ≤ −3 takes
// the value of K6 at ψ = −3 (the table stops there; a larger factor would be
// unconservative) and ψ > 1 that of K1.
Real kSigmaInternalByRange(Real psi);

// --- Buckling factor of an edge fold, EN 1993-1-3 5.5.3.2(5) ----------------

// The ratio cp·sin(π − α)/bp of the lip's notional width cp, the notional
// width bp of the flange that carries it and the interior angle α (radians).
Real edgeFoldRatio(Real cp, Real bp, Real alpha);
// kσ = 0.5 for a ratio ≤ 0.35, else 0.5 + 0.83·(ratio − 0.35)^(2/3), the power
// taken as exp((2/3)·ln(ratio − 0.35)). No upper bound is put on the ratio:
// above the standard's 0.6 the same formula goes on.
Real kSigmaEdgeFold(Real ratio);

// --- Buckling factor of an outstand, EN 1993-1-5 Table 4.2 -----------------

// The free edge the more compressed, ψ = σ(supported edge)/σ(free edge):
// kσ = 0.57 − 0.21ψ + 0.07ψ² for 1 ≥ ψ ≥ −3 (0.43 at ψ = 1, 0.85 at ψ = −1).
// Below −3, where the table ends, its value at −3 (a larger factor would be
// unconservative).
Real kSigmaOutstandFreeEdge(Real psi);

// --- Plate slenderness, EN 1993-1-5 4.4(2) ----------------------------------

// λp = sqrt(12(1 − ν²)·fy/(π²·E·kσ))·b/t. fy enters as passed (the yield
// strength, not divided by γM0).
Real slendernessEurocode(Real b, Real kSigma, Real t, Real E, Real nu, Real fy);

struct CriticalPlate {
    Real sigmaCr; // elastic critical plate stress π²kσE t²/(12(1 − ν²)b²)
    Real lambdaP; // sqrt(fy/σcr)
};
// The SP form: through σcr. A zero width has an infinite σcr and λp = 0, like
// the Eurocode form, without a division by zero.
CriticalPlate slendernessSP(Real b, Real kSigma, Real t, Real E, Real nu, Real fy);

// The factor sqrt(σcom,Ed/(fy/γM0)) by which the Eurocode variants scale λp
// when the slenderness is taken at the design stress (EN 1993-1-5 4.4(4)).
Real designStressFactor(Real sigmaComEd, Real fy, Real gammaM0);

// --- Reduction factor ρ, EN 1993-1-5 4.4(2) ---------------------------------

// The limit of an element that a load case treats as uniformly compressed by
// construction (ψ = 1, kσ = 4).
inline constexpr Real kLambdaLimitUniform = 0.673L;
// The limit of an element whose ψ follows from its stresses:
// 0.5 + sqrt(0.085 − 0.055ψ) (0.67320… at ψ = 1).
Real lambdaLimitInternal(Real psi);
// Internal element: ρ = 1 when λp ≤ the limit, else (λp − 0.055(3 + ψ))/λp²;
// at most 1.
Real rhoInternal(Real lambdaP, Real psi, Real lambdaLimit);

inline constexpr Real kLambdaLimitOutstand = 0.748L;
// Outstand element (a lip): ρ = 1 when λp ≤ 0.748, else (λp − 0.188)/λp²; at
// most 1.
Real rhoOutstand(Real lambdaP);

// --- SP reduced-stress form, constants of EN 1993-1-5 Annex E ---------------

// λp,red = sqrt(σcom,Ed/σcr).
Real reducedSlenderness(Real sigmaComEd, Real sigmaCr);
// EN 1993-1-5 E.2(1) with the slenderness λp,red at the acting stress: a
// plate whose λp,red is at or below its limit (lambdaLimit, as in
// rhoInternal) is fully effective, ρ = 1; above it ρ = (λp,red − 0.055(3 +
// ψ))/λp,red² + 0.18(λp − λp,red)/(λp − 0.6), no cap. At σcom,Ed = fy it is
// the plain factor of 4.4(2). Empty where the formula has no value
// (λp = 0.6).
std::optional<Real> reducedStressRhoInternalUncapped(Real lambdaP, Real lambdaPRed, Real psi, Real lambdaLimit);
// The same for an outstand element: ρ = 1 when λp,red ≤ 0.748, else
// (λp,red − 0.188)/λp,red² + 0.18(λp − λp,red)/(λp − 0.6).
std::optional<Real> reducedStressRhoOutstandUncapped(Real lambdaP, Real lambdaPRed);
// The factor the SP variants use: the uncapped value at most 1; empty when it
// is below zero or has no value, which refuses the input.
std::optional<Real> acceptedReducedStressRho(std::optional<Real> uncapped);

// --- Effective parts, EN 1993-1-5 Table 4.1 ---------------------------------

struct EffectiveParts {
    Real be1;         // at the edge of σ1
    Real be2;         // at the other end of the compressed width
    Real ineffective; // the plain difference, not clamped
};
// ψ = 1: beff = ρb, be1 = be2 = beff/2.
EffectiveParts splitUniform(Real b, Real rho);
// 1 > ψ ≥ 0: beff = ρb, be1 = 2beff/(5 − ψ), be2 = beff − be1.
EffectiveParts splitGradient(Real b, Real rho, Real psi);
// ψ < 0: beff = ρbc, be1 = 0.4beff, be2 = 0.6beff (at the neutral axis); the
// ineffective part is bc − be1 − be2; the part in tension is not included.
EffectiveParts splitStressReversal(Real bc, Real rho);

// Two effective parts of one element after minimum widths have lifted them
// (an effective part kept no shorter than the part of the notional width
// that lies in its corner, EN 1993-1-3 5.1(3)). Together they must not
// exceed the element's width b: when they do, the part that no minimum
// lifted (held1/held2 false) gives way to b less the other; when both or
// neither were lifted, the second part gives way. Neither part ends below
// zero or above b, so the ineffective part b − part1 − part2 is never
// negative.
struct PartPair {
    Real part1;
    Real part2;
};
PartPair fitPartsIntoWidth(Real part1, bool held1, Real part2, bool held2, Real b);

struct LipParts {
    Real effective;   // ce = ρb, from the corner
    Real ineffective; // ci = b − ce, at the free edge
};
LipParts splitOutstand(Real b, Real rho);
// An outstand whose free edge is the more compressed: with ψ ≥ 0 as
// splitOutstand; with a stress reversal (ψ < 0) only the length
// bc = b/(1 − ψ) at the free edge is compressed, beff = ρ·bc lies next to
// the zero-stress point and the part in tension is effective, so the
// ineffective part (1 − ρ)·bc is at the free edge.
LipParts splitOutstandFreeEdge(Real b, Real rho, Real psi);

} // namespace korvane::plate
