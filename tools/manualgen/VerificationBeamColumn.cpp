// The worked examples of the Beam-Column window: the pair of stocky channels
// by each code.
#include "VerificationKit.h"

#include <algorithm>
#include <cmath>

#include <QRegularExpression>

#include "beamcolumn/BeamColumnCalculation.h"
#include "beamcolumn/BeamColumnState.h"
#include "common/DesignCodes.h"

namespace verification {

// The load level of the beam-column examples: the load at the upper flange,
// z_g = +h/2 from the shear centre (destabilising).
constexpr double PairZg = stocky::hg / 2;
// StockyPairInput and PairTorsionAndMcrByHand both read these factors, so the run and the hand
// M_cr use the same C1 and C2. PairLtbInputs prints them as literals and must be kept in step with
// them.
constexpr double PairC1 = 1.13, PairC2 = 0.45;

// Inputs of the beam-column runs on the stocky pair.
TBeamColumnInput StockyPairInput(const QString &aName, double aL, double aN, double aM)
{
    using namespace stocky;
    // Fills only the fields shared by every code. The same L goes into each critical and effective
    // length, and the same aM into each moment field. Each example then sets its own code's fields
    // on the returned copy before the run.
    TBeamColumnInput in;
    in.ElementName = aName;
    in.fy = fy;
    in.fu = fu;
    in.L = aL;
    in.N = aN;
    in.ProfileType = TProfileType::DoubleLippedChannelFlate;
    in.SingleDouble = 2;
    // The dimensions are the same stocky constants the hand steps read, so the run and the hand
    // section describe one shape.
    in.Geometry = {hg, tg, bg, cg, r, 0.0};
    in.MyEd = in.MysEd = in.Mstr = in.Mbuckl = aM;
    in.LcrYEC = in.LcrZEC = in.LcrT = in.LcrLT = aL;
    in.Lefx = in.Lefy = in.LefTT = aL;
    // Matches the printed k = k_w = 1 of PairLtbInputs. The hand M_cr formula assumes this value
    // by leaving k out.
    in.kEnd = in.kw = 1;
    in.C1 = PairC1;
    in.C2 = PairC2;
    // The upper-flange level goes with the positive PairZg used in the hand M_cr. Changing one
    // without the other puts the run and the hand value at different load heights.
    in.LoadLevel = LoadLevelUpper;
    return in;
}

namespace {


// Appended to the inputs of the EC3 and SP 260 examples, which both work M_cr by hand. The AISI
// and SP 16 examples do not add it, and its numbers are literals.
const TManualText PairLtbInputs{
    QStringLiteral(" Lateral-torsional buckling: C<sub>1</sub> = 1.13, C<sub>2</sub> = 0.45 (uniformly distributed load: the values of <a href=\"#MemberBeamColumnFC1\">the Beam-Column chapter</a>), load level at the upper flange "
                   "(z<sub>g</sub> = +h/2 = 5 cm from the shear centre), k = k<sub>w</sub> = 1; G = E/2.6."),
    QStringLiteral(" Устойчивость плоской формы изгиба: C<sub>1</sub> = 1,13, C<sub>2</sub> = 0,45 (равномерно распределённая нагрузка: значения <a href=\"#MemberBeamColumnFC1\">главы «Внецентренно сжатый элемент»</a>), "
                   "уровень приложения нагрузки — верхний пояс (z<sub>g</sub> = +h/2 = 5 см от центра изгиба), k = k<sub>w</sub> = 1; G = E/2,6.")};

// Returned by PairTorsionAndMcrByHand: N_cr,T in kN and M_cr in kN·cm, with E in kN/cm² and L in
// cm.
struct TPairLtbHand {
    double NcrT, Mcr;
};

// Torsional buckling of the doubly symmetric pair (EN 1993-1-3 (6.33a), the
// shear centre at the centroid) and the elastic critical moment of the ECCS
// formula with C1, C2 and the load level z_g.
TPairLtbHand PairTorsionAndMcrByHand(TVerificationExample &x, const TPairHand &p, const TGrossSectionPropertiesDouble &pg,
                                     double aE, double aL)
{
    // G comes from Nu, while the labels print G = E/2.6; the two agree only for Nu = 0.3. I_t and
    // I_w come from the program's gross properties pg, whereas A, I_y and I_z come from the hand
    // pair p.
    const double G = aE / (2 * (1 + Nu)), It = pg.IIt, Iw = pg.IIw;
    TPairLtbHand h{};
    // With the shear centre at the centroid, the polar radius has no offset term. This lets the
    // callers set N_cr,TF equal to N_cr,T.
    const double i02 = step(x, {"Polar radius of gyration (shear centre at the centroid)", "Полярный радиус инерции (центр изгиба совпадает с центром тяжести)"},
                            QStringLiteral("i<sub>0</sub>² = (I<sub>y</sub> + I<sub>z</sub>)/A"), (p.Iy + p.Iz) / p.A, QStringLiteral("cm²"));
    h.NcrT = step(x, {"Torsional buckling, EN 1993-1-3 (6.33a), G = E/2.6", "Крутильная форма, EN 1993-1-3 (6.33a), G = E/2,6"},
                  QStringLiteral("N<sub>cr,T</sub> = (G·I<sub>t</sub> + π²·E·I<sub>w</sub>/l<sub>T</sub>²)/i<sub>0</sub>²"),
                  (G * It + Pi * Pi * aE * Iw / (aL * aL)) / i02, QStringLiteral("kN"));
    // z = C2·z_g enters twice: squared under the root and subtracted after it, so a positive z_g
    // lowers M_cr. With the 5 cm printed in PairLtbInputs, z = 0.45·5 = 2.25 cm.
    const double z = PairC2 * PairZg;
    h.Mcr = step(x, {"Elastic critical moment (ECCS), bending about y–y, I<sub>z</sub> of the axis of smaller stiffness",
                     "Упругий критический момент (ECCS), изгиб относительно y–y, I<sub>z</sub> — ось меньшей жёсткости"},
                 QStringLiteral("M<sub>cr</sub> = C<sub>1</sub>·π²·E·I<sub>z</sub>/L²·[√(I<sub>w</sub>/I<sub>z</sub> + L²·G·I<sub>t</sub>/(π²·E·I<sub>z</sub>) "
                                "+ (C<sub>2</sub>·z<sub>g</sub>)²) − C<sub>2</sub>·z<sub>g</sub>]"),
                 PairC1 * Pi * Pi * aE * p.Iz / (aL * aL)
                     * (std::sqrt(Iw / p.Iz + aL * aL * G * It / (Pi * Pi * aE * p.Iz) + z * z) - z),
                 QStringLiteral("kN·cm"));
    return h;
}

// EN 1993-1-1 (6.49) / (6.56): χ of a curve with imperfection factor α.
double ChiByHand(TVerificationExample &x, TManualText what, const QString &chi, double aAlpha, double aLambda)
{
    // Φ is worked out here and shown only inside the label, because step receives just the final χ
    // as its value.
    const double phi = 0.5 * (1 + aAlpha * (aLambda - 0.2) + aLambda * aLambda);
    // For λ̄ ≤ 0.2, χ is 1 without the formula. Example with α = 0.34 and λ̄ = 0.5: Φ = 0.5·(1 +
    // 0.102 + 0.25) = 0.676, so χ = 1/(0.676 + √(0.457 − 0.25)) ≈ 0.884. The regular expression
    // turns each point between two digits of the Russian label into a comma.
    return step(x, {what.en + QStringLiteral(", α = %1: Φ = 0.5·[1 + α·(λ̄ − 0.2) + λ̄²] = %2").arg(n4(aAlpha), n4(phi)),
                    what.ru + QStringLiteral(", α = %1: Φ = 0,5·[1 + α·(λ̄ − 0,2) + λ̄²] = %2").arg(n4(aAlpha), n4(phi)).replace(QRegularExpression(QStringLiteral("(\\d)\\.(\\d)")), QStringLiteral("\\1,\\2"))},
                chi + QStringLiteral(" = min(1, 1/(Φ + √(Φ² − λ̄²)))"),
                aLambda <= 0.2 ? 1.0 : std::min(1.0, 1 / (phi + std::sqrt(phi * phi - aLambda * aLambda))), QString());
}

} // namespace

// ---- B-1: the Beam-Column window, EC3, the pair of stocky channels -------
TVerificationExample BeamColumnEC3(const TEngineProcedures &aEngine)
{
    using namespace stocky;
    // Built in three stages. Hand steps and the governing ratio fill x, CalculateBeamColumn runs
    // on the same inputs, and compare sets the run's values against the hand ones. Without a run
    // result, x keeps only the hand part.
    TVerificationExample x;
    x.id = QStringLiteral("verify-beamcolumn-ec3");
    x.title = {"Beam-column, EN 1993-1-3 / EN 1993-1-1: cross-section resistance and buckling under compression and bending",
               "Внецентренно сжатый элемент, EN 1993-1-3 / EN 1993-1-1: прочность сечения и устойчивость при сжатии с изгибом"};
    // L is in cm, N in kN and M in kN·cm. The same numbers are typed as literals into x.inputs, so
    // both must change together.
    constexpr double L = 150, N = 40, M = 200;
    x.inputs = {QStringLiteral("Two lipped channels back to back without gap, each as in Example 1 (h = 10 cm, b<sub>f</sub> = 5 cm, "
                               "c = 1.5 cm, t = 0.3 cm, r = 0.3 cm); f<sub>y</sub> = 23.5 kN/cm²; L = 150 cm, "
                               "L<sub>cr,y</sub> = L<sub>cr,z</sub> = L<sub>cr,T</sub> = L<sub>cr,LT</sub> = 150 cm; N = 40 kN, "
                               "M<sub>y,Ed</sub> = M<sub>y,s,Ed</sub> = 200 kN·cm; γ<sub>M0</sub> = γ<sub>M1</sub> = 1.0; no holes. "
                               "Design Details' interaction choice \"Both\" (the default), so the run also performs rows 4 and 5 "
                               "(EN 1993-1-1 6.3.3 (6.61), (6.62), interaction factors by Method 1 of Annex A), with the Moment Diagram "
                               "window's default: a point load at mid-span (C<sub>my,0</sub> of Annex A Table A.2). The hand calculation "
                               "works rows 1 and 3; rows 4 and 5 stay below row 3.") + PairLtbInputs.en
                    + StockyPairTorsionInputs(aEngine).en,
                QStringLiteral("Два швеллера с отгибами спинками друг к другу без зазора, каждый как в примере 1 (h = 10 см, "
                               "b<sub>f</sub> = 5 см, c = 1,5 см, t = 0,3 см, r = 0,3 см); f<sub>y</sub> = 23,5 кН/см²; L = 150 см, "
                               "L<sub>cr,y</sub> = L<sub>cr,z</sub> = L<sub>cr,T</sub> = L<sub>cr,LT</sub> = 150 см; N = 40 кН, "
                               "M<sub>y,Ed</sub> = M<sub>y,s,Ed</sub> = 200 кН·см; γ<sub>M0</sub> = γ<sub>M1</sub> = 1,0; без отверстий. "
                               "Выбор формулы взаимодействия в «Параметрах расчёта» — «Обе» (по умолчанию), поэтому программа выполняет и "
                               "строки 4 и 5 (EN 1993-1-1 6.3.3 (6.61), (6.62), коэффициенты взаимодействия по методу 1 приложения A) с эпюрой "
                               "моментов окна «Эпюра моментов» по умолчанию: сосредоточенная сила в середине пролёта (C<sub>my,0</sub> по "
                               "табл. A.2 приложения A). Ручной расчёт выполняет строки 1 и 3; строки 4 и 5 меньше строки 3.") + PairLtbInputs.ru
                    + StockyPairTorsionInputs(aEngine).ru};
    x.note = {GrossNote.en + QStringLiteral(" Every plate is fully effective (Example 1), so A<sub>eff</sub> = A and "
                                                  "W<sub>eff</sub> = W. Buckling curve a about y–y and b about z–z for the pair."),
              GrossNote.ru + QStringLiteral(" Все пластины полностью эффективны (пример 1), поэтому A<sub>eff</sub> = A и "
                                                  "W<sub>eff</sub> = W. Кривая устойчивости a относительно y–y и b относительно z–z для пары.")};
    x.drawing = QStringLiteral("drawings/VERIFY_BEAMCOLUMN_PAIR.png");
    // StockyGrossByHand adds the single-channel steps before the pair steps. The pair's A, I_y,
    // I_z and W feed every check below.
    const TPairHand pair = StockyPairByHand(x, StockyGrossByHand(x));
    const double A = pair.A, Iy = pair.Iy, Iz = pair.Iz, W = pair.W;
    // Every buckling length is L here, so one L stands for both L_cr,y and L_cr,z.
    const double ncrY = step(x, {"Euler force about y–y (axis of greater stiffness)", "Сила Эйлера относительно y–y (ось большей жёсткости)"},
                             QStringLiteral("N<sub>cr,y</sub> = π²·E·I<sub>y</sub>/L<sub>cr,y</sub>²"), Pi * Pi * E * Iy / (L * L), QStringLiteral("kN"));
    const double ncrZ = step(x, {"Euler force about z–z (axis of smaller stiffness)", "Сила Эйлера относительно z–z (ось меньшей жёсткости)"},
                             QStringLiteral("N<sub>cr,z</sub> = π²·E·I<sub>z</sub>/L<sub>cr,z</sub>²"), Pi * Pi * E * Iz / (L * L), QStringLiteral("kN"));
    const double lamY = step(x, {"EN 1993-1-1 (6.50), about y–y", "EN 1993-1-1 (6.50), относительно y–y"},
                             QStringLiteral("λ̄<sub>y</sub> = √(A·f<sub>y</sub>/N<sub>cr,y</sub>)"), std::sqrt(A * fy / ncrY), QString());
    const double lamZ = step(x, {"EN 1993-1-1 (6.50), about z–z", "EN 1993-1-1 (6.50), относительно z–z"},
                             QStringLiteral("λ̄<sub>z</sub> = √(A·f<sub>y</sub>/N<sub>cr,z</sub>)"), std::sqrt(A * fy / ncrZ), QString());
    // α is 0.21 for curve a about y–y and 0.34 for curve b about z–z, the curves named in x.note.
    const double chiY = ChiByHand(x, {"EN 1993-1-1 (6.49), curve a about y–y", "EN 1993-1-1 (6.49), кривая a относительно y–y"},
                                  QStringLiteral("χ<sub>y</sub>"), 0.21, lamY);
    const double chiZ = ChiByHand(x, {"EN 1993-1-1 (6.49), curve b about z–z", "EN 1993-1-1 (6.49), кривая b относительно z–z"},
                                  QStringLiteral("χ<sub>z</sub>"), 0.34, lamZ);
    // No division by γ_M0 appears because the run is given γ_M0 = γ_M1 = 1.0 further down. A_eff =
    // A because every plate is fully effective.
    const double ncRd = step(x, {"EN 1993-1-3 6.1.9", "EN 1993-1-3 6.1.9"}, QStringLiteral("N<sub>c,Rd</sub> = A·f<sub>y</sub>/γ<sub>M0</sub>"),
                             A * fy, QStringLiteral("kN"));
    const double mcRd = step(x, {"EN 1993-1-3 6.1.4.1", "EN 1993-1-3 6.1.4.1"}, QStringLiteral("M<sub>c,Rd</sub> = W·f<sub>y</sub>/γ<sub>M0</sub>"),
                             W * fy, QStringLiteral("kN·cm"));
    // The linear strength sum, compared with the run's row RowEC3Strength.
    const double strength = step(x, {"EN 1993-1-3 (6.25), row 1", "EN 1993-1-3 (6.25), строка 1"},
                                 QStringLiteral("N/N<sub>c,Rd</sub> + M<sub>y,s,Ed</sub>/M<sub>c,Rd</sub>"), N / ncRd + M / mcRd, QString());
    // E and L are passed in because the SP 260 example calls the same helper with ESp.
    const TPairLtbHand lt = PairTorsionAndMcrByHand(x, pair, StockyPairProgramGross(aEngine), E, L);
    // The pair is doubly symmetric, so λ̄_T takes N_cr,T directly with no flexural-torsional
    // interaction.
    const double lamT = step(x, {"Torsional buckling, EN 1993-1-3 6.2.3 (N<sub>cr,TF</sub> = N<sub>cr,T</sub>: doubly symmetric)",
                                 "Крутильная форма, EN 1993-1-3 6.2.3 (N<sub>cr,TF</sub> = N<sub>cr,T</sub>: две оси симметрии)"},
                             QStringLiteral("λ̄<sub>T</sub> = √(A·f<sub>y</sub>/N<sub>cr,T</sub>)"), std::sqrt(A * fy / lt.NcrT), QString());
    const double chiT = ChiByHand(x, {"EN 1993-1-1 (6.49), curve b", "EN 1993-1-1 (6.49), кривая b"}, QStringLiteral("χ<sub>T</sub>"), 0.34, lamT);
    // N_b,Rd uses the smallest of the three χ. The run's χ_y and χ_z are compared one by one; χ_T
    // is checked only through N_b,Rd.
    const double chiMin = std::min({chiY, chiZ, chiT});
    const double nbRd = step(x, {"EN 1993-1-1 (6.48), the smallest of χ<sub>y</sub>, χ<sub>z</sub>, χ<sub>T</sub>; A<sub>eff</sub> = A",
                                 "EN 1993-1-1 (6.48), наименьший из χ<sub>y</sub>, χ<sub>z</sub>, χ<sub>T</sub>; A<sub>eff</sub> = A"},
                             QStringLiteral("N<sub>b,Rd</sub> = %1·A<sub>eff</sub>·f<sub>y</sub>/γ<sub>M1</sub>").arg(n4(chiMin)), chiMin * A * fy, QStringLiteral("kN"));
    // The elastic W is used because the section is treated as class 3. M_cr comes from the same
    // helper as N_cr,T.
    const double lamLT = step(x, {"EN 1993-1-1 6.3.2.2, elastic modulus (class 3)", "EN 1993-1-1 6.3.2.2, упругий момент сопротивления (класс 3)"},
                              QStringLiteral("λ̄<sub>LT</sub> = √(W·f<sub>y</sub>/M<sub>cr</sub>)"), std::sqrt(W * fy / lt.Mcr), QString());
    const double chiLT = ChiByHand(x, {"EN 1993-1-1 (6.56), general case, curve b", "EN 1993-1-1 (6.56), общий случай, кривая b"},
                                   QStringLiteral("χ<sub>LT</sub>"), 0.34, lamLT);
    const double mbRd = step(x, {"EN 1993-1-1 (6.55)", "EN 1993-1-1 (6.55)"}, QStringLiteral("M<sub>b,Rd</sub> = χ<sub>LT</sub>·W·f<sub>y</sub>/γ<sub>M1</sub>"),
                             chiLT * W * fy, QStringLiteral("kN·cm"));
    // The 0.8-power interaction, passed to Governing with the run's row index RowEC3_625.
    Governing(x, RowEC3_625, {"EN 1993-1-3 6.2.5 (6.36), buckling under compression and bending",
                              "EN 1993-1-3 6.2.5 (6.36), устойчивость при сжатии с изгибом"},
              QStringLiteral("(N/N<sub>b,Rd</sub>)<sup>0.8</sup> + (M<sub>y,Ed</sub>/M<sub>b,Rd</sub>)<sup>0.8</sup> = (%1/%2)<sup>0.8</sup> + (%3/%4)<sup>0.8</sup>")
                  .arg(n4(N), n4(nbRd), n4(M), n4(mbRd)),
              std::pow(N / nbRd, 0.8) + std::pow(M / mbRd, 0.8));

    // messages lives through the whole run. Its boxes go to Ran together with whether a result
    // came back.
    ScopedScriptedMessages messages;
    // The design code is chosen before the input is built and before BeamColumnOptionsFromState
    // reads the options.
    UseDesignCode(CodeEC3);
    TBeamColumnInput in = StockyPairInput(x.id, L, N, M);
    TBeamColumnOptions o = BeamColumnOptionsFromState();
    // Overrides the state's partial factors so the run matches the hand steps, which leave out
    // γ_M0 and γ_M1.
    o.GammaM0 = o.GammaM1 = 1.0;
    const auto res = CalculateBeamColumn(in, o, aEngine);
    // With no result, x is returned without rows or comparisons.
    if (!Ran(x, res.has_value(), messages.boxes))
        return x;
    RecordRows(x, res->rows);
    // Each compare pairs a key of res->v with a hand value, a label and a unit. The keys are the
    // run's own names, so here hi_4 is χ_y and hi_5 is χ_z.
    compare(x, QStringLiteral("Ag"), QStringLiteral("A"), QStringLiteral("cm²"), res->v["Ag"], A);
    compare(x, QStringLiteral("LambdaEC_y"), QStringLiteral("λ̄<sub>y</sub>"), QString(), res->v["LambdaEC_y"], lamY);
    compare(x, QStringLiteral("LambdaEC_z"), QStringLiteral("λ̄<sub>z</sub>"), QString(), res->v["LambdaEC_z"], lamZ);
    compare(x, QStringLiteral("hi_4"), QStringLiteral("χ<sub>y</sub>"), QString(), res->v["hi_4"], chiY);
    compare(x, QStringLiteral("hi_5"), QStringLiteral("χ<sub>z</sub>"), QString(), res->v["hi_5"], chiZ);
    compare(x, QStringLiteral("NcRd"), QStringLiteral("N<sub>c,Rd</sub>"), QStringLiteral("kN"), res->v["NcRd"], ncRd);
    compare(x, QStringLiteral("McyRdmin"), QStringLiteral("M<sub>c,Rd</sub>"), QStringLiteral("kN·cm"), res->v["McyRdmin"], mcRd);
    // Row 1 is read from the rows list by index, not from v.
    compare(x, QStringLiteral("row1"), QStringLiteral("N/N<sub>c,Rd</sub> + M/M<sub>c,Rd</sub>"), QString(),
            res->rows[RowEC3Strength].value, strength);
    compare(x, QStringLiteral("NcrT"), QStringLiteral("N<sub>cr,T</sub>"), QStringLiteral("kN"), res->v["NcrT"], lt.NcrT);
    compare(x, QStringLiteral("Mcr"), QStringLiteral("M<sub>cr</sub>"), QStringLiteral("kN·cm"), res->v["Mcr"], lt.Mcr);
    compare(x, QStringLiteral("NbRd"), QStringLiteral("N<sub>b,Rd</sub>"), QStringLiteral("kN"), res->v["NbRd"], nbRd);
    compare(x, QStringLiteral("MbRd"), QStringLiteral("M<sub>b,Rd</sub>"), QStringLiteral("kN·cm"), res->v["MbRd"], mbRd);
    return x;
}

// ---- B-4: the Beam-Column window, SP 260, the same pair ------------------
TVerificationExample BeamColumnSP260(const TEngineProcedures &aEngine)
{
    using namespace stocky;
    // Follows the EC3 pattern with SP 260 factors. R_y = f_y/γ_m and γ_c = 0.9 enter every hand
    // ratio as literals. The run is given γ_c = 0.9 explicitly, but its options stay as the state
    // provides them.
    TVerificationExample x;
    x.id = QStringLiteral("verify-beamcolumn-sp260");
    x.title = {"Beam-column, SP 260.1325800: strength (7.77) and stability under compression and bending (7.101)",
               "Внецентренно сжатый элемент, СП 260.1325800: прочность (7.77) и устойчивость при сжатии с изгибом (7.101)"};
    constexpr double L = 150, N = 40, M = 200;
    x.inputs = {QStringLiteral("The pair of Example 14; l<sub>ef,x</sub> = l<sub>ef,y</sub> = l<sub>ef,T</sub> = 150 cm; N = 40 kN, "
                               "M = 200 kN·cm (strength and buckling); γ<sub>c</sub> = 0.9 for both; E = 20600 kN/cm²; "
                               "γ<sub>m</sub> = 1.025 because R<sub>yn</sub> &lt; 35 kN/cm²; no holes.") + PairLtbInputs.en
                    + StockyPairTorsionInputs(aEngine).en,
                QStringLiteral("Пара из примера 14; l<sub>ef,x</sub> = l<sub>ef,y</sub> = l<sub>ef,T</sub> = 150 см; N = 40 кН, "
                               "M = 200 кН·см (прочность и устойчивость); γ<sub>c</sub> = 0,9 для обеих проверок; E = 20600 кН/см²; "
                               "γ<sub>m</sub> = 1,025, так как R<sub>yn</sub> &lt; 35 кН/см²; без отверстий.") + PairLtbInputs.ru
                    + StockyPairTorsionInputs(aEngine).ru};
    x.note = {GrossNote.en + QStringLiteral(" The section is fully effective (A<sub>eff</sub> = A<sub>g</sub>, W<sub>eff</sub> = W). "
                                            "Section type a about x, b about y; φ = 1 below λ̄ = 0.4 (the SP 260 plateau as the program applies it)."),
              GrossNote.ru + QStringLiteral(" Сечение полностью эффективно (A<sub>eff</sub> = A<sub>g</sub>, W<sub>eff</sub> = W). "
                                            "Тип сечения a относительно x, b относительно y; φ = 1 при λ̄ &lt; 0,4 (площадка СП 260, как её применяет программа).")};
    x.drawing = QStringLiteral("drawings/VERIFY_BEAMCOLUMN_PAIR.png");
    const TPairHand pair = StockyPairByHand(x, StockyGrossByHand(x));
    // γ_m = 1.025 is a literal here. The run's options are not changed, so the run's own γ_m must
    // give the same R_y for the comparisons to agree.
    const double Ry = step(x, {"Design strength", "Расчётное сопротивление"},
                           QStringLiteral("R<sub>y</sub> = R<sub>yn</sub>/γ<sub>m</sub> = 23.5/1.025"), fy / 1.025, QStringLiteral("kN/cm²"));
    // In SP notation, x is the pair's stronger axis (the hand I_y) and y its weaker one (I_z).
    // With A_eff = A_g, the slenderness reduces to l/i·√(R_y/E).
    const double lx = L / std::sqrt(pair.Iy / pair.A), ly = L / std::sqrt(pair.Iz / pair.A);
    // Uses ESp, the SP modulus, instead of E.
    const double lbX = step(x, {"Conditional slenderness about x", "Условная гибкость относительно x"},
                            QStringLiteral("λ̄<sub>x</sub> = l<sub>ef,x</sub>/i<sub>x</sub>·√(R<sub>y</sub>·A<sub>eff</sub>/(E·A<sub>g</sub>)) = %1·√(R<sub>y</sub>/E)").arg(n4(lx)),
                            lx * std::sqrt(Ry / ESp), QString());
    const double lbY = step(x, {"Conditional slenderness about y", "Условная гибкость относительно y"},
                            QStringLiteral("λ̄<sub>y</sub> = %1·√(R<sub>y</sub>/E)").arg(n4(ly)), ly * std::sqrt(Ry / ESp), QString());
    // Below λ̄ = 0.4, φ is 1 and no φ steps are added. Otherwise PhiByHand gets the coefficient
    // pair of type a about x or of type b about y.
    const double phiX = lbX < 0.4 ? 1.0 : PhiByHand(x, 0.03, 0.06, lbX, QStringLiteral("a"), QStringLiteral("x"));
    const double phiY = lbY < 0.4 ? 1.0 : PhiByHand(x, 0.04, 0.09, lbY, QStringLiteral("b"), QStringLiteral("y"));
    // The 0.9 is γ_c for strength. The value is compared with the run's row RowSP260_777.
    const double strength = step(x, {"SP 260.1325800 (7.77), row 1", "СП 260.1325800 (7.77), строка 1"},
                                 QStringLiteral("N/(A<sub>eff</sub>·R<sub>y</sub>·γ<sub>c</sub>) + M/(W<sub>eff</sub>·R<sub>y</sub>·γ<sub>c</sub>)"),
                                 N / (pair.A * Ry * 0.9) + M / (pair.W * Ry * 0.9), QString());
    // Called with ESp, so G, N_cr,T and M_cr all follow the SP modulus.
    const TPairLtbHand lt = PairTorsionAndMcrByHand(x, pair, StockyPairProgramGross(aEngine), ESp, L);
    // φ for torsional-flexural buckling is read at π·λ̄_TF, not at λ̄_TF. For example, λ̄_TF = 0.2
    // gives 0.628, which is past the 0.4 plateau.
    const double lT = step(x, {"SP 260.1325800 7.7.4, doubly symmetric pair: N<sub>cr,TF</sub> = N<sub>cr,T</sub>; φ read at π·λ̄<sub>TF</sub>, type a",
                               "СП 260.1325800 7.7.4, пара с двумя осями симметрии: N<sub>cr,TF</sub> = N<sub>cr,T</sub>; φ при π·λ̄<sub>TF</sub>, тип a"},
                           QStringLiteral("π·λ̄<sub>TF</sub> = π·√(A<sub>eff</sub>·R<sub>y</sub>/N<sub>cr,T</sub>)"), Pi * std::sqrt(pair.A * Ry / lt.NcrT), QString());
    const double phiT = lT <= 0.4 ? 1.0 : PhiByHand(x, 0.03, 0.06, lT, QStringLiteral("a"), QStringLiteral("TF"));
    // The 1.0 in the list caps φ_min at 1.
    const double phiMin = step(x, {"The smallest φ", "Наименьший φ"}, QStringLiteral("φ<sub>min</sub> = min(φ<sub>x</sub>, φ<sub>y</sub>, φ<sub>TF</sub>)"),
                               std::min({phiX, phiY, phiT, 1.0}), QString());
    const double lamLT = step(x, {"Lateral-torsional buckling, W<sub>eff</sub> = W", "Устойчивость плоской формы изгиба, W<sub>eff</sub> = W"},
                              QStringLiteral("λ̄<sub>LT</sub> = √(W<sub>eff</sub>·R<sub>y</sub>/M<sub>cr</sub>)"), std::sqrt(pair.W * Ry / lt.Mcr), QString());
    // χ_LT is worked two ways: by the EN 1993-1-1 curve b, and by the SP φ_b read at π·λ̄_LT. The
    // smaller of the two enters (7.101).
    const double chiA = ChiByHand(x, {"EN 1993-1-1 (6.56), general case, curve b", "EN 1993-1-1 (6.56), общий случай, кривая b"},
                                  QStringLiteral("χ<sub>LT</sub>"), 0.34, lamLT);
    const double piLT = step(x, {"φ<sub>b</sub> of type b read at π·λ̄<sub>LT</sub>", "φ<sub>b</sub> типа b при π·λ̄<sub>LT</sub>"},
                             QStringLiteral("π·λ̄<sub>LT</sub>"), Pi * lamLT, QString());
    // Same plateau rule as for TF: φ_b = 1 up to π·λ̄_LT = 0.4.
    const double phiB = piLT <= 0.4 ? 1.0 : PhiByHand(x, 0.04, 0.09, piLT, QStringLiteral("b"), QStringLiteral("b"));
    const double chiLT = step(x, {"The smaller of the two", "Меньшее из двух"}, QStringLiteral("χ<sub>LT</sub> = min(χ<sub>LT</sub>, φ<sub>b</sub>)"),
                              std::min(chiA, phiB), QString());
    // The 0.8-power interaction with γ_c = 0.9 in both terms, tied to the run's row RowSP260_7101.
    Governing(x, RowSP260_7101, {"SP 260.1325800 7.7.10.5 (7.101), stability under compression and bending",
                                 "СП 260.1325800 7.7.10.5 (7.101), устойчивость при сжатии с изгибом"},
              QStringLiteral("[N/(φ<sub>min</sub>·A<sub>eff</sub>·R<sub>y</sub>·γ<sub>c</sub>)]<sup>0.8</sup> + [M/(χ<sub>LT</sub>·W<sub>eff</sub>·R<sub>y</sub>·γ<sub>c</sub>)]<sup>0.8</sup>"),
              std::pow(N / (phiMin * pair.A * Ry * 0.9), 0.8) + std::pow(M / (chiLT * pair.W * Ry * 0.9), 0.8));

    ScopedScriptedMessages messages;
    UseDesignCode(CodeSP260);
    TBeamColumnInput in = StockyPairInput(x.id, L, N, M);
    // prInpBucklLehgthFactorSP260 is set to 1 for this run. The hand steps take every l_ef as L.
    in.prInpBucklLehgthFactorSP260 = 1;
    // Both γ_c fields must equal the 0.9 written into the hand ratios.
    in.GammaCsp260com = in.GammaCsp260strength = 0.9;
    // Taken straight from the state and left unchanged, unlike in the EC3, AISI and SP 16
    // examples.
    const TBeamColumnOptions o = BeamColumnOptionsFromState();
    const auto res = CalculateBeamColumn(in, o, aEngine);
    if (!Ran(x, res.has_value(), messages.boxes))
        return x;
    RecordRows(x, res->rows);
    // The run's N_cr,T is not compared here. The torsional and lateral-torsional parts are checked
    // through φ_min, M_cr and χ_LT.
    compare(x, QStringLiteral("LambdaFicX"), QStringLiteral("λ̄<sub>x</sub>"), QString(), res->v["LambdaFicX"], lbX);
    compare(x, QStringLiteral("LambdaFicY"), QStringLiteral("λ̄<sub>y</sub>"), QString(), res->v["LambdaFicY"], lbY);
    compare(x, QStringLiteral("fiX"), QStringLiteral("φ<sub>x</sub>"), QString(), res->v["fiX"], phiX);
    compare(x, QStringLiteral("fiY"), QStringLiteral("φ<sub>y</sub>"), QString(), res->v["fiY"], phiY);
    compare(x, QStringLiteral("row1"), QStringLiteral("(7.77)"), QString(), res->rows[RowSP260_777].value, strength);
    compare(x, QStringLiteral("Mcr"), QStringLiteral("M<sub>cr</sub>"), QStringLiteral("kN·cm"), res->v["Mcr"], lt.Mcr);
    compare(x, QStringLiteral("fimin"), QStringLiteral("φ<sub>min</sub>"), QString(), res->v["fimin"], phiMin);
    compare(x, QStringLiteral("hiLT"), QStringLiteral("χ<sub>LT</sub>"), QString(), res->v["hiLT"], chiLT);
    return x;
}

// ---- B-2: the Beam-Column window, AISI, the same pair ---------------------
TVerificationExample BeamColumnAISI(const TEngineProcedures &aEngine)
{
    using namespace stocky;
    // Works the built-up member step by step. It covers slenderness, the modified slenderness for
    // fastener spacing a, the LRFD compression and flexural strengths, and the linear H1.2
    // interaction. The distortional strengths are left to the run, as x.note explains.
    TVerificationExample x;
    x.id = QStringLiteral("verify-beamcolumn-aisi");
    x.title = {"Beam-column, AISI S100: the built-up member under compression and bending, H1.2",
               "Внецентренно сжатый элемент, AISI S100: составной элемент при сжатии с изгибом, H1.2"};
    // a is the spacing of intermediate fasteners in cm. The run receives it as
    // FastSpacingContBuildUp.
    constexpr double L = 150, N = 40, M = 200, a = 30;
    x.inputs = {QStringLiteral("The pair of Example 14; K<sub>x</sub>L<sub>x</sub> = K<sub>y</sub>L<sub>y</sub> = K<sub>t</sub>L<sub>t</sub> = 150 cm; "
                               "intermediate fasteners a = 30 cm apart; P = 40 kN, M = 200 kN·cm; C<sub>b</sub> = 1; LRFD; "
                               "E = 20300 kN/cm², G = E/2.6; no holes; Method (a) of F2.1.1 for F<sub>cre</sub>.") + StockyPairTorsionInputs(aEngine).en,
                QStringLiteral("Пара из примера 14; K<sub>x</sub>L<sub>x</sub> = K<sub>y</sub>L<sub>y</sub> = K<sub>t</sub>L<sub>t</sub> = 150 см; "
                               "промежуточные соединения через a = 30 см; P = 40 кН, M = 200 кН·см; C<sub>b</sub> = 1; LRFD; "
                               "E = 20300 кН/см², G = E/2,6; без отверстий; метод (a) из F2.1.1 для F<sub>cre</sub>.") + StockyPairTorsionInputs(aEngine).ru};
    x.note = {GrossNote.en + QStringLiteral(" The distortional strengths P<sub>nd</sub> and M<sub>nd</sub> (AISI S100 E4, F4) are not worked by hand: "
                                            "for these stocky lips they do not reduce the strengths below the values shown (the program's run reports "
                                            "P<sub>nd</sub> = A·F<sub>y</sub> and M<sub>nd</sub> = S<sub>f</sub>·F<sub>y</sub>)."),
              GrossNote.ru + QStringLiteral(" Прочности по форме потери устойчивости сечения P<sub>nd</sub> и M<sub>nd</sub> (AISI S100 E4, F4) вручную не "
                                            "вычисляются: для этих коротких жёстких отгибов они не ниже показанных (расчёт программой даёт "
                                            "P<sub>nd</sub> = A·F<sub>y</sub> и M<sub>nd</sub> = S<sub>f</sub>·F<sub>y</sub>).")};
    x.drawing = QStringLiteral("drawings/VERIFY_BEAMCOLUMN_PAIR.png");
    // The single channel's properties are kept here because r_i below needs them.
    const TStockyHand one = StockyGrossByHand(x);
    const TPairHand pair = StockyPairByHand(x, one);
    // lx and ly are about the pair's stronger and weaker axes. L stands for every K·L because each
    // K is set to 1 in the run.
    const double lx = L / std::sqrt(pair.Iy / pair.A), ly = L / std::sqrt(pair.Iz / pair.A);
    const double lmax = step(x, {"Largest slenderness of the pair", "Наибольшая гибкость пары"},
                             QStringLiteral("(KL/r)<sub>max</sub> = max(%1, %2)").arg(n4(lx), n4(ly)), std::max(lx, ly), QString());
    // The smaller of the channel's two second moments gives its least radius of gyration.
    const double ri = step(x, {"Least radius of gyration of one channel", "Наименьший радиус инерции одного швеллера"},
                           QStringLiteral("r<sub>i</sub> = √(I<sub>y,1</sub>/A<sub>1</sub>)"), std::sqrt(std::min(one.Ix, one.Iy) / one.A),
                           QStringLiteral("cm"));
    // Combines the pair's weak-axis slenderness with a/r_i. For example, 60 and 25 give √(3600 +
    // 625) ≈ 65.0.
    const double lm = step(x, {"AISI S100 I1.2 (I1.2-1): modified slenderness", "AISI S100 I1.2 (I1.2-1): приведённая гибкость"},
                           QStringLiteral("(KL/r)<sub>m</sub> = √((K<sub>y</sub>L<sub>y</sub>/r<sub>y</sub>)² + (a/r<sub>i</sub>)²)"),
                           std::sqrt(ly * ly + (a / ri) * (a / ri)), QString());
    // The larger of (KL/r)_max and (KL/r)_m governs F_e.
    const double fe = step(x, {"AISI S100 (E2.1-1) with the governing slenderness", "AISI S100 (E2.1-1) по определяющей гибкости"},
                           QStringLiteral("F<sub>e</sub> = π²E/max((KL/r)<sub>max</sub>, (KL/r)<sub>m</sub>)²"),
                           Pi * Pi * EAisi / std::pow(std::max(lmax, lm), 2), QStringLiteral("kN/cm²"));
    // J and C_w come from the program's gross properties, as in the EC3 torsion helper.
    const TGrossSectionPropertiesDouble &pg = StockyPairProgramGross(aEngine);
    const double G = EAisi / (2 * (1 + Nu));
    const double r02 = step(x, {"Polar radius of gyration, shear centre at the centroid", "Полярный радиус инерции, центр изгиба в центре тяжести"},
                            QStringLiteral("r<sub>0</sub>² = r<sub>x</sub>² + r<sub>y</sub>² = (I<sub>y</sub> + I<sub>z</sub>)/A"), (pair.Iy + pair.Iz) / pair.A,
                            QStringLiteral("cm²"));
    // K_t·L_t is L here. σ_t is a stress, so the force form used for EC3 is also divided by A.
    const double st = step(x, {"AISI S100 (E2.2-2): torsional buckling stress, G = E/2.6", "AISI S100 (E2.2-2): критическое напряжение крутильной формы, G = E/2,6"},
                           QStringLiteral("σ<sub>t</sub> = (G·J + π²·E·C<sub>w</sub>/(K<sub>t</sub>L<sub>t</sub>)²)/(A·r<sub>0</sub>²)"),
                           (G * pg.IIt + Pi * Pi * EAisi * pg.IIw / (L * L)) / (pair.A * r02), QStringLiteral("kN/cm²"));
    // The smaller of the flexural and the torsional stress sets λ_c.
    const double fecr = std::min(fe, st);
    // Only the inelastic form of (E2-2) is computed. Since λ_c² = F_y/F_e, 0.658 is raised to
    // fy/fecr directly. The label's λ_c ≤ 1.5 must hold for these inputs for the value to be
    // right.
    const double fn = step(x, {"AISI S100 E2 (E2-2), λ<sub>c</sub> = √(F<sub>y</sub>/min(F<sub>e</sub>, σ<sub>t</sub>)) = " + n4(std::sqrt(fy / fecr)) + " ≤ 1.5",
                               "AISI S100 E2 (E2-2), λ<sub>c</sub> = √(F<sub>y</sub>/min(F<sub>e</sub>, σ<sub>t</sub>)) = " + QString(n4(std::sqrt(fy / fecr))).replace('.', ',') + " ≤ 1,5"},
                           QStringLiteral("F<sub>n</sub> = 0.658<sup>λ<sub>c</sub>²</sup>·F<sub>y</sub>"), std::pow(0.658, fy / fecr) * fy, QStringLiteral("kN/cm²"));
    // Flat widths are the outside dimension less two (r + t). With the printed b = 5 cm and r = t
    // = 0.3 cm, w = 5 − 1.2 = 3.8 cm.
    const double wFl = bg - 2 * (r + t), wWeb = hg - 2 * (r + t);
    const double Sn = 1.28 * std::sqrt(EAisi / fn);
    // A display step whose return value is dropped. A ratio (w/t)/(0.328·S) at or below 1 shows
    // the flange as fully effective at F_n.
    step(x, {"At F<sub>n</sub> every element is fully effective: the flanges by the edge-stiffener rule of Appendix 1, w/t ≤ 0.328·S with S = 1.28·√(E/F<sub>n</sub>) = " + n4(Sn)
                 + "; the webs by the stiffened-element rule of Appendix 1, λ = 0.526·(h/t)·√(F<sub>n</sub>/E) = " + n4(0.526 * wWeb / t * std::sqrt(fn / EAisi)) + " ≤ 0.673",
             "При F<sub>n</sub> все элементы полностью эффективны: полки по правилу приложения 1 для элементов с отгибом, w/t ≤ 0,328·S при S = 1,28·√(E/F<sub>n</sub>) = "
                 + QString(n4(Sn)).replace('.', ',') + "; стенки по правилу приложения 1 для подкреплённых элементов, λ = 0,526·(h/t)·√(F<sub>n</sub>/E) = "
                 + QString(n4(0.526 * wWeb / t * std::sqrt(fn / EAisi))).replace('.', ',') + " ≤ 0,673"},
         QStringLiteral("(w/t)/(0.328·S) = (%1/%2)/(0.328·%3)").arg(n4(wFl), n4(t), n4(Sn)), (wFl / t) / (0.328 * Sn), QString());
    // A_e = A follows from the step above, and 0.85 is the LRFD φ_c.
    const double pa = step(x, {"AISI S100 (E2-1), A<sub>e</sub> = A; LRFD φ<sub>c</sub> = 0.85", "AISI S100 (E2-1), A<sub>e</sub> = A; LRFD φ<sub>c</sub> = 0,85"},
                           QStringLiteral("P<sub>a</sub> = φ<sub>c</sub>·A·F<sub>n</sub>"), 0.85 * pair.A * fn, QStringLiteral("kN"));
    // σ_ey uses the modified slenderness lm, not ly.
    const double sey = Pi * Pi * EAisi / (lm * lm);
    // C_b = 1 drops out of the product. r_0 is the square root of r02, and S_f is the pair's W.
    const double feLT = step(x, {"AISI S100 F2.1.1 (F2.1.1-1), Method (a), σ<sub>ey</sub> = π²E/(KL/r)<sub>m</sub>² = " + n4(sey) + " kN/cm², C<sub>b</sub> = 1",
                                 "AISI S100 F2.1.1 (F2.1.1-1), метод (a), σ<sub>ey</sub> = π²E/(KL/r)<sub>m</sub>² = " + QString(n4(sey)).replace('.', ',') + " кН/см², C<sub>b</sub> = 1"},
                             QStringLiteral("F<sub>cre</sub> = C<sub>b</sub>·r<sub>0</sub>·A·√(σ<sub>ey</sub>·σ<sub>t</sub>)/S<sub>f</sub>"),
                             std::sqrt(r02) * pair.A * std::sqrt(sey * st) / pair.W, QStringLiteral("kN/cm²"));
    // Three ranges of F_cre: at or above 2.78·F_y, F_n = F_y; at or below 0.56·F_y, F_n = F_cre;
    // between them the (10/9) form applies. For example, F_cre = 2·F_y gives (10/9)·(1 −
    // 10/72)·F_y ≈ 0.957·F_y.
    const double fc = feLT >= 2.78 * fy ? fy : feLT <= 0.56 * fy ? feLT : 10.0 / 9 * fy * (1 - 10 * fy / (36 * feLT));
    // The label chooses between the (F2.1-2) and (F2.1-3) texts with the same 2.78·F_y test used
    // for fc. The value shown is fc.
    step(x, {feLT >= 2.78 * fy ? QStringLiteral("(F2.1-2): F<sub>cre</sub> ≥ 2.78·F<sub>y</sub>, so F<sub>n</sub> = F<sub>y</sub>")
                               : QStringLiteral("(F2.1-3): F<sub>n</sub> = (10/9)·F<sub>y</sub>·(1 − 10·F<sub>y</sub>/(36·F<sub>cre</sub>))"),
             feLT >= 2.78 * fy ? QStringLiteral("(F2.1-2): F<sub>cre</sub> ≥ 2,78·F<sub>y</sub>, поэтому F<sub>n</sub> = F<sub>y</sub>")
                               : QStringLiteral("(F2.1-3): F<sub>n</sub> = (10/9)·F<sub>y</sub>·(1 − 10·F<sub>y</sub>/(36·F<sub>cre</sub>))")},
         QStringLiteral("F<sub>n</sub>"), fc, QStringLiteral("kN/cm²"));
    // S is taken at F_y here, unlike the compression step, which used F_n.
    const double S0 = 1.28 * std::sqrt(EAisi / fy);
    // dl is the lip's flat length: the lip dimension less r + t.
    const double t4 = t * t * t * t, dl = cg - (r + t);
    // R_I = I_s/I_a, capped at 1, where I_s = dl³·t/12 and I_a is the smaller bound. max(…, 0)
    // keeps the cube non-negative. When w/t ≤ 0.328·S the first bound is 0, the quotient is +∞ in
    // doubles, and min gives R_I = 1.
    const double RI = std::min(1.0, dl * dl * dl * t / 12 / std::min(399 * t4 * std::pow(std::max(wFl / t / S0 - 0.328, 0.0), 3), t4 * (115 * wFl / t / S0 + 5)));
    // k = (4.82 − 5·D/w)·R_I + 0.43, capped at 4, where D is the whole lip dimension cg.
    const double kF = std::min(4.0, (4.82 - 5 * cg / wFl) * RI + 0.43);
    // A display step. Its value, the compression flange's slenderness λ at F_y, is not kept.
    step(x, {"At F<sub>y</sub> the compression flange is fully effective: the edge-stiffener rule of Appendix 1 gives R<sub>I</sub> = " + n4(RI) + ", k = " + n4(kF)
                 + "; the lips (k = 0.43) and the webs in bending (ψ = −1, k = 24) are fully effective too, so S<sub>e</sub> = S<sub>f</sub>",
             "При F<sub>y</sub> сжатая полка полностью эффективна: правило приложения 1 для элементов с отгибом даёт R<sub>I</sub> = " + QString(n4(RI)).replace('.', ',') + ", k = "
                 + QString(n4(kF)).replace('.', ',') + "; отгибы (k = 0,43) и стенки при изгибе (ψ = −1, k = 24) тоже полностью эффективны, поэтому S<sub>e</sub> = S<sub>f</sub>"},
         QStringLiteral("λ = (1.052/√k)·(w/t)·√(F<sub>y</sub>/E)"), 1.052 / std::sqrt(kF) * (wFl / t) * std::sqrt(fy / EAisi), QString());
    // With S_e = S_f, both nominal moments are S_f times a stress. M_a therefore takes 0.90 times
    // S_f times the smaller of fc and F_y.
    const double ma = step(x, {"AISI S100 F2.1 and F3 (M<sub>ne</sub> = S<sub>f</sub>·F<sub>n</sub>, M<sub>nl</sub> = S<sub>e</sub>·F<sub>y</sub>); LRFD φ<sub>b</sub> = 0.90",
                               "AISI S100 F2.1 и F3 (M<sub>ne</sub> = S<sub>f</sub>·F<sub>n</sub>, M<sub>nl</sub> = S<sub>e</sub>·F<sub>y</sub>); LRFD φ<sub>b</sub> = 0,90"},
                           QStringLiteral("M<sub>a</sub> = φ<sub>b</sub>·min(S<sub>f</sub>·F<sub>n</sub>, S<sub>f</sub>·F<sub>y</sub>)"),
                           0.9 * std::min(pair.W * fc, pair.W * fy), QStringLiteral("kN·cm"));
    // Unlike the EC3 and SP 260 examples, H1.2 here is a plain linear sum with no exponent.
    Governing(x, RowAISI_H12, {"AISI S100 H1.2 (H1.2-1), combined compressive axial load and bending",
                               "AISI S100 H1.2 (H1.2-1), совместное действие сжатия и изгиба"},
              QStringLiteral("P/P<sub>a</sub> + M/M<sub>a</sub> = %1/%2 + %3/%4").arg(n4(N), n4(pa), n4(M), n4(ma)), N / pa + M / ma);

    ScopedScriptedMessages messages;
    UseDesignCode(CodeAISI);
    TBeamColumnInput in = StockyPairInput(x.id, L, N, M);
    // The AISI fields are set on top of StockyPairInput. Each K is 1 and each length is L,
    // matching the hand steps.
    in.M_AISI = M;
    in.KxcAI = in.KycAI = in.KtAI = 1;
    in.LxAI = in.LyAI = in.LtAI = in.Lm = L;
    in.FastSpacingContBuildUp = a;
    // CbModeAISI here and o.prASDLRFD below are both set to 1. The hand steps assume C_b = 1 and
    // the LRFD factors 0.85 and 0.90.
    in.CbModeAISI = 1;
    TBeamColumnOptions o = BeamColumnOptionsFromState();
    o.prASDLRFD = 1;
    const auto res = CalculateBeamColumn(in, o, aEngine);
    if (!Ran(x, res.has_value(), messages.boxes))
        return x;
    RecordRows(x, res->rows);
    compare(x, QStringLiteral("LambdaMax"), QStringLiteral("(KL/r)<sub>max</sub>"), QString(), res->v["LambdaMax"], lmax);
    compare(x, QStringLiteral("Fef"), QStringLiteral("F<sub>e</sub>"), QStringLiteral("kN/cm²"), res->v["Fef"], fe);
    // S_f is compared with the hand pair's W; both stand for the same elastic modulus.
    compare(x, QStringLiteral("Sf"), QStringLiteral("S<sub>f</sub>"), QStringLiteral("cm³"), res->v["Sf"], pair.W);
    compare(x, QStringLiteral("FeT"), QStringLiteral("σ<sub>t</sub>"), QStringLiteral("kN/cm²"), res->v["FeT"], st);
    compare(x, QStringLiteral("Pa"), QStringLiteral("P<sub>a</sub>"), QStringLiteral("kN"), res->v["Pa"], pa);
    compare(x, QStringLiteral("MMa"), QStringLiteral("M<sub>a</sub>"), QStringLiteral("kN·cm"), res->v["MMa"], ma);
    return x;
}

// ---- B-3: the Beam-Column window, SP 16, the same pair --------------------
TVerificationExample BeamColumnSP16(const TEngineProcedures &aEngine)
{
    using namespace stocky;
    // Checks strength by (106) and out-of-plane stability by (111) through the factor c of
    // 9.2.4–9.2.5. γ_c = 1.0 and γ_m = 1.05 are literals here and are given the same values on the
    // run.
    TVerificationExample x;
    x.id = QStringLiteral("verify-beamcolumn-sp16");
    x.title = {"Beam-column, SP 16.13330: strength (106) and stability out of the plane of the moment (111)",
               "Внецентренно сжатый элемент, СП 16.13330: прочность (106) и устойчивость из плоскости действия момента (111)"};
    constexpr double L = 150, N = 40, M = 200;
    x.inputs = {QStringLiteral("The pair of Example 14; l<sub>ef,x</sub> = l<sub>ef,y</sub> = 150 cm; N = 40 kN; loading by moments, "
                               "M = 200 kN·cm for strength and buckling, the strength check for the given moment chosen; "
                               "γ<sub>c</sub> = 1.0 for both; γ<sub>m</sub> = 1.05; E = 20600 kN/cm²; no holes; the largest moment in the middle third "
                               "M<sub>x</sub> = 200 kN·cm; l<sub>ef</sub> for φ<sub>b</sub> 100 cm (the window's default; not used: φ<sub>b</sub> enters c "
                               "only through (113) and (114), for m<sub>x</sub> &gt; 5)."),
                QStringLiteral("Пара из примера 14; l<sub>ef,x</sub> = l<sub>ef,y</sub> = 150 см; N = 40 кН; нагружение моментами, "
                               "M = 200 кН·см для прочности и устойчивости, проверка прочности на заданный момент включена; "
                               "γ<sub>c</sub> = 1,0 для обеих; γ<sub>m</sub> = 1,05; E = 20600 кН/см²; без отверстий; наибольший момент в средней трети "
                               "M<sub>x</sub> = 200 кН·см; l<sub>ef</sub> для φ<sub>b</sub> 100 см (значение окна по умолчанию; не используется: φ<sub>b</sub> "
                               "входит в c только через (113) и (114), при m<sub>x</sub> &gt; 5).")};
    x.note = {GrossNote.en + QStringLiteral(" The section is fully effective (A<sub>eff</sub> = A, W<sub>eff</sub> = W)."),
              GrossNote.ru + QStringLiteral(" Сечение полностью эффективно (A<sub>eff</sub> = A, W<sub>eff</sub> = W).")};
    x.drawing = QStringLiteral("drawings/VERIFY_BEAMCOLUMN_PAIR.png");
    const TPairHand pair = StockyPairByHand(x, StockyGrossByHand(x));
    // This 1.05 must equal o.GammaM set below, or R_y differs between the hand steps and the run.
    const double Ry = step(x, {"Design strength", "Расчётное сопротивление"},
                           QStringLiteral("R<sub>y</sub> = R<sub>yn</sub>/γ<sub>m</sub> = 23.5/1.05"), fy / 1.05, QStringLiteral("kN/cm²"));
    // As in the SP 260 example, x uses the pair's I_y and y its I_z, with the modulus ESp.
    const double lbX = step(x, {"Conditional slenderness about x, SP 16.13330 7.1.3", "Условная гибкость относительно x, СП 16.13330 7.1.3"},
                            QStringLiteral("λ̄<sub>x</sub> = l<sub>ef,x</sub>/√(I<sub>y</sub>/A)·√(R<sub>y</sub>/E)"),
                            L / std::sqrt(pair.Iy / pair.A) * std::sqrt(Ry / ESp), QString());
    const double lbY = step(x, {"Conditional slenderness about y", "Условная гибкость относительно y"},
                            QStringLiteral("λ̄<sub>y</sub> = l<sub>ef,y</sub>/√(I<sub>z</sub>/A)·√(R<sub>y</sub>/E)"),
                            L / std::sqrt(pair.Iz / pair.A) * std::sqrt(Ry / ESp), QString());
    // Strength under the given moment, compared with the run's row RowSP16_106eff.
    const double strength = step(x, {"SP 16.13330 (106), row 4", "СП 16.13330 (106), строка 4"},
                                 QStringLiteral("(M/W<sub>eff</sub> + N/A<sub>eff</sub>)/(R<sub>y</sub>·γ<sub>c</sub>)"),
                                 (M / pair.W + N / pair.A) / (Ry * 1.0), QString());
    // SP 16.13330 9.2.4, 9.2.5: stability out of the plane of the moment.
    const double mx = step(x, {"SP 16.13330 9.2.4: relative eccentricity of the out-of-plane check, e = M<sub>x</sub>/N (no shift of the centroid)",
                               "СП 16.13330 9.2.4: относительный эксцентриситет для проверки из плоскости, e = M<sub>x</sub>/N (смещения центра тяжести нет)"},
                           QStringLiteral("m<sub>x</sub> = e·A<sub>eff</sub>/W<sub>eff</sub> = (%1/%2)·%3/%4").arg(n4(M), n4(N), n4(pair.A), n4(pair.W)),
                           (M / N) * pair.A / pair.W, QString());
    // λ_c appears only in the label. The step's value is λ_y = l_ef,y/i_y of the gross section,
    // and β = 1 is assumed in c below.
    const double ly = L / std::sqrt(pair.Iz / pair.A), lc = 3.14 * std::sqrt(ESp / Ry);
    step(x, {"Table 21: β = 1 because λ̄<sub>y</sub> ≤ 3.14, that is λ<sub>y</sub> ≤ λ<sub>c</sub> = 3.14·√(E/R<sub>y</sub>) = " + n4(lc)
                 + " (the program compares λ̄<sub>y</sub> with 3.14); i<sub>y</sub> of the gross section",
             "табл. 21: β = 1, так как λ̄<sub>y</sub> ≤ 3,14, то есть λ<sub>y</sub> ≤ λ<sub>c</sub> = 3,14·√(E/R<sub>y</sub>) = "
                 + QString(n4(lc)).replace('.', ',') + " (программа сравнивает λ̄<sub>y</sub> с 3,14); i<sub>y</sub> сечения брутто"},
         QStringLiteral("λ<sub>y</sub> = l<sub>ef,y</sub>/i<sub>y</sub>"), ly, QString());
    // 0.65 + 0.05·m_x is used without testing m_x, so it holds only while 1 < m_x ≤ 5, as the
    // label says. For example, m_x = 2 gives α = 0.75.
    const double alpha = step(x, {"Table 21, 1 &lt; m<sub>x</sub> ≤ 5", "табл. 21, 1 &lt; m<sub>x</sub> ≤ 5"},
                              QStringLiteral("α = 0.65 + 0.05·m<sub>x</sub>"), 0.65 + 0.05 * mx, QString());
    // β = 1 appears as the numerator 1. With m_x = 2 and α = 0.75, c = 1/(1 + 1.5) = 0.4.
    const double c = step(x, {"SP 16.13330 9.2.5; c<sub>max</sub> of 9.2.5 limits c only above λ̄<sub>y</sub> = 3.14, so it does not apply here",
                              "СП 16.13330 9.2.5; c<sub>max</sub> по 9.2.5 ограничивает c только при λ̄<sub>y</sub> более 3,14, поэтому здесь не применяется"},
                          QStringLiteral("c = β/(1 + α·m<sub>x</sub>)"), 1 / (1 + alpha * mx), QString());
    // φ_y is taken from PhiByHand directly, with no λ̄ < 0.4 branch as in the SP 260 example.
    const double phiY = PhiByHand(x, 0.04, 0.09, lbY, QStringLiteral("b"), QStringLiteral("y"));
    // c·φ_y·A_eff·R_y·γ_c with γ_c = 1.0, tied to the run's row RowSP16_111.
    Governing(x, RowSP16_111, {"SP 16.13330 (111), stability out of the plane of the moment",
                               "СП 16.13330 (111), устойчивость из плоскости действия момента"},
              QStringLiteral("N/(c·φ<sub>y</sub>·A<sub>eff</sub>·R<sub>y</sub>·γ<sub>c</sub>)"), N / (c * phiY * pair.A * Ry * 1.0));

    ScopedScriptedMessages messages;
    UseDesignCode(CodeSP16);
    // Among these examples, only this run calls ResetBeamColumnNoteShown, and it does so after
    // choosing the code.
    ResetBeamColumnNoteShown();
    TBeamColumnInput in = StockyPairInput(x.id, L, N, M);
    // TypeOfLoadingSP is set to 2. The three moment fields below all take M, because the hand
    // steps use one moment throughout.
    in.TypeOfLoadingSP = 2;
    in.M_buckl = in.M_prochn = in.Mxmx = M;
    in.prStrengthCheckSP16 = true;
    // Both γ_c fields equal the 1.0 written into the hand ratios.
    in.GammaCcom = in.GammaCstrength = 1.0;
    TBeamColumnOptions o = BeamColumnOptionsFromState();
    o.GammaM = 1.05;
    const auto res = CalculateBeamColumn(in, o, aEngine);
    if (!Ran(x, res.has_value(), messages.boxes))
        return x;
    RecordRows(x, res->rows);
    compare(x, QStringLiteral("LambdaFicX"), QStringLiteral("λ̄<sub>x</sub>"), QString(), res->v["LambdaFicX"], lbX);
    compare(x, QStringLiteral("LambdaFicY"), QStringLiteral("λ̄<sub>y</sub>"), QString(), res->v["LambdaFicY"], lbY);
    compare(x, QStringLiteral("row106"), QStringLiteral("(106)"), QString(), res->rows[RowSP16_106eff].value, strength);
    compare(x, QStringLiteral("c111"), QStringLiteral("c"), QString(), res->v["c111"], c);
    compare(x, QStringLiteral("fiY"), QStringLiteral("φ<sub>y</sub>"), QString(), res->v["fiY"], phiY);
    return x;
}

} // namespace verification
