/*
 * Builds the export progress dialog and runs its life. The first show starts the export thread
 * through procThreadStart. Cancel or Esc records Rejected, disables Cancel and asks the thread to
 * stop, and ThreadFinished closes the dialog with the recorded result. The bar advances StepSize
 * per step up to StepSize times the step count. The three methods the thread calls hold
 * ReportLock. RunProgressModal runs the dialog with an installed runner or with exec().
 */
#include "workbook/ReportProgressForm.h"

#include <QLabel>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "workbook/ReportLock.h"

namespace {

constexpr int ClientWidth = 317;
constexpr int ClientHeight = 111;
constexpr int StepSize = 100;

TModalRunner &InstalledRunner()
{
    // A single function-local runner; SetProgressRunner replaces it.
    static TModalRunner runner;
    return runner;
}

} // namespace

TReportProgressForm::TReportProgressForm(QWidget *aOwner)
    : QDialog(aOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("..."));
    txtMessage = new QLabel(this);
    txtMessage->setAlignment(Qt::AlignCenter);
    barProgress = new QProgressBar(this);
    barProgress->setTextVisible(false);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setAutoDefault(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtMessage);
    layout->addWidget(barProgress);
    layout->addWidget(btnCancel, 0, Qt::AlignHCenter);
    setFixedSize(ClientWidth, ClientHeight);
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

void TReportProgressForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FStarted keeps a second show from starting another thread.
    if (!FStarted && procThreadStart) {
        FStarted = true;
        procThreadStart();
    }
}

void TReportProgressForm::reject()
{
    // A disabled Cancel means a stop was already asked, so Esc then leaves the dialog open until
    // ThreadFinished.
    if (btnCancel->isEnabled())
        btnCancelClick();
}

void TReportProgressForm::btnCancelClick()
{
    idResult = QDialog::Rejected;
    btnCancel->setEnabled(false);
    // Without a stop control, nothing will call ThreadFinished, so the dialog closes at once.
    if (procThreadStop)
        procThreadStop();
    else
        done(QDialog::Rejected);
}

void TReportProgressForm::ThreadFinished()
{
    // After Cancel this is Rejected; otherwise it is Accepted.
    done(idResult == NoResult ? QDialog::Accepted : idResult);
}

void TReportProgressForm::InitProgress(int aSteps)
{
    QMutexLocker lock(&ReportLock);
    setWindowTitle(tr("Export to Excel"));
    barProgress->setMinimum(0);
    barProgress->setValue(0);
    // For example, 7 steps give a maximum of 700.
    barProgress->setMaximum(StepSize * aSteps);
}

void TReportProgressForm::ShowStepMessage(const QString &aText)
{
    QMutexLocker lock(&ReportLock);
    txtMessage->setText(aText);
}

void TReportProgressForm::StepProgress()
{
    QMutexLocker lock(&ReportLock);
    // The value is clamped at the maximum, so extra steps leave the bar full.
    barProgress->setValue(std::min(barProgress->maximum(), barProgress->value() + StepSize));
}

void SetProgressRunner(TModalRunner aRunner) { InstalledRunner() = std::move(aRunner); }

int RunProgressModal(QDialog &aDialog)
{
    // An empty function converts to false and falls back to exec().
    if (InstalledRunner())
        return InstalledRunner()(aDialog);
    return aDialog.exec();
}
