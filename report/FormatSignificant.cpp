/*
 * Formats doubles to a count of significant digits. RoundSignificant rounds the exact decimal
 * expansion by hand, FormatSignificantDigits picks fixed or exponent layout from the rounded
 * exponent, and FormatSignificant turns decimal places into a digit count by magnitude.
 */
#include "FormatSignificant.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "model/Measure.h"
#include "model/NumberText.h"
#include "model/UnitsDataModule.h"

namespace {

// The decimal digits of |v| rounded to aDigits significant digits, a tie of
// the exact binary value away from zero, and the exponent e of the rounded
// value in d.ddd x 10^e.
struct RoundedDigits {
    std::string digits;
    int exponent = 0;
};

RoundedDigits RoundSignificant(double v, int aDigits)
{
    // 800 digits hold the exact decimal expansion of any double.
    char buffer[1024];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::scientific, 800);
    const std::string text(buffer, result.ptr);
    const std::size_t ePos = text.find('e');
    std::string mantissa = text.substr(0, ePos);
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    RoundedDigits r;
    r.exponent = std::stoi(text.substr(ePos + 1));
    r.digits = mantissa.substr(0, std::size_t(aDigits));
    // The first dropped digit decides, so an exact tie rounds up; nines carry: 9.96 to two digits
    // makes "99", then "00", then "100" trimmed to "10" with exponent 1, giving 10.
    if (mantissa[std::size_t(aDigits)] >= '5') {
        int i = aDigits - 1;
        while (i >= 0 && r.digits[std::size_t(i)] == '9')
            r.digits[std::size_t(i--)] = '0';
        if (i >= 0) {
            ++r.digits[std::size_t(i)];
        } else {
            r.digits.insert(r.digits.begin(), '1');
            r.digits.pop_back();
            ++r.exponent;
        }
    }
    return r;
}

QString FixedText(const RoundedDigits &r, bool negative)
{
    const QString digits = QString::fromLatin1(r.digits.c_str());
    QString integerPart;
    QString fraction;
    // Digits "1234" with exponent 1 give 12.34.
    if (r.exponent >= 0) {
        integerPart = digits.left(r.exponent + 1).leftJustified(r.exponent + 1, QLatin1Char('0'));
        fraction = digits.mid(r.exponent + 1);
    } else {
        integerPart = QStringLiteral("0");
        // Negative exponents prepend zeros: digits "125", exponent -2 give fraction "0125", so
        // 0.0125.
        fraction = QString(-r.exponent - 1, QLatin1Char('0')) + digits;
    }
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString text = negative ? QStringLiteral("-") : QString();
    text += integerPart;
    if (!fraction.isEmpty())
        text += numtext::DecimalSeparator() + fraction;
    return text;
}

QString ScientificText(const RoundedDigits &r, bool negative)
{
    QString further = QString::fromLatin1(r.digits.c_str()).mid(1);
    while (further.endsWith(QLatin1Char('0')))
        further.chop(1);
    QString text = negative ? QStringLiteral("-") : QString();
    text += QLatin1Char(r.digits[0]);
    if (!further.isEmpty())
        text += numtext::DecimalSeparator() + further;
    return text + QLatin1Char('E') + QString::number(r.exponent);
}

} // namespace

QString FormatSignificantDigits(int aDigits, double aValue)
{
    if (!std::isfinite(aValue))
        return numtext::FloatToStr(aValue);
    if (aValue == 0.0)
        return QStringLiteral("0");
    const RoundedDigits r = RoundSignificant(aValue, aDigits);
    // x from -3 means fixed form down to 0.0001; x above aDigits, as 123456 with four digits,
    // switches to 1.235E5 so integer digits are never invented.
    const int x = r.exponent + 1; // digits before the point; 0 for 0.1 up to 1
    if (x >= -3 && x <= aDigits)
        return FixedText(r, aValue < 0);
    return ScientificText(r, aValue < 0);
}

QString FormatSignificant(int aDecPlaces, double aValue)
{
    // n: digits before the point for values of 1 and more (at most 10), 0 below 1.
    int n = 10;
    // n is the integer digit count: 123.4 stops at k = 3, so two decimals give five digits,
    // "123.4" after trailing zeros drop; any value below 1, negatives included, stops at k = 0.
    for (int k = 0; k <= 9; ++k) {
        if (std::pow(10.0, k) > aValue) {
            n = k;
            break;
        }
    }
    const int digits = std::clamp(aDecPlaces + n, 2, 18);
    return FormatSignificantDigits(digits, aValue);
}

int MeasuredDecimals(const TMeasure &aMeasure, int aDecPlaces, double aShown)
{
    // Zero takes the measure's own decimals; a negative count and non-US units keep decimals
    // unchanged.
    const int decimals = aDecPlaces == 0 ? aMeasure.DecPlaces() : aDecPlaces;
    if (decimals < 0 || UnitsSystem != TUnitsSystem::USunits)
        return decimals;
    return numtext::SignificantDecimals(aShown, decimals);
}
