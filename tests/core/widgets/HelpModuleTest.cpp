#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "widgets/ButtonsFrame.h"
#include "files/Folders.h"
#include "widgets/HelpModule.h"
#include "widgets/MessageBoxes.h"
#include "../../RecordingHelpViewer.h"
#include "model/ProgramState.h"

namespace {

struct Call {
    QString program;
    QStringList arguments;
};

// A help module whose desktop is recorded instead of used.
struct RecordingHelp {
    RecordingHelp()
    {
        SetExeFileForTest(dir.filePath(QStringLiteral("Velmora")));
        HelpLauncher launcher;
        launcher.startProgram = [this](const QString &p, const QStringList &a, QString *) {
            started.append({p, a});
            return true;
        };
        launcher.openFile = [this](const QString &f) {
            opened.append(f);
            return true;
        };
        help.setLauncher(launcher);
        help.InitHelp(QStringLiteral("helpEN.pdf"));
    }
    ~RecordingHelp()
    {
        SetExeFileForTest(QString());
        UseSumatraPDF = false;
        ExeSumatraPDF = QStringLiteral("SumatraPDF");
    }
    void makeViewer(const QString &name)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    QTemporaryDir dir;
    THelpDM help;
    QList<Call> started;
    QStringList opened;
};

} // namespace

TEST(HelpModule, ChosenViewerStartsWithArgumentListFromProgramFolder)
{
    RecordingHelp h;
    h.makeViewer(QStringLiteral("SumatraPDF"));
    UseSumatraPDF = true;
    h.help.HelpKeyword(QStringLiteral("OptionsDesignDetailsForm"));
    ASSERT_EQ(h.started.size(), 1);
    EXPECT_EQ(h.started[0].program, h.dir.filePath("SumatraPDF"));
    EXPECT_EQ(h.started[0].arguments,
              (QStringList{"--named-dest=OptionsDesignDetailsForm", h.dir.filePath("helpEN.pdf")}));
    EXPECT_EQ(ExeSumatraPDF, h.dir.filePath("SumatraPDF")); // the bare name became the full path

    // Contents: no destination. A keyword is one argument, whatever it holds.
    h.help.ApplicationHelp(THelpDM::HelpContents, QString());
    EXPECT_EQ(h.started[1].arguments, QStringList{h.dir.filePath("helpEN.pdf")});
    h.help.HelpKeyword(QStringLiteral("x; rm -rf ~ \"quoted\""));
    EXPECT_EQ(h.started[2].arguments[0], QStringLiteral("--named-dest=x; rm -rf ~ \"quoted\""));
}

TEST(HelpModule, ViewerThatIsNoExecutableFileIsNotStarted)
{
    RecordingHelp h;
    ScopedScriptedMessages messages;
    UseSumatraPDF = true;
    ExeSumatraPDF = QStringLiteral("missing-viewer");
    h.help.HelpKeyword(QStringLiteral("MainForm"));
    EXPECT_TRUE(h.started.isEmpty());
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    EXPECT_TRUE(messages.boxes.shown()[0].text.startsWith(
        QStringLiteral("When you try to run SumatraPDF the following error occurred: ")));
}

TEST(HelpModule, WithoutViewerAsksAndNoEndsTheRequest)
{
    RecordingHelp h;
    ScopedScriptedMessages messages;
    messages.boxes.enqueue(MsgResult::No);
    h.help.HelpKeyword(QStringLiteral("MainForm"));
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    EXPECT_EQ(messages.boxes.shown()[0].text, QStringLiteral("Acrobat Reader not found "));
    EXPECT_EQ(messages.boxes.shown()[0].caption, QStringLiteral("Help"));
    EXPECT_TRUE(h.opened.isEmpty());
    EXPECT_TRUE(h.started.isEmpty());

    QFile manual(h.dir.filePath("helpEN.pdf"));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();
    messages.boxes.enqueue(MsgResult::Yes);
    h.help.HelpKeyword(QStringLiteral("MainForm"));
    EXPECT_EQ(h.opened, QStringList{h.dir.filePath("helpEN.pdf")});
    EXPECT_EQ(messages.boxes.shown().size(), 2) << "the question only";
}

// Yes to the question with a manual that cannot be opened: the system's
// reason, not silence; the desktop is not asked to open it.
TEST(HelpModule, ManualThatCannotBeOpenedShowsTheSystemsReason)
{
    RecordingHelp h;
    ScopedScriptedMessages messages;
    messages.boxes.enqueue(MsgResult::Yes);
    h.help.HelpKeyword(QStringLiteral("MainForm"));
    EXPECT_TRUE(h.opened.isEmpty());
    ASSERT_EQ(messages.boxes.shown().size(), 2);
    EXPECT_EQ(messages.boxes.shown()[1].text,
              QStringLiteral("When you try to open the file the following error occurred: No such file or directory"));

    // The file is there but no application takes it.
    QFile manual(h.dir.filePath("helpEN.pdf"));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();
    HelpLauncher refusing;
    refusing.openFile = [](const QString &) { return false; };
    h.help.setLauncher(refusing);
    messages.boxes.clear();
    messages.boxes.enqueue(MsgResult::Yes);
    h.help.HelpKeyword(QStringLiteral("MainForm"));
    ASSERT_EQ(messages.boxes.shown().size(), 2);
    EXPECT_EQ(messages.boxes.shown()[1].text,
              QStringLiteral("When you try to open the file the following error occurred: No application can open %1")
                  .arg(manual.fileName()));
}

TEST(HelpModule, CommandTable)
{
    RecordingHelp h;
    h.makeViewer(QStringLiteral("SumatraPDF"));
    UseSumatraPDF = true;
    const QString file = h.dir.filePath("helpEN.pdf");
    const struct {
        int command;
        const char *data;
        bool handled;
        QStringList arguments; // empty: nothing opened
    } rows[] = {
        {THelpDM::HelpContext, "", true, {}},
        {THelpDM::HelpContextPopup, "", true, {}},
        {THelpDM::HelpFinder, "", true, {file}},
        {THelpDM::HelpCommand, "SEARCH(x)", true, {file}},
        {THelpDM::HelpCommand, "FIND(y)", true, {file}},
        {THelpDM::HelpCommand, "JI(  `helpEN.pdf>main',Topic1)", true, {"--named-dest=`helpEN.pdf>main',Topic1", file}},
        {THelpDM::HelpCommand, "Units", true, {"--named-dest=Units", file}},
        {42, "", false, {}},
    };
    for (const auto &r : rows) {
        h.started.clear();
        EXPECT_EQ(h.help.ApplicationHelp(r.command, QString::fromUtf8(r.data)), r.handled) << r.command;
        if (r.arguments.isEmpty())
            EXPECT_TRUE(h.started.isEmpty()) << r.command << " " << r.data;
        else {
            ASSERT_EQ(h.started.size(), 1) << r.data;
            EXPECT_EQ(h.started[0].arguments, r.arguments) << r.data;
        }
    }
}

TEST(ButtonsFrame, HelpKeywordOfNearestEnclosingControlOrTheDialog)
{
    QDialog dialog;
    SetHelpKeyword(&dialog, QStringLiteral("OptionsUnitsForm"));
    auto *page = new QWidget(&dialog);
    auto *inner = new QWidget(page);
    auto *frame = new TButtonsFrame(inner);
    EXPECT_EQ(HelpKeywordFor(frame), QStringLiteral("OptionsUnitsForm"));
    SetHelpKeyword(page, QStringLiteral("PageKeyword"));
    EXPECT_EQ(HelpKeywordFor(frame), QStringLiteral("PageKeyword"));

    QDialog bare; // the window's keyword is taken even when empty
    auto *frame2 = new TButtonsFrame(&bare);
    EXPECT_EQ(HelpKeywordFor(frame2), QString());

    dialog.show();
    frame->btnCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(frame->btnOk->isDefault());
    EXPECT_EQ(frame->btnHelp->text(), QStringLiteral("Help"));
}

// F1 anywhere in a window opens the manual at the keyword of the nearest
// enclosing control that has one; without any keyword it does nothing.
TEST(HelpKey, F1OpensTheManualAtTheNearestKeyword)
{
    QTemporaryDir dir;
    const auto calls = InstallRecordingHelpViewer(dir);

    QDialog dialog;
    SetHelpKeyword(&dialog, QStringLiteral("OptionsUnitsForm"));
    auto *page = new QWidget(&dialog);
    auto *edit = new QLineEdit(page);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(page);
    dialog.show();
    const QString manual = dir.filePath(QStringLiteral("helpEN.pdf"));

    QTest::keyClick(edit, Qt::Key_F1);
    ASSERT_EQ(calls->size(), 1);
    EXPECT_EQ(calls->at(0), (QStringList{"--named-dest=OptionsUnitsForm", manual}));

    SetHelpKeyword(page, QStringLiteral("PageKeyword"));
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_EQ(calls->last(), (QStringList{"--named-dest=PageKeyword", manual}));
    QTest::keyClick(edit, Qt::Key_F1, Qt::ShiftModifier); // not the help key
    EXPECT_EQ(calls->size(), 2);

    QDialog bare; // no keyword anywhere: F1 is left to the widget
    auto *bareEdit = new QLineEdit(&bare);
    bare.show();
    QTest::keyClick(bareEdit, Qt::Key_F1);
    EXPECT_EQ(calls->size(), 2);

    // The Help button still goes its own way to the same place.
    auto *frame = new TButtonsFrame(page);
    frame->btnHelp->click();
    EXPECT_EQ(calls->last(), (QStringList{"--named-dest=PageKeyword", manual}));

    UseSumatraPDF = false;
    ExeSumatraPDF = QStringLiteral("SumatraPDF");
    SetExeFileForTest(QString());
}
