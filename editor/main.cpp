// Dunmarra: the editor of the section libraries that Velmora reads.
#include "EditorStartup.h"
#include "LibrarySectionMainForm.h"
#include "model/CNumericLocale.h"
#include "model/UnitsDataModule.h"
#include "widgets/VelmoraApplication.h"

int main(int argc, char **argv)
{
    VelmoraApplication app(argc, argv);
    UseCNumericLocale(); // the application object took LC_NUMERIC from the environment
    PrepareEditor(app, QCoreApplication::arguments());

    // The data module of measures exists before any window that binds to it.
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
