// SP 260 checks of the back-to-back lipped channel in compression and
// major-axis bending. x is the major axis, y the minor one.
#include <algorithm>
#include <cmath>

#include "beamcolumn/BeamColumnChecks.h"
#include "beamcolumn/BeamColumnTexts.h"
#include "common/MemberQuestions.h"
#include "common/OstrelCalls.h"
#include "common/ReductionFactors.h"
#include "common/TorsionalBuckling.h"
#include "common/WidthThicknessLimits.h"
#include "widgets/MessageBoxes.h"

namespace {

using T = BeamColumnTexts;

constexpr double Pi = 3.14159265359;
constexpr double BtMax = 100, CtMax = 40, HtMax = 300;
// Spacing of the fasteners of a built-up member: at most 30 radii of a branch.
constexpr double BranchSlendernessMax = 30;
// Reduction of C1 where the warping parameter K ≤ 1 and C2 = 0.
constexpr double C1Reduction = 1.05;

// SP 260 Table 7.1: b, c, h over t of the lipped channel.
bool widthToThickness(const TBeamColumnInput &in)
{
    return AskAllToContinue(WidthThicknessQuestionsSP260(in.ProfileType, MidlineWidthRatios(in)));
}

// The C1 of the run: with C2 = 0 and K = π/(kw·Lcr,LT)·√(E·Iw/(G·It)) ≤ 1,
// C1/1.05, not below 1. The entered C1 stays as it is.
double runC1(const TBeamColumnInput &in, double E, double G, double Iw, double It)
{
    double c1 = in.C1;
    if (in.C2 == 0) {
        const double K = (Pi / (in.kw * in.LcrLT)) * std::sqrt(E * Iw / (G * It));
        if (K <= 1) c1 = c1 / C1Reduction;
        c1 = std::max(c1, 1.0);
    }
    return c1;
}

} // namespace

bool BeamColumnChecksSP260(const TBeamColumnContext &x, const TBeamColumnSection &sec, TBeamColumnResult &r)
{
    const TBeamColumnInput &in = x.in;
    const TBeamColumnOptions &o = x.o;
    const auto &G = sec.Gross;
    const double N = in.N, E = o.ModulusE, Gm = o.ModulusG, Ry = x.s.Ry, L = in.L;
    const double gc = in.GammaCsp260com, gs = in.GammaCsp260strength, gcc = o.GammaCc260;
    const double Aeff = sec.Eff.AAeff, Ae = sec.Ae, Weff = sec.Weff;

    if (!widthToThickness(in)) return false;
    if (in.kEnd * L < in.LcrLT && !AskToContinue(T::endRotation())) return false;

    const bool byFactor = in.prInpBucklLehgthFactorSP260 == 2;
    const double Lefx = RunBucklingLength(byFactor, in.Lefx, in.miuX, L);
    const double Lefy = RunBucklingLength(byFactor, in.Lefy, in.miuY, L);
    r.In.Lefx = Lefx;
    r.In.Lefy = Lefy;
    r.v.set("Lefx", Lefx);
    r.v.set("Lefy", Lefy);

    // SP 260 7.7.3: slenderness with the gross radii; the conditional one
    // with √(Ry·Aeff/(E·Ag)), which alone carries the effective section.
    const double lamX = Lefx / G.iiixg, lamY = Lefy / G.iiiyg;
    const double k = std::sqrt(Ry * Aeff / (E * G.AAg));
    const double lbX = lamX * k, lbY = lamY * k;
    r.v.set("Aeff", Aeff);
    r.v.set("Ae", Ae);
    r.v.set("W_eff_", Weff);
    r.v.set("LambdaX", lamX);
    r.v.set("LambdaY", lamY);
    r.v.set("LambdaFicX", lbX);
    r.v.set("LambdaFicY", lbY);

    // Torsional buckling force; Ncr,TF = Ncr,T for the double section.
    const double i0 = PolarRadiusOfGyration(G.iiixg, G.iiiyg, 0, 0);
    const double NcrT = CriticalForceTorsional(i0, E, Gm, G.IIw, G.IIt, in.LefTT);
    const double NcrTF = NcrT;
    r.v.set("NcrT", NcrT);
    r.v.set("NcrTF", NcrTF);

    // Flexural buckling: curve "a" about x, "b" about y.
    const double phiX = PhiSP260(SectionTypeA, lbX), phiY = PhiSP260(SectionTypeB, lbY);
    const double phiXY = std::min({phiX, phiY, 1.0});
    r.v.set("fiX", phiX);
    r.v.set("fiY", phiY);
    // Torsional-flexural buckling, curve "a" for the double section.
    const double lamTTF = std::sqrt(Aeff * Ry / std::min(NcrT, NcrTF));
    const double phiTTF = PhiSP260Pi(SectionTypeA, Pi * lamTTF);
    const double phiMin = std::min(phiXY, phiTTF);
    r.v.set("Lambda_TTF", lamTTF);
    r.v.set("fiTTF", phiTTF);
    r.v.set("fimin", phiMin);

    // 7.7.7 eq. (7.77): strength of the effective (net) section.
    if (in.prPerformStrengthCheckSP260) {
        if (in.HolesPresent) {
            if (o.prPerformCheckStrengthNetSectionSP260) {
                const double WdNet = std::min(Weff, sec.Wnet);
                r.v.set("WdNet", WdNet);
                r.v.set("Aefn", sec.AeffNet);
                const double force = sec.AeffNet * Ry * gs * gcc, moment = WdNet * Ry * gs;
                r.rows[RowSP260_777net] = RatioRow(N / force + in.Mstr / moment, {force, moment});
            }
        } else {
            r.v.set("Wd", Weff);
            const double force = Ae * Ry * gs, moment = Weff * Ry * gs;
            r.rows[RowSP260_777] = RatioRow(N / force + in.Mstr / moment, {force, moment});
        }
    }

    // Lateral-torsional buckling.
    double chiLT = 1.0;
    r.v.set("LambdaLT_", 0.0);
    r.C1 = in.C1;
    if (in.prCheckLTB_EC && G.IIxg > G.IIyg) {
        double Mcr = in.McrINP;
        if (o.DetermMcrSP260 != 2) {
            r.C1 = runC1(in, E, Gm, G.IIw, G.IIt);
            Mcr = BeamColumnMcr(in, r.C1, E, Gm, G.IIyg, G.IIw, G.IIt);
        }
        const double lamLT = std::sqrt(Weff * Ry / Mcr);
        const double chiA = std::min(1.0, Ostrel().hiLTEC3GenegalCase(CurveLTB, lamLT));
        const double phiB = PhiSP260Pi(SectionTypeB, Pi * lamLT);
        chiLT = std::min(chiA, phiB);
        r.v.set("Mcr", Mcr);
        r.v.set("LambdaLT_", lamLT);
    }
    r.ChiLT = chiLT;
    r.v.set("hiLT", chiLT);
    r.v.set("C1", r.C1);

    // 7.7.10.5 eq. (7.101): stability interaction.
    const double buckling = phiMin * Ae * Ry * gc, bending = chiLT * Weff * Ry * gc;
    r.rows[RowSP260_7101] =
        RatioRow(PowerPointEight(N / buckling) + PowerPointEight(in.Mbuckl / bending), {buckling, bending});

    // Fasteners of the built-up member: spacing at most 30·iy1.
    if (BranchSlendernessMax * sec.iy1 < in.SpacingBuildUp) {
        ShowMessage(T::fastenerSpacing30());
        return false;
    }

    // Strength of one branch under its share of the force and moment, the
    // force at the eccentricity e1 of the branch. Without the strength check
    // the moment is the buckling moment.
    const double Mbranch = in.prPerformStrengthCheckSP260 ? in.Mstr : in.Mbuckl;
    const double Aone = 0.5 * std::min(sec.AeffNet, Ae);
    const double N1 = 0.5 * o.FactorNMsp260 * N, M1 = 0.5 * o.FactorNMsp260 * Mbranch;
    const double W1x = sec.ComponentEff2.WWxupeff, W1y = sec.ComponentEff3.WWylefteff;
    r.v.set("Aone", Aone);
    r.v.set("N1", N1);
    r.v.set("M1", M1);
    r.v.set("eNOne", std::fabs(sec.e1));
    r.v.set("WWxupeff", W1x);
    r.v.set("WWylefteff", W1y);
    const double eccentric = W1y * Ry * gs, force = Aone * Ry * gs, moment = W1x * Ry * gs;
    r.rows[RowSP260_OneStrength] = RatioRow(N1 * std::fabs(sec.e1) / eccentric + N1 / force + M1 / moment,
                                            {eccentric, force, moment});
    return true;
}
