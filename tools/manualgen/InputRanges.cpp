/*
 * Writes the appendix's tables of accepted input ranges as HTML, in English or Russian, from the
 * same TInputRange tables and spacing rules the windows check against. InputRangeHtml turns one
 * range into a chain such as "0.1 &lt; N ≤ 10000". Row wraps that chain in a table row with the
 * input's name, its unit and data attributes that identify the row, and Table stacks such rows
 * under a header. For the Column and Beam-Column tables a design code is passed down, so
 * AppendixRange narrows a shared range to that code's own symbols and AppendixRowId tags the row
 * with the code. SpacingTable lists the least bolt spacings per code and strength band, and
 * InputRangesChapter joins all sections in a fixed order.
 */
#include "InputRanges.h"

#include <cmath>
#include <vector>

#include "ManualHtml.h"
#include "beamcolumn/BeamColumnValidation.h"
#include "column/ColumnValidation.h"
#include "common/DesignCodes.h"
#include "model/DesignDetailsRanges.h"
#include "model/SteelStrengthRange.h"
#include "tension/TensionValidation.h"

namespace {

// A bound that depends on another input has a name and is written by that symbol; only an unnamed
// bound prints its number, formatted for the page's language.
QString BoundHtml(double aValue, const char *aName, bool ru)
{
    return aName ? SignTextHtml(QString::fromUtf8(aName)) : ManualShortest(aValue, ru);
}

} // namespace

// A side is left out only when it has no name and is infinite, so a range with lower −∞ and upper
// 5 included reads "N ≤ 5", and a range open at both ends is the bare symbol. The sign follows
// each side's included flag: ≤ when included, the escaped &lt; when not.
QString InputRangeHtml(const TInputRange &r, bool ru)
{
    QString range;
    if (r.lowerName || !std::isinf(r.lower))
        range += BoundHtml(r.lower, r.lowerName, ru) + (r.lowerIncluded ? QStringLiteral(" ≤ ") : QStringLiteral(" &lt; "));
    range += SignTextHtml(QString::fromUtf8(r.symbol));
    if (r.upperName || !std::isinf(r.upper))
        range += (r.upperIncluded ? QStringLiteral(" ≤ ") : QStringLiteral(" &lt; ")) + BoundHtml(r.upper, r.upperName, ru);
    return range;
}

// Walks the whole table and copies the symbol and both names from the entry whose code and key
// match; key, bounds and unit stay those of aRange. With no match, as for AISI or any other key,
// the range comes back unchanged. For example bc.Lcr under CodeSP16 is listed as l.ef,x., l.ef,y.
TInputRange AppendixRange(std::uint8_t aNorms, const TInputRange &aRange)
{
    // A range that several codes' pages share names, in each code's table,
    // only the inputs of that code's page.
    struct Own {
        std::uint8_t code;
        const char *key, *symbol, *en, *ru;
    };
    static const Own own[] = {
        {CodeEC3, "bc.Lcr", "L.cr,y., L.cr,z., L.cr,T., L.cr,LT", "Buckling lengths", "Расчётные длины"},
        {CodeSP16, "bc.Lcr", "l.ef,x., l.ef,y", "Buckling lengths", "Расчётные длины"},
        {CodeSP260, "bc.Lcr", "l.ef,x., l.ef,y., l.ef,TT., L.cr,LT", "Buckling lengths", "Расчётные длины"},
        {CodeEC3, "bc.k", "k.y., k.z", "Buckling-length factors", "Коэффициенты расчётной длины"},
        {CodeSP260, "bc.k", "μ.x., μ.y", "Buckling-length factors", "Коэффициенты расчётной длины"},
    };
    TInputRange r = aRange;
    for (const Own &o : own)
        if (o.code == aNorms && QLatin1String(o.key) == QLatin1String(aRange.key)) {
            r.symbol = o.symbol;
            r.en = o.en;
            r.ru = o.ru;
        }
    return r;
}

QString AppendixRowId(const TInputRange &aRange, std::uint8_t aNorms)
{
    // Dots in the key become dashes, so bc.Lcr gives data-range="bc-Lcr".
    QString id = QStringLiteral("data-range=\"%1\"").arg(QString::fromLatin1(aRange.key).replace(QLatin1Char('.'), QLatin1Char('-')));
    if (aNorms)
        id += QStringLiteral(" data-code=\"%1\"").arg(aNorms);
    return id;
}

namespace {

QString Row(const TInputRange &aRange, bool ru, std::uint8_t aNorms = 0)
{
    // The label comes from the code-specific copy but the id from aRange; AppendixRange never
    // changes the key, so the id is the same either way.
    const TInputRange r = aNorms ? AppendixRange(aNorms, aRange) : aRange;
    return QStringLiteral("<tr %1><td>%2</td><td>%3</td><td>%4</td></tr>\n")
        .arg(AppendixRowId(aRange, aNorms), SignTextHtml(QString::fromUtf8(ru ? r.ru : r.en)), InputRangeHtml(r, ru),
             ManualUnit(QString::fromUtf8(r.unit), ru));
}

QString CodeName(std::uint8_t aNorms, bool ru)
{
    // Only EC3, AISI and SP16 have their own case; every other value, SP260 included, falls to the
    // SP 260.1325800 name.
    switch (aNorms) {
    case CodeEC3: return QStringLiteral("EN 1993 (EC3)");
    case CodeAISI: return QStringLiteral("AISI S100");
    case CodeSP16: return ru ? QStringLiteral("СП 16.13330") : QStringLiteral("SP 16.13330");
    default: return ru ? QStringLiteral("СП 260.1325800") : QStringLiteral("SP 260.1325800");
    }
}

// Ranges is any sequence of pointers to TInputRange; each is dereferenced and written in turn, so
// the rows keep the order of the source list, and aNorms reaches every row unchanged.
template <class Ranges> QString Table(const Ranges &aRanges, bool ru, std::uint8_t aNorms = 0)
{
    QString s = QStringLiteral("<table class=\"limits ranges\">\n<tr><th>%1</th><th>%2</th><th>%3</th></tr>\n")
                    .arg(ru ? QStringLiteral("Величина") : QStringLiteral("Input"),
                         ru ? QStringLiteral("Допускается") : QStringLiteral("Accepted"), ru ? QStringLiteral("Ед.") : QStringLiteral("Unit"));
    for (const TInputRange *r : aRanges)
        s += Row(*r, ru, aNorms);
    return s + QStringLiteral("</table>\n");
}

namespace {

// The input range of a spacing that has its own field.
const TInputRange *SpacingRange(TBoltSpacing aSpacing)
{
    // Only e1, p1 and p2 have a field with a range of their own; both e2 spacings give nullptr, so
    // their rows always describe the rule's own action.
    switch (aSpacing) {
    case TBoltSpacing::E1: return &TensionRange::E1;
    case TBoltSpacing::P1: return &TensionRange::P1;
    case TBoltSpacing::P2: return &TensionRange::P2;
    default: return nullptr;
    }
}

} // namespace

// The least bolt spacings of each code as the tension run applies them.
QString SpacingTable(bool ru)
{
    // Indexed by int(rule.spacing), so the order must follow the enumerators of TBoltSpacing; both
    // e2 spacings print e.2, and the flange one is told apart by the suffix added below.
    static const char *const names[] = {"e.1", "p.1", "p.2", "e.2", "e.2"};
    const QString title[] = {ru ? QStringLiteral("Норма") : QStringLiteral("Code"),
                             ru ? QStringLiteral("Наименьшее") : QStringLiteral("Least"),
                             ru ? QStringLiteral("Если меньше") : QStringLiteral("Below it")};
    QString s = QStringLiteral("<table class=\"limits ranges\" id=\"limits-spacings\">\n<tr><th>%1</th><th>%2</th><th>%3</th></tr>\n")
                    .arg(title[0], title[1], title[2]);
    struct Band {
        std::uint8_t code;
        double fy;
        const char *en, *ru;
    };
    // The strength passed per band picks the rule set TensionSpacingRules returns: 37.5 falls in
    // the ≤ 375 N/mm² case and 37.6 just above it, matching each band's note. EC3 and AISI are
    // listed once, at 35, without a note.
    const Band bands[] = {{CodeEC3, 35, "", ""},
                          {CodeAISI, 35, "", ""},
                          {CodeSP16, 37.5, " (R.yn. ≤ 375 N/mm²)", " (R.yn. ≤ 375 Н/мм²)"},
                          {CodeSP16, 37.6, " (R.yn. > 375 N/mm²)", " (R.yn. > 375 Н/мм²)"},
                          {CodeSP260, 37.5, " (R.yn. ≤ 375 N/mm²)", " (R.yn. ≤ 375 Н/мм²)"},
                          {CodeSP260, 37.6, " (R.yn. > 375 N/mm²)", " (R.yn. > 375 Н/мм²)"}};
    for (const Band &b : bands)
        for (const TSpacingRule &rule : TensionSpacingRules(b.code, b.fy)) {
            QString action;
            // The range of the input refuses a value below d0 before any
            // spacing rule runs, so a rule at 1·d0 or less never acts itself.
            const TInputRange *own = SpacingRange(rule.spacing);
            // Worked case: a hole-based rule p1 ≥ 1.0·d0, with p1's field range starting at d0
            // included, could only catch values below d0, which the field has already refused;
            // such a row names the field's range instead of the rule's own action. The lower
            // bound's name must be exactly d.0 for this to apply.
            if (own && rule.base == TSpacingBase::Hole && own->lowerIncluded && own->lowerName
                && QByteArrayView(own->lowerName) == "d.0" && rule.factor <= 1.0) {
                const QString range = SignTextHtml(QStringLiteral("d.0")) + QStringLiteral(" ≤ ")
                                      + SignTextHtml(QString::fromUtf8(own->symbol));
                action = ru ? QStringLiteral("расчёт прекращается: значение раньше отклоняет диапазон поля (%1)").arg(range)
                            : QStringLiteral("the run ends: the field's range (%1) refuses the value first").arg(range);
            } else {
                // Otherwise the cell describes the rule's own action: Inform lets the run go on,
                // Refuse ends it, Ask leaves the choice to the user.
                switch (rule.action) {
                case TSpacingAction::Inform: action = ru ? QStringLiteral("сообщение, расчёт продолжается") : QStringLiteral("a message, the run goes on"); break;
                case TSpacingAction::Refuse: action = ru ? QStringLiteral("расчёт прекращается") : QStringLiteral("the run ends"); break;
                case TSpacingAction::Ask: action = ru ? QStringLiteral("вопрос, продолжить ли расчёт") : QStringLiteral("a question whether to go on"); break;
                }
            }
            // The flange lines' e2 stands beside the web lines' one.
            const QString flangeLines = rule.spacing != TBoltSpacing::E2Flange ? QString()
                                        : ru ? QStringLiteral(" (линии болтов в полках)")
                                             : QStringLiteral(" (flange bolt lines)");
            // A row reads the code name plus any strength note, then the rule, then the action; a
            // hole-based rule with factor 1.2 on e1 reads e.1 ≥ 1.2·d.0, and a rule whose base is
            // not the hole writes plain d.
            s += QStringLiteral("<tr><td>%1%2</td><td>%3 ≥ %4·%5</td><td>%6</td></tr>\n")
                     .arg(CodeName(b.code, ru), SignTextHtml(QString::fromUtf8(ru ? b.ru : b.en)),
                          SignTextHtml(QString::fromLatin1(names[int(rule.spacing)])) + flangeLines,
                          ManualShortest(rule.factor, ru),
                          rule.base == TSpacingBase::Hole ? SignTextHtml(QStringLiteral("d.0")) : QStringLiteral("d"), action);
        }
    return s + QStringLiteral("</table>\n");
}

} // namespace

// Sections come in a fixed order: steel, tension with its spacing table, column and beam-column
// with one table per code, and Design Details last. Only the column and beam-column tables pass a
// code, so only their rows carry data-code and code-specific symbols.
QString InputRangesChapter(bool ru)
{
    QString s;
    s += ru ? QStringLiteral("<h2 id=\"limits-inputs\">Допустимые значения исходных данных</h2>\n<p>Эти таблицы построены "
                             "при сборке руководства из тех же таблиц границ, по которым окна проверяют введённые числа. "
                             "Значение за границей программа не принимает: сообщение называет величину и допустимые "
                             "значения в единицах, показанных рядом с полем; в окнах «Параметры расчёта», «Сечение» (поля стали), «Растяжение», "
                             "«Колонна», «Внецентренно сжатый элемент», в окне отверстий ослабления и в окне «Эпюра моментов» поле "
                             "получает фокус. Границы, зависящие от других данных, записаны их "
                             "обозначением. Где в описании сказано «по величине», учитывается абсолютное значение, знак "
                             "задаёт только направление. Значение, отличающееся от границы b не более чем на "
                             "max(min(|v|, |b|)·10<sup>−12</sup>, 10<sup>−12</sup>), считается равным ей (принимается, если "
                             "граница входит в диапазон, и отклоняется, если нет); значение, не являющееся конечным числом, "
                             "отклоняется.</p>\n")
            : QStringLiteral("<h2 id=\"limits-inputs\">Accepted ranges of the inputs</h2>\n<p>These tables are written "
                             "when the manual is built from the same range tables the windows check their numbers "
                             "against. The program refuses a value beyond them: its message names the input and the "
                             "accepted range in the unit shown beside the field; in Design Details, the Section window (its steel), the "
                             "Tension, Column and Beam-Column windows, the openings dialog and the Moment Diagram dialog the field "
                             "takes the focus. Bounds that depend on other inputs are "
                             "written by their symbol. Where a description says \"size\", the absolute value counts and "
                             "the sign only gives the direction. A value v within max(min(|v|, |b|)·10<sup>−12</sup>, "
                             "10<sup>−12</sup>) of a bound b counts as lying at it (accepted where the bound is included, "
                             "refused where it is not); a value that is not a finite number is refused.</p>\n");
    s += QStringLiteral("<section id=\"limits-inputs-steel\">\n<h3>%1</h3>\n")
             .arg(ru ? QStringLiteral("Сталь (все задачи и избранная сталь)") : QStringLiteral("Steel (every task and the favourite steel)"));
    // The steel strengths are one list for every task, so their table takes no code.
    s += Table(SteelStrengthRanges, ru);
    s += ru ? QStringLiteral("<p>Кроме того, предел текучести должен быть меньше временного сопротивления. Окна «Сечение», "
                             "«Растяжение», «Колонна» и «Внецентренно сжатый элемент» проверяют сталь первой, введена ли она "
                             "или выбрана из библиотеки сталей; «Параметры расчёта» так же проверяют избранную сталь, кроме "
                             "пустой (0 и 0: сталь ещё не выбрана).</p>\n</section>\n")
            : QStringLiteral("<p>The yield strength must also lie below the tensile strength. The Section, Tension, Column and "
                             "Beam-Column windows check the steel first, whether it was typed or chosen from the steel "
                             "library; Design Details checks the favourite steel the same way, except the blank one (0 and 0: "
                             "no steel chosen yet).</p>\n</section>\n");
    s += QStringLiteral("<section id=\"limits-inputs-tension\">\n<h3>%1</h3>\n")
             .arg(ru ? QStringLiteral("Растяжение (для всех норм)") : QStringLiteral("Tension (every code)"));
    s += Table(TensionInputRanges(), ru);
    s += QStringLiteral("<h4>%1</h4>\n").arg(ru ? QStringLiteral("Наименьшие расстояния между болтами") : QStringLiteral("Least bolt spacings"));
    s += SpacingTable(ru) + QStringLiteral("</section>\n");
    s += QStringLiteral("<section id=\"limits-inputs-column\">\n<h3>%1</h3>\n").arg(ru ? QStringLiteral("Колонна") : QStringLiteral("Column"));
    // The list fixes the order of the sub-tables, EC3, AISI, SP16, SP260, each under its CodeName
    // heading.
    for (const std::uint8_t code : {CodeEC3, CodeAISI, CodeSP16, CodeSP260})
        s += QStringLiteral("<h4>%1</h4>\n").arg(CodeName(code, ru)) + Table(ColumnInputRanges(code), ru, code);
    s += QStringLiteral("</section>\n");
    s += QStringLiteral("<section id=\"limits-inputs-beamcolumn\">\n<h3>%1</h3>\n")
             .arg(ru ? QStringLiteral("Внецентренное сжатие") : QStringLiteral("Beam-Column"));
    for (const std::uint8_t code : {CodeEC3, CodeAISI, CodeSP16, CodeSP260})
        s += QStringLiteral("<h4>%1</h4>\n").arg(CodeName(code, ru)) + Table(BeamColumnInputRanges(code), ru, code);
    s += QStringLiteral("</section>\n");
    s += QStringLiteral("<section id=\"limits-inputs-design-details\">\n<h3>%1</h3>\n")
             .arg(ru ? QStringLiteral("Параметры расчёта") : QStringLiteral("Design Details"));
    s += Table(DesignDetailsRanges, ru) + QStringLiteral("</section>\n");
    return s;
}
