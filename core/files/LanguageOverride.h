// Per-program choice of the interface language. Each of our programs reads
// it at start; the program options write it for the main program and for
// every sibling program present beside it. The file is
// $XDG_CONFIG_HOME/Velmora/LanguageOverrides.ini (default ~/.config), section
// [Overrides], key = full path of the program file, value "en-US" or "RUS".
#pragma once

#include <QString>

class QCoreApplication;

// Full path of the override file.
QString LanguageOverridesFileName();

// The locale name stored for a program file, empty when there is none.
QString ReadLocaleOverride(const QString &exePath);

// Stores aValue for a program file; false when the file could not be written
// (the caller goes on without the override).
bool WriteLocaleOverride(const QString &exePath, const QString &aValue);

// The interface language code ("EN" or "RU") a program starts with: the
// override of its own file when there is one, otherwise the system locale's.
QString InterfaceLanguageFor(const QString &exePath);

// Loads the translation of the interface texts for aLangCode into the
// application (nothing for "EN"). Returns false when none could be loaded.
bool InstallInterfaceTranslation(QCoreApplication &app, const QString &aLangCode);
