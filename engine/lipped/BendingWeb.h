// The web of the single lipped channel bent about its major axis with
// flange 2 in compression: the neutral axis of the partly effective section
// on a midline model, and the effective zone of the web under the stress
// gradient that this neutral axis gives (EN 1993-1-5 4.4(3), Table 4.1).
#pragma once

#include <optional>

#include "Korvane.h"
#include "LippedChannelGross.h"
#include "common/DesignInputs.h"
#include "common/PlateReduction.h"

namespace korvane::lipped {

// Distance zc of the neutral axis from the midline of flange 2, measured
// along the web towards flange 1, on the midline model with the whole web:
// lip 1 (L1′) and flange 1 (xP12) whole; the web whole; flange 2 next to the
// web (b2e1 + gr21); flange 2 next to lip 2 (b2e2 + gr22) and the effective
// lip 2 (c2e + gr22), these two at tred2.
double neutralAxisGrossWeb(const LippedChannelGross &work, const TEffGeometryLippedChannelBend &effGeom);

// The same with the web in its effective parts, the ineffective part left
// out: the tension part ht = B − zcPrevious, he1 below the ineffective zone,
// he2 together with the corner width gr21 at flange 2.
double neutralAxisEffectiveWeb(const LippedChannelGross &work, const TEffGeometryLippedChannelBend &effGeom,
                               double zcPrevious);

struct WebInBending {
    double zc = 0.0; // the neutral axis it was reduced for
    Real psi = 0.0L; // (zc − B)/zc
    Real kSigma = 0.0L;
    ReducedPlate reduced{};
};

// The web for a neutral axis zc: ψ = (zc − B)/zc, kσ by rows K4 and K6, the
// slenderness of the whole notional width hp, ρ with the limit
// 0.5 + sqrt(0.085 − 0.055ψ); the compressed width bc = zc − gr21 gives
// heff = ρ·bc, he1 = 0.6·heff next to the neutral axis, he2 = 0.4·heff next
// to flange 2 and hi = bc − he1 − he2 between them, written in this order.
// Empty after the reduction-factor message of the SP form (nothing written).
std::optional<WebInBending> reduceWebInBending(const PlateDesign &design, const LippedChannelGross &work, double zc,
                                               TEffGeometryLippedChannelBend &effGeom);

// The neutral-axis iteration of the SP procedure stops when zc changes by
// less than this relative to its new value, or after this many passes.
inline constexpr Real kNeutralAxisTolerance = 0.001L;
inline constexpr int kMaxNeutralAxisPasses = 50;

} // namespace korvane::lipped
