/*
 * Finds the per-program language override file and key, reads and writes the override, and
 * installs the Russian translators. Each read or write opens the file afresh, so nothing is kept
 * between calls. The code from InterfaceLanguageFor is what InstallInterfaceTranslation expects.
 */
#include "files/LanguageOverride.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "files/Folders.h"
#include "files/IniFile.h"

namespace {
const QString OverridesSection = QStringLiteral("Overrides");
}

QString LanguageOverridesFileName()
{
    if (PortableMode())
        return PortableDataDir() + QStringLiteral("LanguageOverrides.ini");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG base-directory rule requires, and
    // ~/.config is used instead.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/Velmora/LanguageOverrides.ini");
}

QString LanguageOverrideKey(const QString &exePath)
{
    QString key = PortableMode() ? QFileInfo(exePath).fileName() : exePath;
    // '%' is encoded before '=', or the '%' of a fresh "%3D" would turn into "%253D"; "a=b%" gives
    // "a%3Db%25".
    key.replace(QLatin1Char('%'), QLatin1String("%25"));
    key.replace(QLatin1Char('='), QLatin1String("%3D"));
    return key;
}

QString ReadLocaleOverride(const QString &exePath)
{
    return IniFile(LanguageOverridesFileName()).readString(OverridesSection, LanguageOverrideKey(exePath), QString());
}

bool WriteLocaleOverride(const QString &exePath, const QString &aValue)
{
    const QString fileName = LanguageOverridesFileName();
    // The folder may not exist on a first write. The file is loaded before the write, so the
    // entries of other programs are kept.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    IniFile ini(fileName);
    ini.writeString(OverridesSection, LanguageOverrideKey(exePath), aValue);
    return ini.save(fileName);
}

QString InterfaceLanguageFor(const QString &exePath)
{
    const QString locale = ReadLocaleOverride(exePath);
    if (locale == QLatin1String("RUS"))
        return QStringLiteral("RU");
    if (locale == QLatin1String("en-US"))
        return QStringLiteral("EN");
    // Any other stored value, none included, falls back to the system locale.
    return QLocale::system().language() == QLocale::Russian ? QStringLiteral("RU") : QStringLiteral("EN");
}

bool InstallQtTranslation(QCoreApplication &app, const QString &aLangCode)
{
    if (aLangCode != QLatin1String("RU"))
        return false;
    // The translator is parented to app, so it lives as long as the application; it is deleted at
    // once when the .qm file cannot be loaded.
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

bool InstallInterfaceTranslation(QCoreApplication &app, const QString &aLangCode)
{
    if (aLangCode != QLatin1String("RU"))
        return false;
    // Its result does not change the return value: only our own texts decide it.
    InstallQtTranslation(app, aLangCode);
    // The compiled Russian texts are embedded under :/i18n/.
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/i18n/velmora_ru.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
