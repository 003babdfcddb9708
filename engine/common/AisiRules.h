// Effective widths of plane elements by AISI S100 (North American
// specification for cold-formed steel members): the plate rule, the
// unstiffened element under a stress gradient, the flange with a simple lip
// edge stiffener, the stiffened element under a stress gradient, circular
// holes in a uniformly compressed web and C-section webs with holes under a
// stress gradient. Pure functions of their arguments in extended precision;
// the single and the double lipped channel call them with their own flat
// widths.
//
// Notation of the code: w the flat width, t the core thickness, f the
// compressive stress (kN/cm²), k the plate buckling coefficient, λ the
// slenderness factor, S = 1.28·sqrt(E/f). Lengths in cm, angles in radians.
#pragma once

#include "Precision.h"

namespace korvane::aisi {

// B2.1: λ up to this keeps the full width.
inline constexpr Real kLambdaLimit = 0.673L;
// B2.1 (4): ρ = (1 − 0.22/λ)/λ.
inline constexpr Real kRhoConstant = 0.22L;
// B3.1: buckling coefficient of an unstiffened element in uniform compression.
inline constexpr Real kUnstiffened = 0.43L;
// B2.1: buckling coefficient of a stiffened element in uniform compression.
inline constexpr Real kStiffened = 4.0L;

// π²·E/(12·(1 − ν²)): the factor of k·(t/w)² in Fcr.
Real plateConstant(Real E, Real nu);

// B4: S = 1.28·sqrt(E/f).
Real slendernessLimitS(Real E, Real f);

struct AisiPlate {
    Real lambda; // slenderness factor sqrt(f/Fcr)
    Real b;      // effective width
};
// B2.1: Fcr = k·K·(t/w)², λ = sqrt(f/Fcr); b = w for λ ≤ 0.673, else ρ·w
// with ρ = (1 − 0.22/λ)/λ, at most 1. K = plateConstant(E, ν).
AisiPlate plateRule(Real w, Real k, Real t, Real f, Real K);

// B3.2: unstiffened element under a stress gradient, k = 0.578/(ψ + 0.34).
Real unstiffenedGradientK(Real psi);

// B3.2: the effective width of an unstiffened element of flat width w
// under a stress gradient whose supported edge is the more compressed, f1
// the stress at that edge and f2 at the free edge (compression positive,
// kN/cm²): the plate rule at f1 with k of ψ = |f2/f1|, at most w. An
// element with no compressed part (f1 ≤ 0, the free edge further into
// tension) does not buckle: it is whole, w.
Real unstiffenedGradientWidth(Real w, Real f1, Real f2, Real t, Real K);

// B2.3: stiffened element under a stress gradient, f1 the stress at its
// more compressed end, f2 at the other end. With f2 tension (the web of a
// member in bending) ψ = |f2/f1| and k = 4 + 2·(1 + ψ)³ + 2·(1 + ψ); with
// both ends compressed (f1 ≥ f2 > 0) ψ = f2/f1 and k = 4 + 2·(1 − ψ)³ +
// 2·(1 − ψ), the same expression of the signed ratio, which comes down to
// the 4 of uniform compression (B2.1) at ψ = 1.
enum class FarEnd { Tension, Compression };
Real stiffenedGradientK(Real psi, FarEnd far);

// B2.3: the split of the effective width be of a web under a stress gradient
// into b1 (next to the compression flange) and b2 (next to the neutral axis).
inline constexpr Real kPsiSplitLimit = 0.236L;
inline constexpr Real kDepthToFlangeLimit = 4.0L; // ho/bo
struct GradientWebSplit {
    Real b1;
    Real b2;
};
// b1 = be/(3 + ψ); ho/bo ≤ 4: b2 = be − b1 for ψ ≤ 0.236, be/2 above;
// ho/bo > 4: b2 = be/(1 + ψ) − b1.
GradientWebSplit gradientWebSplit(Real be, Real psi, Real depthToFlange);
// Both ends compressed (ψ = f2/f1 > 0): b1 = be/(3 − ψ) at the more
// compressed end, b2 = be − b1 next to the other; be/2 each at ψ = 1.
GradientWebSplit compressedGradientSplit(Real be, Real psi);

// B2.3 (a): the compressed depth hc of a web split into b1 next to the
// compressed flange and b2 next to the neutral axis, the rest ineffective;
// where b1 + b2 exceed hc the compressed depth is whole, hc/2 each.
struct CompressedWebParts {
    double atFlange = 0.0;
    double atAxis = 0.0;
    double ineffective = 0.0;
};
CompressedWebParts compressedWebParts(Real hc, const GradientWebSplit &split);

// B2.3 on the flat web h of a member in major-axis bending, hc of it
// compressed from the compression flange's end at the stress f1 there. While
// the web's other flat end is in tension (hc < h): ψ = psiMidLines (the
// ratio of the flanges' mid-line distances from the neutral axis) and the
// split of gradientWebSplit. A neutral axis beyond the other flat end (hc ≥
// h, a shallow web between wide flanges) compresses the web at both ends:
// ψ = (hc − h)/hc, k and the split of the both-ends-compressed rule, the
// parts within h and no tension part.
struct GradientWeb {
    Real be = 0.0L;
    CompressedWebParts parts;
    Real tension = 0.0L; // the flat web's tension length, h − hc or 0
};
GradientWeb gradientWeb(Real h, Real hc, Real psiMidLines, Real f1, Real t, Real K, Real depthToFlange);

// B4: flange of flat width w with a simple lip edge stiffener of flat width
// d, bend angle beta (π/2 for a right-angled lip) and out-to-out depth D.
inline constexpr Real kNoStiffenerLimit = 0.328L;  // w/t ≤ 0.328·S: no stiffener needed
inline constexpr Real kIaFactor = 399.0L;          // B4 (Ia)
inline constexpr Real kIaCapSlope = 115.0L;        // B4 (Ia) upper limit t⁴(115·(w/t)/S + 5)
inline constexpr Real kIaCapConstant = 5.0L;
inline constexpr Real kRIMinimum = 0.001L;         // RI raised to this when smaller
inline constexpr Real kNBase = 0.582L;             // n = 0.582 − (w/t)/(4S)
inline constexpr Real kNMinimum = 1.0L / 3.0L;
inline constexpr Real kShortLipRatio = 0.25L;      // D/w up to this: k = 3.57·RIⁿ + 0.43
inline constexpr Real kShortLipFactor = 3.57L;
inline constexpr Real kLongLipBase = 4.82L;        // D/w above: k = (4.82 − 5·D/w)·RIⁿ + 0.43
inline constexpr Real kLongLipSlope = 5.0L;
inline constexpr Real kStiffenedFlangeKMax = 4.0L;

// B4 applies to lips of D/w up to this (D the out-to-out lip depth, w the
// flat width of the flange).
inline constexpr Real kLipDepthRatioMax = 0.8L;
// Whether a lip of out-to-out depth D on a flange of flat width w lies within
// that range (met within a relative 1e-9, as keyed-in values at the limit
// differ from it by their binary rounding). A flange of no flat width has
// none.
bool lipWithinEdgeStiffenerRange(Real D, Real w);

struct LipEdgeStiffener {
    bool needed;     // w/t > 0.328·S
    Real Ia, Is, RI, n, k;
    Real b;          // effective width of the flange
    Real partAtLip;  // b/2·RI (b1 of the code)
    Real partAtWeb;  // b − b/2·RI (b2)
    Real ineffective;
    Real ds;         // effective lip width, d′s·RI, at most d
};
// dPrime is d′s, the lip's own effective width (B3.1 or B3.2). Without a
// stiffener needed the flange is whole in two halves and ds = d′s.
LipEdgeStiffener lipEdgeStiffener(Real w, Real d, Real beta, Real D, Real dPrime, Real t, Real f, Real E, Real K);

// B2.2: stiffened element in uniform compression with circular holes of
// diameter dh at centre spacing s. Limits of the clause tested here:
// 0 ≤ dh/w ≤ 0.5, s ≥ 0.5·w, s ≥ 3·dh (the w/t ≤ 70 limit is not).
bool circularHolesAccepted(Real w, Real dh, Real s);
// The effective width from the λ of the element without holes: w − dh for
// λ ≤ 0.673, else w·(1 − 0.22/λ − 0.8·dh/w + 0.085·dh/(w·λ))/λ, at most w − dh.
Real circularHoleWidth(Real w, Real dh, Real lambda);

// Non-circular holes in a uniformly compressed web, and C-section webs with
// holes under a stress gradient (B2.4): the compressed web beside the hole is
// an unstiffened strip of width h/2 − dh/2.
Real holeStripWidth(Real h, Real dh);

// A web of flat width h in uniform compression at the stress fw: B2.1
// (k = 4) gives be, he1 = he2 = be/2 next to the flanges and hi = h − he1 −
// he2 between them; lambda is the web's slenderness without holes.
enum class HoleShape { Circular, NonCircular, Other };
// The shape of THoleDataAISI.TypeHole: 0 circular, 1 non-circular, any other
// value neither.
HoleShape holeShape(int TypeHole);

struct UniformWebParts {
    Real he1 = 0.0L, he2 = 0.0L, hi = 0.0L;
    Real lambda = 0.0L;
};
UniformWebParts uniformWebParts(Real h, Real t, Real fw, Real K);

// The same web with holes along the member: circular holes by B2.2 (be/2 at
// each flange), non-circular ones as two unstiffened strips h/2 − dh/2
// beside the hole (B3.1, k = 0.43; hi = h − 2·strip). Circular holes outside
// the limits of B2.2, holes of negative depth and hole shapes other than the
// two are refused; parts is then left as it was.
enum class WebHoleVerdict { Accepted, OutsideLimits, UnknownShape };
// What every procedure that reads the holes checks first: a shape other than
// the two is unknown; a hole of negative depth, or a non-circular hole at
// least as deep as the flat web h within a relative 1e-9 (no strip is left
// beside it), is outside the limits.
WebHoleVerdict holeRecordCheck(HoleShape shape, Real h, Real dh);
// The check of those hole data, without the widths: holeRecordCheck, then
// circular holes by the limits of B2.2. Minor-axis bending with the web in tension
// checks its holes by the same rule.
WebHoleVerdict uniformCompressionHoleCheck(HoleShape shape, Real h, Real dh, Real s);
WebHoleVerdict uniformWebPartsWithHoles(HoleShape shape, Real h, Real t, Real fw, Real K, Real dh, Real s,
                                        UniformWebParts &parts);

// B2.4: holes are taken into account from dh/h = 0.38 on.
inline constexpr Real kCWebHoleRatio = 0.38L;
inline constexpr Real kCWebHoleRatioMax = 0.7L;
inline constexpr Real kCWebSlendernessMax = 200.0L; // h/t
// The limits that hold in either unit system of the code (the lenient one of
// each pair, so that a standard hole meets them): clear distance 18 in /
// 457 mm, circular diameter 6 in / 152 mm, non-circular length 4.5 in /
// 114 mm and depth 2.5 in / 64 mm.
inline constexpr Real kCentimetresPerInch = 2.54L;
inline constexpr Real kClearDistanceMin = 45.7L;
inline constexpr Real kCircularDiameterMax = 6.0L * kCentimetresPerInch;
inline constexpr Real kSlotLengthMax = 4.5L * kCentimetresPerInch;
inline constexpr Real kSlotDepthMax = 6.4L;
// dh/h ≤ 0.7 and h/t ≤ 200; circular: s − dh ≥ 45.7 and dh ≤ 15.24;
// non-circular: s − Lh ≥ 45.7, Lh ≤ 11.43 and dh ≤ 6.4; other shapes pass
// the two shape tests. Each limit is met within a relative 1e-9.
bool cWebHoleLimitsMet(HoleShape shape, Real h, Real t, Real dh, Real Lh, Real s);

} // namespace korvane::aisi
