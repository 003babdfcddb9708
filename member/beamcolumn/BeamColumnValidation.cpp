/*
 * Checks a beam-column input record against the ranges of BeamColumnRange and stops at the first
 * value outside its range. ValidateBeamColumn first checks the steel strengths, length and force,
 * then chooses one table function by code number (SP 260, SP 16, EC3 or AISI). Each check goes
 * through one shared Refuse object, which shows the message, fills the caller's refusal record
 * when one is given, and returns false, so any failing check can end with `return refuse(...)`.
 * The table functions write to the record while they check: they take absolute values, flip signs
 * and copy moments, and those edits stay even when a later check refuses.
 */
#include "beamcolumn/BeamColumnValidation.h"

#include <algorithm>
#include <cmath>

#include "beamcolumn/BeamColumnTexts.h"
#include "common/DesignCodes.h"
#include "model/SteelStrengthRange.h"
#include "widgets/MessageBoxes.h"

namespace {

using T = BeamColumnTexts;
using F = TBeamColumnField;

using namespace BeamColumnRange;

// Shows a refusal and names the refused input and its range to the caller.
class Refuse {
public:
    // aOut may be null, and then a refusal is only shown.
    explicit Refuse(TBeamColumnRefusal *aOut) : out(aOut) {}

    // A refusal that concerns no single value.
    bool operator()(const QString &aText) const
    {
        ShowMessage(aText);
        // Always false, so every check can return this call directly and end the validation there.
        return false;
    }
    // The range message of input aField, naming its accepted range (the
    // bounds of a dependent range given).
    bool operator()(F aField, const QString &aText, const TInputRange &aRange, double aLower = std::nan(""),
                    double aUpper = std::nan("")) const
    {
        // The range is stored by address, so it must outlive the refusal record; every caller here
        // passes one of the inline constexpr ranges, which have static storage.
        if (out) *out = {aField, &aRange};
        return (*this)(RangeRefusal(aText, aRange, aLower, aUpper));
    }
    // A steel strength's fault, in the words every task uses for it.
    bool operator()(TSteelStrengthFault aFault) const
    {
        const TInputRange *range = SteelStrengthFaultRange(aFault);
        // Only a fault whose range is the Fu range is reported on field fu; every other fault,
        // including one with a null range, is reported on fy.
        if (out) *out = {range == &SteelStrengthRange::Fu ? F::fu : F::fy, range};
        return (*this)(SteelStrengthRefusal(aFault));
    }

private:
    TBeamColumnRefusal *out;
};

// Every buckling length of every code shares the single Lcr range.
bool isLength(double v) { return InRange(Lcr, v); }

bool singleChannelRefusals(const TBeamColumnInput &in, const Refuse &refuse)
{
    // A profile that is not a channel passes these refusals untouched.
    if (in.ProfileType != TProfileType::Channel)
        return true;
    // For a channel, MbEdMode 2 is always refused, and MbEdMode 1 is refused only together with
    // load levels 21, 22 or 23.
    if (in.MbEdMode == 2) return refuse(T::flangesCompressed());
    if (in.MbEdMode == 1 && (in.LoadLevel == 21 || in.LoadLevel == 22 || in.LoadLevel == 23))
        return refuse(T::caseNotImplemented());
    return true;
}

// k, kw, then C1, C2 (and C3 for a single section).
bool ltbFactors(const TBeamColumnInput &in, bool aSingle, const Refuse &refuse)
{
    // The checks run in this order, so the first failing factor names the field; kEnd and kw share
    // the EndFactor range (0.5 to 1) and the same message.
    if (!InRange(EndFactor, in.kEnd)) return refuse(F::kEnd, T::factorK(), EndFactor);
    if (!InRange(EndFactor, in.kw)) return refuse(F::kw, T::factorK(), EndFactor);
    if (!InRange(C1, in.C1)) return refuse(F::C1, T::factorC1(), C1);
    if (!InRange(C2, in.C2)) return refuse(F::C2, T::factorC2(), C2);
    // C3 uses the C2 range and is checked only for a single section.
    if (aSingle && !InRange(C2, in.C3)) return refuse(F::C3, T::factorC3(), C2);
    return true;
}

// Table A, SP 260 page.
bool tableSP260(TBeamColumnInput &in, const TBeamColumnOptions &o, const Refuse &refuse)
{
    // Any SingleDouble other than 2 counts as a single section, so both 0 and 1 take the single
    // branch.
    const bool single = in.SingleDouble != 2;
    // The absolute value is stored before the check, so an entry of -500 becomes 500, passes M (0
    // to 100000), and stays 500 in the record even if a later check refuses.
    in.Mbuckl = std::fabs(in.Mbuckl);
    if (!InRange(M, in.Mbuckl)) return refuse(F::Mbuckl, T::momentRange(), M);
    if (in.prPerformStrengthCheckSP260) {
        in.Mstr = std::fabs(in.Mstr);
        if (!InRange(M, in.Mstr)) return refuse(F::Mstr, T::momentRange(), M);
    }
    // When the flag is 1, the lengths are checked; otherwise the factors miuX and miuY are checked
    // instead, and the pair not in use is never checked.
    if (in.prInpBucklLehgthFactorSP260 == 1) {
        if (!isLength(in.Lefx)) return refuse(F::Lefx, T::bucklingLength(), Lcr);
        if (!isLength(in.Lefy)) return refuse(F::Lefy, T::bucklingLength(), Lcr);
    } else {
        if (!InRange(Factor, in.miuX)) return refuse(F::miuX, T::miuX(), Factor);
        if (!InRange(Factor, in.miuY)) return refuse(F::miuY, T::miuY(), Factor);
    }
    // LefTT and LcrLT are checked in both entry modes.
    if (!isLength(in.LefTT)) return refuse(F::LefTT, T::bucklingLength(), Lcr);
    if (!isLength(in.LcrLT)) return refuse(F::LcrLT, T::bucklingLength(), Lcr);
    if (!InRange(GammaC, in.GammaCsp260com)) return refuse(F::GammaCsp260com, T::gammaC(), GammaC);
    if (!InRange(GammaC, in.GammaCsp260strength)) return refuse(F::GammaCsp260strength, T::gammaC(), GammaC);
    // The entered critical moment is checked only when the options select DetermMcrSP260 mode 2.
    if (o.DetermMcrSP260 == 2 && !InRange(Mcr, in.McrINP)) return refuse(F::McrINP, T::mcrInput(), Mcr);
    if (single) {
        // Both helpers have already shown their message when they return false. On this page a
        // channel is also refused when MsEdMode is 2.
        if (!ltbFactors(in, true, refuse) || !singleChannelRefusals(in, refuse)) return false;
        if (in.ProfileType == TProfileType::Channel && in.MsEdMode == 2) return refuse(T::flangesCompressed());
        return true;
    }
    // A double section has no C3 check, and its spacing is bounded above by the member length:
    // with L = 300, a SpacingBuildUp of 320 is refused and the message gets the bounds 5 and 300.
    if (!ltbFactors(in, false, refuse)) return false;
    if (!InRange(PartSpacing, in.SpacingBuildUp, PartSpacing.lower, in.L))
        return refuse(F::SpacingBuildUp, T::spacingSeparatePart(), PartSpacing, PartSpacing.lower, in.L);
    return true;
}

// Table B, SP 16 page.
bool tableSP16(TBeamColumnInput &in, const Refuse &refuse)
{
    // SP 16 offers no factor alternative, so both buckling lengths are always checked.
    if (!isLength(in.Lefx)) return refuse(F::Lefx, T::bucklingLength(), Lcr);
    if (!isLength(in.Lefy)) return refuse(F::Lefy, T::bucklingLength(), Lcr);
    if (!InRange(GammaC, in.GammaCcom)) return refuse(F::GammaCcom, T::gammaC(), GammaC);
    if (!InRange(GammaC, in.GammaCstrength)) return refuse(F::GammaCstrength, T::gammaC(), GammaC);
    if (in.SingleDouble != 2) {
        // The single-section entries: positive, negated by the second picture.
        if (in.TypeOfLoadingSP == 1) {
            // The size is checked first and then negated when EccDirectionSP16 is 1, so an
            // accepted 2 is stored as -2. Loading by eccentricity ends here without any moment
            // check.
            if (!InRange(Eccentricity, in.eSingle)) return refuse(F::eSingle, T::eccentricity(), Eccentricity);
            if (in.EccDirectionSP16 == 1) in.eSingle = -in.eSingle;
            return true;
        }
        // Single-section moments are checked as entered, without taking absolute values; their
        // sign comes only from MomentSignSP16 below.
        if (!InRange(MomentSP16, in.MbucklSingle)) return refuse(F::MbucklSingle, T::mbucklZero(), MomentSP16);
        // When MeffEqualsMbuckl is set, Meff is copied from Mbuckl and is not checked on its own.
        if (in.MeffEqualsMbuckl) in.MeffSingle = in.MbucklSingle;
        else if (!InRange(MomentSP16, in.MeffSingle)) return refuse(F::MeffSingle, T::mbucklZero(), MomentSP16);
        // The sign is applied only after the checks, so the ranges always see sizes.
        if (in.MomentSignSP16 == 1) {
            in.MbucklSingle = -in.MbucklSingle;
            in.MeffSingle = -in.MeffSingle;
        }
        if (in.prStrengthCheckSP16) {
            if (!InRange(MomentSP16, in.MprochnSingle)) return refuse(F::MprochnSingle, T::mprochnZero(), MomentSP16);
            if (in.StrengthMomentSignSP16 == 1) in.MprochnSingle = -in.MprochnSingle;
        }
        return true;
    }
    if (in.TypeOfLoadingSP == 1) {
        // For a double section, the moments are zeroed so that no moment from an earlier entry
        // carries into the eccentricity case.
        in.ei_ = std::fabs(in.ei_);
        if (!InRange(Eccentricity, in.ei_)) return refuse(F::ei_, T::eccentricity(), Eccentricity);
        in.M_buckl = in.M_eff = in.M_prochn = 0;
        return true;
    }
    // All four absolute values are stored before any check; Mxmx is normalised here but is never
    // range-checked.
    in.M_buckl = std::fabs(in.M_buckl);
    in.M_eff = std::fabs(in.M_eff);
    in.M_prochn = std::fabs(in.M_prochn);
    in.Mxmx = std::fabs(in.Mxmx);
    if (!InRange(MomentSP16, in.M_buckl)) return refuse(F::M_buckl, T::mbucklZero(), MomentSP16);
    if (in.MeffEqualsMbuckl) in.M_eff = in.M_buckl;
    else if (!InRange(MomentSP16, in.M_eff)) return refuse(F::M_eff, T::mbucklZero(), MomentSP16);
    // M_prochn is range-checked only when the strength check is enabled, although its absolute
    // value has already been stored.
    if (in.prStrengthCheckSP16 && !InRange(MomentSP16, in.M_prochn)) return refuse(F::M_prochn, T::mprochnZero(), MomentSP16);
    return true;
}

// Table C, EC3 page.
bool tableEC3(TBeamColumnInput &in, const Refuse &refuse)
{
    // Any SingleDouble other than 2 counts as single here, as on the SP 260 page.
    const bool single = in.SingleDouble != 2;
    in.MyEd = std::fabs(in.MyEd);
    if (!InRange(M, in.MyEd)) return refuse(F::MyEd, T::momentRange(), M);
    if (in.prPerformStrengthCheckEC) {
        in.MysEd = std::fabs(in.MysEd);
        if (!InRange(M, in.MysEd)) return refuse(F::MysEd, T::momentRange(), M);
    }
    // When the flag is 1, the lengths are checked; otherwise the factors ky and kz are checked, as
    // on the SP 260 page.
    if (in.prInpBucklLehgthFactor == 1) {
        if (!isLength(in.LcrYEC)) return refuse(F::LcrYEC, T::bucklingLength(), Lcr);
        if (!isLength(in.LcrZEC)) return refuse(F::LcrZEC, T::bucklingLength(), Lcr);
    } else {
        if (!InRange(Factor, in.ky)) return refuse(F::ky, T::factorKy(), Factor);
        if (!InRange(Factor, in.kz)) return refuse(F::kz, T::factorKz(), Factor);
    }
    if (!isLength(in.LcrT)) return refuse(F::LcrT, T::bucklingLength(), Lcr);
    if (!isLength(in.LcrLT)) return refuse(F::LcrLT, T::bucklingLength(), Lcr);
    // C3 and the channel refusals apply only to a single section.
    if (!ltbFactors(in, single, refuse)) return false;
    if (single && !singleChannelRefusals(in, refuse)) return false;
    // The limit slenderness is checked last, after every other EC3 input.
    if (!InRange(LambdaU, in.LambdaUcEC)) return refuse(F::LambdaUcEC, T::limitSlendernessEC(), LambdaU);
    return true;
}

// Table D, AISI page.
bool tableAISI(TBeamColumnInput &in, const Refuse &refuse)
{
    // Only a SingleDouble of exactly 2 is a double section.
    const bool dbl = in.SingleDouble == 2;
    in.M_AISI = std::fabs(in.M_AISI);
    if (!InRange(MAisi, in.M_AISI)) return refuse(F::M_AISI, T::flexuralStrength(), MAisi);
    if (!InRange(KAisi, in.KxcAI)) return refuse(F::KxcAI, T::factorKx(), KAisi);
    if (!InRange(KAisi, in.KycAI)) return refuse(F::KycAI, T::factorKyAISI(), KAisi);
    if (!InRange(KAisi, in.KtAI)) return refuse(F::KtAI, T::factorKt(), KAisi);
    if (!InRange(LAisi, in.LxAI)) return refuse(F::LxAI, T::lengthX(), LAisi);
    if (!InRange(LAisi, in.LyAI)) return refuse(F::LyAI, T::lengthY(), LAisi);
    if (!InRange(LAisi, in.LtAI)) return refuse(F::LtAI, T::lengthT(), LAisi);
    // Lm is checked only when distortion is not continuously restrained.
    if (!in.prContiRestrDistortion && !InRange(LAisi, in.Lm)) return refuse(F::Lm, T::lengthM(), LAisi);
    // The longer unbraced length bounds both the fastener spacing and the hole spacing: with Lx =
    // 250 and Ly = 400, a spacing of 450 is refused against the bounds 5 and 400.
    const double longer = std::max(in.LxAI, in.LyAI);
    if (dbl && !InRange(FastenerSpacing, in.FastSpacingContBuildUp, FastenerSpacing.lower, longer))
        return refuse(F::FastSpacingContBuildUp, T::fastenerSpacing(), FastenerSpacing, FastenerSpacing.lower, longer);
    if (!InRange(Ctf, in.CTF)) return refuse(F::CTF, T::ctf(), Ctf);
    // The moments for Cb are checked only when CbModeAISI is 0 and the member is double; their
    // absolute values are stored first.
    if (in.CbModeAISI == 0 && dbl) {
        in.Mmax = std::fabs(in.Mmax);
        in.MA = std::fabs(in.MA);
        in.MB = std::fabs(in.MB);
        in.MC = std::fabs(in.MC);
        if (!InRange(MAisi, in.Mmax)) return refuse(F::Mmax, T::mmax(), MAisi);
        if (!InRange(MAisi, in.MA)) return refuse(F::MA, T::ma(), MAisi);
        if (!InRange(MAisi, in.MB)) return refuse(F::MB, T::mb(), MAisi);
        if (!InRange(MAisi, in.MC)) return refuse(F::MC, T::mc(), MAisi);
    }
    if (!InRange(Cm, in.CmAISI)) return refuse(F::CmAISI, T::cm(), Cm);
    // The hole diameter and spacing are checked only when holes are flagged.
    if (in.prHolesAISI) {
        if (!InRange(HoleDiameter, in.HoleDataAISI.DDh)) return refuse(F::DDh, T::holeDiameter(), HoleDiameter);
        if (!InRange(HoleSpacing, in.HoleDataAISI.SSh, HoleSpacing.lower, longer))
            return refuse(F::SSh, T::holeSpacing(), HoleSpacing, HoleSpacing.lower, longer);
    }
    if (!InRange(LambdaU, in.LambdaUcAISI)) return refuse(F::LambdaUcAISI, T::limitSlendernessAISI(), LambdaU);
    return true;
}

} // namespace

// Only DoubleLippedChannelFlate is reported as calculated.
bool BeamColumnCalculated(TProfileType aType) { return aType == TProfileType::DoubleLippedChannelFlate; }

// An unknown code gets only L and N, which matches ValidateBeamColumn: its default branch checks
// nothing beyond the strengths, L and N. Some listed ranges, such as Psi and DiagramMoment, are
// applied elsewhere, for example in the moment-diagram dialog.
std::vector<const TInputRange *> BeamColumnInputRanges(int aNorms)
{
    switch (aNorms) {
    case CodeSP260: return {&L, &N, &M, &Lcr, &Factor, &GammaC, &Mcr, &EndFactor, &C1, &C2, &PartSpacing};
    case CodeSP16: return {&L, &N, &Lcr, &GammaC, &Eccentricity, &MomentSP16, &M1D5, &M2D5, &LefB};
    case CodeEC3: return {&L, &N, &M, &Lcr, &Factor, &EndFactor, &C1, &C2, &LambdaU, &Psi, &DiagramMoment, &Deflection};
    case CodeAISI: return {&L, &N, &MAisi, &KAisi, &LAisi, &FastenerSpacing, &Ctf, &Cm, &HoleDiameter, &HoleSpacing, &LambdaU};
    default: return {&L, &N};
    }
}

bool ValidateBeamColumn(TBeamColumnInput &in, const TBeamColumnOptions &o, TBeamColumnRefusal *aRefused)
{
    // The record is cleared first, so a passing run, or a refusal that concerns no single value,
    // leaves the field as None and the range null.
    if (aRefused) *aRefused = {};
    const Refuse refuse(aRefused);
    // The steel strengths are checked before anything else, and their fault is reported in their
    // own words.
    if (const TSteelStrengthFault fault = SteelStrengthFault(in.fy, in.fu); fault != TSteelStrengthFault::None)
        return refuse(fault);
    if (!InRange(L, in.L)) return refuse(F::L, T::lengthRange(), L);
    // AISI gets its own force message, but every code uses the same N range.
    if (!InRange(N, in.N)) return refuse(F::N, o.Norms == CodeAISI ? T::forceRangeAISI() : T::forceRange(), N);
    switch (o.Norms) {
    case CodeSP260: return tableSP260(in, o, refuse);
    case CodeSP16: return tableSP16(in, refuse);
    case CodeEC3: return tableEC3(in, refuse);
    case CodeAISI: return tableAISI(in, refuse);
    // An unknown code passes once the common checks have passed.
    default: return true;
    }
}
