/*
 * Sets up the editor before its first window, in one sequence: portable mode from the arguments,
 * the application names, the interface texts, the shipped sample libraries and the help file.
 */
#include "EditorStartup.h"

#include <QApplication>

#include "EditorTranslation.h"
#include "files/Folders.h"
#include "files/LanguageOverride.h"
#include "widgets/HelpModule.h"

void PrepareEditor(QApplication &app, const QStringList &aArguments)
{
    // The window handle that Velmora passes is ignored.
    InitPortableMode(aArguments);
    QApplication::setApplicationName(QStringLiteral("Dunmarra"));
    QApplication::setApplicationDisplayName(QStringLiteral("Dunmarra"));
    // The language is the one set for the editor's own program file.
    InstallEditorTranslation(app, InterfaceLanguageFor(GetExeFile()));
    InstallSampleLibraries();
    HelpDM().InitHelp(QStringLiteral("help.pdf"));
}
