// The Column window offscreen, with the recording engine and coefficient
// tables installed and the result window replaced by a counter: the code
// page stays, AISI hides the length and the holes, both SP lists open on the
// last row picked, the separate-part panel belongs to the double section, a
// profile that breaks the holes asks and Yes resets them, and a No to a
// question opens no result window.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include "ColumnFixture.h"
#include "../RestoreOnExit.h"
#include "../SteelStrengthCases.h"
#include "../UnitLabelRoom.h"
#include <QCoreApplication>
#include "ReportForm.h"
#include "ReportTestSupport.h"
#include "column/ColumnState.h"
#include "column/ColumnTexts.h"
#include "column/MemberComprForm.h"
#include "common/DesignCodes.h"
#include "model/ProgramState.h"
#include "section/select/HoleArrangement.h"
#include "section/select/SelectSteelFrame.h"
#include "widgets/HelpKeywords.h"
#include "widgets/MeasureEdit.h"
#include "workbook/LanguageFile.h"

using namespace column_test;

namespace {

class MemberComprFormTest : public ::testing::Test {
protected:
    // The report templates, so that a run's result window has its pages.
    LanguageFile language_{QStringLiteral("EN")};

    void SetUp() override
    {
        ASSERT_TRUE(language_.ok());
        ResourceLibraryHandle = language_.path();
        qputenv("XDG_DATA_HOME", dir_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
        savedNorms_ = Norms;
        SetReportRunner([this](TReportForm &) { ++reports_; });
        given() = GivenRecords{};
        given().grossDouble = doubleSection().Gross.Double;
        given().effDouble = doubleSection().Eff.Double;
        CurrentSteel = {QString(), QString(), QStringLiteral("S350"), 35, 51};
        CurrentHoleArrangement = {};
        HolesPresent = false;
        setDouble(false);
    }
    void TearDown() override
    {
        SetReportRunner({});
        Norms = savedNorms_;
        ComprLimitSlendernessIndexSP = 0;
    }
    static void setDouble(bool aDouble)
    {
        const TColumnProfile p = aDouble ? doubleProfile() : singleProfile();
        CurrentProfile = p.Profile;
        CurrentProfile.ProfileName = QStringLiteral("C200");
        CurrentProfileType = p.Type;
        CurrentSingleDouble = p.SingleDouble;
        CurrentTcoat = 0;
        GeomLippedChannel = p.Single;
        GeomDoubleLippedChannel = p.Double;
    }
    std::unique_ptr<TMemberComprForm> open(std::uint8_t aNorms)
    {
        Norms = aNorms;
        auto form = std::make_unique<TMemberComprForm>();
        form->show();
        return form;
    }

    QTemporaryDir dir_;
    RestoreOnExit<double, double, double, double, double, int, TGeometry4Draw, std::optional<TColumnResult>>
        columnState_{ComprLm,     ComprLefXone, ComprLefYone, ComprMcrINP, ComprMcrOneINP, ComprLimitSlendernessIndexSP,
                     ComprGeometry4Draw, ComprLastResult};
    ScopedDataModule dm_;
    TEngineProcedures engine_ = recordingEngine();
    ScopedEngineProcedures engineScope_{engine_};
    TOstrelFunctions ostrel_ = recordingOstrel();
    ScopedOstrelFunctions ostrelScope_{ostrel_};
    ScopedScriptedMessages messages_;
    std::uint8_t savedNorms_ = 1;
    int reports_ = 0;
};

TEST_F(MemberComprFormTest, TheCodePageCannotBeChangedAndTheCaptionNamesTheCode)
{
    auto form = open(3);
    if (!ShotDir().isEmpty())
        form->grab().save(ShotDir() + QStringLiteral("/column_sp16.png"));
    EXPECT_EQ(form->ctrlNorms->currentIndex(), 2);
    form->ctrlNorms->setCurrentIndex(0);
    EXPECT_EQ(form->ctrlNorms->currentIndex(), 2);
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("]")));
    EXPECT_EQ(HelpKeywordOf(form.get()), QStringLiteral("MemberComprFormSP16"));
}

TEST_F(MemberComprFormTest, AisiHidesTheLengthAndTheHoles)
{
    auto aisi = open(2);
    EXPECT_FALSE(aisi->boxL->isVisible());
    EXPECT_FALSE(aisi->boxWeakening->isVisible());
    auto ec3 = open(1);
    EXPECT_TRUE(ec3->boxL->isVisible());
    EXPECT_TRUE(ec3->boxWeakening->isVisible());
}

TEST_F(MemberComprFormTest, BothSPListsOpenOnTheLastRowPicked)
{
    auto sp16 = open(3);
    sp16->ComboBox1->setCurrentIndex(5);
    sp16->ComboBox1Select(5);
    sp16.reset();
    auto sp260 = open(4);
    EXPECT_EQ(sp260->ComboBox5->currentIndex(), 5);
    EXPECT_EQ(sp260->ComboBox1->currentIndex(), 5);
    EXPECT_FALSE(sp260->ComboBox1->isEditable());
    EXPECT_TRUE(sp260->ComboBox2->isEditable());
}

TEST_F(MemberComprFormTest, SeparatePartPanelOnlyForADouble)
{
    auto form = open(4);
    EXPECT_FALSE(form->Panel4->isVisible());
    setDouble(true);
    form->ProfileChanged();
    EXPECT_TRUE(form->Panel4->isVisible());
}

TEST_F(MemberComprFormTest, AProfileThatBreaksTheHolesAsksAndYesResets)
{
    auto form = open(1);
    // Four web holes 4 cm apart need more web than a 200 mm channel of a
    // 12 cm web offers: the new profile refuses them.
    CurrentHoleArrangement.NumberHolesWeb = 4;
    for (double &a : CurrentHoleArrangement.HoleSpacingWeb)
        a = 6;
    CurrentHoleArrangement.dia0w = 1.4;
    HolesPresent = true;
    GeomLippedChannel.hg = 12;
    int opened = 0;
    form->OpenHoleArrangement = [&opened] { ++opened; };
    messages_.boxes.enqueue(MsgResult::No);
    form->ProfileChanged();
    ASSERT_EQ(messages_.boxes.shown().size(), 1);
    EXPECT_TRUE(messages_.boxes.shown()[0].text.endsWith(QStringLiteral("\nReset Hole Arrangement?")));
    EXPECT_EQ(messages_.boxes.shown()[0].caption, QStringLiteral("Velmora"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(CurrentHoleArrangement.NumberHolesWeb, 4);
    messages_.boxes.enqueue(MsgResult::Yes);
    form->ProfileChanged();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(CurrentHoleArrangement.NumberHolesWeb, 0);
    EXPECT_FALSE(HolesPresent);
}

TEST_F(MemberComprFormTest, CalculateShowsTheReportAndNoToAQuestionShowsNone)
{
    setDouble(true);
    auto form = open(2);
    form->LabeledMeasureEdit3->SetNumber(50);
    form->LabeledMeasureEdit6->SetNumber(100); // a/ri above half the slenderness: I1.2 asks
    form->LabeledMeasureEdit7->SetNumber(300);
    form->LabeledMeasureEdit8->SetNumber(300);
    form->LabeledMeasureEdit9->SetNumber(300);
    form->LabeledMeasureEdit10->SetNumber(50);
    form->LabeledMeasureEdit1->SetNumber(300);
    messages_.boxes.enqueue(MsgResult::No);
    form->ButtonsFrame1btnOkClick();
    EXPECT_EQ(reports_, 0);
    EXPECT_EQ(FastSpacingContBuildUp, 100); // stored before the rules
    messages_.boxes.enqueue(MsgResult::Yes);
    form->ButtonsFrame1btnOkClick();
    EXPECT_EQ(reports_, 1);
    ASSERT_TRUE(ComprLastResult);
    EXPECT_TRUE(ComprLastResult->rows[2].performed);
    // A refused value stays in the edit and in the program state.
    form->LabeledMeasureEdit1->SetNumber(20);
    form->ButtonsFrame1btnOkClick();
    EXPECT_EQ(reports_, 1);
    EXPECT_EQ(messages_.boxes.shown().back().text, QStringLiteral("Invalid range of Member Length L\nAccepted: 0.2 < L ≤ 20 m"));
    EXPECT_EQ(MemberLength, 20);
}

TEST_F(MemberComprFormTest, ALimitTextThatIsNoNumberIsAConversionError)
{
    auto form = open(3);
    form->ComboBox2->setEditText(QStringLiteral("abc"));
    form->ButtonsFrame1btnOkClick();
    EXPECT_EQ(reports_, 0);
    ASSERT_FALSE(messages_.boxes.shown().isEmpty());
}

} // namespace

TEST_F(MemberComprFormTest, UnitLabelsHaveRoomAndSignsCloseTheirRuns)
{
    for (std::uint8_t code = 1; code <= 4; ++code) {
        setDouble(code % 2 == 0);
        auto form = open(code);
        QCoreApplication::processEvents();
        const QStringList crowded = CrowdedUnitLabels(*form);
        EXPECT_TRUE(crowded.isEmpty()) << int(code) << ": " << crowded.join(QStringLiteral("; ")).toStdString();
        const QStringList signs = SignsWithOpenRuns(*form);
        EXPECT_TRUE(signs.isEmpty()) << int(code) << ": " << signs.join(QStringLiteral("; ")).toStdString();
    }
}

namespace {

// Every input of the four code pages within its range, so that only the
// value a case changes is refused.
void validInputs(TMemberComprForm &f)
{
    f.LabeledMeasureEdit1->SetNumber(300);
    for (TLabeledMeasureEdit *force : {f.LabeledMeasureEdit2, f.LabeledMeasureEdit3, f.LabeledMeasureEdit4, f.LabeledMeasureEdit14})
        force->SetNumber(50);
    for (TNumberEdit *factor : {f.NumberEdit3, f.NumberEdit4, f.NumberEdit6, f.NumberEdit5, f.NumberEdit9, f.NumberEdit10,
                                f.NumberEdit1, f.NumberEdit2, f.NumberEdit13, f.NumberEdit12, f.NumberEdit11,
                                f.NumberEdit8, f.NumberEdit7, f.NumberEdit15, f.NumberEdit14})
        factor->SetNumber(1);
    for (TLabeledMeasureEdit *length : {f.LabeledMeasureEdit7, f.LabeledMeasureEdit8, f.LabeledMeasureEdit9,
                                        f.LabeledMeasureEdit10, f.LabeledMeasureEdit17, f.LabeledMeasureEdit18})
        length->SetNumber(300);
    for (TLabeledMeasureEdit *mcr : {f.LabeledMeasureEdit5, f.LabeledMeasureEdit15, f.LabeledMeasureEdit13})
        mcr->SetNumber(1000);
    f.LabeledMeasureEdit6->SetNumber(20);  // a ≤ max(Lx, Ly)
    f.LabeledMeasureEdit16->SetNumber(50); // l1 ≤ L
    f.LabeledMeasureEdit12->SetNumber(1.4);
    f.LabeledMeasureEdit11->SetNumber(50);
    f.ComboBox2->setEditText(QStringLiteral("200"));
    f.ComboBox3->setEditText(QStringLiteral("200"));
}

} // namespace

// In US units the accepted range is written in the unit beside the field:
// 20 < L ≤ 2000 cm reads 0.6562 < L ≤ 65.61 ft, rounded inwards so that the
// bounds written are accepted.
TEST_F(MemberComprFormTest, AUsRangeMessageNamesTheRangeInTheFieldsUnit)
{
    DM->SelectUnitsSystem(TUnitsSystem::USunits);
    setDouble(true);
    auto form = open(2);
    validInputs(*form);
    ASSERT_EQ(form->LabeledMeasureEdit8->Measure()->Symbol(), QStringLiteral("ft"));
    form->LabeledMeasureEdit8->SetNumber(10); // Ly = 10 cm
    form->ButtonsFrame1btnOkClick();
    EXPECT_EQ(reports_, 0);
    ASSERT_EQ(messages_.boxes.shown().size(), 1);
    EXPECT_EQ(messages_.boxes.shown()[0].text.toStdString(),
              (ColumnTexts::lyRange() + QStringLiteral("\nAccepted: 0.6562 < value ≤ 65.61 ft")).toStdString());
    // The bounds as written are accepted.
    for (const double feet : {0.6562, 65.61}) {
        messages_.boxes.clear();
        form->LabeledMeasureEdit8->setText(QString::number(feet));
        form->ButtonsFrame1btnOkClick();
        for (const MessageRequest &m : messages_.boxes.shown())
            EXPECT_FALSE(m.text.startsWith(ColumnTexts::lyRange())) << feet;
    }
    DM->SelectUnitsSystem(TUnitsSystem::SIunits);
}

// Mcr has no upper bound, yet a moment typed in kN·m at the top of the
// number range, 10^308 kN·m = 10^310 kN·cm, lies beyond the largest number
// in the base unit: it is refused with the Mcr message and nothing is
// calculated.
TEST_F(MemberComprFormTest, AnMcrThatOverflowsTheBaseUnitIsRefused)
{
    RestoreOnExit<int> mode{DetermMcr};
    DetermMcr = 2;
    auto form = open(1);
    validInputs(*form);
    DM->mMoments->SetMeasureListIndex(1);
    ASSERT_EQ(form->LabeledMeasureEdit5->Measure()->Symbol(), QStringLiteral("kN·m"));
    form->LabeledMeasureEdit5->setText(QStringLiteral("1") + QString(308, QLatin1Char('0')));
    form->ButtonsFrame1btnOkClick();
    EXPECT_EQ(reports_, 0);
    ASSERT_EQ(messages_.boxes.shown().size(), 1);
    EXPECT_EQ(messages_.boxes.shown()[0].text.section(QLatin1Char('\n'), 0, 0), ColumnTexts::mcrValue());
    EXPECT_EQ(form->focusWidget(), form->LabeledMeasureEdit5);
}

// A refused value names its accepted range, and the field that holds it
// comes into view with the focus and its text selected, also where one
// range serves several fields (ky and kz, μx and μy on two pages, the AISI
// lengths).
TEST_F(MemberComprFormTest, ARefusedValueNamesItsRangeAndFocusesItsField)
{
    struct Case {
        const char *name;
        std::uint8_t code;
        bool dbl;
        QWidget *(*refuse)(TMemberComprForm &); // puts the refused value in, gives its field
        QString (*message)();
        const char *range;
    };
    const Case cases[] = {
        {"EC3 ky", 1, false, [](TMemberComprForm &f) -> QWidget * { f.NumberEdit3->SetNumber(0.4); return f.NumberEdit3; },
         &ColumnTexts::kyRange, "0.5 ≤ value ≤ 3"},
        {"EC3 kz", 1, false, [](TMemberComprForm &f) -> QWidget * { f.NumberEdit4->SetNumber(3.5); return f.NumberEdit4; },
         &ColumnTexts::kzRange, "0.5 ≤ value ≤ 3"},
        {"EC3 λu", 1, false,
         [](TMemberComprForm &f) -> QWidget * { f.ComboBox2->setEditText(QStringLiteral("40")); return f.ComboBox2; },
         &ColumnTexts::limitSlenderness, "50 ≤ λu ≤ 700"},
        {"SP16 μy", 3, false, [](TMemberComprForm &f) -> QWidget * { f.NumberEdit2->SetNumber(4); return f.NumberEdit2; },
         &ColumnTexts::kyRange, "0.3 ≤ μ ≤ 3"},
        {"SP16 γc strength", 3, false,
         [](TMemberComprForm &f) -> QWidget * { f.NumberEdit7->SetNumber(0.4); return f.NumberEdit7; },
         &ColumnTexts::gammaCRange, "0.5 ≤ γc ≤ 3"},
        {"SP260 μx", 4, false, [](TMemberComprForm &f) -> QWidget * { f.NumberEdit13->SetNumber(0.2); return f.NumberEdit13; },
         &ColumnTexts::miuXRange, "0.3 ≤ μ ≤ 3"},
        {"SP260 μy", 4, false, [](TMemberComprForm &f) -> QWidget * { f.NumberEdit12->SetNumber(3.1); return f.NumberEdit12; },
         &ColumnTexts::miuYRange, "0.3 ≤ μ ≤ 3"},
        {"SP260 lef,y1", 4, true,
         [](TMemberComprForm &f) -> QWidget * { f.LabeledMeasureEdit18->SetNumber(5); return f.LabeledMeasureEdit18; },
         &ColumnTexts::partLength, "0.05 < value ≤ 20 m"},
        {"AISI Ly", 2, true,
         [](TMemberComprForm &f) -> QWidget * { f.LabeledMeasureEdit8->SetNumber(20); return f.LabeledMeasureEdit8; },
         &ColumnTexts::lyRange, "0.2 < value ≤ 20 m"},
        {"AISI Lt", 2, true,
         [](TMemberComprForm &f) -> QWidget * { f.LabeledMeasureEdit9->SetNumber(2500); return f.LabeledMeasureEdit9; },
         &ColumnTexts::ltRange, "0.2 < value ≤ 20 m"},
        {"AISI s above max(Lx, Ly)", 2, true,
         [](TMemberComprForm &f) -> QWidget * {
             f.CheckBox2->setChecked(true);
             f.LabeledMeasureEdit11->SetNumber(301);
             return f.LabeledMeasureEdit11;
         },
         &ColumnTexts::holeSpacing, "5 ≤ s ≤ 300 cm"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setDouble(c.dbl);
        auto form = open(c.code);
        validInputs(*form);
        QWidget *field = c.refuse(*form);
        form->Edit1->setFocus();
        messages_.boxes.clear();
        form->ButtonsFrame1btnOkClick();
        EXPECT_EQ(reports_, 0);
        ASSERT_EQ(messages_.boxes.shown().size(), 1);
        EXPECT_EQ(messages_.boxes.shown()[0].text.toStdString(),
                  (c.message() + QStringLiteral("\nAccepted: ") + QString::fromUtf8(c.range)).toStdString());
        // A range with a unit is written in the unit shown beside the field.
        if (const auto *measured = qobject_cast<const TMeasureEdit *>(field); measured && measured->Measure())
            EXPECT_TRUE(QString::fromUtf8(c.range).endsWith(QLatin1Char(' ') + measured->Measure()->Symbol())) << c.range;
        EXPECT_TRUE(field->isVisible());
        ASSERT_NE(form->focusWidget(), nullptr);
        EXPECT_TRUE(form->focusWidget() == field || field->isAncestorOf(form->focusWidget()))
            << form->focusWidget()->metaObject()->className();
        auto *edit = qobject_cast<QLineEdit *>(field);
        if (auto *box = qobject_cast<QComboBox *>(field))
            edit = box->lineEdit();
        ASSERT_NE(edit, nullptr);
        EXPECT_FALSE(edit->text().isEmpty());
        EXPECT_EQ(edit->selectedText(), edit->text());
    }
}

// A steel outside the accepted strengths, typed in the unit the steel
// fields show, is refused with the strength's message before any engine
// call and its field takes the focus with its text selected (fy 350 / fu 450
// typed as kN/cm² is the N/mm² figure of a 35 / 45 steel); the bounds as the
// messages write them are accepted and the run goes on to the engine.
TEST_F(MemberComprFormTest, ASteelOutsideTheAcceptedStrengthsIsRefusedBeforeTheEngine)
{
    using namespace steel_cases;
    const auto calculate = [&](TMemberComprForm &form, const char *fy, const char *fu) {
        validInputs(form);
        form.SelectSteelFrame1->edtFy->setText(QLatin1String(fy));
        form.SelectSteelFrame1->edtFu->setText(QLatin1String(fu));
        form.Edit1->setFocus();
        messages_.boxes.clear();
        engineCalls().clear();
        form.ButtonsFrame1btnOkClick();
    };
    for (const RefusedPair &c : RefusedPairs) {
        SCOPED_TRACE(std::string(c.fy) + " / " + c.fu + " " + c.unit->name);
        SteelUnitScope units(*c.unit);
        auto form = open(CodeEC3);
        calculate(*form, c.fy, c.fu);
        ASSERT_EQ(messages_.boxes.shown().size(), 1);
        EXPECT_EQ(messages_.boxes.shown()[0].text, RefusalText(c.refusal, *c.unit));
        EXPECT_TRUE(engineCalls().empty());
        QLineEdit *field = c.atFu ? form->SelectSteelFrame1->edtFu : form->SelectSteelFrame1->edtFy;
        EXPECT_EQ(form->focusWidget(), field);
        EXPECT_EQ(field->selectedText(), field->text());
    }
    EXPECT_EQ(reports_, 0);
    for (const SteelUnit *unit : SteelUnits)
        for (const AcceptedPair &p : AcceptedPairs(*unit)) {
            SCOPED_TRACE(std::string(p.fy) + " / " + p.fu + " " + unit->name);
            SteelUnitScope units(*unit);
            auto form = open(CodeEC3);
            calculate(*form, p.fy, p.fu);
            for (const MessageRequest &m : messages_.boxes.shown())
                EXPECT_FALSE(IsSteelRefusal(m.text)) << m.text.toStdString();
            EXPECT_FALSE(engineCalls().empty());
        }
}
