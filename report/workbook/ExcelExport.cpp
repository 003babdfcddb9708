#include "workbook/ExcelExport.h"

#include <memory>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPushButton>

#include "ReportForm.h"
#include "widgets/ButtonsFrame.h"
#include "workbook/ReportProgressForm.h"
#include "workbook/ReportThread.h"

namespace {

constexpr int WaitSliceMs = 20;

// Waits for a thread that has said it is finished; events keep flowing
// meanwhile, so a thread that still makes a call into this thread is served.
void WaitForThread(QThread &aThread)
{
    while (!aThread.wait(QDeadlineTimer(WaitSliceMs)))
        QCoreApplication::processEvents(QEventLoop::AllEvents, WaitSliceMs);
}

// The result window's export thread (TheReportThread), kept beside the window
// and waited for when the window goes.
class TReportThreadHolder : public QObject {
public:
    explicit TReportThreadHolder(QObject *aForm) : QObject(aForm) { setObjectName(Name); }
    ~TReportThreadHolder() override { Free(); }

    static TReportThreadHolder &Of(TReportForm &aForm)
    {
        if (auto *holder = aForm.findChild<TReportThreadHolder *>(Name, Qt::FindDirectChildrenOnly))
            return *holder;
        return *new TReportThreadHolder(&aForm);
    }

    void Free()
    {
        if (TheReportThread) {
            TheReportThread->wait();
            TheReportThread.reset();
        }
    }

    std::unique_ptr<TReportThread> TheReportThread;
    static inline const QString Name = QStringLiteral("TheReportThread");
};

} // namespace

void ReportToExcel(TReportForm &aForm)
{
    QPushButton *button = aForm.ButtonsFrame1->btnOk;
    button->setEnabled(false);
    TReportThreadHolder &holder = TReportThreadHolder::Of(aForm);
    holder.Free();

    auto progress = std::make_unique<TReportProgressForm>();
    holder.TheReportThread = std::make_unique<TReportThread>(&aForm, progress.get());
    TReportThread *thread = holder.TheReportThread.get();
    progress->setDoThreadStart([thread] { thread->start(); });
    progress->setDoThreadStop([thread] { thread->requestInterruption(); });
    RunProgressModal(*progress);
    progress.reset();
    WaitForThread(*thread);
    holder.TheReportThread.reset();
    button->setEnabled(true);
}

void InstallWorkbookExport() { TReportForm::SetWorkbookExport(ReportToExcel); }
