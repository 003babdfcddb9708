// The one process-wide lock of the report export: the progress window's
// methods that the export thread has run on the user-interface thread hold it
// while they touch the window. Nothing else takes it.
#pragma once

#include <QMutex>

inline QMutex ReportLock;
