// SP 16.13330 and SP 260 tension checks of the bolted back-to-back channels.
// Forces in kN, areas in cm², stresses in kN/cm².
#include <algorithm>

#include "common/SpacingLimits.h"
#include "tension/TensionChecks.h"
#include "tension/TensionTexts.h"
#include "widgets/MessageBoxes.h"

namespace {

constexpr double GammaU = 1.3;            // SP 16 7.1.1: γu of the tensile strength
constexpr double RuGovernsAbove = 44.0;   // SP 16 7.1.1: Ryn > 440 N/mm² checks Ru/γu
constexpr double FormulaSixBelow = 38.0;  // SP 16 formula (6): Ryn < 380 N/mm²
constexpr double BearingSP16 = 1.35;      // SP 16 Table Г.5: Rbp = 1.35·Ru
constexpr double BearingDiameterSP260 = 1.13; // SP 260 10.1.1: d/1.13
constexpr double SP260BearingFactor = 0.9;    // SP 260: γb times 0.9
// SP 16 Table 41 note 1: γb of a connection of more than one bolt (accuracy
// class B, the usual bolt; the program has no class input) times 0.9.
constexpr double SP16SeveralBoltsFactor = 0.9;

// Row i: the ratio of the action aAction (kN) to aResistance.
void row(TTensionResult &r, int i, const char *name, double aAction, double aResistance)
{
    SetTensionRow(r, i, name, RatioRow(aAction / aResistance, {aResistance}));
}

bool formulaSixProfile(TProfileType aType)
{
    return aType == TProfileType::Channel || aType == TProfileType::LippedChannelFlate ||
           aType == TProfileType::DoubleChannelFlate || aType == TProfileType::DoubleLippedChannelFlate;
}

// SP 16 7.1.1 eq. (5): resistance of the net area aArea, Ry·γc·γct or,
// above Ryn = 440 N/mm², Ru·γc·γct/γu.
double netResistanceSP16(const TTensionContext &x, double aArea, double aGammaCt)
{
    const double strength = x.s.Ryn > RuGovernsAbove ? x.s.Ru / GammaU : x.s.Ry;
    return aArea * strength * x.o.GammaCten * aGammaCt;
}

} // namespace

bool BearingFactorSP(double Ryn, double e1, double p1, double d0, double &gammaB)
{
    // The least spacings and the bands of Table 41 by the same comparison:
    // a spacing typed at a limit passes the refusal and takes the band.
    if (SpacingBelow(p1, 2, d0)) { ShowMessage(TensionTexts::spP1()); return false; }
    if (SpacingBelow(e1, 1.5, d0)) { ShowMessage(TensionTexts::spE1()); return false; }
    const double e = e1 / d0, p = p1 / d0;
    const bool eBand = SpacingWithin(e1, 1.5, 2, d0), pBand = SpacingWithin(p1, 2, 2.5, d0);
    if (Ryn < 28.5) {
        gammaB = std::min(eBand ? 0.4 * e + 0.2 : 1.0, pBand ? 0.4 * p : 1.0);
    } else if (Ryn <= 37.5) {
        gammaB = std::min(eBand ? 0.5 * e : 1.0, pBand ? 0.5 * p - 0.25 : 1.0);
    } else {
        gammaB = 1.0;
        if (SpacingBelow(p1, 3, d0)) { ShowMessage(TensionTexts::spP1()); return false; }
        if (SpacingBelow(e1, 2.5, d0)) { ShowMessage(TensionTexts::spE1()); return false; }
    }
    return true;
}

double FlangeConnectionFactorSP(int n, double e1, double d0, double Aout, double AnetQuarter)
{
    double beta = 1.17, gamma = 0.47, alpha = 1.0;
    if (n == 1) {
        beta = 1.7;
        gamma = 0.05;
        alpha = SpacingBelow(e1, 1.5, d0)   ? 0.65
                : SpacingAbove(e1, 2, d0) ? 1.0
                                          : 0.85 + 0.15 * (e1 - 1.5 * d0) / (0.5 * d0);
    } else if (n == 2) {
        beta = 1.77;
        gamma = 0.19;
    } else if (n == 3) {
        beta = 1.45;
        gamma = 0.36;
    }
    return (beta * Aout / AnetQuarter + gamma) * alpha;
}

double MelnikovBearingResistance(const TTensionContext &x, TTensionResult &r, const QString &nameB1,
                                  const QString &nameB2)
{
    const double e1 = x.in.e1, d0 = x.o.Hole;
    const double Rbp_ = (SpacingBelow(e1, 2, d0) ? 1.17 : 1.48) * x.s.Run;
    const double gB1 = x.c.nbolt > 1 ? 0.9 : 1.0;
    const double gB2 = SpacingBelow(e1, 3, d0) ? 0.25 * e1 / d0 + 0.5 : 1.25;
    r.v.set("Rbp_", Rbp_);
    r.v.set(nameB1, gB1);
    r.v.set(nameB2, gB2);
    return Rbp_ * x.o.Bolt * 2 * x.t * gB1 * gB2 * x.c.nbolt;
}

void TensionSlenderness(const TTensionContext &x, TTensionResult &r, const QString &aName)
{
    if (!x.o.SlendernessLimCheck)
        return;
    r.SlendernessChecked = true;
    r.v.set(aName, std::max(x.in.L / x.iixg, x.in.L / x.iiyg));
    r.v.set("LambdaUt", x.in.LambdaU);
}

bool TensionChecksSP16(const TTensionContext &x, TTensionResult &r)
{
    const TTensionInput &in = x.in;
    const TTensionOptions &o = x.o;
    const double gC = o.GammaCten;
    // γct of this run (SP 16 Table 1 item 6); the SP 260 option is not touched.
    const double gCt = x.s.Ryn < RuGovernsAbove ? 1.1 : 1.0;
    r.RuGoverns = x.s.Ryn > RuGovernsAbove;
    r.v.set("GammaCt", gCt);
    r.v.set("GammaC", gC);
    r.v.set("Ry", x.s.Ry);
    r.v.set("Ru", x.s.Ru);
    r.v.set("GammaU", GammaU);

    // 1. SP 16 7.1.1 eq. (5): net section at the bolts.
    row(r, 1, "checkSP16_5", in.N, netResistanceSP16(x, x.c.Anet, gCt));

    // 2. SP 16 formula (6): flange connection of a channel.
    if (o.prCalcTensionFormula_6 && formulaSixProfile(in.ProfileType) && in.Connection == ConnFlanges &&
        x.s.Ryn < FormulaSixBelow) {
        const double gC1 = FlangeConnectionFactorSP(in.n, in.e1, o.Hole, x.c.Aout, x.c.AnetQuarter);
        r.v.set("gC1", gC1);
        row(r, 2, "checkSP16_6", in.N, x.c.Anet * x.s.Ru * gC1 / GammaU);
    }

    // 3. SP 16 14.2.9 eq. (187): bearing, both channels; γb of Table 41 by
    // the spacings, times 0.9 for more than one bolt (note 1).
    double gBTable = 1;
    if (!BearingFactorSP(x.s.Ryn, in.e1, in.p1, o.Hole, gBTable))
        return false;
    const double gBBolts = x.c.nbolt > 1 ? SP16SeveralBoltsFactor : 1.0;
    const double gB = gBTable * gBBolts;
    const double Rbp = BearingSP16 * x.s.Ru;
    r.v.set("Rbp", Rbp);
    r.v.set("GammaBTable", gBTable);
    r.v.set("GammaBBolts", gBBolts);
    r.v.set("GammaBsp16", gB);
    row(r, 3, "checkSP16_187bearing", in.N, Rbp * o.Bolt * 2 * x.t * gB * gC * x.c.nbolt);

    // 4. The net section at the openings along the member.
    if (in.OpeningsAlongMember)
        row(r, 4, "checkSP16_5netfar", in.N, netResistanceSP16(x, r.v["Anetfar"], gCt));

    // 5. Bearing by the recommendation of the Melnikov Institute.
    if (o.BearingMelnikovInst)
        row(r, 5, "checkBearingMelnikovInst", in.N,
            MelnikovBearingResistance(x, r, QStringLiteral("GammaB1"), QStringLiteral("GammaB2")));

    TensionSlenderness(x, r, QStringLiteral("LambdaMaxSP"));
    return true;
}

bool TensionChecksSP260(const TTensionContext &x, TTensionResult &r)
{
    const TTensionInput &in = x.in;
    const TTensionOptions &o = x.o;
    const double gC = o.GammaCsp260ten, gCt = o.GammaCt, N = in.N;
    r.v.set("GammaCsp260ten", gC);
    r.v.set("GammaCt", gCt);
    r.v.set("Ry", x.s.Ry);
    r.v.set("Ru", x.s.Ru);
    r.v.set("GammaU", GammaU);

    // 1. The web bolt lines must leave an edge distance to the flanges.
    if (in.Connection != ConnFlanges && x.c.e2 <= 0) {
        ShowMessage(TensionTexts::p2Range());
        return false;
    }
    // 2. SP 260 7.7.2: gross section.
    row(r, 1, "checkSP260_772", N, x.Ag * x.s.Ry * gC);
    // 3. SP 260 7.7.2: net section at the openings along the member.
    if (in.OpeningsAlongMember)
        row(r, 2, "checkSP260_772netAlong", N, r.v["Anetfar"] * x.s.Ry * gC * gCt);
    // 4. SP 260 7.7.2: net section at the bolts.
    row(r, 3, "checkSP260_772net", N, x.c.Anet * x.s.Ry * gC * gCt);
    // 5. SP 260 7.7.2.4: flange connection of a channel.
    if (o.prCalcTensionSP260_7_7_2_4 && formulaSixProfile(in.ProfileType) && in.Connection == ConnFlanges &&
        x.s.Ry < FormulaSixBelow) {
        const double gC1 = FlangeConnectionFactorSP(in.n, in.e1, o.Hole, x.c.Aout, x.c.AnetQuarter);
        r.v.set("gC1", gC1);
        r.v.set("Anetangle", 2 * x.c.AnetQuarter);
        row(r, 4, "checkSP260_7724", GammaU * N, 2 * x.c.AnetQuarter * x.s.Ru * gC1 * gC);
    }
    // 6. SP 260 10.1.1: bearing, both channels.
    double gB = 1;
    if (!BearingFactorSP(x.s.Ryn, in.e1, in.p1, o.Hole, gB))
        return false;
    gB = std::min(SP260BearingFactor * gB, 1.0);
    r.v.set("Rbp", x.s.Ru);
    r.v.set("GammaBsp16", gB);
    row(r, 5, "checkSP260_1011bearing", N, (o.Bolt / BearingDiameterSP260) * x.s.Ru * 2 * x.t * gB * gC * x.c.nbolt);
    // 7. Bearing by the recommendation of the Melnikov Institute.
    if (o.BearingMelnikovInstSP260)
        row(r, 6, "checkBearingMelnikovInst", N,
            MelnikovBearingResistance(x, r, QStringLiteral("gammaB1"), QStringLiteral("gammaB2")));

    TensionSlenderness(x, r, QStringLiteral("LambdaMaxSP"));
    return true;
}
