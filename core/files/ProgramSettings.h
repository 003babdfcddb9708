// The program settings file: the program file's name with ".INI" in the
// per-user data folder. It holds the favourite profile and the design
// options of the member tasks that only the main program uses. Each
// operation handles the common design options first, so that one call loads
// or saves every design option.
#pragma once

#include <QString>

#include "files/SettingsFile.h"

// The common design options, then "FavoriteProfile", "General", "Diameters",
// "SP", "SP260", "EC3", "AISI". The favourite profile comes back with its
// 16 geometry reals (stored for library profiles too) and its single/double
// flag derived from its type; a type outside the profile types keeps the
// current one. The stored "Hole" is the entered diameter (HoleEntered).
// The condition factors, diameters and favourite limit slendernesses are
// read within the ranges that Design Details checks (with the hole larger
// than the bolt); a stored value out of its range or unreadable keeps the
// setting's value (its default at start-up) and is added to aReplaced.
void LoadProgramSettings(TReplacedSettings *aReplaced = nullptr);
// The same keys; then HoleDiaFar := the entered hole diameter. Throws
// VelmoraError when a file cannot be written.
void SaveProgramSettings();

// Appends every value followed by one blank, in the general real format with
// the locale's decimal separator.
void FloatArrayToText(const double *aValues, int aCount, QString &aText);
// Fills aValues[0..aHigh] from a text written by FloatArrayToText: one
// blank-separated token per value, read with either decimal separator; a
// token that is no number and a missing value are 0, the values after a bad
// token are kept, and values beyond aHigh + 1 are ignored.
void TextToFloatArray(const QString &aText, double *aValues, int aHigh);
