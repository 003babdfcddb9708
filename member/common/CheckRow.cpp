/*
 * Builds the rows of a member task's design checks and refuses a run whose performed row holds an
 * unusable number. RatioRow and StrengthRow fill a row. CheckRowUnsound tests one row, and
 * FirstUnsoundRow scans a task's array with it. UnsoundRowText turns the first unsound row into a
 * translated message. RefuseUnsoundRow joins these steps and shows that message, so a caller needs
 * only its boolean to stop the calculation.
 */
#include "common/CheckRow.h"

#include <cmath>

#include <QCoreApplication>
#include <QStringList>

#include "model/NumberText.h"
#include "widgets/MessageBoxes.h"

TCheckRow RatioRow(double aRatio, std::initializer_list<double> aResistances)
{
    // Aggregate initialisation sets only performed and value; strength stays false and the
    // resistances start at zero.
    TCheckRow row{true, aRatio};
    for (const double r : aResistances) {
        if (row.resistanceCount == CheckRowTermsMax)
            break;
        row.resistances[std::size_t(row.resistanceCount++)] = r;
    }
    return row;
}

TCheckRow StrengthRow(double aStrength)
{
    TCheckRow row{true, aStrength};
    row.resistanceCount = 1;
    row.resistances[0] = aStrength;
    row.strength = true;
    return row;
}

bool CheckRowUnsound(const TCheckRow &r)
{
    if (!r.performed)
        return false;
    // NaN, either infinity and any negative number count as unsound; a value of exactly 0 stays
    // sound, since a ratio may be 0.
    const auto unsound = [](double v) { return !std::isfinite(v) || v < 0; };
    if (unsound(r.value))
        return true;
    for (int i = 0; i < r.resistanceCount; ++i) {
        const double resistance = r.resistances[std::size_t(i)];
        // A zero resistance is refused only for ratio rows, where it would be a divisor; a
        // strength row may hold 0.
        if (unsound(resistance) || (!r.strength && resistance == 0))
            return true;
    }
    return false;
}

int FirstUnsoundRow(std::span<const TCheckRow> aRows)
{
    for (std::size_t i = 0; i < aRows.size(); ++i)
        if (CheckRowUnsound(aRows[i]))
            return int(i);
    return 0;
}

QString UnsoundRowText(int aRow, const QString &aName, const TCheckRow &aCheck)
{
    const QString value = numtext::FloatToStr(aCheck.value);
    QString text;
    // A strength row's single resistance equals its value, so only the value is printed.
    if (aCheck.strength || aCheck.resistanceCount == 0) {
        text = QCoreApplication::translate("CheckRow", "value %1").arg(value);
    } else if (aCheck.resistanceCount == 1) {
        text = QCoreApplication::translate("CheckRow", "value %1, resistance %2")
                   .arg(value, numtext::FloatToStr(aCheck.resistances[0]));
    } else {
        QStringList resistances;
        for (int i = 0; i < aCheck.resistanceCount; ++i)
            resistances << numtext::FloatToStr(aCheck.resistances[std::size_t(i)]);
        text = QCoreApplication::translate("CheckRow", "value %1, resistances %2")
                   .arg(value, resistances.join(QStringLiteral("; ")));
    }
    // Two message forms keep the quoted name out of the text when the caller has no name for the
    // row.
    if (aName.isEmpty())
        return QCoreApplication::translate("CheckRow",
                                           "Check %1 gives no finite, non-negative number (%2): the calculation is "
                                           "refused. Check the design options (Options - Design Details) and the "
                                           "inputs.")
            .arg(aRow)
            .arg(text);
    return QCoreApplication::translate("CheckRow",
                                       "Check %1 \"%2\" gives no finite, non-negative number (%3): the calculation "
                                       "is refused. Check the design options (Options - Design Details) and the inputs.")
        .arg(aRow)
        .arg(aName, text);
}

bool RefuseUnsoundRow(std::span<const TCheckRow> aRows, const std::function<QString(int)> &aName)
{
    const int row = FirstUnsoundRow(aRows);
    if (row == 0)
        return false;
    // aName is called only once a row is refused, so the name lookup costs nothing for a sound
    // run.
    ShowMessage(UnsoundRowText(row, aName(row), aRows[std::size_t(row)]));
    return true;
}
