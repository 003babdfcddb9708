// Per-program choice of the interface language. Each of our programs reads
// it at start; the program options write it for the main program and for
// every sibling program present beside it. Section [Overrides], value
// "en-US" or "RUS". The file and its keys:
// - installed: $XDG_CONFIG_HOME/Velmora/LanguageOverrides.ini (default
//   ~/.config), key = full path of the program file;
// - portable mode: LanguageOverrides.ini in the portable data folder, key =
//   the program's file name, so nothing is written outside the program
//   folder and the choice moves with it.
// In keys '%' and '=' are percent-encoded ("%25", "%3D"): a path holding
// '=' would otherwise end the key early and never read back.
#pragma once

#include <QString>

class QCoreApplication;

// Full path of the override file.
QString LanguageOverridesFileName();

// The key under which a program file's choice is stored (encoded as above).
QString LanguageOverrideKey(const QString &exePath);

// The locale name stored for a program file, empty when there is none.
QString ReadLocaleOverride(const QString &exePath);

// Stores aValue for a program file; false when the file could not be written
// (the caller goes on without the override).
bool WriteLocaleOverride(const QString &exePath, const QString &aValue);

// The interface language code ("EN" or "RU") a program starts with: the
// override of its own file when there is one, otherwise the system locale's.
QString InterfaceLanguageFor(const QString &exePath);

// Loads Qt's own texts for aLangCode (qtbase_<lang>.qm from Qt's translations
// folder, Debian package qt6-translations-l10n) when they are installed:
// the buttons and menus of standard dialogs and edits. False when absent.
bool InstallQtTranslation(QCoreApplication &app, const QString &aLangCode);

// Loads the translation of the interface texts for aLangCode into the
// application, and Qt's own texts when present (nothing for "EN"). Returns
// false when ours could not be loaded.
bool InstallInterfaceTranslation(QCoreApplication &app, const QString &aLangCode);
