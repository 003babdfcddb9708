/*
 * Routes every message through one MessageBoxes object. Messages() returns the installed object,
 * or a file-local default that builds a QMessageBox with MakeMessageBox and runs it modally over
 * the active window. ShowMessage and MessageDlg only pack a request and pass it on. The scripted
 * boxes record each request and answer from a queue, so tests see what was asked without any
 * window.
 */
#include "widgets/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

class WidgetMessageBoxes : public MessageBoxes {
public:
    MsgResult show(const MessageRequest &r) override
    {
        const std::unique_ptr<QMessageBox> box = MakeMessageBox(r, QApplication::activeWindow());
        switch (box->exec()) {
        case QMessageBox::Yes: return MsgResult::Yes;
        case QMessageBox::No: return MsgResult::No;
        case QMessageBox::Cancel: return MsgResult::Cancel;
        // Any other result, such as Ok, counts as OK when OK was offered or no buttons were asked
        // for, and as Cancel otherwise.
        default: return (r.buttons & mbOK) || !r.buttons ? MsgResult::OK : MsgResult::Cancel;
        }
    }
};

WidgetMessageBoxes widgetBoxes;
// Not owned; nullptr selects the default boxes.
MessageBoxes *current = nullptr;

// Picks the first offered button in the order OK, Yes, No, Cancel: mbYes | mbNo gives Yes, and no
// buttons gives OK.
MsgResult firstButton(MsgButtons buttons)
{
    if (buttons & mbOK) return MsgResult::OK;
    if (buttons & mbYes) return MsgResult::Yes;
    if (buttons & mbNo) return MsgResult::No;
    if (buttons & mbCancel) return MsgResult::Cancel;
    return MsgResult::OK;
}

} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const MessageRequest &r, QWidget *aParent)
{
    auto box = std::make_unique<QMessageBox>(aParent);
    box->setWindowTitle(r.caption.isEmpty() ? QApplication::applicationName() : r.caption);
    box->setText(r.text);
    switch (r.icon) {
    case MsgIcon::Information: box->setIcon(QMessageBox::Information); break;
    case MsgIcon::Warning: box->setIcon(QMessageBox::Warning); break;
    case MsgIcon::Error: box->setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box->setIcon(QMessageBox::Question); break;
    case MsgIcon::None: break;
    }
    // The buttons speak the interface language through our own translation,
    // so that questions are translated where Qt's own texts are not installed.
    const struct {
        MsgButton ours;
        QMessageBox::StandardButton qt;
        QString text;
    } buttons[] = {
        {mbYes, QMessageBox::Yes, QCoreApplication::translate("MessageBoxes", "&Yes")},
        {mbNo, QMessageBox::No, QCoreApplication::translate("MessageBoxes", "&No")},
        {mbOK, QMessageBox::Ok, QCoreApplication::translate("MessageBoxes", "OK")},
        {mbCancel, QMessageBox::Cancel, QCoreApplication::translate("MessageBoxes", "Cancel")},
    };
    // No buttons would leave the box without one, so OK alone is used.
    const MsgButtons wanted = r.buttons ? r.buttons : MsgButtons(mbOK);
    for (const auto &b : buttons) {
        if (!(wanted & b.ours))
            continue;
        box->addButton(b.qt)->setText(b.text);
        // When several default bits are set, the last match in table order wins.
        if (r.defaultButton & b.ours)
            box->setDefaultButton(b.qt);
    }
    return box;
}

MessageBoxes &Messages() { return current ? *current : widgetBoxes; }

void SetMessageBoxes(MessageBoxes *boxes) { current = boxes; }

void ShowMessage(const QString &text) { Messages().show({QString(), text, MsgIcon::None, mbOK}); }

MsgResult MessageDlg(const QString &text, MsgIcon icon, MsgButtons buttons, const QString &caption)
{
    return Messages().show({caption, text, icon, buttons});
}

MsgResult ScriptedMessageBoxes::show(const MessageRequest &request)
{
    shown_.append(request);
    // Each queued answer serves one request, in order.
    return answers_.isEmpty() ? firstButton(request.buttons) : answers_.takeFirst();
}
