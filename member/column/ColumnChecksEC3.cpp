// Column checks by EN 1993-1-1 and EN 1993-1-3.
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
constexpr double Nu = 0.3;
constexpr double InteractionPower = 0.8; // EN 1993-1-3 (6.36)

// EN 1993-1-5 4.4(2) with k = 4: λ̄p = (b/t)·√(12·(1 − ν²)·fy/(4·π²·E)).
double plateSlenderness(double aB, double aT, double aFy, double aE)
{
    // Here is an example with b/t 50, fy 355 and E 210000. The root is √(10.92·355/8 290 440) ≈
    // 0.0216, giving λ̄p ≈ 1.08.
    return aB / aT * std::sqrt(12.0 * (1.0 - Nu * Nu) * aFy / (4.0 * Pi * Pi * aE));
}

// EN 1993-1-3 6.1.3(1), (6.2): Nc,Rd of the fully effective section with
// the average yield strength; Aeff·fyb/γM0 otherwise.
double compressionResistance(double aAg, double aAeff, double aFy, double aFya, double aLambdaP, double aGammaM0)
{
    // A section with Aeff below Ag is reduced and uses the basic fy. Otherwise fya is interpolated
    // and capped at fya. For example, fy 350, fya 400 and λ̄p 0.5 give 350 + 50·4·0.257 ≈ 401.4,
    // which is capped to 400·Ag/γM0. At λ̄p = 0.673 the value falls to plain fy.
    if (aAeff < aAg)
        return aAeff * aFy / aGammaM0;
    const double n = aAg * (aFy + (aFya - aFy) * 4.0 * (1.0 - aLambdaP / 0.673)) / aGammaM0;
    return std::min(n, aAg * aFya / aGammaM0);
}

// EN 1993-1-3 6.1.9 with the moment N·eN of the shifted centroid: the larger
// of the two fibres' sums; the second fibre counts when its modulus is
// positive and smaller than the first (aSecondCounts).
struct Eccentric {
    double ratio;
    double moment; // the governing resistance
    TCheckRow row; // the ratio with the resistances of both fibres' sums
};
Eccentric eccentricRatio(double aNeN, double aN, double aNRd, double aM1, double aM2, bool aSecondCounts)
{
    // The first fibre's sum is always taken. The second replaces it only when larger, and moment
    // then names the resistance of the governing fibre. For example, NeN 10, N 100, NRd 500, M1 50
    // and M2 20 give 0.4 against |0.5 − 0.2| = 0.3, so the first fibre stays.
    Eccentric e{aNeN / aM1 + aN / aNRd, aM1, {}};
    if (aSecondCounts) {
        const double r2 = std::fabs(aNeN / aM2 - aN / aNRd);
        if (r2 > e.ratio)
            e.ratio = r2, e.moment = aM2;
        e.row = RatioRow(e.ratio, {aNRd, aM1, aM2});
    } else {
        e.row = RatioRow(e.ratio, {aNRd, aM1});
    }
    return e;
}

} // namespace

std::optional<double> ColumnMcrECCS(const TColumnContext &aContext, const TColumnResult &aResult, double aL)
{
    const TColumnSection &sec = aResult.sec;
    const bool plain = aContext.p.Type == TProfileType::Channel;
    const double eN = sec.eN;
    if (plain && eN < 0) {
        ShowMessage(ColumnTexts::channelLipsCompressed());
        return std::nullopt;
    }
    TMcrECCS m; // C1 = C2 = C3 = kw = 1, zg = 0: local to the column
    // The monosymmetry term is worked out from the web, the flanges and the lips. Its flags mark
    // whether the channel is lipped and whether the lips are in compression (eN < 0).
    m.zj = MonosymmetryZjChannel(sec.Dim.hw, sec.Dim.bm, sec.Dim.cm, aContext.t, !plain, eN < 0);
    m.E = aContext.o.ModulusE;
    m.G = aContext.o.ModulusG;
    m.Iz = sec.S.Ix;
    m.Iw = sec.S.Iw;
    m.It = sec.S.It;
    m.L = aL;
    return CriticalMomentECCS(m);
}

std::optional<double> ColumnCheckMcr(const TColumnContext &aContext, TColumnResult &aResult, double aL, bool aEntered)
{
    // An entered value passes through unchanged and leaves McrComputed as it was. Only the ECCS
    // path sets McrComputed, and both paths record McrLT.
    double mcr = aContext.in.McrINP;
    if (!aEntered) {
        const std::optional<double> m = ColumnMcrECCS(aContext, aResult, aL);
        if (!m)
            return std::nullopt;
        mcr = *m;
        aResult.McrComputed = true;
    }
    aResult.McrLT = mcr;
    return mcr;
}

bool ColumnChecksEC3(const TColumnContext &c, TColumnResult &r)
{
    TColumnSection &sec = r.sec;
    TComprSection &S = sec.S;
    TReportValues &v = r.v;
    const double N = c.in.N, L = c.in.L, E = c.o.ModulusE, G = c.o.ModulusG, fy = c.s.fy, t = c.t;
    // E1: the uniform-compression section again (the bending calls used the work record).
    if (!sec.Double) {
        const TEffSectionPropertiesSingle &e = sec.Eff.Single;
        S.Aeff = e.AAeff, S.Ixeff = e.IIxeff, S.Iyeff = e.IIyeff, S.ixeff = e.iiixeff, S.iyeff = e.iiiyeff;
        S.Wxdowneff = e.WWxdowneff, S.Wxupeff = e.WWxupeff, S.Wylefteff = e.WWylefteff, S.Wyrighteff = e.WWyrighteff;
    }
    // E2: EN 1993-1-3 Table 5.1.
    if (!AskAllToContinue(WidthThicknessQuestionsEC3(c.p.Type, {sec.Dim.b / t, sec.Dim.c / t, 0, sec.Dim.hw / t})))
        return false;
    // E3: buckling lengths and slenderness.
    const double lcrY = c.in.ky * L, lcrZ = c.in.kz * L, lcrT = c.in.kT * L;
    const double lambdaY = lcrY / S.ix, lambdaZ = lcrZ / S.iy;
    const double lambda1 = Pi * std::sqrt(E / fy);
    const double i0 = PolarRadiusOfGyration(S.ix, S.iy, S.xci, S.yci);
    // E4: EN 1993-1-1 6.3.1.3 (6.49), (6.50).
    const bool effArea = sec.eNCase == 4;
    const double areaFactor = effArea ? std::sqrt(S.Aeff / S.Ag) : 1.0;
    const double lbY = areaFactor * lambdaY / lambda1, lbZ = areaFactor * lambdaZ / lambda1;
    const double chiF = std::min(ChiEC3(sec.Dim.curveY, lbY), ChiEC3(sec.Dim.curveZ, lbZ));
    const double A = effArea ? S.Aeff : S.Ag;
    v.set("Nc", N), v.set("L", L), v.set("Ag", S.Ag), v.set("Aeff", S.Aeff), v.set("fy", fy), v.set("fya", sec.fya);
    v.set("GammaM0", c.o.GammaM0), v.set("GammaM1", c.o.GammaM1), v.set("GammaM2", c.o.GammaM2);
    v.set("ky", c.in.ky), v.set("kz", c.in.kz), v.set("ktf", c.in.kT);
    v.set("LcrYEC", lcrY), v.set("LcrZEC", lcrZ), v.set("LcrT", lcrT);
    v.set("LambdaECMax", std::max(lambdaY, lambdaZ));
    v.set("LambdaEC_y", lbY), v.set("LambdaEC_z", lbZ), v.set("hiF", chiF);
    v.set("Anet", S.Anet), v.set("eN", std::fabs(sec.eN));

    // EN 1993-1-1 6.3.1.1 (6.47): flexural buckling.
    const double nbF = chiF * A * fy / c.o.GammaM1;
    v.set("NbFRd", nbF);
    // EN 1993-1-3 6.2.3: torsional and torsional-flexural buckling.
    const double ncrT = CriticalForceTorsional(i0, E, G, S.Iw, S.It, lcrT);
    // With aEveryType false, a double profile keeps the pure torsional force, so the flexural
    // coupling is skipped. With true, every type is coupled. The smaller of the two forces sets
    // the slenderness.
    const auto torsionalFlexural = [&](bool aEveryType) {
        double ncrTF = ncrT;
        if (aEveryType || !IsDoubleProfile(c.p.Type)) {
            const double ncrY = CriticalForceFlexural(E, S.Ix, lcrY);
            v.set("NcrY", ncrY);
            ncrTF = CriticalForceTorsionalFlexural(ncrY, ncrT, S.xci, i0);
        }
        const double ncr = ncrT >= ncrTF ? ncrTF : ncrT;
        const double lbTTF = std::sqrt(A * fy / ncr);
        const double chiTTF = ChiEC3(sec.Dim.curveT, lbTTF);
        v.set("NcrT", ncrT), v.set("NcrTF", ncrTF), v.set("LambdaEC_TTF", lbTTF), v.set("hiTTF", chiTTF);
        const double nb = chiTTF * A * fy / c.o.GammaM1;
        v.set("NbTTFRd", nb);
        return nb;
    };
    // The net-section rows appear only when the profile has holes and the net-section check option
    // is on.
    const bool net = c.p.HolesPresent && c.o.prPerformCheckStrengthNetSectionEC;
    const double ncRdNet = S.Anet * fy / c.o.GammaM2; // EN 1993-1-1 6.2.3 (6.6) with γM2 for holes

    // A shift of at most 0.001 cm counts as concentric and fills rows 1, 2, 5 and 6. Any larger
    // shift fills rows 3, 4 and 7 below.
    if (std::fabs(sec.eN) <= NoShift) {
        // E6: EN 1993-1-3 6.1.3.
        const double lambdaP = plateSlenderness(sec.Dim.bpmax, t, fy, E);
        const double ncRd = compressionResistance(S.Ag, S.Aeff, fy, sec.fya, lambdaP, c.o.GammaM0);
        v.set("NcRd", ncRd);
        r.rows[1] = RatioRow(N / ncRd, {ncRd});
        if (net) { // E7
            v.set("NcRdnet", ncRdNet);
            r.rows[2] = RatioRow(N / ncRdNet, {ncRdNet});
        }
        r.rows[5] = RatioRow(N / nbF, {nbF}); // E8
        const double nbTF = torsionalFlexural(false); // E9
        r.rows[6] = RatioRow(N / nbTF, {nbTF});
        return true;
    }
    // E10: EN 1993-1-3 6.1.9, moment N·eN of the shifted centroid.
    const double neN = std::fabs(sec.eN) * N;
    // The eccentric path uses Aeff·fy with no average-yield increase.
    const double ncRd = S.Aeff * fy / c.o.GammaM0;
    const double mz1 = fy * sec.Wz1 / c.o.GammaM0, mz2 = fy * sec.Wz2 / c.o.GammaM0;
    // The second fibre of the gross section counts only when its modulus Wz2 is positive.
    const Eccentric gross = eccentricRatio(neN, N, ncRd, mz1, mz2, mz2 > 0);
    v.set("NcRd", ncRd), v.set("MczRd", gross.moment);
    r.rows[3] = gross.row;
    if (net) { // E11
        const double wRight = fy * sec.NetSingle.WWyrightnet / c.o.GammaM2;
        const double wLeft = fy * sec.NetSingle.WWyleftnet / c.o.GammaM2;
        // The sign of eN decides which side's net modulus is the first fibre. The other side
        // counts only when its resistance is smaller.
        const double mn1 = sec.eN < 0 ? wRight : wLeft, mn2 = sec.eN < 0 ? wLeft : wRight;
        const Eccentric e = eccentricRatio(neN, N, ncRdNet, mn1, mn2, mn2 < mn1);
        v.set("NcRdnet", ncRdNet), v.set("MczRdNET", e.moment);
        r.rows[4] = e.row;
    }
    // E12.
    const double nbTTF = torsionalFlexural(true);
    // The buckling resistance used in the interaction is the smaller of the flexural and
    // torsional(-flexural) values.
    const double nbRd = nbTTF >= nbF ? nbF : nbTTF;
    v.set("NbRd", nbRd);
    // E13.
    const std::optional<double> mcrRun = ColumnCheckMcr(c, r, L, c.o.DetermMcr == 2);
    if (!mcrRun)
        return false;
    const double mcr = *mcrRun;
    v.set("Mcr", mcr), v.set("kw", 1.0);
    // E14: EN 1993-1-1 6.3.2.2, curve b.
    const double wGross = sec.eN > 0 ? S.Wyleft : S.Wyright;
    const double wEff = sec.eN > 0 ? S.Wylefteff : S.Wyrighteff;
    const double w = effArea ? wEff : wGross;
    const double lbLT = std::sqrt(w * fy / mcr);
    const double chiLT = ChiLTEC3(lbLT);
    const double mbRd = chiLT * w * fy / c.o.GammaM1;
    v.set("Wz_", w), v.set("LambdaECLT_", lbLT), v.set("hiLT", chiLT), v.set("MbRd", mbRd);
    // E15: EN 1993-1-3 6.2.5 (6.36).
    r.rows[7] = RatioRow(std::pow(N / nbRd, InteractionPower) + std::pow(neN / mbRd, InteractionPower), {nbRd, mbRd});
    return true;
}
