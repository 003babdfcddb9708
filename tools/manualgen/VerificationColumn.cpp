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

std::optional<TColumnResult> RunStockyColumn(std::uint8_t aNorms, const TEngineProcedures &aEngine,
                                             TVerificationExample &x)
{
    using namespace stocky;
    ScopedScriptedMessages messages;
    UseDesignCode(aNorms);
    TColumnInput in;
    in.ElementName = x.id;
    in.fy = fy;
    in.fu = fu;
    in.L = in.Lx = in.Ly = in.Lt = in.Lm = ColumnL;
    in.N = ColumnN;
    in.ky = in.kz = in.kT = 1;
    in.Kx = in.Ky = in.Kt = 1;
    in.miuX = in.miuY = in.miuTF = 1;
    in.GammaCcom = 1.0;
    in.GammaCsp260com = 0.9;
    TColumnOptions o = CurrentColumnOptions();
    o.GammaM = 1.05;
    o.prASDLRFD = 1;
    TColumnProfile p;
    p.Profile = StockyProfile();
    p.Type = p.Profile.ProfileType;
    p.SingleDouble = 1;
    p.Single = p.Profile.LippedChannelFlate;
    auto r = CalculateColumn(in, o, p, aEngine);
    if (Ran(x, r.has_value(), messages.boxes))
        RecordRows(x, r->rows, aNorms == CodeAISI ? 3 : 0, ColumnN);
    return r;
}

const TManualText ColumnInputs{
    StockyInputs.en + QStringLiteral(" Length L = 150 cm, every buckling-length factor 1 (pinned ends), N = 50 kN, no holes."),
    StockyInputs.ru + QStringLiteral(" Длина L = 150 см, все коэффициенты расчётной длины 1 (шарнирные концы), N = 50 кН, без отверстий.")};

} // namespace


// ---- C-1..C-4: the Column window -----------------------------------------
TVerificationExample ColumnEC3(const TEngineProcedures &aEngine)
{
    using namespace stocky;
    TVerificationExample x;
    x.id = QStringLiteral("verify-column-ec3");
    x.title = {"Column, EN 1993-1-3 / EN 1993-1-1: flexural and torsional-flexural buckling",
               "Колонна, EN 1993-1-3 / EN 1993-1-1: изгибная и изгибно-крутильная формы потери устойчивости"};
    x.inputs = {ColumnInputs.en + QStringLiteral(" γ<sub>M1</sub> = 1.0; G = E/2.6.") + StockyTorsionInputs().en,
                ColumnInputs.ru + QStringLiteral(" γ<sub>M1</sub> = 1,0; G = E/2,6.") + StockyTorsionInputs().ru};
    x.note = {GrossNote.en + QStringLiteral(" The section is fully effective (example 1), so A<sub>eff</sub> = A. "
                                                  "EN 1993-1-3 Table 6.3: buckling curve b (α = 0.34) about both axes."),
              GrossNote.ru + QStringLiteral(" Сечение полностью эффективно (пример 1), поэтому A<sub>eff</sub> = A. "
                                                  "EN 1993-1-3 табл. 6.3: кривая устойчивости b (α = 0,34) относительно обеих осей.")};
    x.drawing = QStringLiteral("drawings/VERIFY_STOCKY_CHANNEL.png");
    const TStockyHand g = StockyGrossByHand(x);
    const double l1 = step(x, {"EN 1993-1-1 (6.50)", "EN 1993-1-1 (6.50)"}, QStringLiteral("λ<sub>1</sub> = π·√(E/f<sub>y</sub>)"),
                           Pi * std::sqrt(E / fy), QString());
    const double lbY = step(x, {"Slenderness about the axis of greater stiffness (x of the section, y–y of EN 1993-1-1)",
                                "Гибкость относительно оси большей жёсткости (x сечения, y–y по EN 1993-1-1)"},
                            QStringLiteral("λ̄<sub>y</sub> = L/√(I<sub>x</sub>/A)/λ<sub>1</sub>"), ColumnL / std::sqrt(g.Ix / g.A) / l1, QString());
    const double lbZ = step(x, {"Slenderness about the axis of smaller stiffness (y of the section, z–z of EN 1993-1-1)",
                                "Гибкость относительно оси меньшей жёсткости (y сечения, z–z по EN 1993-1-1)"},
                            QStringLiteral("λ̄<sub>z</sub> = L/√(I<sub>y</sub>/A)/λ<sub>1</sub>"), ColumnL / std::sqrt(g.Iy / g.A) / l1, QString());
    const double lb = std::max(lbY, lbZ);
    const double phi = step(x, {"EN 1993-1-1 (6.49)", "EN 1993-1-1 (6.49)"},
                            QStringLiteral("Φ = 0.5·[1 + 0.34·(λ̄<sub>z</sub> − 0.2) + λ̄<sub>z</sub>²]"),
                            0.5 * (1 + 0.34 * (lb - 0.2) + lb * lb), QString());
    const double chi = step(x, {"Reduction factor", "Коэффициент понижения"},
                            QStringLiteral("χ = 1/(Φ + √(Φ² − λ̄<sub>z</sub>²))"), 1 / (phi + std::sqrt(phi * phi - lb * lb)), QString());
    const double nb = step(x, {"EN 1993-1-1 (6.47)", "EN 1993-1-1 (6.47)"},
                           QStringLiteral("N<sub>b,Rd</sub> = χ·A<sub>eff</sub>·f<sub>y</sub>/γ<sub>M1</sub>"), chi * g.A * fy / 1.0,
                           QStringLiteral("kN"));
    step(x, {"Flexural buckling (row 5), for comparison", "Изгибная форма (строка 5), для сравнения"},
         QStringLiteral("N/N<sub>b,Rd</sub> = %1/%2").arg(n4(ColumnN), n4(nb)), ColumnN / nb, QString());
    const TTorsionHand tf = StockyTorsionByHand(x, g, E, ColumnL);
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
    const double nbT = step(x, {"EN 1993-1-1 (6.47)", "EN 1993-1-1 (6.47)"},
                            QStringLiteral("N<sub>b,T,Rd</sub> = χ<sub>T</sub>·A<sub>eff</sub>·f<sub>y</sub>/γ<sub>M1</sub>"), chiT * g.A * fy / 1.0,
                            QStringLiteral("kN"));
    Governing(x, 6, {"torsional-flexural buckling, EN 1993-1-3 6.2.3", "изгибно-крутильная форма потери устойчивости, EN 1993-1-3 6.2.3"},
              QStringLiteral("N/N<sub>b,T,Rd</sub> = %1/%2").arg(n4(ColumnN), n4(nbT)), ColumnN / nbT);
    const auto r = RunStockyColumn(CodeEC3, aEngine, x);
    if (!r)
        return x;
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
    const double lx = step(x, {"Slenderness about x, AISI S100 E2.1", "Гибкость относительно x, AISI S100 E2.1"},
                           QStringLiteral("K<sub>x</sub>L<sub>x</sub>/r<sub>x</sub> = 150/√(I<sub>x</sub>/A)"), ColumnL / std::sqrt(g.Ix / g.A), QString());
    const double ly = step(x, {"Slenderness about y", "Гибкость относительно y"},
                           QStringLiteral("K<sub>y</sub>L<sub>y</sub>/r<sub>y</sub> = 150/√(I<sub>y</sub>/A)"), ColumnL / std::sqrt(g.Iy / g.A), QString());
    const double lmax = std::max(lx, ly);
    const double fe = step(x, {"AISI S100 (E2.1-1)", "AISI S100 (E2.1-1)"},
                           QStringLiteral("F<sub>e</sub> = π²E/(KL/r)<sub>max</sub>²"), Pi * Pi * EAisi / (lmax * lmax),
                           QStringLiteral("kN/cm²"));
    const TTorsionHand tf = StockyTorsionByHand(x, g, EAisi, ColumnL);
    const double sex = step(x, {"AISI S100 E2.2 (E2.2-3): Euler stress about the axis of symmetry x", "AISI S100 E2.2 (E2.2-3): напряжение Эйлера относительно оси симметрии x"},
                            QStringLiteral("σ<sub>ex</sub> = N<sub>cr,x</sub>/A"), tf.NcrX / g.A, QStringLiteral("kN/cm²"));
    const double st = step(x, {"AISI S100 (E2.2-2): torsional buckling stress, r<sub>0</sub>² = i<sub>0</sub>²",
                               "AISI S100 (E2.2-2): критическое напряжение крутильной формы, r<sub>0</sub>² = i<sub>0</sub>²"},
                           QStringLiteral("σ<sub>t</sub> = N<sub>cr,T</sub>/A"), tf.NcrT / g.A, QStringLiteral("kN/cm²"));
    const double b = 1 - StockyX0() * StockyX0() / tf.i02;
    const double feFT = step(x, {"AISI S100 (E2.2-1): torsional-flexural buckling, β = 1 − (x<sub>0</sub>/r<sub>0</sub>)² = " + n4(b),
                                 "AISI S100 (E2.2-1): изгибно-крутильная форма, β = 1 − (x<sub>0</sub>/r<sub>0</sub>)² = " + QString(n4(b)).replace('.', ',')},
                             QStringLiteral("F<sub>e,TF</sub> = [(σ<sub>ex</sub> + σ<sub>t</sub>) − √((σ<sub>ex</sub> + σ<sub>t</sub>)² − 4β·σ<sub>ex</sub>·σ<sub>t</sub>)]/(2β)"),
                             ((sex + st) - std::sqrt((sex + st) * (sex + st) - 4 * b * sex * st)) / (2 * b), QStringLiteral("kN/cm²"));
    const double fecr = std::min(fe, feFT);
    const double lc = step(x, {"AISI S100 E2: the smaller elastic buckling stress governs", "AISI S100 E2: определяет меньшее упругое критическое напряжение"},
                           QStringLiteral("λ<sub>c</sub> = √(F<sub>y</sub>/min(F<sub>e</sub>, F<sub>e,TF</sub>)) = √(%1/%2)").arg(n4(stocky::fy), n4(fecr)),
                           std::sqrt(stocky::fy / fecr), QString());
    const double fn = step(x, {"AISI S100 (E2-2), λ<sub>c</sub> ≤ 1.5", "AISI S100 (E2-2), λ<sub>c</sub> ≤ 1,5"},
                           QStringLiteral("F<sub>n</sub> = 0.658<sup>λ<sub>c</sub>²</sup>·F<sub>y</sub>"), std::pow(0.658, lc * lc) * stocky::fy,
                           QStringLiteral("kN/cm²"));
    // AISI S100 1.1 (B2.1, B4): every element fully effective at Fn.
    using stocky::t;
    const double wWeb = stocky::hg - 2 * (stocky::r + t), wFl = stocky::bg - 2 * (stocky::r + t);
    step(x, {"AISI S100 Appendix 1, uniformly compressed stiffened elements: the web of flat width w = h − 2·(r + t) with k = 4: fully effective (ρ = 1) because λ ≤ 0.673",
             "AISI S100, приложение 1, равномерно сжатые подкреплённые элементы: стенка плоской ширины w = h − 2·(r + t) при k = 4: полностью эффективна (ρ = 1), так как λ ≤ 0,673"},
         QStringLiteral("λ = (1.052/√k)·(w/t)·√(F<sub>n</sub>/E) = 0.526·(%1/%2)·√(%3/%4)").arg(n4(wWeb), n4(t), n4(fn), n4(EAisi)),
         0.526 * (wWeb / t) * std::sqrt(fn / EAisi), QString());
    const double S = 1.28 * std::sqrt(EAisi / fn);
    step(x, {"AISI S100 Appendix 1, elements with a simple lip edge stiffener: flange with its lip fully effective when w/t ≤ 0.328·S, S = 1.28·√(E/F<sub>n</sub>) = " + n4(S),
             "AISI S100, приложение 1, элементы с простым отгибом: полка с отгибом полностью эффективна при w/t ≤ 0,328·S, S = 1,28·√(E/F<sub>n</sub>) = " + QString(n4(S)).replace('.', ',')},
         QStringLiteral("(w/t)/(0.328·S) = (%1/%2)/(0.328·%3)").arg(n4(wFl), n4(t), n4(S)), (wFl / t) / (0.328 * S), QString());
    const double pc = step(x, {"AISI S100 (E2-1), A<sub>e</sub> = A<sub>g</sub>; LRFD φ<sub>c</sub> = 0.85",
                               "AISI S100 (E2-1), A<sub>e</sub> = A<sub>g</sub>; LRFD φ<sub>c</sub> = 0,85"},
                           QStringLiteral("φ<sub>c</sub>·P<sub>n</sub> = 0.85·A<sub>e</sub>·F<sub>n</sub>"), 0.85 * g.A * fn, QStringLiteral("kN"));
    Governing(x, 1, {"flexural and torsional-flexural buckling, AISI S100 E2",
                     "изгибная и изгибно-крутильная формы, AISI S100 E2"},
              QStringLiteral("P<sub>u</sub>/(φ<sub>c</sub>·P<sub>n</sub>) = %1/%2").arg(n4(ColumnN), n4(pc)), ColumnN / pc);
    const auto r = RunStockyColumn(CodeAISI, aEngine, x);
    if (!r)
        return x;
    compare(x, QStringLiteral("FeFT"), QStringLiteral("F<sub>e,TF</sub>"), QStringLiteral("kN/cm²"), r->v["FeFT"], feFT);
    compare(x, QStringLiteral("FnF_FT"), QStringLiteral("F<sub>n</sub>"), QStringLiteral("kN/cm²"), r->v["FnF_FT"], fn);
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
    const double Ry = step(x, {"Design strength", "Расчётное сопротивление"}, QStringLiteral("R<sub>y</sub> = R<sub>yn</sub>/γ<sub>m</sub> = 23.5/1.05"),
                           fy / 1.05, QStringLiteral("kN/cm²"));
    const double lmax = step(x, {"Largest slenderness", "Наибольшая гибкость"},
                             QStringLiteral("λ = l<sub>ef</sub>/i<sub>y</sub> = 150/√(I<sub>y</sub>/A)"), ColumnL / std::sqrt(g.Iy / g.A), QString());
    const double lbar = step(x, {"Conditional slenderness, SP 16.13330 7.1.3", "Условная гибкость, СП 16.13330 7.1.3"},
                             QStringLiteral("λ̄ = λ·√(R<sub>y</sub>/E)"), lmax * std::sqrt(Ry / ESp), QString());
    const double phi = PhiByHand(x, 0.04, 0.14, lbar, QStringLiteral("c"));
    const double ratio = Governing(x, 3, {"flexural buckling, SP 16.13330 (7)", "устойчивость при центральном сжатии, СП 16.13330 (7)"},
                                   QStringLiteral("N/(φ·A·R<sub>y</sub>·γ<sub>c</sub>)"), ColumnN / (phi * g.A * Ry * 1.0));
    const auto r = RunStockyColumn(CodeSP16, aEngine, x);
    if (!r)
        return x;
    compare(x, QStringLiteral("LambdaFic"), QStringLiteral("λ̄"), QString(), r->v["LambdaFic"], lbar);
    compare(x, QStringLiteral("fi"), QStringLiteral("φ"), QString(), r->v["fi"], phi);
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
    x.inputs = {ColumnInputs.en + QStringLiteral(" γ<sub>c</sub> = 0.9; γ<sub>m</sub> = 1.025 because R<sub>yn</sub> < 35 kN/cm²; G = E/2.6.") + StockyTorsionInputs().en,
                ColumnInputs.ru + QStringLiteral(" γ<sub>c</sub> = 0,9; γ<sub>m</sub> = 1,025, так как R<sub>yn</sub> < 35 кН/см²; G = E/2,6.") + StockyTorsionInputs().ru};
    x.note = {GrossNote.en + QStringLiteral(" The section is fully effective (A<sub>eff</sub> = A<sub>g</sub>); "
                                                  "about both axes a single channel is of section type b; "
                                                  "φ = 1 below λ̄ = 0.4 (the SP 260 plateau as the program applies it)."),
              GrossNote.ru + QStringLiteral(" Сечение полностью эффективно (A<sub>eff</sub> = A<sub>g</sub>); относительно обеих "
                                                  "осей одиночный швеллер — тип сечения b; φ = 1 при λ̄ &lt; 0,4 (площадка СП 260, как её применяет программа).")};
    x.drawing = QStringLiteral("drawings/VERIFY_STOCKY_CHANNEL.png");
    const TStockyHand g = StockyGrossByHand(x);
    const double Ry = step(x, {"Design strength", "Расчётное сопротивление"}, QStringLiteral("R<sub>y</sub> = R<sub>yn</sub>/γ<sub>m</sub> = 23.5/1.025"),
                           fy / 1.025, QStringLiteral("kN/cm²"));
    const double lx = ColumnL / std::sqrt(g.Ix / g.A), ly = ColumnL / std::sqrt(g.Iy / g.A);
    const double lfx = step(x, {"Conditional slenderness about x", "Условная гибкость относительно x"},
                            QStringLiteral("λ̄<sub>x</sub> = l<sub>ef,x</sub>/i<sub>x</sub>·√(R<sub>y</sub>·A<sub>eff</sub>/(E·A<sub>g</sub>)) = %1·√(R<sub>y</sub>/E)").arg(n4(lx)),
                            lx * std::sqrt(Ry / ESp), QString());
    const double lfy = step(x, {"Conditional slenderness about y", "Условная гибкость относительно y"},
                            QStringLiteral("λ̄<sub>y</sub> = %1·√(R<sub>y</sub>/E)").arg(n4(ly)), ly * std::sqrt(Ry / ESp), QString());
    const double phiX = lfx < 0.4 ? step(x, {"λ̄<sub>x</sub> &lt; 0.4", "λ̄<sub>x</sub> &lt; 0,4"}, QStringLiteral("φ<sub>x</sub>"), 1.0, QString())
                                   : PhiByHand(x, 0.04, 0.09, lfx, QStringLiteral("b"), QStringLiteral("x"));
    const double phiY = lfy < 0.4 ? 1.0 : PhiByHand(x, 0.04, 0.09, lfy, QStringLiteral("b"), QStringLiteral("y"));
    const double phi = std::min({phiX, phiY, 1.0});
    const double ratio = step(x, {"Flexural buckling (row 3), φ = min(φ<sub>x</sub>, φ<sub>y</sub>) = " + n4(phi),
                                  "Устойчивость при изгибной форме (строка 3), φ = min(φ<sub>x</sub>, φ<sub>y</sub>) = " + QString(n4(phi)).replace('.', ',')},
                              QStringLiteral("N/(φ·A<sub>eff</sub>·R<sub>y</sub>·γ<sub>c</sub>)"),
                              ColumnN / (phi * g.A * Ry * 0.9), QString());
    const TTorsionHand tf = StockyTorsionByHand(x, g, ESp, ColumnL);
    const double ncr = std::min(tf.NcrT, tf.NcrTF);
    const double lT = step(x, {"SP 260.1325800 7.7.4: conditional slenderness of the smaller critical force",
                               "СП 260.1325800 7.7.4: условная гибкость по меньшей критической силе"},
                           QStringLiteral("λ̄<sub>TF</sub> = √(A<sub>eff</sub>·R<sub>y</sub>/min(N<sub>cr,T</sub>, N<sub>cr,TF</sub>)) = √(%1·%2/%3)")
                               .arg(n4(g.A), n4(Ry), n4(ncr)),
                           std::sqrt(g.A * Ry / ncr), QString());
    const double piL = step(x, {"φ of torsional-flexural buckling is read at π·λ̄<sub>TF</sub> (as the program reads it; λ̄ below stands for it)",
                                "φ изгибно-крутильной формы определяется при π·λ̄<sub>TF</sub> (как в программе; ниже λ̄ обозначает эту величину)"},
                            QStringLiteral("π·λ̄<sub>TF</sub>"), Pi * lT, QString());
    const double phiT = PhiByHand(x, 0.04, 0.09, piL, QStringLiteral("b"));
    const double tfRatio = Governing(x, 4, {"torsional-flexural buckling, SP 260.1325800 7.7.4", "изгибно-крутильная форма, СП 260.1325800 7.7.4"},
                                     QStringLiteral("N/(φ<sub>TF</sub>·A<sub>eff</sub>·R<sub>y</sub>·γ<sub>c</sub>)"), ColumnN / (phiT * g.A * Ry * 0.9));
    const auto r = RunStockyColumn(CodeSP260, aEngine, x);
    if (!r)
        return x;
    compare(x, QStringLiteral("NcrTF"), QStringLiteral("N<sub>cr,TF</sub>"), QStringLiteral("kN"), r->v["NcrTF"], tf.NcrTF);
    compare(x, QStringLiteral("fiTTF"), QStringLiteral("φ<sub>TF</sub>"), QString(), r->v["fiTTF"], phiT);
    (void)tfRatio;
    compare(x, QStringLiteral("LambdaFicX"), QStringLiteral("λ̄<sub>x</sub>"), QString(), r->v["LambdaFicX"], lfx);
    compare(x, QStringLiteral("LambdaFicY"), QStringLiteral("λ̄<sub>y</sub>"), QString(), r->v["LambdaFicY"], lfy);
    compare(x, QStringLiteral("fi"), QStringLiteral("φ"), QString(), r->v["fi"], phi);
    compare(x, QStringLiteral("row3"), QStringLiteral("N/(φ·A<sub>eff</sub>·R<sub>y</sub>·γ<sub>c</sub>)"), QString(), r->rows[3].value, ratio);
    return x;
}

} // namespace verification
