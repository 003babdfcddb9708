/*
 * Installs Qt's own texts and then the editor's Russian catalogue from the resources, and does so
 * only for the code "RU".
 */
#include "EditorTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

#include "files/LanguageOverride.h"

bool InstallEditorTranslation(QCoreApplication &app, const QString &aLangCode)
{
    if (aLangCode != QLatin1String("RU"))
        return false;
    InstallQtTranslation(app, aLangCode);
    auto *translator = new QTranslator(&app);
    // A catalogue that fails to load is deleted at once; the Qt texts stay installed and false is
    // returned.
    if (!translator->load(QStringLiteral(":/i18n/dunmarra_ru.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
