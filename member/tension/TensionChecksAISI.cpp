// AISI S100 tension checks of the bolted back-to-back channels: yielding,
// rupture at the openings and at the bolts (shear lag), bearing and block
// shear rupture, in ASD, LRFD or LSD. Forces in kN, areas in cm².
#include <algorithm>

#include "tension/TensionChecks.h"
#include "tension/TensionTexts.h"
#include "widgets/MessageBoxes.h"

namespace {

// Factors Ω, φ (LRFD), φ (LSD) of the limit states.
constexpr TAisiFactors Yielding{1.67, 0.90, 0.90};         // D2
constexpr TAisiFactors RuptureOpenings{2.00, 0.75, 0.75};  // D3
constexpr TAisiFactors RuptureShearLag{2.22, 0.65, 0.75};  // J6.2
constexpr TAisiFactors RuptureFlangeWeb{2.00, 0.65, 0.75}; // J6.2, bolts in flanges and web
constexpr TAisiFactors Bearing{2.50, 0.60, 0.50};          // J3.3.1
constexpr TAisiFactors BlockShear{2.22, 0.65, 0.75};       // J6.3
constexpr double MaxThickness = 0.476;                     // J3.3: t ≤ 4.76 mm (3/16 in)

// Writes the factor under "SF"+suffix (ASD) or "RF"+suffix and returns the available strength.
double available(TTensionResult &r, const char *suffix, double nominal, const TAisiFactors &f)
{
    const QString name = QString::fromLatin1(r.AisiMethod == TAisiMethod::ASD ? "SF" : "RF") + QLatin1String(suffix);
    r.v.set(name, AisiFactor(f, r.AisiMethod));
    return AisiAvailable(nominal, f, r.AisiMethod);
}

void row(TTensionResult &r, int i, const char *name, double resistance)
{
    SetTensionRow(r, i, name, StrengthRow(resistance));
}

// J3.3.1 Table J3.3.1-1: bearing factor C by d/t.
double bearingFactorC(double dt)
{
    if (dt < 10) return 3.0;
    if (dt > 22) return 1.8;
    return 4 - 0.1 * dt;
}

} // namespace

bool TensionChecksAISI(const TTensionContext &x, TTensionResult &r)
{
    const TTensionInput &in = x.in;
    const TTensionOptions &o = x.o;
    const double fy = x.s.fy, fu = x.s.fu, t = x.t, d = o.Bolt;
    r.v.set("fy", fy);
    r.v.set("fu", fu);
    r.v.set("fya", x.fya);

    // 1. D2: yielding of the gross section.
    row(r, 1, "Ptg", available(r, "g", (o.prFyaAISI ? x.fya : fy) * x.Ag, Yielding));

    // 2. D3: rupture at the openings along the member.
    if (in.OpeningsAlongMember)
        row(r, 2, "Ptn", available(r, "n", r.v["Anetfar"] * fu, RuptureOpenings));

    // 3. J6.2: rupture of the net section at the bolts.
    if (in.n == 1) {
        ShowMessage(TensionTexts::aisiOneRow());
    } else if (in.Connection == ConnFlangesWebOneLine || in.Connection == ConnFlangesWebTwoLines) {
        r.v.set("UU", 1.0);
        row(r, 3, "Ptr", available(r, "r", x.c.Anet * fu, RuptureFlangeWeb));
    } else {
        const double area = in.Connection == ConnWebStaggered ? x.c.Astag : x.c.Anet;
        r.v.set("UU", x.c.UU);
        row(r, 3, "Ptr", available(r, "r", x.c.UU * area * fu, RuptureShearLag));
    }

    // 4. J3.3.1: bearing without deformation of the bolt hole, both channels.
    if (t > MaxThickness) {
        ShowMessage(TensionTexts::aisiThickness());
        return false;
    }
    const double CC = bearingFactorC(d / t);
    const double mf = o.prBoltTwoWashers ? 1.0 : 0.75; // Table J3.3.1-2
    r.v.set("CC", CC);
    r.v.set("mf", mf);
    row(r, 4, "Ptb", 2 * available(r, "b", CC * mf * d * t * fu * x.c.nbolt, Bearing));

    // 5. J6.3: block shear rupture, both channels.
    if (x.c.blockTearing) {
        const double Agv = 2 * x.c.Agv, Ant = 2 * x.c.ant, Anv = 2 * x.c.anv;
        const double Pnbs = std::min(0.6 * fy * Agv + fu * Ant, 0.6 * fu * Anv + fu * Ant);
        r.v.set("Agv", Agv);
        r.v.set("Ant", Ant);
        r.v.set("Anv", Anv);
        r.v.set("Pnbs", Pnbs);
        row(r, 5, "Ptbs", available(r, "bs", Pnbs, BlockShear));
    }

    TensionSlenderness(x, r, QStringLiteral("LambdaMaxAI"));
    return true;
}
