// The worked examples of the Column window: the stocky channel by each code.
#include "VerificationKit.h"

#include <algorithm>
#include <cmath>

#include "column/ColumnCalculation.h"
#include "column/MemberComprForm.h"
#include "common/DesignCodes.h"

namespace verification {

namespace {

// The column of examples C-1..C-4: the stocky channel, L = 150 cm, N = 50 kN.
constexpr double ColumnL = 150, ColumnN = 50;

// A pinned column of a single channel (every buckling-length factor 1) run
// as the Column window runs it; aMcr > 0: the critical moment typed.
std::optional<TColumnResult> RunColumn(std::uint8_t aNorms, const TProfile &aProfile, double aFy, double aFu, double aL,
                                       double aN, double aMcr, const TEngineProcedures &aEngine, TVerificationExample &x)
{
    // This object lives until the function returns, and its boxes are passed to Ran together with
    // the outcome of the calculation.
    ScopedScriptedMessages messages;
    // Selects the design code for everything that follows, including the options read below and
    // CalculateColumn. Callers pass CodeEC3, CodeAISI, CodeSP16 or CodeSP260.
    UseDesignCode(aNorms);
    TColumnInput in;
    // The element is named after the example's id.
    in.ElementName = x.id;
    in.fy = aFy;
    in.fu = aFu;
    // Every length is the column length, including Lm, the distance between restraints that the
    // AISI example states.
    in.L = in.Lx = in.Ly = in.Lt = in.Lm = aL;
    in.N = aN;
    // All buckling-length and effective-length factors are 1, as are the miu factors, which
    // matches the pinned ends stated in the examples' inputs.
    in.ky = in.kz = in.kT = 1;
    in.Kx = in.Ky = in.Kt = 1;
    in.miuX = in.miuY = in.miuTF = 1;
    // 1.0 and 0.9 match the γc that the SP 16 and SP 260 examples use in their hand ratios.
    in.GammaCcom = 1.0;
    in.GammaCsp260com = 0.9;
    // McrINP is passed even when it is zero; only a positive value also switches the option below.
    in.McrINP = aMcr;
    TColumnOptions o = CurrentColumnOptions();
    // 1.05 matches the SP 16 example's hand value Ry = fy/1.05.
    o.GammaM = 1.05;
    o.prASDLRFD = 1;
    // With a typed critical moment DetermMcr becomes 2; with aMcr = 0 the option stays as
    // CurrentColumnOptions returned it.
    if (aMcr > 0)
        o.DetermMcr = 2;
    TColumnProfile p;
    p.Profile = aProfile;
    p.Type = p.Profile.ProfileType;
    // A single channel; Single takes the profile's own LippedChannelFlate.
    p.SingleDouble = 1;
    p.Single = p.Profile.LippedChannelFlate;
    auto r = CalculateColumn(in, o, p, aEngine);
    // Rows are recorded only when Ran accepts the run. RecordRows gets 3 under AISI and 0 under
    // the other codes, together with the force N.
    if (Ran(x, r.has_value(), messages.boxes))
        RecordRows(x, r->rows, aNorms == CodeAISI ? 3 : 0, aN);
    // The optional is returned whether or not Ran accepted it; callers only test has_value and
    // stop before comparing when it is empty.
    return r;
}

std::optional<TColumnResult> RunStockyColumn(std::uint8_t aNorms, const TEngineProcedures &aEngine,
                                             TVerificationExample &x)
{
    // aMcr = 0 leaves the program's own Mcr option in place; the stocky examples type no moment.
    return RunColumn(aNorms, StockyProfile(), stocky::fy, stocky::fu, ColumnL, ColumnN, 0.0, aEngine, x);
}

// Input text shared by C-1..C-4 and appended to the stocky channel's inputs. Its numbers must
// agree with ColumnL and ColumnN above.
const TManualText ColumnInputs{
    StockyInputs.en + QStringLiteral(" Length L = 150 cm, every buckling-length factor 1 (pinned ends), N = 50 kN, no holes."),
    StockyInputs.ru + QStringLiteral(" Длина L = 150 см, все коэффициенты расчётной длины 1 (шарнирные концы), N = 50 кН, без отверстий.")};

} // namespace


// ---- C-1..C-4: the Column window -----------------------------------------
TVerificationExample ColumnEC3(const TEngineProcedures &aEngine)
{
    using namespace stocky;
    // Works in three stages: the hand steps, then the governing check, then the program run and
    // the comparisons. When the run fails the example is returned with its hand part only. Each
    // step call returns the value it is given, which feeds the next formula.
    TVerificationExample x;
    x.id = QStringLiteral("verify-column-ec3");
    x.title = {"Column, EN 1993-1-3 / EN 1993-1-1: flexural and torsional-flexural buckling",
               "Колонна, EN 1993-1-3 / EN 1993-1-1: изгибная и изгибно-крутильная формы потери устойчивости"};
    x.inputs = {ColumnInputs.en + QStringLiteral(" γ<sub>M1</sub> = 1.0; G = E/2.6.") + StockyTorsionInputs().en,
                ColumnInputs.ru + QStringLiteral(" γ<sub>M1</sub> = 1,0; G = E/2,6.") + StockyTorsionInputs().ru};
    x.note = {GrossNote.en + QStringLiteral(" The section is fully effective (Example 1), so A<sub>eff</sub> = A. "
                                                  "EN 1993-1-3 Table 6.3: buckling curve b (α = 0.34) about both axes."),
              GrossNote.ru + QStringLiteral(" Сечение полностью эффективно (пример 1), поэтому A<sub>eff</sub> = A. "
                                                  "EN 1993-1-3 табл. 6.3: кривая устойчивости b (α = 0,34) относительно обеих осей.")};
    x.drawing = QStringLiteral("drawings/VERIFY_STOCKY_CHANNEL.png");
    // Gross section by hand. The note says the section is fully effective, so g.A is used wherever
    // a formula shows A_eff.
    const TStockyHand g = StockyGrossByHand(x);
    const double l1 = step(x, {"EN 1993-1-1 (6.50)", "EN 1993-1-1 (6.50)"}, QStringLiteral("λ<sub>1</sub> = π·√(E/f<sub>y</sub>)"),
                           Pi * std::sqrt(E / fy), QString());
    // √(Ix/A) is the radius of gyration, so the slenderness is L/i divided by λ1.
    const double lbY = step(x, {"Slenderness about the axis of greater stiffness (x of the section, y–y of EN 1993-1-1)",
                                "Гибкость относительно оси большей жёсткости (x сечения, y–y по EN 1993-1-1)"},
                            QStringLiteral("λ̄<sub>y</sub> = L/√(I<sub>x</sub>/A)/λ<sub>1</sub>"), ColumnL / std::sqrt(g.Ix / g.A) / l1, QString());
    const double lbZ = step(x, {"Slenderness about the axis of smaller stiffness (y of the section, z–z of EN 1993-1-1)",
                                "Гибкость относительно оси меньшей жёсткости (y сечения, z–z по EN 1993-1-1)"},
                            QStringLiteral("λ̄<sub>z</sub> = L/√(I<sub>y</sub>/A)/λ<sub>1</sub>"), ColumnL / std::sqrt(g.Iy / g.A) / l1, QString());
    // The larger slenderness gives the smaller χ. Because curve b applies about both axes, one χ
    // covers flexural buckling about either axis.
    const double lb = std::max(lbY, lbZ);
    // 0.34 is α of curve b from the note.
    const double phi = step(x, {"EN 1993-1-1 (6.49)", "EN 1993-1-1 (6.49)"},
                            QStringLiteral("Φ = 0.5·[1 + 0.34·(λ̄<sub>z</sub> − 0.2) + λ̄<sub>z</sub>²]"),
                            0.5 * (1 + 0.34 * (lb - 0.2) + lb * lb), QString());
    // Worked example: λ̄ = 1 gives Φ = 0.5·(1 + 0.272 + 1) = 1.136 and χ = 1/(1.136 + √(1.2905 −
    // 1)) ≈ 0.597.
    const double chi = step(x, {"Reduction factor", "Коэффициент понижения"},
                            QStringLiteral("χ = 1/(Φ + √(Φ² − λ̄<sub>z</sub>²))"), 1 / (phi + std::sqrt(phi * phi - lb * lb)), QString());
    // γM1 = 1.0 is written as /1.0 to follow the printed formula. The result is in kN because A is
    // in cm² and fy in kN/cm².
    const double nb = step(x, {"EN 1993-1-1 (6.48)", "EN 1993-1-1 (6.48)"},
                           QStringLiteral("N<sub>b,Rd</sub> = χ·A<sub>eff</sub>·f<sub>y</sub>/γ<sub>M1</sub>"), chi * g.A * fy / 1.0,
                           QStringLiteral("kN"));
    // Recorded only so the reader can compare. Row 6, not row 5, is declared governing below.
    step(x, {"Flexural buckling (row 5), for comparison", "Изгибная форма (строка 5), для сравнения"},
         QStringLiteral("N/N<sub>b,Rd</sub> = %1/%2").arg(n4(ColumnN), n4(nb)), ColumnN / nb, QString());
    // Supplies NcrT and NcrTF for the torsional slenderness; NcrTF is also compared with the
    // program's value.
    const TTorsionHand tf = StockyTorsionByHand(x, g, E, ColumnL);
    // The smaller critical force gives the larger λ̄T and therefore governs.
    const double ncr = std::min(tf.NcrT, tf.NcrTF);
    const double lbT = step(x, {"EN 1993-1-3 6.2.3(1), the smaller critical force", "EN 1993-1-3 6.2.3(1), меньшая критическая сила"},
                            QStringLiteral("λ̄<sub>T</sub> = √(A<sub>eff</sub>·f<sub>y</sub>/min(N<sub>cr,T</sub>, N<sub>cr,TF</sub>)) = √(%1·%2/%3)")
                                .arg(n4(g.A), n4(fy), n4(ncr)),
                            std::sqrt(g.A * fy / ncr), QString());
    const double phiT = step(x, {"EN 1993-1-1 (6.49), curve b (EN 1993-1-3 Table 6.3: as about z)", "EN 1993-1-1 (6.49), кривая b (EN 1993-1-3 табл. 6.3: как относительно z)"},
                             QStringLiteral("Φ<sub>T</sub> = 0.5·[1 + 0.34·(λ̄<sub>T</sub> − 0.2) + λ̄<sub>T</sub>²]"),
                             0.5 * (1 + 0.34 * (lbT - 0.2) + lbT * lbT), QString());
    const double chiT = step(x, {"Reduction factor of torsional-flexural buckling", "Коэффициент понижения изгибно-крутильной формы"},
                             QStringLiteral("χ<sub>T</sub> = 1/(Φ<sub>T</sub> + √(Φ<sub>T</sub>² − λ̄<sub>T</sub>²))"),
                             1 / (phiT + std::sqrt(phiT * phiT - lbT * lbT)), QString());
    const double nbT = step(x, {"EN 1993-1-1 (6.48)", "EN 1993-1-1 (6.48)"},
                            QStringLiteral("N<sub>b,T,Rd</sub> = χ<sub>T</sub>·A<sub>eff</sub>·f<sub>y</sub>/γ<sub>M1</sub>"), chiT * g.A * fy / 1.0,
                            QStringLiteral("kN"));
    // Declares row 6 of the program's summary governing, with the ratio N/N_b,T,Rd. Example prints
    // it next to the program's largest ratio.
    Governing(x, 6, {"torsional-flexural buckling, EN 1993-1-3 6.2.3", "изгибно-крутильная форма потери устойчивости, EN 1993-1-3 6.2.3"},
              QStringLiteral("N/N<sub>b,T,Rd</sub> = %1/%2").arg(n4(ColumnN), n4(nbT)), ColumnN / nbT);
    // The program runs only after the hand part, so a failed run still leaves the hand steps in x.
    const auto r = RunStockyColumn(CodeEC3, aEngine, x);
    if (!r)
        return x;
    // Each compare passes a key, which is also the key used to read the program's value map, then
    // the symbol, the unit, the program value and the hand value.
    compare(x, QStringLiteral("NcrTF"), QStringLiteral("N<sub>cr,TF</sub>"), QStringLiteral("kN"), r->v["NcrTF"], tf.NcrTF);
    compare(x, QStringLiteral("hiTTF"), QStringLiteral("χ<sub>T</sub>"), QString(), r->v["hiTTF"], chiT);
    compare(x, QStringLiteral("LambdaEC_y"), QStringLiteral("λ̄<sub>y</sub>"), QString(), r->v["LambdaEC_y"], lbY);
    compare(x, QStringLiteral("LambdaEC_z"), QStringLiteral("λ̄<sub>z</sub>"), QString(), r->v["LambdaEC_z"], lbZ);
    compare(x, QStringLiteral("hiF"), QStringLiteral("χ"), QString(), r->v["hiF"], chi);
    compare(x, QStringLiteral("NbFRd"), QStringLiteral("N<sub>b,Rd</sub>"), QStringLiteral("kN"), r->v["NbFRd"], nb);
    return x;
}

TVerificationExample ColumnAISI(const TEngineProcedures &aEngine)
{
    TVerificationExample x;
    x.id = QStringLiteral("verify-column-aisi");
    x.title = {"Column, AISI S100: flexural and torsional-flexural buckling",
               "Колонна, AISI S100: изгибная и изгибно-крутильная формы потери устойчивости"};
    x.inputs = {ColumnInputs.en + QStringLiteral(" LRFD; distance between discrete restraints L<sub>m</sub> = 150 cm; G = E/2.6.") + StockyTorsionInputs().en,
                ColumnInputs.ru + QStringLiteral(" LRFD; расстояние между раскреплениями L<sub>m</sub> = 150 см; G = E/2,6.") + StockyTorsionInputs().ru};
    x.note = GrossNote;
    x.drawing = QStringLiteral("drawings/VERIFY_STOCKY_CHANNEL.png");
    const TStockyHand g = StockyGrossByHand(x);
    // AISI works with KL/r itself rather than a normalised slenderness; K is 1 for every axis.
    const double lx = step(x, {"Slenderness about x, AISI S100 E2.1", "Гибкость относительно x, AISI S100 E2.1"},
                           QStringLiteral("K<sub>x</sub>L<sub>x</sub>/r<sub>x</sub> = 150/√(I<sub>x</sub>/A)"), ColumnL / std::sqrt(g.Ix / g.A), QString());
    const double ly = step(x, {"Slenderness about y", "Гибкость относительно y"},
                           QStringLiteral("K<sub>y</sub>L<sub>y</sub>/r<sub>y</sub> = 150/√(I<sub>y</sub>/A)"), ColumnL / std::sqrt(g.Iy / g.A), QString());
    // The largest KL/r gives the smallest Euler stress Fe.
    const double lmax = std::max(lx, ly);
    // EAisi rather than E: each code's example uses its own modulus constant.
    const double fe = step(x, {"AISI S100 (E2.1-1)", "AISI S100 (E2.1-1)"},
                           QStringLiteral("F<sub>e</sub> = π²E/(KL/r)<sub>max</sub>²"), Pi * Pi * EAisi / (lmax * lmax),
                           QStringLiteral("kN/cm²"));
    const TTorsionHand tf = StockyTorsionByHand(x, g, EAisi, ColumnL);
    // σex and σt are the critical forces from the torsion routine divided by A, so AISI reuses the
    // same critical forces as the other codes.
    const double sex = step(x, {"AISI S100 E2.2 (E2.2-3): Euler stress about the axis of symmetry x", "AISI S100 E2.2 (E2.2-3): напряжение Эйлера относительно оси симметрии x"},
                            QStringLiteral("σ<sub>ex</sub> = N<sub>cr,x</sub>/A"), tf.NcrX / g.A, QStringLiteral("kN/cm²"));
    const double st = step(x, {"AISI S100 (E2.2-2): torsional buckling stress, r<sub>0</sub>² = i<sub>0</sub>²",
                               "AISI S100 (E2.2-2): критическое напряжение крутильной формы, r<sub>0</sub>² = i<sub>0</sub>²"},
                           QStringLiteral("σ<sub>t</sub> = N<sub>cr,T</sub>/A"), tf.NcrT / g.A, QStringLiteral("kN/cm²"));
    // β = 1 − x0²/r0², where r0² is i0² from the torsion routine.
    const double b = 1 - StockyX0() * StockyX0() / tf.i02;
    // In the Russian label the point of n4's output is swapped for a comma by hand, because
    // LocalisedFormula only treats formulas, not labels.
    const double feFT = step(x, {"AISI S100 (E2.2-1): torsional-flexural buckling, β = 1 − (x<sub>0</sub>/r<sub>0</sub>)² = " + n4(b),
                                 "AISI S100 (E2.2-1): изгибно-крутильная форма, β = 1 − (x<sub>0</sub>/r<sub>0</sub>)² = " + QString(n4(b)).replace('.', ',')},
                             QStringLiteral("F<sub>e,TF</sub> = [(σ<sub>ex</sub> + σ<sub>t</sub>) − √((σ<sub>ex</sub> + σ<sub>t</sub>)² − 4β·σ<sub>ex</sub>·σ<sub>t</sub>)]/(2β)"),
                             ((sex + st) - std::sqrt((sex + st) * (sex + st) - 4 * b * sex * st)) / (2 * b), QStringLiteral("kN/cm²"));
    // The smaller of the flexural and the torsional-flexural elastic stress governs.
    const double fecr = std::min(fe, feFT);
    const double lc = step(x, {"AISI S100 E2: the smaller elastic buckling stress governs", "AISI S100 E2: определяет меньшее упругое критическое напряжение"},
                           QStringLiteral("λ<sub>c</sub> = √(F<sub>y</sub>/min(F<sub>e</sub>, F<sub>e,TF</sub>)) = √(%1/%2)").arg(n4(stocky::fy), n4(fecr)),
                           std::sqrt(stocky::fy / fecr), QString());
    // Only the branch for λc ≤ 1.5, named in the label, is worked; for example, λc = 1 gives Fn =
    // 0.658·Fy.
    const double fn = step(x, {"AISI S100 (E2-2), λ<sub>c</sub> ≤ 1.5", "AISI S100 (E2-2), λ<sub>c</sub> ≤ 1,5"},
                           QStringLiteral("F<sub>n</sub> = 0.658<sup>λ<sub>c</sub>²</sup>·F<sub>y</sub>"), std::pow(0.658, lc * lc) * stocky::fy,
                           QStringLiteral("kN/cm²"));
    // AISI S100 1.1 (B2.1, B4): every element fully effective at Fn.
    using stocky::t;
    // Flat widths: the outer dimension less a bend radius and a thickness at each end.
    const double wWeb = stocky::hg - 2 * (stocky::r + t), wFl = stocky::bg - 2 * (stocky::r + t);
    // 0.526 is 1.052/√4 for k = 4. The web counts as fully effective while this λ is at most
    // 0.673.
    step(x, {"AISI S100 Appendix 1, uniformly compressed stiffened elements: the web of flat width w = h − 2·(r + t) with k = 4: fully effective (ρ = 1) because λ ≤ 0.673",
             "AISI S100, приложение 1, равномерно сжатые подкреплённые элементы: стенка плоской ширины w = h − 2·(r + t) при k = 4: полностью эффективна (ρ = 1), так как λ ≤ 0,673"},
         QStringLiteral("λ = (1.052/√k)·(w/t)·√(F<sub>n</sub>/E) = 0.526·(%1/%2)·√(%3/%4)").arg(n4(wWeb), n4(t), n4(fn), n4(EAisi)),
         0.526 * (wWeb / t) * std::sqrt(fn / EAisi), QString());
    // S is evaluated at Fn, the stress at which the elements are checked.
    const double S = 1.28 * std::sqrt(EAisi / fn);
    // The recorded ratio (w/t)/(0.328·S) is at most 1 when the flange with its lip is fully
    // effective; 0.8 would pass, 1.2 would not.
    step(x, {"AISI S100 Appendix 1, elements with a simple lip edge stiffener: flange with its lip fully effective when w/t ≤ 0.328·S, S = 1.28·√(E/F<sub>n</sub>) = " + n4(S),
             "AISI S100, приложение 1, элементы с простым отгибом: полка с отгибом полностью эффективна при w/t ≤ 0,328·S, S = 1,28·√(E/F<sub>n</sub>) = " + QString(n4(S)).replace('.', ',')},
         QStringLiteral("(w/t)/(0.328·S) = (%1/%2)/(0.328·%3)").arg(n4(wFl), n4(t), n4(S)), (wFl / t) / (0.328 * S), QString());
    // Ae = A holds because both element checks above show full effectiveness; 0.85 is the LRFD φc.
    const double pc = step(x, {"AISI S100 (E2-1), A<sub>e</sub> = A<sub>g</sub>; LRFD φ<sub>c</sub> = 0.85",
                               "AISI S100 (E2-1), A<sub>e</sub> = A<sub>g</sub>; LRFD φ<sub>c</sub> = 0,85"},
                           QStringLiteral("φ<sub>c</sub>·P<sub>n</sub> = 0.85·A<sub>e</sub>·F<sub>n</sub>"), 0.85 * g.A * fn, QStringLiteral("kN"));
    // Row 1 governs. The ratio is Pu divided by the design strength, because the AISI summary rows
    // hold strengths.
    Governing(x, 1, {"flexural and torsional-flexural buckling, AISI S100 E2",
                     "изгибная и изгибно-крутильная формы, AISI S100 E2"},
              QStringLiteral("P<sub>u</sub>/(φ<sub>c</sub>·P<sub>n</sub>) = %1/%2").arg(n4(ColumnN), n4(pc)), ColumnN / pc);
    const auto r = RunStockyColumn(CodeAISI, aEngine, x);
    if (!r)
        return x;
    compare(x, QStringLiteral("FeFT"), QStringLiteral("F<sub>e,TF</sub>"), QStringLiteral("kN/cm²"), r->v["FeFT"], feFT);
    compare(x, QStringLiteral("FnF_FT"), QStringLiteral("F<sub>n</sub>"), QStringLiteral("kN/cm²"), r->v["FnF_FT"], fn);
    // The program's value here is the design strength held in summary row 1 itself, read by index
    // from rows rather than from the value map.
    compare(x, QStringLiteral("row1"), QStringLiteral("φ<sub>c</sub>·P<sub>n</sub>"), QStringLiteral("kN"), r->rows[1].value, pc);
    compare(x, QStringLiteral("LambdaX"), QStringLiteral("K<sub>x</sub>L<sub>x</sub>/r<sub>x</sub>"), QString(), r->v["LambdaX"], lx);
    compare(x, QStringLiteral("LambdaY"), QStringLiteral("K<sub>y</sub>L<sub>y</sub>/r<sub>y</sub>"), QString(), r->v["LambdaY"], ly);
    compare(x, QStringLiteral("Fef"), QStringLiteral("F<sub>e</sub>"), QStringLiteral("kN/cm²"), r->v["Fef"], fe);
    return x;
}

TVerificationExample ColumnSP16(const TEngineProcedures &aEngine)
{
    using namespace stocky;
    TVerificationExample x;
    x.id = QStringLiteral("verify-column-sp16");
    x.title = {"Column, SP 16.13330: flexural buckling, 7.1.3", "Колонна, СП 16.13330: устойчивость при центральном сжатии, 7.1.3"};
    x.inputs = {ColumnInputs.en + QStringLiteral(" γ<sub>m</sub> = 1.05, γ<sub>c</sub> = 1.0."),
                ColumnInputs.ru + QStringLiteral(" γ<sub>m</sub> = 1,05, γ<sub>c</sub> = 1,0.")};
    x.note = {GrossNote.en + QStringLiteral(" The section is fully effective, so the radii of gyration of the effective "
                                                  "section are those of the gross one. A channel is of section type c."),
              GrossNote.ru + QStringLiteral(" Сечение полностью эффективно, поэтому радиусы инерции эффективного сечения "
                                                  "равны радиусам сечения брутто. Швеллер относится к типу сечения c.")};
    x.drawing = QStringLiteral("drawings/VERIFY_STOCKY_CHANNEL.png");
    const TStockyHand g = StockyGrossByHand(x);
    // γm = 1.05 in this formula is the same GammaM that RunColumn passes to the program.
    const double Ry = step(x, {"Design strength", "Расчётное сопротивление"}, QStringLiteral("R<sub>y</sub> = R<sub>yn</sub>/γ<sub>m</sub> = 23.5/1.05"),
                           fy / 1.05, QStringLiteral("kN/cm²"));
    // Only the y axis is worked: its second moment is the smaller one, the axis of smaller
    // stiffness as the EC3 example labels it, so it gives the largest slenderness.
    const double lmax = step(x, {"Largest slenderness", "Наибольшая гибкость"},
                             QStringLiteral("λ = l<sub>ef</sub>/i<sub>y</sub> = 150/√(I<sub>y</sub>/A)"), ColumnL / std::sqrt(g.Iy / g.A), QString());
    // Example: λ = 100 with Ry/E = 0.001 gives λ̄ = 100·0.0316 = 3.16.
    const double lbar = step(x, {"Conditional slenderness, SP 16.13330 7.1.3", "Условная гибкость, СП 16.13330 7.1.3"},
                             QStringLiteral("λ̄ = λ·√(R<sub>y</sub>/E)"), lmax * std::sqrt(Ry / ESp), QString());
    // PhiByHand gets the coefficients passed for section type c, the type the note gives the
    // channel.
    const double phi = PhiByHand(x, 0.04, 0.14, lbar, QStringLiteral("c"));
    // Row 3; γc = 1.0 matches GammaCcom in RunColumn.
    const double ratio = Governing(x, 3, {"flexural buckling, SP 16.13330 (7)", "устойчивость при центральном сжатии, СП 16.13330 (7)"},
                                   QStringLiteral("N/(φ·A·R<sub>y</sub>·γ<sub>c</sub>)"), ColumnN / (phi * g.A * Ry * 1.0));
    const auto r = RunStockyColumn(CodeSP16, aEngine, x);
    if (!r)
        return x;
    compare(x, QStringLiteral("LambdaFic"), QStringLiteral("λ̄"), QString(), r->v["LambdaFic"], lbar);
    compare(x, QStringLiteral("fi"), QStringLiteral("φ"), QString(), r->v["fi"], phi);
    // The governing ratio is compared directly with the value of summary row 3.
    compare(x, QStringLiteral("row3"), QStringLiteral("N/(φ·A·R<sub>y</sub>·γ<sub>c</sub>)"), QString(), r->rows[3].value, ratio);
    return x;
}

TVerificationExample ColumnSP260(const TEngineProcedures &aEngine)
{
    using namespace stocky;
    TVerificationExample x;
    x.id = QStringLiteral("verify-column-sp260");
    x.title = {"Column, SP 260.1325800: flexural and torsional-flexural buckling",
               "Колонна, СП 260.1325800: изгибная и изгибно-крутильная формы потери устойчивости"};
    x.inputs = {ColumnInputs.en + QStringLiteral(" γ<sub>c</sub> = 0.9; γ<sub>m</sub> = 1.025 because R<sub>yn</sub> &lt; 35 kN/cm²; G = E/2.6.") + StockyTorsionInputs().en,
                ColumnInputs.ru + QStringLiteral(" γ<sub>c</sub> = 0,9; γ<sub>m</sub> = 1,025, так как R<sub>yn</sub> &lt; 35 кН/см²; G = E/2,6.") + StockyTorsionInputs().ru};
    x.note = {GrossNote.en + QStringLiteral(" The section is fully effective (A<sub>eff</sub> = A<sub>g</sub>); "
                                                  "about both axes a single channel is of section type b; "
                                                  "φ = 1 below λ̄ = 0.4 (the SP 260 plateau as the program applies it)."),
              GrossNote.ru + QStringLiteral(" Сечение полностью эффективно (A<sub>eff</sub> = A<sub>g</sub>); относительно обеих "
                                                  "осей одиночный швеллер — тип сечения b; φ = 1 при λ̄ &lt; 0,4 (площадка СП 260, как её применяет программа).")};
    x.drawing = QStringLiteral("drawings/VERIFY_STOCKY_CHANNEL.png");
    const TStockyHand g = StockyGrossByHand(x);
    // γm = 1.025, as the inputs state for Ryn below 35 kN/cm².
    const double Ry = step(x, {"Design strength", "Расчётное сопротивление"}, QStringLiteral("R<sub>y</sub> = R<sub>yn</sub>/γ<sub>m</sub> = 23.5/1.025"),
                           fy / 1.025, QStringLiteral("kN/cm²"));
    // The raw slendernesses L/i feed both the conditional slendernesses and the formula text.
    const double lx = ColumnL / std::sqrt(g.Ix / g.A), ly = ColumnL / std::sqrt(g.Iy / g.A);
    // Because A_eff = A_g, the factor √(Ry·A_eff/(E·A_g)) reduces to √(Ry/E).
    const double lfx = step(x, {"Conditional slenderness about x", "Условная гибкость относительно x"},
                            QStringLiteral("λ̄<sub>x</sub> = l<sub>ef,x</sub>/i<sub>x</sub>·√(R<sub>y</sub>·A<sub>eff</sub>/(E·A<sub>g</sub>)) = %1·√(R<sub>y</sub>/E)").arg(n4(lx)),
                            lx * std::sqrt(Ry / ESp), QString());
    const double lfy = step(x, {"Conditional slenderness about y", "Условная гибкость относительно y"},
                            QStringLiteral("λ̄<sub>y</sub> = %1·√(R<sub>y</sub>/E)").arg(n4(ly)), ly * std::sqrt(Ry / ESp), QString());
    // Below λ̄ = 0.4, φ is 1, the plateau named in the note. About x that case is recorded as a
    // step; otherwise PhiByHand works φ of curve b.
    const double phiX = lfx < 0.4 ? step(x, {"λ̄<sub>x</sub> &lt; 0.4", "λ̄<sub>x</sub> &lt; 0,4"}, QStringLiteral("φ<sub>x</sub>"), 1.0, QString())
                                   : PhiByHand(x, 0.04, 0.09, lfx, QStringLiteral("b"), QStringLiteral("x"));
    // About y, the plateau value 1 is taken without recording a step.
    const double phiY = lfy < 0.4 ? 1.0 : PhiByHand(x, 0.04, 0.09, lfy, QStringLiteral("b"), QStringLiteral("y"));
    // φ is the smaller of the two and never exceeds 1.
    const double phi = std::min({phiX, phiY, 1.0});
    // γc = 0.9 in the ratio, the same as GammaCsp260com in RunColumn.
    const double ratio = step(x, {"Flexural buckling (row 3), φ = min(φ<sub>x</sub>, φ<sub>y</sub>) = " + n4(phi),
                                  "Устойчивость при изгибной форме (строка 3), φ = min(φ<sub>x</sub>, φ<sub>y</sub>) = " + QString(n4(phi)).replace('.', ',')},
                              QStringLiteral("N/(φ·A<sub>eff</sub>·R<sub>y</sub>·γ<sub>c</sub>)"),
                              ColumnN / (phi * g.A * Ry * 0.9), QString());
    // ESp is the modulus that both SP examples use.
    const TTorsionHand tf = StockyTorsionByHand(x, g, ESp, ColumnL);
    const double ncr = std::min(tf.NcrT, tf.NcrTF);
    const double lT = step(x, {"SP 260.1325800 7.7.4: conditional slenderness of the smaller critical force",
                               "СП 260.1325800 7.7.4: условная гибкость по меньшей критической силе"},
                           QStringLiteral("λ̄<sub>TF</sub> = √(A<sub>eff</sub>·R<sub>y</sub>/min(N<sub>cr,T</sub>, N<sub>cr,TF</sub>)) = √(%1·%2/%3)")
                               .arg(n4(g.A), n4(Ry), n4(ncr)),
                           std::sqrt(g.A * Ry / ncr), QString());
    // φ of the torsional-flexural mode is read at π·λ̄TF, following the program, so it can be
    // compared with fiTTF. For example, λ̄TF = 0.5 is read at 1.571.
    const double piL = step(x, {"φ of torsional-flexural buckling is read at π·λ̄<sub>TF</sub> (as the program reads it; λ̄ below stands for it)",
                                "φ изгибно-крутильной формы определяется при π·λ̄<sub>TF</sub> (как в программе; ниже λ̄ обозначает эту величину)"},
                            QStringLiteral("π·λ̄<sub>TF</sub>"), Pi * lT, QString());
    const double phiT = PhiByHand(x, 0.04, 0.09, piL, QStringLiteral("b"));
    // Row 4 of the summary is declared governing, with φTF in place of φ.
    const double tfRatio = Governing(x, 4, {"torsional-flexural buckling, SP 260.1325800 7.7.4", "изгибно-крутильная форма, СП 260.1325800 7.7.4"},
                                     QStringLiteral("N/(φ<sub>TF</sub>·A<sub>eff</sub>·R<sub>y</sub>·γ<sub>c</sub>)"), ColumnN / (phiT * g.A * Ry * 0.9));
    const auto r = RunStockyColumn(CodeSP260, aEngine, x);
    if (!r)
        return x;
    compare(x, QStringLiteral("NcrTF"), QStringLiteral("N<sub>cr,TF</sub>"), QStringLiteral("kN"), r->v["NcrTF"], tf.NcrTF);
    // φTF is compared directly with the program's fiTTF.
    compare(x, QStringLiteral("fiTTF"), QStringLiteral("φ<sub>TF</sub>"), QString(), r->v["fiTTF"], phiT);
    (void)tfRatio;
    compare(x, QStringLiteral("LambdaFicX"), QStringLiteral("λ̄<sub>x</sub>"), QString(), r->v["LambdaFicX"], lfx);
    compare(x, QStringLiteral("LambdaFicY"), QStringLiteral("λ̄<sub>y</sub>"), QString(), r->v["LambdaFicY"], lfy);
    compare(x, QStringLiteral("fi"), QStringLiteral("φ"), QString(), r->v["fi"], phi);
    compare(x, QStringLiteral("row3"), QStringLiteral("N/(φ·A<sub>eff</sub>·R<sub>y</sub>·γ<sub>c</sub>)"), QString(), r->rows[3].value, ratio);
    return x;
}

} // namespace verification

namespace verification {

namespace {

// The eccentric column: the slender channel of Example 2, L = 200 cm,
// pinned, N = 40 kN, the critical moment typed (Design Details' "Input the
// value of Mcr").
constexpr double SlenderL = 200, SlenderN = 40, SlenderMcr = 1500;

} // namespace

// Carries the slender channel of Example 2 through to its governing check. The hand part takes the
// effective section from Example 2, then works the effective modulus, flexural and
// torsional-flexural buckling, and lateral-torsional buckling with the typed Mcr. It ends with the
// interaction of row 7, then runs the program and compares section values and resistances.
TVerificationExample ColumnSlenderEC3(const TEngineProcedures &aEngine)
{
    using namespace slender;
    TVerificationExample x;
    x.id = QStringLiteral("verify-column-eccentric-ec3");
    x.drawing = QStringLiteral("drawings/VERIFY_SLENDER_CHANNEL.png");
    x.title = {"Column, EN 1993-1-3: the slender channel with the moment N·e<sub>N</sub> of its shifted centroid",
               "Колонна, EN 1993-1-3: тонкостенный швеллер с моментом N·e<sub>N</sub> от смещения центра тяжести"};
    x.inputs = {QStringLiteral("The channel of Example 2 (h = 20 cm, b<sub>f</sub> = 6 cm, c = 2 cm, t = 0.15 cm, r = 0.15 cm, no coating), "
                               "f<sub>y</sub> = 35 kN/cm², E = 21000 kN/cm², G = E/2.6, ν = 0.3; L = 200 cm, "
                               "k<sub>y</sub> = k<sub>z</sub> = k<sub>T</sub> = 1 (pinned ends, free to warp), N<sub>Ed</sub> = 40 kN, no holes; "
                               "γ<sub>M0</sub> = γ<sub>M1</sub> = 1.0; M<sub>cr</sub> = 1500 kN·cm typed in the window "
                               "(Design Details: \"Input the value of Mcr\")."),
                QStringLiteral("Швеллер из примера 2 (h = 20 см, b<sub>f</sub> = 6 см, c = 2 см, t = 0,15 см, r = 0,15 см, без покрытия), "
                               "f<sub>y</sub> = 35 кН/см², E = 21000 кН/см², G = E/2,6, ν = 0,3; L = 200 см, "
                               "k<sub>y</sub> = k<sub>z</sub> = k<sub>T</sub> = 1 (шарнирные концы, депланация свободна), N<sub>Ed</sub> = 40 кН, без отверстий; "
                               "γ<sub>M0</sub> = γ<sub>M1</sub> = 1,0; M<sub>cr</sub> = 1500 кН·см введён в окне "
                               "(«Параметры расчёта»: «Ввод значения Mcr»).")};
    x.note = {QStringLiteral("The effective section in uniform compression at f<sub>y</sub> is that of Example 2, worked by hand there; its "
                             "centroid lies e<sub>N</sub> towards the lips, so the force at the gross centroid acts on it with the moment "
                             "N·e<sub>N</sub>, which compresses the web side more: the checks with that moment replace the centric ones "
                             "(rows 3 and 7 instead of 1, 5 and 6). The gross section, its torsion and warping constants and the shear centre "
                             "are worked out here by hand: the area and second moments with the bends as arcs (as in Example 1), "
                             "I<sub>t</sub>, I<sub>w</sub> and the shear centre on the centre line with sharp corners, as the program takes them. "
                             "EN 1993-1-3 Table 6.3: buckling curve b for every mode; EN 1993-1-1 6.3.2.2: lateral-torsional curve b (general case). "
                             "As the effective section is not the gross one, the slenderness takes √(A<sub>eff</sub>/A) (EN 1993-1-1 (6.50)) "
                             "and the modulus is W<sub>eff</sub> of the effective section."),
              QStringLiteral("Эффективное сечение при равномерном сжатии напряжением f<sub>y</sub> — сечение примера 2, вычисленное там вручную; "
                             "его центр тяжести смещён на e<sub>N</sub> в сторону отгибов, поэтому сила в центре тяжести брутто действует на него "
                             "с моментом N·e<sub>N</sub>, который сильнее сжимает сторону стенки: проверки с этим моментом заменяют проверки "
                             "центрального сжатия (строки 3 и 7 вместо 1, 5 и 6). Сечение брутто, моменты инерции при кручении и секториальный, "
                             "центр изгиба вычислены здесь вручную: площадь и моменты инерции с гибами-дугами (как в примере 1), "
                             "I<sub>t</sub>, I<sub>w</sub> и центр изгиба — по срединной линии с острыми углами, как в программе. "
                             "EN 1993-1-3 табл. 6.3: кривая устойчивости b для всех форм; EN 1993-1-1 6.3.2.2: кривая b устойчивости плоской "
                             "формы изгиба (общий случай). Так как эффективное сечение отличается от сечения брутто, гибкость умножается на "
                             "√(A<sub>eff</sub>/A) (EN 1993-1-1 (6.50)), а момент сопротивления — W<sub>eff</sub> эффективного сечения.")};
    // The effective section of Example 2 (its steps are not repeated).
    TVerificationExample example2;
    // The effective section is worked into a throwaway example, so its steps are not repeated
    // here; only the returned values are used.
    const TSlenderHand e = SlenderEffectiveByHand(example2, true);
    // The value recorded is χd; the effective parts appear only in the formula text.
    step(x, {"Example 2 by hand: effective parts of the web, the flange at the web, the flange at the lip and the lip; δ of a bend",
             "Пример 2, вручную: эффективные части стенки, полки у стенки, полки у отгиба и отгиба; δ гиба"},
         QStringLiteral("h<sub>e1</sub> = %1, b<sub>e1</sub> = %2, b<sub>e2</sub> = %3, c<sub>eff</sub> = %4, δ = %5, r<sub>m</sub> = %6; χ<sub>d</sub>")
             .arg(n4(e.he), n4(e.be1), n4(e.be2), n4(e.ceff), n4(e.delta), n4(e.rm)),
         e.chiD, QString());
    step(x, {"Example 2 by hand: effective area", "Пример 2, вручную: эффективная площадь"}, QStringLiteral("A<sub>eff</sub>"), e.Aeff,
         QStringLiteral("cm²"));
    step(x, {"Example 2 by hand: centroids of the gross and the effective section from the web's centre line",
             "Пример 2, вручную: центры тяжести сечения брутто и эффективного от срединной линии стенки"},
         QStringLiteral("x<sub>c</sub> = %1, x<sub>c,eff</sub> = %2; e<sub>N</sub> = x<sub>c,eff</sub> − x<sub>c</sub>").arg(n4(e.xg), n4(e.xe)), e.eN,
         QStringLiteral("cm"));
    // Gross section of the slender channel from its dimensions, supplying A, Ix, Iy and xc.
    const TStockyHand g = LippedGrossByHand(x, hg, tg, bg, cg, r);
    // Second moment of the effective section about its own centroid, parallel
    // to the web (x from the web's centre line): web parts on x = 0, the bends
    // at the web and the flange parts next to it at t, the stiffeners (flange
    // part, bend, lip) at χd·t.
    const double rm = e.rm, d = e.delta, bcl = e.bcl, arc = Pi / 2 * rm, k = rm * (1 - 2 / Pi);
    // Example: rm = 0.2 gives 0.008·(0.7854 − 0.6366) ≈ 0.00119 per unit thickness.
    const double ownArc = rm * rm * rm * (Pi / 4 - 2 / Pi); // per unit thickness, about its centroid
    // The flat parts are each effective width less δ, the length taken by the bend.
    const double f1 = e.be1 - d, f2 = e.be2 - d, lip = e.ceff - d;
    // Distances from the web's centre line. The first flange part starts one bend radius out; the
    // second ends one radius before the lip line bcl; each arc's centroid is k inside its corner.
    const double xf1 = rm + f1 / 2, xf2 = bcl - rm - f2 / 2, xArcWeb = k, xArcLip = bcl - k;
    // I0 is taken about the web's centre line, where the web parts add nothing. The near flange
    // parts and the bends at the web have thickness t. The stiffener (flange part, bend and lip at
    // bcl) has χd·t. The factor 2 counts both flanges.
    const double I0 = 2 * t * (f1 * f1 * f1 / 12 + f1 * xf1 * xf1 + ownArc + arc * xArcWeb * xArcWeb)
                      + 2 * e.chiD * t * (f2 * f2 * f2 / 12 + f2 * xf2 * xf2 + ownArc + arc * xArcLip * xArcLip + lip * bcl * bcl);
    // The parallel-axis shift to the effective centroid is I = I0 − A_eff·xe².
    const double Iyeff = step(x, {"Second moment of the effective section about its centroid, parallel to the web (a quarter arc of radius r<sub>m</sub> "
                                  "has its centroid k = r<sub>m</sub>·(1 − 2/π) = " + n4(k) + " cm inside the corner and its own term t·r<sub>m</sub>³·(π/4 − 2/π))",
                                  "Момент инерции эффективного сечения относительно его центра тяжести, параллельно стенке (центр тяжести четверти дуги "
                                  "радиуса r<sub>m</sub> — на k = r<sub>m</sub>·(1 − 2/π) = " + QString(n4(k)).replace('.', ',') + " см внутрь от угла, собственный член t·r<sub>m</sub>³·(π/4 − 2/π))"},
                              QStringLiteral("I<sub>y,eff</sub> = 2t·[(b<sub>e1</sub> − δ)³/12 + (b<sub>e1</sub> − δ)·(r<sub>m</sub> + (b<sub>e1</sub> − δ)/2)² + "
                                             "r<sub>m</sub>³·(π/4 − 2/π) + πr<sub>m</sub>/2·k²] + 2χ<sub>d</sub>t·[(b<sub>e2</sub> − δ)³/12 + "
                                             "(b<sub>e2</sub> − δ)·(b − r<sub>m</sub> − (b<sub>e2</sub> − δ)/2)² + r<sub>m</sub>³·(π/4 − 2/π) + "
                                             "πr<sub>m</sub>/2·(b − k)² + (c<sub>eff</sub> − δ)·b²] − A<sub>eff</sub>·x<sub>c,eff</sub>²"),
                              I0 - e.Aeff * e.xe * e.xe, QStringLiteral("cm⁴"));
    // The outer face of the web lies at xe + t/2, because x is measured from the web's centre
    // line.
    const double Weff = step(x, {"Elastic modulus to the outer face of the web, the side the moment N·e<sub>N</sub> compresses",
                                 "Момент сопротивления для наружной грани стенки — стороны, которую сжимает момент N·e<sub>N</sub>"},
                             QStringLiteral("W<sub>eff</sub> = I<sub>y,eff</sub>/(x<sub>c,eff</sub> + t/2)"), Iyeff / (e.xe + t / 2),
                             QStringLiteral("cm³"));
    // Flexural buckling, EN 1993-1-1 6.3.1.3.
    const double l1 = step(x, {"EN 1993-1-1 (6.50)", "EN 1993-1-1 (6.50)"}, QStringLiteral("λ<sub>1</sub> = π·√(E/f<sub>y</sub>)"),
                           Pi * std::sqrt(E / fy), QString());
    // √(A_eff/A) scales both slendernesses because the section is reduced; with A_eff = A it would
    // be 1, as in the stocky examples.
    const double root = std::sqrt(e.Aeff / g.A);
    const double lbY = step(x, {"About the axis of symmetry x (y–y of EN 1993-1-1)", "Относительно оси симметрии x (y–y по EN 1993-1-1)"},
                            QStringLiteral("λ̄<sub>y</sub> = √(A<sub>eff</sub>/A)·L/√(I<sub>x</sub>/A)/λ<sub>1</sub>"),
                            root * SlenderL / std::sqrt(g.Ix / g.A) / l1, QString());
    const double lbZ = step(x, {"About the axis y of the section (z–z of EN 1993-1-1)", "Относительно оси y сечения (z–z по EN 1993-1-1)"},
                            QStringLiteral("λ̄<sub>z</sub> = √(A<sub>eff</sub>/A)·L/√(I<sub>y</sub>/A)/λ<sub>1</sub>"),
                            root * SlenderL / std::sqrt(g.Iy / g.A) / l1, QString());
    // Curve b reduction used for the flexural, torsional-flexural and lateral-torsional modes. It
    // is 1 up to λ̄ = 0.2 and the formula capped at 1 above; at 0.2 the formula itself gives Φ =
    // 0.52 and χ = 1, so the two branches meet.
    const auto chiB = [](double l) {
        const double phi = 0.5 * (1 + 0.34 * (l - 0.2) + l * l);
        return l <= 0.2 ? 1.0 : std::min(1.0, 1 / (phi + std::sqrt(phi * phi - l * l)));
    };
    const double lb = std::max(lbY, lbZ);
    const double chi = step(x, {"EN 1993-1-1 (6.49), curve b, at the larger slenderness λ̄ = " + n4(lb) + ": Φ = 0.5·[1 + 0.34·(λ̄ − 0.2) + λ̄²]",
                                "EN 1993-1-1 (6.49), кривая b, при большей гибкости λ̄ = " + QString(n4(lb)).replace('.', ',') + ": Φ = 0,5·[1 + 0,34·(λ̄ − 0,2) + λ̄²]"},
                            QStringLiteral("χ = 1/(Φ + √(Φ² − λ̄²))"), chiB(lb), QString());
    // γM1 = 1.0, so no divisor is written.
    const double nbF = step(x, {"EN 1993-1-1 (6.48), flexural buckling", "EN 1993-1-1 (6.48), изгибная форма"},
                            QStringLiteral("N<sub>b,Rd</sub> = χ·A<sub>eff</sub>·f<sub>y</sub>/γ<sub>M1</sub>"), chi * e.Aeff * fy, QStringLiteral("kN"));
    // Torsion: the centre line with sharp corners (web a, flanges b, lips c).
    const double a = hg - t, b = bg - t, c = cg - t / 2;
    const QString abc = QStringLiteral("a = h − t = %1 cm, b = b<sub>f</sub> − t = %2 cm, c = c<sub>f</sub> − t/2 = %3 cm").arg(n4(a), n4(b), n4(c));
    // For an open thin-walled section, It is the total length of the centre line times t³/3.
    const double It = step(x, {"Torsion constant on the centre line with sharp corners, " + abc,
                               "Момент инерции при кручении по срединной линии с острыми углами, "
                                   + QString(abc).replace('.', ',').replace(QStringLiteral(" cm"), QStringLiteral(" см"))},
                           QStringLiteral("I<sub>t</sub> = (a + 2b + 2c)·t³/3"),
                           (a + 2 * b + 2 * c) * t * t * t / 3, QStringLiteral("cm⁴"));
    // m is measured from the web's centre line on the side away from the flanges, which is why x0
    // = m + xc below.
    const double m = step(x, {"Shear centre behind the web's centre line, lipped channel with sharp corners",
                              "Центр изгиба за срединной линией стенки, швеллер с отгибами и острыми углами"},
                          QStringLiteral("m = b·[3a²b + c·(6a² − 8c²)]/[a³ + 6a²b + c·(8c² − 12ac + 6a²)]"),
                          b * (3 * a * a * b + c * (6 * a * a - 8 * c * c)) / (a * a * a + 6 * a * a * b + c * (8 * c * c - 12 * a * c + 6 * a * a)),
                          QStringLiteral("cm"));
    const double Iw = step(x, {"Warping constant of the lipped channel with sharp corners", "Секториальный момент инерции швеллера с отгибами и острыми углами"},
                           QStringLiteral("I<sub>w</sub> = (a²b²t/12)·[2a³b + 3a²b² + 48c⁴ + 112bc³ + 8ac³ + 48abc² + 12a²c² + 12a²bc + 6a³c]"
                                          "/[6a²b + (a + 2c)³ − 24ac²]"),
                           a * a * b * b * t / 12
                               * (2 * a * a * a * b + 3 * a * a * b * b + 48 * std::pow(c, 4) + 112 * b * c * c * c + 8 * a * c * c * c
                                  + 48 * a * b * c * c + 12 * a * a * c * c + 12 * a * a * b * c + 6 * a * a * a * c)
                               / (6 * a * a * b + std::pow(a + 2 * c, 3) - 24 * a * c * c),
                           QStringLiteral("cm⁶"));
    const double x0 = step(x, {"Shear centre from the gross centroid on the axis of symmetry", "Центр изгиба от центра тяжести брутто на оси симметрии"},
                           QStringLiteral("x<sub>0</sub> = m + x<sub>c</sub>"), m + g.xc, QStringLiteral("cm"));
    const double i02 = step(x, {"Polar radius of gyration about the shear centre", "Полярный радиус инерции относительно центра изгиба"},
                            QStringLiteral("i<sub>0</sub>² = I<sub>x</sub>/A + I<sub>y</sub>/A + x<sub>0</sub>²"), g.Ix / g.A + g.Iy / g.A + x0 * x0,
                            QStringLiteral("cm²"));
    // E/2.6 is E/(2·(1 + ν)) with ν = 0.3, as the inputs state.
    const double G = E / 2.6;
    // lT = L = 200 cm, since kT = 1.
    const double ncrT = step(x, {"EN 1993-1-3 (6.33a), l<sub>T</sub> = L", "EN 1993-1-3 (6.33a), l<sub>T</sub> = L"},
                             QStringLiteral("N<sub>cr,T</sub> = (G·I<sub>t</sub> + π²·E·I<sub>w</sub>/l<sub>T</sub>²)/i<sub>0</sub>²"),
                             (G * It + Pi * Pi * E * Iw / (SlenderL * SlenderL)) / i02, QStringLiteral("kN"));
    const double ncrX = step(x, {"Flexural buckling about the axis of symmetry x", "Изгибная форма относительно оси симметрии x"},
                             QStringLiteral("N<sub>cr,x</sub> = π²·E·I<sub>x</sub>/L²"), Pi * Pi * E * g.Ix / (SlenderL * SlenderL), QStringLiteral("kN"));
    // q = NcrT/NcrX; β uses the same x0 and i0² as the formula below.
    const double beta = 1 - x0 * x0 / i02, q = ncrT / ncrX;
    // Smaller root. Example: q = 1 and x0²/i0² = 0.25 (β = 0.75) give NcrX/1.5·(2 − √1) =
    // NcrX/1.5.
    const double ncrTF = step(x, {"EN 1993-1-3 (6.35), β = 1 − x<sub>0</sub>²/i<sub>0</sub>² = " + n4(beta),
                                  "EN 1993-1-3 (6.35), β = 1 − x<sub>0</sub>²/i<sub>0</sub>² = " + QString(n4(beta)).replace('.', ',')},
                              QStringLiteral("N<sub>cr,TF</sub> = N<sub>cr,x</sub>/(2β)·[1 + N<sub>cr,T</sub>/N<sub>cr,x</sub> − "
                                             "√((1 − N<sub>cr,T</sub>/N<sub>cr,x</sub>)² + 4·(x<sub>0</sub>/i<sub>0</sub>)²·N<sub>cr,T</sub>/N<sub>cr,x</sub>)]"),
                              ncrX / (2 * beta) * (1 + q - std::sqrt((1 - q) * (1 - q) + 4 * (x0 * x0 / i02) * q)), QStringLiteral("kN"));
    // The smaller critical force gives the larger λ̄T.
    const double ncr = std::min(ncrT, ncrTF);
    const double lbT = step(x, {"EN 1993-1-3 6.2.3(1), the smaller critical force", "EN 1993-1-3 6.2.3(1), меньшая критическая сила"},
                            QStringLiteral("λ̄<sub>T</sub> = √(A<sub>eff</sub>·f<sub>y</sub>/min(N<sub>cr,T</sub>, N<sub>cr,TF</sub>)) = √(%1·%2/%3)")
                                .arg(n4(e.Aeff), n4(fy), n4(ncr)),
                            std::sqrt(e.Aeff * fy / ncr), QString());
    const double chiT = step(x, {"EN 1993-1-1 (6.49), curve b", "EN 1993-1-1 (6.49), кривая b"},
                             QStringLiteral("χ<sub>T</sub> = 1/(Φ<sub>T</sub> + √(Φ<sub>T</sub>² − λ̄<sub>T</sub>²))"), chiB(lbT), QString());
    const double nbT = step(x, {"Torsional-flexural buckling", "Изгибно-крутильная форма"},
                            QStringLiteral("N<sub>b,T,Rd</sub> = χ<sub>T</sub>·A<sub>eff</sub>·f<sub>y</sub>/γ<sub>M1</sub>"), chiT * e.Aeff * fy,
                            QStringLiteral("kN"));
    // The smaller of the flexural and the torsional-flexural resistance enters the interaction.
    const double nbRd = step(x, {"The smaller buckling resistance", "Меньшая несущая способность при потере устойчивости"},
                             QStringLiteral("N<sub>b,Rd</sub> = min(%1, %2)").arg(n4(nbF), n4(nbT)), std::min(nbF, nbT), QStringLiteral("kN"));
    // Lateral-torsional buckling with the typed Mcr, EN 1993-1-1 6.3.2.2.
    const double lbLT = step(x, {"EN 1993-1-1 6.3.2.2, M<sub>cr</sub> as typed", "EN 1993-1-1 6.3.2.2, M<sub>cr</sub> — введённое значение"},
                             QStringLiteral("λ̄<sub>LT</sub> = √(W<sub>eff</sub>·f<sub>y</sub>/M<sub>cr</sub>) = √(%1·%2/%3)").arg(n4(Weff), n4(fy), n4(SlenderMcr)),
                             std::sqrt(Weff * fy / SlenderMcr), QString());
    // chiB again: the general case of curve b, with the plateau ending at 0.2.
    const double chiLT = step(x, {"EN 1993-1-1 (6.56), curve b: Φ<sub>LT</sub> = 0.5·[1 + 0.34·(λ̄<sub>LT</sub> − 0.2) + λ̄<sub>LT</sub>²]",
                                  "EN 1993-1-1 (6.56), кривая b: Φ<sub>LT</sub> = 0,5·[1 + 0,34·(λ̄<sub>LT</sub> − 0,2) + λ̄<sub>LT</sub>²]"},
                              QStringLiteral("χ<sub>LT</sub> = 1/(Φ<sub>LT</sub> + √(Φ<sub>LT</sub>² − λ̄<sub>LT</sub>²))"), chiB(lbLT), QString());
    const double mbRd = step(x, {"EN 1993-1-1 (6.55)", "EN 1993-1-1 (6.55)"},
                             QStringLiteral("M<sub>b,Rd</sub> = χ<sub>LT</sub>·W<sub>eff</sub>·f<sub>y</sub>/γ<sub>M1</sub>"), chiLT * Weff * fy,
                             QStringLiteral("kN·cm"));
    // The force acting at the gross centroid, offset eN from the effective centroid, gives this
    // moment.
    const double neN = step(x, {"The moment of the shifted centroid", "Момент от смещения центра тяжести"},
                            QStringLiteral("N·e<sub>N</sub> = %1·%2").arg(n4(SlenderN), n4(e.eN)), SlenderN * e.eN, QStringLiteral("kN·cm"));
    // Row 7, with exponents 0.8 of (6.36). Example: ratios 0.5 and 0.3 give 0.574 + 0.382 = 0.956.
    Governing(x, 7, {"buckling with the moment N·e<sub>N</sub>, EN 1993-1-3 6.2.5 (6.36)",
                     "устойчивость с моментом N·e<sub>N</sub>, EN 1993-1-3 6.2.5 (6.36)"},
              QStringLiteral("(N/N<sub>b,Rd</sub>)<sup>0.8</sup> + (N·e<sub>N</sub>/M<sub>b,Rd</sub>)<sup>0.8</sup> = (%1/%2)<sup>0.8</sup> + (%3/%4)<sup>0.8</sup>")
                  .arg(n4(SlenderN), n4(nbRd), n4(neN), n4(mbRd)),
              std::pow(SlenderN / nbRd, 0.8) + std::pow(neN / mbRd, 0.8));

    // Passing SlenderMcr, which is positive, makes RunColumn type the moment and set DetermMcr.
    const auto run = RunColumn(CodeEC3, SlenderProfile(), fy, fu, SlenderL, SlenderN, SlenderMcr, aEngine, x);
    if (!run)
        return x;
    const TColumnResult &res = *run;
    // Section values are read from res.sec, the resistances from the value map.
    compare(x, QStringLiteral("Aeff"), QStringLiteral("A<sub>eff</sub>"), QStringLiteral("cm²"), res.sec.S.Aeff, e.Aeff);
    // Compared by magnitude through fabs, because the hand values are distances.
    compare(x, QStringLiteral("eN"), QStringLiteral("e<sub>N</sub>"), QStringLiteral("cm"), std::fabs(res.sec.eN), e.eN);
    compare(x, QStringLiteral("IIw"), QStringLiteral("I<sub>w</sub>"), QStringLiteral("cm⁶"), res.sec.S.Iw, Iw);
    compare(x, QStringLiteral("XXci"), QStringLiteral("x<sub>0</sub>"), QStringLiteral("cm"), std::fabs(res.sec.S.xci), x0);
    compare(x, QStringLiteral("NbRd"), QStringLiteral("N<sub>b,Rd</sub>"), QStringLiteral("kN"), res.v["NbRd"], nbRd);
    compare(x, QStringLiteral("Wz_"), QStringLiteral("W<sub>eff</sub>"), QStringLiteral("cm³"), res.v["Wz_"], Weff);
    compare(x, QStringLiteral("hiLT"), QStringLiteral("χ<sub>LT</sub>"), QString(), res.v["hiLT"], chiLT);
    compare(x, QStringLiteral("MbRd"), QStringLiteral("M<sub>b,Rd</sub>"), QStringLiteral("kN·cm"), res.v["MbRd"], mbRd);
    return x;
}

} // namespace verification
