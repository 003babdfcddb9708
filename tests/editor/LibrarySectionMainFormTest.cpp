/*
 * Tests the library-section main form against library files that the fixture writes into its
 * library folder. Each test opens the form, which loads and lists the libraries at once. It then
 * starts Create, Duplicate, Rename, Edit or Delete, with the dialogs that action opens answered
 * one by one from the queued `steps`. Message boxes are recorded and, where asked, answered from a
 * queue. Results are read back from the tree's columns, the bytes of the written files and the
 * recorded message texts.
 */
#include "EditorFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QCoreApplication>
#include <QTranslator>
#include <QTreeWidget>

#include "../core/LocaleGuard.h"
#include "EditorTranslation.h"
#include "LibraryEditFrame.h"
#include "LibrarySectionEditForm.h"
#include "LibrarySectionMainForm.h"
#include "LibrarySectionNameForm.h"
#include "widgets/CheckNumberHelper.h"
#include "widgets/MeasureEdit.h"

namespace {

// Builds the smallest library text: the keyword line, the base name, a comment line, a "0" line
// and then the profile rows, with CRLF after each. For example, LibraryText("Channel", "Z") gives
// "Channel\r\nZ\r\nsome comment\r\n0\r\n\r\n", a library with no profiles.
QByteArray LibraryText(const char *keyword, const char *baseName, const char *profiles = "")
{
    return QByteArray(keyword) + "\r\n" + baseName + "\r\nsome comment\r\n0\r\n" + profiles + "\r\n";
}

class MainForm : public EditorTest {
protected:
    // Five libraries that the tests rely on. Two C-section base names differ only in letter case
    // (ab, Ab). PS is the only one with a profile row. Sigma and Channel each hold one library of
    // their own type.
    void SetUp() override
    {
        EditorTest::SetUp();
        writeLibrary(QStringLiteral("ab.sct"), LibraryText("LippedChannelFlate", "ab"));
        writeLibrary(QStringLiteral("Ab2.sct"), LibraryText("LippedChannelFlate", "Ab"));
        writeLibrary(QStringLiteral("PS.sct"), LibraryText("LippedChannelFlate", "PS", "\"C100\" 10 0.15 5 5 1.5 1.5 90 90 0.3"));
        writeLibrary(QStringLiteral("sigma.sct"), LibraryText("SigmaProfileLip", "S"));
        writeLibrary(QStringLiteral("channel.sct"), LibraryText("Channel", "Z"));
    }
    void TearDown() override
    {
        // A test that never calls open leaves form null, and deleting null does nothing.
        delete form;
        EditorTest::TearDown();
    }
    TLibrarySectionMainForm &open()
    {
        // Constructing the form loads the library list at once: the tests read rows straight after
        // open without a reload.
        form = new TLibrarySectionMainForm;
        return *form;
    }
    // As the tests read them, the columns are 0 type, 1 base name, 2 file name without .sct, and 3
    // profile count.
    QTreeWidget *list() const { return form->LibraryEditFrame->lstBase; }
    QStringList column(int c) const
    {
        QStringList texts;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            texts << list()->topLevelItem(i)->text(c);
        return texts;
    }
    void select(const QString &baseName)
    {
        // The assertion demands exactly one match in the base-name column, so select("ab") must
        // not also match "Ab". A failed ASSERT only leaves this helper, and the test goes on with
        // the old current item.
        const auto found = list()->findItems(baseName, Qt::MatchExactly, 1);
        ASSERT_EQ(found.size(), 1);
        list()->setCurrentItem(found.first());
    }
    // A step that fills the name dialog (type index -1 leaves it) and answers OK.
    static Step name(int typeIndex, const QString &baseName, const QString &fileName)
    {
        // The step only sets the combo boxes' texts and returns Accepted without pressing OK.
        // Checking the names is therefore left to the form after the dialog returns; a refused
        // name leads to a message and the next step for a new name dialog. An index of -1 keeps
        // whatever type the form preset, as Duplicate and Rename need.
        return [=](QDialog &d) {
            // A reference dynamic_cast throws std::bad_cast when the dialog is of another class,
            // so a step queued for the wrong dialog fails the test at once.
            auto &f = dynamic_cast<TLibrarySectionNameForm &>(d);
            if (typeIndex >= 0)
                f.edtProfileType->setCurrentIndex(typeIndex);
            f.edtBaseName->setEditText(baseName);
            f.edtFileName->setEditText(fileName);
            return int(QDialog::Accepted);
        };
    }
    static Step cancel()
    {
        return [](QDialog &) { return int(QDialog::Rejected); };
    }
    // The editor form: one row added, then Save.
    static Step addAndSave(const QString &profile, const std::vector<double> &row)
    {
        // Value i goes into dimension field i, so the row must list its values in the editor's
        // field order. Add is pressed before OK so that the row is in the list when the library is
        // saved. The dialog's own result is returned, so a save that leaves the editor unaccepted
        // is passed on as such.
        return [=](QDialog &d) {
            auto &e = dynamic_cast<TLibrarySectionEditForm &>(d);
            e.edtProfileName->setText(profile);
            for (std::size_t i = 0; i < row.size(); ++i)
                e.DimensionEditByIndex(int(i))->SetNumber(row[i]);
            e.btnAddClick();
            e.EditControlFrame1btnOkClick();
            return e.result();
        };
    }
    // Texts of every recorded message box, in the order they were shown.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const auto &r : messages.boxes.shown())
            texts << r.text;
        return texts;
    }

    TLibrarySectionMainForm *form = nullptr;
};

// Twelve values for a Sigma profile. After Create with Sigma, they are written back as "30 0.2 8 8
// 10 8 1.2 2 2 90 90 0.3".
const std::vector<double> SigmaRow{30, 0.2, 8, 8, 10, 8, 1.2, 2, 2, 90, 90, 0.3};

} // namespace

// The rows are ordered by type and then by base name. Within C-section, "Ab" and "PS" come before
// "ab", so letter case counts. PS shows 1 in the size column for its one row.
TEST_F(MainForm, ListsTheLibrariesByTypeThenBaseNameWithLetterCase)
{
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Dunmarra"));
    EXPECT_EQ(column(0), (QStringList{"Channel", "C-section", "C-section", "C-section", "Sigma"}));
    EXPECT_EQ(column(1), (QStringList{"Z", "Ab", "PS", "ab", "S"}));
    EXPECT_EQ(column(2), (QStringList{"channel", "Ab2", "PS", "ab", "sigma"}));
    EXPECT_EQ(column(3), (QStringList{"0", "0", "1", "0", "0"}));
    // All five files load without error, so no load window appears.
    EXPECT_EQ(loadWindowsShown, 0);

    TLibraryEditFrame *frame = form->LibraryEditFrame;
    // Actions that work on a library are enabled only while one is selected; clearing the
    // selection disables them again.
    EXPECT_TRUE(frame->actCreate->isEnabled());
    EXPECT_FALSE(frame->actEdit->isEnabled());
    select(QStringLiteral("PS"));
    for (QAction *a : {frame->actDuplicate, frame->actEdit, frame->actRename, frame->actDelete})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    list()->clearSelection();
    EXPECT_FALSE(frame->actDelete->isEnabled());
}

// The form must be shown and events processed before the header lays out its columns; otherwise
// the widths read here are not the ones the user would see.
TEST_F(MainForm, BaseAndFileShowTheirNamesWhole)
{
    // Names as long as those of the shipped libraries.
    writeLibrary(QStringLiteral("Lipped channels C100-C150.sct"), LibraryText("LippedChannelFlate", "Lipped channels C100-C150"));
    open();
    for (int width : {900, 1200}) {
        form->resize(width, 420);
        form->show();
        QCoreApplication::processEvents();
        for (int c : {1, 2})
            EXPECT_GE(list()->columnWidth(c), static_cast<QAbstractItemView *>(list())->sizeHintForColumn(c)) << width << " column " << c;
        EXPECT_LT(list()->columnWidth(3), list()->columnWidth(1)) << "the room goes to the names, not to Size";
    }
}

// Four dialogs in order. The C-section PS is refused with a message. The empty base name is
// refused without one. The same name PS with the Sigma type is accepted because names need only be
// unique within a type. Finally the editor adds S1 and saves.
TEST_F(MainForm, CreateRefusesAKnownNameOfTheSameTypeOnly)
{
    open();
    steps = {name(1, QStringLiteral("PS"), QStringLiteral("new")),    // C-section PS exists
             name(-1, QString(), QStringLiteral("new")),              // empty base name: again, silently
             name(3, QStringLiteral("PS"), QStringLiteral("new")),    // a Sigma PS is new
             addAndSave(QStringLiteral("S1"), SigmaRow)};
    // steps.empty afterwards proves that each queued dialog was shown exactly as often as planned.
    form->LibraryEditFrameactCreateExecute();
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Section Name of this Type already exists: PS")});
    EXPECT_EQ(readLibrary(QStringLiteral("new.sct")),
              QByteArray("\xEF\xBB\xBF" "SigmaProfileLip\r\nPS\r\n\r\n0\r\n\"S1\" 30 0.2 8 8 10 8 1.2 2 2 90 90 0.3\r\n"));
    // The list is reloaded after the save, so the new Sigma PS appears next to the C-section PS.
    EXPECT_EQ(column(1), (QStringList{"Z", "Ab", "PS", "ab", "PS", "S"})) << "the list was reloaded";
}

// Each refused file name brings a message and the name dialog again. As the messages show, the
// empty name and ".x" both come out as ".sct". "AB" collides with ab.sct although the letter case
// differs. "abc.txt" passes and opens the editor, which the cancel step then closes.
TEST_F(MainForm, CreateRefusesFileNamesOutsideTheFolderHiddenOrTaken)
{
    open();
    const QStringList before = libraryFiles();
    steps = {name(0, QStringLiteral("N"), QStringLiteral("../x")), name(0, QStringLiteral("N"), QStringLiteral("a/b")),
             name(0, QStringLiteral("N"), QString()),              name(0, QStringLiteral("N"), QStringLiteral(".x")),
             name(0, QStringLiteral("N"), QStringLiteral("a|b")),  name(0, QStringLiteral("N"), QStringLiteral("AB")),
             name(0, QStringLiteral("N"), QStringLiteral("abc.txt")), cancel()};
    form->LibraryEditFrameactCreateExecute();
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(shownTexts(), (QStringList{"Invalid File Name: ../x.sct", "Invalid File Name: a/b.sct",
                                         "Invalid File Name: .sct", "Invalid File Name: .sct",
                                         "Invalid File Name: a|b.sct", "File already exists: AB.sct"}));
    EXPECT_EQ(dialogsShown.last(), QStringLiteral("LibrarySectionEditForm"));
    // The cancelled Create leaves the folder's list of files unchanged.
    EXPECT_EQ(libraryFiles(), before) << "a cancelled Create writes nothing";
    // "../x" would have landed one folder up as data/x.sct; the check makes sure nothing was
    // written there.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("data/x.sct"))));

    // The same accepted name, saved this time, yields abc.sct: the typed extension is replaced.
    steps = {name(0, QStringLiteral("N"), QStringLiteral("abc.txt")), addAndSave(QStringLiteral("U1"), {8, 0.2, 6, 6, 0.3})};
    form->LibraryEditFrameactCreateExecute();
    EXPECT_TRUE(libraryFiles().contains(QStringLiteral("abc.sct")));
}

// Duplicate asks only for names: two name dialogs and no editor. The first is refused because a
// C-section PS exists. The type box is disabled because a copy keeps its type. The written copy
// keeps the comment and the row and changes only the base name.
TEST_F(MainForm, DuplicateWritesTheCopyWithoutTheEditor)
{
    open();
    select(QStringLiteral("PS"));
    steps = {name(-1, QStringLiteral("PS"), QStringLiteral("copy")), name(-1, QStringLiteral("PS copy"), QStringLiteral("copy"))};
    form->LibraryEditFrameactDuplicateExecute();
    EXPECT_EQ(dialogsShown, (QStringList{"LibrarySectionNameForm", "LibrarySectionNameForm"}));
    EXPECT_FALSE(form->NameForm->edtProfileType->isEnabled());
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Section Name of this Type already exists: PS")});
    EXPECT_EQ(readLibrary(QStringLiteral("copy.sct")),
              QByteArray("\xEF\xBB\xBF" "LippedChannelFlate\r\nPS copy\r\nsome comment\r\n0\r\n"
                         "\"C100\" 10 0.15 5 5 1.5 1.5 90 90 0.3\r\n"));
    EXPECT_TRUE(column(1).contains(QStringLiteral("PS copy")));
}

// The form is shown so that visualItemRect and the viewport give real geometry for the visibility
// check below.
TEST_F(MainForm, DuplicateShowsAndSelectsTheCopySoASecondDuplicateStartsFromIt)
{
    open();
    form->resize(900, 420);
    form->show();
    select(QStringLiteral("PS"));
    steps = {name(-1, QStringLiteral("PS copy"), QStringLiteral("copy"))};
    form->LibraryEditFrameactDuplicateExecute();
    ASSERT_TRUE(steps.empty());
    ASSERT_EQ(list()->selectedItems().size(), 1);
    EXPECT_EQ(list()->selectedItems().first()->text(1), QStringLiteral("PS copy"));
    EXPECT_EQ(list()->currentItem(), list()->selectedItems().first());
    TLibraryEditFrame *frame = form->LibraryEditFrame;
    for (QAction *a : {frame->actDuplicate, frame->actEdit, frame->actRename, frame->actDelete})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    // The copy's row lies in the visible part of the list.
    const QRect row = list()->visualItemRect(list()->selectedItems().first());
    EXPECT_TRUE(list()->viewport()->rect().contains(row.center()));

    // The name dialog of a second Duplicate offers the copy's names; new
    // names are taken without a word.
    QString offered;
    // The step reads the base name the dialog offers and then passes the same dialog to the step
    // that name() builds.
    steps = {[&](QDialog &d) {
        offered = dynamic_cast<TLibrarySectionNameForm &>(d).edtBaseName->currentText();
        return name(-1, QStringLiteral("PS copy 2"), QStringLiteral("copy2"))(d);
    }};
    form->LibraryEditFrameactDuplicateExecute();
    EXPECT_EQ(offered, QStringLiteral("PS copy"));
    // "PS copy 2" is free, so the second Duplicate raises no message.
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('|').toStdString();
    EXPECT_TRUE(libraryFiles().contains(QStringLiteral("copy2.sct")));
    ASSERT_EQ(list()->selectedItems().size(), 1);
    EXPECT_EQ(list()->selectedItems().first()->text(2), QStringLiteral("copy2"));

    // Rename selects the renamed library the same way.
    steps = {name(-1, QStringLiteral("PS third"), QStringLiteral("third"))};
    form->LibraryEditFrameactRenameExecute();
    ASSERT_EQ(list()->selectedItems().size(), 1);
    EXPECT_EQ(list()->selectedItems().first()->text(1), QStringLiteral("PS third"));
    EXPECT_TRUE(frame->actDuplicate->isEnabled());
}

// Three name dialogs for one Rename. File PS is refused because PS.sct exists. Base name PS is
// refused because a C-section PS exists. The last changes only the file name's letter case, ab to
// AB, and must end with AB.sct present and ab.sct gone.
TEST_F(MainForm, RenameLeavesOneFileUnderTheNewName)
{
    open();
    select(QStringLiteral("ab"));
    steps = {name(-1, QStringLiteral("ab"), QStringLiteral("PS")),  // another file of that name exists
             name(-1, QStringLiteral("PS"), QStringLiteral("AB")),  // C-section PS exists
             name(-1, QStringLiteral("ab"), QStringLiteral("AB"))}; // letter case only
    form->LibraryEditFrameactRenameExecute();
    EXPECT_EQ(shownTexts(), (QStringList{"File already exists: PS.sct", "Section Name of this Type already exists: PS"}));
    EXPECT_TRUE(libraryFiles().contains(QStringLiteral("AB.sct")));
    EXPECT_FALSE(libraryFiles().contains(QStringLiteral("ab.sct")));

    select(QStringLiteral("PS"));
    steps = {name(-1, QStringLiteral("Profiles"), QStringLiteral("profiles"))};
    form->LibraryEditFrameactRenameExecute();
    EXPECT_FALSE(libraryFiles().contains(QStringLiteral("PS.sct")));
    EXPECT_TRUE(readLibrary(QStringLiteral("profiles.sct")).contains("\r\nProfiles\r\n"));
    // Renames replace files instead of adding them, so the five files of SetUp are still five.
    EXPECT_EQ(libraryFiles().size(), 5);

    // Another file whose name differs in letter case only is not overwritten.
    writeLibrary(QStringLiteral("Q.sct"), LibraryText("Channel", "Q"));
    writeLibrary(QStringLiteral("q.sct"), LibraryText("Channel", "q small"));
    form->InitLibraryList();
    select(QStringLiteral("Q"));
    // Clears the messages recorded so far so that only this Rename's messages are compared.
    messages.boxes.clear();
    steps = {name(-1, QStringLiteral("Q"), QStringLiteral("q")), cancel()};
    form->LibraryEditFrameactRenameExecute();
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("File already exists: q.sct")});
    EXPECT_TRUE(readLibrary(QStringLiteral("q.sct")).contains("q small"));
    EXPECT_TRUE(libraryFiles().contains(QStringLiteral("Q.sct")));
}

TEST_F(MainForm, AFailedRenameKeepsTheOldNameAndFile)
{
    open();
    // A folder named taken.sct makes writing that file fail.
    ASSERT_TRUE(QDir().mkpath(libraryDir() + QStringLiteral("taken.sct"))); // a folder: the write fails
    select(QStringLiteral("PS"));
    steps = {name(-1, QStringLiteral("PS new"), QStringLiteral("taken"))};
    form->LibraryEditFrameactRenameExecute();
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    EXPECT_TRUE(shownTexts().first().startsWith(QStringLiteral("Cannot create file"))) << shownTexts().first().toStdString();
    EXPECT_TRUE(libraryFiles().contains(QStringLiteral("PS.sct")));
    // The list was not reloaded, so the selection still points at PS. Its record in SectionBases
    // keeps both the old base name and the old file name.
    const int index = form->SelectedBaseIndex();
    ASSERT_GE(index, 0) << "the list was not reloaded";
    EXPECT_EQ(SectionBases[std::size_t(index)].BaseName, QStringLiteral("PS"));
    EXPECT_EQ(SectionBases[std::size_t(index)].FileName, QStringLiteral("PS.sct"));
}

// The first answer No must keep the file. The recorded question must offer Yes and No, with No as
// the default. The second answer Yes deletes the file and reloads the list.
TEST_F(MainForm, DeleteAsksFirstWithNoAsTheDefault)
{
    open();
    select(QStringLiteral("PS"));
    messages.boxes.enqueue(MsgResult::No);
    form->LibraryEditFrameactDeleteExecute();
    EXPECT_TRUE(libraryFiles().contains(QStringLiteral("PS.sct")));
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    const MessageRequest &question = messages.boxes.shown().first();
    EXPECT_EQ(question.text, QStringLiteral("Do you really want to delete PS.sct ?"));
    EXPECT_EQ(question.buttons, MsgButtons(mbYes | mbNo));
    EXPECT_EQ(question.defaultButton, MsgButtons(mbNo));

    messages.boxes.enqueue(MsgResult::Yes);
    form->LibraryEditFrameactDeleteExecute();
    EXPECT_FALSE(libraryFiles().contains(QStringLiteral("PS.sct")));
    EXPECT_FALSE(column(1).contains(QStringLiteral("PS")));
}

// Adding C120 appends its row after C100. After the reload the current row is again index 2, where
// PS sorts, and its size shows 2.
TEST_F(MainForm, EditSavesTheFileAndSelectsTheSamePositionAgain)
{
    open();
    select(QStringLiteral("PS"));
    steps = {addAndSave(QStringLiteral("C120"), {12, 0.15, 5, 5, 1.5, 1.5, 90, 90, 0.3})};
    form->LibraryEditFrameactEditExecute();
    EXPECT_EQ(readLibrary(QStringLiteral("PS.sct")),
              QByteArray("\xEF\xBB\xBF" "LippedChannelFlate\r\nPS\r\nsome comment\r\n0\r\n"
                         "\"C100\" 10 0.15 5 5 1.5 1.5 90 90 0.3\r\n\"C120\" 12 0.15 5 5 1.5 1.5 90 90 0.3\r\n"));
    ASSERT_TRUE(list()->currentItem());
    EXPECT_EQ(list()->indexOfTopLevelItem(list()->currentItem()), 2);
    EXPECT_EQ(list()->currentItem()->text(3), QStringLiteral("2"));
}

// Three steps: the name dialog, a first editor pass whose save fails, and a second editor pass.
// The failed write must bring the editor up again with the profile S1 it held. Removing the
// blocking folder before OK lets the second save write fresh.sct, and the reloaded list then shows
// New.
TEST_F(MainForm, AFailedSaveAfterCreateKeepsTheFormWithItsProfiles)
{
    open();
    const QString blocked = libraryDir() + QStringLiteral("fresh.sct");
    QStringList profilesAtRetry;
    steps = {name(3, QStringLiteral("New"), QStringLiteral("fresh")),
             [&](QDialog &d) {
                 // A folder where the file goes: the write fails.
                 EXPECT_TRUE(QDir().mkpath(blocked));
                 return addAndSave(QStringLiteral("S1"), SigmaRow)(d);
             },
             [&](QDialog &d) {
                 auto &e = dynamic_cast<TLibrarySectionEditForm &>(d);
                 for (int i = 0; i < e.lbProfileNames->count(); ++i)
                     profilesAtRetry << e.lbProfileNames->item(i)->text();
                 EXPECT_TRUE(QDir().rmdir(blocked));
                 e.EditControlFrame1btnOkClick();
                 return e.result();
             }};
    form->LibraryEditFrameactCreateExecute();
    EXPECT_TRUE(steps.empty()) << "the form was shown again after the failed write";
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    EXPECT_TRUE(shownTexts().first().startsWith(QStringLiteral("Cannot create file"))) << shownTexts().first().toStdString();
    EXPECT_EQ(profilesAtRetry, QStringList{QStringLiteral("S1")});
    EXPECT_TRUE(readLibrary(QStringLiteral("fresh.sct")).contains("\"S1\" 30 0.2"));
    EXPECT_TRUE(column(1).contains(QStringLiteral("New")));
}

// PS.sct is moved aside and replaced by a folder of the same name, so saving the C120 row fails.
// Cancelling the editor that appears again must leave the record with its one profile, and the
// original bytes stay in the moved file.
TEST_F(MainForm, CancelAfterAFailedSaveLeavesTheLibraryAsItWas)
{
    open();
    select(QStringLiteral("PS"));
    const QByteArray before = readLibrary(QStringLiteral("PS.sct"));
    const QString moved = libraryDir() + QStringLiteral("PS.moved");
    steps = {[&](QDialog &d) {
                 // The file replaced by a folder: the write fails.
                 EXPECT_TRUE(QFile::rename(libraryDir() + QStringLiteral("PS.sct"), moved));
                 EXPECT_TRUE(QDir().mkpath(libraryDir() + QStringLiteral("PS.sct")));
                 return addAndSave(QStringLiteral("C120"), {12, 0.15, 5, 5, 1.5, 1.5, 90, 90, 0.3})(d);
             },
             cancel()};
    form->LibraryEditFrameactEditExecute();
    EXPECT_TRUE(steps.empty());
    const int index = form->SelectedBaseIndex();
    ASSERT_GE(index, 0);
    EXPECT_EQ(SectionBases[std::size_t(index)].Dim, 1) << "the record keeps its one profile";
    QFile f(moved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// A library written elsewhere may hold rows outside the limits of its type
// (t 0, t −0.1, h 1E300): opening it names each such profile with the range
// it breaks, in the words of the field's balloon; the rows stay as read, so
// a save writes every row that was read, until the user applies a corrected
// row (or deletes it).
TEST_F(MainForm, OpeningALibraryNamesTheProfilesOutsideTheLimitsAndKeepsThemAsRead)
{
    // C100 is within the limits; T0 and Tneg break the range of t, and Huge breaks the range of h.
    const QByteArray rows = "\"C100\" 10 0.15 5 5 1.5 1.5 90 90 0.3\r\n"
                            "\"T0\" 10 0 5 5 1.5 1.5 90 90 0.3\r\n"
                            "\"Tneg\" 10 -0.1 5 5 1.5 1.5 90 90 0.3\r\n"
                            "\"Huge\" 1E300 0.15 5 5 1.5 1.5 90 90 0.3\r\n";
    const QByteArray asRead = "\xEF\xBB\xBF" "LippedChannelFlate\r\nOdd\r\nsome comment\r\n0\r\n" + rows;
    writeLibrary(QStringLiteral("odd.sct"), asRead);
    open();
    // Collects, from each warning window that the editor holds as a child, its title, its heading
    // and each line of its text.
    const auto named = [this] {
        QStringList texts;
        for (TMessageForm *w : form->EditForm->findChildren<TMessageForm *>())
            texts << w->windowTitle() << w->txtTitle->text() << w->memoMessages->toPlainText().split(u'\n');
        return texts;
    };
    // Presses OK without touching anything, so the save writes whatever rows the editor holds.
    const auto saveAsItStands = [](QDialog &d) {
        auto &e = dynamic_cast<TLibrarySectionEditForm &>(d);
        e.EditControlFrame1btnOkClick();
        return e.result();
    };

    // Opened and saved at once: the file is written back as it was read.
    select(QStringLiteral("Odd"));
    QStringList shown;
    steps = {[&](QDialog &d) {
        shown = named();
        return saveAsItStands(d);
    }};
    form->LibraryEditFrameactEditExecute();
    ASSERT_TRUE(steps.empty());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Warning"),
                                  QStringLiteral("Profiles outside the limits of their type (kept as read until you "
                                                 "edit or delete them):"),
                                  QStringLiteral("T0: t: Numeric value must be from 0.07 cm to 0.4 cm"),
                                  QStringLiteral("Tneg: t: Numeric value must be from 0.07 cm to 0.4 cm"),
                                  QStringLiteral("Huge: h: Numeric value must be from 8 cm to 45 cm")}));
    // Opening and saving at once writes the file back byte for byte, and raises no message box.
    EXPECT_EQ(readLibrary(QStringLiteral("odd.sct")), asRead);
    EXPECT_TRUE(messages.boxes.shown().isEmpty());

    // Opened again: one row corrected by Apply, one left out of its limits
    // and refused at Apply (it stays as read), one deleted.
    select(QStringLiteral("Odd"));
    steps = {[&](QDialog &d) {
        auto &e = dynamic_cast<TLibrarySectionEditForm &>(d);
        const auto selectProfile = [&e](const QString &name) {
            e.lbProfileNames->setCurrentItem(e.lbProfileNames->findItems(name, Qt::MatchExactly).value(0));
        };
        selectProfile(QStringLiteral("T0"));
        // Field index 1 is t. Setting it to 0.12 brings T0 inside its range, so Change replaces
        // the row.
        e.DimensionEditByIndex(1)->SetNumber(0.12);
        e.btnChangeClick();
        selectProfile(QStringLiteral("Tneg"));
        e.btnChangeClick(); // still −0.1: refused with its balloon
        EXPECT_FALSE(e.Balloons->isEmpty());
        selectProfile(QStringLiteral("Huge"));
        e.btnDeleteClick();
        return saveAsItStands(d);
    }};
    form->LibraryEditFrameactEditExecute();
    ASSERT_TRUE(steps.empty());
    EXPECT_EQ(readLibrary(QStringLiteral("odd.sct")),
              QByteArray("\xEF\xBB\xBF" "LippedChannelFlate\r\nOdd\r\nsome comment\r\n0\r\n"
                         "\"C100\" 10 0.15 5 5 1.5 1.5 90 90 0.3\r\n"
                         "\"T0\" 10 0.12 5 5 1.5 1.5 90 90 0.3\r\n"
                         "\"Tneg\" 10 -0.1 5 5 1.5 1.5 90 90 0.3\r\n"));
}

// Lines that a hand or another program wrote: fields that are no number,
// a row short of its type's nine columns, fields past them, a value of 19
// digits (more than a double holds), another decimal separator, trailing
// zeros, 1e300, an unquoted name with a TAB and trailing blanks. Profiles
// nobody edits keep their lines byte for byte through Duplicate, Rename and
// Save; the one profile edited is written in the program's number format,
// with the locale's decimal separator.
TEST_F(MainForm, ProfilesNobodyEditedKeepTheirLinesThroughDuplicateRenameAndSave)
{
    // The rows in before and after are never edited. Each must come out byte for byte in every
    // file. Only the C100 line between them changes.
    const QByteArray before = "\"Abc\" abc 0.15 5 5 1.5 1.5 90 90 0.3\r\n"
                              "\"NaN\" 10 nan 5 5 1.5 1.5 90 90 0.3\r\n"
                              "\"Inf\" 10 0.15 inf 5 1.5 1.5 90 90 0.3\r\n"
                              "\"Short\" 10 0.15 5\r\n";
    const QByteArray edited = "\"C100\" 10 0.15 5 5 1.5 1.5 90 90 0.3\r\n";
    const QByteArray after = "\"Extra\" 10 0.15 5 5 1.5 1.5 90 90 0.3 99 \"left over\"\r\n"
                             "\"Long\" 1234567890123456789 0.15 5 5 1.5 1.5 90 90 0.3\r\n"
                             "\"Comma\" 10 0,15 5 5 1,5 1,5 90 90 0,3\r\n"
                             "\"Zeros\" 10.0 0.150 5 5 1.5 1.5 90 90 0.300\r\n"
                             "\"Huge\" 1e300 0.15 5 5 1.5 1.5 90 90 0.3\r\n"
                             "C200\t20   0.2 6 6 2 2 90 90 0.3  \r\n";
    // Puts together a whole library around the given base name. The middle line is placed between
    // before and after, so the edited row keeps its position.
    const auto file = [&](const char *baseName, const QByteArray &middle) {
        return QByteArray("\xEF\xBB\xBF" "LippedChannelFlate\r\n") + baseName + "\r\nsome comment\r\n0\r\n" + before +
               middle + after;
    };
    // Each case types t as the locale writes it. The expected line shows that the whole edited row
    // is rewritten in that locale's format, for example 1,5 for 1.5 under the comma locale.
    const struct {
        QLocale::Language language;
        const char *typed;      // t of C100 as the user types it
        QByteArray editedLine;  // and as the library holds it then
    } cases[] = {
        {PointLocale, "0.2", "\"C100\" 10 0.2 5 5 1.5 1.5 90 90 0.3\r\n"},
        {CommaLocale, "0,2", "\"C100\" 10 0,2 5 5 1,5 1,5 90 90 0,3\r\n"},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // The guard holds the locale for this pass only.
        LocaleGuard locale(c.language);
        // Each pass starts from a fresh odd.sct and reloads the list, because the previous pass
        // renamed the library away.
        writeLibrary(QStringLiteral("odd.sct"), file("Odd", edited));
        form->InitLibraryList();

        select(QStringLiteral("Odd"));
        steps = {name(-1, QStringLiteral("Odd copy"), QStringLiteral("copy"))};
        form->LibraryEditFrameactDuplicateExecute();
        ASSERT_TRUE(steps.empty());
        const QByteArray copy = readLibrary(QStringLiteral("copy.sct"));
        EXPECT_EQ(copy, file("Odd copy", edited)) << copy.toStdString();

        select(QStringLiteral("Odd"));
        steps = {name(-1, QStringLiteral("Odd renamed"), QStringLiteral("renamed"))};
        form->LibraryEditFrameactRenameExecute();
        ASSERT_TRUE(steps.empty());
        EXPECT_FALSE(libraryFiles().contains(QStringLiteral("odd.sct")));
        const QByteArray renamed = readLibrary(QStringLiteral("renamed.sct"));
        EXPECT_EQ(renamed, file("Odd renamed", edited)) << renamed.toStdString();

        select(QStringLiteral("Odd renamed"));
        steps = {[&](QDialog &d) {
            auto &e = dynamic_cast<TLibrarySectionEditForm &>(d);
            e.lbProfileNames->setCurrentItem(e.lbProfileNames->findItems(QStringLiteral("C100"), Qt::MatchExactly).value(0));
            // setText puts in the raw typed text, so the field's own parsing under the current
            // locale decides the number.
            e.DimensionEditByIndex(1)->setText(QString::fromLatin1(c.typed));
            e.btnChangeClick();
            EXPECT_TRUE(e.Balloons->isEmpty());
            e.EditControlFrame1btnOkClick();
            return e.result();
        }};
        form->LibraryEditFrameactEditExecute();
        ASSERT_TRUE(steps.empty());
        const QByteArray saved = readLibrary(QStringLiteral("renamed.sct"));
        EXPECT_EQ(saved, file("Odd renamed", c.editedLine)) << saved.toStdString();

        // Removing both outputs frees the names copy and renamed for the next pass's Duplicate and
        // Rename.
        ASSERT_TRUE(QFile::remove(libraryDir() + QStringLiteral("copy.sct")));
        ASSERT_TRUE(QFile::remove(libraryDir() + QStringLiteral("renamed.sct")));
    }
}

// A stored inward lip that reaches the web is named in the words of its
// field's balloon. By hand: c < (b − t·(1 + sin α))/cos α =
// (3.10599 − 0.288929·1.8660254)/0.5 = 5.133682 cm, which both lips exceed.
TEST_F(MainForm, OpeningALibraryNamesALipThatReachesTheWebInTheWordsOfItsBalloon)
{
    // The row's b is 3.10599 and t is 0.288929, both angles are 60, and the lips c1 13.758 and c2
    // 11.228 both exceed the bound worked out above.
    writeLibrary(QStringLiteral("lips.sct"),
                 "\xEF\xBB\xBF" "LippedChannelFlate\r\nLips\r\n\r\n0\r\n"
                 "\"Reach\" 41.5432 0.288929 3.10599 3.10599 13.758 11.228 60 60 0.686\r\n");
    open();
    select(QStringLiteral("Lips"));
    QStringList lines;
    // Only the lines of the warning windows are collected; rejecting the editor then leaves the
    // file unsaved.
    steps = {[&](QDialog &d) {
        for (TMessageForm *w : form->EditForm->findChildren<TMessageForm *>())
            lines << w->memoMessages->toPlainText().split(u'\n');
        return int(QDialog::Rejected);
    }};
    form->LibraryEditFrameactEditExecute();
    ASSERT_TRUE(steps.empty());
    EXPECT_EQ(lines, (QStringList{
                         QStringLiteral("Reach: c1: The tip of lip 1 reaches the web: the value must be less than "
                                        "5.133682 cm"),
                         QStringLiteral("Reach: c2: The tip of lip 2 reaches the web: the value must be less than "
                                        "5.133682 cm")}));
}

// A library within the limits opens without a word.
TEST_F(MainForm, ALibraryWithinTheLimitsOpensWithoutAWord)
{
    open();
    select(QStringLiteral("PS"));
    int windows = -1;
    // The count is taken while the editor is still open, since the warning windows are its
    // children.
    steps = {[&](QDialog &d) {
        windows = int(form->EditForm->findChildren<TMessageForm *>().size());
        return int(QDialog::Rejected);
    }};
    form->LibraryEditFrameactEditExecute();
    EXPECT_EQ(windows, 0);
    EXPECT_EQ(loadWindowsShown, 0);
}

TEST_F(MainForm, ABadFileShowsTheLoadWindowOncePerReload)
{
    // A file holding only an unknown keyword fails to load, and the other five are still listed.
    writeLibrary(QStringLiteral("bad.sct"), "Nonsense\r\n");
    open();
    EXPECT_EQ(loadWindowsShown, 1) << "at start";
    EXPECT_EQ(list()->topLevelItemCount(), 5);
    // A window is shown at once or waits for the window's activation.
    const auto windows = [this] { return form->findChildren<TMessageForm *>(); };
    // Two more reloads must bring two more windows. Each is either already shown or waiting as a
    // child of the form, so the shown count plus the waiting windows must make three.
    form->InitLibraryList();
    form->InitLibraryList();
    const auto waiting = windows();
    EXPECT_EQ(loadWindowsShown + waiting.size(), 3);
    ASSERT_FALSE(waiting.isEmpty());
    TMessageForm *last = waiting.last();
    EXPECT_EQ(last->windowTitle(), QStringLiteral("Warning"));
    EXPECT_EQ(last->txtTitle->text(), QStringLiteral("In loaded Dunmarra occured follow errors:"));
    // The "don't show" box is hidden in this window, so the load errors cannot be silenced.
    EXPECT_TRUE(last->chkDontShow->isHidden());
    EXPECT_TRUE(last->memoMessages->toPlainText().contains(QStringLiteral("bad.sct")));
}

TEST(EditorTranslation, RussianTextsOfTheEditorAndOfTheCoreItShows)
{
    // Installs the RU translation into the application. Texts from the editor's frames, from the
    // main form and from the core it shows must all be translated.
    ASSERT_TRUE(InstallEditorTranslation(*QCoreApplication::instance(), QStringLiteral("RU")));
    EXPECT_EQ(QCoreApplication::translate("TLibraryEditFrame", "Create"), QStringLiteral("Создать"));
    EXPECT_EQ(QCoreApplication::translate("TLibrarySectionMainForm", "In loaded Dunmarra occured follow errors:"),
              QStringLiteral("При загрузке Dunmarra возникли следующие ошибки:"));
    EXPECT_EQ(QCoreApplication::translate("FileDataBase", "C-section+"), QStringLiteral("С-профиль+"));
    EXPECT_EQ(QCoreApplication::translate(
                  "TLibrarySectionEditForm",
                  "Profiles outside the limits of their type (kept as read until you edit or delete them):"),
              QStringLiteral("Профили вне допустимых пределов своего типа (хранятся как прочитаны, пока вы их не "
                             "исправите или не удалите):"));
    // Only checks that the range message is translated at all, without fixing its wording.
    EXPECT_NE(QCoreApplication::translate("TCheckNumberHelper", "Numeric value must be from %1 to %2"),
              QStringLiteral("Numeric value must be from %1 to %2"));
    // Removing and deleting every translator brings English back for any later test.
    for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    // For "EN" the call is expected to return false.
    EXPECT_FALSE(InstallEditorTranslation(*QCoreApplication::instance(), QStringLiteral("EN")));
}
