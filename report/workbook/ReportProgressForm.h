// The progress window of the workbook export: a message line, a progress bar
// and Cancel. Showing it starts the export thread (DoThreadStart); Cancel asks
// the thread to stop (DoThreadStop) and waits for it; the thread closes the
// window through ThreadFinished. All its methods run on the user-interface
// thread; those the export thread calls hold ReportLock.
#pragma once

#include <functional>

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

using TThreadControl = std::function<void()>;

class TReportProgressForm : public QDialog {
    Q_OBJECT
public:
    explicit TReportProgressForm(QWidget *aOwner = nullptr);

    void setDoThreadStart(TThreadControl aStart) { procThreadStart = std::move(aStart); }
    void setDoThreadStop(TThreadControl aStop) { procThreadStop = std::move(aStop); }

    // Closes the window with idResult, or with Accepted when it is still none.
    void ThreadFinished();
    void btnCancelClick();

    // Called by the export thread (on this thread, under ReportLock).
    void InitProgress(int aSteps);
    void ShowStepMessage(const QString &aText);
    void StepProgress();

    QPushButton *btnCancel;
    QLabel *txtMessage;
    QProgressBar *barProgress;

    static constexpr int NoResult = -1;
    int idResult = NoResult;

protected:
    void showEvent(QShowEvent *event) override;
    // Esc: as Cancel.
    void reject() override;

private:
    TThreadControl procThreadStart;
    TThreadControl procThreadStop;
    bool FStarted = false;
};

// How the export runs the progress window modally: exec() unless a test
// installs a runner that shows it and waits without exec(). An empty
// function restores exec().
using TModalRunner = std::function<int(QDialog &)>;
void SetProgressRunner(TModalRunner aRunner);
int RunProgressModal(QDialog &aDialog);
