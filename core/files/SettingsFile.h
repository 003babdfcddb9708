// The two settings files of the per-user data folder (the program folder in
// portable mode): an in-memory INI object bound to its path, and the value
// encodings the settings share. Whole numbers are decimal (a "0x" prefix
// reads as hexadecimal), Booleans "1" and "0" (any whole number other than 0
// reads as true), reals in the general format with the locale's decimal
// separator, texts as they are (UTF-8, whatever their length). A missing
// value, or one that does not parse, reads as the given default.
//
// Each group of keys is described once, by a table of bindings in the order
// the keys stand in the file: the load reads and the save writes that same
// table, so a key cannot be spelt one way on one side and another on the
// other, nor be left out of one side only.
#pragma once

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include <QString>

#include "files/IniFile.h"
#include "model/InputRange.h"
#include "model/VelmoraTypes.h"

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
QString ReadSettingText(const IniFile &aIni, const QString &aSection, const QString &aKey, const QString &aDefault);

// A whole number that selects one of low..high (an index, a method or a
// profile type), held in a variable of type T.
template <typename T>
struct SettingChoice {
    T *value;
    int low;
    int high;
};
template <typename T>
SettingChoice(T *, int, int) -> SettingChoice<T>;

// A key whose value has its own reading and writing: a name stored for a
// code, a validated text, a list of numbers. The reading returns false when
// a stored value was not taken (the setting keeps or takes its default).
struct SettingConversion {
    bool (*read)(const IniFile &aIni, const QString &aSection, const QString &aKey);
    void (*write)(IniFile &aIni, const QString &aSection, const QString &aKey);
};

// One key bound to the program-wide variable that holds it: a Boolean, a
// choice, a real, a text, or a conversion. A missing value, one that does not
// parse, a choice out of its range, or a real outside its range (the range
// its field checks, where it has one; else any finite number) keeps the
// variable's value.
struct SettingBinding {
    const char *section;
    const char *key;
    std::variant<bool *, SettingChoice<int>, SettingChoice<std::uint8_t>, SettingChoice<TProfileType>, double *,
                 QString *, SettingConversion>
        value;
    const TInputRange *range = nullptr;
};

// A stored value that was not taken, out of its range or unreadable: the
// file, section and key, the text stored and the value the setting keeps.
struct TReplacedSetting {
    QString file, section, key, stored, used;
};
using TReplacedSettings = std::vector<TReplacedSetting>;

// Names the stored value of aSection/aKey in aIni (file aFile) as replaced
// by aUsed (nothing when aReplaced is null); a key already named keeps its
// place and takes aUsed, the value finally in use.
void NoteReplacedSetting(TReplacedSettings *aReplaced, const IniFile &aIni, const QString &aFile,
                         const QString &aSection, const QString &aKey, const QString &aUsed);

// The message that names the replaced settings, one line each:
// "VelmoraCommon.INI [EC3] GammaM0 = 0 → 1".
QString ReplacedSettingsText(const TReplacedSettings &aReplaced);

// Reads, or writes, every key of aBindings in the table's order. Every
// stored value that a read does not take is added to aReplaced, when given,
// with the file name aFile.
void ReadSettings(const IniFile &aIni, std::span<const SettingBinding> aBindings,
                  TReplacedSettings *aReplaced = nullptr, const QString &aFile = QString());
void WriteSettings(IniFile &aIni, std::span<const SettingBinding> aBindings);
