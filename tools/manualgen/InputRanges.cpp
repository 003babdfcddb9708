#include "InputRanges.h"

#include <cmath>
#include <functional>
#include <vector>

#include "ManualHtml.h"
#include "VerificationKit.h"
#include "beamcolumn/BeamColumnValidation.h"
#include "column/ColumnValidation.h"
#include "common/DesignCodes.h"
#include "tension/TensionValidation.h"
#include "widgets/MessageBoxes.h"

namespace {

// One input: its symbol, unit, a valid value and how to try a value.
struct TProbe {
    QString symbol; // HTML
    TManualText what;
    QString unit;
    double valid;
    std::function<bool(double)> accepts; // the validation of the task with the input set to the value
    bool integer = false;                // a count: bounds shown as the counts accepted
    bool absolute = false;               // the task takes the size, the sign only gives a direction
};

struct TFoundRange {
    bool hasLower = false, hasUpper = false;
    double lower = 0, upper = 0;
    bool lowerIncluded = false, upperIncluded = false;
};

constexpr double Far = 1e7;

double rounded(double v) { return QString::number(v, 'g', 6).toDouble(); }

// The boundary between an accepted value a and a refused value r.
double boundary(const TProbe &p, double a, double r)
{
    for (int i = 0; i < 200 && std::fabs(a - r) > 1e-12 * std::max(1.0, std::fabs(a)); ++i) {
        const double m = 0.5 * (a + r);
        (p.accepts(m) ? a : r) = m;
    }
    const double b = rounded(0.5 * (a + r));
    return std::fabs(b) < 1e-9 ? 0.0 : b;
}

TFoundRange Find(const TProbe &p)
{
    TFoundRange f;
    if (!p.accepts(p.valid))
        return f;
    const double lowest = p.absolute ? 0.0 : -Far;
    if (!p.accepts(lowest)) {
        f.hasLower = true;
        f.lower = boundary(p, p.valid, lowest);
        f.lowerIncluded = p.accepts(f.lower);
    }
    if (!p.accepts(Far)) {
        f.hasUpper = true;
        f.upper = boundary(p, p.valid, Far);
        f.upperIncluded = p.accepts(f.upper);
    }
    if (p.integer) { // n < 11 reads n ≤ 10
        if (f.hasLower && !f.lowerIncluded)
            f.lower = std::floor(f.lower) + 1, f.lowerIncluded = true;
        if (f.hasUpper && !f.upperIncluded)
            f.upper = std::ceil(f.upper) - 1, f.upperIncluded = true;
    }
    return f;
}


QString Row(const TProbe &p, bool ru)
{
    const TFoundRange f = Find(p);
    QString range;
    if (f.hasLower)
        range += ManualShortest(f.lower, ru) + (f.lowerIncluded ? QStringLiteral(" ≤ ") : QStringLiteral(" &lt; "));
    range += p.absolute ? QStringLiteral("|%1|").arg(p.symbol) : p.symbol;
    if (f.hasUpper)
        range += (f.upperIncluded ? QStringLiteral(" ≤ ") : QStringLiteral(" &lt; ")) + ManualShortest(f.upper, ru);
    return QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>\n").arg(p.what.in(ru), range, ManualUnit(p.unit, ru));
}

// ---- the tension task ------------------------------------------------------

std::vector<TProbe> TensionProbes()
{
    TTensionOptions o;
    o.Norms = CodeEC3;
    const auto probe = [o](void (*set)(TTensionInput &, double)) {
        return [o, set](double v) {
            ScopedScriptedMessages quiet;
            TTensionInput in = verification::TensionPairInput();
            set(in, v);
            return ValidateTension(in, o);
        };
    };
    return {
        {QStringLiteral("f<sub>y</sub>"), {"Yield strength (below f<sub>u</sub>, here 51 kN/cm²)", "Предел текучести (меньше f<sub>u</sub>, здесь 51 кН/см²)"}, "kN/cm²", 35,
         probe([](TTensionInput &in, double v) { in.fy = v; })},
        {QStringLiteral("f<sub>u</sub>"), {"Tensile strength (above f<sub>y</sub>, here 35 kN/cm²)", "Временное сопротивление (больше f<sub>y</sub>, здесь 35 кН/см²)"}, "kN/cm²", 51,
         probe([](TTensionInput &in, double v) { in.fu = v; })},
        {QStringLiteral("N"), {"Tension force", "Растягивающая сила"}, "kN", 200, probe([](TTensionInput &in, double v) { in.N = v; })},
        {QStringLiteral("L"), {"Member length", "Длина элемента"}, "cm", 300, probe([](TTensionInput &in, double v) { in.L = v; })},
        {QStringLiteral("e<sub>1</sub>"), {"End distance (lower bound: the hole diameter d<sub>0</sub>, here 1.4 cm)",
                                           "Расстояние до торца (нижняя граница — диаметр отверстия d<sub>0</sub>, здесь 1,4 см)"},
         "cm", 4, probe([](TTensionInput &in, double v) { in.e1 = v; })},
        {QStringLiteral("p<sub>1</sub>"), {"Spacing of the bolt rows (lower bound: d<sub>0</sub>, and 3·d<sub>0</sub> asked by EN 1993-1-8)",
                                           "Шаг рядов болтов (нижняя граница — d<sub>0</sub> и 3·d<sub>0</sub> по EN 1993-1-8)"},
         "cm", 5, probe([](TTensionInput &in, double v) { in.p1 = v; })},
        {QStringLiteral("n"), {"Number of bolt rows", "Число рядов болтов"}, QString(), 3,
         probe([](TTensionInput &in, double v) { in.n = int(std::floor(v)); }), true},
        {QStringLiteral("λ<sub>u</sub>"), {"Limit slenderness", "Предельная гибкость"}, QString(), 400,
         probe([](TTensionInput &in, double v) { in.LambdaU = v; })},
    };
}

// ---- the column task --------------------------------------------------------
TColumnInput ColumnBase()
{
    TColumnInput in;
    in.fy = 23.5;
    in.fu = 36;
    in.L = in.Lx = in.Ly = in.Lt = in.Lm = 300;
    in.N = 50;
    return in;
}

std::vector<TProbe> ColumnProbes(std::uint8_t aNorms)
{
    const auto probe = [aNorms](void (*set)(TColumnInput &, double)) {
        return [aNorms, set](double v) {
            TColumnInput in = ColumnBase();
            set(in, v);
            TColumnOptions o;
            o.Norms = aNorms;
            return !ValidateColumnInput(in, o, 1).has_value();
        };
    };
    std::vector<TProbe> p = {
        {QStringLiteral("L"), {"Member length", "Длина элемента"}, "cm", 300, probe([](TColumnInput &in, double v) { in.L = v; })},
        {QStringLiteral("N"), {"Compression force", "Сжимающая сила"}, "kN", 50, probe([](TColumnInput &in, double v) { in.N = v; })},
    };
    switch (aNorms) {
    case CodeEC3:
        p.push_back({QStringLiteral("k<sub>y</sub>, k<sub>z</sub>"), {"Buckling-length factors", "Коэффициенты расчётной длины"}, QString(), 1,
                     probe([](TColumnInput &in, double v) { in.ky = in.kz = v; })});
        p.push_back({QStringLiteral("k<sub>T</sub>"), {"Torsional buckling-length factor", "Коэффициент длины при кручении"}, QString(), 1,
                     probe([](TColumnInput &in, double v) { in.kT = v; })});
        break;
    case CodeAISI:
        p.push_back({QStringLiteral("K<sub>x</sub>, K<sub>y</sub>, K<sub>t</sub>"), {"Effective length factors", "Коэффициенты расчётной длины"},
                     QString(), 1, probe([](TColumnInput &in, double v) { in.Kx = in.Ky = in.Kt = v; })});
        p.push_back({QStringLiteral("L<sub>x</sub>, L<sub>y</sub>, L<sub>t</sub>"), {"Unbraced lengths", "Свободные длины"}, "cm", 300,
                     probe([](TColumnInput &in, double v) { in.Lx = in.Ly = in.Lt = v; })});
        p.push_back({QStringLiteral("L<sub>m</sub>"), {"Distance between discrete restraints", "Расстояние между раскреплениями"}, "cm", 300,
                     probe([](TColumnInput &in, double v) { in.Lm = v; })});
        break;
    case CodeSP16:
    case CodeSP260:
        p.push_back({QStringLiteral("μ<sub>x</sub>, μ<sub>y</sub>"), {"Buckling-length factors", "Коэффициенты расчётной длины"}, QString(), 1,
                     probe([](TColumnInput &in, double v) { in.miuX = in.miuY = v; })});
        p.push_back({QStringLiteral("γ<sub>c</sub>"), {"Condition factors", "Коэффициенты условий работы"}, QString(), 1,
                     probe([](TColumnInput &in, double v) {
                         in.GammaCcom = in.GammaCstrength = in.GammaCsp260com = in.GammaCsp260strength = v;
                     })});
        break;
    default:
        break;
    }
    p.push_back({QStringLiteral("λ<sub>u</sub>"), {"Limit slenderness (EC3 and AISI pages)", "Предельная гибкость (страницы EC3 и AISI)"}, QString(),
                 200, probe([](TColumnInput &in, double v) { in.LambdaUcEC = in.LambdaUcAISI = v; })});
    return p;
}

// ---- the beam-column task ---------------------------------------------------
TBeamColumnInput BeamColumnBase()
{
    TBeamColumnInput in = verification::StockyPairInput(QStringLiteral("ranges"), 300, 40, 200);
    in.M_AISI = in.M_buckl = in.M_prochn = 200;
    in.LxAI = in.LyAI = in.LtAI = in.Lm = 300;
    in.ei_ = 2;
    in.SpacingBuildUp = 10;
    return in;
}

std::vector<TProbe> BeamColumnProbes(std::uint8_t aNorms)
{
    const auto probe = [aNorms](void (*set)(TBeamColumnInput &, double)) {
        return [aNorms, set](double v) {
            ScopedScriptedMessages quiet;
            TBeamColumnInput in = BeamColumnBase();
            set(in, v);
            TBeamColumnOptions o;
            o.Norms = aNorms;
            return ValidateBeamColumn(in, o);
        };
    };
    std::vector<TProbe> p = {
        {QStringLiteral("L"), {"Member length", "Длина элемента"}, "cm", 300, probe([](TBeamColumnInput &in, double v) { in.L = v; })},
        {QStringLiteral("N"), {"Compression force", "Сжимающая сила"}, "kN", 40, probe([](TBeamColumnInput &in, double v) { in.N = v; })},
    };
    switch (aNorms) {
    case CodeEC3:
        p.push_back({QStringLiteral("M<sub>y,Ed</sub>"), {"Moment for buckling", "Момент для проверки устойчивости"}, "kN·cm", 200,
                     probe([](TBeamColumnInput &in, double v) { in.MyEd = v; }), false, true});
        p.push_back({QStringLiteral("k, k<sub>w</sub>"), {"End-restraint factors", "Коэффициенты закрепления концов"}, QString(), 1,
                     probe([](TBeamColumnInput &in, double v) { in.kEnd = in.kw = v; })});
        p.push_back({QStringLiteral("C<sub>1</sub>"), {"Moment factor", "Коэффициент эпюры моментов"}, QString(), 1.13,
                     probe([](TBeamColumnInput &in, double v) { in.C1 = v; })});
        break;
    case CodeAISI:
        p.push_back({QStringLiteral("K<sub>x</sub>, K<sub>y</sub>, K<sub>t</sub>"), {"Effective length factors", "Коэффициенты расчётной длины"},
                     QString(), 1, probe([](TBeamColumnInput &in, double v) { in.KxcAI = in.KycAI = in.KtAI = v; })});
        p.push_back({QStringLiteral("C<sub>m</sub>"), {"End-moment factor", "Коэффициент концевых моментов"}, QString(), 1,
                     probe([](TBeamColumnInput &in, double v) { in.CmAISI = v; })});
        break;
    case CodeSP16:
        p.push_back({QStringLiteral("e"), {"Eccentricity of the force", "Эксцентриситет силы"}, "cm", 2,
                     probe([](TBeamColumnInput &in, double v) { in.ei_ = v; }), false, true});
        p.push_back({QStringLiteral("γ<sub>c</sub>"), {"Condition factors", "Коэффициенты условий работы"}, QString(), 1,
                     probe([](TBeamColumnInput &in, double v) { in.GammaCcom = in.GammaCstrength = v; })});
        break;
    case CodeSP260:
        p.push_back({QStringLiteral("M"), {"Moment for buckling", "Момент для проверки устойчивости"}, "kN·cm", 200,
                     probe([](TBeamColumnInput &in, double v) { in.Mbuckl = v; }), false, true});
        p.push_back({QStringLiteral("γ<sub>c</sub>"), {"Condition factors", "Коэффициенты условий работы"}, QString(), 0.9,
                     probe([](TBeamColumnInput &in, double v) { in.GammaCsp260com = in.GammaCsp260strength = v; })});
        break;
    default:
        break;
    }
    return p;
}

QString CodeName(std::uint8_t aNorms, bool ru)
{
    switch (aNorms) {
    case CodeEC3: return QStringLiteral("EN 1993 (EC3)");
    case CodeAISI: return QStringLiteral("AISI S100");
    case CodeSP16: return ru ? QStringLiteral("СП 16.13330") : QStringLiteral("SP 16.13330");
    default: return ru ? QStringLiteral("СП 260.1325800") : QStringLiteral("SP 260.1325800");
    }
}

QString Table(const std::vector<TProbe> &aProbes, bool ru)
{
    QString s = QStringLiteral("<table class=\"limits ranges\">\n<tr><th>%1</th><th>%2</th><th>%3</th></tr>\n")
                    .arg(ru ? QStringLiteral("Величина") : QStringLiteral("Input"),
                         ru ? QStringLiteral("Допускается") : QStringLiteral("Accepted"), ru ? QStringLiteral("Ед.") : QStringLiteral("Unit"));
    for (const TProbe &p : aProbes)
        s += Row(p, ru);
    return s + QStringLiteral("</table>\n");
}

} // namespace

QString InputRangesChapter(bool ru)
{
    QString s;
    s += ru ? QStringLiteral("<h2 id=\"limits-inputs\">Допустимые значения исходных данных</h2>\n<p>Границы найдены при сборке "
                             "руководства самой проверкой исходных данных каждой задачи: значение сдвигается от допустимого, пока "
                             "проверка его не отклонит. Значения, которые выходят за эти границы, программа не принимает и называет в "
                             "сообщении. Границы, зависящие от других данных, указаны в пояснении; |x| — учитывается величина, знак "
                             "задаёт только направление.</p>\n")
            : QStringLiteral("<h2 id=\"limits-inputs\">Accepted ranges of the inputs</h2>\n<p>The bounds are found when the manual "
                             "is built by each task's own check of its inputs: a value is moved away from a valid one until the check "
                             "refuses it. The program refuses values beyond these bounds and names the input in its message. Bounds "
                             "that depend on other inputs are named in the description; |x|: the size counts, the sign only gives "
                             "the direction.</p>\n");
    s += QStringLiteral("<section id=\"limits-inputs-tension\">\n<h3>%1</h3>\n")
             .arg(ru ? QStringLiteral("Растяжение (для всех норм)") : QStringLiteral("Tension (every code)"));
    s += Table(TensionProbes(), ru) + QStringLiteral("</section>\n");
    s += QStringLiteral("<section id=\"limits-inputs-column\">\n<h3>%1</h3>\n").arg(ru ? QStringLiteral("Колонна") : QStringLiteral("Column"));
    for (const std::uint8_t code : {CodeEC3, CodeAISI, CodeSP16, CodeSP260})
        s += QStringLiteral("<h4>%1</h4>\n").arg(CodeName(code, ru)) + Table(ColumnProbes(code), ru);
    s += QStringLiteral("</section>\n");
    s += QStringLiteral("<section id=\"limits-inputs-beamcolumn\">\n<h3>%1</h3>\n")
             .arg(ru ? QStringLiteral("Внецентренное сжатие") : QStringLiteral("Beam-Column"));
    for (const std::uint8_t code : {CodeEC3, CodeAISI, CodeSP16, CodeSP260})
        s += QStringLiteral("<h4>%1</h4>\n").arg(CodeName(code, ru)) + Table(BeamColumnProbes(code), ru);
    s += QStringLiteral("</section>\n");
    return s;
}
