// Column checks by SP 260.1325800: strength (7.7.2), flexural buckling
// (7.7.3), torsional-flexural buckling (7.7.4), eccentric compression from
// the shift of the effective centroid (7.7.7, 7.7.10), the separate part of
// a built-up member and the limit slenderness (SP 16 Table 32).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "column/ColumnChecks.h"
#include "column/ColumnTexts.h"
#include "common/CriticalMomentECCS.h"
#include "common/ReductionFactors.h"
#include "common/TorsionalBuckling.h"
#include "common/WidthThicknessLimits.h"
#include "widgets/MessageBoxes.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double NoShift = 0.001;        // cm
constexpr double InteractionPower = 0.8; // SP 260 (7.101)
constexpr double PartSpacingFactor = 30; // fasteners at most 30·iy,eff1 apart

struct Lateral {
    double chiLT, phiB, factor; // χLT, φb and the smaller one
};
// χLT of EN 1993-1-1 6.3.2.2 (curve b) and φb = φ(type b, π·λ̄LT): the smaller.
Lateral lateralFactor(double aLambdaLT)
{
    const double chi = ChiLTEC3(aLambdaLT);
    const double phi = PhiSP260Pi(SectionTypeB, Pi * aLambdaLT);
    return {chi, phi, std::min(chi, phi)};
}

} // namespace

bool ColumnChecksSP260(const TColumnContext &c, TColumnResult &r)
{
    TColumnSection &sec = r.sec;
    const TComprSection &S = sec.S;
    TReportValues &v = r.v;
    const double N = c.in.N, L = c.in.L, E = c.o.ModulusE, G = c.o.ModulusG, Ry = c.s.Ry, t = c.t;
    const double gcom = c.in.GammaCsp260com, gstr = c.in.GammaCsp260strength;
    const TColumnDimensions &d = sec.Dim;
    // P1: SP 260 Table 7.1.
    if (!AskAllToContinue(WidthThicknessQuestionsSP260(c.p.Type, {d.b / t, d.c / t, 0, d.hw / t})))
        return false;
    // P2, P3. SP 260 7.7.3: the slenderness takes the gross radii, and
    // √(Aeff/Ag) carries the effective section into λ̄ (as Ncr does for the
    // torsional-flexural λ̄ below); the effective radii would count it twice.
    const double lefx = c.in.miuX * L, lefy = c.in.miuY * L, lefT = c.in.miuTF * L;
    const double lx = lefx / S.ix, ly = lefy / S.iy;
    const double factor = std::sqrt(Ry * S.Aeff / (E * S.Ag));
    const double lfx = lx * factor, lfy = ly * factor;
    const double i0 = PolarRadiusOfGyration(S.ix, S.iy, S.xci, S.yci);
    const double phiX = PhiSP260(d.sp260TypeX, lfx), phiY = PhiSP260(d.sp260TypeY, lfy);
    const double fi = std::min(phiX >= phiY ? phiY : phiX, 1.0);
    const double ncrT = CriticalForceTorsional(i0, E, G, S.Iw, S.It, lefT);
    v.set("Nc", N), v.set("Anet", S.Anet), v.set("Aeff", S.Aeff), v.set("Ry", Ry);
    v.set("GammaCsp260strength", gstr), v.set("GammaCsp260com", gcom), v.set("eN", std::fabs(sec.eN));
    v.set("lefx", lefx), v.set("lefy", lefy), v.set("LefTT", lefT), v.set("LambdaX", lx), v.set("LambdaY", ly);
    v.set("LambdaFicX", lfx), v.set("LambdaFicY", lfy), v.set("fi", fi), v.set("NcrT", ncrT);
    const double buckling = S.Aeff * Ry * gcom;
    const bool plain = c.p.Type == TProfileType::Channel || c.p.Type == TProfileType::DoubleChannelFlate;
    // SP 260 7.7.4: Ncr,TF of a monosymmetric section, the smaller critical force.
    const auto torsional = [&](bool aSymmetric, int aType) {
        double ncrTF = ncrT;
        if (!aSymmetric)
            ncrTF = CriticalForceTorsionalFlexural(CriticalForceFlexural(E, S.Ix, lefx), ncrT, S.xci, i0);
        const double ncr = ncrT >= ncrTF ? ncrTF : ncrT;
        const double lTTF = std::sqrt(S.Aeff * Ry / ncr);
        const double fiTTF = PhiSP260Pi(aType, Pi * lTTF);
        v.set("NcrTF", ncrTF), v.set("Lambda_TTF", lTTF), v.set("fiTTF", fiTTF);
        return fiTTF;
    };

    if (sec.Double || std::fabs(sec.eN) <= NoShift) {
        // P4.1: SP 260 7.7.2.
        double a = S.Anet;
        r.StrengthArea = TStrengthArea::Net;
        if (sec.Double) {
            r.StrengthArea = S.Aeff < sec.Aefn ? TStrengthArea::Effective : TStrengthArea::EffectiveNet;
            sec.Aefn = std::min(sec.Aefn, S.Aeff);
            a = sec.Aefn;
        }
        v.set("Aefn", sec.Aefn);
        r.rows[1] = RatioRow(N / (a * Ry * gstr), {a * Ry * gstr});
        r.rows[3] = RatioRow(N / (fi * buckling), {fi * buckling}); // P4.2
        // P4.3.
        const int typeT = sec.Double ? SectionTypeA : plain ? SectionTypeC : SectionTypeB;
        const double torsionalResistance = torsional(IsDoubleProfile(c.p.Type), typeT) * buckling;
        r.rows[4] = RatioRow(N / torsionalResistance, {torsionalResistance});
        if (sec.Double) {
            // P4.4: one component channel between the fasteners.
            const TGrossSectionPropertiesSingle &g1 = sec.ComponentGross;
            const TEffSectionPropertiesSingle &e1 = sec.EffBend.Single;
            if (PartSpacingFactor * e1.iiiyeff < c.in.SpacingBuildUp) {
                ShowMessage(ColumnTexts::fastenerSpacing30());
                return false;
            }
            const double i01 = PolarRadiusOfGyration(g1.iiixg, g1.iiiyg, g1.XXci, g1.YYci);
            const double f1 = std::sqrt(Ry * e1.AAeff / (E * g1.AAg));
            const int partType = c.p.Type == TProfileType::DoubleChannelFlate ? SectionTypeC : SectionTypeB;
            // λ̄ of the part with its gross radii, as for the whole member.
            const double phi1 = std::min({PhiSP260(partType, f1 * c.in.LefXone / g1.iiixg),
                                          PhiSP260(partType, f1 * c.in.LefYone / g1.iiiyg), 1.0});
            const double ncrT1 = CriticalForceTorsional(i01, E, G, g1.IIw, g1.IIt, c.in.SpacingBuildUp);
            const double ncrTF1 =
                CriticalForceTorsionalFlexural(CriticalForceFlexural(E, g1.IIxg, c.in.LefXone), ncrT1, g1.XXci, i01);
            const double ncr1 = ncrT1 < ncrTF1 ? ncrT1 : ncrTF1;
            const double phiTTF1 = PhiSP260Pi(partType, Pi * std::sqrt(e1.AAeff * Ry / ncr1));
            const double fiminOne = std::min(phi1, phiTTF1);
            double mcr1 = c.in.McrOneINP;
            if (c.o.DetermMcrSP260_One != 2) {
                TMcrECCS m; // C1 = C2 = C3 = kw = 1, zg = 0: local to the separate part
                m.zj = MonosymmetryZjChannel(sec.Part.hw, sec.Part.bm, sec.Part.cm, t, !plain, false);
                m.E = E, m.G = G, m.Iz = g1.IIxg, m.Iw = g1.IIw, m.It = g1.IIt, m.L = c.in.LefXone;
                mcr1 = CriticalMomentECCS(m);
            }
            const Lateral lt1 = lateralFactor(std::sqrt(e1.WWylefteff * Ry / mcr1));
            const double half = c.o.FactorNMsp260 * 0.5 * N;
            const double e = std::fabs(sec.e1);
            v.set("Nc05", half), v.set("FactorNMsp260", c.o.FactorNMsp260), v.set("eNpart", e), v.set("AAeff", e1.AAeff), v.set("WWylefteff", e1.WWylefteff);
            v.set("fiminOne", fiminOne), v.set("hiLTone", lt1.factor), v.set("McrOne", mcr1);
            const double bucklingOne = fiminOne * e1.AAeff * Ry * gcom;
            const double bendingOne = lt1.factor * e1.WWylefteff * Ry * gcom;
            r.rows[7] = RatioRow(std::pow(half / bucklingOne, InteractionPower) +
                                     std::pow(e * half / bendingOne, InteractionPower),
                                 {bucklingOne, bendingOne});
            const double momentOne = e1.WWylefteff * Ry * gstr, forceOne = gstr * Ry * e1.AAeff;
            r.rows[6] = RatioRow(e * half / momentOne + half / forceOne, {momentOne, forceOne});
        }
    } else {
        // P5.1: SP 260 7.7.7, strength with the moment N·eN.
        const TEffSectionPropertiesSingle &b = sec.EffBend.Single;
        const double wyeff1 = b.WWylefteff < b.WWyrighteff ? b.WWylefteff : b.WWyrighteff;
        const double neN = std::fabs(sec.eN) * N;
        v.set("Wyeff1", wyeff1);
        const double moment = wyeff1 * Ry * gstr, force = gstr * Ry * S.Aeff;
        r.rows[2] = RatioRow(neN / moment + N / force, {moment, force});
        // P5.2.
        const double fiTTF = torsional(false, d.sp260TypeX);
        const double fimin = fiTTF < fi ? fiTTF : fi;
        // P5.3.
        const std::optional<double> mcrRun = ColumnCheckMcr(c, r, L, c.o.DetermMcrSP260 == 2);
        if (!mcrRun)
            return false;
        const double mcr = *mcrRun;
        // P5.4: SP 260 7.7.10 with χLT and φb.
        const double wz = sec.eN > 0 ? S.Wyleft : S.Wyright;
        double wzeff = sec.eN > 0 ? b.WWylefteff : b.WWyrighteff;
        const bool effArea = sec.eNCase == 4;
        const double w = effArea ? wzeff : wz;
        const Lateral lt = lateralFactor(std::sqrt(w * Ry / mcr));
        if (!effArea)
            wzeff = wz;
        // The mode that gives φmin for the report: 1 flexural x–x, 2 flexural y–y, 3 torsional-flexural.
        v.set("fiminMode", fiTTF < fi ? 3 : phiX >= phiY ? 2 : 1);
        v.set("fimin", fimin), v.set("hiLT", lt.factor), v.set("Wzeff", wzeff), v.set("Wz_", wz), v.set("Mcr", mcr);
        // P5.5: SP 260 (7.101).
        const double bucklingMin = fimin * buckling, bending = lt.factor * wzeff * Ry * gcom;
        r.rows[5] = RatioRow(std::pow(N / bucklingMin, InteractionPower) + std::pow(neN / bending, InteractionPower),
                             {bucklingMin, bending});
    }
    // P6.
    if (c.o.SlendernessLimCheck)
        return ColumnLimitSlendernessSP(c, r, d.sp260TypeX, d.sp260TypeY, factor, 1.0, false, gcom);
    return true;
}
