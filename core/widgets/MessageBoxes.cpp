#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class WidgetMessageBoxes : public MessageBoxes {
public:
    MsgResult show(const MessageRequest &r) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(r.caption.isEmpty() ? QApplication::applicationName() : r.caption);
        box.setText(r.text);
        switch (r.icon) {
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::None: break;
        }
        QMessageBox::StandardButtons buttons;
        if (r.buttons & mbYes) buttons |= QMessageBox::Yes;
        if (r.buttons & mbNo) buttons |= QMessageBox::No;
        if (r.buttons & mbOK) buttons |= QMessageBox::Ok;
        if (r.buttons & mbCancel) buttons |= QMessageBox::Cancel;
        if (!buttons)
            buttons = QMessageBox::Ok;
        box.setStandardButtons(buttons);
        if (r.defaultButton & mbYes) box.setDefaultButton(QMessageBox::Yes);
        if (r.defaultButton & mbNo) box.setDefaultButton(QMessageBox::No);
        if (r.defaultButton & mbOK) box.setDefaultButton(QMessageBox::Ok);
        if (r.defaultButton & mbCancel) box.setDefaultButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Yes: return MsgResult::Yes;
        case QMessageBox::No: return MsgResult::No;
        case QMessageBox::Cancel: return MsgResult::Cancel;
        default: return (r.buttons & mbOK) || !r.buttons ? MsgResult::OK : MsgResult::Cancel;
        }
    }
};

WidgetMessageBoxes widgetBoxes;
MessageBoxes *current = nullptr;

MsgResult firstButton(MsgButtons buttons)
{
    if (buttons & mbOK) return MsgResult::OK;
    if (buttons & mbYes) return MsgResult::Yes;
    if (buttons & mbNo) return MsgResult::No;
    if (buttons & mbCancel) return MsgResult::Cancel;
    return MsgResult::OK;
}

} // namespace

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
    return answers_.isEmpty() ? firstButton(request.buttons) : answers_.takeFirst();
}
