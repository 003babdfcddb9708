// The two settings files of the per-user data folder (the program folder in
// portable mode): an in-memory INI object bound to its path, and the value
// encodings the settings share. Whole numbers are decimal (a "0x" prefix
// reads as hexadecimal), Booleans "1" and "0" (any whole number other than 0
// reads as true), reals in the general format with the locale's decimal
// separator, texts as they are (UTF-8, whatever their length). A missing
// value, or one that does not parse, reads as the given default.
#pragma once

#include <QString>

#include "IniFile.h"

class SettingsFile {
public:
    // The file GetUserDataDir() + aFileName, loaded when it exists; the
    // folder is created first.
    explicit SettingsFile(const QString &aFileName);

    // Writes the whole file; throws VelmoraError when it cannot be written
    // (the file on disk is then unchanged).
    void Save() const;

    const QString &Path() const { return FPath; }

    IniFile Ini;

private:
    QString FPath;
};

// OpenSettingsIni of the settings code: the file in the per-user data folder.
inline SettingsFile OpenSettingsIni(const QString &aFileName) { return SettingsFile(aFileName); }

int ReadSettingInteger(const IniFile &aIni, const QString &aSection, const QString &aKey, int aDefault);
// A whole number that selects one of aLow..aHigh (an index or a method
// choice); any other value reads as aDefault.
int ReadSettingChoice(const IniFile &aIni, const QString &aSection, const QString &aKey, int aDefault, int aLow,
                      int aHigh);
bool ReadSettingBool(const IniFile &aIni, const QString &aSection, const QString &aKey, bool aDefault);
double ReadSettingFloat(const IniFile &aIni, const QString &aSection, const QString &aKey, double aDefault);
QString ReadSettingText(const IniFile &aIni, const QString &aSection, const QString &aKey, const QString &aDefault);
