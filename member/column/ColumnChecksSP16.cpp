// Column checks by SP 16.13330: strength (clause 7.1.1, 9.1.1), flexural
// buckling (7.1.3), torsional-flexural buckling (eq. (111) with Table 21),
// eccentric compression from the shift of the effective centroid (9.2.2)
// and the limit slenderness (Table 32).
#include <algorithm>
#include <cmath>

#include "column/ColumnChecks.h"
#include "column/ColumnTexts.h"
#include "common/LimitSlendernessSP.h"
#include "common/OstrelCalls.h"
#include "common/ReductionFactors.h"
#include "common/ShapeFactorRefusal.h"
#include "UpperLimitOfC.h"
#include "widgets/MessageBoxes.h"

namespace {

constexpr double NoShift = 0.001;   // cm
constexpr double HighStrength = 44; // kN/cm²: above, the strength uses Ru/1.3 (SP 16 7.1.1)
constexpr double GammaU = 1.3;
// SP 16 Table Д.2 covers 0.1 ≤ m ≤ 20.
constexpr double EtaMMin = 0.1, EtaMMax = 20.0;
constexpr double MefMax = 20.0;

} // namespace

bool ColumnLimitSlendernessSP(const TColumnContext &c, TColumnResult &r, int aTypeX, int aTypeY,
                              double aLambdaFactor, double aFiEE, bool aUseFiEE, double aGammaC)
{
    TReportValues &v = r.v;
    const double sqrtFactor = aLambdaFactor;
    const double lx = v["LambdaX"], ly = v["LambdaY"];
    const double lfx = lx * sqrtFactor, lfy = ly * sqrtFactor;
    v.set("LambdaFicX", lfx), v.set("LambdaFicY", lfy);
    const double phiX = PhiSP16(aTypeX, lfx), phiY = PhiSP16(aTypeY, lfy);
    double phiMin = phiY, lambdaMax = ly;
    if (phiX < phiY)
        phiMin = phiX, lambdaMax = lx;
    if (aUseFiEE && phiMin > aFiEE)
        phiMin = aFiEE, lambdaMax = ly;
    const double alpha = c.in.N / (phiMin * r.sec.S.Aeff * c.s.Ry * aGammaC);
    const double lambdaU = LimitSlendernessSP(c.in.LimitSlendernessRowSP, alpha);
    v.set("LambdaMaxSP", lambdaMax), v.set("LambdaUc", lambdaU), v.set("alfa", LimitSlendernessAlpha(alpha));
    if (lambdaU < 0) {
        ShowMessage(ColumnTexts::table32());
        return false;
    }
    return true;
}

bool ColumnChecksSP16(const TColumnContext &c, TColumnResult &r)
{
    const TColumnSection &sec = r.sec;
    const TComprSection &S = sec.S;
    TReportValues &v = r.v;
    const double N = c.in.N, L = c.in.L, E = c.o.ModulusE, Ry = c.s.Ry, gcom = c.in.GammaCcom;
    const double gstr = c.in.GammaCstrength;
    const int type = sec.Dim.sp16Type;
    const double root = std::sqrt(Ry / E);
    // S1. SP 16 7.1.3: λ = lef/i with the radii of the gross section; the
    // effective section enters the checks through Aeff alone.
    const double lefx = c.in.miuX * L, lefy = c.in.miuY * L;
    const double lx = lefx / S.ix, ly = lefy / S.iy;
    v.set("Nc", N), v.set("Ag", S.Ag), v.set("Anet", S.Anet), v.set("Aeff", S.Aeff), v.set("Ry", Ry);
    v.set("Ru", c.s.Ru), v.set("GammaCstrength", gstr), v.set("GammaCc", c.o.GammaCc), v.set("GammaCcom", gcom);
    v.set("Lefx", lefx), v.set("Lefy", lefy), v.set("LambdaX", lx), v.set("LambdaY", ly);
    v.set("eN", std::fabs(sec.eN));
    const double buckling = S.Aeff * Ry * gcom;
    double fiEE = 1.0;

    if (std::fabs(sec.eN) <= NoShift) {
        // S2.1: SP 16 7.1.3 (7).
        const double lfic = std::max(lx, ly) * root;
        const double fi = PhiSP16(type, lfic);
        v.set("LambdaFic", lfic), v.set("fi", fi), v.set("fiEE", fiEE);
        r.rows[3] = RatioRow(N / (fi * buckling), {fi * buckling});
        if (!sec.Double) {
            // S2.2: eq. (111) with c of a channel (Table 21, note).
            const TColumnDimensions &d = sec.Dim;
            // SP 16 9.2.5: cmax with h = b' and the shear-centre distance as e.
            const double mu = ostrel::muOfUpperLimitC(d.omega, S.It, lx, S.Ag, d.bPrime);
            const double cmax = ostrel::upperLimitC(mu, d.rho, d.alpha);
            const double lfx = lx * root;
            double fic = cmax * 7.6 / (lfx * lfx);
            if (fic > 0.85)
                fic = 0.68 + 0.21 * fic;
            fic = std::min(fic, 1.0);
            v.set("cmax", cmax), v.set("LambdaFicX", lfx), v.set("fic", fic);
            r.rows[4] = RatioRow(N / (fic * buckling), {fic * buckling});
        }
        // S2.3: SP 16 7.1.1 (5), on the smaller of Aeff and Anet.
        r.StrengthArea = S.Anet < S.Aeff ? TStrengthArea::Net : TStrengthArea::Effective;
        double nRd = 0;
        if (c.s.Ryn > HighStrength)
            nRd = gstr * std::min(S.Aeff, S.Anet) * c.s.Ru / GammaU;
        else if (S.Aeff > S.Anet)
            nRd = gstr * S.Anet * Ry * c.o.GammaCc;
        else
            nRd = gstr * S.Aeff * Ry;
        r.rows[1] = RatioRow(N / nRd, {nRd});
    } else {
        // S3: SP 16 9.2.2, eccentric compression in the plane of symmetry.
        const double lfic = ly * root;
        const double wEff = sec.eN < 0 ? S.Wyrighteff : S.Wylefteff;
        const double m = std::fabs(sec.eN) * S.Aeff / wEff;
        // Table Д.2 prints 0.1 ≤ m ≤ 20: below, m = 0.1 for η and mef (φe
        // falls as mef grows, so this is the safe side); above, η at m = 20.
        const double mUsed = std::max(m, EtaMMin);
        r.EtaAtLowerBound = m < EtaMMin;
        double eta = 0;
        std::uint8_t ok = 0;
        Ostrel().etaChannel(&eta, &ok, lfic, std::min(mUsed, EtaMMax), sec.Dim.AwAf, -sec.eN);
        if (!ok) {
            ShowMessage(ShapeFactorRefusal(lfic, sec.Dim.AwAf));
            return false;
        }
        const double mef = mUsed * eta;
        v.set("LambdaFic", lfic), v.set("m", mUsed), v.set("eta", eta), v.set("mef", mef);
        if (mef <= MefMax) {
            fiEE = PhiESP16(type, lfic, mef);
            r.rows[5] = RatioRow(N / (fiEE * buckling), {fiEE * buckling});
        }
        v.set("fiEE", fiEE);
        if (S.Iyeff > S.Ixeff) {
            ShowMessage(ColumnTexts::eq111());
            return false;
        }
        if (lx > ly) {
            // S3.5: SP 16 9.2.4, out of the plane of the moment.
            const double lfx = lx * root;
            const double fi = PhiSP16(type, lfx);
            v.set("LambdaFicX", lfx), v.set("fi", fi);
            r.rows[6] = RatioRow(N / (fi * buckling), {fi * buckling});
        }
        // S3.6: SP 16 9.1.1 (106).
        const double neN = std::fabs(sec.eN) * N;
        const double grossRatio = (neN / wEff + N / S.Aeff) / (Ry * gstr);
        const double wNet = sec.eN < 0 ? sec.NetSingle.WWyrightnet : sec.NetSingle.WWyleftnet;
        const double gammaCc = c.s.Ryn <= HighStrength ? c.o.GammaCc : 1.0;
        const double netRatio = (neN / wNet + N / S.Anet) / (Ry * gstr * gammaCc);
        // The resistances of the four terms: M/(W·Ry·γc) and N/(A·Ry·γc), gross and net.
        const double gross = Ry * gstr, net = Ry * gstr * gammaCc;
        r.rows[2] = RatioRow(grossRatio > netRatio ? grossRatio : netRatio,
                             {wEff * gross, S.Aeff * gross, wNet * net, S.Anet * net});
    }
    // S4.
    if (c.o.SlendernessLimCheck)
        return ColumnLimitSlendernessSP(c, r, type, type, root, fiEE, true, gcom);
    return true;
}
