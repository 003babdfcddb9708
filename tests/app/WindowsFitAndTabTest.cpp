// Every top-level window of the main program, in English and in Russian and
// under each design code: it opens within a 1366 × 768 laptop's work area,
// keeps its controls apart and its captions whole at its minimum size, and
// Tab visits each of its controls once and comes back.
#include <functional>
#include <memory>

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTranslator>

#include "AboutForm.h"
#include "HoleArrangementForm.h"
#include "MainForm.h"
#include "OptionsDesignDetailsForm.h"
#include "OptionsProgramForm.h"
#include "OptionsUnitsForm.h"
#include "ProgramFolderFixture.h"
#include "ReportForm.h"
#include "SectionPropertyForm.h"
#include "SelectProfileForm.h"
#include "SelectSteelFrame.h"
#include "beamcolumn/MBCLoadLevelForm.h"
#include "beamcolumn/MBCMomentDiagramForm.h"
#include "beamcolumn/MemberBeamColumnForm.h"
#include "column/MemberComprForm.h"
#include "files/LanguageOverride.h"
#include "model/CurrentProfileWork.h"
#include "model/ProgramState.h"
#include "tension/MTTypeOfConnectForm.h"
#include "tension/MTTypeOfOpeningsForm.h"
#include "tension/MemberTensionForm.h"
#include "widgets/InfoMessageForm.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/MeasureEdit.h"
#include "widgets/NumberEdit.h"
#include "widgets/ScrollPage.h"
#include "workbook/ReportProgressForm.h"
#include "../WindowFit.h"

namespace {

struct Window {
    const char *name;
    std::function<std::unique_ptr<QWidget>()> make;
    bool perCode; // its pages follow the design code
};

template <typename Form>
Window window(const char *name, bool perCode = false)
{
    return {name, [] { return std::unique_ptr<QWidget>(new Form); }, perCode};
}

const std::vector<Window> &Windows()
{
    static const std::vector<Window> list = {
        window<TMainForm>("main window"),
        window<TSectionPropertyForm>("Section", true),
        window<TSelectProfileForm>("Profile Selection"),
        window<THoleArrangementForm>("Hole Arrangement"),
        window<TMemberTensionForm>("Tension", true),
        window<TMTTypeOfConnectForm>("Type of connection"),
        window<TMTTypeOfOpeningsForm>("Type of openings"),
        window<TMemberComprForm>("Column", true),
        window<TMemberBeamColumnForm>("Beam-Column", true),
        window<TMBCLoadLevelForm>("Load level"),
        window<TMBCMomentDiagramForm>("Moment diagram"),
        window<TOptionsDesignDetailsForm>("Design Details", true),
        window<TOptionsUnitsForm>("Units"),
        window<TOptionsProgramForm>("Program Options"),
        window<TAboutForm>("About"),
        window<TReportForm>("Results"),
        window<TReportProgressForm>("Report export progress"),
        {"information messages",
         [] {
             auto form = std::make_unique<TMessageForm>(nullptr);
             form->txtTitle->setText(QStringLiteral("Errors in section library"));
             form->memoMessages->setPlainText(QStringLiteral("File \"Lipped.sct\": profile \"C150\" skipped"));
             return std::unique_ptr<QWidget>(std::move(form));
         },
         false},
    };
    return list;
}

class WindowsFitTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        QApplication::setApplicationName(QStringLiteral("Velmora"));
        InstallSampleLibraries(QStringLiteral(VELMORA_BIN_DIR "/libraries"));
        mainForm = std::make_unique<TMainForm>();
        // A back-to-back lipped channel with a long library name, as the
        // member tasks compute it, and a steel of a long standard.
        CurrentProfile = {};
        CurrentProfile.ProfileType = TProfileType::DoubleLippedChannelFlate;
        CurrentProfile.SingleDouble = 2;
        CurrentProfile.BaseName = QStringLiteral("Lipped channels C100-C150 of the sample library");
        CurrentProfile.ProfileName = QStringLiteral("2C150x50x15x2.0");
        CurrentProfile.Tcoat = 0.004;
        CurrentProfile.DoubleLippedChannelFlate = {15, 0.2, 5, 1.5, 0.3, 0.0};
        ApplyCurrentProfile();
        CurrentSteel = {};
        CurrentSteel.StandardGroup = QStringLiteral("EN");
        CurrentSteel.Standard = QStringLiteral("EN 10346 continuously hot-dip coated steel flat products, structural steels (ReH, Rm)");
        CurrentSteel.SteelName = QStringLiteral("S350GD");
        CurrentSteel.fy = 35;
        CurrentSteel.fu = 42;
    }
    void TearDown() override
    {
        mainForm.reset();
        for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>())
            QCoreApplication::removeTranslator(t);
        Norms = 1;
        ProgramFolderTest::TearDown();
    }

    // Runs aCheck on each window, in both languages, under every design code
    // the window's pages follow; returns the faults with their window.
    QStringList eachWindow(const std::function<QStringList(QWidget &)> &aCheck)
    {
        QStringList faults;
        for (const char *lang : {"EN", "RU"}) {
            if (QLatin1String(lang) == QLatin1String("RU"))
                EXPECT_TRUE(InstallInterfaceTranslation(*QCoreApplication::instance(), QStringLiteral("RU")));
            for (const Window &w : Windows())
                for (std::uint8_t code = 1; code <= (w.perCode ? 4 : 1); ++code) {
                    Norms = code;
                    std::unique_ptr<QWidget> form = w.make();
                    form->show();
                    QApplication::processEvents();
                    for (const QString &f : aCheck(*form))
                        faults << QStringLiteral("%1 %2 code %3: %4").arg(QLatin1String(lang), QLatin1String(w.name)).arg(code).arg(f);
                    form->close();
                }
        }
        return faults;
    }

    std::unique_ptr<TMainForm> mainForm;
};

} // namespace

TEST_F(WindowsFitTest, EveryWindowOpensWithinTheWorkArea)
{
    const QStringList faults = eachWindow(SizeFaults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(WindowsFitTest, AtTheMinimumSizeNothingOverlapsAndNoCaptionIsClipped)
{
    const QStringList faults = eachWindow(MinimumSizeFaults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(WindowsFitTest, TabVisitsEveryControlOnceAndComesBack)
{
    const QStringList faults = eachWindow(TabFaults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

namespace {

// Where Tab first reaches a control inside aArea (-1: never).
int FirstVisit(const QList<QWidget *> &aOrder, const QWidget *aArea)
{
    for (int i = 0; i < aOrder.size(); ++i)
        if (aOrder[i] == aArea || aArea->isAncestorOf(aOrder[i]))
            return i;
    return -1;
}

} // namespace

// Tab reads a window as a person does: down the left column (the steel after
// the load), then the section on the right, then what spans the window.
TEST_F(WindowsFitTest, TabFollowsTheReadingOrder)
{
    QList<QWidget *> order;
    {
        TSectionPropertyForm form;
        form.show();
        ASSERT_TRUE(TabWalkFaults(form, &order).isEmpty());
        const int load = FirstVisit(order, form.groupLoadCondition), steel = FirstVisit(order, form.SelectSteelFrame1),
                  section = FirstVisit(order, form.btnSelectProfile), comment = FirstVisit(order, form.Edit2);
        EXPECT_TRUE(0 <= load && load < steel && steel < section && section < comment)
            << load << ' ' << steel << ' ' << section << ' ' << comment;
    }
    {
        TMemberTensionForm form;
        form.show();
        ASSERT_TRUE(TabWalkFaults(form, &order).isEmpty());
        const int force = FirstVisit(order, form.ForceEdit()), steel = FirstVisit(order, form.SelectSteelFrame1),
                  section = FirstVisit(order, form.btnSelectProfile),
                  construction = FirstVisit(order, form.LabeledMeasureEdit9), comment = FirstVisit(order, form.Edit2);
        EXPECT_TRUE(0 <= force && force < steel && steel < section && section < construction && construction < comment)
            << force << ' ' << steel << ' ' << section << ' ' << construction << ' ' << comment;
    }
}

// The result window under the Russian interface: with every page shown and
// the last one current, every tab stays on the bar, "Общие данные" first.
TEST_F(WindowsFitTest, EveryResultTabStaysOnTheBarInRussian)
{
    ASSERT_TRUE(InstallInterfaceTranslation(*QCoreApplication::instance(), QStringLiteral("RU")));
    TReportForm form;
    form.show();
    form.resize(792, 541); // its first size; later ones follow the user's
    QTabWidget *pages = form.ctrlPages;
    for (int i = 0; i < pages->count(); ++i)
        pages->setTabVisible(i, true);
    pages->setCurrentIndex(pages->count() - 1);
    QApplication::processEvents();
    EXPECT_EQ(pages->tabText(0), QString::fromUtf8("Общие данные"));
    const QRect bar = pages->tabBar()->rect();
    for (int i = 0; i < pages->count(); ++i)
        EXPECT_TRUE(bar.contains(pages->tabBar()->tabRect(i))) << pages->tabText(i).toStdString();
}

// A text that is no number, in any number edit of any window: OK (or
// Calculate) says so, and the edit holding it has the focus with its text
// selected, so that the next key replaces it.
TEST_F(WindowsFitTest, ABadNumberIsFocusedAndSelectedInEveryWindow)
{
    QStringList faults;
    for (const Window &w : Windows())
        for (std::uint8_t code = 1; code <= (w.perCode ? 4 : 1); ++code) {
            Norms = code;
            std::unique_ptr<QWidget> form = w.make();
            form->show();
            QApplication::processEvents();
            TButtonsFrame *buttons = form->findChild<TButtonsFrame *>();
            QList<TNumberEdit *> edits;
            for (TNumberEdit *e : form->findChildren<TNumberEdit *>())
                if (e->isVisible() && e->isEnabled() && !e->isReadOnly())
                    edits << e;
            if (!buttons || !buttons->btnOk->isEnabled() || edits.isEmpty())
                continue;
            for (TNumberEdit *edit : {edits.front(), edits.back()}) {
                // Every edit readable (no steel is picked here: fy 0), then one not.
                for (TNumberEdit *e : edits)
                    e->setText(QStringLiteral("1"));
                messages.boxes.clear();
                edit->setText(QStringLiteral("1x5"));
                buttons->btnOk->setFocus();
                QTest::mouseClick(buttons->btnOk, Qt::LeftButton);
                QApplication::processEvents();
                const QString where = QStringLiteral("%1 code %2 %3: ").arg(QLatin1String(w.name)).arg(code).arg(DescribeWidget(edit));
                if (messages.boxes.shown().isEmpty())
                    faults << where + QStringLiteral("no message");
                else if (!messages.boxes.shown().front().text.startsWith(QLatin1String("Invalid character")))
                    faults << where + QStringLiteral("first says ") + messages.boxes.shown().front().text;
                else if (form->focusWidget() != edit)
                    faults << where + QStringLiteral("the focus is on ") +
                                  (form->focusWidget() ? DescribeWidget(form->focusWidget()) : QStringLiteral("nothing"));
                else if (edit->selectedText() != edit->text())
                    faults << where + QStringLiteral("the text is not selected");
            }
        }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

namespace {

// The value of a control the wheel could change, as text.
QString ValueOf(QWidget *aControl)
{
    if (auto *box = qobject_cast<QComboBox *>(aControl))
        return QString::number(box->currentIndex()) + QLatin1Char(' ') + box->currentText();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(aControl))
        return spin->text();
    if (auto *slider = qobject_cast<QAbstractSlider *>(aControl))
        return QString::number(slider->value());
    return {};
}

// A wheel click over the control, downwards or (at the end of a list, where
// down changes nothing) upwards.
void WheelOver(QWidget *aControl, bool aDown)
{
    const QPointF at(aControl->width() / 2.0, aControl->height() / 2.0);
    QWheelEvent wheel(at, aControl->mapToGlobal(at), QPoint(), QPoint(0, aDown ? -120 : 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(aControl, &wheel);
    QApplication::processEvents();
}

bool AtTheEnd(QWidget *aControl)
{
    if (auto *box = qobject_cast<QComboBox *>(aControl))
        return box->currentIndex() >= box->count() - 1;
    if (auto *slider = qobject_cast<QAbstractSlider *>(aControl))
        return slider->value() >= slider->maximum();
    return false;
}

} // namespace

// Scrolling a window's page with the wheel changes no value on it: a combo
// box, number list or slider that the pointer passes over without having
// the keyboard focus lets the page scroll on. With the focus it takes the
// wheel as before.
TEST_F(WindowsFitTest, TheWheelScrollsThePageAndChangesNoValueOnIt)
{
    QStringList faults;
    QSet<QString> scrolling;
    for (const Window &w : Windows())
        for (std::uint8_t code = 1; code <= (w.perCode ? 4 : 1); ++code) {
            Norms = code;
            std::unique_ptr<QWidget> form = w.make();
            form->show();
            QApplication::processEvents();
            ShrinkToMinimum(*form); // the page scrolls
            for (QWidget *control : form->findChildren<QWidget *>()) {
                if (TScrollPage::ValueControlOf(control) != control || !control->isVisible() || !control->isEnabled())
                    continue;
                TScrollPage *page = TScrollPage::PageOf(control);
                if (!page)
                    continue;
                scrolling << QLatin1String(w.name);
                const QString where = QStringLiteral("%1 code %2 %3: ").arg(QLatin1String(w.name)).arg(code).arg(DescribeWidget(control));
                if ((control->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
                    faults << where + QStringLiteral("takes the focus by the wheel");
                QScrollBar *bar = page->verticalScrollBar();
                if (bar->maximum() < 2) {
                    faults << where + QStringLiteral("its page does not scroll at the minimum size");
                    continue;
                }
                const bool down = !AtTheEnd(control);
                bar->setValue(bar->maximum() / 2);
                if (control->hasFocus())
                    control->clearFocus();
                const QString before = ValueOf(control);
                WheelOver(control, down);
                if (ValueOf(control) != before)
                    faults << where + QStringLiteral("the wheel changed %1 to %2").arg(before, ValueOf(control));
                if (bar->value() == bar->maximum() / 2)
                    faults << where + QStringLiteral("the page did not scroll");
                else if ((bar->value() > bar->maximum() / 2) != down)
                    faults << where + QStringLiteral("the page scrolled the wrong way");
            }
            // With the focus, the wheel turns the value of a list (one check a window).
            for (QComboBox *box : form->findChildren<QComboBox *>()) {
                if (!box->isVisible() || !box->isEnabled() || !TScrollPage::PageOf(box) || box->count() < 2)
                    continue;
                box->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                const QString before = ValueOf(box);
                const bool down = !AtTheEnd(box);
                WheelOver(box, down);
                if (ValueOf(box) == before)
                    faults << QStringLiteral("%1: a focused %2 does not take the wheel")
                                  .arg(QLatin1String(w.name), DescribeWidget(box));
                break;
            }
            form->close();
        }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    for (const char *name : {"Profile Selection", "Tension", "Column", "Beam-Column", "Design Details"})
        EXPECT_TRUE(scrolling.contains(QLatin1String(name))) << name << " has no value control on a scrolling page";
}
