/*
 * Runs the main program's start-up steps in a fixed order. These are the portable switch from the
 * command line, the application names, the interface translation chosen for the program file, the
 * sample libraries, the engine message handler and the selection picture lookup.
 */
#include "StartUp.h"

#include <QApplication>

#include "files/Folders.h"
#include "files/LanguageOverride.h"
#include "SelectionPictures.h"
#include "section/Pictures.h"
#include "widgets/EngineMessages.h"

void PrepareStart(QApplication &app, const QStringList &aArguments)
{
    InitPortableMode(aArguments);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
    InstallInterfaceTranslation(app, InterfaceLanguageFor(GetExeFile()));
    InstallSampleLibraries();
    InstallEngineMessageHandler();
    SetSelectionPictureLookup(ProgramPicture);
}
