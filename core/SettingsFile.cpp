/*
 * Opens one ini file from the user data folder and reads typed values from it, falling back to the
 * caller's default. The constructor makes sure the folder exists and loads the file at once. Save
 * writes the IniFile back and throws VelmoraError with a translated message when it cannot.
 * Integers, choices and booleans share StoredInteger, and choices add a range check.
 */
#include "SettingsFile.h"

#include <optional>

#include <QCoreApplication>

#include "Errors.h"
#include "Folders.h"

SettingsFile::SettingsFile(const QString &aFileName)
{
    const QString folder = GetUserDataDir();
    EnsureDir(folder);
    // The file name is appended to the folder text with no separator added.
    FPath = folder + aFileName;
    Ini.load(FPath);
}

void SettingsFile::Save() const
{
    if (!Ini.save(FPath))
        throw VelmoraError(QCoreApplication::translate("OptionsSave", "Cannot create file \"%1\".").arg(FPath));
}

namespace {

// A stored whole number: decimal, or hexadecimal after "0x".
std::optional<int> StoredInteger(const IniFile &aIni, const QString &aSection, const QString &aKey)
{
    if (!aIni.valueExists(aSection, aKey))
        return std::nullopt;
    const QString text = aIni.readString(aSection, aKey, QString()).trimmed();
    bool ok = false;
    // "0x1F" and "0X1f" read as 31, and " 12 " reads as 12 after trimming. "12abc" or "true" give
    // no value, so the caller's default is used.
    const int value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16)
                                                                                 : text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

int ReadSettingInteger(const IniFile &aIni, const QString &aSection, const QString &aKey, int aDefault)
{
    return StoredInteger(aIni, aSection, aKey).value_or(aDefault);
}

int ReadSettingChoice(const IniFile &aIni, const QString &aSection, const QString &aKey, int aDefault, int aLow,
                      int aHigh)
{
    const int value = ReadSettingInteger(aIni, aSection, aKey, aDefault);
    return value >= aLow && value <= aHigh ? value : aDefault;
}

bool ReadSettingBool(const IniFile &aIni, const QString &aSection, const QString &aKey, bool aDefault)
{
    const auto value = StoredInteger(aIni, aSection, aKey);
    // Any non-zero stored number is true, such as "2" or "0x10". Text like "true" is not a number
    // and yields aDefault.
    return value ? *value != 0 : aDefault;
}

double ReadSettingFloat(const IniFile &aIni, const QString &aSection, const QString &aKey, double aDefault)
{
    return aIni.readFloat(aSection, aKey, aDefault);
}

QString ReadSettingText(const IniFile &aIni, const QString &aSection, const QString &aKey, const QString &aDefault)
{
    return aIni.readString(aSection, aKey, aDefault);
}
