/*
 * Builds the appendix on section dimension limits as HTML, in English or Russian. LimitsChapter
 * writes the intro and a small table for coating thickness and the gap of a double section. It
 * then adds one section per profile type that has profile-dialog rules, and appends the
 * input-range tables from InputRangesChapter inside the same appendix section. Each type's section
 * comes from TypeSection: a row per dialog rule with its bounds and the library editor's bounds
 * where they differ, the flat-length and lip-reach rule lists, and the dialog's sketch. Field
 * symbols are looked up in the edit specs of the type's dimension page, so the tables use the
 * dialog's labels.
 */
#include "LimitsChapter.h"

#include "InputRanges.h"

#include <array>

#include "ManualHtml.h"
#include "ReportData.h"
#include "model/DimensionRules.h"
#include "DimensionPages.h"
#include "ProfileTypeCodes.h"

namespace {

// What the reader calls each type (the data below all come from the code).
TManualText TypeTitle(TProfileType aType)
{
    // UnknownProfile, and any type without a case, falls through to an empty title.
    switch (aType) {
    case TProfileType::Channel: return {"Channel", "Швеллер"};
    case TProfileType::LippedChannelFlate: return {"Lipped channel", "Швеллер с отгибами"};
    case TProfileType::LippedChannelRif: return {"Lipped channel with a stiffened web", "Швеллер с отгибами и рифом стенки"};
    case TProfileType::SigmaProfileLip: return {"Sigma section with lips", "Сигма-профиль с отгибами"};
    case TProfileType::LippedZedFlate: return {"Lipped zed", "Z-профиль с отгибами"};
    case TProfileType::DoubleChannelFlate: return {"Back-to-back channels", "Спаренные швеллеры"};
    case TProfileType::DoubleLippedChannelFlate:
        return {"Back-to-back lipped channels", "Спаренные швеллеры с отгибами"};
    case TProfileType::DoubleLippedChannelRif:
        return {"Back-to-back lipped channels with stiffened webs", "Спаренные швеллеры с отгибами и рифом стенки"};
    case TProfileType::DoubleSigmaPrfLip: return {"Back-to-back sigma sections", "Спаренные сигма-профили"};
    case TProfileType::LippedChannelPLUS:
        return {"Channel with double-bent lips", "Швеллер с двойными отгибами"};
    case TProfileType::DoubleLippedChannelPLUS:
        return {"Back-to-back channels with double-bent lips", "Спаренные швеллеры с двойными отгибами"};
    case TProfileType::UnknownProfile: break;
    }
    return {};
}

// The dialog's symbol of a field, and whether it is an angle.
const TDimensionEditSpec *EditOfField(TProfileType aType, int aField)
{
    // Searches the edits of the dimension page chosen by the type's single/double kind and library
    // code; the first edit on the field wins, and a field that no edit names gives nullptr.
    for (const TDimensionEditSpec &e : DimensionPageEdits(SingleDoubleOf(aType), LibraryTypeCode(aType)))
        if (e.field == aField)
            return &e;
    return nullptr;
}

QString BoundHtml(const TDimensionBound &aBound, bool aRussian)
{
    // A formula bound prints its text and a constant bound prints its number. On the English page
    // every comma in the text becomes a point, so a text such as 0,5·h reads 0.5·h; the Russian
    // page keeps it as written.
    if (aBound.formula != TBoundFormula::Constant) {
        QString text = aBound.text;
        if (!aRussian)
            text.replace(QLatin1Char(','), QLatin1Char('.'));
        return SignTextHtml(text);
    }
    return ManualShortest(aBound.value, aRussian);
}

// A list of rules after the table: the sentence that introduces them, then
// one item a rule ("c.1 < ..."), under the class of the list.
QString RuleListHtml(const QString &aClass, const QString &aIntro, const QStringList &aItems)
{
    // The class goes on both the intro paragraph and the list. Callers return nothing before
    // reaching here when a type has no rules, so no empty list is written.
    QString s = QStringLiteral("<p class=\"%1\">%2</p>\n<ul class=\"%1\">\n").arg(aClass, aIntro);
    for (const QString &item : aItems)
        s += QStringLiteral("<li>%1</li>\n").arg(item);
    return s + QStringLiteral("</ul>\n");
}

QString FieldSymbolHtml(TProfileType aType, int aField)
{
    const TDimensionEditSpec *edit = EditOfField(aType, aField);
    // A missing edit or an empty label gives an empty string, leaving the rule item without its
    // left-hand symbol.
    return edit && *edit->label ? SignTextHtml(QString::fromUtf8(edit->label)) : QString();
}

// The flat-length rules of a type, checked after its rows: each plate's
// outer dimension must exceed the width its corners take.
QString FlatLengthRulesHtml(TProfileType aType, bool ru)
{
    // Each rule gives one item: the field's dialog symbol, &gt; and the rule's text; a type with
    // no rules adds nothing to its section.
    const auto &rules = FlatLengthRules(aType);
    if (rules.empty())
        return {};
    QStringList items;
    for (const TFlatLengthRule &rule : rules)
        items << QStringLiteral("%1 &gt; %2").arg(FieldSymbolHtml(aType, rule.field), SignTextHtml(rule.text));
    return RuleListHtml(QStringLiteral("flat-rules"),
                        ru ? QStringLiteral("Затем у каждой пластины должна остаться плоская часть (в окне выбора "
                                            "профиля и в редакторе библиотек; t — толщина):")
                           : QStringLiteral("Then every plate must keep a flat part (the profile window and the "
                                            "library editor alike; t is the thickness):"),
                        items);
}

// The lip-reach rules of a type, checked after its flat-length rules: an
// inward lip must stop short of the web.
QString LipReachRulesHtml(TProfileType aType, bool ru)
{
    // Same shape as the flat-length list, but each item compares the lip's field with &lt; against
    // the rule's text.
    const auto &rules = LipReachRules(aType);
    if (rules.empty())
        return {};
    QStringList items;
    for (const TLipReachRule &rule : rules)
        items << QStringLiteral("%1 &lt; %2").arg(FieldSymbolHtml(aType, rule.lipField), SignTextHtml(rule.text));
    return RuleListHtml(
        QStringLiteral("lip-rules"),
        ru ? QStringLiteral("Затем отгиб, наклонённый к стенке (α &lt; 90°), не должен доходить до неё: ни одна точка "
                            "отгиба, включая внутренний угол его торца, не ближе t/2 к срединной линии стенки, t — "
                            "номинальная толщина (в окне выбора профиля, в редакторе библиотек и в каждом расчёте; b — "
                            "ширина полки от наружной грани стенки до наружной грани отгиба, c — длина отгиба от наружной "
                            "грани полки; отгиб длиной, равной пределу, тоже отклоняется; отгибам под 90° и более это "
                            "правило не нужно):")
           : QStringLiteral("Then a lip leaning towards the web (α &lt; 90°) must stop short of it: no point of the "
                            "lip, the inner corner of its cut end included, nearer the web's mid-line than t/2, t the "
                            "nominal thickness (the profile window, the library editor and every calculation alike; b is "
                            "the flange's width from the web's outer face to the lip's outer face, c the lip's length from "
                            "the flange's outer face; a lip as long as the limit is refused too; lips at 90° or more need "
                            "no such rule):"),
        items);
}

QString TypeSection(TProfileType aType, bool ru)
{
    // Rows come from the dialog's rule set; the editor's set is matched to it by position, so both
    // lists must keep the same field order for the last column to compare like with like.
    const auto &dialog = DimensionRules(aType, TDimensionRuleSet::ProfileDialog);
    const auto &editor = DimensionRules(aType, TDimensionRuleSet::LibraryEditor);
    // Any value other than 1 counts as double and picks the DOUBLE sketch below.
    const bool single = SingleDoubleOf(aType) == 1;
    QString s;
    s += QStringLiteral("<section class=\"limits-type\" id=\"limits-%1\">\n").arg(ProfileTypeName(aType));
    s += QStringLiteral("<h3>%1 <span class=\"typename\">(%2)</span></h3>\n")
             .arg(HtmlEscaped(TypeTitle(aType).in(ru)), ProfileTypeName(aType));
    // The table beside the dialog's sketch of the type.
    s += QStringLiteral("<table class=\"layout\"><tr><td>\n");
    s += QStringLiteral("<table class=\"limits\">\n<tr><th>%1</th><th>%2</th><th>%3</th><th>%4</th><th>%5</th></tr>\n")
             .arg(ru ? QStringLiteral("Размер") : QStringLiteral("Dimension"),
                  ru ? QStringLiteral("Наименьшее") : QStringLiteral("Least"),
                  ru ? QStringLiteral("Наибольшее") : QStringLiteral("Greatest"),
                  ru ? QStringLiteral("Ед.") : QStringLiteral("Unit"),
                  ru ? QStringLiteral("Редактор библиотек") : QStringLiteral("Library editor"));
    for (std::size_t i = 0; i < dialog.size(); ++i) {
        const TDimensionRule &rule = dialog[i];
        const TDimensionEditSpec *edit = EditOfField(aType, rule.field);
        const bool angle = edit && edit->angle;
        // A field with no edit or with an empty label is shown as a hidden field with its number,
        // so every dialog rule keeps a row.
        QString symbol = edit && *edit->label ? SignTextHtml(QString::fromUtf8(edit->label))
                                              : (ru ? QStringLiteral("(скрытое поле %1)") : QStringLiteral("(hidden field %1)"))
                                                    .arg(rule.field);
        // The editor column stays "=" when the editor has no rule at this index, or when both
        // bounds match in formula and value; the formula text itself is not compared. Otherwise it
        // shows the editor's lower … upper.
        QString editorText = QStringLiteral("=");
        if (i < editor.size()) {
            const TDimensionRule &e = editor[i];
            const bool same = e.lower.formula == rule.lower.formula && e.lower.value == rule.lower.value
                              && e.upper.formula == rule.upper.formula && e.upper.value == rule.upper.value;
            if (!same)
                editorText = BoundHtml(e.lower, ru) + QStringLiteral(" … ") + BoundHtml(e.upper, ru);
        }
        s += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>\n")
                 .arg(symbol, BoundHtml(rule.lower, ru), BoundHtml(rule.upper, ru),
                      angle ? QStringLiteral("°") : (ru ? QStringLiteral("см") : QStringLiteral("cm")), editorText);
    }
    s += QStringLiteral("</table>\n");
    // Both rule lists sit in the left cell under the table; the sketch takes the right cell.
    s += FlatLengthRulesHtml(aType, ru);
    s += LipReachRulesHtml(aType, ru);
    // The file name joins SINGLE or DOUBLE with the library type code, giving
    // pictures/PROFILESINGLE followed by the code for a single type; the second arg fills %2 after
    // the first has filled %1.
    s += QStringLiteral("</td><td><img class=\"sketch\" src=\"pictures/PROFILE%1%2.png\" alt=\"\"></td></tr></table>\n")
             .arg(single ? QStringLiteral("SINGLE") : QStringLiteral("DOUBLE"))
             .arg(LibraryTypeCode(aType));
    s += QStringLiteral("</section>\n");
    return s;
}

} // namespace

QString LimitsChapter(bool ru)
{
    QString s;
    s += QStringLiteral("<section class=\"chapter appendix\" id=\"limits\">\n");
    s += ru ? QStringLiteral("<h1>Приложение. Пределы размеров сечений</h1>\n")
            : QStringLiteral("<h1>Appendix: dimension limits of the sections</h1>\n");
    s += ru ? QStringLiteral(
                  "<p>Эти таблицы построены при сборке программы из той же таблицы правил, по которой окно выбора "
                  "профиля и редактор библиотек сечений проверяют размеры, поэтому они всегда совпадают с программой. "
                  "Значение допускается, когда наименьшее ≤ значение ≤ наибольшее. Размеры проверяются по порядку "
                  "строк; границы, записанные формулой (например h/3), вычисляются из уже проверенных размеров, и "
                  "если такой размер вне пределов, следующие за ним не проверяются. Размеры даны в сантиметрах; "
                  "программа показывает их в единицах, выбранных в окне «Единицы измерения и число знаков после запятой». В последнем "
                  "столбце указаны пределы редактора библиотек сечений там, где они отличаются («=» — те же).</p>\n")
            : QStringLiteral(
                  "<p>These tables are written at build time from the same rule table that the profile selection "
                  "window and the section-library editor check dimensions against, so they always agree with the "
                  "program. A value is accepted when least ≤ value ≤ greatest. Dimensions are checked in the order "
                  "of the rows; a bound written as a formula (such as h/3) is computed from dimensions checked "
                  "before it, and when such a dimension is out of range the ones after it are not checked. "
                  "Dimensions are in centimetres; the program shows them in the units chosen in "
                  "\"Units and Decimal Places\". The last column gives the section-library editor's bounds where "
                  "they differ (\"=\": the same).</p>\n");
    s += QStringLiteral("<table class=\"limits\">\n");
    // These two limits apply to every type alike, so they share one small table before the
    // per-type sections; both run from 0 up to the constants MaxCoatingThickness and
    // MaxDoubleProfileGap, in centimetres.
    s += QStringLiteral("<tr><td>%1</td><td>0 … %2 %3</td></tr>\n")
             .arg(ru ? QStringLiteral("Толщина покрытия (все профили)") : QStringLiteral("Coating thickness (every profile)"),
                  ManualShortest(MaxCoatingThickness, ru), ru ? QStringLiteral("см") : QStringLiteral("cm"));
    s += QStringLiteral("<tr><td>%1</td><td>0 … %2 %3</td></tr>\n</table>\n")
             .arg(ru ? QStringLiteral("Зазор между профилями спаренного сечения (окно выбора профиля)")
                     : QStringLiteral("Gap between the two profiles of a double section (profile window)"),
                  ManualShortest(MaxDoubleProfileGap, ru), ru ? QStringLiteral("см") : QStringLiteral("cm"));
    // Walks every enum value from 0 to ProfileTypeCount − 1, so the sections follow the enum's
    // order; UnknownProfile and types with no profile-dialog rules get no section.
    for (int i = 0; i < ProfileTypeCount; ++i) {
        const auto type = TProfileType(i);
        if (type != TProfileType::UnknownProfile && !DimensionRules(type, TDimensionRuleSet::ProfileDialog).empty())
            s += TypeSection(type, ru);
    }
    // The input ranges are written before the appendix section closes, so they form part of the
    // same appendix.
    s += InputRangesChapter(ru);
    s += QStringLiteral("</section>\n");
    return s;
}
