/*
 * Tests how the help module opens the PDF manual at a keyword. It first tries a chosen viewer in
 * the program's folder, then the first viewer the PATH lookup finds, then the desktop's default
 * application. It also covers how help commands, the help keywords of enclosing widgets and the F1
 * key reach the manual. RecordingHelp puts the program's folder in a temporary directory and swaps
 * in a launcher whose three hooks record each start and open and answer the PATH lookup from a
 * list. Global viewer settings that a test changes are put back by RecordingHelp's destructor or
 * at the end of the test.
 */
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

// One recorded program start: the path given to the launcher and its argument list.
struct Call {
    QString program;
    QStringList arguments;
};

// A help module whose desktop is recorded instead of used.
struct RecordingHelp {
    RecordingHelp()
    {
        // Pointing the executable into the temporary directory makes that directory the program
        // folder, where the manual and viewer files are made.
        SetExeFileForTest(dir.filePath(QStringLiteral("Velmora")));
        HelpLauncher launcher;
        // Each start is recorded and reported as successful; the third argument is ignored.
        launcher.startProgram = [this](const QString &p, const QStringList &a, QString *) {
            started.append({p, a});
            return true;
        };
        launcher.openFile = [this](const QString &f) {
            opened.append(f);
            return true;
        };
        // Only names in installed are found, each under a fixed /usr/bin path; any other name
        // gives an empty string, which the tests treat as not installed.
        launcher.findProgram = [this](const QString &name) {
            return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
        };
        help.setLauncher(launcher);
        // InitHelp names the manual before the file exists; makeManual then creates it as an empty
        // file, which the tests show is enough for it to be opened.
        help.InitHelp(QStringLiteral("helpEN.pdf"));
        makeManual();
    }
    void makeManual()
    {
        QFile f(dir.filePath(QStringLiteral("helpEN.pdf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
    }
    // Puts back the shared globals a test may change, so that the next test starts with no chosen
    // viewer and the bare default name.
    ~RecordingHelp()
    {
        SetExeFileForTest(QString());
        UseSumatraPDF = false;
        ExeSumatraPDF = QStringLiteral("SumatraPDF");
    }
    // Writes a one-line shell script and sets the owner's execute bit, which the tests show is
    // enough to count as an executable viewer.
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
    QStringList installed; // programs the PATH lookup finds
};

} // namespace

TEST(HelpModule, ChosenViewerStartsWithArgumentListFromProgramFolder)
{
    RecordingHelp h;
    h.makeViewer(QStringLiteral("SumatraPDF"));
    UseSumatraPDF = true;
    // With the chosen viewer on, the keyword goes in as a named-destination option placed before
    // the manual's path.
    h.help.HelpKeyword(QStringLiteral("OptionsDesignDetailsForm"));
    ASSERT_EQ(h.started.size(), 1);
    EXPECT_EQ(h.started[0].program, h.dir.filePath("SumatraPDF"));
    EXPECT_EQ(h.started[0].arguments,
              (QStringList{"--named-dest=OptionsDesignDetailsForm", h.dir.filePath("helpEN.pdf")}));
    EXPECT_EQ(ExeSumatraPDF, h.dir.filePath("SumatraPDF")); // the bare name became the full path

    // Contents: no destination. A keyword is one argument, whatever it holds.
    h.help.ApplicationHelp(THelpDM::HelpContents, QString());
    // HelpContents passes only the manual's path.
    EXPECT_EQ(h.started[1].arguments, QStringList{h.dir.filePath("helpEN.pdf")});
    // The semicolon, spaces and quotes arrive unchanged inside one argument, because the launcher
    // is given a list rather than a command line.
    h.help.HelpKeyword(QStringLiteral("x; rm -rf ~ \"quoted\""));
    EXPECT_EQ(h.started[2].arguments[0], QStringLiteral("--named-dest=x; rm -rf ~ \"quoted\""));
}

TEST(HelpModule, ViewerThatIsNoExecutableFileIsNotStarted)
{
    RecordingHelp h;
    ScopedScriptedMessages messages;
    UseSumatraPDF = true;
    // A bare name with no such file in the program folder: nothing is started, and one error box
    // names the viewer.
    ExeSumatraPDF = QStringLiteral("missing-viewer");
    h.help.HelpKeyword(QStringLiteral("MainForm"));
    EXPECT_TRUE(h.started.isEmpty());
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    EXPECT_TRUE(messages.boxes.shown()[0].text.startsWith(
        QStringLiteral("When you try to run SumatraPDF the following error occurred: ")));
}

// No viewer chosen: evince with the named destination when installed, else
// okular with <file>#<keyword>, else the desktop's default application; the
// old "not found" question is never asked.
TEST(HelpModule, WithoutChosenViewerTheFirstInstalledViewerOpensTheKeyword)
{
    RecordingHelp h;
    ScopedScriptedMessages messages;
    const QString file = h.dir.filePath("helpEN.pdf");
    // Each row sets which viewers the lookup finds and the keyword. An empty keyword gives only
    // the manual's path, whichever viewer opens it.
    const struct {
        QStringList installed;
        const char *keyword;
        QString program; // empty: the desktop opens the file
        QStringList arguments;
    } rows[] = {
        {{"evince", "okular"}, "MemberComprFormEC3", "/usr/bin/evince", {"--named-dest=MemberComprFormEC3", file}},
        {{"evince"}, "", "/usr/bin/evince", {file}},
        {{"okular"}, "SelectProfileForm", "/usr/bin/okular", {file + "#SelectProfileForm"}},
        {{"okular"}, "", "/usr/bin/okular", {file}},
        {{}, "SelectProfileForm", {}, {}},
    };
    for (const auto &r : rows) {
        // All rows share one helper, so the records are cleared first; installed is replaced, not
        // added to.
        h.installed = r.installed;
        h.started.clear();
        h.opened.clear();
        h.help.HelpKeyword(QString::fromUtf8(r.keyword));
        if (r.program.isEmpty()) {
            EXPECT_TRUE(h.started.isEmpty());
            EXPECT_EQ(h.opened, QStringList{file});
        } else {
            ASSERT_EQ(h.started.size(), 1) << r.keyword;
            EXPECT_EQ(h.started[0].program, r.program);
            EXPECT_EQ(h.started[0].arguments, r.arguments);
            EXPECT_TRUE(h.opened.isEmpty());
        }
    }
    EXPECT_TRUE(messages.boxes.shown().isEmpty()) << "no question, no message";

    // A viewer that does not start: the next way is taken.
    HelpLauncher failing;
    // Every viewer is found, but none starts and the desktop cannot open the file either; the
    // result should be two attempted starts and then one error box about the failed open.
    failing.findProgram = [](const QString &name) { return QStringLiteral("/usr/bin/") + name; };
    failing.startProgram = [&h](const QString &p, const QStringList &a, QString *) {
        h.started.append({p, a});
        return false;
    };
    failing.openFile = [](const QString &) { return false; };
    h.help.setLauncher(failing);
    h.started.clear();
    h.help.HelpKeyword(QStringLiteral("Units"));
    // The first start is the first viewer; the second is the next viewer with the keyword after
    // '#'.
    ASSERT_EQ(h.started.size(), 2);
    EXPECT_EQ(h.started[1].arguments, QStringList{file + "#Units"});
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    EXPECT_EQ(messages.boxes.shown()[0].text,
              QStringLiteral("When you try to open the file the following error occurred: No application can open %1")
                  .arg(file));
}

// A manual that is not there: one message naming the file, no viewer started,
// whichever viewer would have opened it.
TEST(HelpModule, MissingManualIsNamedAndNothingIsStarted)
{
    // Runs once without a chosen viewer and once with one, each pass with a fresh helper whose
    // destructor resets the globals.
    for (const bool chosen : {false, true}) {
        RecordingHelp h;
        ScopedScriptedMessages messages;
        h.makeViewer(QStringLiteral("SumatraPDF"));
        h.installed = {QStringLiteral("evince")};
        UseSumatraPDF = chosen;
        // A viewer file and an installed viewer are both present, so only the missing manual stops
        // the launch.
        QFile::remove(h.dir.filePath("helpEN.pdf"));
        h.help.HelpKeyword(QStringLiteral("MainForm"));
        EXPECT_TRUE(h.started.isEmpty());
        EXPECT_TRUE(h.opened.isEmpty());
        ASSERT_EQ(messages.boxes.shown().size(), 1);
        EXPECT_EQ(messages.boxes.shown()[0].text,
                  QStringLiteral("The manual %1 is not found.").arg(h.dir.filePath("helpEN.pdf")));
    }
}

TEST(HelpModule, CommandTable)
{
    RecordingHelp h;
    h.makeViewer(QStringLiteral("SumatraPDF"));
    UseSumatraPDF = true;
    const QString file = h.dir.filePath("helpEN.pdf");
    // Context and popup commands are handled but open nothing. Finder, SEARCH and FIND open the
    // manual without a destination. Any other HelpCommand text, even a JI(...) form, goes whole
    // into the destination, and command 42 is not handled.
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
        // The return value says whether the command was handled.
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
    // The dialog's keyword is found from a frame two levels further down.
    SetHelpKeyword(&dialog, QStringLiteral("OptionsUnitsForm"));
    auto *page = new QWidget(&dialog);
    auto *inner = new QWidget(page);
    auto *frame = new TButtonsFrame(inner);
    EXPECT_EQ(HelpKeywordFor(frame), QStringLiteral("OptionsUnitsForm"));
    // A keyword on the nearer page takes precedence over the dialog's.
    SetHelpKeyword(page, QStringLiteral("PageKeyword"));
    EXPECT_EQ(HelpKeywordFor(frame), QStringLiteral("PageKeyword"));

    QDialog bare; // the window's keyword is taken even when empty
    auto *frame2 = new TButtonsFrame(&bare);
    EXPECT_EQ(HelpKeywordFor(frame2), QString());

    // The dialog is shown so that the Cancel click can reject it.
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
    // Installs a viewer that records each argument list it gets; calls points at those lists.
    const auto calls = InstallRecordingHelpViewer(dir);

    QDialog dialog;
    SetHelpKeyword(&dialog, QStringLiteral("OptionsUnitsForm"));
    auto *page = new QWidget(&dialog);
    auto *edit = new QLineEdit(page);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(page);
    dialog.show();
    const QString manual = dir.filePath(QStringLiteral("helpEN.pdf"));

    // The page has no keyword yet, so F1 on the edit uses the dialog's keyword.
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
    // The frame sits inside the page, so its Help button picks up the page's keyword.
    frame->btnHelp->click();
    EXPECT_EQ(calls->last(), (QStringList{"--named-dest=PageKeyword", manual}));

    // Reset by hand, because no RecordingHelp in this test does it.
    UseSumatraPDF = false;
    ExeSumatraPDF = QStringLiteral("SumatraPDF");
    SetExeFileForTest(QString());
}
