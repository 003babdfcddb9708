#include "EditorFixture.h"

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include "../RecordingHelpViewer.h"
#include "../core/LocaleGuard.h"
#include "LibrarySectionEditForm.h"
#include "files/SectionLibraryWriter.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/CheckNumberHelper.h"
#include "widgets/MeasureEdit.h"

namespace {

TSectionBase Library(std::int16_t code, std::vector<std::pair<QString, std::vector<double>>> profiles = {})
{
    TSectionBase base;
    base.ProfileType = code;
    base.BaseName = QStringLiteral("PS");
    base.Comment = QStringLiteral("works range");
    base.tco = 0.002;
    base.ProfileName.assign(1, QString());
    base.DimensionMass.assign(1, {});
    for (auto &[name, row] : profiles) {
        base.ProfileName.push_back(name);
        base.DimensionMass.push_back(row);
    }
    base.Dim = int(profiles.size());
    return base;
}

const std::vector<double> CSection{20, 0.2, 6, 6, 2, 2, 90, 90, 0.3};

class EditForm : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        form = new TLibrarySectionEditForm;
    }
    void TearDown() override
    {
        delete form;
        EditorTest::TearDown();
    }
    void typeRow(const QString &name, const std::vector<double> &row)
    {
        form->edtProfileName->setText(name);
        for (std::size_t i = 0; i < row.size(); ++i)
            form->DimensionEditByIndex(int(i))->SetNumber(row[i]);
    }
    QStringList names() const
    {
        QStringList list;
        for (int i = 0; i < form->lbProfileNames->count(); ++i)
            list << form->lbProfileNames->item(i)->text();
        return list;
    }
    QStringList balloonTexts() const
    {
        QStringList texts;
        for (int i = 0; i < form->Balloons->Count(); ++i)
            texts << form->Balloons->Items(i)->Text();
        return texts;
    }
    TLibrarySectionEditForm *form = nullptr;
};

} // namespace

TEST_F(EditForm, AddApplyDeleteUpAndDownKeepTheListInOrder)
{
    form->SetBase(Library(SectionCodeLippedChannelFlate));
    form->show();

    typeRow(QStringLiteral("C1"), CSection);
    form->btnAddClick();
    typeRow(QStringLiteral("C2"), {25, 0.2, 6, 6, 2, 2, 90, 90, 0.3});
    form->btnAddClick();
    form->lbProfileNames->setCurrentRow(0);
    typeRow(QStringLiteral("C1b"), {22, 0.2, 6, 6, 2, 2, 90, 90, 0.3});
    form->btnAddClick(); // after the selected entry
    EXPECT_EQ(names(), (QStringList{"C1", "C1b", "C2"}));

    // Empty names do nothing, for Add and for Apply.
    typeRow(QString(), CSection);
    form->btnAddClick();
    form->btnChangeClick();
    EXPECT_EQ(names(), (QStringList{"C1", "C1b", "C2"}));

    // Apply renames and stores the selected entry.
    form->lbProfileNames->setCurrentRow(2);
    EXPECT_EQ(form->edtProfileName->text(), QStringLiteral("C2")) << "selecting an entry shows its row";
    EXPECT_DOUBLE_EQ(form->DimensionEditByIndex(0)->Number(), 25);
    typeRow(QStringLiteral("C3"), {30, 0.25, 6, 6, 2, 2, 90, 90, 0.3});
    form->btnChangeClick();
    EXPECT_EQ(names(), (QStringList{"C1", "C1b", "C3"}));

    form->btnUpClick();
    EXPECT_EQ(names(), (QStringList{"C1", "C3", "C1b"}));
    EXPECT_EQ(form->lbProfileNames->currentRow(), 1);
    form->btnDownClick();
    form->btnDownClick(); // already last
    EXPECT_EQ(names(), (QStringList{"C1", "C1b", "C3"}));
    form->lbProfileNames->setCurrentRow(0);
    form->btnUpClick(); // already first
    EXPECT_EQ(names(), (QStringList{"C1", "C1b", "C3"}));

    form->lbProfileNames->setCurrentRow(2);
    form->btnDeleteClick(); // the last: the new last is selected and shown
    EXPECT_EQ(names(), (QStringList{"C1", "C1b"}));
    EXPECT_EQ(form->lbProfileNames->currentRow(), 1);
    EXPECT_EQ(form->edtProfileName->text(), QStringLiteral("C1b"));

    TSectionBase result = Library(SectionCodeLippedChannelFlate);
    form->GetBase(result);
    ASSERT_EQ(result.Dim, 2);
    EXPECT_EQ(result.ProfileName[1], QStringLiteral("C1"));
    EXPECT_EQ(result.DimensionMass[1], CSection);
    EXPECT_EQ(result.DimensionMass[2][0], 22);
    EXPECT_EQ(result.Comment, QStringLiteral("works range"));
    EXPECT_DOUBLE_EQ(result.tco, 0.002);
}

TEST_F(EditForm, ARowOutOfRangeDoesNotEnterTheList)
{
    form->SetBase(Library(SectionCodeLippedChannelFlate, {{QStringLiteral("C1"), CSection}}));
    form->show();
    form->lbProfileNames->setCurrentRow(0);
    typeRow(QStringLiteral("C1"), {7.8, 0.2, 6, 6, 30, 2, 90, 90, 0.3});
    form->btnChangeClick();
    // A failing height stops the check: the bad lip gets no balloon.
    EXPECT_EQ(balloonTexts(), QStringList{QStringLiteral("Numeric value must be from 8 cm to 45 cm")});
    EXPECT_EQ(form->Balloons->Items(0)->LinkedEdit(), form->DimensionEditByIndex(0));
    TSectionBase result;
    form->GetBase(result);
    EXPECT_EQ(result.DimensionMass[1], CSection) << "the refused row was not applied";

    typeRow(QStringLiteral("C9"), {20, 0.2, 6, 6, 2, 2, 90, 90, 0.3});
    form->DimensionEditByIndex(1)->setText(QStringLiteral("x"));
    form->btnAddClick();
    EXPECT_EQ(form->lbProfileNames->count(), 1) << "a field that is no number refuses the row";
    EXPECT_EQ(form->Balloons->Count(), 1);
}

TEST_F(EditForm, BalloonsShowTheBoundTextsOfTheRules)
{
    const struct {
        std::int16_t code;
        std::vector<double> row;
        QString balloon;
    } cases[] = {
        // C-section+ with r = 0.2 and b.f1 = 6: d.1 from r to b.1./3 (0.2 to 2 cm).
        {SectionCodeLippedChannelPLUS, {20, 0.2, 6, 6, 2, 2, 2.01, 1, 100, 100, 0.2},
         QStringLiteral("Numeric value must be from r to b.1./3")},
        {SectionCodeLippedChannelPLUS, {20, 0.2, 6, 6, 2, 2, 0.19, 1, 100, 100, 0.2},
         QStringLiteral("Numeric value must be from r to b.1./3")},
        // C-section Rif: α.1 = 89 must equal 90.
        {SectionCodeLippedChannelRif, {20, 0.2, 8, 8, 2, 0, 1, 2, 2, 89, 90, 0.3},
         QStringLiteral("Numeric value must be equal 90 °")},
        // Sigma with h = 30, d = 1.2, h.1 = 10: h.2 from h.1 - 2.4 to h.1 - 0.4.
        {SectionCodeSigmaProfileLip, {30, 0.2, 8, 8, 10, 7.5, 1.2, 2, 2, 90, 90, 0.3},
         QString::fromUtf8("Numeric value must be from h.1.-2·d to h.1.-d/3")},
        {SectionCodeSigmaProfileLip, {30, 0.2, 8, 8, 25, 7.5, 1.2, 2, 2, 90, 90, 0.3},
         QString::fromUtf8("Numeric value must be from 4 cm to 4/5·h")},
        // Constant bounds keep the decimals they need: a thickness of 0.07 cm
        // is accepted, so the balloon may not say 0.1 cm.
        {SectionCodeLippedChannelFlate, {20, 0.05, 6, 6, 2, 2, 90, 90, 0.3},
         QStringLiteral("Numeric value must be from 0.07 cm to 0.4 cm")},
    };
    for (const auto &c : cases) {
        form->SetBase(Library(c.code));
        typeRow(QStringLiteral("P"), c.row);
        form->btnAddClick();
        EXPECT_EQ(balloonTexts(), QStringList{c.balloon}) << c.code;
        EXPECT_EQ(form->lbProfileNames->count(), 0);
    }
    // Sigma h.2 at both ends of its range passes.
    for (double h2 : {10 - 2.4, 10 - 0.4}) {
        form->SetBase(Library(SectionCodeSigmaProfileLip));
        typeRow(QStringLiteral("S"), {30, 0.2, 8, 8, 10, h2, 1.2, 2, 2, 90, 90, 0.3});
        form->btnAddClick();
        EXPECT_EQ(form->lbProfileNames->count(), 1) << h2;
    }
}

// Nor one whose inward lip reaches the web: lip 1 at 60° on a 3.39217 cm
// flange, t 0.393923, must stay below (3.39217 − 0.393923·1.8660254)/0.5 =
// 5.3141993 cm (shown 5.314199 cm); lip 2 at 90° has no such limit.
TEST_F(EditForm, AnInwardLipThatReachesTheWebIsRefusedAtItsFieldWithItsLimit)
{
    form->SetBase(Library(SectionCodeLippedChannelFlate));
    form->show();
    typeRow(QStringLiteral("P"), {44.1433, 0.393923, 3.39217, 15.7193, 14.135, 6.68215, 60, 90, 0.4327});
    form->btnAddClick();
    EXPECT_EQ(balloonTexts(),
              QStringList{QStringLiteral("The tip of lip 1 reaches the web: the value must be less than 5.314199 cm")});
    ASSERT_EQ(form->Balloons->Count(), 1);
    EXPECT_EQ(form->Balloons->Items(0)->LinkedEdit(), form->DimensionEditByIndex(4));
    EXPECT_EQ(form->lbProfileNames->count(), 0);
    typeRow(QStringLiteral("P"), {44.1433, 0.393923, 3.39217, 15.7193, 5.3, 6.68215, 60, 90, 0.4327});
    form->btnAddClick();
    EXPECT_EQ(form->Balloons->Count(), 0);
    EXPECT_EQ(form->lbProfileNames->count(), 1);
}

// The editor never stores a profile the profile dialog refuses: a plate
// whose outer dimension leaves its flat part no length is refused at its
// field with the limit its corners set, by Add and by Apply alike.
TEST_F(EditForm, AFlatPartOfNoLengthIsRefusedAtItsFieldWithItsLimit)
{
    const struct {
        std::int16_t code;
        std::vector<double> row;
        int field;
        QString balloon;
    } cases[] = {
        // r 0.5, t 0.4: the lip needs more than r + t = 0.9 cm.
        {SectionCodeLippedChannelFlate, {20, 0.4, 7.5, 7.5, 2, 0.9, 90, 90, 0.5}, 5,
         QStringLiteral("The flat part of lip 2 has zero or negative length: the value must be greater than 0.9 cm")},
        // C-section+ at the return's row bound d.1 = r = 0.2 with t 0.2:
        // tan(45°)·(r + t) = 0.4 cm.
        {SectionCodeLippedChannelPLUS, {20, 0.2, 6, 6, 2, 2, 0.2, 1, 90, 90, 0.2}, 6,
         QStringLiteral("The flat part of return 1 has zero or negative length: the value must be greater than "
                        "0.4 cm")},
    };
    for (const auto &c : cases) {
        form->SetBase(Library(c.code));
        form->show();
        typeRow(QStringLiteral("P"), c.row);
        form->btnAddClick();
        EXPECT_EQ(balloonTexts(), QStringList{c.balloon}) << c.code;
        ASSERT_EQ(form->Balloons->Count(), 1);
        EXPECT_EQ(form->Balloons->Items(0)->LinkedEdit(), form->DimensionEditByIndex(c.field));
        EXPECT_EQ(form->lbProfileNames->count(), 0);
    }
    // Apply refuses the same row over a stored profile and keeps the stored one.
    const std::vector<double> stored{20, 0.2, 6, 6, 2, 2, 0.5, 1, 90, 90, 0.2};
    form->SetBase(Library(SectionCodeLippedChannelPLUS, {{QStringLiteral("P1"), stored}}));
    form->lbProfileNames->setCurrentRow(0);
    typeRow(QStringLiteral("P1"), {20, 0.2, 6, 6, 2, 2, 0.2, 1, 90, 90, 0.2});
    form->btnChangeClick();
    EXPECT_EQ(form->Balloons->Count(), 1);
    TSectionBase result;
    form->GetBase(result);
    EXPECT_EQ(result.DimensionMass[1], stored);
}

TEST_F(EditForm, TheHiddenRifColumnSurvivesEditing)
{
    form->SetBase(Library(SectionCodeLippedChannelRif, {{QStringLiteral("R1"), {20, 0.2, 8, 8, 2, 7.25, 1, 2, 2, 90, 90, 0.3}}}));
    form->show();
    EXPECT_FALSE(form->DimensionEditByIndex(5)->isVisible());
    form->lbProfileNames->setCurrentRow(0);
    typeRow(QStringLiteral("R1"), {24, 0.2, 8, 8, 2});
    form->btnChangeClick();
    TSectionBase result;
    form->GetBase(result);
    EXPECT_EQ(result.DimensionMass[1], (std::vector<double>{24, 0.2, 8, 8, 2, 7.25, 1, 2, 2, 90, 90, 0.3}));
}

// What makes a profile edited: a new name or a value other than the one its
// line reads as. Apply on a row left as it was, a value typed and typed
// back, a move and the deletion of another profile keep the line as the
// file held it; a renamed profile and a changed value are written in the
// program's number format (extra fields of their lines go).
TEST_F(EditForm, AProfileIsWrittenAsReadUntilItsNameOrAValueChanges)
{
    writeLibrary(QStringLiteral("rows.sct"), "\xEF\xBB\xBF" "LippedChannelFlate\r\nRows\r\n\r\n0\r\n"
                                             "\"Same\" 10 0.150 5 5 1.5 1.5 90 90 0.3 extra\r\n"
                                             "\"Back\" 10 0.15 5.0 5 1.5 1.5 90 90 0.3\r\n"
                                             "\"Moved\" 12 0,15 5 5 1.5 1.5 90 90 0.3\r\n"
                                             "\"Gone\" 10 0.15 5 5 1.5 1.5 90 90 0.3\r\n"
                                             "\"Named\" 10 0.15 5 5 1.5 1.5 90 90 0.3 99\r\n"
                                             "\"Changed\" 10 0.15 5 5 1.50 1.5 90 90 0.3\r\n");
    const struct {
        QLocale::Language language;
        const char *typedT, *typedBack;
        QByteArray renamed, changed;
    } cases[] = {
        {PointLocale, "0.2", "0.15", "\"Renamed\" 10 0.15 5 5 1.5 1.5 90 90 0.3\r\n",
         "\"Changed\" 10 0.15 5 5 2 1.5 90 90 0.3\r\n"},
        {CommaLocale, "0,2", "0,15", "\"Renamed\" 10 0,15 5 5 1,5 1,5 90 90 0,3\r\n",
         "\"Changed\" 10 0,15 5 5 2 1,5 90 90 0,3\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typedT);
        LocaleGuard locale(c.language);
        TSectionBase read;
        ASSERT_TRUE(ReadSectionBaseFile(libraryDir() + QStringLiteral("rows.sct"), read));
        form->SetBase(read);
        form->show();
        const auto selectProfile = [this](const char *name) {
            form->lbProfileNames->setCurrentItem(
                form->lbProfileNames->findItems(QString::fromLatin1(name), Qt::MatchExactly).value(0));
        };
        const auto typeInto = [this](int column, const char *text) {
            form->DimensionEditByIndex(column)->setText(QString::fromLatin1(text));
        };
        selectProfile("Same");
        form->btnChangeClick();
        selectProfile("Back");
        typeInto(1, c.typedT);
        form->btnChangeClick();
        typeInto(1, c.typedBack);
        form->btnChangeClick();
        selectProfile("Moved");
        form->btnUpClick();
        selectProfile("Gone");
        form->btnDeleteClick();
        selectProfile("Named");
        form->edtProfileName->setText(QStringLiteral("Renamed"));
        form->btnChangeClick();
        selectProfile("Changed");
        typeInto(4, "2");
        form->btnChangeClick();
        EXPECT_EQ(names(), (QStringList{"Same", "Moved", "Back", "Renamed", "Changed"}));

        TSectionBase saved = read;
        form->GetBase(saved);
        const QByteArray bytes = SectionBaseFileBytes(saved);
        EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF" "LippedChannelFlate\r\nRows\r\n\r\n0\r\n"
                                    "\"Same\" 10 0.150 5 5 1.5 1.5 90 90 0.3 extra\r\n"
                                    "\"Moved\" 12 0,15 5 5 1.5 1.5 90 90 0.3\r\n"
                                    "\"Back\" 10 0.15 5.0 5 1.5 1.5 90 90 0.3\r\n") +
                             c.renamed + c.changed)
            << bytes.toStdString();
    }
}

TEST_F(EditForm, SaveNeedsProfilesAndACoatingInRange)
{
    form->SetBase(Library(SectionCodeChannel));
    form->show();
    form->EditControlFrame1btnOkClick();
    EXPECT_TRUE(form->isVisible()) << "an empty list keeps the form open";
    EXPECT_EQ(balloonTexts(), QStringList{QStringLiteral("The library has no profiles. Add a profile before saving")});
    EXPECT_TRUE(messages.boxes.shown().isEmpty());

    typeRow(QStringLiteral("U1"), {7.8, 0.2, 6, 6, 0.3});
    form->btnAddClick();
    form->edtTcoat->SetNumber(0.025);
    form->EditControlFrame1btnOkClick();
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(form->Balloons->Count(), 1);
    EXPECT_EQ(form->Balloons->Items(0)->LinkedEdit(), form->edtTcoat);
    EXPECT_EQ(balloonTexts(), QStringList{QStringLiteral("Numeric value must be from 0 cm to 0.02 cm")});

    // Values typed after the last Add are not saved.
    form->edtTcoat->SetNumber(0.02);
    form->DimensionEditByIndex(0)->SetNumber(9);
    form->EditControlFrame1btnOkClick();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(form->FProfile.Tcoat, 0.02);
    TSectionBase result;
    form->GetBase(result);
    EXPECT_EQ(result.DimensionMass[1][0], 7.8);
}

TEST_F(EditForm, AProfileNameMayNotBeGivenTwice)
{
    form->SetBase(Library(SectionCodeLippedChannelFlate, {{QStringLiteral("C1"), CSection}, {QStringLiteral("C2"), CSection}}));
    form->show();
    const QString refused = QStringLiteral("The library already holds a profile named C1");

    // Add under a name the list holds: refused at the name field.
    form->lbProfileNames->setCurrentRow(1);
    typeRow(QStringLiteral("C1"), CSection);
    form->btnAddClick();
    EXPECT_EQ(names(), (QStringList{"C1", "C2"}));
    EXPECT_EQ(balloonTexts(), QStringList{refused});
    EXPECT_EQ(form->Balloons->Items(0)->LinkedEdit(), form->edtProfileName);

    // Apply renaming C2 to C1: refused, C2 keeps its name.
    form->btnChangeClick();
    EXPECT_EQ(names(), (QStringList{"C1", "C2"}));
    EXPECT_EQ(balloonTexts(), QStringList{refused});

    // A name differing in letter case is another name; applying a row under
    // its own name is no rename.
    typeRow(QStringLiteral("c1"), CSection);
    form->btnChangeClick();
    EXPECT_EQ(names(), (QStringList{"C1", "c1"}));
    typeRow(QStringLiteral("c1"), {24, 0.2, 6, 6, 2, 2, 90, 90, 0.3});
    form->btnChangeClick();
    EXPECT_TRUE(form->Balloons->isEmpty());
    TSectionBase result;
    form->GetBase(result);
    EXPECT_EQ(result.DimensionMass[2][0], 24);
}

TEST_F(EditForm, ALibraryHoldingTwinsStillOpensEditsAndSaves)
{
    // Written before names were checked: two rows named C1.
    form->SetBase(Library(SectionCodeLippedChannelFlate, {{QStringLiteral("C1"), CSection}, {QStringLiteral("C1"), CSection}}));
    form->show();
    EXPECT_EQ(names(), (QStringList{"C1", "C1"}));
    form->lbProfileNames->setCurrentRow(1);
    typeRow(QStringLiteral("C1"), {24, 0.2, 6, 6, 2, 2, 90, 90, 0.3});
    form->btnChangeClick();
    EXPECT_TRUE(form->Balloons->isEmpty()) << "a twin applied under its own name";
    form->EditControlFrame1btnOkClick();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    TSectionBase result;
    form->GetBase(result);
    EXPECT_EQ(result.Dim, 2);
    EXPECT_EQ(result.DimensionMass[1][0], 20);
    EXPECT_EQ(result.DimensionMass[2][0], 24);
}

// F1 in the edit window of the editor opens its page of the manual.
TEST_F(EditForm, F1OpensTheManualAtTheEditorsPage)
{
    QTemporaryDir viewerDir;
    const auto calls = InstallRecordingHelpViewer(viewerDir);
    form->SetBase(Library(SectionCodeLippedChannelRif, {{QStringLiteral("R1"), {20, 0.2, 8, 8, 2, 7.25, 1, 2, 2, 90, 90, 0.3}}}));
    form->show();
    QTest::keyClick(form->edtProfileName, Qt::Key_F1);
    ASSERT_EQ(calls->size(), 1);
    EXPECT_EQ(calls->at(0), (QStringList{QStringLiteral("--named-dest=LibrarySectionEditor"),
                                         viewerDir.filePath(QStringLiteral("helpEN.pdf"))}));
    UseSumatraPDF = false;
    ExeSumatraPDF = QStringLiteral("SumatraPDF");
    SetExeFileForTest(dir.filePath(QStringLiteral("Dunmarra")));
}

// Esc, Cancel and the close button with a modified record ask whether to
// save it: Cancel goes on editing, No leaves the caller's record as it
// was, Yes is Save with its checks. An untouched record closes at once.
TEST_F(EditForm, LeavingAModifiedLibraryAsksWhetherToSaveIt)
{
    const TSectionBase handed =
        Library(SectionCodeLippedChannelFlate, {{QStringLiteral("C1"), CSection}, {QStringLiteral("C2"), CSection}});
    const std::vector<std::pair<const char *, std::function<void()>>> edits = {
        {"nothing", [] {}},
        {"a profile added",
         [this] {
             typeRow(QStringLiteral("C3"), CSection);
             form->btnAddClick();
         }},
        {"a profile changed",
         [this] {
             typeRow(QStringLiteral("C1"), {21, 0.2, 6, 6, 2, 2, 90, 90, 0.3});
             form->btnChangeClick();
         }},
        {"a profile deleted", [this] { form->btnDeleteClick(); }},
        {"the profiles reordered", [this] { form->btnDownClick(); }},
        {"the commentary", [this] { form->edtComment->setText(QStringLiteral("works range, checked")); }},
        {"the coating", [this] { form->edtTcoat->SetNumber(0.003); }},
        {"the coating no number", [this] { form->edtTcoat->setText(QStringLiteral("0,0x3")); }},
        {"a row typed but not added", [this] { typeRow(QStringLiteral("C9"), {30, 0.2, 6, 6, 2, 2, 90, 90, 0.3}); }},
    };
    const std::vector<std::pair<const char *, std::function<void()>>> leave = {
        {"Esc", [this] { QTest::keyClick(form->lbProfileNames, Qt::Key_Escape); }},
        {"Cancel", [this] { QTest::mouseClick(form->EditControlFrame1->btnCancel, Qt::LeftButton); }},
        {"close button", [this] { form->close(); }},
    };
    for (const auto &[what, edit] : edits)
        for (const auto &[how, press] : leave) {
            const std::string where = std::string(what) + ", " + how;
            const bool modified = std::string(what) != "nothing" && std::string(what) != "a row typed but not added";
            form->SetBase(handed);
            form->show();
            QApplication::processEvents();
            edit();
            const QStringList edited = names();
            EXPECT_EQ(form->Modified(), modified) << where;
            messages.boxes.clear();
            messages.boxes.enqueue(MsgResult::Cancel);
            press();
            QApplication::processEvents();
            if (!modified) {
                EXPECT_TRUE(messages.boxes.shown().isEmpty()) << where;
                EXPECT_FALSE(form->isVisible()) << where;
                EXPECT_EQ(form->result(), QDialog::Rejected) << where;
                continue;
            }
            ASSERT_EQ(messages.boxes.shown().size(), 1) << where;
            const MessageRequest &question = messages.boxes.shown().front();
            EXPECT_EQ(question.text, QStringLiteral("The library has been changed. Save the changes?")) << where;
            EXPECT_EQ(question.buttons, MsgButtons(mbYes | mbNo | mbCancel)) << where;
            // Cancel: the form stays with its edits.
            EXPECT_TRUE(form->isVisible()) << where;
            EXPECT_EQ(names(), edited) << where;
            EXPECT_TRUE(form->Modified()) << where;
            // No: closed, nothing taken.
            messages.boxes.clear();
            messages.boxes.enqueue(MsgResult::No);
            press();
            QApplication::processEvents();
            EXPECT_FALSE(form->isVisible()) << where;
            EXPECT_EQ(form->result(), QDialog::Rejected) << where;
        }
}

TEST_F(EditForm, YesSavesWithSavesChecks)
{
    const TSectionBase handed = Library(SectionCodeLippedChannelFlate, {{QStringLiteral("C1"), CSection}});
    form->SetBase(handed);
    form->show();
    QApplication::processEvents();

    // Every profile deleted: Save's check fails, the form stays and says why.
    form->btnDeleteClick();
    messages.boxes.enqueue(MsgResult::Yes);
    QTest::keyClick(form->lbProfileNames, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(balloonTexts(), QStringList{QStringLiteral("The library has no profiles. Add a profile before saving")});

    // A coating out of range: its balloon, the form stays.
    typeRow(QStringLiteral("C2"), CSection);
    form->btnAddClick();
    form->edtTcoat->SetNumber(0.05);
    messages.boxes.clear();
    messages.boxes.enqueue(MsgResult::Yes);
    QTest::keyClick(form->lbProfileNames, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(form->Balloons->Count(), 1);
    EXPECT_EQ(form->Balloons->Items(0)->LinkedEdit(), form->edtTcoat);

    // In range: saved as Save saves.
    form->edtTcoat->SetNumber(0.001);
    messages.boxes.clear();
    messages.boxes.enqueue(MsgResult::Yes);
    QTest::keyClick(form->lbProfileNames, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(form->FProfile.Tcoat, 0.001);
    TSectionBase result = handed;
    form->GetBase(result);
    EXPECT_EQ(result.Dim, 1);
    EXPECT_EQ(result.ProfileName[1], QStringLiteral("C2"));
}
