// F1 and the Help buttons of the program's windows start the manual's viewer
// at their keywords, and a manual that is not there is named in a message.
#include <QTest>
#include <QToolButton>

#include "../RecordingHelpViewer.h"
#include "MainForm.h"
#include "ProgramFolderFixture.h"
#include "SectionPropertyForm.h"
#include "column/MemberComprForm.h"
#include "tension/MemberTensionForm.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/HelpKeywords.h"

namespace {

class HelpWindowsTest : public ProgramFolderTest {
protected:
    void TearDown() override
    {
        UseSumatraPDF = false;
        ExeSumatraPDF = QStringLiteral("SumatraPDF");
        ProgramFolderTest::TearDown();
    }
    QString manual() const { return dir.filePath(QStringLiteral("helpEN.pdf")); }
    QStringList opened(const QString &aKeyword) const { return {QStringLiteral("--named-dest=") + aKeyword, manual()}; }
};

} // namespace

TEST_F(HelpWindowsTest, F1AndHelpButtonsStartTheViewerAtTheirKeywords)
{
    addResourceLibrary(QStringLiteral("EN"));
    TMainForm main;
    main.show();
    ASSERT_TRUE(messages.boxes.shown().isEmpty()) << messages.boxes.shown()[0].text.toStdString();
    const auto calls = InstallRecordingHelpViewer(dir); // the program folder of the main window
    QTest::keyClick(&main, Qt::Key_F1);
    ASSERT_EQ(calls->size(), 1);
    EXPECT_EQ(calls->last(), opened(QStringLiteral("MainForm")));

    // F1 in a control of the Section window and of the Column window of each code.
    {
        TSectionPropertyForm section;
        section.show();
        QTest::keyClick(section.ButtonsFrame1->btnOk, Qt::Key_F1);
        EXPECT_EQ(calls->last(), opened(QStringLiteral("SectionPropertyForm")));
    }
    for (const std::uint8_t code : {1, 4}) {
        Norms = code;
        TMemberComprForm column;
        column.show();
        QTest::keyClick(column.ButtonsFrame1->btnCancel, Qt::Key_F1);
        EXPECT_EQ(calls->last(), opened(QStringLiteral("MemberComprForm") + (code == 1 ? "EC3" : "SP260")));
        // A small help button beside one option.
        column.SpeedButton1->click();
        EXPECT_EQ(calls->last(), opened(QStringLiteral("MemberComprFormkT")));
    }
    // The Help button of a task window.
    Norms = 2;
    {
        TMemberTensionForm tension;
        tension.show();
        tension.ButtonsFrame1->btnHelp->click();
        EXPECT_EQ(calls->last(), opened(QStringLiteral("MemberTensionFormAISI")));
    }
    EXPECT_EQ(calls->size(), 7);
    for (const MessageRequest &m : messages.boxes.shown())
        ADD_FAILURE() << m.text.toStdString();
    messages.boxes.clear();

    // Without the manual: a message naming the file, no viewer.
    ASSERT_TRUE(QFile::remove(manual()));
    QTest::keyClick(&main, Qt::Key_F1);
    EXPECT_EQ(calls->size(), 7);
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    EXPECT_EQ(messages.boxes.shown()[0].text, QStringLiteral("The manual %1 is not found.").arg(manual()));
    Norms = 1;
}
