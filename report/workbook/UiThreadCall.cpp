/*
 * Runs work on the application object's thread and waits, handing any exception back to the
 * caller.
 */
#include "workbook/UiThreadCall.h"

#include <exception>

#include <QCoreApplication>
#include <QThread>

void RunOnUiThread(const std::function<void()> &aWork)
{
    QCoreApplication *app = QCoreApplication::instance();
    // With no application, or when already on its thread, the work runs directly, because a
    // blocking queued call to the caller's own thread would deadlock.
    if (!app || QThread::currentThread() == app->thread()) {
        aWork();
        return;
    }
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        app,
        [&] {
            try {
                aWork();
            } catch (...) {
                // The exception is caught on the user-interface thread and rethrown here after the
                // blocking call returns.
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}
