/*
 * Holds load messages in one function-local list shared by every caller, up to MaxLoadErrors;
 * taking them empties the list.
 */
#include "files/LoadErrors.h"

namespace {
QStringList &HeldErrors()
{
    static QStringList errors;
    return errors;
}
} // namespace

void AddLoadError(const QString &aText)
{
    if (HeldErrors().size() < MaxLoadErrors)
        HeldErrors().append(aText);
}

void ClearLoadErrors() { HeldErrors().clear(); }

void TakeLoadErrors(QStringList &aList)
{
    aList << HeldErrors();
    ClearLoadErrors();
}

int LoadErrorCount() { return int(HeldErrors().size()); }
