/*
 * Converts between doubles and the program's number texts, using the current locale's decimal
 * separator. Output comes from std::to_chars in general or fixed form, with '.' then swapped for
 * the locale separator. The rounded form first picks enough decimals for three significant digits
 * and then trims trailing zeros. Input is normalised to a '.' text and read by ParsePointDecimal,
 * whose 1-based error position StrToFloat turns into an EConvertError message. The readers differ
 * in the separators they accept: the locale's only, '.' only, or either.
 */
#include "model/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include <QCoreApplication>
#include <QLocale>

#include "model/Errors.h"

namespace numtext {

QChar DecimalSeparator()
{
    // Read from the default QLocale on every call, so a change of the default locale takes effect
    // at once. An empty decimal point falls back to '.'.
    const QString sep = QLocale().decimalPoint();
    return sep.isEmpty() ? QChar('.') : sep.at(0);
}

static QString withLocaleSeparator(std::string text)
{
    const QChar sep = DecimalSeparator();
    QString out = QString::fromStdString(text);
    if (sep != QChar('.'))
        out.replace(QChar('.'), sep);
    return out;
}

QString FloatToStr(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string text(buf, res.ptr);
    // "1.5e-07" -> "1.5E-7", "1e+15" -> "1E15"
    const auto e = text.find('e');
    if (e != std::string::npos) {
        std::string mantissa = text.substr(0, e);
        std::string exponent = text.substr(e + 1);
        bool negative = !exponent.empty() && exponent[0] == '-';
        if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+'))
            exponent.erase(0, 1);
        // Strips leading zeros of the exponent but always keeps at least one digit.
        while (exponent.size() > 1 && exponent[0] == '0')
            exponent.erase(0, 1);
        text = mantissa + "E" + (negative ? "-" : "") + exponent;
    }
    // A negative zero is written as "0".
    if (text == "-0")
        text = "0";
    return withLocaleSeparator(text);
}

QString FloatToStrF(double value, int decimals)
{
    if (!std::isfinite(value))
        return FloatToStr(value);
    // Decimals are clamped to 0..30, so a negative count gives an integer text.
    if (decimals < 0)
        decimals = 0;
    if (decimals > 30)
        decimals = 30;
    // to_chars rounds the exact binary value correctly; an exact tie goes to
    // the even neighbour.
    char buf[512];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    return withLocaleSeparator(std::string(buf, res.ptr));
}

int DecimalsNeeded(double value, int aMaxDecimals)
{
    // Tries 0, 1, 2 … decimals and returns the first whose rounding stays within a relative 1e-9
    // of the value. For example, 2.5 fails at 0 (3 against 2.5) and passes at 1. A value needing
    // more than aMaxDecimals gets aMaxDecimals.
    for (int d = 0; d < aMaxDecimals; ++d) {
        const double scale = std::pow(10.0, d);
        if (std::fabs(std::round(value * scale) / scale - value) <= 1e-9 * std::max(1.0, std::fabs(value)))
            return d;
    }
    return aMaxDecimals;
}

int SignificantDecimals(double value, int aDecimals)
{
    constexpr int SignificantDigits = 3;
    constexpr int MaxDecimals = 20;
    if (!std::isfinite(value) || value == 0.0)
        return std::clamp(aDecimals, 0, MaxDecimals);
    // The exponent of the value as it rounds (0.0999 shows as 0.100).
    int exponent = int(std::floor(std::log10(std::fabs(value))));
    // Scales the value to three integer digits; if that rounds up to 1000, the shown value gains a
    // digit. Example: 0.09996 has exponent -2 and scales to 999.6, which rounds to 1000. The
    // exponent becomes -1, so 3 - 1 + 1 = 3 decimals give "0.100".
    const double rounded = std::fabs(value) * std::pow(10.0, SignificantDigits - 1 - exponent);
    if (std::round(rounded) >= std::pow(10.0, SignificantDigits))
        ++exponent;
    // aDecimals acts as a floor. 1234.56 needs 3 - 1 - 3 = -1 decimals, so with aDecimals 0 it is
    // written with 0 decimals, as "1235". The result is clamped to 0..20.
    return std::clamp(std::max(aDecimals, SignificantDigits - 1 - exponent), 0, MaxDecimals);
}

QString FloatToStrRounded(double value, int decimals)
{
    if (!std::isfinite(value))
        return FloatToStr(value);
    if (value == 0.0)
        return QStringLiteral("0");
    QString text = FloatToStrF(value, SignificantDecimals(value, decimals));
    const QChar separator = DecimalSeparator();
    // Zeros are trimmed only when a separator is present, so an integer text such as "1200" keeps
    // its zeros. 0.09996 becomes "0.100", then "0.1".
    if (text.contains(separator)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(separator))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

PointParse ParsePointDecimal(const QString &text)
{
    PointParse r;
    const int n = int(text.size());
    int i = 0;
    // Only leading blanks are skipped. A trailing blank fails at its own position: "1.5 " reports
    // position 4.
    while (i < n && text.at(i) == QChar(' '))
        ++i;
    const auto fail = [&](int pos) {
        r.ok = false;
        // Positions are 1-based within the given text. " 1.5x" skips one blank, stops at index 4
        // on 'x' and reports 5.
        r.errorPosition = pos + 1;
        return r;
    };
    if (i >= n)
        return fail(i);
    std::string plain;
    const auto isDigit = [&](int k) { return k < n && text.at(k) >= QChar('0') && text.at(k) <= QChar('9'); };
    if (text.at(i) == QChar('-') || text.at(i) == QChar('+')) {
        if (text.at(i) == QChar('-'))
            plain += '-';
        ++i;
    }
    int digits = 0;
    while (isDigit(i)) {
        plain += char(text.at(i).unicode());
        ++i;
        ++digits;
    }
    if (i < n && text.at(i) == QChar('.')) {
        plain += '.';
        ++i;
        while (isDigit(i)) {
            plain += char(text.at(i).unicode());
            ++i;
            ++digits;
        }
    }
    // At least one digit is needed before or after the point, so ".5" and "5." pass while "-" or
    // "." fail.
    if (digits == 0)
        return fail(i);
    if (i < n && (text.at(i) == QChar('e') || text.at(i) == QChar('E'))) {
        plain += 'e';
        ++i;
        if (i < n && (text.at(i) == QChar('-') || text.at(i) == QChar('+'))) {
            plain += char(text.at(i).unicode());
            ++i;
        }
        // An exponent marker needs at least one digit, so "1e" or "1e+" fails at its end.
        if (!isDigit(i))
            return fail(i);
        while (isDigit(i)) {
            plain += char(text.at(i).unicode());
            ++i;
        }
    }
    if (i < n)
        return fail(i);
    double value = 0.0;
    const char *first = plain.data();
    auto res = std::from_chars(first, first + plain.size(), value);
    // from_chars fails for values outside the range of a double, such as "1e999". The position
    // then points at the first non-blank character.
    if (res.ec != std::errc() || !std::isfinite(value)) {
        // Out of the range of a double: the whole number is at fault.
        int start = 0;
        while (start < n && text.at(start) == QChar(' '))
            ++start;
        return fail(start);
    }
    r.ok = true;
    r.value = value;
    return r;
}

QString PointDecimalText(const QString &text)
{
    const QChar sep = DecimalSeparator();
    QString out = text;
    if (sep != QChar('.')) {
        const auto pos = out.indexOf(sep);
        // Only the first separator becomes '.', so a second one is left for the reader to refuse.
        if (pos >= 0)
            out[pos] = QChar('.');
    }
    return out;
}

QString EmptyNumberText()
{
    return QCoreApplication::translate("numtext", "The field is empty. Enter a value.");
}

QString ConvertErrorText(int position, const QString &expected)
{
    return QCoreApplication::translate("numtext", "Invalid character at position %1. Expected %2.")
        .arg(position)
        .arg(expected);
}

// The text with the locale's separator as the only decimal point: where the
// separator is not '.', a '.' becomes a character the reader refuses, so the
// error position stays that of the original text.
static QString strictLocaleText(const QString &text)
{
    const QChar sep = DecimalSeparator();
    if (sep == QChar('.'))
        return text;
    QString out = text;
    // Under a ',' locale, "1.5" gets the replacement character in place of '.' and fails at
    // position 2, while "1,5" becomes "1.5" and reads 1.5.
    out.replace(QChar('.'), QChar(0xFFFD));
    return PointDecimalText(out);
}

double StrToFloat(const QString &text)
{
    const PointParse p = ParsePointDecimal(strictLocaleText(text));
    if (!p.ok)
        throw EConvertError(ConvertErrorText(p.errorPosition, QCoreApplication::translate("numtext", "number")));
    return p.value;
}

double StrToFloatDef(const QString &text, double aDefault)
{
    const PointParse p = ParsePointDecimal(strictLocaleText(text));
    return p.ok ? p.value : aDefault;
}

bool StrToFloatAnySep(const QString &text, double &value)
{
    QString s = text.trimmed();
    const QChar sep = DecimalSeparator();
    // Accepts either separator: ',' is converted under a '.' locale, the locale's own separator
    // otherwise, so "1,5" and "1.5" both read 1.5. Only the first occurrence is converted, and
    // outer whitespace is trimmed, unlike the other readers.
    const QChar from = sep == QChar('.') ? QChar(',') : sep;
    const auto pos = s.indexOf(from);
    if (pos >= 0)
        s[pos] = QChar('.');
    const PointParse p = ParsePointDecimal(s);
    // value is left unchanged when the text fails.
    if (p.ok)
        value = p.value;
    return p.ok;
}

} // namespace numtext
