// Whole-file writes that either replace the file completely or leave the old
// one as it was: the bytes go to a temporary file beside it, are flushed to
// disk and only then renamed over the old file.
#pragma once

#include <QByteArray>
#include <QString>

// Returns false, with the old file untouched and no temporary file left,
// when any step fails (folder missing, disk full, file too large, ...).
bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes);
