/*
 * Supplies the building blocks of the verification examples: switching the global design code,
 * recording hand steps, compared values and the governing check, building the channel profiles and
 * the section choice, and the hand calculations of the stocky channel. Each hand function both
 * computes and records, since every intermediate goes through step, so the chapter shows each line
 * while the returned number feeds the next formula. LippedGrossByHand's results feed
 * StockyPairByHand and StockyTorsionByHand. The warping constant and shear centre come from the
 * shared StockyProgramGross, which must hold the program's Example 1 gross section before the
 * torsion helpers run.
 */
#include "VerificationKit.h"

#include <algorithm>
#include <cmath>

#include "model/DesignDefaults.h"
#include "model/ProgramState.h"

namespace verification {

void UseDesignCode(std::uint8_t aNorms)
{
    // Norms is set before both initialisers so that they rebuild the design details for the new
    // code.
    Norms = aNorms;
    InitDesignDetails();
    InitDesignDetails2();
}

// Always uses the point separator; Russian labels that embed a number replace '.' with ','
// afterwards, as StockyEffectivenessByHand and StockyTorsionByHand do.
QString n4(double v) { return VerificationNumber(v, false); }

double step(TVerificationExample &x, TManualText what, const QString &formula, double value, const QString &unit)
{
    // The formula gets " = value" appended, so a value 9.7 shows as "… = 9.7". The value is
    // returned, so a call can sit inside the arithmetic of the next step.
    x.steps.push_back({std::move(what), formula + QStringLiteral(" = ") + n4(value), value, unit});
    return value;
}

void compare(TVerificationExample &x, const QString &key, const QString &symbol, const QString &unit, double program,
             double hand)
{
    // With a plain symbol, symbolRu stays empty, which the header defines as the same symbol in
    // Russian.
    x.values.push_back({key, symbol, unit, program, hand, QString()});
}

void compare(TVerificationExample &x, const QString &key, const TManualText &symbol, const QString &unit, double program,
             double hand)
{
    // A symbol that carries words splits into its English and Russian forms.
    x.values.push_back({key, symbol.en, unit, program, hand, symbol.ru});
}

// Row 3 gives eta with subscript 3, the symbol the governing step's formula begins with.
QString GoverningSymbol(int aRow) { return QStringLiteral("η<sub>%1</sub>").arg(aRow); }

double Governing(TVerificationExample &x, int aRow, TManualText aCheck, const QString &formula, double ratio)
{
    // Stores the row, name and hand ratio for the chapter's comparison with the run's own rows. It
    // then records the ratio as a hand step with a bilingual label.
    x.governingRow = aRow;
    x.governingName = aCheck;
    x.governingHand = ratio;
    return step(x, {QStringLiteral("Governing check, row %1 of the summary: ").arg(aRow) + aCheck.en,
                    QStringLiteral("Определяющая проверка, строка %1 сводки: ").arg(aRow) + aCheck.ru},
                GoverningSymbol(aRow) + QStringLiteral(" = ") + formula, ratio, QString());
}

bool Ran(TVerificationExample &x, bool aRan, const ScriptedMessageBoxes &aBoxes)
{
    x.ran = aRan;
    // Cleared first so that a successful rerun does not keep an earlier failure text.
    x.failure.clear();
    if (!aRan) {
        QStringList texts;
        // Every message the scripted boxes showed becomes part of the reason, joined with " | ",
        // since a shown message ends the example as failed.
        for (const MessageRequest &r : aBoxes.shown())
            texts << r.text;
        x.failure = texts.join(QStringLiteral(" | "));
    }
    return aRan;
}

TProfile PairProfile(const TGeometryDoubleLippedChannel &aGeometry)
{
    TProfile p;
    // The pair takes the geometry as given; SingleDouble 2 marks two channels, against 1 in
    // LippedChannelProfile.
    p.ProfileType = TProfileType::DoubleLippedChannelFlate;
    p.SingleDouble = 2;
    p.DoubleLippedChannelFlate = aGeometry;
    return p;
}


TProfile LippedChannelProfile(const QString &aName, double hg, double tg, double bg, double cg, double r)
{
    TProfile p;
    p.ProfileName = aName;
    p.KeyInp = true;
    p.SingleDouble = 1;
    p.ProfileType = TProfileType::LippedChannelFlate;
    // Both flanges take bg, both lips take cg, both lip angles are 90 and all four bend radii are
    // r, giving a channel symmetric about its web's mid-height.
    p.LippedChannelFlate = {hg, tg, bg, bg, cg, cg, 90, 90, r, r, r, r};
    return p;
}

TSectionChoice UniformCompressionChoice(const QString &aName, bool aNet)
{
    TSectionChoice choice;
    choice.net = aNet;
    // Gross and effective properties are always requested; only the net section depends on aNet.
    choice.gross = true;
    choice.effective = true;
    choice.loadCondition = lcUniformCompression;
    choice.name = aName;
    return choice;
}

TProfile StockyProfile()
{
    using namespace stocky;
    return LippedChannelProfile(QStringLiteral("C 100×50×15×3"), hg, tg, bg, cg, r);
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

double LippedIxByHand(TVerificationExample &x, double h, double b, double c, double t, double R)
{
    const double a = h / 2 - R; // centres of the four arcs from the x axis
    // Sums the web, the two flanges at h/2, the two lips by the parallel-axis rule and the four
    // arcs, each arc taken with s = +1 in the arc formula stated above LippedGrossByHand.
    return step(x, {"Second moment about the axis of symmetry x (the axis of greater stiffness); a = h/2 − R locates the arcs' centres",
                    "Момент инерции относительно оси симметрии x (оси большей жёсткости); a = h/2 − R — положение центров дуг"},
                QStringLiteral("I<sub>x</sub> = t·(h − 2R)³/12 + 2·t·(b − 2R)·(h/2)² + 2·t·[(c − R)³/12 + (c − R)·(h/2 − (R + c)/2)²] "
                               "+ 4·t·R·[a²·π/2 + 2·a·R + R²·π/4]"),
                t * std::pow(h - 2 * R, 3) / 12 + 2 * t * (b - 2 * R) * (h / 2) * (h / 2)
                    + 2 * t * (std::pow(c - R, 3) / 12 + (c - R) * std::pow(h / 2 - (R + c) / 2, 2))
                    + 4 * t * R * (a * a * Pi / 2 + 2 * a * R + R * R * Pi / 4),
                QStringLiteral("cm⁴"));
}

// Gross properties of the stocky channel by hand: thin-walled, on the centre
// line, each corner a quarter circle of centre-line radius R = r + t/2 (the
// program's model of a bend). A quarter arc of radius R whose centre lies
// at distance a from an axis, swept towards the axis' far side, adds
// t·R·(a²·π/2 + 2·a·R·s + R²·π/4) to the second moment (s = ±1: the arc
// lies beyond or before its centre).
TStockyHand LippedGrossByHand(TVerificationExample &x, double hg, double t, double bg, double cg, double r)
{
    // h and b lose a full t (half a thickness at each end), c only t/2. For example, hg = 10, t =
    // 0.3, bg = 5, cg = 1.5 and r = 0.3 give h = 9.7, b = 4.7, c = 1.35 and R = 0.45.
    const double h = hg - t, b = bg - t, c = cg - t / 2;
    TStockyHand g{};
    const double R = r + t / 2;
    // The step's value is R; h, b and c appear only in its formula text.
    step(x, {"Centre-line dimensions and bend radius", "Размеры по срединной линии и радиус гиба"},
         QStringLiteral("h = h<sub>g</sub> − t = %1; b = b<sub>g</sub> − t = %2; c = c<sub>g</sub> − t/2 = %3; R = r + t/2")
             .arg(n4(h), n4(b), n4(c)),
         R, QStringLiteral("cm"));
    // With those numbers A = 0.3·(8.8 + 7.6 + 1.8 + 2.827) ≈ 6.308 cm²; the four quarter arcs
    // together add 2πR.
    g.A = step(x, {"Gross area: flat parts and four quarter arcs", "Площадь брутто: прямые участки и четыре дуги"},
               QStringLiteral("A = t·[(h − 2R) + 2·(b − 2R) + 2·(c − R) + 4·πR/2]"),
               t * ((h - 2 * R) + 2 * (b - 2 * R) + 2 * (c - R) + 2 * Pi * R), QStringLiteral("cm²"));
    g.Ix = LippedIxByHand(x, h, b, c, t, R);
    // First and second moments about the web's centre line (x = 0).
    const double Sy = 2 * t * (b - 2 * R) * (b / 2) + 2 * t * (c - R) * b + 2 * t * R * (R * Pi / 2 - R)
                      + 2 * t * R * ((b - R) * Pi / 2 + R);
    g.xc = step(x, {"Centroid from the web's centre line", "Центр тяжести от срединной линии стенки"},
                QStringLiteral("x<sub>c</sub> = {2t·(b − 2R)·b/2 + 2t·(c − R)·b + 2tR·[R·(π/2 − 1)] + 2tR·[(b − R)·π/2 + R]}/A"),
                Sy / g.A, QStringLiteral("cm"));
    // Iweb0 is the second moment about the web's centre line; subtracting A·xc² below moves it to
    // the centroid.
    const double Iweb0 = 2 * t * (std::pow(b - R, 3) - std::pow(R, 3)) / 3 + 2 * t * (c - R) * b * b
                         + 2 * t * R * R * R * (3 * Pi / 4 - 2)
                         + 2 * t * R * ((b - R) * (b - R) * Pi / 2 + 2 * (b - R) * R + R * R * Pi / 4);
    g.Iy = step(x, {"Second moment about the minor axis y", "Момент инерции относительно оси y"},
                QStringLiteral("I<sub>y</sub> = 2t·[(b − R)³ − R³]/3 + 2t·(c − R)·b² + 2tR³·(3π/4 − 2) "
                               "+ 2tR·[(b − R)²·π/2 + 2·(b − R)·R + R²·π/4] − A·x<sub>c</sub>²"),
                Iweb0 - g.A * g.xc * g.xc, QStringLiteral("cm⁴"));
    return g;
}

TStockyHand StockyGrossByHand(TVerificationExample &x)
{
    using namespace stocky;
    return LippedGrossByHand(x, hg, tg, bg, cg, r);
}

// EN 1993-1-5 4.4 and EN 1993-1-3 5.5.3.2 for the stocky channel in uniform
// compression: returns the largest of λp/λp,lim and λd/0.65 (≤ 1: fully
// effective, χd = 1).
double StockyEffectivenessByHand(TVerificationExample &x)
{
    using namespace stocky;
    // ε is 1 for fy = 23.5 kN/cm² and smaller for stronger steel.
    const double eps = std::sqrt(23.5 / fy);
    step(x, {"EN 1993-1-5 Table 4.1", "EN 1993-1-5 табл. 4.1"}, QStringLiteral("ε = √(23.5/f<sub>y</sub>)"), eps,
         QString());
    // 28.4·ε·√kσ with kσ = 4 is 56.8·ε. With h = 9.7, t = 0.3 and ε = 1, λp = 32.33/56.8 ≈ 0.569,
    // which is below 0.673.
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
    const double As = step(x, {"Edge stiffener area, EN 1993-1-3 5.5.3.2(3)", "Площадь краевого элемента жёсткости, EN 1993-1-3 5.5.3.2(3)"},
                           QStringLiteral("A<sub>s</sub> = t·(b/2 + c)"), t * (be2 + c), QStringLiteral("cm²"));
    // The half flange from b/2 to b has its centroid at b − b/4, and the lip sits at b; their
    // area-weighted mean is the stiffener centroid's distance from the web.
    const double b1 = step(x, {"Web–flange junction to the stiffener's centroid", "От стенки до центра тяжести элемента"},
                           QStringLiteral("b<sub>1</sub> = [b/2·(b − b/4) + c·b]/(b/2 + c)"),
                           (be2 * (b - be2 / 2) + c * b) / (be2 + c), QStringLiteral("cm"));
    // ys is measured from the flange, so only the lip contributes: c = 1.35 and b/2 = 2.35 give
    // 1.35·0.675/3.7 ≈ 0.246 cm.
    const double ys = c * (c / 2) / (be2 + c);
    // The Russian label repeats ys with a comma in place of the point.
    const double Is = step(x, {"Second moment of the stiffener about its centroid, ȳ = c²/2/(b/2 + c) = " + n4(ys) + " cm from the flange",
                               "Момент инерции элемента жёсткости относительно его центра тяжести, ȳ = c²/2/(b/2 + c) = "
                                   + QString(n4(ys)).replace('.', ',') + " см от полки"},
                           QStringLiteral("I<sub>s</sub> = (b/2)·t·ȳ² + t·c³/12 + c·t·(c/2 − ȳ)²"),
                           be2 * t * ys * ys + t * c * c * c / 12 + c * t * (c / 2 - ys) * (c / 2 - ys), QStringLiteral("cm⁴"));
    const double K = step(x, {"Spring stiffness, EN 1993-1-3 (5.10b), k<sub>f</sub> = 1", "Жёсткость пружины, EN 1993-1-3 (5.10b), k<sub>f</sub> = 1"},
                          QStringLiteral("K = E·t³/(4·(1 − ν²)) / (b<sub>1</sub>²·h + b<sub>1</sub>³ + 0.5·b<sub>1</sub>²·h)"),
                          E * t * t * t / (4 * (1 - Nu * Nu)) / (b1 * b1 * h + b1 * b1 * b1 + 0.5 * b1 * b1 * h),
                          QStringLiteral("kN/cm²"));
    const double scr = step(x, {"Critical stress of the stiffener, EN 1993-1-3 (5.15)", "Критическое напряжение, EN 1993-1-3 (5.15)"},
                            QStringLiteral("σ<sub>cr,s</sub> = 2·√(K·E·I<sub>s</sub>)/A<sub>s</sub>"),
                            2 * std::sqrt(K * E * Is) / As, QStringLiteral("kN/cm²"));
    // λd ≤ 0.65 leaves χd = 1; its ratio to 0.65 joins the plate ratios in the result.
    const double ld = step(x, {"EN 1993-1-3 (5.12a): χ<sub>d</sub> = 1 when λ<sub>d</sub> ≤ 0.65", "EN 1993-1-3 (5.12a): χ<sub>d</sub> = 1 при λ<sub>d</sub> ≤ 0,65"},
                           QStringLiteral("λ<sub>d</sub> = √(f<sub>y</sub>/σ<sub>cr,s</sub>)"), std::sqrt(fy / scr), QString());
    // Each slenderness is divided by its own limit, so a result above 1 means some element is not
    // fully effective. The web's 0.569 alone gives 0.846.
    return std::max({lw / 0.673, lf / 0.673, ll / 0.748, ld / 0.65});
}

TPairHand StockyPairByHand(TVerificationExample &x, const TStockyHand &g)
{
    using namespace stocky;
    TPairHand p{};
    // The pair's axes are turned relative to the single channel: its y axis is the channel's x, so
    // Iy doubles Ix.
    p.A = step(x, {"Area of the pair", "Площадь пары"}, QStringLiteral("A = 2·A<sub>1</sub>"), 2 * g.A, QStringLiteral("cm²"));
    p.Iy = step(x, {"Major axis of the pair (y–y)", "Главная ось пары (y–y)"}, QStringLiteral("I<sub>y</sub> = 2·I<sub>x,1</sub>"),
                2 * g.Ix, QStringLiteral("cm⁴"));
    // Each channel's centroid lies t/2 + xc from the joined webs' mid-plane, so each Iy,1 gains
    // A1·(t/2 + xc)².
    p.Iz = step(x, {"Minor axis of the pair through the joined webs (z–z)", "Ось пары через соединённые стенки (z–z)"},
                QStringLiteral("I<sub>z</sub> = 2·[I<sub>y,1</sub> + A<sub>1</sub>·(t/2 + x<sub>c</sub>)²]"),
                2 * (g.Iy + g.A * (t / 2 + g.xc) * (t / 2 + g.xc)), QStringLiteral("cm⁴"));
    // W uses the outer fibre at hg/2, not the centre-line h/2.
    p.W = step(x, {"Elastic modulus to the outer fibre", "Момент сопротивления для крайнего волокна"},
               QStringLiteral("W = I<sub>y</sub>/(h<sub>g</sub>/2)"), p.Iy / (hg / 2), QStringLiteral("cm³"));
    return p;
}

// SP 16.13330 formulas (8), (9): φ of a conditional slenderness for a
// section type with α, β of Table 7.
double PhiByHand(TVerificationExample &x, double aAlpha, double aBeta, double aLambdaBar, const QString &aType, const QString &aAxis)
{
    // An empty axis omits the subscript, giving δ and φ rather than δx and φx.
    const QString sub = aAxis.isEmpty() ? QString() : QStringLiteral("<sub>%1</sub>").arg(aAxis);
    const QString l = QStringLiteral("λ̄") + sub;
    // Worked case: α = 0.04, β = 0.09 and λ̄ = 2 give δ = 9.87·1.14 + 4 ≈ 15.252. φ = 0.5·(15.252
    // − √(232.62 − 157.92))/4 ≈ 0.826.
    const double delta = step(x, {"SP 16.13330 (9), Table 7 type " + aType, "СП 16.13330 (9), табл. 7, тип " + aType},
                              QStringLiteral("δ%1 = 9.87·(1 − %2 + %3·%4) + %4²").arg(sub, n4(aAlpha), n4(aBeta), l),
                              9.87 * (1 - aAlpha + aBeta * aLambdaBar) + aLambdaBar * aLambdaBar, QString());
    return step(x, {"SP 16.13330 (8)", "СП 16.13330 (8)"},
                QStringLiteral("φ%1 = 0.5·(δ%1 − √(δ%1² − 39.48·%2²))/%2²").arg(sub, l),
                0.5 * (delta - std::sqrt(delta * delta - 39.48 * aLambdaBar * aLambdaBar)) / (aLambdaBar * aLambdaBar),
                QString());
}

TGrossSectionPropertiesSingle &StockyProgramGross()
{
    // One value-initialised instance shared by reference; until it is assigned, StockyX0,
    // StockyTorsionInputs and StockyTorsionByHand read zeros.
    static TGrossSectionPropertiesSingle g{};
    return g;
}

// Only the distance is kept, since the torsion steps use x0 squared and the inputs text states it
// as a distance.
double StockyX0() { return std::fabs(StockyProgramGross().XXci); }

TManualText StockyTorsionInputs()
{
    // Formatted with the point separator; the Russian text swaps in commas.
    const QString iw = n4(StockyProgramGross().IIw), x0 = n4(StockyX0());
    return {QStringLiteral(" Taken from the program's gross section of Example 1 (the hand calculation does not derive them): "
                           "warping constant I<sub>w</sub> = %1 cm⁶, shear centre x<sub>0</sub> = %2 cm from the centroid on the axis of symmetry.")
                .arg(iw, x0),
            QStringLiteral(" Взяты из сечения брутто программы в примере 1 (ручной расчёт их не выводит): секториальный момент инерции "
                           "I<sub>w</sub> = %1 см⁶, центр изгиба на оси симметрии на расстоянии x<sub>0</sub> = %2 см от центра тяжести.")
                .arg(QString(iw).replace('.', ','), QString(x0).replace('.', ','))};
}

TTorsionHand StockyTorsionByHand(TVerificationExample &x, const TStockyHand &g, double aE, double aL)
{
    using namespace stocky;
    TTorsionHand o{};
    const double Iw = StockyProgramGross().IIw, x0 = StockyX0();
    // For E = 21000 and ν = 0.3, G = 21000/2.6 ≈ 8077 kN/cm².
    const double G = aE / (2 * (1 + Nu));
    // The bends are ignored, and the centre-line lengths h + 2b + 2c are taken as straight plates.
    o.It = step(x, {"Torsion constant of the open thin-walled section, on the centre line with sharp corners as the program takes it",
                    "Момент инерции при кручении тонкостенного открытого сечения, по срединной линии с острыми углами, как в программе"},
                QStringLiteral("I<sub>t</sub> = (h + 2b + 2c)·t³/3 = (%1 + 2·%2 + 2·%3)·%4³/3").arg(n4(h), n4(b), n4(c), n4(t)),
                (h + 2 * b + 2 * c) * t * t * t / 3, QStringLiteral("cm⁴"));
    o.i02 = step(x, {"Polar radius of gyration about the shear centre", "Полярный радиус инерции относительно центра изгиба"},
                 QStringLiteral("i<sub>0</sub>² = I<sub>x</sub>/A + I<sub>y</sub>/A + x<sub>0</sub>²"), g.Ix / g.A + g.Iy / g.A + x0 * x0,
                 QStringLiteral("cm²"));
    // aL serves both as the torsional buckling length lT and as the flexural length L.
    o.NcrT = step(x, {"Torsional buckling, G = E/(2·(1 + ν)) = " + n4(G) + " kN/cm²",
                      "Крутильная форма, G = E/(2·(1 + ν)) = " + QString(n4(G)).replace('.', ',') + " кН/см²"},
                  QStringLiteral("N<sub>cr,T</sub> = (G·I<sub>t</sub> + π²·E·I<sub>w</sub>/l<sub>T</sub>²)/i<sub>0</sub>²"),
                  (G * o.It + Pi * Pi * aE * Iw / (aL * aL)) / o.i02, QStringLiteral("kN"));
    o.NcrX = step(x, {"Flexural buckling about the axis of symmetry x", "Изгибная форма относительно оси симметрии x"},
                  QStringLiteral("N<sub>cr,x</sub> = π²·E·I<sub>x</sub>/L²"), Pi * Pi * aE * g.Ix / (aL * aL), QStringLiteral("kN"));
    // If the shear centre lies on the centroid (x0 = 0), then β = 1 and NcrTF reduces to the
    // smaller of NcrX and NcrT. For example, q = 0.5 gives NcrX/2·(1.5 − 0.5) = NcrT.
    const double beta = 1 - x0 * x0 / o.i02;
    const double q = o.NcrT / o.NcrX;
    o.NcrTF = step(x, {"Torsional-flexural buckling, β = 1 − x<sub>0</sub>²/i<sub>0</sub>² = " + n4(beta),
                       "Изгибно-крутильная форма, β = 1 − x<sub>0</sub>²/i<sub>0</sub>² = " + QString(n4(beta)).replace('.', ',')},
                   QStringLiteral("N<sub>cr,TF</sub> = N<sub>cr,x</sub>/(2β)·[1 + N<sub>cr,T</sub>/N<sub>cr,x</sub> − "
                                  "√((1 − N<sub>cr,T</sub>/N<sub>cr,x</sub>)² + 4·(x<sub>0</sub>/i<sub>0</sub>)²·N<sub>cr,T</sub>/N<sub>cr,x</sub>)]"),
                   o.NcrX / (2 * beta) * (1 + q - std::sqrt((1 - q) * (1 - q) + 4 * (x0 * x0 / o.i02) * q)), QStringLiteral("kN"));
    return o;
}

// The drawing records of the single channel's Section run (EC3).
TGeometry4Draw &SingleDrawing()
{
    // A single static set of records, handed out by reference so that a caller can fill it and
    // VerificationSingleDrawing can return it read-only.
    static TGeometry4Draw records;
    return records;
}

} // namespace verification
