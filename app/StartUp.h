// What the main program does before its first window: the portable switch,
// the application's names, the interface language, the sample libraries and
// the engine's message handler.
#pragma once

#include <QStringList>

class QApplication;

// aArguments: the command line, the program first (as argv).
void PrepareStart(QApplication &app, const QStringList &aArguments);
