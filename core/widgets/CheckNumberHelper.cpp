#include "widgets/CheckNumberHelper.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

#include "model/Errors.h"
#include "widgets/MeasureEdit.h"
#include "model/NumberText.h"

namespace {

// Bound of a range message: the given text, nothing for an infinite bound,
// one decimal and the unit symbol for a measure edit, general format otherwise.
QString boundText(TNumberEdit *aEdit, double value, const QString &msg)
{
    if (!msg.isEmpty())
        return msg;
    if (std::isinf(value))
        return {};
    QString text;
    if (auto *measureEdit = qobject_cast<TMeasureEdit *>(aEdit))
        text = FormatValueWithSymbol(measureEdit->Measure(), -1, true, value);
    else
        text = numtext::FloatToStr(value);
    // A superscript opened by the unit symbol (kN/cm^2) is closed before the
    // text that follows.
    if (text.contains(QLatin1Char('^')))
        text += QLatin1Char('^');
    return text;
}

} // namespace

QString RangeMessage(TNumberEdit *aEdit, double val1, double val2, const QString &msg1, const QString &msg2)
{
    const QString lower = boundText(aEdit, val1, msg1);
    const QString upper = boundText(aEdit, val2, msg2);
    if (CompareWithTolerance(val1, val2) == 0)
        return QCoreApplication::translate("TCheckNumberHelper", "Numeric value must be equal %1").arg(lower);
    if (std::isinf(val1))
        return QCoreApplication::translate("TCheckNumberHelper", "Numeric value must be to %1").arg(upper);
    if (std::isinf(val2))
        return QCoreApplication::translate("TCheckNumberHelper", "Numeric value must be from %1").arg(lower);
    return QCoreApplication::translate("TCheckNumberHelper", "Numeric value must be from %1 to %2").arg(lower, upper);
}

void TCheckNumberHelper::Add(TNumberEdit *aEdit, double val1, double val2, const QString &msg1, const QString &msg2)
{
    TBalloonHelper::Add(aEdit, RangeMessage(aEdit, val1, val2, msg1, msg2), true);
}

bool TCheckNumberHelper::Check(TNumberEdit *aEdit, double val1, double val2, const QString &msg1,
                               const QString &msg2)
{
    try {
        const double number = aEdit->Number();
        if (CompareWithTolerance(val1, number) <= 0 && CompareWithTolerance(number, val2) <= 0)
            return true;
    } catch (const std::exception &) {
        // A text that is no number is out of range.
    }
    Add(aEdit, val1, val2, msg1, msg2);
    return false;
}

void TCheckNumberHelper::CheckOrAbort(TNumberEdit *aEdit, double val1, double val2, const QString &msg1,
                                      const QString &msg2)
{
    if (!Check(aEdit, val1, val2, msg1, msg2))
        Abort();
}

double TCheckNumberHelper::NumberOrAbort(TNumberEdit *aEdit, double val1, double val2, const QString &msg1,
                                         const QString &msg2)
{
    if (!Check(aEdit, val1, val2, msg1, msg2))
        Abort();
    return aEdit->Number();
}

double TCheckNumberHelper::Number(TNumberEdit *aEdit, double val1, double val2, const QString &msg1,
                                  const QString &msg2)
{
    if (!Check(aEdit, val1, val2, msg1, msg2))
        return 0.0;
    return aEdit->Number();
}
