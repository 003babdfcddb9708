#include "AisiRules.h"

#include <algorithm>
#include <cmath>

namespace korvane::aisi {
namespace {

constexpr Real kSFactor = 1.28L;
constexpr Real kTwelve = 12.0L;
// B2.2 (circular holes): the constants of the reduced width.
constexpr Real kHoleDepthFactor = 0.8L;
constexpr Real kHoleSlendernessFactor = 0.085L;
constexpr Real kHoleRatioMax = 0.5L;
constexpr Real kSpacingToWidthMin = 0.5L;
constexpr Real kSpacingToDiameterMin = 3.0L;
// The C-web limits are met when the value reaches them within this relative
// amount: inputs keyed in at a limit (s − dh = 45.7) differ from it by the
// rounding of their binary form.
constexpr Real kLimitTolerance = 1e-9L;

bool atMost(Real value, Real limit) { return value <= limit * (1.0L + kLimitTolerance); }
bool atLeast(Real value, Real limit) { return value >= limit * (1.0L - kLimitTolerance); }

Real cube(Real v) { return v * v * v; }
Real fourth(Real v) { return v * v * v * v; }

} // namespace

Real plateConstant(Real E, Real nu) { return kPi * kPi * E / (kTwelve * (1.0L - nu * nu)); }

// AISI S100 B4: S = 1.28·sqrt(E/f).
Real slendernessLimitS(Real E, Real f) { return kSFactor * std::sqrt(E / f); }

// AISI S100 B2.1 (1) to (4).
AisiPlate plateRule(Real w, Real k, Real t, Real f, Real K)
{
    const Real Fcr = k * K * (t / w) * (t / w);
    const Real lambda = std::sqrt(f / Fcr);
    if (lambda <= kLambdaLimit)
        return {lambda, w};
    const Real rho = std::min(1.0L, (1.0L - kRhoConstant / lambda) / lambda);
    return {lambda, rho * w};
}

// AISI S100 B3.2 (a), stress gradient with the supported edge more compressed.
Real unstiffenedGradientK(Real psi) { return 0.578L / (psi + 0.34L); }

// AISI S100 B3.2 (a), and a lip wholly in tension.
Real unstiffenedGradientWidth(Real w, Real f1, Real f2, Real t, Real K)
{
    if (!(f1 > 0.0L))
        return w;
    return std::min(plateRule(w, unstiffenedGradientK(std::fabs(f2 / f1)), t, f1, K).b, w);
}

// AISI S100 B2.3 (a), with ψ = f2/f1 signed (compression positive): 1 − ψ
// is 1 + |ψ| where f2 is tension.
Real stiffenedGradientK(Real psi, FarEnd far)
{
    const Real oneLessPsi = far == FarEnd::Tension ? 1.0L + psi : 1.0L - psi;
    return 4.0L + 2.0L * cube(oneLessPsi) + 2.0L * oneLessPsi;
}

// AISI S100 B2.3 (a), webs: b1 and b2.
GradientWebSplit gradientWebSplit(Real be, Real psi, Real depthToFlange)
{
    const Real b1 = be / (3.0L + psi);
    if (depthToFlange > kDepthToFlangeLimit)
        return {b1, be / (1.0L + psi) - b1};
    return {b1, psi <= kPsiSplitLimit ? be - b1 : be / 2.0L};
}

// AISI S100 B2.3 (a) with both ends compressed: b1 = be/(3 − ψ), b2 = be − b1.
GradientWebSplit compressedGradientSplit(Real be, Real psi)
{
    const Real b1 = be / (3.0L - psi);
    return {b1, be - b1};
}

// AISI S100 B2.3 (a), webs: the compressed depth in b1, b2 and the rest.
CompressedWebParts compressedWebParts(Real hc, const GradientWebSplit &split)
{
    CompressedWebParts p;
    p.atFlange = stored(split.b1);
    p.atAxis = stored(split.b2);
    const Real hi = hc - split.b1 - split.b2;
    if (hi < 0.0L) {
        p.atFlange = stored(hc / 2.0L);
        p.atAxis = p.atFlange;
        p.ineffective = 0.0;
    } else {
        p.ineffective = stored(hi);
    }
    return p;
}

// AISI S100 B2.3 (a), the web of a member in bending.
GradientWeb gradientWeb(Real h, Real hc, Real psiMidLines, Real f1, Real t, Real K, Real depthToFlange)
{
    GradientWeb web;
    if (hc < h) {
        web.be = plateRule(h, stiffenedGradientK(psiMidLines, FarEnd::Tension), t, f1, K).b;
        web.parts = compressedWebParts(hc, gradientWebSplit(web.be, psiMidLines, depthToFlange));
        web.tension = h - hc;
        return web;
    }
    const Real psi = (hc - h) / hc;
    web.be = plateRule(h, stiffenedGradientK(psi, FarEnd::Compression), t, f1, K).b;
    web.parts = compressedWebParts(h, compressedGradientSplit(web.be, psi));
    return web;
}

// AISI S100 B4, uniformly compressed elements with a simple lip edge stiffener.
LipEdgeStiffener lipEdgeStiffener(Real w, Real d, Real beta, Real D, Real dPrime, Real t, Real f, Real E, Real K)
{
    LipEdgeStiffener r{};
    const Real S = slendernessLimitS(E, f);
    const Real slenderness = w / t;
    if (slenderness <= kNoStiffenerLimit * S) {
        r.needed = false;
        r.b = w;
        r.partAtLip = w / 2.0L;
        r.partAtWeb = w / 2.0L;
        r.ineffective = 0.0L;
        r.ds = dPrime;
        return r;
    }
    r.needed = true;
    // B4 (Ia): adequate moment of inertia of the stiffener.
    r.Ia = std::min(kIaFactor * fourth(t) * cube(slenderness / S - kNoStiffenerLimit),
                    fourth(t) * (kIaCapSlope * slenderness / S + kIaCapConstant));
    // B4 (Is): moment of inertia of the full lip about its own axis parallel to the flange.
    const Real s = std::sin(beta);
    r.Is = cube(d) * t * s * s / kTwelve;
    r.RI = std::clamp(r.Is / r.Ia, kRIMinimum, 1.0L);
    r.n = std::max(kNBase - slenderness / (4.0L * S), kNMinimum);
    const Real RIn = std::pow(r.RI, r.n);
    r.k = D / w <= kShortLipRatio ? kShortLipFactor * RIn + kUnstiffened
                                  : (kLongLipBase - kLongLipSlope * D / w) * RIn + kUnstiffened;
    r.k = std::min(r.k, kStiffenedFlangeKMax);
    r.b = plateRule(w, r.k, t, f, K).b;
    r.partAtLip = r.b / 2.0L * r.RI;
    r.partAtWeb = r.b - r.partAtLip;
    r.ineffective = w - r.partAtWeb - r.partAtLip;
    r.ds = std::min(dPrime * r.RI, d);
    return r;
}

// AISI S100 B4, range of the clause: D/w ≤ 0.8.
bool lipWithinEdgeStiffenerRange(Real D, Real w) { return w > 0.0L && atMost(D / w, kLipDepthRatioMax); }

// AISI S100 B2.2, applicability of the clause.
bool circularHolesAccepted(Real w, Real dh, Real s)
{
    const Real ratio = dh / w;
    return !(ratio > kHoleRatioMax || ratio < 0.0L || s < kSpacingToWidthMin * w || s < kSpacingToDiameterMin * dh);
}

// AISI S100 B2.2 (1) and (2).
Real circularHoleWidth(Real w, Real dh, Real lambda)
{
    if (lambda <= kLambdaLimit)
        return w - dh;
    const Real be = w * (1.0L - kRhoConstant / lambda - kHoleDepthFactor * dh / w
                         + kHoleSlendernessFactor * dh / (w * lambda)) / lambda;
    return std::min(be, w - dh);
}

Real holeStripWidth(Real h, Real dh) { return h / 2.0L - dh / 2.0L; }

HoleShape holeShape(int TypeHole)
{
    switch (TypeHole) {
    case 0:
        return HoleShape::Circular;
    case 1:
        return HoleShape::NonCircular;
    default:
        return HoleShape::Other;
    }
}

// AISI S100 B2.1, k = 4.
UniformWebParts uniformWebParts(Real h, Real t, Real fw, Real K)
{
    const AisiPlate web = plateRule(h, kStiffened, t, fw, K);
    UniformWebParts parts;
    parts.he1 = web.b / 2.0L;
    parts.he2 = parts.he1;
    parts.hi = h - parts.he1 - parts.he2;
    parts.lambda = web.lambda;
    return parts;
}

// A hole of negative depth has no meaning whatever its shape; beside a
// non-circular hole as deep as the flat web (within a relative 1e-9, as a
// depth keyed in equal to the web differs from it by binary rounding) no
// strip remains (B2.4, B3.1).
WebHoleVerdict holeRecordCheck(HoleShape shape, Real h, Real dh)
{
    if (shape == HoleShape::Other)
        return WebHoleVerdict::UnknownShape;
    if (dh < 0.0L || (shape == HoleShape::NonCircular && atLeast(dh, h)))
        return WebHoleVerdict::OutsideLimits;
    return WebHoleVerdict::Accepted;
}

// AISI S100 B2.2: the limits of circular holes.
WebHoleVerdict uniformCompressionHoleCheck(HoleShape shape, Real h, Real dh, Real s)
{
    const WebHoleVerdict record = holeRecordCheck(shape, h, dh);
    if (record != WebHoleVerdict::Accepted || shape != HoleShape::Circular)
        return record;
    return circularHolesAccepted(h, dh, s) ? WebHoleVerdict::Accepted : WebHoleVerdict::OutsideLimits;
}

// AISI S100 B2.2 (circular holes); B3.1 strips beside non-circular holes.
WebHoleVerdict uniformWebPartsWithHoles(HoleShape shape, Real h, Real t, Real fw, Real K, Real dh, Real s,
                                        UniformWebParts &parts)
{
    const WebHoleVerdict verdict = uniformCompressionHoleCheck(shape, h, dh, s);
    if (verdict != WebHoleVerdict::Accepted)
        return verdict;
    switch (shape) {
    case HoleShape::Circular:
        parts.he1 = circularHoleWidth(h, dh, parts.lambda) / 2.0L;
        parts.he2 = parts.he1;
        parts.hi = h - parts.he1 - parts.he2;
        return WebHoleVerdict::Accepted;
    case HoleShape::NonCircular: {
        const Real strip = plateRule(holeStripWidth(h, dh), kUnstiffened, t, fw, K).b;
        parts.he1 = strip;
        parts.he2 = strip;
        parts.hi = h - 2.0L * strip;
        return WebHoleVerdict::Accepted;
    }
    case HoleShape::Other:
        break;
    }
    return WebHoleVerdict::UnknownShape;
}

// AISI S100 B2.4, limits of the C-section web with holes.
bool cWebHoleLimitsMet(HoleShape shape, Real h, Real t, Real dh, Real Lh, Real s)
{
    if (!atMost(dh / h, kCWebHoleRatioMax) || !atMost(h / t, kCWebSlendernessMax))
        return false;
    switch (shape) {
    case HoleShape::Circular:
        return atLeast(s - dh, kClearDistanceMin) && atMost(dh, kCircularDiameterMax);
    case HoleShape::NonCircular:
        return atLeast(s - Lh, kClearDistanceMin) && atMost(Lh, kSlotLengthMax) && atMost(dh, kSlotDepthMax);
    case HoleShape::Other:
        break;
    }
    return true;
}

} // namespace korvane::aisi
