// The pictures of the tension task: the connection and opening choices, the
// member scheme, the SP 260 formulas and the three parts of the
// construction picture for every profile code, connection and opening type
// that the consistency check lets through.
#pragma once

#include <QDir>

// Writes them all into aDir; false when a file could not be written.
bool SaveTensionPictures(const QDir &aDir);
