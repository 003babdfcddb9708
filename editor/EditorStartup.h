// What the editor does before its first window: the portable switch (the
// only argument it reads), its names, the interface language of its own
// program file, the shipped libraries placed when the library folder is
// missing, and the help file.
#pragma once

#include <QStringList>

class QApplication;

void PrepareEditor(QApplication &app, const QStringList &aArguments);
