#include "common/CheckRow.h"

#include <cmath>

#include <QCoreApplication>

#include "model/NumberText.h"
#include "widgets/MessageBoxes.h"

bool CheckRowUnsound(const TCheckRow &r)
{
    const auto unsound = [](double v) { return !std::isfinite(v) || v < 0; };
    return r.performed && (unsound(r.value) || (r.hasResistance && unsound(r.resistance)));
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
    const QString text = aCheck.hasResistance
                             ? QCoreApplication::translate("CheckRow", "value %1, resistance %2")
                                   .arg(value, numtext::FloatToStr(aCheck.resistance))
                             : QCoreApplication::translate("CheckRow", "value %1").arg(value);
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
    ShowMessage(UnsoundRowText(row, aName(row), aRows[std::size_t(row)]));
    return true;
}
