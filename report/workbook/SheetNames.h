// Worksheet names. A spreadsheet refuses names longer than 31 characters,
// names with any of []:*?/\ , names beginning or ending with an apostrophe,
// empty names and a name that another sheet of the book already has (letter
// case ignored). Reports name their sheets after tab captions, which may be
// any of these, so every name passes through SafeSheetName.
#pragma once

#include <QString>
#include <QStringList>

// The longest worksheet name.
inline constexpr int MaxSheetNameLength = 31;

// A tab caption shortened for a section page's sheet: kept when it has at
// most 31 characters; otherwise its first 28 - m characters, "..", and its
// last word of m characters (30 in all; only ".." and the word when the word
// is longer than 28).
QString ShortenSheetCaption(const QString &s);

// The rename rule of a sheet: a name of 32 characters or more becomes its
// first 29 characters followed by "..".
QString CutSheetName(const QString &aName);

// CutSheetName, then every character the format refuses replaced by '_',
// an empty name made "Sheet", and a name that aTaken already holds (letter
// case ignored) given " (2)", " (3)", ... within 31 characters.
QString SafeSheetName(const QString &aName, const QStringList &aTaken);
