// The messages collected while library files are loaded, at most twelve per
// load; the caller takes them and shows them in the information window.
#pragma once

#include <QString>
#include <QStringList>

inline constexpr int MaxLoadErrors = 12;

// Appends a message while fewer than twelve are held; later ones are dropped.
void AddLoadError(const QString &aText);
void ClearLoadErrors();
// Appends the held messages in order to aList, then clears them.
void TakeLoadErrors(QStringList &aList);
int LoadErrorCount();
