#include "beamcolumn/BeamColumnValidation.h"

#include <algorithm>
#include <cmath>

#include "beamcolumn/BeamColumnTexts.h"
#include "common/DesignCodes.h"
#include "widgets/MessageBoxes.h"

namespace {

using T = BeamColumnTexts;

// Accepted ranges (cm, kN, kN·cm).
constexpr double LengthMin = 20, LengthMax = 2000;     // lower bound open
constexpr double ForceMin = 0.1, ForceMax = 10000;     // lower bound open
constexpr double MomentMax = 100000;                   // lower bound 0, open
constexpr double MomentMinAISI = 0.01;                 // lower bound open
constexpr double GammaMin = 0.5, GammaMax = 3;
constexpr double FactorMin = 0.5, FactorMax = 3;       // ky, kz, μx, μy
constexpr double EndFactorMin = 0.5, EndFactorMax = 1; // k, kw
constexpr double C1Min = 0.01;                         // lower bound open
constexpr double LimitSlendernessMin = 50, LimitSlendernessMax = 700;
constexpr double EccentricityMax = 100;
constexpr double SpacingMin = 5;                       // lower bound open
constexpr double KAisiMin = 0.3, KAisiMax = 3;
constexpr double CtfMin = 0.2, CtfMax = 1;
constexpr double CmMin = 0.1, CmMax = 5;
constexpr double HoleDiaMin = 0.61, HoleDiaMax = 3.1;
constexpr double HoleSpacingMin = 5;

bool refuse(const QString &aText)
{
    ShowMessage(aText);
    return false;
}

// lo < v ≤ hi
bool openClosed(double v, double lo, double hi) { return v > lo && v <= hi; }
// lo ≤ v ≤ hi
bool closed(double v, double lo, double hi) { return v >= lo && v <= hi; }

bool isLength(double v) { return openClosed(v, LengthMin, LengthMax); }

bool singleChannelRefusals(const TBeamColumnInput &in)
{
    if (in.ProfileType != TProfileType::Channel)
        return true;
    if (in.MbEdMode == 2) return refuse(T::flangesCompressed());
    if (in.MbEdMode == 1 && (in.LoadLevel == 21 || in.LoadLevel == 22 || in.LoadLevel == 23))
        return refuse(T::caseNotImplemented());
    return true;
}

// k, kw, then C1, C2 (and C3 for a single section).
bool ltbFactors(const TBeamColumnInput &in, bool aSingle)
{
    if (!closed(in.kEnd, EndFactorMin, EndFactorMax)) return refuse(T::factorK());
    if (!closed(in.kw, EndFactorMin, EndFactorMax)) return refuse(T::factorK());
    if (!(in.C1 > C1Min)) return refuse(T::factorC1());
    if (!(in.C2 >= 0)) return refuse(T::factorC2());
    if (aSingle && !(in.C3 >= 0)) return refuse(T::factorC3());
    return true;
}

// Table A, SP 260 page.
bool tableSP260(TBeamColumnInput &in, const TBeamColumnOptions &o)
{
    const bool single = in.SingleDouble != 2;
    in.Mbuckl = std::fabs(in.Mbuckl);
    if (!openClosed(in.Mbuckl, 0, MomentMax)) return refuse(T::momentRange());
    if (in.prPerformStrengthCheckSP260) {
        in.Mstr = std::fabs(in.Mstr);
        if (!openClosed(in.Mstr, 0, MomentMax)) return refuse(T::momentRange());
    }
    if (in.prInpBucklLehgthFactorSP260 == 1) {
        if (!isLength(in.Lefx) || !isLength(in.Lefy)) return refuse(T::bucklingLength());
    } else {
        if (!closed(in.miuX, FactorMin, FactorMax)) return refuse(T::miuX());
        if (!closed(in.miuY, FactorMin, FactorMax)) return refuse(T::miuY());
    }
    if (!isLength(in.LefTT)) return refuse(T::bucklingLength());
    if (!isLength(in.LcrLT)) return refuse(T::bucklingLength());
    if (!closed(in.GammaCsp260com, GammaMin, GammaMax) || !closed(in.GammaCsp260strength, GammaMin, GammaMax))
        return refuse(T::gammaC());
    if (o.DetermMcrSP260 == 2 && !(in.McrINP > 0)) return refuse(T::mcrInput());
    if (single) {
        if (!ltbFactors(in, true) || !singleChannelRefusals(in)) return false;
        if (in.ProfileType == TProfileType::Channel && in.MsEdMode == 2) return refuse(T::flangesCompressed());
        return true;
    }
    if (!ltbFactors(in, false)) return false;
    if (!openClosed(in.SpacingBuildUp, SpacingMin, in.L)) return refuse(T::spacingSeparatePart());
    return true;
}

// Table B, SP 16 page.
bool tableSP16(TBeamColumnInput &in)
{
    if (!isLength(in.Lefx) || !isLength(in.Lefy)) return refuse(T::bucklingLength());
    if (!closed(in.GammaCcom, GammaMin, GammaMax) || !closed(in.GammaCstrength, GammaMin, GammaMax))
        return refuse(T::gammaC());
    if (in.SingleDouble != 2) {
        // The single-section entries: positive, negated by the second picture.
        if (in.TypeOfLoadingSP == 1) {
            if (!openClosed(in.eSingle, 0, EccentricityMax)) return refuse(T::eccentricity());
            if (in.EccDirectionSP16 == 1) in.eSingle = -in.eSingle;
            return true;
        }
        if (!(in.MbucklSingle > 0)) return refuse(T::mbucklZero());
        if (in.MeffEqualsMbuckl) in.MeffSingle = in.MbucklSingle;
        else if (!(in.MeffSingle > 0)) return refuse(T::mbucklZero());
        if (in.MomentSignSP16 == 1) {
            in.MbucklSingle = -in.MbucklSingle;
            in.MeffSingle = -in.MeffSingle;
        }
        if (in.prStrengthCheckSP16) {
            if (!(in.MprochnSingle > 0)) return refuse(T::mprochnZero());
            if (in.StrengthMomentSignSP16 == 1) in.MprochnSingle = -in.MprochnSingle;
        }
        return true;
    }
    if (in.TypeOfLoadingSP == 1) {
        in.ei_ = std::fabs(in.ei_);
        if (!openClosed(in.ei_, 0, EccentricityMax)) return refuse(T::eccentricity());
        in.M_buckl = in.M_eff = in.M_prochn = 0;
        return true;
    }
    in.M_buckl = std::fabs(in.M_buckl);
    in.M_eff = std::fabs(in.M_eff);
    in.M_prochn = std::fabs(in.M_prochn);
    in.Mxmx = std::fabs(in.Mxmx);
    if (!(in.M_buckl > 0)) return refuse(T::mbucklZero());
    if (in.MeffEqualsMbuckl) in.M_eff = in.M_buckl;
    else if (!(in.M_eff > 0)) return refuse(T::mbucklZero());
    if (in.prStrengthCheckSP16 && !(in.M_prochn > 0)) return refuse(T::mprochnZero());
    return true;
}

// Table C, EC3 page.
bool tableEC3(TBeamColumnInput &in)
{
    const bool single = in.SingleDouble != 2;
    in.MyEd = std::fabs(in.MyEd);
    if (!openClosed(in.MyEd, 0, MomentMax)) return refuse(T::momentRange());
    if (in.prPerformStrengthCheckEC) {
        in.MysEd = std::fabs(in.MysEd);
        if (!openClosed(in.MysEd, 0, MomentMax)) return refuse(T::momentRange());
    }
    if (in.prInpBucklLehgthFactor == 1) {
        if (!isLength(in.LcrYEC) || !isLength(in.LcrZEC)) return refuse(T::bucklingLength());
    } else {
        if (!closed(in.ky, FactorMin, FactorMax)) return refuse(T::factorKy());
        if (!closed(in.kz, FactorMin, FactorMax)) return refuse(T::factorKz());
    }
    if (!isLength(in.LcrT)) return refuse(T::bucklingLength());
    if (!isLength(in.LcrLT)) return refuse(T::bucklingLength());
    if (!ltbFactors(in, single)) return false;
    if (single && !singleChannelRefusals(in)) return false;
    if (!closed(in.LambdaUcEC, LimitSlendernessMin, LimitSlendernessMax)) return refuse(T::limitSlendernessEC());
    return true;
}

// Table D, AISI page.
bool tableAISI(TBeamColumnInput &in)
{
    const bool dbl = in.SingleDouble == 2;
    in.M_AISI = std::fabs(in.M_AISI);
    if (!openClosed(in.M_AISI, MomentMinAISI, MomentMax)) return refuse(T::flexuralStrength());
    if (!closed(in.KxcAI, KAisiMin, KAisiMax)) return refuse(T::factorKx());
    if (!closed(in.KycAI, KAisiMin, KAisiMax)) return refuse(T::factorKyAISI());
    if (!closed(in.KtAI, KAisiMin, KAisiMax)) return refuse(T::factorKt());
    if (!isLength(in.LxAI)) return refuse(T::lengthX());
    if (!isLength(in.LyAI)) return refuse(T::lengthY());
    if (!isLength(in.LtAI)) return refuse(T::lengthT());
    if (!in.prContiRestrDistortion && !isLength(in.Lm)) return refuse(T::lengthM());
    const double longer = std::max(in.LxAI, in.LyAI);
    if (dbl && !openClosed(in.FastSpacingContBuildUp, SpacingMin, longer)) return refuse(T::fastenerSpacing());
    if (!closed(in.CTF, CtfMin, CtfMax)) return refuse(T::ctf());
    if (in.CbModeAISI == 0 && dbl) {
        in.Mmax = std::fabs(in.Mmax);
        in.MA = std::fabs(in.MA);
        in.MB = std::fabs(in.MB);
        in.MC = std::fabs(in.MC);
        if (!openClosed(in.Mmax, MomentMinAISI, MomentMax)) return refuse(T::mmax());
        if (!openClosed(in.MA, MomentMinAISI, MomentMax)) return refuse(T::ma());
        if (!openClosed(in.MB, MomentMinAISI, MomentMax)) return refuse(T::mb());
        if (!openClosed(in.MC, MomentMinAISI, MomentMax)) return refuse(T::mc());
    }
    if (!closed(in.CmAISI, CmMin, CmMax)) return refuse(T::cm());
    if (in.prHolesAISI) {
        if (!closed(in.HoleDataAISI.DDh, HoleDiaMin, HoleDiaMax)) return refuse(T::holeDiameter());
        if (!closed(in.HoleDataAISI.SSh, HoleSpacingMin, longer)) return refuse(T::holeSpacing());
    }
    if (!closed(in.LambdaUcAISI, LimitSlendernessMin, LimitSlendernessMax)) return refuse(T::limitSlendernessAISI());
    return true;
}

} // namespace

bool BeamColumnCalculated(TProfileType aType) { return aType == TProfileType::DoubleLippedChannelFlate; }

bool ValidateBeamColumn(TBeamColumnInput &in, const TBeamColumnOptions &o)
{
    if (!isLength(in.L)) return refuse(T::lengthRange());
    if (!openClosed(in.N, ForceMin, ForceMax))
        return refuse(o.Norms == CodeAISI ? T::forceRangeAISI() : T::forceRange());
    switch (o.Norms) {
    case CodeSP260: return tableSP260(in, o);
    case CodeSP16: return tableSP16(in);
    case CodeEC3: return tableEC3(in);
    case CodeAISI: return tableAISI(in);
    default: return true;
    }
}
