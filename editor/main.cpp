// Dunmarra: the editor of the section libraries that Velmora reads.
#include "EditorTranslation.h"
#include "LibrarySectionMainForm.h"
#include "files/Folders.h"
#include "files/LanguageOverride.h"
#include "model/UnitsDataModule.h"
#include "widgets/HelpModule.h"
#include "widgets/VelmoraApplication.h"

int main(int argc, char **argv)
{
    VelmoraApplication app(argc, argv);
    // The only argument read is the portable switch; the window handle that
    // Velmora passes is ignored.
    InitPortableMode(QCoreApplication::arguments());
    QApplication::setApplicationName(QStringLiteral("Dunmarra"));
    QApplication::setApplicationDisplayName(QStringLiteral("Dunmarra"));
    InstallEditorTranslation(app, InterfaceLanguageFor(GetExeFile()));
    InstallSampleLibraries();
    HelpDM().InitHelp(QStringLiteral("help.pdf"));

    TDM dataModule;
    DM = &dataModule;
    int result = 0;
    {
        TLibrarySectionMainForm mainForm;
        mainForm.show();
        result = QApplication::exec();
    }
    DM = nullptr;
    return result;
}
