/*
 * Sends every event through help-key handling, radio-group tab-stop upkeep and then Qt's own
 * dispatch, all inside one try block. An exception escaping any handler is shown by
 * HandleException, and the event counts as not handled.
 */
#include "widgets/VelmoraApplication.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include "model/Errors.h"
#include "widgets/ControlFocus.h"
#include "widgets/HelpKeywords.h"
#include "widgets/MessageBoxes.h"

VelmoraApplication::VelmoraApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool VelmoraApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        // The help key is checked first; an event it takes reaches neither the tab-stop code nor
        // the receiver.
        if (HandleHelpKey(receiver, event))
            return true;
        if (event->type() == QEvent::Polish) {
            // Polish comes before a widget is first shown, so each checkable button is seen once
            // it exists in its window.
            if (auto *button = qobject_cast<QAbstractButton *>(receiver); button && button->isCheckable())
                KeepRadioGroupTabStop(button);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // A Tab or Backtab renews the whole window's stops before Qt moves the focus.
            if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && receiver->isWidgetType())
                KeepRadioGroupTabStops(static_cast<QWidget *>(receiver)->window());
        }
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

void HandleException(std::exception_ptr error)
{
    try {
        // Rethrowing sorts the error by type; the clauses are tried in order and the first match
        // wins.
        std::rethrow_exception(error);
    } catch (const SilentAbort &) {
        // The action ended on purpose; its message, if any, was shown already.
    } catch (const VelmoraError &e) {
        MessageDlg(e.message(), MsgIcon::Error, mbOK);
    } catch (const std::exception &e) {
        // what() is read as UTF-8.
        MessageDlg(QString::fromUtf8(e.what()), MsgIcon::Error, mbOK);
    } catch (...) {
        MessageDlg(QStringLiteral("Unknown error"), MsgIcon::Error, mbOK);
    }
}
