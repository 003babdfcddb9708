/*
 * Connects the per-user settings files to the program's variables. A SettingsFile loads its INI on
 * construction and writes it back whole on Save. ReadSettings walks a binding table and visits
 * each binding's variant with one lambda per kind. Any value that is stored but not taken is
 * written through WriteSettings into a scratch IniFile, so it shows up in the file's own format,
 * and is then noted in the replaced list. ReplacedSettingsText turns that list into the user
 * message.
 */
#include "files/SettingsFile.h"

#include <algorithm>
#include <optional>
#include <variant>

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

#include "model/Errors.h"
#include "model/NumberText.h"
#include "files/Folders.h"

SettingsFile::SettingsFile(const QString &aFileName)
{
    const QString folder = GetUserDataDir();
    // The folder is made before the load, so that a later Save has a folder to write into.
    EnsureDir(folder);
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
    // The text is trimmed and the prefix matched in any case: " 0x1F " and "0X1f" both give 31 and
    // "31" gives 31. Text that does not parse, such as "abc" or "1.5", gives nullopt, and each
    // caller then keeps its default or its variable.
    const int value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16)
                                                                                 : text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// One lambda for each kind of binding.
template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

} // namespace

int ReadSettingInteger(const IniFile &aIni, const QString &aSection, const QString &aKey, int aDefault)
{
    return StoredInteger(aIni, aSection, aKey).value_or(aDefault);
}

int ReadSettingChoice(const IniFile &aIni, const QString &aSection, const QString &aKey, int aDefault, int aLow,
                      int aHigh)
{
    const int value = ReadSettingInteger(aIni, aSection, aKey, aDefault);
    // Only the stored value is checked against the range, not aDefault. With aLow 1 and aHigh 3, a
    // stored 5 returns aDefault, and so does a key that is missing.
    return value >= aLow && value <= aHigh ? value : aDefault;
}

QString ReadSettingText(const IniFile &aIni, const QString &aSection, const QString &aKey, const QString &aDefault)
{
    return aIni.readString(aSection, aKey, aDefault);
}

void ReadSettings(const IniFile &aIni, std::span<const SettingBinding> aBindings, TReplacedSettings *aReplaced,
                  const QString &aFile)
{
    for (const SettingBinding &b : aBindings) {
        const QString section = QString::fromLatin1(b.section);
        const QString key = QString::fromLatin1(b.key);
        // True when the stored value, if any, was taken.
        const bool taken = std::visit(
            Overloaded{
                [&](bool *v) {
                    const auto stored = StoredInteger(aIni, section, key);
                    // Any stored whole number other than 0 sets true, so "2" reads as true. A
                    // stored "yes" does not parse, so it is not taken and the flag keeps its
                    // value.
                    if (stored) *v = *stored != 0;
                    return stored.has_value();
                },
                [&]<typename T>(const SettingChoice<T> &c) {
                    const auto stored = StoredInteger(aIni, section, key);
                    // The range is checked on the int before the cast to T. A stored 7 against
                    // 1..6 is refused and the variable keeps its value.
                    if (!stored || *stored < c.low || *stored > c.high) return false;
                    *c.value = T(*stored);
                    return true;
                },
                [&](double *v) {
                    double stored = 0.0;
                    // Either decimal separator is accepted. With a range, the value must lie in
                    // it. Without one, it must only be finite.
                    if (!numtext::StrToFloatAnySep(ReadSettingText(aIni, section, key, QString()), stored) ||
                        !(b.range ? InRange(*b.range, stored) : std::isfinite(stored)))
                        return false;
                    *v = stored;
                    return true;
                },
                [&](QString *v) {
                    *v = ReadSettingText(aIni, section, key, *v);
                    return true;
                },
                [&](const SettingConversion &c) { return c.read(aIni, section, key); },
            },
            b.value);
        // A missing key is not a replacement, so only a value that is present and refused gets
        // noted. With no list given, nothing is noted at all.
        if (taken || !aIni.valueExists(section, key) || !aReplaced)
            continue;
        // The value kept, written as the file would hold it.
        IniFile kept;
        // The binding's variable already holds the value it keeps, so writing just this binding
        // into an empty IniFile gives that value as the file would spell it, for example "1" for a
        // Boolean.
        WriteSettings(kept, std::span<const SettingBinding>(&b, 1));
        NoteReplacedSetting(aReplaced, aIni, aFile, section, key, kept.readString(section, key, QString()));
    }
}

void NoteReplacedSetting(TReplacedSettings *aReplaced, const IniFile &aIni, const QString &aFile,
                         const QString &aSection, const QString &aKey, const QString &aUsed)
{
    if (!aReplaced)
        return;
    const auto named = std::find_if(aReplaced->begin(), aReplaced->end(), [&](const TReplacedSetting &r) {
        return r.file == aFile && r.section == aSection && r.key == aKey;
    });
    // A key already in the list keeps its place and its first stored text; only the value in use
    // is updated. A later call for the same key therefore cannot make the entry repeat itself.
    if (named != aReplaced->end())
        named->used = aUsed;
    else
        aReplaced->push_back({aFile, aSection, aKey, aIni.readString(aSection, aKey, QString()), aUsed});
}

void WriteSettings(IniFile &aIni, std::span<const SettingBinding> aBindings)
{
    for (const SettingBinding &b : aBindings) {
        const QString section = QString::fromLatin1(b.section);
        const QString key = QString::fromLatin1(b.key);
        std::visit(Overloaded{
                       [&](const bool *v) { aIni.writeBool(section, key, *v); },
                       [&]<typename T>(const SettingChoice<T> &c) { aIni.writeInteger(section, key, int(*c.value)); },
                       [&](const double *v) { aIni.writeFloat(section, key, *v); },
                       [&](const QString *v) { aIni.writeString(section, key, *v); },
                       [&](const SettingConversion &c) { c.write(aIni, section, key); },
                   },
                   b.value);
    }
}

QString ReplacedSettingsText(const TReplacedSettings &aReplaced)
{
    QStringList lines;
    for (const TReplacedSetting &r : aReplaced)
        lines << QStringLiteral("%1 [%2] %3 = %4 → %5").arg(r.file, r.section, r.key, r.stored, r.used);
    return QCoreApplication::translate("OptionsSave",
                                       "These stored settings are out of range or unreadable and are replaced by "
                                       "their defaults:\n%1\nThe files keep them until the window that holds them (Options - "
                                       "Design Details, Units and Decimal Places or Program Options) is closed with OK.")
        .arg(lines.join(QLatin1Char('\n')));
}
