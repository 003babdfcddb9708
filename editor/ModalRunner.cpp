/*
 * A function-local static holds the installed runner; RunModal calls it when one is set and exec()
 * otherwise.
 */
#include "ModalRunner.h"

#include <QDialog>

namespace {
TModalRunner &Runner()
{
    static TModalRunner runner;
    return runner;
}
} // namespace

int RunModal(QDialog &aDialog)
{
    if (Runner())
        return Runner()(aDialog);
    return aDialog.exec();
}

void SetModalRunner(TModalRunner aRunner) { Runner() = std::move(aRunner); }
