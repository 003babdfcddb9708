#include "VerificationExamples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "beamcolumn/BeamColumnCalculation.h"
#include "column/ColumnCalculation.h"
#include "column/MemberComprForm.h"
#include "beamcolumn/BeamColumnState.h"
#include "tension/TensionOptions.h"
#include "common/DesignCodes.h"
#include "model/CurrentProfileWork.h"
#include "model/DesignDefaults.h"
#include "model/ProgramState.h"
#include "section/EngineProcedures.h"
#include "SectionCalculation.h"
#include "tension/TensionCalculation.h"
#include "tension/TensionEngine.h"
#include "widgets/MessageBoxes.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Nu = 0.3;
constexpr double E = 21000.0; // kN/cm², EN 1993-1-1 3.2.6 (the EC3 examples)
constexpr double EAisi = 20300.0, ESp = 20600.0; // AISI S100, SP 16/SP 260 (stated in the inputs)

// The program's state as after start-up with built-in design details and
// the design code aNorms chosen (the values the windows hand to the tasks).
void UseDesignCode(std::uint8_t aNorms)
{
    Norms = aNorms;
    InitDesignDetails();
    InitDesignDetails2();
}

QString n4(double v) { return VerificationNumber(v, false); }

// Adds a hand step and returns its value.
double step(TVerificationExample &x, TManualText what, const QString &formula, double value, const QString &unit)
{
    x.steps.push_back({std::move(what), formula + QStringLiteral(" = ") + n4(value), value, unit});
    return value;
}

void compare(TVerificationExample &x, const QString &key, const QString &symbol, const QString &unit, double program,
             double hand)
{
    x.values.push_back({key, symbol, unit, program, hand});
}

QString messagesOf(const ScriptedMessageBoxes &aBoxes)
{
    QStringList texts;
    for (const MessageRequest &r : aBoxes.shown())
        texts << r.text;
    return texts.join(QStringLiteral(" | "));
}

// ---- the stocky lipped channel: every plate and both edge stiffeners fully
// effective, so that the effective section equals the gross one ------------
namespace stocky {
constexpr double hg = 10, tg = 0.3, bg = 5, cg = 1.5, r = 0.3, fy = 23.5, fu = 36;
constexpr double t = tg;          // no coating
constexpr double h = hg - t;      // web, centre-line
constexpr double b = bg - t;      // flanges, centre-line
constexpr double c = cg - t / 2;  // lips, centre-line
} // namespace stocky

TProfile StockyProfile()
{
    using namespace stocky;
    TProfile p;
    p.ProfileName = QStringLiteral("C 100×50×15×3");
    p.KeyInp = true;
    p.SingleDouble = 1;
    p.ProfileType = TProfileType::LippedChannelFlate;
    p.LippedChannelFlate = {hg, tg, bg, bg, cg, cg, 90, 90, r, r, r, r};
    return p;
}

const TManualText StockyInputs{
    QStringLiteral("Lipped channel h = 10 cm, b<sub>f1</sub> = b<sub>f2</sub> = 5 cm, c<sub>1</sub> = c<sub>2</sub> = 1.5 cm, "
                   "t = 0.3 cm, α<sub>1</sub> = α<sub>2</sub> = 90°, inner bend radius r = 0.3 cm, no coating; "
                   "f<sub>y</sub> = 23.5 kN/cm², f<sub>u</sub> = 36 kN/cm²; E of the design code: 21000 kN/cm² (EC3), 20300 (AISI), 20600 (SP 16, SP 260); ν = 0.3."),
    QStringLiteral("Швеллер с отгибами h = 10 см, b<sub>f1</sub> = b<sub>f2</sub> = 5 см, c<sub>1</sub> = c<sub>2</sub> = 1,5 см, "
                   "t = 0,3 см, α<sub>1</sub> = α<sub>2</sub> = 90°, внутренний радиус гиба r = 0,3 см, без покрытия; "
                   "f<sub>y</sub> = 23,5 кН/см², f<sub>u</sub> = 36 кН/см²; E по нормам: 21000 кН/см² (EC3), 20300 (AISI), 20600 (СП 16, СП 260); ν = 0,3.")};

const TManualText GrossNote{
    QStringLiteral("The gross section is worked out on the centre line with thin-walled formulas (terms in t³ left "
                   "out), each bend a quarter circle of centre-line radius R = r + t/2, as the program models it."),
    QStringLiteral("Сечение брутто вычислено по срединной линии по формулам тонкостенного сечения (члены с t³ опущены), "
                   "каждый гиб — четверть окружности радиуса R = r + t/2 по срединной линии, как в модели программы.")};

const TManualText SharpCornerNote{
    GrossNote.en + QStringLiteral(" The slenderness of the plates is checked with their centre-line widths, which are larger "
                                  "than the notional flat widths of EN 1993-1-3 5.1(3), so each λ<sub>p</sub> shown is an upper bound."),
    GrossNote.ru + QStringLiteral(" Гибкость пластин проверена по ширинам по срединной линии, которые больше условных ширин "
                                  "плоских участков по EN 1993-1-3 5.1(3), поэтому каждое показанное λ<sub>p</sub> — оценка сверху.")};

// Gross properties of the stocky channel by hand: thin-walled, on the centre
// line, each corner a quarter circle of centre-line radius R = r + t/2 (the
// program's model of a bend). A quarter arc of radius R whose centre lies
// at distance a from an axis, swept towards the axis' far side, adds
// t·R·(a²·π/2 + 2·a·R·s + R²·π/4) to the second moment (s = ±1: the arc
// lies beyond or before its centre).
struct TStockyHand {
    double A, Ix, xc, Iy;
};

TStockyHand StockyGrossByHand(TVerificationExample &x)
{
    using namespace stocky;
    TStockyHand g{};
    const double R = r + t / 2;
    step(x, {"Centre-line dimensions and bend radius", "Размеры по срединной линии и радиус гиба"},
         QStringLiteral("h = h<sub>g</sub> − t = %1; b = b<sub>g</sub> − t = %2; c = c<sub>g</sub> − t/2 = %3; R = r + t/2")
             .arg(n4(h), n4(b), n4(c)),
         R, QStringLiteral("cm"));
    g.A = step(x, {"Gross area: flat parts and four quarter arcs", "Площадь брутто: прямые участки и четыре дуги"},
               QStringLiteral("A = t·[(h − 2R) + 2·(b − 2R) + 2·(c − R) + 4·πR/2]"),
               t * ((h - 2 * R) + 2 * (b - 2 * R) + 2 * (c - R) + 2 * Pi * R), QStringLiteral("cm²"));
    const double yc = h / 2 - R; // centres of the four arcs from the x axis
    g.Ix = step(x, {"Second moment about the major axis x (symmetry axis)", "Момент инерции относительно оси x (оси симметрии)"},
                QStringLiteral("I<sub>x</sub> = t·(h − 2R)³/12 + 2·t·(b − 2R)·(h/2)² + 2·t·[(c − R)³/12 + (c − R)·(h/2 − (R + c)/2)²] "
                               "+ 4·t·R·[a²·π/2 + 2·a·R + R²·π/4], a = h/2 − R"),
                t * std::pow(h - 2 * R, 3) / 12 + 2 * t * (b - 2 * R) * (h / 2) * (h / 2)
                    + 2 * t * (std::pow(c - R, 3) / 12 + (c - R) * std::pow(h / 2 - (R + c) / 2, 2))
                    + 4 * t * R * (yc * yc * Pi / 2 + 2 * yc * R + R * R * Pi / 4),
                QStringLiteral("cm⁴"));
    // First and second moments about the web's centre line (x = 0).
    const double Sy = 2 * t * (b - 2 * R) * (b / 2) + 2 * t * (c - R) * b + 2 * t * R * (R * Pi / 2 - R)
                      + 2 * t * R * ((b - R) * Pi / 2 + R);
    g.xc = step(x, {"Centroid from the web's centre line", "Центр тяжести от срединной линии стенки"},
                QStringLiteral("x<sub>c</sub> = {2t·(b − 2R)·b/2 + 2t·(c − R)·b + 2tR·[R·(π/2 − 1)] + 2tR·[(b − R)·π/2 + R]}/A"),
                Sy / g.A, QStringLiteral("cm"));
    const double Iweb0 = 2 * t * (std::pow(b - R, 3) - std::pow(R, 3)) / 3 + 2 * t * (c - R) * b * b
                         + 2 * t * R * R * R * (3 * Pi / 4 - 2)
                         + 2 * t * R * ((b - R) * (b - R) * Pi / 2 + 2 * (b - R) * R + R * R * Pi / 4);
    g.Iy = step(x, {"Second moment about the minor axis y", "Момент инерции относительно оси y"},
                QStringLiteral("I<sub>y</sub> = 2t·[(b − R)³ − R³]/3 + 2t·(c − R)·b² + 2tR³·(3π/4 − 2) "
                               "+ 2tR·[(b − R)²·π/2 + 2·(b − R)·R + R²·π/4] − A·x<sub>c</sub>²"),
                Iweb0 - g.A * g.xc * g.xc, QStringLiteral("cm⁴"));
    return g;
}

// EN 1993-1-5 4.4 and EN 1993-1-3 5.5.3.2 for the stocky channel in uniform
// compression: returns the largest of λp/λp,lim and λd/0.65 (≤ 1: fully
// effective, χd = 1).
double StockyEffectivenessByHand(TVerificationExample &x)
{
    using namespace stocky;
    const double eps = std::sqrt(23.5 / fy);
    step(x, {"EN 1993-1-5 Table 4.1", "EN 1993-1-5 табл. 4.1"}, QStringLiteral("ε = √(23.5/f<sub>y</sub>)"), eps,
         QString());
    const double lw = step(x, {"Web, k<sub>σ</sub> = 4, EN 1993-1-5 4.4(2): ρ = 1 when λ<sub>p</sub> ≤ 0.673", "Стенка, k<sub>σ</sub> = 4, EN 1993-1-5 4.4(2): ρ = 1 при λ<sub>p</sub> ≤ 0,673"},
                           QStringLiteral("λ<sub>p</sub> = (h/t)/(28.4·ε·√4) = (%1/%2)/(56.8·%3)").arg(n4(h), n4(t), n4(eps)),
                           (h / t) / (28.4 * eps * 2), QString());
    const double lf = step(x, {"Flange, k<sub>σ</sub> = 4: ρ = 1 when λ<sub>p</sub> ≤ 0.673", "Полка, k<sub>σ</sub> = 4: ρ = 1 при λ<sub>p</sub> ≤ 0,673"},
                           QStringLiteral("λ<sub>p</sub> = (b/t)/(56.8·ε)"), (b / t) / (28.4 * eps * 2), QString());
    const double ll = step(x, {"Lip, EN 1993-1-3 (5.13b): b<sub>p,c</sub>/b<sub>p</sub> ≤ 0.35, k<sub>σ</sub> = 0.5; ρ = 1 when λ<sub>p</sub> ≤ 0.748",
                               "Отгиб, EN 1993-1-3 (5.13b): b<sub>p,c</sub>/b<sub>p</sub> ≤ 0,35, k<sub>σ</sub> = 0,5; ρ = 1 при λ<sub>p</sub> ≤ 0,748"},
                           QStringLiteral("λ<sub>p</sub> = (c/t)/(28.4·ε·√0.5)"),
                           (c / t) / (28.4 * eps * std::sqrt(0.5)), QString());
    // Edge stiffener: the lip and half the flange (ρ = 1).
    const double be2 = b / 2;
    const double As = step(x, {"Edge stiffener area, EN 1993-1-3 5.5.3.2(3)", "Площадь краевого элемента жёсткости"},
                           QStringLiteral("A<sub>s</sub> = t·(b/2 + c)"), t * (be2 + c), QStringLiteral("cm²"));
    const double b1 = step(x, {"Web–flange junction to the stiffener's centroid", "От стенки до центра тяжести элемента"},
                           QStringLiteral("b<sub>1</sub> = [b/2·(b − b/4) + c·b]/(b/2 + c)"),
                           (be2 * (b - be2 / 2) + c * b) / (be2 + c), QStringLiteral("cm"));
    const double ys = c * (c / 2) / (be2 + c);
    const double Is = step(x, {"Second moment of the stiffener", "Момент инерции элемента жёсткости"},
                           QStringLiteral("I<sub>s</sub> = (b/2)·t·ȳ² + t·c³/12 + c·t·(c/2 − ȳ)², ȳ = c²/2/(b/2 + c) = %1").arg(n4(ys)),
                           be2 * t * ys * ys + t * c * c * c / 12 + c * t * (c / 2 - ys) * (c / 2 - ys), QStringLiteral("cm⁴"));
    const double K = step(x, {"Spring stiffness, EN 1993-1-3 (5.10b), k<sub>f</sub> = 1", "Жёсткость пружины, EN 1993-1-3 (5.10b), k<sub>f</sub> = 1"},
                          QStringLiteral("K = E·t³/(4·(1 − ν²)) / (b<sub>1</sub>²·h + b<sub>1</sub>³ + 0.5·b<sub>1</sub>²·h)"),
                          E * t * t * t / (4 * (1 - Nu * Nu)) / (b1 * b1 * h + b1 * b1 * b1 + 0.5 * b1 * b1 * h),
                          QStringLiteral("kN/cm²"));
    const double scr = step(x, {"Critical stress of the stiffener, EN 1993-1-3 (5.15)", "Критическое напряжение, EN 1993-1-3 (5.15)"},
                            QStringLiteral("σ<sub>cr,s</sub> = 2·√(K·E·I<sub>s</sub>)/A<sub>s</sub>"),
                            2 * std::sqrt(K * E * Is) / As, QStringLiteral("kN/cm²"));
    const double ld = step(x, {"EN 1993-1-3 (5.12d): χ<sub>d</sub> = 1 when λ<sub>d</sub> ≤ 0.65", "EN 1993-1-3 (5.12d): χ<sub>d</sub> = 1 при λ<sub>d</sub> ≤ 0,65"},
                           QStringLiteral("λ<sub>d</sub> = √(f<sub>y</sub>/σ<sub>cr,s</sub>)"), std::sqrt(fy / scr), QString());
    return std::max({lw / 0.673, lf / 0.673, ll / 0.748, ld / 0.65});
}

// ---- S-1: the Section window, EC3, uniform compression -------------------
// The drawing records of the single channel's Section run (EC3).
TGeometry4Draw &SingleDrawing()
{
    static TGeometry4Draw records;
    return records;
}

TVerificationExample SectionExample(const TEngineProcedures &aEngine, std::uint8_t aNorms)
{
    TVerificationExample x;
    const bool ec3 = aNorms == CodeEC3;
    switch (aNorms) {
    case CodeEC3:
        x.id = QStringLiteral("verify-section-ec3");
        x.title = {"Section, EN 1993-1-3: gross and effective section in uniform compression",
                   "Сечение, EN 1993-1-3: сечение брутто и эффективное при равномерном сжатии"};
        break;
    case CodeAISI:
        x.id = QStringLiteral("verify-section-aisi");
        x.title = {"Section, AISI S100: gross section", "Сечение, AISI S100: сечение брутто"};
        break;
    case CodeSP16:
        x.id = QStringLiteral("verify-section-sp16");
        x.title = {"Section, SP 16.13330: gross section", "Сечение, СП 16.13330: сечение брутто"};
        break;
    default:
        x.id = QStringLiteral("verify-section-sp260");
        x.title = {"Section, SP 260.1325800: gross section", "Сечение, СП 260.1325800: сечение брутто"};
        break;
    }
    x.inputs = {StockyInputs.en + QStringLiteral(" Uniform compression."),
                StockyInputs.ru + QStringLiteral(" Равномерное сжатие.")};
    x.note = SharpCornerNote;
    if (!ec3)
        x.note = {GrossNote.en + QStringLiteral(" The program computes the gross section with the effective-section procedure of this code."),
                  GrossNote.ru + QStringLiteral(" Программа вычисляет сечение брутто процедурой эффективного сечения этих норм.")};
    x.drawing = QStringLiteral("drawings/VERIFY_STOCKY_CHANNEL.png");
    const TStockyHand g = StockyGrossByHand(x);
    const double weight = step(x, {"Mass per metre: steel 7850 kg/m³ and the zinc of 275 g/m² (both faces, 27.5 g/m² "
                                    "per face and metre of developed line: l = A/t) that the program always adds",
                                    "Масса погонного метра: сталь 7850 кг/м³ и цинк 275 г/м² (обе стороны, по 27,5 г на "
                                    "1 м² стороны; l = A/t — развёрнутая длина), который программа всегда добавляет"},
                               QStringLiteral("m = 0.785·A + 2·0.00275·(A/t)"), 0.785 * g.A + 2 * 0.00275 * g.A / stocky::t,
                               QStringLiteral("kg/m"));
    double Aeff = 0;
    if (ec3) {
        const double worst = StockyEffectivenessByHand(x);
        Aeff = step(x, {"Every plate and both stiffeners fully effective: A<sub>eff</sub> = A",
                        "Все пластины и оба элемента жёсткости полностью эффективны: A<sub>eff</sub> = A"},
                    QStringLiteral("max(λ<sub>p</sub>/λ<sub>p,lim</sub>, λ<sub>d</sub>/0.65) = %1 ≤ 1, A<sub>eff</sub>").arg(n4(worst)),
                    worst <= 1 ? g.A : 0.0, QStringLiteral("cm²"));
    }

    ScopedScriptedMessages messages;
    UseDesignCode(aNorms);
    CurrentProfile = StockyProfile();
    ApplyCurrentProfile();
    TSectionChoice choice;
    choice.gross = true;
    choice.effective = true;
    choice.loadCondition = lcUniformCompression;
    choice.name = x.id;
    x.ran = CalculateSection(TSteel{{}, {}, QStringLiteral("S235"), stocky::fy, stocky::fu}, choice, aEngine);
    if (!x.ran) {
        x.failure = messagesOf(messages.boxes);
        return x;
    }
    const TGrossSectionPropertiesSingle &pg = SectionGrossProps.Single;
    compare(x, QStringLiteral("AAg"), QStringLiteral("A"), QStringLiteral("cm²"), pg.AAg, g.A);
    compare(x, QStringLiteral("IIxg"), QStringLiteral("I<sub>x</sub>"), QStringLiteral("cm⁴"), pg.IIxg, g.Ix);
    compare(x, QStringLiteral("IIyg"), QStringLiteral("I<sub>y</sub>"), QStringLiteral("cm⁴"), pg.IIyg, g.Iy);
    compare(x, QStringLiteral("weight"), QStringLiteral("m"), QStringLiteral("kg/m"), pg.weight, weight);
    if (ec3) {
        compare(x, QStringLiteral("AAeff"), QStringLiteral("A<sub>eff</sub>"), QStringLiteral("cm²"), SectionEffProps.Single.AAeff, Aeff);
        SingleDrawing() = SectionGeometry4Draw;
    }
    return x;
}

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
    x.ran = r.has_value();
    if (!x.ran)
        x.failure = messagesOf(messages.boxes);
    else if (!messages.boxes.shown().isEmpty())
        x.failure = messagesOf(messages.boxes); // informative messages of the run, printed
    return r;
}

const TManualText ColumnInputs{
    StockyInputs.en + QStringLiteral(" Length L = 150 cm, every buckling-length factor 1 (pinned ends), N = 50 kN, no holes."),
    StockyInputs.ru + QStringLiteral(" Длина L = 150 см, все коэффициенты расчётной длины 1 (шарнирные концы), N = 50 кН, без отверстий.")};

// SP 16.13330 formulas (8), (9): φ of a conditional slenderness for a
// section type with α, β of Table 7.
double PhiByHand(TVerificationExample &x, double aAlpha, double aBeta, double aLambdaBar, const QString &aType)
{
    const double delta = step(x, {"SP 16.13330 (9), Table 7 type " + aType, "СП 16.13330 (9), табл. 7, тип " + aType},
                              QStringLiteral("δ = 9.87·(1 − %1 + %2·λ̄) + λ̄²").arg(n4(aAlpha), n4(aBeta)),
                              9.87 * (1 - aAlpha + aBeta * aLambdaBar) + aLambdaBar * aLambdaBar, QString());
    return step(x, {"SP 16.13330 (8)", "СП 16.13330 (8)"},
                QStringLiteral("φ = 0.5·(δ − √(δ² − 39.48·λ̄²))/λ̄²"),
                0.5 * (delta - std::sqrt(delta * delta - 39.48 * aLambdaBar * aLambdaBar)) / (aLambdaBar * aLambdaBar),
                QString());
}

// ---- C-1..C-4: the Column window -----------------------------------------
TVerificationExample ColumnEC3(const TEngineProcedures &aEngine)
{
    using namespace stocky;
    TVerificationExample x;
    x.id = QStringLiteral("verify-column-ec3");
    x.title = {"Column, EN 1993-1-3 / EN 1993-1-1: flexural buckling", "Колонна, EN 1993-1-3 / EN 1993-1-1: изгибная форма потери устойчивости"};
    x.inputs = {ColumnInputs.en + QStringLiteral(" γ<sub>M1</sub> = 1.0."), ColumnInputs.ru + QStringLiteral(" γ<sub>M1</sub> = 1,0.")};
    x.note = {GrossNote.en + QStringLiteral(" The section is fully effective (example 1), so A<sub>eff</sub> = A. "
                                                  "EN 1993-1-3 Table 6.3: buckling curve b (α = 0.34) about both axes."),
              GrossNote.ru + QStringLiteral(" Сечение полностью эффективно (пример 1), поэтому A<sub>eff</sub> = A. "
                                                  "EN 1993-1-3 табл. 6.3: кривая устойчивости b (α = 0,34) относительно обеих осей.")};
    x.drawing = QStringLiteral("drawings/VERIFY_STOCKY_CHANNEL.png");
    const TStockyHand g = StockyGrossByHand(x);
    const double l1 = step(x, {"EN 1993-1-1 (6.50)", "EN 1993-1-1 (6.50)"}, QStringLiteral("λ<sub>1</sub> = π·√(E/f<sub>y</sub>)"),
                           Pi * std::sqrt(E / fy), QString());
    const double lbY = step(x, {"Slenderness about the major axis", "Гибкость относительно главной оси"},
                            QStringLiteral("λ̄<sub>y</sub> = L/√(I<sub>x</sub>/A)/λ<sub>1</sub>"), ColumnL / std::sqrt(g.Ix / g.A) / l1, QString());
    const double lbZ = step(x, {"Slenderness about the minor axis", "Гибкость относительно второй оси"},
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
    const auto r = RunStockyColumn(CodeEC3, aEngine, x);
    if (!r)
        return x;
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
    x.title = {"Column, AISI S100: slenderness and elastic flexural buckling stress",
               "Колонна, AISI S100: гибкость и упругое критическое напряжение изгибной формы"};
    x.inputs = {ColumnInputs.en + QStringLiteral(" LRFD; distance between discrete restraints L<sub>m</sub> = 150 cm."),
                ColumnInputs.ru + QStringLiteral(" LRFD; расстояние между раскреплениями L<sub>m</sub> = 150 см.")};
    x.note = GrossNote;
    x.drawing = QStringLiteral("drawings/VERIFY_STOCKY_CHANNEL.png");
    const TStockyHand g = StockyGrossByHand(x);
    const double lx = step(x, {"Slenderness about x, AISI S100 C4.1.1", "Гибкость относительно x, AISI S100 C4.1.1"},
                           QStringLiteral("K<sub>x</sub>L<sub>x</sub>/r<sub>x</sub> = 150/√(I<sub>x</sub>/A)"), ColumnL / std::sqrt(g.Ix / g.A), QString());
    const double ly = step(x, {"Slenderness about y", "Гибкость относительно y"},
                           QStringLiteral("K<sub>y</sub>L<sub>y</sub>/r<sub>y</sub> = 150/√(I<sub>y</sub>/A)"), ColumnL / std::sqrt(g.Iy / g.A), QString());
    const double lmax = std::max(lx, ly);
    const double fe = step(x, {"AISI S100 (C4.1.1-1)", "AISI S100 (C4.1.1-1)"},
                           QStringLiteral("F<sub>e</sub> = π²E/(KL/r)<sub>max</sub>²"), Pi * Pi * EAisi / (lmax * lmax),
                           QStringLiteral("kN/cm²"));
    const auto r = RunStockyColumn(CodeAISI, aEngine, x);
    if (!r)
        return x;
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
    const double ratio = step(x, {"SP 16.13330 (7)", "СП 16.13330 (7)"},
                              QStringLiteral("N/(φ·A·R<sub>y</sub>·γ<sub>c</sub>)"), ColumnN / (phi * g.A * Ry * 1.0), QString());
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
    x.title = {"Column, SP 260.1325800: flexural buckling", "Колонна, СП 260.1325800: устойчивость при центральном сжатии"};
    x.inputs = {ColumnInputs.en + QStringLiteral(" γ<sub>c</sub> = 0.9; γ<sub>m</sub> = 1.025 because R<sub>yn</sub> < 35 kN/cm²."),
                ColumnInputs.ru + QStringLiteral(" γ<sub>c</sub> = 0,9; γ<sub>m</sub> = 1,025, так как R<sub>yn</sub> < 35 кН/см².")};
    x.note = {GrossNote.en + QStringLiteral(" The section is fully effective (A<sub>eff</sub> = A<sub>g</sub>); "
                                                  "about both axes a single channel is of section type b; "
                                                  "φ = 1 below λ̄ = 0.6 (SP 16.13330 7.1.3 for types a and b)."),
              GrossNote.ru + QStringLiteral(" Сечение полностью эффективно (A<sub>eff</sub> = A<sub>g</sub>); относительно обеих "
                                                  "осей одиночный швеллер — тип сечения b; φ = 1 при λ̄ < 0,6 (СП 16.13330 7.1.3 для типов a и b).")};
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
    const double phiX = lfx < 0.6 ? step(x, {"λ̄<sub>x</sub> < 0.6", "λ̄<sub>x</sub> < 0,6"}, QStringLiteral("φ<sub>x</sub>"), 1.0, QString())
                                   : PhiByHand(x, 0.04, 0.09, lfx, QStringLiteral("b"));
    const double phiY = lfy < 0.6 ? 1.0 : PhiByHand(x, 0.04, 0.09, lfy, QStringLiteral("b"));
    const double phi = std::min({phiX, phiY, 1.0});
    const double ratio = step(x, {"Stability check", "Проверка устойчивости"},
                              QStringLiteral("N/(φ·A<sub>eff</sub>·R<sub>y</sub>·γ<sub>c</sub>), φ = min(φ<sub>x</sub>, φ<sub>y</sub>) = %1").arg(n4(phi)),
                              ColumnN / (phi * g.A * Ry * 0.9), QString());
    const auto r = RunStockyColumn(CodeSP260, aEngine, x);
    if (!r)
        return x;
    compare(x, QStringLiteral("LambdaFicX"), QStringLiteral("λ̄<sub>x</sub>"), QString(), r->v["LambdaFicX"], lfx);
    compare(x, QStringLiteral("LambdaFicY"), QStringLiteral("λ̄<sub>y</sub>"), QString(), r->v["LambdaFicY"], lfy);
    compare(x, QStringLiteral("fi"), QStringLiteral("φ"), QString(), r->v["fi"], phi);
    compare(x, QStringLiteral("row3"), QStringLiteral("N/(φ·A<sub>eff</sub>·R<sub>y</sub>·γ<sub>c</sub>)"), QString(), r->rows[3].value, ratio);
    return x;
}

// ---- T-1..T-4: the Tension window, the back-to-back pair ------------------
namespace pair {
constexpr double hg = 20, tg = 0.2, bg = 7, cg = 1.5, r = 0.3, fy = 35, fu = 51;
constexpr double t = tg;
constexpr double N = 200, L = 300, e1 = 4, p1 = 5, p2 = 6, d = 1.2, d0 = 1.4;
constexpr int n = 3; // bolt rows; two lines (connection 2): 6 bolts in each web
} // namespace pair

TTensionInput PairInput()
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

const TManualText PairInputs{
    QStringLiteral("Two lipped channels back to back, each h = 20 cm, b<sub>f</sub> = 7 cm, c = 1.5 cm, t = 0.2 cm, "
                   "inner corner radius r = 0.3 cm, no coating; f<sub>y</sub> = 35 kN/cm², f<sub>u</sub> = 51 kN/cm²; "
                   "N = 200 kN, L = 300 cm; connection through both webs, two bolt lines (connection 2), n = 3 rows, "
                   "e<sub>1</sub> = 4 cm, p<sub>1</sub> = 5 cm, p<sub>2</sub> = 6 cm, bolts d = 1.2 cm in holes "
                   "d<sub>0</sub> = 1.4 cm."),
    QStringLiteral("Два швеллера с отгибами спинками друг к другу, каждый h = 20 см, b<sub>f</sub> = 7 см, c = 1,5 см, "
                   "t = 0,2 см, внутренний радиус гиба r = 0,3 см, без покрытия; f<sub>y</sub> = 35 кН/см², "
                   "f<sub>u</sub> = 51 кН/см²; N = 200 кН, L = 300 см; крепление через обе стенки, два ряда болтов поперёк "
                   "(соединение 2), n = 3 ряда вдоль, e<sub>1</sub> = 4 см, p<sub>1</sub> = 5 см, p<sub>2</sub> = 6 см, "
                   "болты d = 1,2 см в отверстиях d<sub>0</sub> = 1,4 см.")};

const TManualText PairNote{
    QStringLiteral("The gross area is worked out on the centre line with the corners as circular arcs of radius "
                   "r<sub>m</sub> = r + t/2, as the program models them."),
    QStringLiteral("Площадь брутто вычислена по срединной линии, углы — дуги окружности радиуса r<sub>m</sub> = r + t/2, "
                   "как в модели программы.")};

// The pair's gross area by hand: 2·t·(developed centre line).
double PairAreaByHand(TVerificationExample &x)
{
    using namespace pair;
    const double rm = r + t / 2;
    const double sharp = (hg - t) + 2 * (bg - t) + 2 * (cg - t / 2);
    const double lc = step(x, {"Developed centre line of one channel (4 bends of 90°)", "Развёрнутая срединная линия одного швеллера (4 гиба по 90°)"},
                           QStringLiteral("l = (h − t) + 2·(b − t) + 2·(c − t/2) − 4·(2 − π/2)·r<sub>m</sub> = %1 − 4·0.4292·%2")
                               .arg(n4(sharp), n4(rm)),
                           sharp - 4 * (2 - Pi / 2) * rm, QStringLiteral("cm"));
    return step(x, {"Gross area of the pair", "Площадь брутто пары"}, QStringLiteral("A<sub>g</sub> = 2·t·l"), 2 * t * lc,
                QStringLiteral("cm²"));
}

std::optional<TTensionResult> RunPair(const TTensionOptions &aOptions, const TEngineProcedures &aEngine,
                                      TVerificationExample &x)
{
    ScopedScriptedMessages messages;
    auto r = CalculateTension(PairInput(), aOptions, EngineTensionSection(aEngine));
    x.ran = r.has_value();
    if (!x.ran)
        x.failure = messagesOf(messages.boxes);
    return r;
}

TTensionOptions PairOptions(std::uint8_t aNorms)
{
    UseDesignCode(aNorms);
    TTensionOptions o = TensionOptionsFromState();
    o.prFyaEC3 = true;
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
    x.title = {"Tension, EN 1993-1-3 / EN 1993-1-8: gross section and bearing",
               "Растяжение, EN 1993-1-3 / EN 1993-1-8: сечение брутто и смятие"};
    x.inputs = {PairInputs.en + QStringLiteral(" γ<sub>M0</sub> = 1.0, γ<sub>M2</sub> = 1.25; average yield strength used (k = 7)."),
                PairInputs.ru + QStringLiteral(" γ<sub>M0</sub> = 1,0, γ<sub>M2</sub> = 1,25; средний предел текучести учитывается (k = 7).")};
    x.note = PairNote;
    x.drawing = QStringLiteral("drawings/VERIFY_TENSION_PAIR.png");
    const double Ag = PairAreaByHand(x);
    const double fya = step(x, {"Average yield strength of one channel, EN 1993-1-3 (3.1), n = 4 bends",
                                "Средний предел текучести одного швеллера, EN 1993-1-3 (3.1), n = 4 гиба"},
                            QStringLiteral("f<sub>ya</sub> = f<sub>y</sub> + (f<sub>u</sub> − f<sub>y</sub>)·k·n·t²/(A<sub>g</sub>/2) ≤ (f<sub>u</sub> + f<sub>y</sub>)/2"),
                            std::min(fy + (fu - fy) * 7 * 4 * t * t / (Ag / 2), (fu + fy) / 2), QStringLiteral("kN/cm²"));
    const double NtRd = step(x, {"EN 1993-1-3 6.1.2 (6.1)", "EN 1993-1-3 6.1.2 (6.1)"},
                             QStringLiteral("N<sub>t,Rd</sub> = f<sub>ya</sub>·A<sub>g</sub>/γ<sub>M0</sub>"), fya * Ag / 1.0,
                             QStringLiteral("kN"));
    const double ab = step(x, {"EN 1993-1-3 Table 8.4, with the hole diameter d<sub>0</sub> in α<sub>b</sub> as the program takes it "
                               "(EN 1993-1-8 Table 3.4 does the same; with the bolt diameter d the resistance would be larger)",
                               "EN 1993-1-3 табл. 8.4, в α<sub>b</sub> — диаметр отверстия d<sub>0</sub>, как принято в программе "
                               "(так же в EN 1993-1-8 табл. 3.4; с диаметром болта d несущая способность была бы больше)"},
                           QStringLiteral("α<sub>b</sub> = min(e<sub>1</sub>/(3d<sub>0</sub>), 1) = min(%1/%2, 1); k<sub>t</sub> = 1 (t > 0.125 cm)").arg(n4(e1), n4(3 * d0)),
                           std::min(e1 / (3 * d0), 1.0), QString());
    const double Fb = step(x, {"Bearing of both webs, 6 bolts each, EN 1993-1-3 Table 8.4",
                               "Смятие обеих стенок, по 6 болтов, EN 1993-1-3 табл. 8.4"},
                           QStringLiteral("N<sub>b,Rd</sub> = 2·6·2.5·α<sub>b</sub>·k<sub>t</sub>·f<sub>u</sub>·d·t/γ<sub>M2</sub>"),
                           2 * 6 * 2.5 * ab * 1 * fu * d * t / 1.25, QStringLiteral("kN"));
    const auto r = RunPair(PairOptions(CodeEC3), aEngine, x);
    if (!r)
        return x;
    compare(x, QStringLiteral("Ag"), QStringLiteral("A<sub>g</sub>"), QStringLiteral("cm²"), r->Ag, Ag);
    compare(x, QStringLiteral("fya"), QStringLiteral("f<sub>ya</sub>"), QStringLiteral("kN/cm²"), r->v["fya"], fya);
    compare(x, QStringLiteral("NtgRd"), QStringLiteral("N<sub>t,Rd</sub>"), QStringLiteral("kN"), r->v["NtgRd"], NtRd);
    compare(x, QStringLiteral("NtbRd"), QStringLiteral("N<sub>b,Rd</sub>"), QStringLiteral("kN"), r->v["NtbRd"], Fb);
    return x;
}

TVerificationExample TensionAISI(const TEngineProcedures &aEngine)
{
    using namespace pair;
    TVerificationExample x;
    x.id = QStringLiteral("verify-tension-aisi");
    x.title = {"Tension, AISI S100 (LRFD): yielding of the gross section and bearing",
               "Растяжение, AISI S100 (LRFD): текучесть сечения брутто и смятие"};
    x.inputs = {PairInputs.en + QStringLiteral(" LRFD; average yield strength not used; bolts with washers under head and nut."),
                PairInputs.ru + QStringLiteral(" LRFD; средний предел текучести не учитывается; шайбы под головкой и гайкой.")};
    x.note = PairNote;
    x.drawing = QStringLiteral("drawings/VERIFY_TENSION_PAIR.png");
    const double Ag = PairAreaByHand(x);
    const double Tn = step(x, {"AISI S100 D2 (D2-1), φ<sub>t</sub> = 0.90", "AISI S100 D2 (D2-1), φ<sub>t</sub> = 0,90"},
                           QStringLiteral("φ<sub>t</sub>·T<sub>n</sub> = 0.90·A<sub>g</sub>·F<sub>y</sub>"), 0.9 * Ag * fy,
                           QStringLiteral("kN"));
    const double C = step(x, {"AISI S100 J3.3.1: d/t < 10", "AISI S100 J3.3.1: d/t < 10"},
                          QStringLiteral("C = 3 (d/t = %1), m<sub>f</sub> = 1").arg(n4(d / t)), 3.0, QString());
    const double Pb = step(x, {"Bearing of both webs, 6 bolts each, φ = 0.60", "Смятие обеих стенок, по 6 болтов, φ = 0,60"},
                           QStringLiteral("φ·P<sub>n</sub> = 2·0.60·6·C·m<sub>f</sub>·d·t·F<sub>u</sub>"),
                           2 * 0.6 * 6 * C * 1 * d * t * fu, QStringLiteral("kN"));
    TTensionOptions o = PairOptions(CodeAISI);
    o.prASDLRFD = 1;
    o.prFyaAISI = false;
    o.prBoltTwoWashers = true;
    const auto r = RunPair(o, aEngine, x);
    if (!r)
        return x;
    compare(x, QStringLiteral("Ag"), QStringLiteral("A<sub>g</sub>"), QStringLiteral("cm²"), r->Ag, Ag);
    compare(x, QStringLiteral("row1"), QStringLiteral("φ<sub>t</sub>·T<sub>n</sub>"), QStringLiteral("kN"), r->rows[1].value, Tn);
    compare(x, QStringLiteral("row4"), QStringLiteral("φ·P<sub>n</sub>"), QStringLiteral("kN"), r->rows[4].value, Pb);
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
    const double Ry = step(x, {"Design yield strength", "Расчётное сопротивление по пределу текучести"},
                           QStringLiteral("R<sub>y</sub> = R<sub>yn</sub>/γ<sub>m</sub>"), fy / 1.05, QStringLiteral("kN/cm²"));
    const double Ru = step(x, {"Design tensile strength", "Расчётное сопротивление по временному сопротивлению"},
                           QStringLiteral("R<sub>u</sub> = R<sub>un</sub>/γ<sub>m</sub>"), fu / 1.05, QStringLiteral("kN/cm²"));
    step(x, {"SP 16.13330 Table 45 (R<sub>bp</sub>); e<sub>1</sub>/d<sub>0</sub> = 2.86 and p<sub>1</sub>/d<sub>0</sub> = 3.57 give γ<sub>b</sub> = 1",
             "СП 16.13330 табл. 45 (R<sub>bp</sub>); e<sub>1</sub>/d<sub>0</sub> = 2,86 и p<sub>1</sub>/d<sub>0</sub> = 3,57: γ<sub>b</sub> = 1"},
         QStringLiteral("R<sub>bp</sub> = 1.35·R<sub>u</sub>"), 1.35 * Ru, QStringLiteral("kN/cm²"));
    const double ratio = step(x, {"SP 16.13330 (186): bearing, 6 bolts through the two webs (Σt = 2t)",
                                  "СП 16.13330 (186): смятие, 6 болтов через две стенки (Σt = 2t)"},
                              QStringLiteral("N/(R<sub>bp</sub>·d·2t·γ<sub>b</sub>·γ<sub>c</sub>·6)"),
                              N / (1.35 * Ru * d * 2 * t * 1 * 1 * 6), QString());
    const auto r = RunPair(PairOptions(CodeSP16), aEngine, x);
    if (!r)
        return x;
    compare(x, QStringLiteral("Ag"), QStringLiteral("A<sub>g</sub>"), QStringLiteral("cm²"), r->Ag, Ag);
    compare(x, QStringLiteral("row3"), QStringLiteral("N/N<sub>bp</sub>"), QString(), r->rows[3].value, ratio);
    (void)Ry;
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
    const double Ry = step(x, {"SP 260.1325800: R<sub>y</sub> = R<sub>yn</sub>/γ<sub>m</sub>", "СП 260.1325800: R<sub>y</sub> = R<sub>yn</sub>/γ<sub>m</sub>"},
                           QStringLiteral("R<sub>y</sub> = %1/1.05").arg(n4(fy)), fy / 1.05, QStringLiteral("kN/cm²"));
    const double Ru = step(x, {"R<sub>u</sub> = R<sub>un</sub>/γ<sub>m</sub>", "R<sub>u</sub> = R<sub>un</sub>/γ<sub>m</sub>"},
                           QStringLiteral("R<sub>u</sub> = %1/1.05").arg(n4(fu)), fu / 1.05, QStringLiteral("kN/cm²"));
    const double gross = step(x, {"Strength of the gross section", "Прочность сечения брутто"},
                              QStringLiteral("N/(A<sub>g</sub>·R<sub>y</sub>·γ<sub>c</sub>)"), N / (Ag * Ry * 0.9), QString());
    const double bearing = step(x, {"Bearing of 6 bolts through the two webs, γ<sub>b</sub> = 0.9",
                                    "Смятие, 6 болтов через две стенки, γ<sub>b</sub> = 0,9"},
                                QStringLiteral("N/((d/1.13)·R<sub>u</sub>·2t·γ<sub>b</sub>·γ<sub>c</sub>·6)"),
                                N / ((d / 1.13) * Ru * 2 * t * 0.9 * 0.9 * 6), QString());
    TTensionOptions o = PairOptions(CodeSP260);
    o.GammaCsp260ten = 0.9;
    const auto r = RunPair(o, aEngine, x);
    if (!r)
        return x;
    compare(x, QStringLiteral("Ag"), QStringLiteral("A<sub>g</sub>"), QStringLiteral("cm²"), r->Ag, Ag);
    compare(x, QStringLiteral("row1"), QStringLiteral("N/N<sub>t</sub>"), QString(), r->rows[1].value, gross);
    compare(x, QStringLiteral("row5"), QStringLiteral("N/N<sub>bp</sub>"), QString(), r->rows[5].value, bearing);
    return x;
}

// The pair of stocky channels back to back without gap, by hand from one
// channel: area, second moments about the major axis (y–y, the channels'
// x) and the minor axis through the joined webs (z–z), elastic modulus to
// the outer fibre.
struct TPairHand {
    double A, Iy, Iz, W;
};

TPairHand StockyPairByHand(TVerificationExample &x, const TStockyHand &g)
{
    using namespace stocky;
    TPairHand p{};
    p.A = step(x, {"Area of the pair", "Площадь пары"}, QStringLiteral("A = 2·A<sub>1</sub>"), 2 * g.A, QStringLiteral("cm²"));
    p.Iy = step(x, {"Major axis of the pair (y–y)", "Главная ось пары (y–y)"}, QStringLiteral("I<sub>y</sub> = 2·I<sub>x,1</sub>"),
                2 * g.Ix, QStringLiteral("cm⁴"));
    p.Iz = step(x, {"Minor axis of the pair through the joined webs (z–z)", "Ось пары через соединённые стенки (z–z)"},
                QStringLiteral("I<sub>z</sub> = 2·[I<sub>y,1</sub> + A<sub>1</sub>·(t/2 + x<sub>c</sub>)²]"),
                2 * (g.Iy + g.A * (t / 2 + g.xc) * (t / 2 + g.xc)), QStringLiteral("cm⁴"));
    p.W = step(x, {"Elastic modulus to the outer fibre", "Момент сопротивления для крайнего волокна"},
               QStringLiteral("W = I<sub>y</sub>/(h<sub>g</sub>/2)"), p.Iy / (hg / 2), QStringLiteral("cm³"));
    return p;
}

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
    x.ran = res.has_value();
    if (!x.ran) {
        x.failure = messagesOf(messages.boxes);
        return x;
    }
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
    x.ran = res.has_value();
    if (!x.ran) {
        x.failure = messagesOf(messages.boxes);
        return x;
    }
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
    x.ran = res.has_value();
    if (!x.ran) {
        x.failure = messagesOf(messages.boxes);
        return x;
    }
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
    x.ran = res.has_value();
    if (!x.ran) {
        x.failure = messagesOf(messages.boxes);
        return x;
    }
    compare(x, QStringLiteral("LambdaFicX"), QStringLiteral("λ̄<sub>x</sub>"), QString(), res->v["LambdaFicX"], lbX);
    compare(x, QStringLiteral("LambdaFicY"), QStringLiteral("λ̄<sub>y</sub>"), QString(), res->v["LambdaFicY"], lbY);
    compare(x, QStringLiteral("row106"), QStringLiteral("(106)"), QString(), res->rows[RowSP16_106eff].value, strength);
    return x;
}

} // namespace

TProfile VerificationSingleProfile() { return StockyProfile(); }

const TGeometry4Draw &VerificationSingleDrawing() { return SingleDrawing(); }

TProfile VerificationBeamColumnProfile()
{
    TProfile p;
    p.ProfileType = TProfileType::DoubleLippedChannelFlate;
    p.SingleDouble = 2;
    p.DoubleLippedChannelFlate = {stocky::hg, stocky::tg, stocky::bg, stocky::cg, stocky::r, 0.0};
    return p;
}

TProfile VerificationPairProfile()
{
    TProfile p;
    p.ProfileType = TProfileType::DoubleLippedChannelFlate;
    p.SingleDouble = 2;
    p.DoubleLippedChannelFlate = {pair::hg, pair::tg, pair::bg, pair::cg, pair::r, 0.0};
    return p;
}

QString VerificationNumber(double aValue, bool aRussian)
{
    QString text = ManualSignificant(aValue, 5, aRussian);
    const QChar point = aRussian ? QLatin1Char(',') : QLatin1Char('.');
    if (text.contains(point)) { // 9.7000 → 9.7, 1.0000 → 1
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(1);
    }
    return text;
}

double RelativeDifference(double aProgram, double aHand)
{
    const double diff = std::fabs(aProgram - aHand);
    return aHand == 0.0 ? diff : diff / std::fabs(aHand);
}

std::vector<TVerificationExample> RunVerificationExamples()
{
    const std::uint8_t savedNorms = Norms;
    const TEngineProcedures engine = LoadEngineProcedures();
    std::vector<TVerificationExample> all;
    for (const std::uint8_t code : {CodeEC3, CodeAISI, CodeSP16, CodeSP260})
        all.push_back(SectionExample(engine, code));
    all.push_back(TensionEC3(engine));
    all.push_back(TensionAISI(engine));
    all.push_back(TensionSP16(engine));
    all.push_back(TensionSP260(engine));
    all.push_back(ColumnEC3(engine));
    all.push_back(ColumnAISI(engine));
    all.push_back(ColumnSP16(engine));
    all.push_back(ColumnSP260(engine));
    all.push_back(BeamColumnEC3(engine));
    all.push_back(BeamColumnAISI(engine));
    all.push_back(BeamColumnSP16(engine));
    all.push_back(BeamColumnSP260(engine));
    UseDesignCode(savedNorms);
    return all;
}
