/*
 * Sets the normative strengths to the grade's fy and fu for every code. It divides them by a
 * material factor only for SP 16, which uses the caller's γm, and for SP 260, which uses its own
 * member factor.
 */
#include "common/DesignStrengths.h"

#include "common/DesignCodes.h"

namespace {
// SP 260: γm = 1.05 from Ryn = 350 N/mm², 1.025 below.
constexpr double SP260HighStrengthLimit = 35.0;
constexpr double SP260GammaMHigh = 1.05;
constexpr double SP260GammaMLow = 1.025;
} // namespace

// The comparison is strict, so Ryn of exactly 35 takes 1.05.
double SP260MaterialFactor(double aRyn) { return aRyn < SP260HighStrengthLimit ? SP260GammaMLow : SP260GammaMHigh; }

TDesignStrengths DesignStrengths(std::uint8_t aNorms, double aFy, double aFu, double aGammaM)
{
    TDesignStrengths s;
    s.fy = aFy;
    s.fu = aFu;
    s.Ryn = aFy;
    s.Run = aFu;
    // For EC3 and AISI, Ry, Ru and GammaMspMember keep their zero defaults. Example for SP 260:
    // Ryn 24.5 gives γm 1.025 and Ry ≈ 23.90.
    if (aNorms == CodeSP16) {
        s.Ry = s.Ryn / aGammaM;
        s.Ru = s.Run / aGammaM;
    } else if (aNorms == CodeSP260) {
        s.GammaMspMember = SP260MaterialFactor(s.Ryn);
        s.Ry = s.Ryn / s.GammaMspMember;
        s.Ru = s.Run / s.GammaMspMember;
    }
    return s;
}
