// The Design Details dialog offscreen: range checks with their messages,
// balloons and focus; the track bar; "Default"; the visible code page; and
// that every way out but a successful OK puts the options back, while OK
// alone makes the main window save them.
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

#include "HoleArrangementForm.h"
#include "MainForm.h"
#include "OptionsDesignDetailsForm.h"
#include "ProgramFolderFixture.h"
#include "SelectSteelFrame.h"
#include "model/CurrentProfileWork.h"
#include "model/DesignDefaults.h"
#include "model/Errors.h"
#include "model/ProgramState.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/CheckNumberHelper.h"
#include "widgets/MeasureEdit.h"
#include "widgets/NumberDropDownBox.h"
#include "widgets/NumberEdit.h"
#include "widgets/SignLabel.h"
#include "../SteelStrengthCases.h"
#include "../UnitLabelRoom.h"

namespace {

class DesignDetailsTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        InitDesignDetails();
        Norms = 1;
        koefDrawSection = 1.0;
        FavoriteSteel = {};
        FavoriteSteel.SteelName = QStringLiteral("S350");
        FavoriteSteel.fy = 35;
        FavoriteSteel.fu = 42;
    }
    void TearDown() override
    {
        InitDesignDetails();
        ProgramFolderTest::TearDown();
    }
    QStringList shownTexts() const
    {
        QStringList list;
        for (const MessageRequest &r : messages.boxes.shown())
            list << r.text;
        return list;
    }
};

} // namespace

TEST_F(DesignDetailsTest, RangeChecksInOrderWithBalloonsAndFocus)
{
    Norms = 4; // the SP 260 page shows
    TOptionsDesignDetailsForm form;
    form.show();
    form.NumberEdit8->SetNumber(4);  // GammaCten: message and balloon
    form.NumberEdit20->SetNumber(4); // GammaCc260: balloon only
    form.NumberEdit1->SetNumber(2);  // GammaM0: message only
    form.LabeledMeasureEdit1->SetNumber(1.4); // bolt = hole: message
    form.btnOkClick();
    // Each message names the accepted range of the table the check reads.
    EXPECT_EQ(shownTexts(), (QStringList{"Invalid value of γc\nAccepted: 0.5 ≤ γc ≤ 3",
                                         "Invalid value of γM0\nAccepted: 1 ≤ γM0 ≤ 1.5",
                                         "Invalid value of hole diameter: the hole must be larger than the bolt"}));
    EXPECT_EQ(form.CheckHelper->Count(), 2);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.Ok);
    EXPECT_EQ(GammaCten, 0.0); // refused through the balloon checker
    EXPECT_EQ(GammaCc260, 0.0);
    // The first balloon is the GammaCc260 edit's (read first): its page comes forward, it has the focus.
    EXPECT_EQ(form.PageControl1->currentWidget(), form.tabSP260);
    EXPECT_EQ(form.focusWidget(), form.NumberEdit20);

    // Cancel after the refused OK puts every value back.
    form.reject();
    EXPECT_EQ(GammaCten, 1.0);
    EXPECT_EQ(GammaCc260, 1.0);
    EXPECT_EQ(GammaM0, 1.0);
    EXPECT_EQ(Bolt, 1.2);
}

TEST_F(DesignDetailsTest, BalloonOnAHiddenPageGivesTheErrorMessage)
{
    TOptionsDesignDetailsForm form; // EC3: the SP 16 page is hidden
    form.show();
    form.NumberEdit8->SetNumber(4);
    form.btnOkClick();
    EXPECT_EQ(shownTexts(), (QStringList{"Invalid value of γc\nAccepted: 0.5 ≤ γc ≤ 3", "Error"}));
    EXPECT_TRUE(form.isVisible());
    form.reject();
}

TEST_F(DesignDetailsTest, BoundsOfTheChecks)
{
    struct Case {
        const char *what;
        std::function<void(TOptionsDesignDetailsForm &)> set;
        bool accepted;
    };
    const Case cases[] = {
        {"bolt 0.6, hole 3.1", [](auto &f) { f.LabeledMeasureEdit1->SetNumber(0.6); f.LabeledMeasureEdit2->SetNumber(3.1); }, true},
        {"hole 0.6", [](auto &f) { f.LabeledMeasureEdit1->SetNumber(0.6); f.LabeledMeasureEdit2->SetNumber(0.6); }, false},
        // The greyed options are not checked: a stored value out of their
        // old range never blocks OK.
        {"alpha 0 greyed", [](auto &f) { f.NumberEdit12->SetNumber(0); }, true},
        {"alpha 1", [](auto &f) { f.NumberEdit15->SetNumber(1); }, true},
        {"lambda_LT0 0.1, beta 1.0", [](auto &f) { f.NumberEdit16->SetNumber(0.1); f.NumberEdit17->SetNumber(1.0); }, true},
        // The range the Column and Beam-Column windows accept.
        {"limit slenderness 50 and 700", [](auto &f) { f.ComboBox1->setEditText("50"); f.ComboBox2->setEditText("700"); }, true},
        {"limit slenderness 49", [](auto &f) { f.ComboBox1->setEditText("49"); }, false},
        {"limit slenderness 701", [](auto &f) { f.ComboBox2->setEditText("701"); }, false},
        {"GammaC 0.5 accepted", [](auto &f) { f.NumberEdit19->SetNumber(0.5); f.NumberEdit8->SetNumber(0.5); }, true},
        {"GammaC 0.49 refused", [](auto &f) { f.NumberEdit22->SetNumber(0.49); }, false},
        {"Pan 0.5", [](auto &f) { f.NumberEdit6->SetNumber(0.5); }, true},
        {"Teh and Gilbert 1.01 greyed", [](auto &f) { f.NumberEdit7->SetNumber(1.01); }, true},
        {"bolt 3.01", [](auto &f) { f.LabeledMeasureEdit1->SetNumber(3.01); }, false},
        {"hole 3.11", [](auto &f) { f.LabeledMeasureEdit2->SetNumber(3.11); }, false},
        {"GammaM 1.51", [](auto &f) { f.NumberEdit9->SetNumber(1.51); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.boxes.clear();
        TOptionsDesignDetailsForm form;
        form.show();
        c.set(form);
        form.btnOkClick();
        EXPECT_EQ(form.result() == QDialog::Accepted, c.accepted);
        if (!c.accepted)
            form.reject();
    }
}

// A refused value that has a message and no balloon: the message names the
// accepted range, the field comes into view with the focus.
TEST_F(DesignDetailsTest, RangeMessageFocusesItsFieldAndNamesTheRange)
{
    TOptionsDesignDetailsForm form; // EC3
    form.show();
    form.PageControl1->setCurrentWidget(form.TabGeneral);
    form.NumberEdit2->SetNumber(1.6); // γM1 on the EC3 page
    form.btnOkClick();
    EXPECT_EQ(shownTexts(), QStringList{"Invalid value of γM1\nAccepted: 1 ≤ γM1 ≤ 1.5"}) << shownTexts().join("|").toStdString();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabEC3);
    EXPECT_EQ(form.focusWidget(), form.NumberEdit2);
    form.reject();
}

// The options no check reads are greyed with a note saying what the checks
// do instead; their values stay as stored.
TEST_F(DesignDetailsTest, UnusedOptionsAreGreyedWithTheirNote)
{
    LTbucklCurveEC = QStringLiteral("cl6323");
    prCheckBucklingBeamColumnSP260 = 1;
    TOptionsDesignDetailsForm form;
    form.show();
    const struct {
        QLabel *note;
        std::vector<QWidget *> greyed;
        const char *text;
    } rows[] = {
        {form.LabelTensionMethodsNote, {form.CheckBox1, form.CheckBox2, form.CheckBox3, form.NumberEdit4, form.NumberEdit7},
         "not used: the tension checks take the net section by the design code's own rule"},
        {form.LabelAnnexDNote, {form.RadioButton7, form.RadioButton8}, "not used: the checks take the effective widths of 5.5"},
        {form.LabelLtbNote, {form.RadioButton17, form.RadioButton18, form.CheckBox10, form.NumberEdit12, form.NumberEdit16, form.NumberEdit17},
         "not used: the checks use curve b of 6.3.2.2 (general case)"},
        {form.LabelAisiNetNote, {form.CheckBox9}, "not used: the net-section checks of tension members always run"},
        {form.LabelSp260InteractionNote, {form.RadioButton35, form.RadioButton36, form.RadioButton37},
         "not used: only (7.101) is checked"},
        {form.LabelKijNote, {form.RadioButton19, form.RadioButton20},
         "not used: the checks always take the interaction factors of Annex A (Method 1)"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(r.note->text(), QString::fromUtf8(r.text));
        for (QWidget *w : r.greyed)
            EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    }
    // The favourite steel's symbols follow the code chosen in the dialog.
    form.lstNorms->setCurrentIndex(form.lstNorms->findData(2));
    EXPECT_EQ(form.SelectSteelFrame1->lblFy->text(), QStringLiteral("F.y"));
    EXPECT_EQ(form.SelectSteelFrame1->lblFu->text(), QStringLiteral("F.u"));
    form.lstNorms->setCurrentIndex(form.lstNorms->findData(1));
    EXPECT_EQ(form.SelectSteelFrame1->lblFy->text(), QStringLiteral("f.y"));
    // The stored choices show and survive OK.
    EXPECT_TRUE(form.RadioButton18->isChecked());
    EXPECT_TRUE(form.RadioButton35->isChecked());
    form.btnOkClick();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(LTbucklCurveEC, QStringLiteral("cl6323"));
    EXPECT_EQ(prCheckBucklingBeamColumnSP260, 1);
}

// The bolt class is read by the EC3 tension checks alone (the bolts' shear):
// under the other codes it is greyed with its note, whichever code the
// dialog opens with or is switched to; the class chosen stays.
TEST_F(DesignDetailsTest, BoltClassIsGreyedWithItsNoteWhereNoCheckReadsIt)
{
    for (const int opening : {1, 3}) {
        Norms = std::uint8_t(opening);
        BoltClassARRAYindex = 4;
        TOptionsDesignDetailsForm form;
        form.show();
        for (const int code : {opening, 1, 2, 3, 4}) {
            SCOPED_TRACE(std::to_string(opening) + " → " + std::to_string(code));
            form.lstNorms->setCurrentIndex(form.lstNorms->findData(code));
            const bool read = code == 1;
            EXPECT_EQ(form.ComboBox12->isEnabled(), read);
            EXPECT_EQ(form.LabelBoltClass->isEnabled(), read);
            EXPECT_EQ(form.LabelBoltClassNote->isVisibleTo(&form), !read);
            EXPECT_FALSE(form.LabelBoltClassNote->isEnabled());
            EXPECT_EQ(form.LabelBoltClassNote->text(), QStringLiteral("The bolts' shear resistance is checked under EC3 only"));
        }
        form.lstNorms->setCurrentIndex(form.lstNorms->findData(opening));
        form.btnOkClick();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(BoltClassARRAYindex, 4);
    }
    Norms = 1;
}

TEST_F(DesignDetailsTest, TextThatIsNoNumberEndsOkWithTheConversionError)
{
    TOptionsDesignDetailsForm form;
    form.show();
    form.ComboBox1->setEditText("abc");
    EXPECT_THROW(form.btnOkClick(), EConvertError);
    EXPECT_TRUE(form.isVisible());
    form.reject();
}

TEST_F(DesignDetailsTest, TrackBarPositionsAndCoefficient)
{
    EXPECT_EQ(DrawCoefficientPosition(1.0), 0);
    EXPECT_EQ(DrawCoefficientPosition(1.7), 7);
    EXPECT_EQ(DrawCoefficientPosition(2.0), 10);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(DrawCoefficientPosition(1 + 0.1 * i), i) << i;
    koefDrawSection = 1.7;
    TOptionsDesignDetailsForm form;
    form.show();
    EXPECT_EQ(form.tbKoefDrawSection->value(), 7);
    form.tbKoefDrawSection->setValue(0);
    EXPECT_DOUBLE_EQ(form.edtKoefDrawSection->Number(), 1.0);
    form.tbKoefDrawSection->setValue(10);
    EXPECT_DOUBLE_EQ(form.edtKoefDrawSection->Number(), 2.0);
    form.ComboBox12->setCurrentIndex(6); // "10.9"
    form.btnOkClick();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(koefDrawSection, 2.0);
    EXPECT_EQ(BoltClassARRAYindex, 6);
    EXPECT_EQ(FavoriteSteel.fy, 35);
}

TEST_F(DesignDetailsTest, OnlyTheChosenCodePageShowsAndThePageIsRemembered)
{
    {
        TOptionsDesignDetailsForm form;
        form.show();
        form.lstNorms->setCurrentIndex(form.lstNorms->findData(2));
        const bool expected[] = {true, false, true, false, false};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(form.PageControl1->isTabVisible(i), expected[i]) << i;
        form.PageControl1->setCurrentIndex(2);
        form.btnOkClick();
        EXPECT_EQ(Norms, 2);
    }
    TOptionsDesignDetailsForm again;
    again.show();
    EXPECT_EQ(again.PageControl1->currentIndex(), 2);
    again.PageControl1->setCurrentIndex(0);
    again.reject();
    EXPECT_EQ(Norms, 2);
}

TEST_F(DesignDetailsTest, CancelRestoresDefaultAndImmediateHandlers)
{
    // Values that differ from the defaults, as the settings could hold them.
    GammaM2 = 1.3;
    TensionE1 = 7.5;
    MemberLength = 450;
    LTbucklCurveEC = QStringLiteral("cl6322");
    TypeDvytavrFib = 2;
    FavoriteProfile.ProfileName = QStringLiteral("C200");
    TOptionsDesignDetailsForm form;
    form.show();
    // Immediate handlers.
    form.RadioButton18->setChecked(true);
    form.RadioButton18Click();
    EXPECT_EQ(LTbucklCurveEC, QStringLiteral("cl6323"));
    form.RadioGroup2Item0->setChecked(true);
    form.RadioGroup2Click();
    EXPECT_EQ(TypeDvytavrFib, 1);
    TProfile other;
    other.ProfileName = QStringLiteral("C300");
    other.KeyInp = true;
    form.FavoriteProfileSelected(other);
    EXPECT_EQ(form.edtDefaultProfile->text(), QStringLiteral("C300"));
    // "Default" resets the options and the remembered inputs at once.
    form.Button1->click();
    EXPECT_EQ(GammaM2, 1.25);
    EXPECT_EQ(TensionE1, 4.0);
    EXPECT_EQ(MemberLength, 100);
    EXPECT_DOUBLE_EQ(form.NumberEdit3->Number(), 1.25);
    form.reject();
    EXPECT_EQ(GammaM2, 1.3);
    EXPECT_EQ(TensionE1, 7.5);
    EXPECT_EQ(MemberLength, 450);
    EXPECT_EQ(LTbucklCurveEC, QStringLiteral("cl6322"));
    EXPECT_EQ(TypeDvytavrFib, 2);
    EXPECT_EQ(FavoriteProfile.ProfileName, QStringLiteral("C200"));
}

TEST_F(DesignDetailsTest, ClosingTheWindowRestoresToo)
{
    TOptionsDesignDetailsForm form;
    form.show();
    form.NumberEdit3->SetNumber(1.4);
    form.CheckBox1->setChecked(true);
    form.NumberEdit8->SetNumber(9);
    form.btnOkClick(); // refused: the values stay stored
    EXPECT_EQ(GammaM2, 1.4);
    EXPECT_TRUE(KulakAndWu);
    form.close();
    EXPECT_EQ(GammaM2, 1.25);
    EXPECT_FALSE(KulakAndWu);
    EXPECT_EQ(GammaCten, 1.0);
}

TEST_F(DesignDetailsTest, HoleEditEditsTheEnteredDiameterAndOkSavesThroughTheMainWindow)
{
    TMainForm main;
    InitDesignDetails();
    HoleEntered = 1.4;
    prAdd2mmToDhole = false;
    {
        TOptionsDesignDetailsForm form;
        form.show();
        form.LabeledMeasureEdit2->SetNumber(1.6);
        form.CheckBox4->setChecked(true);
        form.reject();
        main.DesignDetailsClosed(form.result());
    }
    EXPECT_EQ(HoleEntered, 1.4);
    EXPECT_FALSE(QFile::exists(exe("data/VelmoraCommon.INI")));
    {
        TOptionsDesignDetailsForm form;
        form.show();
        EXPECT_DOUBLE_EQ(form.LabeledMeasureEdit2->Number(), 1.4);
        form.LabeledMeasureEdit2->SetNumber(1.6);
        form.CheckBox4->setChecked(true);
        form.ButtonsFrame1->btnOk->click();
        main.DesignDetailsClosed(form.result());
    }
    EXPECT_DOUBLE_EQ(HoleEntered, 1.6);
    EXPECT_DOUBLE_EQ(Hole, 1.8); // derived on OK: 2 mm added
    EXPECT_TRUE(QFile::exists(exe("data/VelmoraCommon.INI")));
    EXPECT_TRUE(main.actMemberTension->isEnabled());
}

// Bolt and hole diameters carry their units in their edit labels: on every
// page of every code no label lies over a neighbour or outside its group.
TEST_F(DesignDetailsTest, EditLabelsHaveRoomOnEveryPage)
{
    for (int code = 1; code <= 4; ++code) {
        TOptionsDesignDetailsForm form;
        form.show();
        form.lstNorms->setCurrentIndex(form.lstNorms->findData(code));
        for (int page = 0; page < form.PageControl1->count(); ++page) {
            if (!form.PageControl1->isTabVisible(page))
                continue;
            form.PageControl1->setCurrentIndex(page);
            QCoreApplication::processEvents();
            const QStringList crowded = CrowdedUnitLabels(form);
            EXPECT_TRUE(crowded.isEmpty()) << code << "/" << page << ": " << crowded.join(QStringLiteral("; ")).toStdString();
        }
        form.reject();
    }
}

namespace {

TProfile libraryChannel(const QString &aName, double aHg)
{
    TProfile p;
    p.BaseName = QStringLiteral("Sample");
    p.ProfileName = aName;
    p.ProfileType = TProfileType::LippedChannelFlate;
    p.SingleDouble = 1;
    p.LippedChannelFlate = {aHg, 0.2, 7, 7, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3};
    return p;
}

// Puts back the working values and favourites a test changes.
struct WorkingValuesGuard {
    TProfile profile = CurrentProfile, favourite = FavoriteProfile;
    TSteel steel = CurrentSteel;
    TSectionHoleArrangement holes = CurrentHoleArrangement;
    double tensionLambdaU = TensionLambdaU;
    ~WorkingValuesGuard()
    {
        CurrentProfile = profile;
        ApplyCurrentProfile();
        FavoriteProfile = favourite;
        CurrentSteel = steel;
        CurrentHoleArrangement = holes;
        TensionLambdaU = tensionLambdaU;
    }
};

} // namespace

// OK copies a favourite into its working value only when that favourite (or
// the design code) changed in this OK: twice OK without changes leaves the
// section, the steel and the other working values as the user left them in
// the task windows; a changed favourite replaces its own value; a new code
// takes every favourite.
TEST_F(DesignDetailsTest, OkKeepsWorkingValuesUnlessTheirFavouriteOrTheCodeChanged)
{
    const WorkingValuesGuard guard;
    TMainForm main;
    FavoriteProfile = libraryChannel(QStringLiteral("C150"), 15);
    const TProfile chosen = libraryChannel(QStringLiteral("C200"), 20);
    CurrentProfile = chosen;
    ApplyCurrentProfile();
    CurrentSteel = {QStringLiteral("EN"), QStringLiteral("EN 10346"), QStringLiteral("S280GD"), 28, 36};
    LambdaUcEC = 150;
    GammaCcom = 0.95;
    TensionLambdaU = 250;
    CurrentHoleArrangement.dia0w = 1.8;
    const auto ok = [&main](const std::function<void(TOptionsDesignDetailsForm &)> &aChange) {
        TOptionsDesignDetailsForm form;
        form.show();
        aChange(form);
        form.ButtonsFrame1->btnOk->click();
        ASSERT_EQ(form.result(), QDialog::Accepted);
        main.DesignDetailsClosed(form.result(), form.Changes());
    };
    for (int i = 0; i < 2; ++i)
        ok([](TOptionsDesignDetailsForm &) {});
    EXPECT_EQ(CurrentProfile.ProfileName, QStringLiteral("C200"));
    EXPECT_EQ(CurrentProfileName, QStringLiteral("C200"));
    EXPECT_EQ(GeomLippedChannel.hg, 20);
    EXPECT_EQ(CurrentSteel.SteelName, QStringLiteral("S280GD"));
    EXPECT_EQ(LambdaUcEC, 150);
    EXPECT_EQ(GammaCcom, 0.95);
    EXPECT_EQ(TensionLambdaU, 250);
    EXPECT_EQ(CurrentHoleArrangement.dia0w, 1.8);

    // A changed favourite limit replaces its working value only.
    ok([](TOptionsDesignDetailsForm &f) { f.ComboBox1->setEditText(QStringLiteral("180")); });
    EXPECT_EQ(LambdaUcEC, 180);
    EXPECT_EQ(CurrentProfile.ProfileName, QStringLiteral("C200"));
    EXPECT_EQ(CurrentSteel.SteelName, QStringLiteral("S280GD"));

    // Another code: every favourite, and the code's tension limit.
    ok([](TOptionsDesignDetailsForm &f) { f.lstNorms->setCurrentIndex(f.lstNorms->findData(3)); });
    EXPECT_EQ(Norms, 3);
    EXPECT_EQ(CurrentProfile.ProfileName, QStringLiteral("C150"));
    EXPECT_EQ(GeomLippedChannel.hg, 15);
    EXPECT_EQ(CurrentSteel.SteelName, FavoriteSteel.SteelName);
    EXPECT_EQ(CurrentSteel.fy, FavoriteSteel.fy);
    EXPECT_EQ(GammaCcom, GammaCcomFavor);
    EXPECT_EQ(TensionLambdaU, 400);
    EXPECT_EQ(CurrentHoleArrangement.dia0w, HoleEntered);

    // A code without a favourite profile keeps the current one.
    FavoriteProfile = TProfile{};
    CurrentProfile = chosen;
    ApplyCurrentProfile();
    ok([](TOptionsDesignDetailsForm &f) { f.lstNorms->setCurrentIndex(f.lstNorms->findData(4)); });
    EXPECT_EQ(CurrentProfile.ProfileName, QStringLiteral("C200"));
}

// The drop buttons of the preset lists stay inside their groups, the
// diameters show their unit, and the symbols are drawn in their notation.
TEST_F(DesignDetailsTest, PresetListsUnitsAndSymbolsOnEveryPage)
{
    for (int code = 1; code <= 4; ++code) {
        TOptionsDesignDetailsForm form;
        form.show();
        form.lstNorms->setCurrentIndex(form.lstNorms->findData(code));
        for (int page = 0; page < form.PageControl1->count(); ++page) {
            if (!form.PageControl1->isTabVisible(page))
                continue;
            form.PageControl1->setCurrentIndex(page);
            QCoreApplication::processEvents();
            for (TNumberDropDownBox *box : form.PageControl1->currentWidget()->findChildren<TNumberDropDownBox *>()) {
                if (!box->isVisible())
                    continue;
                const QWidget *group = box->parentWidget();
                EXPECT_TRUE(group->contentsRect().contains(box->geometry()))
                    << code << "/" << page << ": the list of " << box->LinkedEdit()->objectName().toStdString()
                    << " at " << box->geometry().right() << " past " << group->contentsRect().right();
            }
        }
        form.reject();
    }

    TOptionsDesignDetailsForm form;
    form.show();
    for (TLabeledMeasureEdit *diameter : {form.LabeledMeasureEdit1, form.LabeledMeasureEdit2}) {
        EXPECT_EQ(diameter->EditLabel()->text(), QStringLiteral("cm"));
        EXPECT_TRUE(diameter->EditLabel()->isVisible());
    }
    QStringList signs;
    for (const TSignLabel *label : form.findChildren<TSignLabel *>())
        signs << label->text();
    for (const char *sign : {"γ.M0", "γ.M1", "γ.M2", "λ.u", "α.LT. :", "λ̄.LT,0", "χ.LT,mod", "γ.c", "γ.m",
                             "γ.c. (buckling)", "γ.c. (strength)"})
        EXPECT_TRUE(signs.contains(QString::fromUtf8(sign))) << sign;
    for (const QLabel *label : form.findChildren<QLabel *>()) {
        if (qobject_cast<const TCustomSignLabel *>(label))
            continue;
        for (const char *raw : {"γ", "λ", "α", "Χ"})
            EXPECT_FALSE(label->text().contains(QString::fromUtf8(raw))) << label->text().toStdString();
    }
}

// A 0 typed into a field of positive numbers. Where a range stands behind
// the field, its refusal names the range in the field's unit (the Tension
// window's fields: TensionFormTest); where none does (the favourite steel's
// strengths here and of the Column, Beam-Column and Section windows, the
// Hole Arrangement window's diameters), the edit's own refusal of the zero
// stays, for no value of the field is checked after it is read.
TEST_F(DesignDetailsTest, AZeroIsRefusedWithTheFieldsRangeWhereOneStandsBehindIt)
{
    {
        TOptionsDesignDetailsForm form;
        form.show();
        form.LabeledMeasureEdit1->setText(QStringLiteral("0")); // bolt diameter, 0.6..3 cm
        form.btnOkClick();
        EXPECT_EQ(shownTexts(), QStringList{"Invalid value of bolt diameter\nAccepted: 0.6 ≤ d ≤ 3 cm"});
        EXPECT_EQ(form.focusWidget(), form.LabeledMeasureEdit1);
        form.reject();
    }
    // OK raises the edit's refusal of the zero.
    const auto expectZeroRefused = [](const std::function<void()> &aOk) {
        try {
            aOk();
            ADD_FAILURE() << "the zero was read";
        } catch (const EConvertError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Invalid character at position 0. Expected positive number."));
        }
    };
    // The favourite steel's strengths: the steel's range stands behind each.
    for (const char *strength : {"fy", "fu"}) {
        SCOPED_TRACE(strength);
        messages.boxes.clear();
        TOptionsDesignDetailsForm form;
        form.show();
        const bool fy = QLatin1String(strength) == QLatin1String("fy");
        TLabeledMeasureEdit *edit = fy ? form.SelectSteelFrame1->edtFy : form.SelectSteelFrame1->edtFu;
        edit->setText(QStringLiteral("0"));
        form.btnOkClick();
        EXPECT_EQ(shownTexts(), QStringList{steel_cases::RefusalText(fy ? steel_cases::Refusal::Yield : steel_cases::Refusal::Tensile,
                                                                     steel_cases::KNcm2)});
        EXPECT_EQ(form.focusWidget(), edit);
        form.reject();
    }
    const TSectionHoleArrangement savedHoles = CurrentHoleArrangement;
    const bool savedPresent = HolesPresent;
    const struct {
        const char *field;
        bool serviceHole;
        TNumberEdit *(*edit)(THoleArrangementForm &);
    } holeFields[] = {
        {"web hole diameter", false, [](THoleArrangementForm &f) -> TNumberEdit * { return f.edtDia0w; }},
        {"flange hole diameter", false, [](THoleArrangementForm &f) -> TNumberEdit * { return f.edtDia0f; }},
        {"service hole diameter", true, [](THoleArrangementForm &f) -> TNumberEdit * { return f.LabeledMeasureEdit7; }},
    };
    CurrentHoleArrangement = {};
    CurrentHoleArrangement.dia0w = CurrentHoleArrangement.dia0f = 1.4; // the edits show 1.4
    for (const auto &c : holeFields) {
        SCOPED_TRACE(c.field);
        THoleArrangementForm form;
        form.show();
        form.CheckBox1->setChecked(c.serviceHole);
        form.CheckBox1Click();
        c.edit(form)->setText(QStringLiteral("0"));
        expectZeroRefused([&] { form.ButtonsFrame1btnOkClick(); });
        form.reject();
    }
    CurrentHoleArrangement = savedHoles;
    HolesPresent = savedPresent;
}

// OK refuses a favourite steel outside the accepted strengths with the
// message every task gives it, the bounds in the unit the steel fields
// show; its field takes the focus with its text selected and the favourite
// stays as it was. The bounds as the messages write them are accepted and
// become the favourite (in kN/cm²).
TEST_F(DesignDetailsTest, AFavouriteSteelOutsideTheAcceptedStrengthsIsRefused)
{
    using namespace steel_cases;
    const auto ok = [&](TOptionsDesignDetailsForm &form, const char *fy, const char *fu) {
        form.SelectSteelFrame1->edtFy->setText(QLatin1String(fy));
        form.SelectSteelFrame1->edtFu->setText(QLatin1String(fu));
        form.edtDefaultProfile->setFocus();
        messages.boxes.clear();
        form.btnOkClick();
    };
    for (const RefusedPair &c : RefusedPairs) {
        SCOPED_TRACE(std::string(c.fy) + " / " + c.fu + " " + c.unit->name);
        SteelUnitScope units(*c.unit);
        TOptionsDesignDetailsForm form;
        form.show();
        ok(form, c.fy, c.fu);
        EXPECT_EQ(shownTexts(), QStringList{RefusalText(c.refusal, *c.unit)});
        EXPECT_TRUE(form.isVisible());
        EXPECT_NE(form.result(), QDialog::Accepted);
        QLineEdit *field = c.atFu ? form.SelectSteelFrame1->edtFu : form.SelectSteelFrame1->edtFy;
        EXPECT_EQ(form.focusWidget(), field);
        EXPECT_EQ(field->selectedText(), field->text());
        EXPECT_EQ(FavoriteSteel.fy, 35);
        EXPECT_EQ(FavoriteSteel.fu, 42);
        form.reject();
    }
    for (const SteelUnit *unit : SteelUnits)
        for (const AcceptedPair &p : AcceptedPairs(*unit)) {
            SCOPED_TRACE(std::string(p.fy) + " / " + p.fu + " " + unit->name);
            SteelUnitScope units(*unit);
            TOptionsDesignDetailsForm form;
            form.show();
            ok(form, p.fy, p.fu);
            EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'\n').toStdString();
            EXPECT_EQ(form.result(), QDialog::Accepted);
            EXPECT_NEAR(FavoriteSteel.fy, QByteArray(p.fy).toDouble() * unit->inKNcm2, 1e-9);
            EXPECT_NEAR(FavoriteSteel.fu, QByteArray(p.fu).toDouble() * unit->inKNcm2, 1e-9);
            FavoriteSteel.fy = 35;
            FavoriteSteel.fu = 42;
        }
}

// The blank favourite (fy 0 and fu 0: no steel chosen yet) passes OK as it
// stands; a yield strength typed beside its fu of 0 is refused by the
// tensile strength's range.
TEST_F(DesignDetailsTest, TheBlankFavouriteSteelPassesAndAHalfTypedOneIsRefused)
{
    FavoriteSteel = {};
    {
        TOptionsDesignDetailsForm form;
        form.show();
        form.btnOkClick();
        EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'\n').toStdString();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(FavoriteSteel.fy, 0);
        EXPECT_EQ(FavoriteSteel.fu, 0);
    }
    TOptionsDesignDetailsForm form;
    form.show();
    form.SelectSteelFrame1->edtFy->setText(QStringLiteral("35"));
    form.btnOkClick();
    EXPECT_EQ(shownTexts(), QStringList{steel_cases::RefusalText(steel_cases::Refusal::Tensile, steel_cases::KNcm2)});
    EXPECT_EQ(form.focusWidget(), form.SelectSteelFrame1->edtFu);
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_EQ(FavoriteSteel.fy, 0);
    form.reject();
}
