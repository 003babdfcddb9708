#include "model/InputRange.h"

#include <cmath>

#include <QCoreApplication>

#include "model/NumberText.h"

namespace {

// A symbol of the notation as plain text: "γ.M0" → "γM0", "λ.u" → "λu".
QString plain(const char *aNotation)
{
    QString s = QString::fromUtf8(aNotation);
    s.remove(QLatin1Char('.'));
    s.remove(QLatin1Char('^'));
    return s;
}


bool above(double v, double bound, bool included) { return included ? v >= bound : v > bound; }
bool below(double v, double bound, bool included) { return included ? v <= bound : v < bound; }

QString boundText(double aValue, const char *aName, double aGiven)
{
    if (!std::isnan(aGiven))
        return numtext::FloatToStrF(aGiven, numtext::DecimalsNeeded(aGiven));
    if (aName)
        return plain(aName);
    return numtext::FloatToStrF(aValue, numtext::DecimalsNeeded(aValue));
}

} // namespace

bool InRange(const TInputRange &r, double v, double aLower, double aUpper)
{
    return above(v, aLower, r.lowerIncluded) && below(v, aUpper, r.upperIncluded);
}

bool InRange(const TInputRange &r, double v) { return InRange(r, v, r.lower, r.upper); }

QString InputRangeText(const TInputRange &r, double aLower, double aUpper)
{
    QString s;
    const bool hasLower = r.lowerName || !std::isinf(r.lower) || !std::isnan(aLower);
    const bool hasUpper = r.upperName || !std::isinf(r.upper) || !std::isnan(aUpper);
    if (hasLower)
        s += boundText(r.lower, r.lowerName, aLower) + (r.lowerIncluded ? QStringLiteral(" ≤ ") : QStringLiteral(" < "));
    // A range shared by several inputs names none of them.
    const QString symbol = plain(r.symbol);
    s += symbol.contains(QLatin1Char(',')) ? QCoreApplication::translate("InputRange", "value") : symbol;
    if (hasUpper)
        s += (r.upperIncluded ? QStringLiteral(" ≤ ") : QStringLiteral(" < ")) + boundText(r.upper, r.upperName, aUpper);
    if (*r.unit)
        s += QLatin1Char(' ') + QString::fromUtf8(r.unit);
    return s;
}

QString RangeRefusal(const QString &aMessage, const TInputRange &aRange, double aLower, double aUpper)
{
    return aMessage + QLatin1Char('\n')
           + QCoreApplication::translate("InputRange", "Accepted: %1").arg(InputRangeText(aRange, aLower, aUpper));
}
