// AISI S100 checks of the back-to-back lipped channel in compression and
// major-axis bending: the linear interaction of H1.2. x is the major axis.
#include <algorithm>
#include <cmath>
#include <exception>

#include "beamcolumn/AisiDistortionalBending.h"
#include "beamcolumn/BeamColumnChecks.h"
#include "beamcolumn/BeamColumnTexts.h"
#include "common/AisiCompression.h"
#include "common/AisiDistortional.h"
#include "common/AisiFactors.h"
#include "common/MemberQuestions.h"
#include "common/WidthThicknessLimits.h"
#include "widgets/EngineMessages.h"
#include "widgets/MessageBoxes.h"

namespace {

using T = BeamColumnTexts;

constexpr double Pi = 3.14159265359;
constexpr double Nu = 0.3;
constexpr double FlangeMax = 90, LipMax = 60, WebMax = 500;
// Appendix 1 1.1.1: holes along the member.
constexpr double HoleShareMin = 0.015;
constexpr double HoleWebRatioMax = 70, HoleDepthRatioMax = 0.5;
constexpr double SlotSpacingMin = 61, SlotDepthMax = 6.35, SlotLengthMax = 11.4;
// Safety and resistance factors: compression (E1), bending (F1).
constexpr TAisiFactors Compression{1.8, 0.85, 0.80};
constexpr TAisiFactors Bending{1.67, 0.90, 0.90};

// B4.1: flat widths of flange, lip and web over t.
bool flatWidths(const TBeamColumnInput &in, double t)
{
    const auto &g = in.Geometry;
    return AskAllToContinue(WidthThicknessQuestionsAISI(
        in.ProfileType, {(g.bg - 2 * (g.tg + g.r)) / t, (g.cg - g.tg - g.r) / t, 0, (g.hg - 2 * (g.tg + g.r)) / t}));
}

// Appendix 1 1.1.1: limits of the web holes; false on No.
bool holeLimits(const THoleDataAISI &h, const TGeometryDoubleLippedChannel &g, double t)
{
    const double web = g.hg - 2 * g.tg - 2 * g.r;
    if (h.TypeHole == 0) {
        if (web / t > HoleWebRatioMax && !AskToContinue(T::holeWebRatio())) return false;
        if (h.DDh / web > HoleDepthRatioMax && !AskToContinue(T::holeDhWweb())) return false;
        if ((h.SSh < web / 2 || h.SSh < 3 * h.DDh) && !AskToContinue(T::holeDistance())) return false;
        return true;
    }
    if (h.SSh < SlotSpacingMin && !AskToContinue(T::holeDistance())) return false;
    if (h.DDh > SlotDepthMax && !AskToContinue(T::holeDiameterAISI())) return false;
    if (h.LLh > SlotLengthMax && !AskToContinue(T::holeDiameterAISI())) return false;
    if (h.DDh / g.hg > HoleDepthRatioMax && !AskToContinue(T::holeDhH())) return false;
    return true;
}

// F2.1: critical lateral-torsional stress Fc from the elastic Fe.
double criticalStress(double Fe, double Fy)
{
    if (Fe >= 2.78 * Fy) return Fy;
    if (Fe <= 0.56 * Fy) return Fe;
    return (10.0 / 9.0) * Fy * (1 - 10 * Fy / (36 * Fe));
}

} // namespace

bool BeamColumnChecksAISI(const TBeamColumnContext &x, const TEngineProcedures &e, TBeamColumnSection &sec,
                          TBeamColumnResult &r)
{
    const TBeamColumnInput &in = x.in;
    const TBeamColumnOptions &o = x.o;
    const auto &g = in.Geometry;
    const double E = o.ModulusE, Gm = o.ModulusG, Fy = x.s.fy;
    // t is the thickness without the coating. The geometry dimensions (bg, cg, hg, r) still
    // include the coated tg.
    const double t = g.tg - in.Tcoat;
    // G0 holds the gross values as they are before the engine calls below, which are handed
    // &sec.Gross.
    const TGrossSectionPropertiesDouble G0 = sec.Gross;
    const double A = G0.AAg, rx = G0.iiixg, ry = G0.iiiyg;

    // A No to any width-to-thickness question ends the run before anything is written into r.
    if (!flatWidths(in, t)) return false;

    // Slenderness and flexural buckling stress.
    const double KxLx = in.KxcAI * in.LxAI, KyLy = in.KycAI * in.LyAI;
    // The larger of the two axis slendernesses drives the Euler stress. For example, E = 20300 and
    // λ = 100 give π²·20300/10000 ≈ 20.0.
    const double lamMax = std::max(KxLx / rx, KyLy / ry);
    double Fef = Pi * Pi * E / (lamMax * lamMax);
    r.v.set("LambdaMax", lamMax);
    r.v.set("LambdaUcAISI", in.LambdaUcAISI);

    // I1.2: modified slenderness of the built-up member.
    const double ri = std::min(sec.rx1, sec.ry1), a = in.FastSpacingContBuildUp;
    const double lamY = KyLy / ry;
    // The modified slenderness combines the minor-axis slenderness with the fastener spacing over
    // the smaller branch radius. For example, λy = 80 and a/ri = 60 give 100.
    const double lamM = std::sqrt(lamY * lamY + (a / ri) * (a / ri));
    const double lamGov = std::max(lamM, lamMax);
    if (a / ri > lamGov / 2 && !AskToContinue(T::aisiBuiltUp())) return false;
    // Fef is recomputed only when the modified slenderness governs. Otherwise it keeps the value
    // from lamMax.
    if (lamGov > lamMax) Fef = Pi * Pi * E / (lamGov * lamGov);
    r.v.set("Fef", Fef);

    // E2.2: torsional buckling stress σt.
    const double r0 = std::sqrt(rx * rx + ry * ry);
    const double FeT = AisiSigmaT(A, r0, E, Gm, G0.IIt, G0.IIw, in.KtAI * in.LtAI);
    r.v.set("FeT", FeT);
    // Fn comes from the smaller of the flexural and torsional buckling stresses.
    const double Fn = AisiFn(Fy, std::min(Fef, FeT));
    r.v.set("FnF_T", Fn);

    // Appendix 1: holes along the member.
    THoleDataAISI holes = in.HoleDataAISI;
    bool holeFlag = false;
    if (in.prHolesAISI) {
        // The hole count is floor(KxLx / SSh), counted over the buckling length rather than L. For
        // example, KxLx = 300 and SSh = 60 give 5.
        holes.NumberHoles = static_cast<std::int32_t>(std::floor(KxLx / holes.SSh));
        // Holes count only when their total depth over the shorter buckling length exceeds 1.5%.
        // Otherwise the flag passed to the engine stays 0 and no hole limits are asked.
        holeFlag = holes.NumberHoles * holes.DDh / std::min(KxLx, KyLy) > HoleShareMin;
        if (holeFlag && !holeLimits(holes, g, t)) return false;
    }
    r.HoleFlagAISI = holeFlag;
    r.NumberHoles = holes.NumberHoles;
    const std::uint8_t flag = holeFlag ? 1 : 0;

    // E3: effective area at Fn (Fn of E2).
    int full = 0;
    // The refusal state is cleared once, before the first engine call. EngineRefused is then
    // tested after each call, and a refusal ends the run.
    ClearEngineRefused();
    e.DoubleLippedChannelFullEffSectionUniformCompAISI(&g, flag, &holes, E, Nu, Fn, in.Tcoat, &sec.EffGeom, &sec.Gross,
                                                       &full, &sec.Eff);
    if (EngineRefused()) return false;
    const double AeffFd = sec.Eff.AAeff;
    BeamColumnDrawing(e, sec.EffGeom, true, sec.Draw1);
    // PncFT never exceeds the gross value A·Fn.
    const double PncFT = std::min(AeffFd * Fn, A * Fn);
    r.v.set("AeffFd", AeffFd);
    r.v.set("PncF_T", PncFT);

    // E4: distortional buckling in compression.
    const TAisiFlange flange = AisiDistortionalFlange(g.bg - g.tg, g.cg - g.tg / 2, t);
    const double ho = g.hg;
    const double LcrC = AisiDistortionalLcr(flange, ho, t);
    // Under continuous distortional restraint the critical length is used as it is. Otherwise the
    // entered Lm caps it.
    const double Lc = in.prContiRestrDistortion ? LcrC : std::min(in.Lm, LcrC);
    const double Fd = AisiDistortionalFd(flange, ho, t, Lc, E, Gm);
    const double Py = A * Fy;
    const double Pnd = AisiPnd(Py, A * Fd);
    r.v.set("Fd", Fd);
    r.v.set("Pnd", Pnd);
    const double Pn = std::min(PncFT, Pnd);
    r.v.set("Pn", Pn);

    // Major-axis bending section at Fy.
    e.DoubleLippedChannelFullEffSectionBendXAISI(&g, 1, flag, E, Nu, Fy, in.Tcoat, &holes, &sec.EffGeom2, &sec.Gross,
                                                 &full, &sec.Eff2);
    if (EngineRefused()) return false;
    const double Sf = sec.Gross.WWxg, Sfy = Sf;
    r.v.set("Sf", Sf);

    // F2.1: Cb.
    double Cb = 1.0;
    // With CbModeAISI 0, Cb comes from the quarter-point moments; any other mode keeps 1.0. For
    // example, equal moments of 10 give 125/(25+30+40+30) = 1.0.
    if (in.CbModeAISI == 0) Cb = 12.5 * in.Mmax / (2.5 * in.Mmax + 3 * in.MA + 4 * in.MB + 3 * in.MC);
    // The negated test also catches NaN. For example, all moments at zero give 0/0.
    if (!(Cb > 0)) {
        ShowMessage(T::cbRange());
        return false;
    }
    r.v.set("Cb", Cb);

    // Elastic lateral-torsional buckling stress: Method (a) with the modified
    // slenderness, or Method (b) of the doubly symmetric section.
    double Fe = 0;
    if (o.prMethodFe == 2) {
        // Method (b) uses half of the gross minor-axis inertia and the depth hg.
        Fe = Pi * Pi * Cb * E * g.hg * (sec.Gross.IIyg / 2) / (KyLy * KyLy * Sf);
    } else {
        const double sigmaEy = Pi * Pi * E / (lamM * lamM);
        // Method (a) pairs the Euler stress from the modified slenderness lamM with the torsional
        // stress FeT.
        Fe = Cb * r0 * A * std::sqrt(sigmaEy * FeT) / Sf;
    }
    const double Fc = criticalStress(Fe, Fy);
    const double Mne = std::min(Sf * Fc, Sfy * Fy);
    r.v.set("Fn", Fc);
    r.v.set("Mne", Mne);

    // F3: local buckling at Fc, with the lower fibre at Fy.
    e.DoubleLippedChannelFullEffSectionBendXAISI(&g, 1, flag, E, Nu, Fc, in.Tcoat, &holes, &sec.EffGeom2, &sec.Gross,
                                                 &full, &sec.Eff2);
    if (EngineRefused()) return false;
    const double Se = sec.Eff2.WWxupeff;
    e.DoubleLippedChannelFullEffSectionBendXAISI(&g, 1, flag, E, Nu, Fy, in.Tcoat, &holes, &sec.EffGeom2, &sec.Gross,
                                                 &full, &sec.Eff2);
    if (EngineRefused()) return false;
    const double Sey = sec.Eff2.WWxdowneff;
    const double Mnl = std::min(Se * Fc, Sey * Fy);
    double Mn = std::min(Mne, Mnl);
    r.v.set("Se", Se);
    r.v.set("Mnl", Mnl);

    // F4: distortional buckling in bending.
    const double LcrB = AisiDistortionalLcrBending(flange, ho, t);
    const double Lb = in.prContiRestrDistortion ? LcrB : std::min(in.Lm, LcrB);
    // The report length is LcrB under continuous restraint, else the entered Lm. This is not the
    // capped Lb used in the strength calculation.
    r.Lm = in.prContiRestrDistortion ? LcrB : in.Lm;
    const double FdB = AisiDistortionalFdBending(flange, ho, t, Lb, E, Gm);
    const double Mnd = AisiMnd(Sfy * Fy, Sf * FdB);
    Mn = std::min(Mn, Mnd);
    r.DistortionalBending = true;
    r.v.set("Mnd", Mnd);
    r.v.set("Mn", Mn);
    r.v.set("Lm", r.Lm);

    // Available strengths and H1.2.
    const TAisiMethod method = AisiMethodOf(o.prASDLRFD);
    r.AisiMethod = method;
    const double Pa = AisiAvailable(Pn, Compression, method), Ma = AisiAvailable(Mn, Bending, method);
    if (method == TAisiMethod::ASD) {
        r.v.set("SFc", Compression.omega);
        r.v.set("SFb", Bending.omega);
    } else {
        r.v.set("RFc", AisiFactor(Compression, method));
        r.v.set("RFb", AisiFactor(Bending, method));
    }
    r.v.set("P_", in.N);
    r.v.set("M_", in.M_AISI);
    r.v.set("Pa", Pa);
    r.v.set("MMa", Ma);
    // An individual ratio above 1 asks to continue. A No ends the run before the H1.2 row is
    // written.
    if (in.N / Pa > 1 && !AskToContinue(T::individualRatio())) return false;
    if (in.M_AISI / Ma > 1 && !AskToContinue(T::individualRatio())) return false;
    // The H1.2 interaction is a linear sum. For example, N/Pa = 0.4 and M/Ma = 0.5 give 0.9.
    r.rows[RowAISI_H12] = RatioRow(in.N / Pa + in.M_AISI / Ma, {Pa, Ma});
    r.SlendernessChecked = o.SlendernessLimCheck;
    // The slenderness values are written regardless. Only the row's performed flag follows the
    // option.
    r.rows[RowAISISlenderness].performed = o.SlendernessLimCheck;
    return true;
}
