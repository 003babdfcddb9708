// Velmora: design of cold-formed steel members.
#include "widgets/EngineMessages.h"
#include "files/Folders.h"
#include "files/LanguageOverride.h"
#include "MainForm.h"
#include "model/UnitsDataModule.h"
#include "widgets/VelmoraApplication.h"
#include "workbook/ExcelExport.h"

int main(int argc, char **argv)
{
    VelmoraApplication app(argc, argv);
    InitPortableMode(QCoreApplication::arguments());
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
    InstallInterfaceTranslation(app, InterfaceLanguageFor(GetExeFile()));
    InstallSampleLibraries();
    InstallEngineMessageHandler();
    InstallWorkbookExport();

    // The data module of measures exists before any window that binds to it.
    TDM dataModule;
    DM = &dataModule;
    int result = 0;
    {
        TMainForm mainForm;
        mainForm.show();
        result = QApplication::exec();
    }
    DM = nullptr;
    return result;
}
