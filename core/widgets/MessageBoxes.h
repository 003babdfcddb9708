// One facade for every message box and question of the programs, so that
// tests can script the answers instead of showing windows.
#pragma once

#include <memory>

#include <QList>
#include <QString>

class QMessageBox;
class QWidget;

enum class MsgIcon { None, Information, Warning, Error, Question };

enum MsgButton : unsigned {
    mbOK = 1u << 0,
    mbCancel = 1u << 1,
    mbYes = 1u << 2,
    mbNo = 1u << 3,
};
using MsgButtons = unsigned;

enum class MsgResult { OK, Cancel, Yes, No };

struct MessageRequest {
    QString caption; // empty: the application's title
    QString text;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = mbOK;
    MsgButtons defaultButton = 0; // one of the buttons; 0 leaves the choice to the box
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgResult show(const MessageRequest &request) = 0;
};

// The boxes in use: QMessageBox by default; tests install a ScriptedMessageBoxes.
MessageBoxes &Messages();
// Installs boxes (not owned); nullptr restores the default.
void SetMessageBoxes(MessageBoxes *boxes);

// The box that shows a request: its icon, text, and buttons captioned in the
// interface language. The default boxes show it modally.
std::unique_ptr<QMessageBox> MakeMessageBox(const MessageRequest &request, QWidget *aParent = nullptr);

// A plain message with an OK button.
void ShowMessage(const QString &text);
// A message with icon and buttons; returns the button chosen.
MsgResult MessageDlg(const QString &text, MsgIcon icon, MsgButtons buttons, const QString &caption = {});

// Records every request and answers from a queue (OK/the first button when empty).
class ScriptedMessageBoxes : public MessageBoxes {
public:
    MsgResult show(const MessageRequest &request) override;
    void enqueue(MsgResult answer) { answers_.append(answer); }
    const QList<MessageRequest> &shown() const { return shown_; }
    void clear() { shown_.clear(); answers_.clear(); }

private:
    QList<MessageRequest> shown_;
    QList<MsgResult> answers_;
};

// Installs a scripted implementation for the lifetime of the object.
class ScopedScriptedMessages {
public:
    ScopedScriptedMessages() { SetMessageBoxes(&boxes); }
    ~ScopedScriptedMessages() { SetMessageBoxes(nullptr); }
    ScriptedMessageBoxes boxes;
};
