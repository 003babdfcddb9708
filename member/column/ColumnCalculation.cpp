/*
 * Runs one column calculation from its inputs to a result record. CalculateColumn stops at the
 * first failing step: input validation, the hole arrangement, the profile type with its engine
 * procedures, then the section step. A passing section goes to CheckColumn, which copies the
 * inputs into a fresh result and dispatches on the design code. Every failure returns nullopt;
 * only a run whose code checks finish and whose rows pass RefuseUnsoundRow yields a result.
 */
#include "column/ColumnCalculation.h"

#include "column/ColumnChecks.h"
#include "column/ColumnReport.h"
#include "column/ColumnTexts.h"
#include "column/ColumnValidation.h"
#include "common/DesignCodes.h"
#include "section/select/HoleArrangement.h"
#include "widgets/MessageBoxes.h"

namespace {

// Only two pairings are calculated: the lipped channel with SingleDouble 1 and the double lipped
// channel with SingleDouble 2. Any other type, or a SingleDouble that does not match the type,
// makes CalculateColumn refuse.
bool calculatedType(const TColumnProfile &aProfile)
{
    return (aProfile.Type == TProfileType::LippedChannelFlate && aProfile.SingleDouble == 1) ||
           (aProfile.Type == TProfileType::DoubleLippedChannelFlate && aProfile.SingleDouble == 2);
}

// The tg is taken from the double or the single record according to SingleDouble, less the
// coating. For example, tg 2.0 with Tcoat 0.04 gives 1.96.
double coreThickness(const TColumnProfile &aProfile)
{
    return (aProfile.SingleDouble == 2 ? aProfile.Double.tg : aProfile.Single.tg) - aProfile.Tcoat;
}

} // namespace

std::optional<TColumnResult> CheckColumn(const TColumnInput &aInput, const TColumnOptions &aOptions,
                                         const TColumnProfile &aProfile, const TEngineProcedures &aEngine,
                                         const TColumnSection &aSection)
{
    // CheckColumn works out the strengths itself because it can also be called directly on a
    // section worked by hand.
    const TDesignStrengths s = DesignStrengths(aOptions.Norms, aInput.fy, aInput.fu, aOptions.GammaM);
    TColumnResult r;
    r.in = aInput;
    r.o = aOptions;
    r.Type = aProfile.Type;
    r.Double = aProfile.SingleDouble == 2;
    r.HolesPresent = aProfile.HolesPresent;
    r.sec = aSection;
    r.v.set("fy", s.fy);
    // The context holds references to this call's arguments and to s, so it is valid only for the
    // duration of the check call below.
    const TColumnContext c{aInput, aOptions, aProfile, s, aEngine, coreThickness(aProfile)};
    bool done = false;
    switch (aOptions.Norms) {
    case CodeEC3: done = ColumnChecksEC3(c, r); break;
    case CodeAISI: done = ColumnChecksAISI(c, r); break;
    case CodeSP16: done = ColumnChecksSP16(c, r); break;
    case CodeSP260: done = ColumnChecksSP260(c, r); break;
    // A code not listed leaves done false, and the run ends with nullopt without a message from
    // here.
    default: break;
    }
    // A finished run is still refused when RefuseUnsoundRow rejects a row. The lambda supplies the
    // summary name for a row index.
    if (!done || RefuseUnsoundRow(r.rows, [&](int aRow) { return ColumnSummaryName(r, aRow); }))
        return std::nullopt;
    // This is set after the checks. SP 260 reports its member factor from the strengths; every
    // other code reports the entered GammaM.
    r.v.set("GammaMsp", aOptions.Norms == CodeSP260 ? s.GammaMspMember : aOptions.GammaM);
    return r;
}

std::optional<TColumnResult> CalculateColumn(const TColumnInput &aInput, const TColumnOptions &aOptions,
                                             const TColumnProfile &aProfile, const TEngineProcedures &aEngine,
                                             TColumnRefusal *aRefused)
{
    // These strengths feed only the section step; CheckColumn works out its own from the same
    // inputs.
    const TDesignStrengths s = DesignStrengths(aOptions.Norms, aInput.fy, aInput.fu, aOptions.GammaM);
    if (const std::optional<QString> message = ValidateColumnInput(aInput, aOptions, aProfile.SingleDouble, aRefused)) {
        ShowMessage(*message);
        return std::nullopt;
    }
    QString holeMessage;
    // The arrangement is checked only when it has holes. CheckHoleArrangement fills holeMessage on
    // failure.
    if (HoleArrangementHasHoles(aProfile.Holes) && !CheckHoleArrangement(aProfile.Holes, holeMessage)) {
        ShowMessage(holeMessage);
        return std::nullopt;
    }
    const bool dbl = aProfile.SingleDouble == 2;
    if (!calculatedType(aProfile) || !HasColumnProcedures(aEngine, aOptions.Norms, dbl, aOptions.VersionCalcComprSP16)) {
        ShowMessage(ColumnTexts::notAvailable());
        return std::nullopt;
    }
    TColumnSection section;
    // A false from the section step ends the run without a message from this function.
    if (!ColumnSections(aEngine, aInput, aOptions, aProfile, s, section))
        return std::nullopt;
    return CheckColumn(aInput, aOptions, aProfile, aEngine, section);
}
