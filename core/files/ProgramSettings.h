// The program settings file: the program file's name with ".INI" in the
// per-user data folder. It holds the favourite profile and the design
// options of the member tasks that only the main program uses. Each
// operation handles the common design options first, so that one call loads
// or saves every design option.
#pragma once

#include <QString>

// The common design options, then "FavoriteProfile", "General", "Diameters",
// "SP", "SP260", "EC3", "AISI". The favourite profile comes back with its
// 16 geometry reals (stored for library profiles too) and its single/double
// flag derived from its type; a type outside the profile types keeps the
// current one. The stored "Hole" is the entered diameter (HoleEntered).
void LoadProgramSettings();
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
