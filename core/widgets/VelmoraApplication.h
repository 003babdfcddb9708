// The application object of both programs. Its event dispatch is the
// default error handler: a SilentAbort ends the action quietly, any other
// exception shows its text in a message box, and the event loop goes on.
// It also gives every window the F1 key: the manual at the window's help
// keyword (HelpKeywords.h).
#pragma once

#include <exception>

#include <QApplication>

class VelmoraApplication : public QApplication {
    Q_OBJECT
public:
    VelmoraApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Shows what an escaped exception says (nothing for SilentAbort). Also for
// code that must catch at a boundary of its own, such as a worker thread.
void HandleException(std::exception_ptr error);
