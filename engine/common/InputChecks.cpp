/*
 * Normalises a family's yield strength, partial factor and design stress to their absolute values
 * in CheckedStresses, and reports the family's own text on a refusal. The Eurocode check compares
 * the stress with fy/γM0, and the SP check with fy alone. checkYieldStrength, used by the force
 * cases, only refuses a near-zero fy.
 */
#include "InputChecks.h"

#include <cmath>

#include "MessageSink.h"

namespace korvane {
namespace {

double designStress(double SigmaComEd)
{
    const double magnitude = std::fabs(SigmaComEd);
    // The sign is dropped: -12 becomes 12. An exact zero, including -0.0, becomes 0.001.
    return magnitude == 0.0 ? kZeroStressReplacement : magnitude;
}

// Compared in extended precision: 0.0009 is refused, 0.001 passes.
bool yieldStrengthIsZero(double Fy) { return static_cast<Real>(Fy) < kMinimumYieldStrength; }

} // namespace

bool stressExceedsStrength(Real sigma, Real strength)
{
    // A stress equal to the strength passes, and 23.5 against 23.5 is accepted. A stress of 23.6
    // against 23.5 is refused.
    return sigma > strength * (1.0L + kStressCheckTolerance);
}

bool checkStressInputsEurocode(double Fy, double GammaM0, double SigmaComEd,
                               const StressCheckTexts &texts, CheckedStresses &out)
{
    out.SigmaComEd = designStress(SigmaComEd);
    out.Fy = std::fabs(Fy);
    out.GammaM0 = std::fabs(GammaM0);
    if (yieldStrengthIsZero(out.Fy)) {
        reportMessage(texts.yieldStrengthZero, MessageIcon::Error);
        return false;
    }
    // For example, Fy 35.5 and γM0 1.1 give about 32.27. The out fields are already written when a
    // refusal returns false.
    const Real designStrength = static_cast<Real>(out.Fy) / out.GammaM0;
    if (stressExceedsStrength(out.SigmaComEd, designStrength)) {
        reportMessage(texts.stressAboveYield, MessageIcon::Error);
        return false;
    }
    return true;
}

bool checkStressInputsSP(double Fy, double GammaM0, double SigmaComEd,
                         const StressCheckTexts &texts, CheckedStresses &out)
{
    out.GammaM0 = std::fabs(GammaM0);
    out.Fy = std::fabs(Fy);
    if (yieldStrengthIsZero(out.Fy)) {
        reportMessage(texts.yieldStrengthZero, MessageIcon::Error);
        return false;
    }
    // In the SP order σ is written only after fy has passed, so a refused fy leaves out.SigmaComEd
    // as it was.
    out.SigmaComEd = designStress(SigmaComEd);
    if (stressExceedsStrength(out.SigmaComEd, out.Fy)) {
        reportMessage(texts.stressAboveYield, MessageIcon::Error);
        return false;
    }
    return true;
}

bool checkYieldStrength(double Fy, double GammaM0, const char *yieldStrengthZero, CheckedStresses &out)
{
    out.Fy = std::fabs(Fy);
    out.GammaM0 = std::fabs(GammaM0);
    // The stresses of the force cases follow from the actions, so no design stress is set.
    out.SigmaComEd = 0.0;
    if (yieldStrengthIsZero(out.Fy)) {
        reportMessage(yieldStrengthZero, MessageIcon::Error);
        return false;
    }
    return true;
}

} // namespace korvane
