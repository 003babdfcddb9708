#include "model/InputRange.h"

#include <cmath>

#include <QCoreApplication>

#include "model/Measure.h"
#include "model/NumberText.h"
#include "model/ToleranceCompare.h"
#include "model/UnitsDataModule.h"

namespace {

// A symbol of the notation as plain text: "γ.M0" → "γM0", "λ.u" → "λu".
QString plain(const char *aNotation)
{
    QString s = QString::fromUtf8(aNotation);
    s.remove(QLatin1Char('.'));
    s.remove(QLatin1Char('^'));
    return s;
}


// A value at a bound within the tolerance of the range checks is at the
// bound: the bound passes when it is included and fails when it is not.
bool above(double v, double bound, bool included)
{
    const int c = CompareWithTolerance(v, bound);
    return included ? c >= 0 : c > 0;
}
bool below(double v, double bound, bool included)
{
    const int c = CompareWithTolerance(v, bound);
    return included ? c <= 0 : c < 0;
}

// The unit a range is written in: the one its field shows, else the base unit.
struct ShownUnit {
    double factor = 1.0; // base units in one shown unit
    QString symbol;
};

// A unit symbol of the notation as plain text: "kN/cm^2" → "kN/cm²".
QString plainSymbol(QString aSymbol)
{
    aSymbol.replace(QStringLiteral("^2^"), QStringLiteral("²")).replace(QStringLiteral("^3^"), QStringLiteral("³"));
    aSymbol.replace(QStringLiteral("^2"), QStringLiteral("²")).replace(QStringLiteral("^3"), QStringLiteral("³"));
    return aSymbol.remove(QLatin1Char('^'));
}

ShownUnit shownUnit(TMeasureOfDM aMeasure, const char *aBaseUnit)
{
    if (aMeasure && DM && *aBaseUnit)
        if (const TMeasure *m = DM->*aMeasure; m && m->Factor() > 0.0 && !m->Symbol().isEmpty())
            return {m->Factor(), plainSymbol(m->Symbol())};
    return {1.0, QString::fromUtf8(aBaseUnit)};
}

// A value in the shown unit: as it is when a few digits write it, else to
// four significant digits rounded towards the inside of the range (up for a
// lower bound, down for an upper one).
QString valueText(double aBase, const ShownUnit &aUnit, bool aLower)
{
    const double v = aBase / aUnit.factor;
    constexpr int MaxDecimals = 6, Significant = 4;
    int decimals = numtext::DecimalsNeeded(v, MaxDecimals);
    if (v != 0.0) {
        const int exponent = int(std::floor(std::log10(std::fabs(v))));
        const int fewest = std::max(0, Significant - 1 - exponent);
        if (decimals > fewest) {
            decimals = fewest;
            const double scale = std::pow(10.0, decimals);
            const double rounded = (aLower ? std::ceil(v * scale) : std::floor(v * scale)) / scale;
            return numtext::FloatToStrF(rounded, numtext::DecimalsNeeded(rounded, decimals));
        }
    }
    return numtext::FloatToStrF(v, decimals);
}

QString boundText(double aValue, const char *aName, double aGiven, const ShownUnit &aUnit, bool aLower)
{
    if (!std::isnan(aGiven))
        return valueText(aGiven, aUnit, aLower);
    if (aName)
        return plain(aName);
    return valueText(aValue, aUnit, aLower);
}

} // namespace

bool InRange(const TInputRange &r, double v, double aLower, double aUpper)
{
    return std::isfinite(v) && above(v, aLower, r.lowerIncluded) && below(v, aUpper, r.upperIncluded);
}

bool InRange(const TInputRange &r, double v) { return InRange(r, v, r.lower, r.upper); }

QString InputRangeText(const TInputRange &r, double aLower, double aUpper)
{
    QString s;
    const ShownUnit unit = shownUnit(r.measure, r.unit);
    const bool hasLower = r.lowerName || !std::isinf(r.lower) || !std::isnan(aLower);
    const bool hasUpper = r.upperName || !std::isinf(r.upper) || !std::isnan(aUpper);
    if (hasLower)
        s += boundText(r.lower, r.lowerName, aLower, unit, true) + (r.lowerIncluded ? QStringLiteral(" ≤ ") : QStringLiteral(" < "));
    // A range shared by several inputs names none of them.
    const QString symbol = plain(r.symbol);
    s += symbol.contains(QStringLiteral(", ")) ? QCoreApplication::translate("InputRange", "value") : symbol;
    if (hasUpper)
        s += (r.upperIncluded ? QStringLiteral(" ≤ ") : QStringLiteral(" < ")) + boundText(r.upper, r.upperName, aUpper, unit, false);
    if (!unit.symbol.isEmpty())
        s += QLatin1Char(' ') + unit.symbol;
    return s;
}

QString BoundInFieldUnit(double aBase, TMeasureOfDM aMeasure, const char *aBaseUnit, bool aLower)
{
    const ShownUnit unit = shownUnit(aMeasure, aBaseUnit);
    const QString value = valueText(aBase, unit, aLower);
    return unit.symbol.isEmpty() ? value : value + QLatin1Char(' ') + unit.symbol;
}

QString RangeRefusal(const QString &aMessage, const TInputRange &aRange, double aLower, double aUpper)
{
    return aMessage + QLatin1Char('\n')
           + QCoreApplication::translate("InputRange", "Accepted: %1").arg(InputRangeText(aRange, aLower, aUpper));
}
