/*
 * Turns the manual's raw texts and numbers into HTML fragments. Units get Cyrillic names in
 * Russian, and the labels' '.'/'^' notation becomes sub- and superscript tags. Each number passes
 * through localised, which swaps the decimal separator and writes a true minus sign.
 * ManualSignificant chooses a decimal count and hands it to ManualNumber.
 */
#include "ManualHtml.h"

#include <cmath>

QString HtmlEscaped(const QString &aText) { return aText.toHtmlEscaped(); }

QString ManualUnit(const QString &aUnit, bool aRussian)
{
    if (!aRussian)
        return aUnit;
    // Plain substring replacement in this order, so in kN/cm^2 both kN and cm are rewritten. The
    // '^' is left for SignTextHtml.
    QString u = aUnit;
    u.replace(QStringLiteral("kN"), QStringLiteral("кН"));
    u.replace(QStringLiteral("kg/m"), QStringLiteral("кг/м"));
    u.replace(QStringLiteral("cm"), QStringLiteral("см"));
    return u;
}

QString SignTextHtml(const QString &aText)
{
    QString out;
    bool sub = false, sup = false;
    for (int i = 0; i < aText.size(); ++i) {
        const QChar c = aText[i];
        // A point between two digits is a decimal point, not a sign.
        const bool decimal = c == QLatin1Char('.') && i > 0 && i + 1 < aText.size() && aText[i - 1].isDigit()
                             && aText[i + 1].isDigit();
        // A point inside a superscript, or a caret inside a subscript, is escaped as plain text,
        // so the two never nest. Any tag still open at the end is closed below: "b.f1" gives
        // b<sub>f1</sub>.
        if (c == QLatin1Char('.') && !decimal && !sup) {
            out += sub ? QStringLiteral("</sub>") : QStringLiteral("<sub>");
            sub = !sub;
        } else if (c == QLatin1Char('^') && !sub) {
            out += sup ? QStringLiteral("</sup>") : QStringLiteral("<sup>");
            sup = !sup;
        } else {
            out += HtmlEscaped(QString(c));
        }
    }
    if (sub)
        out += QStringLiteral("</sub>");
    if (sup)
        out += QStringLiteral("</sup>");
    return out;
}

namespace {

QString localised(QString aText, bool aRussian)
{
    if (aRussian)
        aText.replace(QLatin1Char('.'), QLatin1Char(','));
    if (aText.startsWith(QLatin1Char('-')))
        aText.replace(0, 1, QChar(0x2212));
    return aText;
}

} // namespace

QString ManualNumber(double aValue, int aDecimals, bool aRussian)
{
    // For example, −0.004 with 2 decimals: 0.004 < 0.005, so it prints 0.00 rather than −0.00.
    if (std::fabs(aValue) < 0.5 * std::pow(10.0, -aDecimals))
        aValue = 0.0; // no "−0"
    return localised(QString::number(aValue, 'f', aDecimals), aRussian);
}

QString ManualShortest(double aValue, bool aRussian) { return localised(QString::number(aValue, 'g', 6), aRussian); }

QString ManualSignificant(double aValue, int aSignificant, bool aRussian)
{
    if (aValue == 0.0)
        return QStringLiteral("0");
    const int magnitude = int(std::floor(std::log10(std::fabs(aValue))));
    // For example, 0.0712 with 3 digits has magnitude −2, and 3 − 1 + 2 = 4 decimals give 0.0712.
    // For 1234.5 the count clamps at 0.
    const int decimals = std::max(0, aSignificant - 1 - magnitude);
    return ManualNumber(aValue, decimals, aRussian);
}
