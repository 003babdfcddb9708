// The editor's interface language: its own catalogue of Russian texts,
// which also holds the core's texts that the editor shows.
#pragma once

#include <QString>

class QCoreApplication;

// Installs the Russian texts for "RU"; nothing for any other code. False
// when nothing was installed.
bool InstallEditorTranslation(QCoreApplication &app, const QString &aLangCode);
