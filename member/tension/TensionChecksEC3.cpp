// EN 1993-1-3 and EN 1993-1-8 tension checks of the bolted back-to-back
// channels. Forces in kN, areas in cm², stresses in kN/cm².
#include <algorithm>
#include <vector>

#include "common/SpacingLimits.h"
#include "model/VelmoraTypes.h"
#include "tension/BoltResistanceEC3.h"
#include "tension/TensionChecks.h"
#include "tension/TensionTexts.h"
#include "widgets/MessageBoxes.h"

namespace {

constexpr double ThinSheet = 0.3;      // EN 1993-1-3 8.3: bolts in sheets thinner than 3 mm
constexpr double ThinKtLimit = 0.125;  // EN 1993-1-3 Table 8.4: kt for 0.75 ≤ t ≤ 1.25 mm
constexpr double InvSqrt3 = 0.577;     // 1/√3 of EN 1993-1-8 3.10.2 as the program takes it
constexpr double NetFarFactor = 0.9;   // EN 1993-1-1 6.2.3(2) eq. (6.7)

// EN 1993-1-8 3.10.3(2) Table 3.8: β2 (two rows) or β3 (three and more) by p1.
double reductionBeta(int n, double p1, double d0)
{
    const double low = n == 2 ? 0.4 : 0.5;
    const double high = 0.7;
    if (!SpacingAbove(p1, 2.5, d0)) return low;
    if (!SpacingBelow(p1, 5, d0)) return high;
    return low + (high - low) * (p1 - 2.5 * d0) / (2.5 * d0);
}

// Row i: the ratio N/aResistance.
void row(TTensionResult &r, int i, const char *name, double N, double aResistance)
{
    SetTensionRow(r, i, name, RatioRow(N / aResistance, {aResistance}));
}

} // namespace

bool TensionChecksEC3(const TTensionContext &x, TTensionResult &r)
{
    const TTensionInput &in = x.in;
    const TTensionOptions &o = x.o;
    const double N = in.N, fy = x.s.fy, fu = x.s.fu, d0 = o.Hole, d = o.Bolt, t = x.t;
    const double gM0 = o.GammaM0, gM2 = o.GammaM2;
    r.v.set("GammaM0", gM0);
    r.v.set("GammaM2", gM2);
    r.v.set("fy", fy);
    r.v.set("fu", fu);
    r.v.set("fya", x.fya);

    // 1. EN 1993-1-3 6.1.2 eq. (6.1): gross section.
    const double NtgRd = (o.prFyaEC3 ? x.fya : fy) * x.Ag / gM0;
    r.v.set("NtgRd", NtgRd);
    row(r, 1, "checkEC3136_1", N, NtgRd);

    // 2. EN 1993-1-1 6.2.3 eq. (6.7): net section at the openings along the member.
    if (in.OpeningsAlongMember) {
        const double NtnfarRd = NetFarFactor * r.v["Anetfar"] * fu / gM2;
        r.v.set("NtnfarRd", NtnfarRd);
        row(r, 2, "checkEC3netfar", N, NtnfarRd);
    }

    // 3. Net section at the bolts.
    const double Anet = x.c.Anet;
    if (in.Connection == ConnFlangesWebOneLine || in.Connection == ConnFlangesWebTwoLines) {
        // EN 1993-1-3 8.4 Table 8.4.
        const double NtnRd = std::min(Anet * fu / gM2, x.c.FnRd);
        r.v.set("NtnRd", NtnRd);
        row(r, 3, "checkEC3net", N, NtnRd);
    } else if (in.n == 1) {
        ShowMessage(TensionTexts::ec3OneRow());
    } else {
        // EN 1993-1-8 3.10.3 eq. (3.12), (3.13).
        const double beta = reductionBeta(in.n, in.p1, d0);
        const double NtrRd = beta * Anet * fu / gM2;
        r.v.set("bta", beta);
        r.v.set("NtrRd", NtrRd);
        row(r, 3, "checkEC3net", N, NtrRd);
    }

    // 4. Bearing, both channels: the bearing resistance of each bolt in one
    // channel, the group by EN 1993-1-8 3.7(1) against the shear resistance
    // of one bolt in the shear plane of that channel.
    std::vector<TBoltBearing> bolts;
    r.ThinBearing = t < ThinSheet;
    if (r.ThinBearing) {
        // EN 1993-1-3 8.4 Table 8.4: Fb,Rd = 2.5·αb·kt·fu·d·t/γM2, the same
        // for every bolt.
        const double ab = std::min(in.e1 / (3 * d0), 1.0);
        const double kt = t <= ThinKtLimit ? (8 * t + 1.5) / 2.5 : 1.0;
        r.v.set("ab", ab);
        r.v.set("kt", kt);
        const double FbRd = 2.5 * ab * kt * fu * d * t / gM2;
        bolts.push_back({x.c.nbolt, FbRd, FbRd});
    } else {
        // EN 1993-1-8 Table 3.4: Fb,Rd = k1·αb·fu·d·t/γM2 with the k1 of
        // each bolt line and, for every bolt, the smaller αb of the end and
        // inner rows; whether the sum of 3.7(1) holds is decided with each
        // bolt's own αb.
        r.BoltFub = BoltClassTensileStrength(o.BoltClassARRAYindex);
        const auto alphaB = [&](double aAlphaD) { return std::min({aAlphaD, 1.0, r.BoltFub / fu}); };
        const double ab = alphaB(x.c.alphaD);
        if (x.c.k1 <= 0 || ab <= 0) {
            ShowMessage(x.c.k1Spacing == TK1Spacing::P2   ? TensionTexts::ec3BearingK1p2()
                        : x.c.k1Spacing == TK1Spacing::E2 ? TensionTexts::ec3BearingK1e2()
                                                          : TensionTexts::ec3BearingK1b1());
            return false;
        }
        const double abEnd = alphaB(x.c.alphaDEnd), abInner = alphaB(x.c.alphaDInner);
        r.BearingInnerRows = in.n > 1;
        r.v.set("ab", ab);
        r.v.set("abEnd", abEnd);
        r.v.set("abInner", abInner);
        r.v.set("k1", x.c.k1);
        const double unit = fu * d * t / gM2;
        for (const TBoltLine &line : x.c.lines) {
            bolts.push_back({1, line.k1 * ab * unit, line.k1 * abEnd * unit});
            if (line.bolts > 1) bolts.push_back({line.bolts - 1, line.k1 * ab * unit, line.k1 * abInner * unit});
        }
    }
    double FbRdMin = bolts.empty() ? 0 : bolts.front().FbRd, FbRdSum = 0;
    for (const TBoltBearing &b : bolts) {
        FbRdMin = std::min(FbRdMin, b.FbRd);
        FbRdSum += b.bolts * b.FbRd;
    }
    const double FvRd = BoltShearResistance(d, o.BoltClassARRAYindex, gM2);
    const TBoltGroupBearing group = BoltGroupResistance(bolts, FvRd);
    const double NtbRd = 2 * group.resistance;
    r.BearingSumGoverns = group.sum;
    r.v.set("fub", BoltClassTensileStrength(o.BoltClassARRAYindex));
    r.v.set("av", BoltShearFactor(o.BoltClassARRAYindex));
    r.v.set("As", BoltStressArea(d));
    r.v.set("FvRd", FvRd);
    r.v.set("FbRdMin", FbRdMin);
    r.v.set("FbRdSum", FbRdSum);
    r.v.set("FbRdOwnMax", group.FbRdOwnMax);
    r.v.set("NtbRd", NtbRd);
    row(r, 4, "checkEC3bearing", N, NtbRd);

    // 5. EN 1993-1-8 3.10.2 eq. (3.9), (3.10): block tearing, both channels.
    if (x.c.blockTearing) {
        const double ant = 2 * x.c.ant, anv = 2 * x.c.anv;
        const double NtbsRd = x.c.fbt * fu * ant / gM2 + InvSqrt3 * fy * anv / gM0;
        r.v.set("ant", ant);
        r.v.set("anv", anv);
        r.v.set("NtbsRd", NtbsRd);
        row(r, 5, "checkEC3183_9", N, NtbsRd);
    }

    TensionSlenderness(x, r, QStringLiteral("LambdaMaxEC"));
    return true;
}
