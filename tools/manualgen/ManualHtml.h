// Small pieces of the manual's generated HTML: a text in both languages,
// escaping, the sub/superscript notation of the program's labels written as
// HTML, and numbers written the way the chapters show them.
#pragma once

#include <QString>

// A text of the manual in English and Russian.
struct TManualText {
    QString en;
    QString ru;
    const QString &in(bool aRussian) const { return aRussian ? ru : en; }
};

QString HtmlEscaped(const QString &aText);

// A unit in the language: kN → кН, cm → см, kg/m → кг/м in Russian.
QString ManualUnit(const QString &aUnit, bool aRussian);

// "b.f1" → b<sub>f1</sub>, "kN/cm^2" → kN/cm<sup>2</sup> (the notation of the
// program's sign labels: '.' opens and closes a subscript, '^' a superscript).
QString SignTextHtml(const QString &aText);

// aValue with aDecimals decimals, the language's decimal separator
// (a point in English, a comma in Russian), a true minus sign.
QString ManualNumber(double aValue, int aDecimals, bool aRussian);
// aValue in its shortest form (at most 6 significant digits): 0.07, 7.8, 40.
QString ManualShortest(double aValue, bool aRussian);
// aValue with aSignificant significant digits, no exponent.
QString ManualSignificant(double aValue, int aSignificant, bool aRussian);
