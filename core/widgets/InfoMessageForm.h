// A small stay-on-top window that lists messages under a title, such as the
// load messages of the library readers. The user may tick "Don't show
// Messages of this Type" to suppress that title until the program ends.
// The window may be asked for while its owner is still being built or is
// not yet active: it is then shown modally at once, or deferred until the
// owner's first activation.
#pragma once

#include <functional>

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// Titles the user suppressed, one entry per closing with the box ticked.
inline QStringList SuppressedTitles;
// True while a window waits for its owner's activation.
inline bool InfoMessagePending = false;

class TMessageForm : public QDialog {
    Q_OBJECT
public:
    explicit TMessageForm(QWidget *aOwner);
    ~TMessageForm() override;

    QLabel *txtTitle;
    QPlainTextEdit *memoMessages;
    QPushButton *btnOk;
    QCheckBox *chkDontShow;
    QTimer *Timer1;

    // Shows the window without blocking; it frees itself when closed.
    void ShowModeless();
    // Waits for the owner's first activation, then shows the window.
    void DeferToActivation();
    // The owner was activated: start the timer once.
    void OwnerActivated();
    // 100 ms after the activation: unhook and show the window modeless.
    void Timer1Timer();
    // Widens the window when the longest message line does not fit, at
    // most to one and a half screen widths.
    void AdjustWidthToMessages();

    // Closing by OK, Esc or the close box: a ticked box suppresses the title.
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *FOwner;
    bool bFirst = true;        // until the deferred window was shown
    bool bPostActivate = false; // hooked to the owner's activation
    bool FModeless = false;
};

// Shows aLines under aTitle in a window captioned aCaption; nothing when the
// title was suppressed. With aShowDontShow false the check box is hidden.
void ShowInfoMessage(QWidget *aOwner, const QString &aCaption, const QString &aTitle, const QStringList &aLines,
                     bool aShowDontShow);

// Marks a form as being built for the life of the object: a form that loads
// libraries in its constructor holds one, so that messages asked for meanwhile
// are shown modally at once, before the form appears.
class FormCreationScope {
public:
    explicit FormCreationScope(QWidget *aForm);
    ~FormCreationScope();
    FormCreationScope(const FormCreationScope &) = delete;
    FormCreationScope &operator=(const FormCreationScope &) = delete;

private:
    QWidget *FForm;
};
bool FormIsBeingCreated(const QWidget *aForm);

// How a modal window is run: exec() unless a test installs its own runner
// (which must close the form). nullptr restores exec().
using InfoMessageModalRunner = std::function<void(TMessageForm &)>;
void SetInfoMessageModalRunner(InfoMessageModalRunner aRunner);
