/*
 * Runs one beam-column calculation. It shows a one-time SP 16 note, derives design strengths,
 * validates the input and checks that the profile, a double section and the engine procedures are
 * available. It then builds the sections, fills the general values and runs the checks of the
 * chosen code, turning a thrown std::exception into a message and no result. A refused or unsound
 * summary row also gives no result; otherwise the section data for the pages is copied in. The
 * file-level noteShown persists across calls until ResetBeamColumnNoteShown clears it.
 */
#include "beamcolumn/BeamColumnCalculation.h"

#include <exception>

#include "beamcolumn/BeamColumnChecks.h"
#include "beamcolumn/BeamColumnSection.h"
#include "beamcolumn/BeamColumnTexts.h"
#include "beamcolumn/BeamColumnValidation.h"
#include "SummaryRowText.h"
#include "beamcolumn/BeamColumnReport.h"
#include "common/DesignCodes.h"
#include "widgets/MessageBoxes.h"

namespace {

// Shared by every call, so the SP 16 note appears once until reset.
bool noteShown = false;

void generalValues(const TBeamColumnInput &in, const TBeamColumnOptions &o, const TDesignStrengths &s,
                   TBeamColumnResult &r)
{
    r.Norms = o.Norms;
    r.In = in;
    r.Options = o;
    r.SingleDouble = in.SingleDouble;
    r.ProfileType = in.ProfileType;
    r.ElementName = in.ElementName;
    r.Commentary = in.Commentary;
    r.HolesPresent = in.HolesPresent;
    r.Holes = in.Holes;
    r.C1 = in.C1;
    r.v.set("L", in.L);
    r.v.set("Nc", in.N);
    r.v.set("fy", s.fy);
    r.v.set("Ry", s.Ry);
    // The force eccentricity is always recorded as zero.
    r.v.set("eN", 0.0);
    r.v.set("GammaM0", o.GammaM0);
    r.v.set("GammaM1", o.GammaM1);
    r.v.set("GammaM2", o.GammaM2);
    // Under SP 16 the factor comes from the options, under SP 260 from the member strengths; the
    // other codes record none.
    if (o.Norms == CodeSP16) r.v.set("GammaMsp", o.GammaM);
    if (o.Norms == CodeSP260) r.v.set("GammaMsp", s.GammaMspMember);
}

void sectionsForPages(const TBeamColumnSection &sec, TBeamColumnResult &r)
{
    // Gross and both effective sections are all labelled as the double channel, since only
    // SingleDouble 2 reaches this point.
    const TProfileType type = TProfileType::DoubleLippedChannelFlate;
    r.Gross.ProfileType = type;
    r.Gross.Double = sec.Gross;
    r.Eff.ProfileType = type;
    r.Eff.Double = sec.Eff;
    r.Eff2.ProfileType = type;
    r.Eff2.Double = sec.Eff2;
    r.Net = sec.Net;
    r.Draw1 = sec.Draw1;
    r.Draw2 = sec.Draw2;
    // Draw1 takes its centres from the first effective section and the net centre, Draw2 from the
    // second; only Draw1 shows holes.
    FillGeometryCentres(r.Draw1, r.Gross, r.Eff);
    SetNetSectionCentre(r.Draw1, sec.Net.XXcnetSingl, sec.Net.YYcnet);
    FillGeometryCentres(r.Draw2, r.Gross, r.Eff2);
    if (r.HolesPresent) r.Draw1.Holes = r.Holes;
}

} // namespace

void ResetBeamColumnNoteShown() { noteShown = false; }

std::optional<TBeamColumnResult> CalculateBeamColumn(TBeamColumnInput &in, const TBeamColumnOptions &o,
                                                     const TEngineProcedures &e, TBeamColumnRefusal *aRefused)
{
    // Cleared first so the caller sees only this call's refusal.
    if (aRefused) *aRefused = {};
    // SP 16: the effective section is found at the force and its moment.
    if (o.Norms == CodeSP16 && o.VersionCalcComprSP16 == 2 && !noteShown) {
        ShowMessage(BeamColumnTexts::noteSP16());
        noteShown = true;
    }
    const TDesignStrengths s = DesignStrengths(o.Norms, in.fy, in.fu, o.GammaM);
    if (!ValidateBeamColumn(in, o, aRefused))
        return std::nullopt;
    // Only double sections with a calculated profile type and the code's procedures present go on.
    if (!BeamColumnCalculated(in.ProfileType) || in.SingleDouble != 2 || !BeamColumnProceduresPresent(e, o.Norms)) {
        ShowMessage(BeamColumnTexts::notAvailable());
        return std::nullopt;
    }
    TBeamColumnSection sec;
    if (!BeamColumnSectionStep(in, o, s, e, sec))
        return std::nullopt;

    TBeamColumnResult r;
    generalValues(in, o, s, r);
    r.v.set("Anet", sec.Anet);
    r.v.set("Wy_Wx_2", sec.Wnet);
    // The checks receive the refusal's field only when the caller asked for a refusal.
    const TBeamColumnContext x{in, o, s, aRefused ? &aRefused->field : nullptr};
    bool completed = false;
    try {
        switch (o.Norms) {
        case CodeEC3: completed = BeamColumnChecksEC3(x, sec, r); break;
        case CodeAISI: completed = BeamColumnChecksAISI(x, e, sec, r); break;
        case CodeSP16: completed = BeamColumnChecksSP16(x, sec, r); break;
        case CodeSP260: completed = BeamColumnChecksSP260(x, sec, r); break;
        default: break;
        }
    } catch (const std::exception &error) {
        ShowMessage(QString::fromUtf8(error.what()));
        return std::nullopt;
    }
    // A check set that did not complete, or any unsound row, gives no result; the lambda names the
    // row for the refusal text.
    if (!completed || RefuseUnsoundRow(r.rows, [&](int aRow) {
            return SummaryCheckText(BeamColumnModuleName, o.Norms, QString::number(aRow));
        }))
        return std::nullopt;
    sectionsForPages(sec, r);
    return r;
}
