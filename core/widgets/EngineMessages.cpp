/*
 * Relays engine messages to message boxes. It also keeps one process-wide refused flag, which
 * every message sets and which tasks clear and read.
 */
#include "widgets/EngineMessages.h"

#include <atomic>

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include "Korvane.h"
#include "widgets/MessageBoxes.h"

namespace {

// Atomic because the handler may run on an export thread while the interface thread reads the
// flag.
std::atomic<bool> refused{false};

void showEngineMessage(const char *textUtf8, int32_t icon, void *)
{
    refused = true;
    const QString text = QString::fromUtf8(textUtf8);
    const MsgIcon msgIcon = icon == KorvaneIconWarning ? MsgIcon::Warning : MsgIcon::Error;
    const auto show = [text, msgIcon] { MessageDlg(text, msgIcon, mbOK); };
    QCoreApplication *app = QCoreApplication::instance();
    // With no application object, or on the application's own thread, the box is shown directly;
    // otherwise it is queued to that thread with a blocking connection.
    if (!app || QThread::currentThread() == app->thread())
        show();
    else // the export thread waits until the user has closed the box
        QMetaObject::invokeMethod(app, show, Qt::BlockingQueuedConnection);
}

} // namespace

void InstallEngineMessageHandler() { KorvaneSetMessageHandler(showEngineMessage, nullptr); }

bool EngineRefused() { return refused; }

void ClearEngineRefused() { refused = false; }

void MarkEngineRefused() { refused = true; }
