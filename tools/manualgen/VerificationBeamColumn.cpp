// The worked examples of the Beam-Column window: the pair of stocky channels
// by each code.
#include "VerificationKit.h"

#include <algorithm>
#include <cmath>

#include "beamcolumn/BeamColumnCalculation.h"
#include "beamcolumn/BeamColumnState.h"
#include "common/DesignCodes.h"

namespace verification {

// Inputs of the beam-column runs on the stocky pair.
TBeamColumnInput StockyPairInput(const QString &aName, double aL, double aN, double aM)
{
    using namespace stocky;
    TBeamColumnInput in;
    in.ElementName = aName;
    in.fy = fy;
    in.fu = fu;
    in.L = aL;
    in.N = aN;
    in.ProfileType = TProfileType::DoubleLippedChannelFlate;
    in.SingleDouble = 2;
    in.Geometry = {hg, tg, bg, cg, r, 0.0};
    in.MyEd = in.MysEd = in.Mstr = in.Mbuckl = aM;
    in.LcrYEC = in.LcrZEC = in.LcrT = in.LcrLT = aL;
    in.Lefx = in.Lefy = in.LefTT = aL;
    in.kEnd = in.kw = 1;
    in.C1 = 1.13;
    in.C2 = 0.45;
    return in;
}

// ---- B-1: the Beam-Column window, EC3, the pair of stocky channels -------
TVerificationExample BeamColumnEC3(const TEngineProcedures &aEngine)
{
    using namespace stocky;
    TVerificationExample x;
    x.id = QStringLiteral("verify-beamcolumn-ec3");
    x.title = {"Beam-column, EN 1993-1-3 / EN 1993-1-1: flexural buckling and cross-section resistance",
               "Внецентренно сжатый элемент, EN 1993-1-3 / EN 1993-1-1: устойчивость и прочность сечения"};
    constexpr double L = 150, N = 40, M = 200;
    x.inputs = {QStringLiteral("Two lipped channels back to back without gap, each as in example 1 (h = 10 cm, b<sub>f</sub> = 5 cm, "
                               "c = 1.5 cm, t = 0.3 cm, r = 0.3 cm); f<sub>y</sub> = 23.5 kN/cm²; L = 150 cm, "
                               "L<sub>cr,y</sub> = L<sub>cr,z</sub> = L<sub>cr,T</sub> = L<sub>cr,LT</sub> = 150 cm; N = 40 kN, "
                               "M<sub>y,Ed</sub> = M<sub>y,s,Ed</sub> = 200 kN·cm; γ<sub>M0</sub> = γ<sub>M1</sub> = 1.0; no holes."),
                QStringLiteral("Два швеллера с отгибами спинками друг к другу без зазора, каждый как в примере 1 (h = 10 см, "
                               "b<sub>f</sub> = 5 см, c = 1,5 см, t = 0,3 см, r = 0,3 см); f<sub>y</sub> = 23,5 кН/см²; L = 150 см, "
                               "L<sub>cr,y</sub> = L<sub>cr,z</sub> = L<sub>cr,T</sub> = L<sub>cr,LT</sub> = 150 см; N = 40 кН, "
                               "M<sub>y,Ed</sub> = M<sub>y,s,Ed</sub> = 200 кН·см; γ<sub>M0</sub> = γ<sub>M1</sub> = 1,0; без отверстий.")};
    x.note = {GrossNote.en + QStringLiteral(" Every plate is fully effective (example 1), so A<sub>eff</sub> = A and "
                                                  "W<sub>eff</sub> = W. Buckling curve a about y–y and b about z–z for the pair."),
              GrossNote.ru + QStringLiteral(" Все пластины полностью эффективны (пример 1), поэтому A<sub>eff</sub> = A и "
                                                  "W<sub>eff</sub> = W. Кривая устойчивости a относительно y–y и b относительно z–z для пары.")};
    x.drawing = QStringLiteral("drawings/VERIFY_BEAMCOLUMN_PAIR.png");
    const TPairHand pair = StockyPairByHand(x, StockyGrossByHand(x));
    const double A = pair.A, Iy = pair.Iy, Iz = pair.Iz, W = pair.W;
    const double ncrY = Pi * Pi * E * Iy / (L * L), ncrZ = Pi * Pi * E * Iz / (L * L);
    const double lamY = step(x, {"EN 1993-1-1 (6.50), N<sub>cr,y</sub> = π²EI<sub>y</sub>/L<sub>cr,y</sub>²", "EN 1993-1-1 (6.50), N<sub>cr,y</sub> = π²EI<sub>y</sub>/L<sub>cr,y</sub>²"},
                             QStringLiteral("λ̄<sub>y</sub> = √(A·f<sub>y</sub>/N<sub>cr,y</sub>), N<sub>cr,y</sub> = %1 kN").arg(n4(ncrY)),
                             std::sqrt(A * fy / ncrY), QString());
    const double lamZ = step(x, {"The same about z–z", "То же относительно z–z"},
                             QStringLiteral("λ̄<sub>z</sub> = √(A·f<sub>y</sub>/N<sub>cr,z</sub>), N<sub>cr,z</sub> = %1 kN").arg(n4(ncrZ)),
                             std::sqrt(A * fy / ncrZ), QString());
    const auto chi = [&](double alpha, double lam, const QString &axis) {
        const double phi = 0.5 * (1 + alpha * (lam - 0.2) + lam * lam);
        return step(x, {"EN 1993-1-1 (6.49), α = " + n4(alpha), "EN 1993-1-1 (6.49), α = " + n4(alpha).replace('.', ',')},
                    QStringLiteral("χ<sub>%1</sub> = 1/(Φ + √(Φ² − λ̄²)), Φ = %2").arg(axis, n4(phi)),
                    std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lam * lam))), QString());
    };
    const double chiY = chi(0.21, lamY, QStringLiteral("y")), chiZ = chi(0.34, lamZ, QStringLiteral("z"));
    const double ncRd = step(x, {"EN 1993-1-3 6.1.9", "EN 1993-1-3 6.1.9"}, QStringLiteral("N<sub>c,Rd</sub> = A·f<sub>y</sub>/γ<sub>M0</sub>"),
                             A * fy, QStringLiteral("kN"));
    const double mcRd = step(x, {"EN 1993-1-3 6.1.4.1", "EN 1993-1-3 6.1.4.1"}, QStringLiteral("M<sub>c,Rd</sub> = W·f<sub>y</sub>/γ<sub>M0</sub>"),
                             W * fy, QStringLiteral("kN·cm"));
    const double strength = step(x, {"EN 1993-1-3 (6.25)", "EN 1993-1-3 (6.25)"},
                                 QStringLiteral("N/N<sub>c,Rd</sub> + M<sub>y,s,Ed</sub>/M<sub>c,Rd</sub>"), N / ncRd + M / mcRd, QString());

    ScopedScriptedMessages messages;
    UseDesignCode(CodeEC3);
    TBeamColumnInput in = StockyPairInput(x.id, L, N, M);
    TBeamColumnOptions o = BeamColumnOptionsFromState();
    o.GammaM0 = o.GammaM1 = 1.0;
    const auto res = CalculateBeamColumn(in, o, aEngine);
    if (!Ran(x, res.has_value(), messages.boxes))
        return x;
    compare(x, QStringLiteral("Ag"), QStringLiteral("A"), QStringLiteral("cm²"), res->v["Ag"], A);
    compare(x, QStringLiteral("LambdaEC_y"), QStringLiteral("λ̄<sub>y</sub>"), QString(), res->v["LambdaEC_y"], lamY);
    compare(x, QStringLiteral("LambdaEC_z"), QStringLiteral("λ̄<sub>z</sub>"), QString(), res->v["LambdaEC_z"], lamZ);
    compare(x, QStringLiteral("hi_4"), QStringLiteral("χ<sub>y</sub>"), QString(), res->v["hi_4"], chiY);
    compare(x, QStringLiteral("hi_5"), QStringLiteral("χ<sub>z</sub>"), QString(), res->v["hi_5"], chiZ);
    compare(x, QStringLiteral("NcRd"), QStringLiteral("N<sub>c,Rd</sub>"), QStringLiteral("kN"), res->v["NcRd"], ncRd);
    compare(x, QStringLiteral("McyRdmin"), QStringLiteral("M<sub>c,Rd</sub>"), QStringLiteral("kN·cm"), res->v["McyRdmin"], mcRd);
    compare(x, QStringLiteral("row1"), QStringLiteral("N/N<sub>c,Rd</sub> + M/M<sub>c,Rd</sub>"), QString(),
            res->rows[RowEC3Strength].value, strength);
    return x;
}

// ---- B-4: the Beam-Column window, SP 260, the same pair ------------------
TVerificationExample BeamColumnSP260(const TEngineProcedures &aEngine)
{
    using namespace stocky;
    TVerificationExample x;
    x.id = QStringLiteral("verify-beamcolumn-sp260");
    x.title = {"Beam-column, SP 260.1325800: flexural buckling and strength, (7.77)",
               "Внецентренно сжатый элемент, СП 260.1325800: устойчивость и прочность, (7.77)"};
    constexpr double L = 150, N = 40, M = 200;
    x.inputs = {QStringLiteral("The pair of example 13; l<sub>ef,x</sub> = l<sub>ef,y</sub> = l<sub>ef,T</sub> = 150 cm; N = 40 kN, "
                               "M = 200 kN·cm (strength and buckling); γ<sub>c</sub> = 0.9 for both; E = 20600 kN/cm²; "
                               "γ<sub>m</sub> = 1.025 because R<sub>yn</sub> < 35 kN/cm²; no holes."),
                QStringLiteral("Пара из примера 13; l<sub>ef,x</sub> = l<sub>ef,y</sub> = l<sub>ef,T</sub> = 150 см; N = 40 кН, "
                               "M = 200 кН·см (прочность и устойчивость); γ<sub>c</sub> = 0,9 для обеих проверок; E = 20600 кН/см²; "
                               "γ<sub>m</sub> = 1,025, так как R<sub>yn</sub> < 35 кН/см²; без отверстий.")};
    x.note = {GrossNote.en + QStringLiteral(" The section is fully effective (A<sub>eff</sub> = A<sub>g</sub>, W<sub>eff</sub> = W). "
                                            "Section type a about x, b about y; φ = 1 below λ̄ = 0.6 (SP 16.13330 7.1.3)."),
              GrossNote.ru + QStringLiteral(" Сечение полностью эффективно (A<sub>eff</sub> = A<sub>g</sub>, W<sub>eff</sub> = W). "
                                            "Тип сечения a относительно x, b относительно y; φ = 1 при λ̄ < 0,6 (СП 16.13330 7.1.3).")};
    x.drawing = QStringLiteral("drawings/VERIFY_BEAMCOLUMN_PAIR.png");
    const TPairHand pair = StockyPairByHand(x, StockyGrossByHand(x));
    const double Ry = step(x, {"Design strength", "Расчётное сопротивление"},
                           QStringLiteral("R<sub>y</sub> = R<sub>yn</sub>/γ<sub>m</sub> = 23.5/1.025"), fy / 1.025, QStringLiteral("kN/cm²"));
    const double lx = L / std::sqrt(pair.Iy / pair.A), ly = L / std::sqrt(pair.Iz / pair.A);
    const double lbX = step(x, {"Conditional slenderness about x", "Условная гибкость относительно x"},
                            QStringLiteral("λ̄<sub>x</sub> = l<sub>ef,x</sub>/i<sub>x</sub>·√(R<sub>y</sub>·A<sub>eff</sub>/(E·A<sub>g</sub>)) = %1·√(R<sub>y</sub>/E)").arg(n4(lx)),
                            lx * std::sqrt(Ry / ESp), QString());
    const double lbY = step(x, {"Conditional slenderness about y", "Условная гибкость относительно y"},
                            QStringLiteral("λ̄<sub>y</sub> = %1·√(R<sub>y</sub>/E)").arg(n4(ly)), ly * std::sqrt(Ry / ESp), QString());
    const double phiX = lbX < 0.6 ? 1.0 : PhiByHand(x, 0.03, 0.06, lbX, QStringLiteral("a"));
    const double phiY = lbY < 0.6 ? 1.0 : PhiByHand(x, 0.04, 0.09, lbY, QStringLiteral("b"));
    const double strength = step(x, {"SP 260.1325800 (7.77)", "СП 260.1325800 (7.77)"},
                                 QStringLiteral("N/(A<sub>eff</sub>·R<sub>y</sub>·γ<sub>c</sub>) + M/(W<sub>eff</sub>·R<sub>y</sub>·γ<sub>c</sub>)"),
                                 N / (pair.A * Ry * 0.9) + M / (pair.W * Ry * 0.9), QString());

    ScopedScriptedMessages messages;
    UseDesignCode(CodeSP260);
    TBeamColumnInput in = StockyPairInput(x.id, L, N, M);
    in.prInpBucklLehgthFactorSP260 = 1;
    in.GammaCsp260com = in.GammaCsp260strength = 0.9;
    const TBeamColumnOptions o = BeamColumnOptionsFromState();
    const auto res = CalculateBeamColumn(in, o, aEngine);
    if (!Ran(x, res.has_value(), messages.boxes))
        return x;
    compare(x, QStringLiteral("LambdaFicX"), QStringLiteral("λ̄<sub>x</sub>"), QString(), res->v["LambdaFicX"], lbX);
    compare(x, QStringLiteral("LambdaFicY"), QStringLiteral("λ̄<sub>y</sub>"), QString(), res->v["LambdaFicY"], lbY);
    compare(x, QStringLiteral("fiX"), QStringLiteral("φ<sub>x</sub>"), QString(), res->v["fiX"], phiX);
    compare(x, QStringLiteral("fiY"), QStringLiteral("φ<sub>y</sub>"), QString(), res->v["fiY"], phiY);
    compare(x, QStringLiteral("row1"), QStringLiteral("(7.77)"), QString(), res->rows[RowSP260_777].value, strength);
    return x;
}

// ---- B-2: the Beam-Column window, AISI, the same pair ---------------------
TVerificationExample BeamColumnAISI(const TEngineProcedures &aEngine)
{
    using namespace stocky;
    TVerificationExample x;
    x.id = QStringLiteral("verify-beamcolumn-aisi");
    x.title = {"Beam-column, AISI S100: slenderness of the built-up member and elastic buckling stress",
               "Внецентренно сжатый элемент, AISI S100: гибкость составного элемента и упругое критическое напряжение"};
    constexpr double L = 150, N = 40, M = 200, a = 30;
    x.inputs = {QStringLiteral("The pair of example 13; K<sub>x</sub>L<sub>x</sub> = K<sub>y</sub>L<sub>y</sub> = K<sub>t</sub>L<sub>t</sub> = 150 cm; "
                               "intermediate fasteners a = 30 cm apart; P = 40 kN, M = 200 kN·cm; C<sub>b</sub> = 1; LRFD; "
                               "E = 20300 kN/cm²; no holes."),
                QStringLiteral("Пара из примера 13; K<sub>x</sub>L<sub>x</sub> = K<sub>y</sub>L<sub>y</sub> = K<sub>t</sub>L<sub>t</sub> = 150 см; "
                               "промежуточные соединения через a = 30 см; P = 40 кН, M = 200 кН·см; C<sub>b</sub> = 1; LRFD; "
                               "E = 20300 кН/см²; без отверстий.")};
    x.note = GrossNote;
    x.drawing = QStringLiteral("drawings/VERIFY_BEAMCOLUMN_PAIR.png");
    const TStockyHand one = StockyGrossByHand(x);
    const TPairHand pair = StockyPairByHand(x, one);
    const double lx = L / std::sqrt(pair.Iy / pair.A), ly = L / std::sqrt(pair.Iz / pair.A);
    const double lmax = step(x, {"Largest slenderness of the pair", "Наибольшая гибкость пары"},
                             QStringLiteral("(KL/r)<sub>max</sub> = max(%1, %2)").arg(n4(lx), n4(ly)), std::max(lx, ly), QString());
    const double ri = step(x, {"Least radius of gyration of one channel", "Наименьший радиус инерции одного швеллера"},
                           QStringLiteral("r<sub>i</sub> = √(I<sub>y,1</sub>/A<sub>1</sub>)"), std::sqrt(std::min(one.Ix, one.Iy) / one.A),
                           QStringLiteral("cm"));
    const double lm = step(x, {"AISI S100 I1.2 (I1.2-1): modified slenderness", "AISI S100 I1.2 (I1.2-1): приведённая гибкость"},
                           QStringLiteral("(KL/r)<sub>m</sub> = √((K<sub>y</sub>L<sub>y</sub>/r<sub>y</sub>)² + (a/r<sub>i</sub>)²)"),
                           std::sqrt(ly * ly + (a / ri) * (a / ri)), QString());
    const double fe = step(x, {"AISI S100 (C4.1.1-1) with the governing slenderness", "AISI S100 (C4.1.1-1) по определяющей гибкости"},
                           QStringLiteral("F<sub>e</sub> = π²E/max((KL/r)<sub>max</sub>, (KL/r)<sub>m</sub>)²"),
                           Pi * Pi * EAisi / std::pow(std::max(lmax, lm), 2), QStringLiteral("kN/cm²"));

    ScopedScriptedMessages messages;
    UseDesignCode(CodeAISI);
    TBeamColumnInput in = StockyPairInput(x.id, L, N, M);
    in.M_AISI = M;
    in.KxcAI = in.KycAI = in.KtAI = 1;
    in.LxAI = in.LyAI = in.LtAI = in.Lm = L;
    in.FastSpacingContBuildUp = a;
    in.CbModeAISI = 1;
    TBeamColumnOptions o = BeamColumnOptionsFromState();
    o.prASDLRFD = 1;
    const auto res = CalculateBeamColumn(in, o, aEngine);
    if (!Ran(x, res.has_value(), messages.boxes))
        return x;
    compare(x, QStringLiteral("LambdaMax"), QStringLiteral("(KL/r)<sub>max</sub>"), QString(), res->v["LambdaMax"], lmax);
    compare(x, QStringLiteral("Fef"), QStringLiteral("F<sub>e</sub>"), QStringLiteral("kN/cm²"), res->v["Fef"], fe);
    compare(x, QStringLiteral("Sf"), QStringLiteral("S<sub>f</sub>"), QStringLiteral("cm³"), res->v["Sf"], pair.W);
    return x;
}

// ---- B-3: the Beam-Column window, SP 16, the same pair --------------------
TVerificationExample BeamColumnSP16(const TEngineProcedures &aEngine)
{
    using namespace stocky;
    TVerificationExample x;
    x.id = QStringLiteral("verify-beamcolumn-sp16");
    x.title = {"Beam-column, SP 16.13330: conditional slenderness and strength, (106)",
               "Внецентренно сжатый элемент, СП 16.13330: условная гибкость и прочность, (106)"};
    constexpr double L = 150, N = 40, M = 200;
    x.inputs = {QStringLiteral("The pair of example 13; l<sub>ef,x</sub> = l<sub>ef,y</sub> = 150 cm; N = 40 kN; loading by moments, "
                               "M = 200 kN·cm for strength and buckling, the strength check for the moment asked; "
                               "γ<sub>c</sub> = 1.0 for both; γ<sub>m</sub> = 1.05; E = 20600 kN/cm²; no holes."),
                QStringLiteral("Пара из примера 13; l<sub>ef,x</sub> = l<sub>ef,y</sub> = 150 см; N = 40 кН; нагружение моментами, "
                               "M = 200 кН·см для прочности и устойчивости, проверка прочности на заданный момент включена; "
                               "γ<sub>c</sub> = 1,0 для обеих; γ<sub>m</sub> = 1,05; E = 20600 кН/см²; без отверстий.")};
    x.note = {GrossNote.en + QStringLiteral(" The section is fully effective (A<sub>eff</sub> = A, W<sub>eff</sub> = W)."),
              GrossNote.ru + QStringLiteral(" Сечение полностью эффективно (A<sub>eff</sub> = A, W<sub>eff</sub> = W).")};
    x.drawing = QStringLiteral("drawings/VERIFY_BEAMCOLUMN_PAIR.png");
    const TPairHand pair = StockyPairByHand(x, StockyGrossByHand(x));
    const double Ry = step(x, {"Design strength", "Расчётное сопротивление"},
                           QStringLiteral("R<sub>y</sub> = R<sub>yn</sub>/γ<sub>m</sub> = 23.5/1.05"), fy / 1.05, QStringLiteral("kN/cm²"));
    const double lbX = step(x, {"Conditional slenderness about x, SP 16.13330 7.1.3", "Условная гибкость относительно x, СП 16.13330 7.1.3"},
                            QStringLiteral("λ̄<sub>x</sub> = l<sub>ef,x</sub>/√(I<sub>y</sub>/A)·√(R<sub>y</sub>/E)"),
                            L / std::sqrt(pair.Iy / pair.A) * std::sqrt(Ry / ESp), QString());
    const double lbY = step(x, {"Conditional slenderness about y", "Условная гибкость относительно y"},
                            QStringLiteral("λ̄<sub>y</sub> = l<sub>ef,y</sub>/√(I<sub>z</sub>/A)·√(R<sub>y</sub>/E)"),
                            L / std::sqrt(pair.Iz / pair.A) * std::sqrt(Ry / ESp), QString());
    const double strength = step(x, {"SP 16.13330 (106)", "СП 16.13330 (106)"},
                                 QStringLiteral("(M/W<sub>eff</sub> + N/A<sub>eff</sub>)/(R<sub>y</sub>·γ<sub>c</sub>)"),
                                 (M / pair.W + N / pair.A) / (Ry * 1.0), QString());

    ScopedScriptedMessages messages;
    UseDesignCode(CodeSP16);
    ResetBeamColumnNoteShown();
    TBeamColumnInput in = StockyPairInput(x.id, L, N, M);
    in.TypeOfLoadingSP = 2;
    in.M_buckl = in.M_prochn = in.Mxmx = M;
    in.prStrengthCheckSP16 = true;
    in.GammaCcom = in.GammaCstrength = 1.0;
    TBeamColumnOptions o = BeamColumnOptionsFromState();
    o.GammaM = 1.05;
    const auto res = CalculateBeamColumn(in, o, aEngine);
    if (!Ran(x, res.has_value(), messages.boxes))
        return x;
    compare(x, QStringLiteral("LambdaFicX"), QStringLiteral("λ̄<sub>x</sub>"), QString(), res->v["LambdaFicX"], lbX);
    compare(x, QStringLiteral("LambdaFicY"), QStringLiteral("λ̄<sub>y</sub>"), QString(), res->v["LambdaFicY"], lbY);
    compare(x, QStringLiteral("row106"), QStringLiteral("(106)"), QString(), res->rows[RowSP16_106eff].value, strength);
    return x;
}

} // namespace verification
