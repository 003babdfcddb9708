// EC3 checks of the back-to-back lipped channel in compression and
// major-axis bending. y-y is the major axis, z-z the minor one.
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
// EN 1993-1-3 Table 5.1: b, c, h over t of the lipped channel.
bool widthToThickness(const TBeamColumnInput &in)
{
    return AskAllToContinue(WidthThicknessQuestionsEC3(in.ProfileType, MidlineWidthRatios(in)));
}

// EN 1993-1-1 Annex A Table A.2: Cmy,0 of the moment diagram; false when the
// diagram's data are refused (the message is shown).
bool equivalentFactor(const TBeamColumnInput &in, double aE, double aIy, double aNcrY, double &aCmy0)
{
    // N/Ncr,y enters every diagram kind's Cmy,0.
    const double nRatio = in.N / aNcrY;
    switch (in.MomentDiagramKind) {
    case DiagramLinear: {
        const double psi = in.MomentDiagramPsi;
        if (!InRange(BeamColumnRange::Psi, psi)) {
            ShowMessage(T::psi());
            return false;
        }
        // For example, ψ = 1 and N/Ncr,y = 0.2 give 0.79 + 0.21 + 0.36·0.67·0.2 ≈ 1.048.
        aCmy0 = 0.79 + 0.21 * psi + 0.36 * (psi - 0.33) * nRatio;
        return true;
    }
    case DiagramGeneral: {
        const double mx = in.MomentDiagramMoment, delta = in.MomentDiagramDeflection;
        if (!InRange(BeamColumnRange::DiagramMoment, mx)) {
            ShowMessage(T::diagramMoment());
            return false;
        }
        if (delta == 0) { // the moment diagram dialog takes δ > 0 (BeamColumnRange::Deflection)
            ShowMessage(T::diagramDeflection());
            return false;
        }
        // The absolute values make the signs of δ and the moment irrelevant.
        aCmy0 = 1 + (Pi * Pi * aE * aIy * std::fabs(delta) / (in.L * in.L * std::fabs(mx)) - 1) * nRatio;
        return true;
    }
    case DiagramTransverse: aCmy0 = 1 - 0.18 * nRatio; return true;
    // Every kind other than the three named ones takes 1 + 0.03·N/Ncr,y.
    default: aCmy0 = 1 + 0.03 * nRatio; return true;
    }
}

} // namespace

// The steps run in order: width-to-thickness, end rotation, buckling lengths, critical forces,
// section class, flexural and torsional buckling, cross-section strength, lateral-torsional
// buckling, then the interactions. Any false return leaves r partly filled.
bool BeamColumnChecksEC3(const TBeamColumnContext &x, const TBeamColumnSection &sec, TBeamColumnResult &r)
{
    const TBeamColumnInput &in = x.in;
    const TBeamColumnOptions &o = x.o;
    const auto &G = sec.Gross;
    const double E = o.ModulusE, Gm = o.ModulusG, fy = x.s.fy, N = in.N, L = in.L;
    // y-y is the major axis here, so Iy takes the gross x inertia and Iz the y inertia.
    const double Iy = G.IIxg, Iz = G.IIyg, It = G.IIt, Iw = G.IIw;

    if (!widthToThickness(in)) return false;
    // Asks to continue when kEnd·L is shorter than the entered Lcr,LT.
    if (in.kEnd * L < in.LcrLT && !AskToContinue(T::endRotation())) return false;

    // Buckling lengths, from the factors when these were entered.
    const bool byFactor = in.prInpBucklLehgthFactor == 2;
    const double LcrY = RunBucklingLength(byFactor, in.LcrYEC, in.ky, L);
    const double LcrZ = RunBucklingLength(byFactor, in.LcrZEC, in.kz, L);
    // The lengths derived from the factors are written back into the result's inputs, so the
    // report shows the lengths actually used.
    r.In.LcrYEC = LcrY;
    r.In.LcrZEC = LcrZ;
    r.v.set("LcrYEC", LcrY);
    r.v.set("LcrZEC", LcrZ);

    // Slenderness with the gross radii.
    r.v.set("LambdaECMax", std::max(LcrY / G.iiixg, LcrZ / G.iiiyg));
    r.v.set("LambdaUcEC", in.LambdaUcEC);
    r.SlendernessChecked = o.SlendernessLimCheck;
    r.rows[RowEC3Slenderness].performed = o.SlendernessLimCheck;
    // Both shear-centre offsets are passed as 0.
    const double i0 = PolarRadiusOfGyration(G.iiixg, G.iiiyg, 0, 0);

    // Elastic critical forces.
    const double NcrY = CriticalForceFlexural(E, Iy, LcrY);
    const double NcrZ = CriticalForceFlexural(E, Iz, LcrZ);
    const double NcrT = CriticalForceTorsional(i0, E, Gm, Iw, It, in.LcrT);
    r.v.set("NcrT", NcrT);
    // N at or above any critical force is refused. This keeps every 1 − N/Ncr term of Annex A
    // below positive.
    if (N >= NcrY || N >= NcrZ || N >= NcrT) {
        ShowMessage(T::nedExceedsNcr());
        return false;
    }

    // Area and modulus of the section class.
    const bool class3 = sec.SectionClassEC == 3;
    const double A = class3 ? G.AAg : sec.Ae;
    const double W = class3 ? sec.Wxgross : sec.Wxeff;
    r.SectionClassEC = sec.SectionClassEC;
    r.v.set("Ag", G.AAg);
    r.v.set("Ae", sec.Ae);
    r.v.set("W_min", W);

    // EN 1993-1-1 6.3.1: flexural buckling, curves a (y-y) and b (z-z).
    const double lamY = std::sqrt(A * fy / NcrY), lamZ = std::sqrt(A * fy / NcrZ);
    const double chiY = ChiEC3(CurveA, lamY), chiZ = ChiEC3(CurveB, lamZ);
    r.v.set("LambdaEC_y", lamY);
    r.v.set("LambdaEC_z", lamZ);
    r.v.set("hi_4", chiY);
    r.v.set("hi_5", chiZ);
    r.v.set("NbyRd", chiY * A * fy / o.GammaM1);
    r.v.set("NbzRd", chiZ * A * fy / o.GammaM1);
    // EN 1993-1-3 6.2.3: torsional buckling; Ncr,TF = Ncr,T for the double section.
    const double NcrTF = NcrT;
    r.v.set("NcrTF", NcrTF);
    const double lamTF = std::sqrt(A * fy / std::min(NcrT, NcrTF));
    r.v.set("NbTTFRd", ChiEC3(CurveB, lamTF) * A * fy / o.GammaM1);
    // Nb,Rd is the smallest of the three buckling resistances just stored.
    const double NbRd = std::min({r.v["NbyRd"], r.v["NbzRd"], r.v["NbTTFRd"]});
    r.v.set("NbRd", NbRd);

    // EN 1993-1-3 6.1.9: cross-section resistance.
    if (in.prPerformStrengthCheckEC) {
        if (in.HolesPresent) {
            if (o.prPerformCheckStrengthNetSectionEC) {
                const double NcRdnet = sec.Anet * fy / o.GammaM2, McRdnet = sec.Wnet * fy / o.GammaM2;
                r.v.set("Anet", sec.Anet);
                r.v.set("NcRdnet", NcRdnet);
                r.v.set("McyRdNETmin", McRdnet);
                r.rows[RowEC3StrengthNet] = RatioRow(N / NcRdnet + in.MysEd / McRdnet, {NcRdnet, McRdnet});
            }
        } else {
            const double NcRd = A * fy / o.GammaM0, McRd = W * fy / o.GammaM0;
            r.v.set("NcRd", NcRd);
            r.v.set("McyRdmin", McRd);
            r.rows[RowEC3Strength] = RatioRow(N / NcRd + in.MysEd / McRd, {NcRd, McRd});
        }
    }

    // EN 1993-1-1 6.3.2.2: lateral-torsional buckling, ECCS critical moment.
    double chiLT = 1.0;
    if (in.prCheckLTB_EC) {
        const double Mcr = BeamColumnMcr(in, in.C1, E, Gm, Iz, Iw, It);
        const double lamLT = std::sqrt(W * fy / Mcr);
        chiLT = Ostrel().hiLTEC3GenegalCase(CurveLTB, lamLT);
        r.v.set("Mcr", Mcr);
        r.v.set("LambdaEC_", lamLT);
    }
    r.ChiLT = chiLT;
    r.v.set("hiLT", chiLT);

    // EN 1993-1-3 6.2.5: (N/Nb,Rd)^0.8 + (M/Mb,Rd)^0.8 ≤ 1.
    const int method = o.prCheckBucklingBeamColumnEC;
    // Method 1 runs 6.2.5, method 2 runs Annex A, and method 3 runs both.
    if (method == 1 || method == 3) {
        const double MbRd = chiLT * W * fy / o.GammaM1;
        r.v.set("MbRd", MbRd);
        // For example, N/Nb,Rd = 0.5 and M/Mb,Rd = 0.3 give 0.574 + 0.382 ≈ 0.956.
        r.rows[RowEC3_625] = RatioRow(PowerPointEight(N / NbRd) + PowerPointEight(in.MyEd / MbRd), {NbRd, MbRd});
    }

    // EN 1993-1-1 6.3.3 with the interaction factors of Annex A.
    if (method == 2 || method == 3) {
        const double lt2 = in.LcrLT * in.LcrLT;
        // Mcr,0 is the uniform-moment value at Lcr,LT. Unlike Mcr above, it has no C1 and no load
        // point.
        const double Mcr0 = std::sqrt((Pi * Pi * E * Iz / lt2) * (Pi * Pi * E * Iw / lt2 + Gm * It));
        const double lam0 = std::sqrt(W * fy / Mcr0);
        r.v.set("Mcr0", Mcr0);
        // aLT is clamped at 0 when It exceeds Iy.
        const double aLT = std::max(0.0, 1 - It / Iy);
        const double NRk = fy * A, MRk = fy * W;
        const double epsY = (in.MyEd / N) * A / W;
        double Cmy0 = 1;
        if (!equivalentFactor(in, E, Iy, NcrY, Cmy0)) return false;
        const double nz = 1 - N / NcrZ, nt = 1 - N / NcrT, ny = 1 - N / NcrY;
        // For example, C1 = 1 and nz = nt = 0.8 give 0.2·(0.64)^0.25 ≈ 0.179.
        const double lam0lim = 0.2 * std::sqrt(in.C1) * std::pow(nz * nt, 0.25);
        double Cmy = Cmy0, CmLT = 1;
        // At or below the limit, Cmy stays Cmy,0 and CmLT stays 1.
        if (lam0 > lam0lim) {
            const double se = std::sqrt(epsY) * aLT;
            Cmy = Cmy0 + (1 - Cmy0) * se / (1 + se);
            // CmLT is never below 1.
            CmLT = std::max(1.0, Cmy * Cmy * aLT / std::sqrt(nz * nt));
        }
        const double muY = ny / (1 - chiY * N / NcrY);
        const double muZ = nz / (1 - chiZ * N / NcrZ);
        // Both factors divide by ny = 1 − N/Ncr,y.
        const double kyy = Cmy * CmLT * muY / ny;
        const double kzy = Cmy * CmLT * muZ / ny;
        // The intermediate values of Annex A for the report.
        if (in.MomentDiagramKind == DiagramLinear) r.v.set("psi", in.MomentDiagramPsi);
        r.v.set("NcrY", NcrY);
        r.v.set("NcrZ", NcrZ);
        r.v.set("aLT", aLT);
        r.v.set("epsY", epsY);
        r.v.set("Lambda0", lam0);
        r.v.set("Lambda0lim", lam0lim);
        r.v.set("Cmy0", Cmy0);
        r.v.set("Cmy", Cmy);
        r.v.set("CmLT", CmLT);
        r.v.set("muY", muY);
        r.v.set("muZ", muZ);
        r.v.set("NRk", NRk);
        r.v.set("M_Rk", MRk);
        r.v.set("k__4", kyy);
        r.v.set("k__5", kzy);
        // The resistances of the terms: χy·NRk/γM1, χz·NRk/γM1 and χLT·My,Rk/γM1.
        const double MbRd = chiLT * MRk / o.GammaM1;
        const double NbyRd = chiY * NRk / o.GammaM1, NbzRd = chiZ * NRk / o.GammaM1;
        const double bending = in.MyEd / MbRd;
        r.rows[RowEC3_661] = RatioRow(N / NbyRd + kyy * bending, {NbyRd, MbRd});
        r.rows[RowEC3_662] = RatioRow(N / NbzRd + kzy * bending, {NbzRd, MbRd});
    }
    return true;
}
