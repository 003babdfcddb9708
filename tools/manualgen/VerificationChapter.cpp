/*
 * Builds the HTML body of the manual's verification chapter, in English or in Russian according to
 * the flag ru. VerificationChapter writes the chapter heading and the paragraph stating the
 * tolerance. It then passes each example to Example with a running number that starts at 1.
 * Example emits one section per example: inputs, a hand-calculation table, the governing check and
 * a table that compares program and hand values. Formulas go through LocalisedFormula for the
 * Russian text. Each program value is shown rounded and is also written with 17 significant digits
 * in a data attribute, so a test can read it unrounded.
 */
#include "VerificationChapter.h"

#include <QRegularExpression>

namespace {

// Decimal points and units of the numbers in a formula, for the Russian text.
QString LocalisedFormula(QString aFormula, bool ru)
{
    // Only the Russian text is changed; English formulas come back exactly as given.
    if (ru) {
        // A point counts as a decimal point only with a digit on each side, so "1.05" becomes
        // "1,05". Points in markup or at the end of a sentence are left alone.
        aFormula.replace(QRegularExpression(QStringLiteral("(\\d)\\.(\\d)")), QStringLiteral("\\1,\\2"));
        // kN is translated only right after a digit and one space, and only up to a word boundary:
        // "50 kN" becomes "50 кН". A unit with no number before it stays as written.
        aFormula.replace(QRegularExpression(QStringLiteral("(\\d) kN\\b")), QStringLiteral("\\1 кН"));
        // The same rule applies to centimetres: "150 cm" becomes "150 см".
        aFormula.replace(QRegularExpression(QStringLiteral("(\\d) cm\\b")), QStringLiteral("\\1 см"));
    }
    return aFormula;
}


// Renders one example as a section whose HTML id is the example's id. aNumber is only the caption
// number; the example does not carry it.
QString Example(const TVerificationExample &x, int aNumber, bool ru)
{
    QString s;
    s += QStringLiteral("<section class=\"example\" id=\"%1\">\n").arg(x.id);
    // title.in(ru) picks the language of the two-language text. The number comes from
    // VerificationChapter's counter.
    s += QStringLiteral("<h2>%1 %2. %3</h2>\n").arg(ru ? QStringLiteral("Пример") : QStringLiteral("Example")).arg(aNumber).arg(x.title.in(ru));
    // The drawing is optional; with an empty path no img element is written.
    if (!x.drawing.isEmpty())
        s += QStringLiteral("<img class=\"drawing\" src=\"%1\" alt=\"\">\n").arg(x.drawing);
    s += QStringLiteral("<p class=\"inputs\"><b>%1</b> %2</p>\n").arg(ru ? QStringLiteral("Исходные данные.") : QStringLiteral("Inputs."), x.inputs.in(ru));
    s += QStringLiteral("<p class=\"note\">%1</p>\n").arg(x.note.in(ru));
    s += QStringLiteral("<h3>%1</h3>\n<table class=\"hand\">\n").arg(ru ? QStringLiteral("Ручной расчёт") : QStringLiteral("Hand calculation"));
    // Each hand step becomes one row: its description, its formula with decimals and units
    // localised, and its unit in the chosen language.
    for (const THandStep &st : x.steps)
        s += QStringLiteral("<tr><td>%1</td><td>%2 %3</td></tr>\n")
                 .arg(st.what.in(ru), LocalisedFormula(st.formula, ru), ManualUnit(st.unit, ru));
    s += QStringLiteral("</table>\n");
    // A governingRow of zero or below means the example names no governing check, so the whole
    // paragraph is left out.
    if (x.governingRow > 0) {
        // GoverningRunRow can return null; in that case only the hand half of the sentence below
        // is written.
        const TRunRow *run = GoverningRunRow(x);
        // data-hand keeps the hand ratio at 17 significant digits, which is enough to round-trip a
        // double, so a test can compare it unrounded. The visible text uses VerificationNumber
        // instead.
        s += QStringLiteral("<p class=\"governing\" data-row=\"%1\" data-hand=\"%2\">").arg(x.governingRow).arg(x.governingHand, 0, 'g', 17);
        s += ru ? QStringLiteral("Определяющая проверка — строка %1 сводки программы (%2): вручную η = %3.")
                      .arg(x.governingRow).arg(x.governingName.ru, VerificationNumber(x.governingHand, true))
                : QStringLiteral("Governing check: row %1 of the program's summary (%2): by hand η = %3.")
                      .arg(x.governingRow).arg(x.governingName.en, VerificationNumber(x.governingHand, false));
        // The program's largest ratio is added only when such a row exists. A reader can then see
        // whether the program's governing row is the same as the hand one.
        if (run)
            s += ru ? QStringLiteral(" Наибольшее отношение в расчёте программой — строка %1, η = %2.")
                          .arg(run->row).arg(VerificationNumber(run->ratio, true))
                    : QStringLiteral(" The largest ratio of the program's run is in row %1, η = %2.")
                          .arg(run->row).arg(VerificationNumber(run->ratio, false));
        s += QStringLiteral("</p>\n");
    }
    s += QStringLiteral("<h3>%1</h3>\n").arg(ru ? QStringLiteral("Программа и ручной расчёт") : QStringLiteral("Program and hand calculation"));
    // The comparison table below is written even when the run failed. The failure text is escaped
    // because it is plain text, not markup.
    if (!x.ran) {
        s += QStringLiteral("<p class=\"failure\">%1 %2</p>\n")
                 .arg(ru ? QStringLiteral("Расчёт программой не выполнен:") : QStringLiteral("The program's run did not finish:"),
                      HtmlEscaped(x.failure));
    }
    // Header of the four-column comparison: quantity, program, by hand, difference.
    s += QStringLiteral("<table class=\"verify\">\n<tr><th>%1</th><th>%2</th><th>%3</th><th>%4</th></tr>\n")
             .arg(ru ? QStringLiteral("Величина") : QStringLiteral("Quantity"), ru ? QStringLiteral("Программа") : QStringLiteral("Program"),
                  ru ? QStringLiteral("Вручную") : QStringLiteral("By hand"), ru ? QStringLiteral("Разница") : QStringLiteral("Difference"));
    for (const TVerifiedValue &v : x.values) {
        // The unit follows the symbol after a comma only when the value has a unit; dimensionless
        // values such as χ get none.
        const QString unit = v.unit.isEmpty() ? QString() : QStringLiteral(", ") + ManualUnit(v.unit, ru);
        // The symbol falls back to the English one when no Russian symbol is set. data-key and
        // data-program carry the key and the exact program value for the build's test. The
        // difference is 100 times RelativeDifference of the unrounded values; for example, a
        // relative difference of 0.0004 becomes 0.04 before ManualNumber formats it.
        s += QStringLiteral("<tr><td>%1%2</td><td class=\"program\" data-key=\"%3\" data-program=\"%4\">%5</td><td>%6</td><td>%7 %</td></tr>\n")
                 .arg(ru && !v.symbolRu.isEmpty() ? v.symbolRu : v.symbol, unit, v.key, QString::number(v.program, 'g', 17), VerificationNumber(v.program, ru),
                      VerificationNumber(v.hand, ru), ManualNumber(100.0 * RelativeDifference(v.program, v.hand), 3, ru));
    }
    s += QStringLiteral("</table>\n</section>\n");
    return s;
}

} // namespace

// Returns the whole chapter. Examples are numbered in vector order from 1, so the example numbers
// named in the introductory paragraph hold only if the caller passes the examples in that order.
QString VerificationChapter(const std::vector<TVerificationExample> &aExamples, bool ru)
{
    QString s;
    s += QStringLiteral("<section class=\"chapter\" id=\"verification\">\n");
    s += ru ? QStringLiteral("<h1>Проверочные примеры</h1>\n") : QStringLiteral("<h1>Verification examples</h1>\n");
    // VerificationTolerance is a fraction and is shown as a percentage; a tolerance of 0.001, for
    // example, would be shown as 0.1.
    const QString tol = ManualNumber(100.0 * VerificationTolerance, 1, ru);
    // The paragraph has a single %1 marker for the tolerance. The "%" after it is literal text
    // because no digit follows it.
    s += ru ? QStringLiteral("<p>Каждый пример приводит исходные данные, ручной расчёт по формулам норм и значения, "
                             "вычисленные программой. Значения программы получены при сборке этого руководства: "
                             "небольшая программа-генератор выполняет те же расчёты, что и окна программы (сечение, "
                             "растяжение, колонна, внецентренное сжатие), с той же библиотекой эффективных сечений, поэтому руководство не может "
                             "разойтись с программой. Ручные значения получены только по приведённым формулам. Допуск: "
                             "значение программы отличается от ручного не более чем на %1 %; проверка этого входит в "
                             "тесты сборки. Числа округлены до пяти значащих цифр; столбец «Разница» сравнивает неокруглённые значения.</p>\n"
                             "<p>Примеры 2–5 определяют эффективное сечение тонкостенного швеллера по каждым нормам: местная "
                             "потеря устойчивости пластин (ρ &lt; 1) и форма потери устойчивости сечения (χ<sub>d</sub> &lt; 1) уменьшают "
                             "площадь, а смещение центра тяжести e<sub>N</sub> даёт момент N·e<sub>N</sub>. Каждый пример расчёта элемента "
                             "доводит ручной расчёт до проверки, которая определяет результат: η — отношение требуемого к несущей "
                             "способности (для AISI, где строки сводки содержат расчётную прочность, — усилие, делённое на неё); "
                             "определяющая проверка — строка с наибольшим η. Её номер — номер строки сводки программы. В примерах 6–17 "
                             "сечения не редуцируются (растяжение, а также полностью эффективные швеллер и пара из этого швеллера); пример 18 доводит до определяющей "
                             "проверки колонну из тонкостенного швеллера примера 2, у которого центр тяжести эффективного сечения "
                             "смещён, — путь проверок с моментом N·e<sub>N</sub>.</p>\n")
                 .arg(tol)
            : QStringLiteral("<p>Each example gives its inputs, a hand calculation by the formulas of the design code, and "
                             "the values the program computes. The program's values are produced when this manual is "
                             "built: a small generator runs the same calculations as the program's windows (Section, "
                             "Tension, Column, Beam-Column) with the same effective-section library, so the manual cannot drift from "
                             "the program. The hand values come from the formulas shown and nothing else. Tolerance: a "
                             "program value differs from its hand value by at most %1 %; the build's tests check it. "
                             "Numbers are rounded to five significant digits; the Difference column compares the unrounded values.</p>\n"
                             "<p>Examples 2 to 5 find the effective section of a slender channel by each code: local buckling of the "
                             "plates (ρ &lt; 1) and distortional buckling of the edge stiffeners (χ<sub>d</sub> &lt; 1) reduce the area, and the "
                             "shift e<sub>N</sub> of the centroid gives the moment N·e<sub>N</sub>. Every member example carries its hand "
                             "calculation to the check that decides the run: η is the ratio of required to available (under AISI, where "
                             "the summary rows hold design strengths, the force divided by the strength); the governing check is the row "
                             "with the largest η, numbered as in the program's summary. In Examples 6 to 17 no section is reduced (tension, and the "
                             "stocky channel and its pair, which are fully effective); Example 18 carries a column of the slender channel of Example 2, whose effective centroid is "
                             "shifted, to its governing check: the path of the checks with the moment N·e<sub>N</sub>.</p>\n")
                 .arg(tol);
    // Numbering starts at 1 and goes up once per example, whether or not that example's program
    // run finished.
    int number = 1;
    for (const TVerificationExample &x : aExamples)
        s += Example(x, number++, ru);
    s += QStringLiteral("</section>\n");
    return s;
}
