// Numbers as text for the whole system: edits, settings, libraries, reports.
// The decimal separator is the one of the default QLocale (the system's,
// unless a test sets another); nothing here touches the C locale.
#pragma once

#include <QChar>
#include <QString>

namespace numtext {

// The locale's decimal separator.
QChar DecimalSeparator();

// General format: up to 15 significant digits, trailing zeros dropped,
// exponent form ("1.5E-7", "1E15") for very small and very large values.
QString FloatToStr(double value);

// Fixed notation with the given number of decimals (0..30), no thousands
// separators; a value exactly halfway rounds to the even neighbour.
QString FloatToStrF(double value, int decimals);

// The fewest decimals, up to aMaxDecimals, that write the value as it is
// (to 1E-9 of its size): 0.07 needs 2, 45 needs 0.
int DecimalsNeeded(double value, int aMaxDecimals = 6);

// The decimals a unit shows a value with: aDecimals, more when fewer than
// three significant digits would show (0.398 with 2 needs 3); at most 20.
int SignificantDecimals(double value, int aDecimals);

// A value as a unit shows it: rounded to the unit's decimals, with more
// decimals when fewer than three significant digits would show (a coating of
// 0.0008 in stays 0.000787), trailing zeros and separator dropped (12.5, not
// 12.50; 100, not 100.0).
QString FloatToStrRounded(double value, int decimals);

// Result of reading a text with '.' as the decimal point.
struct PointParse {
    bool ok = false;
    double value = 0.0;
    int errorPosition = 0; // 1-based position of the offending character
};

// Reads a number with '.' as the decimal point: leading blanks are skipped,
// then a sign, digits, one point and an exponent; anything else (a trailing
// blank included) fails at its position; an empty text fails at position 1.
PointParse ParsePointDecimal(const QString &text);

// The text with the first locale separator replaced by '.'.
QString PointDecimalText(const QString &text);

// Reads a number written with the locale's separator (where that is not '.',
// a '.' is no part of a number). Throws EConvertError
// "Invalid character at position %d. Expected %s." with expected = "number".
double StrToFloat(const QString &text);

// The same, returning aDefault for a text that is no number.
double StrToFloatDef(const QString &text, double aDefault);

// Library files: trimmed; with '.' as the locale separator the first ','
// becomes '.', otherwise the first locale separator does. So files written
// with either separator read back. Returns false when the text is no number.
bool StrToFloatAnySep(const QString &text, double &value);

// The conversion error's text.
QString ConvertErrorText(int position, const QString &expected);
// The message of an empty field: a value is needed.
QString EmptyNumberText();

} // namespace numtext
