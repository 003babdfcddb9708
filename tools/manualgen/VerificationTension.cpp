// The worked examples of the Tension window: the back-to-back pair by each code.
#include "VerificationKit.h"

#include <algorithm>
#include <cmath>

#include "common/DesignCodes.h"
#include "tension/TensionCalculation.h"
#include "tension/TensionEngine.h"
#include "tension/TensionOptions.h"

namespace verification {

// ---- T-1..T-4: the Tension window, the back-to-back pair ------------------
namespace pair {
// The pair's channel in cm (outer h, t, flange, lip, inner radius) and its strengths in kN/cm².
constexpr double hg = 20, tg = 0.2, bg = 7, cg = 1.5, r = 0.3, fy = 35, fu = 51;
constexpr double t = tg;
// N in kN and L in cm. e1, p1 and p2 are the end distance, row pitch and line spacing of the bolts
// (cm), and d and d0 are the bolt and hole diameters.
constexpr double N = 200, L = 300, e1 = 4, p1 = 5, p2 = 6, d = 1.2, d0 = 1.4;
constexpr int n = 3; // bolt rows; two lines (connection 2): 6 bolts in each web
} // namespace pair

// This is the same geometry that TensionPairInput hands to the runs, so the drawing and the runs
// show one section.
TProfile TensionPairProfile() { return PairProfile({pair::hg, pair::tg, pair::bg, pair::cg, pair::r, 0.0}); }

// Connection 2 with SingleDouble = 2 makes the back-to-back pair bolted through both webs on two
// lines. The height is given as the outer hg.
TTensionInput TensionPairInput()
{
    using namespace pair;
    TTensionInput in;
    in.ElementName = QStringLiteral("T");
    in.fy = fy;
    in.fu = fu;
    in.N = N;
    in.L = L;
    in.e1 = e1;
    in.p1 = p1;
    in.p2 = p2;
    in.n = n;
    in.LambdaU = 400;
    in.Connection = 2;
    in.ProfileType = TProfileType::DoubleLippedChannelFlate;
    in.SingleDouble = 2;
    in.Geometry = {hg, tg, bg, cg, r, 0.0};
    in.HasHeight = true;
    in.Height = hg;
    return in;
}

// The text repeats the pair constants by value, so a change to any constant needs the same change
// in both languages here.
const TManualText PairInputs{
    QStringLiteral("Two lipped channels back to back, each h = 20 cm, b<sub>f</sub> = 7 cm, c = 1.5 cm, t = 0.2 cm, "
                   "inner corner radius r = 0.3 cm, no coating; f<sub>y</sub> = 35 kN/cm², f<sub>u</sub> = 51 kN/cm²; "
                   "N = 200 kN, L = 300 cm; connection through both webs, two bolt lines (connection 2), n = 3 rows, "
                   "e<sub>1</sub> = 4 cm, p<sub>1</sub> = 5 cm, p<sub>2</sub> = 6 cm, bolts d = 1.2 cm in holes "
                   "d<sub>0</sub> = 1.4 cm; limit slenderness λ<sub>u</sub> = 400; no openings along the member."),
    QStringLiteral("Два швеллера с отгибами спинками друг к другу, каждый h = 20 см, b<sub>f</sub> = 7 см, c = 1,5 см, "
                   "t = 0,2 см, внутренний радиус гиба r = 0,3 см, без покрытия; f<sub>y</sub> = 35 кН/см², "
                   "f<sub>u</sub> = 51 кН/см²; N = 200 кН, L = 300 см; крепление через обе стенки, две линии болтов "
                   "(соединение 2), n = 3 ряда вдоль элемента, e<sub>1</sub> = 4 см, p<sub>1</sub> = 5 см, p<sub>2</sub> = 6 см, "
                   "болты d = 1,2 см в отверстиях d<sub>0</sub> = 1,4 см; предельная гибкость λ<sub>u</sub> = 400; ослаблений по длине нет.")};

const TManualText PairNote{
    QStringLiteral("The gross area is worked out on the centre line with the corners as circular arcs of radius "
                   "r<sub>m</sub> = r + t/2, as the program models them."),
    QStringLiteral("Площадь брутто вычислена по срединной линии, углы — дуги окружности радиуса r<sub>m</sub> = r + t/2, "
                   "как в модели программы.")};

// The pair's gross area by hand: 2·t·(developed centre line).
double PairAreaByHand(TVerificationExample &x)
{
    using namespace pair;
    // Worked number: rm = 0.3 + 0.2/2 = 0.4 cm.
    const double rm = r + t / 2;
    // The centre-line length with sharp corners is 19.8 + 2·6.8 + 2·1.4 = 36.2 cm.
    const double sharp = (hg - t) + 2 * (bg - t) + 2 * (cg - t / 2);
    // Each 90° bend replaces two sharp legs of length rm (2·rm) with an arc of π·rm/2, which saves
    // (2 − π/2)·rm = 0.4292·rm. So l = 36.2 − 4·0.4292·0.4 = 35.513 cm.
    const double lc = step(x, {"Developed centre line of one channel (4 bends of 90°)", "Развёрнутая срединная линия одного швеллера (4 гиба по 90°)"},
                           QStringLiteral("l = (h − t) + 2·(b − t) + 2·(c − t/2) − 4·(2 − π/2)·r<sub>m</sub> = %1 − 4·0.4292·%2")
                               .arg(n4(sharp), n4(rm)),
                           sharp - 4 * (2 - Pi / 2) * rm, QStringLiteral("cm"));
    // A_g = 2·0.2·35.513 = 14.205 cm², the value the examples below build on.
    return step(x, {"Gross area of the pair", "Площадь брутто пары"}, QStringLiteral("A<sub>g</sub> = 2·t·l"), 2 * t * lc,
                QStringLiteral("cm²"));
}

// Runs the Tension task on the pair with the given options. Rows are recorded only when a result
// came back, and the optional is returned either way for the caller to test. Under AISI the first
// five rows hold strengths, so RecordRows divides them into N = 200 kN to get ratios. Other codes'
// rows are taken as ratios already.
std::optional<TTensionResult> RunPair(const TTensionOptions &aOptions, const TEngineProcedures &aEngine,
                                      TVerificationExample &x)
{
    ScopedScriptedMessages messages;
    auto r = CalculateTension(TensionPairInput(), aOptions, EngineTensionSection(aEngine));
    if (Ran(x, r.has_value(), messages.boxes))
        RecordRows(x, r->rows, aOptions.Norms == CodeAISI ? 5 : 0, pair::N);
    return r;
}

TTensionOptions PairOptions(std::uint8_t aNorms)
{
    // TensionOptionsFromState reads the state that UseDesignCode has just set, so the two must
    // stay in this order.
    UseDesignCode(aNorms);
    TTensionOptions o = TensionOptionsFromState();
    o.prFyaEC3 = true;
    // kFya = 7 matches the k = 7 of the EC3 hand f_ya. The partial factors match those stated in
    // each example's inputs.
    o.kFya = 7;
    o.GammaM0 = 1.0;
    o.GammaM2 = 1.25;
    o.GammaM = 1.05;
    o.GammaCten = 1.0;
    o.Bolt = pair::d;
    o.Hole = pair::d0;
    return o;
}

TVerificationExample TensionEC3(const TEngineProcedures &aEngine)
{
    using namespace pair;
    TVerificationExample x;
    x.id = QStringLiteral("verify-tension-ec3");
    x.title = {"Tension, EN 1993-1-3 / EN 1993-1-8: gross section, bearing and block tearing",
               "Растяжение, EN 1993-1-3 / EN 1993-1-8: сечение брутто, смятие и выкалывание блока"};
    x.inputs = {PairInputs.en + QStringLiteral(" γ<sub>M0</sub> = 1.0, γ<sub>M2</sub> = 1.25; average yield strength used (k = 7)."),
                PairInputs.ru + QStringLiteral(" γ<sub>M0</sub> = 1,0, γ<sub>M2</sub> = 1,25; средний предел текучести учитывается (k = 7).")};
    x.note = PairNote;
    x.drawing = QStringLiteral("drawings/VERIFY_TENSION_PAIR.png");
    const double Ag = PairAreaByHand(x);
    // Worked number: 35 + 16·7·4·0.04/7.1025 = 35 + 2.523 = 37.52 kN/cm², below the cap (51 +
    // 35)/2 = 43.
    const double fya = step(x, {"Average yield strength of one channel, EN 1993-1-3 (3.1), n = 4 bends",
                                "Средний предел текучести одного швеллера, EN 1993-1-3 (3.1), n = 4 гиба"},
                            QStringLiteral("f<sub>ya</sub> = f<sub>y</sub> + (f<sub>u</sub> − f<sub>y</sub>)·k·n·t²/(A<sub>g</sub>/2) ≤ (f<sub>u</sub> + f<sub>y</sub>)/2"),
                            std::min(fy + (fu - fy) * 7 * 4 * t * t / (Ag / 2), (fu + fy) / 2), QStringLiteral("kN/cm²"));
    // N_t,Rd = 37.52·14.205/1.0 ≈ 533.0 kN, which gives a ratio of 200/533 = 0.375.
    const double NtRd = step(x, {"EN 1993-1-3 6.1.2 (6.1)", "EN 1993-1-3 6.1.2 (6.1)"},
                             QStringLiteral("N<sub>t,Rd</sub> = f<sub>ya</sub>·A<sub>g</sub>/γ<sub>M0</sub>"), fya * Ag / 1.0,
                             QStringLiteral("kN"));
    // α_b = min(4/4.2, 1) = 0.952. e1 is below 3·d0 here, so the end distance governs.
    const double ab = step(x, {"EN 1993-1-3 Table 8.4, with the hole diameter d<sub>0</sub> in α<sub>b</sub> as the program takes it "
                               "(EN 1993-1-8 Table 3.4 does the same; with the bolt diameter d the resistance would be larger); k<sub>t</sub> = 1 because t &gt; 0.125 cm",
                               "EN 1993-1-3 табл. 8.4, в α<sub>b</sub> — диаметр отверстия d<sub>0</sub>, как принято в программе "
                               "(так же в EN 1993-1-8 табл. 3.4; с диаметром болта d несущая способность была бы больше); k<sub>t</sub> = 1, так как t &gt; 0,125 см"},
                           QStringLiteral("α<sub>b</sub> = min(e<sub>1</sub>/(3d<sub>0</sub>), 1) = min(%1/%2, 1)").arg(n4(e1), n4(3 * d0)),
                           std::min(e1 / (3 * d0), 1.0), QString());
    // N_b,Rd = 12·2.5·0.952·51·1.2·0.2/1.25 ≈ 279.8 kN.
    const double Fb = step(x, {"Bearing of both webs, 6 bolts each, EN 1993-1-3 Table 8.4",
                               "Смятие обеих стенок, по 6 болтов, EN 1993-1-3 табл. 8.4"},
                           QStringLiteral("N<sub>b,Rd</sub> = 2·6·2.5·α<sub>b</sub>·k<sub>t</sub>·f<sub>u</sub>·d·t/γ<sub>M2</sub>"),
                           2 * 6 * 2.5 * ab * 1 * fu * d * t / 1.25, QStringLiteral("kN"));
    // A_nt = 2·(6 − 1.4)·0.2 = 1.84 cm².
    const double ant = step(x, {"Net area in tension of the block: the web between the two bolt lines, both channels",
                                "Площадь нетто блока при растяжении: стенка между двумя линиями болтов, оба швеллера"},
                            QStringLiteral("A<sub>nt</sub> = 2·(p<sub>2</sub> − d<sub>0</sub>)·t = 2·(%1 − %2)·%3").arg(n4(p2), n4(d0), n4(t)),
                            2 * (p2 - d0) * t, QStringLiteral("cm²"));
    // A_nv = 4·(4 − 0.7 + 2·3.6)·0.2 = 4·10.5·0.2 = 8.4 cm².
    const double anv = step(x, {"Net area in shear: two shear lines in each channel, from the end through the 3 rows",
                                "Площадь нетто при срезе: по две линии среза в каждом швеллере, от торца через 3 ряда"},
                            QStringLiteral("A<sub>nv</sub> = 2·2·[e<sub>1</sub> − d<sub>0</sub>/2 + (n − 1)·(p<sub>1</sub> − d<sub>0</sub>)]·t"),
                            2 * 2 * (e1 - d0 / 2 + (n - 1) * (p1 - d0)) * t, QStringLiteral("cm²"));
    // V_eff,1,Rd = 51·1.84/1.25 + 35·8.4/√3 = 75.07 + 169.74 ≈ 244.8 kN.
    const double veff = step(x, {"Block tearing, EN 1993-1-8 3.10.2 (3.9), concentric group (f<sub>y</sub>, not f<sub>ya</sub>)",
                                 "Выкалывание блока, EN 1993-1-8 3.10.2 (3.9), центральное приложение (f<sub>y</sub>, а не f<sub>ya</sub>)"},
                             QStringLiteral("V<sub>eff,1,Rd</sub> = f<sub>u</sub>·A<sub>nt</sub>/γ<sub>M2</sub> + f<sub>y</sub>·A<sub>nv</sub>/(√3·γ<sub>M0</sub>)"),
                             fu * ant / 1.25 + fy * anv / (std::sqrt(3.0) * 1.0), QStringLiteral("kN"));
    // Bearing comes to 200/279.8 = 0.715. It is a plain step that is not compared.
    step(x, {"Bearing (row 4), for comparison", "Смятие (строка 4), для сравнения"},
         QStringLiteral("N/N<sub>b,Rd</sub> = %1/%2").arg(n4(N), n4(Fb)), N / Fb, QString());
    // Block tearing comes to 200/244.8 = 0.817, above bearing (0.715) and gross yield (0.375). It
    // is named before the run because RecordRows, inside RunPair, compares row x.governingRow with
    // the hand ratio.
    Governing(x, 5, {"block tearing", "выкалывание блока"}, QStringLiteral("N/V<sub>eff,1,Rd</sub> = %1/%2").arg(n4(N), n4(veff)),
              N / veff);
    const auto r = RunPair(PairOptions(CodeEC3), aEngine, x);
    if (!r)
        return x;
    // The program's values are read from the result's keyed map. A key missing from the map would
    // give a default value rather than stop the example.
    compare(x, QStringLiteral("Ag"), QStringLiteral("A<sub>g</sub>"), QStringLiteral("cm²"), r->Ag, Ag);
    compare(x, QStringLiteral("fya"), QStringLiteral("f<sub>ya</sub>"), QStringLiteral("kN/cm²"), r->v["fya"], fya);
    compare(x, QStringLiteral("NtgRd"), QStringLiteral("N<sub>t,Rd</sub>"), QStringLiteral("kN"), r->v["NtgRd"], NtRd);
    compare(x, QStringLiteral("NtbRd"), QStringLiteral("N<sub>b,Rd</sub>"), QStringLiteral("kN"), r->v["NtbRd"], Fb);
    compare(x, QStringLiteral("NtbsRd"), QStringLiteral("V<sub>eff,1,Rd</sub>"), QStringLiteral("kN"), r->v["NtbsRd"], veff);
    return x;
}

TVerificationExample TensionAISI(const TEngineProcedures &aEngine)
{
    using namespace pair;
    TVerificationExample x;
    x.id = QStringLiteral("verify-tension-aisi");
    x.title = {"Tension, AISI S100 (LRFD): yielding of the gross section, bearing and block shear rupture",
               "Растяжение, AISI S100 (LRFD): текучесть сечения брутто, смятие и разрыв блока"};
    x.inputs = {PairInputs.en + QStringLiteral(" The required tension strength is P = 200 kN (the window's P, the force N above); "
                                               "LRFD; average yield strength not used; bolts with washers under head and nut."),
                PairInputs.ru + QStringLiteral(" Требуемая несущая способность при растяжении P = 200 кН (P окна, усилие N выше); "
                                               "LRFD; средний предел текучести не учитывается; шайбы под головкой и гайкой.")};
    x.note = PairNote;
    x.drawing = QStringLiteral("drawings/VERIFY_TENSION_PAIR.png");
    const double Ag = PairAreaByHand(x);
    // φ_t·T_n = 0.9·14.205·35 ≈ 447.5 kN.
    const double Tn = step(x, {"AISI S100 D2 (D2-1), φ<sub>t</sub> = 0.90", "AISI S100 D2 (D2-1), φ<sub>t</sub> = 0,90"},
                           QStringLiteral("φ<sub>t</sub>·T<sub>n</sub> = 0.90·A<sub>g</sub>·F<sub>y</sub>"), 0.9 * Ag * fy,
                           QStringLiteral("kN"));
    const double C = 3.0, mf = 1.0;
    // This step records d/t = 1.2/0.2 = 6 so the table shows why C = 3 applies.
    step(x, {"AISI S100 J3.3.1, Tables J3.3.1-1 and J3.3.1-2: with d/t below 10, C = 3; with washers under head and nut, m<sub>f</sub> = 1",
             "AISI S100 J3.3.1, табл. J3.3.1-1 и J3.3.1-2: при d/t менее 10 C = 3; при шайбах под головкой и гайкой m<sub>f</sub> = 1"},
         QStringLiteral("d/t = %1/%2").arg(n4(d), n4(t)), d / t, QString());
    // φ·P_n = 21.6·1.2·0.2·51 ≈ 264.4 kN, a ratio of 0.756.
    const double Pb = step(x, {"Bearing of both webs, 6 bolts each, φ = 0.60", "Смятие обеих стенок, по 6 болтов, φ = 0,60"},
                           QStringLiteral("φ·P<sub>n</sub> = 2·0.60·6·C·m<sub>f</sub>·d·t·F<sub>u</sub> = 2·0.60·6·3·1·%1·%2·%3").arg(n4(d), n4(t), n4(fu)),
                           2 * 0.6 * 6 * C * mf * d * t * fu, QStringLiteral("kN"));
    // A_gv = 4·(4 + 2·5)·0.2 = 11.2 cm². A_nv and A_nt come to 8.4 and 1.84 cm², as in the EC3
    // example.
    const double agv = step(x, {"Gross area in shear: two shear lines in each channel", "Площадь брутто при срезе: по две линии среза в каждом швеллере"},
                            QStringLiteral("A<sub>gv</sub> = 2·2·[e<sub>1</sub> + (n − 1)·p<sub>1</sub>]·t"),
                            2 * 2 * (e1 + (n - 1) * p1) * t, QStringLiteral("cm²"));
    const double anv = step(x, {"Net area in shear", "Площадь нетто при срезе"},
                            QStringLiteral("A<sub>nv</sub> = 2·2·[e<sub>1</sub> − d<sub>0</sub>/2 + (n − 1)·(p<sub>1</sub> − d<sub>0</sub>)]·t"),
                            2 * 2 * (e1 - d0 / 2 + (n - 1) * (p1 - d0)) * t, QStringLiteral("cm²"));
    const double ant = step(x, {"Net area in tension: the web between the bolt lines, both channels",
                                "Площадь нетто при растяжении: стенка между линиями болтов, оба швеллера"},
                            QStringLiteral("A<sub>nt</sub> = 2·(p<sub>2</sub> − d<sub>0</sub>)·t"), 2 * (p2 - d0) * t, QStringLiteral("cm²"));
    // min(235.2 + 93.84, 257.04 + 93.84) = 329.04, so φ·R_n = 0.65·329.04 ≈ 213.9 kN and the ratio
    // is 200/213.9 = 0.935.
    const double pbs = step(x, {"Block shear rupture, AISI S100 J6.3 (J6.3-1), (J6.3-2), φ = 0.65",
                                "Разрыв блока, AISI S100 J6.3 (J6.3-1), (J6.3-2), φ = 0,65"},
                            QStringLiteral("φ·R<sub>n</sub> = 0.65·min(0.6·F<sub>y</sub>·A<sub>gv</sub> + F<sub>u</sub>·A<sub>nt</sub>, "
                                           "0.6·F<sub>u</sub>·A<sub>nv</sub> + F<sub>u</sub>·A<sub>nt</sub>)"),
                            0.65 * std::min(0.6 * fy * agv + fu * ant, 0.6 * fu * anv + fu * ant), QStringLiteral("kN"));
    Governing(x, 5, {"block shear rupture",
                     "разрыв блока"},
              QStringLiteral("P/(φ·R<sub>n</sub>) = %1/%2").arg(n4(N), n4(pbs)), N / pbs);
    // These settings are made after PairOptions, which has set EC3 fields as well. They choose
    // LRFD, drop the average yield strength and take washers under head and nut, matching m_f = 1.
    TTensionOptions o = PairOptions(CodeAISI);
    o.prASDLRFD = 1;
    o.prFyaAISI = false;
    o.prBoltTwoWashers = true;
    const auto r = RunPair(o, aEngine, x);
    if (!r)
        return x;
    compare(x, QStringLiteral("Ag"), QStringLiteral("A<sub>g</sub>"), QStringLiteral("cm²"), r->Ag, Ag);
    // Under AISI rows 1, 4 and 5 hold strengths, so they are compared with the hand strengths
    // directly. The ratios of these rows go into runRows.
    compare(x, QStringLiteral("row1"), QStringLiteral("φ<sub>t</sub>·T<sub>n</sub>"), QStringLiteral("kN"), r->rows[1].value, Tn);
    compare(x, QStringLiteral("row4"), QStringLiteral("φ·P<sub>n</sub>"), QStringLiteral("kN"), r->rows[4].value, Pb);
    compare(x, QStringLiteral("row5"), QStringLiteral("φ·R<sub>n</sub>"), QStringLiteral("kN"), r->rows[5].value, pbs);
    return x;
}

TVerificationExample TensionSP16(const TEngineProcedures &aEngine)
{
    using namespace pair;
    TVerificationExample x;
    x.id = QStringLiteral("verify-tension-sp16");
    x.title = {"Tension, SP 16.13330: bearing of the bolted connection", "Растяжение, СП 16.13330: смятие в болтовом соединении"};
    x.inputs = {PairInputs.en + QStringLiteral(" γ<sub>m</sub> = 1.05, γ<sub>c</sub> = 1.0."),
                PairInputs.ru + QStringLiteral(" γ<sub>m</sub> = 1,05, γ<sub>c</sub> = 1,0.")};
    x.note = PairNote;
    x.drawing = QStringLiteral("drawings/VERIFY_TENSION_PAIR.png");
    const double Ag = PairAreaByHand(x);
    // R_y = 35/1.05 = 33.33 and R_u = 51/1.05 = 48.57 kN/cm².
    const double Ry = step(x, {"Design yield strength", "Расчётное сопротивление по пределу текучести"},
                           QStringLiteral("R<sub>y</sub> = R<sub>yn</sub>/γ<sub>m</sub>"), fy / 1.05, QStringLiteral("kN/cm²"));
    const double Ru = step(x, {"Design tensile strength", "Расчётное сопротивление по временному сопротивлению"},
                           QStringLiteral("R<sub>u</sub> = R<sub>un</sub>/γ<sub>m</sub>"), fu / 1.05, QStringLiteral("kN/cm²"));
    // R_bp = 1.35·48.57 = 65.57 kN/cm². The value is only shown; the governing ratio below
    // recomputes 1.35·R_u.
    step(x, {"SP 16.13330 Table Г.5 (R<sub>bp</sub> = 1.35·R<sub>u</sub>)", "СП 16.13330 табл. Г.5 (R<sub>bp</sub> = 1,35·R<sub>u</sub>)"},
         QStringLiteral("R<sub>bp</sub> = 1.35·R<sub>u</sub>"), 1.35 * Ru, QStringLiteral("kN/cm²"));
    // The ratios come from e1/d0 = 4/1.4 and p1/d0 = 5/1.4. γ_b is entered as 0.9 directly, so
    // changing the bolt layout needs a new look at this value.
    const double gammaB = step(x, {"SP 16.13330 Table 41: e<sub>1</sub>/d<sub>0</sub> = 2.86 and p<sub>1</sub>/d<sub>0</sub> = 3.57 lie above the bands (1 from them); "
                                   "note 1: × 0.9 for a connection of more than one bolt (class B, as the program takes every bolt)",
                                   "СП 16.13330 табл. 41: e<sub>1</sub>/d<sub>0</sub> = 2,86 и p<sub>1</sub>/d<sub>0</sub> = 3,57 выше диапазонов (1 по ним); "
                                   "примечание 1: × 0,9 для соединения из нескольких болтов (класс B, как программа принимает любой болт)"},
                               QStringLiteral("γ<sub>b</sub> = 1·0.9"), 0.9, QString());
    // A_n = 14.205 − 4·0.2·1.4 = 13.085 cm².
    const double An = step(x, {"Net section at the bolts: two holes in each web", "Сечение нетто по болтам: по два отверстия в каждой стенке"},
                           QStringLiteral("A<sub>n</sub> = A<sub>g</sub> − 4·t·d<sub>0</sub> = %1 − 4·%2·%3").arg(n4(Ag), n4(t), n4(d0)),
                           Ag - 4 * t * d0, QStringLiteral("cm²"));
    // The ratio is 200/(13.085·33.33·1.1) = 200/479.8 ≈ 0.417.
    const double netRatio = step(x, {"Strength of the net section at the bolts (row 1), SP 16.13330 7.1.1 (5), for comparison; "
                                     "γ<sub>ct</sub> = 1.1 (Table 1, item 6, R<sub>yn</sub> ≤ 44 kN/cm²)",
                                     "Прочность сечения нетто по болтам (строка 1), СП 16.13330 7.1.1 (5), для сравнения; "
                                     "γ<sub>ct</sub> = 1,1 (табл. 1, п. 6, R<sub>yn</sub> ≤ 44 кН/см²)"},
                                 QStringLiteral("N/(A<sub>n</sub>·R<sub>y</sub>·γ<sub>c</sub>·γ<sub>ct</sub>) = %1/(%2·%3·1.1)").arg(n4(N), n4(An), n4(Ry)),
                                 N / (An * Ry * 1.0 * 1.1), QString());
    // The ratio is 200/(65.57·1.2·0.4·0.9·6) = 200/169.96 ≈ 1.18, the largest of this run, in row
    // 3.
    const double ratio = Governing(x, 3, {"SP 16.13330 14.2.9 (187): bearing, 6 bolts through the two webs (Σt = 2t)",
                                          "СП 16.13330, 14.2.9, (187): смятие, 6 болтов через две стенки (Σt = 2t)"},
                                   QStringLiteral("N/(R<sub>bp</sub>·d·2t·γ<sub>b</sub>·γ<sub>c</sub>·6)"),
                                   N / (1.35 * Ru * d * 2 * t * gammaB * 1 * 6));
    const auto r = RunPair(PairOptions(CodeSP16), aEngine, x);
    if (!r)
        return x;
    compare(x, QStringLiteral("Ag"), QStringLiteral("A<sub>g</sub>"), QStringLiteral("cm²"), r->Ag, Ag);
    compare(x, QStringLiteral("row1"), QStringLiteral("N/(A<sub>n</sub>·R<sub>y</sub>·γ<sub>c</sub>·γ<sub>ct</sub>)"), QString(), r->rows[1].value, netRatio);
    compare(x, QStringLiteral("row3"), QStringLiteral("N/N<sub>bp</sub>"), QString(), r->rows[3].value, ratio);
    return x;
}

TVerificationExample TensionSP260(const TEngineProcedures &aEngine)
{
    using namespace pair;
    TVerificationExample x;
    x.id = QStringLiteral("verify-tension-sp260");
    x.title = {"Tension, SP 260.1325800: gross section and bearing", "Растяжение, СП 260.1325800: сечение брутто и смятие"};
    x.inputs = {PairInputs.en + QStringLiteral(" γ<sub>c</sub> = 0.9 (option); γ<sub>m</sub> = 1.05 because R<sub>yn</sub> ≥ 35 kN/cm²."),
                PairInputs.ru + QStringLiteral(" γ<sub>c</sub> = 0,9 (настройка); γ<sub>m</sub> = 1,05, так как R<sub>yn</sub> ≥ 35 кН/см².")};
    x.note = PairNote;
    x.drawing = QStringLiteral("drawings/VERIFY_TENSION_PAIR.png");
    const double Ag = PairAreaByHand(x);
    // R_y and R_u repeat the SP 16 values, 33.33 and 48.57 kN/cm².
    const double Ry = step(x, {"SP 260.1325800: R<sub>y</sub> = R<sub>yn</sub>/γ<sub>m</sub>", "СП 260.1325800: R<sub>y</sub> = R<sub>yn</sub>/γ<sub>m</sub>"},
                           QStringLiteral("R<sub>y</sub> = %1/1.05").arg(n4(fy)), fy / 1.05, QStringLiteral("kN/cm²"));
    const double Ru = step(x, {"R<sub>u</sub> = R<sub>un</sub>/γ<sub>m</sub>", "R<sub>u</sub> = R<sub>un</sub>/γ<sub>m</sub>"},
                           QStringLiteral("R<sub>u</sub> = %1/1.05").arg(n4(fu)), fu / 1.05, QStringLiteral("kN/cm²"));
    // With γ_c = 0.9 this is 200/(14.205·33.33·0.9) = 200/426.2 ≈ 0.469.
    const double gross = step(x, {"Strength of the gross section", "Прочность сечения брутто"},
                              QStringLiteral("N/(A<sub>g</sub>·R<sub>y</sub>·γ<sub>c</sub>)"), N / (Ag * Ry * 0.9), QString());
    // The two 0.9 factors are γ_b and γ_c. The ratio is 200/(1.062·48.57·0.4·0.81·6) = 200/100.3 ≈
    // 1.99, in row 5.
    const double bearing = Governing(x, 5, {"bearing of 6 bolts through the two webs, γ<sub>b</sub> = 0.9",
                                            "смятие, 6 болтов через две стенки, γ<sub>b</sub> = 0,9"},
                                     QStringLiteral("N/((d/1.13)·R<sub>u</sub>·2t·γ<sub>b</sub>·γ<sub>c</sub>·6)"),
                                     N / ((d / 1.13) * Ru * 2 * t * 0.9 * 0.9 * 6));
    TTensionOptions o = PairOptions(CodeSP260);
    // γ_c = 0.9 is set here to match the hand ratios above. Without it the run would use the value
    // that PairOptions read from the state.
    o.GammaCsp260ten = 0.9;
    const auto r = RunPair(o, aEngine, x);
    if (!r)
        return x;
    compare(x, QStringLiteral("Ag"), QStringLiteral("A<sub>g</sub>"), QStringLiteral("cm²"), r->Ag, Ag);
    compare(x, QStringLiteral("row1"), QStringLiteral("N/N<sub>t</sub>"), QString(), r->rows[1].value, gross);
    compare(x, QStringLiteral("row5"), QStringLiteral("N/N<sub>bp</sub>"), QString(), r->rows[5].value, bearing);
    return x;
}

} // namespace verification
