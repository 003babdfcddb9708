/*
 * Wraps the kit's plate reduction and input checks with this family's messages. The reduce
 * functions report the refusal text whenever the kit returns an empty plate, so callers only need
 * to return false. plusPlateDesign takes the kit's design and switches the Eurocode slenderness to
 * the rounded form. checkStressInputs picks the Eurocode or the SP checks with the matching texts.
 */
#include "PlusPlates.h"

#include "PlusMessages.h"
#include "common/ArithmeticGuard.h"
#include "common/MessageSink.h"
#include "common/PlateRules.h"

namespace korvane::plus {
namespace {

// Both sets share the zero-yield text and differ only in the text for a stress above the limit.
const StressCheckTexts kEurocodeTexts{kYieldStrengthZero, kStressExceedsYieldEurocode};
const StressCheckTexts kSPTexts{kYieldStrengthZero, kStressExceedsYieldSP};

// The plate passes through unchanged; only an empty result raises the error message.
std::optional<ReducedPlate> reported(std::optional<ReducedPlate> plate, const char *refusal)
{
    if (!plate)
        reportMessage(refusal, MessageIcon::Error);
    return plate;
}

} // namespace

PlateDesign plusPlateDesign(DesignRules rules, int32_t stressMode, double E, double Nu, const CheckedStresses &checked)
{
    PlateDesign design = plateDesign(rules, stressMode, E, Nu, checked);
    // This overrides whatever slenderness form plateDesign chose, and it applies under every rule
    // set.
    design.eurocodeSlenderness = EurocodeSlenderness::Rounded1052;
    return design;
}

std::optional<ReducedPlate> reduceInternal(const PlateDesign &design, Real b, Real t, Real kSigma, Real psi,
                                           Real lambdaLimit, const char *refusal)
{
    return reported(reduceInternalElement(design, b, t, kSigma, psi, lambdaLimit), refusal);
}

std::optional<ReducedPlate> reduceOutstand(const PlateDesign &design, Real b, Real t, Real kSigma, const char *refusal)
{
    return reported(reduceOutstandElement(design, b, t, kSigma), refusal);
}

bool checkStressInputs(DesignRules rules, double Fy, double GammaM0, double SigmaComEd, CheckedStresses &checked)
{
    // Every rule set other than Eurocode takes the SP checks and texts.
    const bool accepted = rules == DesignRules::Eurocode
        ? checkStressInputsEurocode(Fy, GammaM0, SigmaComEd, kEurocodeTexts, checked)
        : checkStressInputsSP(Fy, GammaM0, SigmaComEd, kSPTexts, checked);
    // A zero γM0 has divided the yield strength: that fault ends the chain here.
    checkArithmeticFaults();
    return accepted;
}

} // namespace korvane::plus
