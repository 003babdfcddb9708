// Velmora: design of cold-formed steel members.
#include "MainForm.h"
#include "StartUp.h"
#include "model/CNumericLocale.h"
#include "model/UnitsDataModule.h"
#include "widgets/VelmoraApplication.h"
#include "workbook/ExcelExport.h"

int main(int argc, char **argv)
{
    VelmoraApplication app(argc, argv);
    UseCNumericLocale(); // the application object took LC_NUMERIC from the environment
    PrepareStart(app, QCoreApplication::arguments());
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
