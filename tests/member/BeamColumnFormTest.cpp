// The Beam-Column window and its two dialogs offscreen: the load level
// follows the section kind, ψ outside [−1, 1] is refused, "Meff = Mbuckl"
// at opening, the SP 16 enable matrix, fixed pages, and a report that does
// not follow the window after the calculation.
#include <QCheckBox>
#include <QComboBox>
#include <QStackedWidget>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "BeamColumnFixture.h"
#include "../report/ReportTestSupport.h"
#include "../section/DataModuleFixture.h"
#include "../section/SectionStateGuard.h"
#include "beamcolumn/BeamColumnReport.h"
#include "beamcolumn/BeamColumnState.h"
#include "beamcolumn/MBCMomentDiagramForm.h"
#include "beamcolumn/MemberBeamColumnForm.h"
#include "model/CurrentProfileWork.h"
#include "model/ProgramState.h"
#include "widgets/MeasureEdit.h"

using namespace bc_test;

namespace {

struct FormFixture : ::testing::Test {
    QTemporaryDir dir;
    DataModuleScope dm;
    SectionStateGuard guard;
    ScopedScriptedMessages msgs;
    int loadLevel = LoadLevel, diagram = MomentDiagramKind, loading = TypeOfLoadingSP;
    TBeamColumnInput remembered = BeamColumnRemembered;

    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
        useProfile(2);
        CurrentSteel = {QStringLiteral("EN"), QStringLiteral("EN 10346"), QStringLiteral("S350GD"), 35, 42};
    }
    void TearDown() override
    {
        LoadLevel = loadLevel;
        MomentDiagramKind = diagram;
        TypeOfLoadingSP = loading;
        BeamColumnRemembered = remembered;
    }
    static void useProfile(int aSingleDouble)
    {
        TProfile p;
        p.ProfileName = QStringLiteral("C200");
        p.KeyInp = true;
        p.SingleDouble = std::int16_t(aSingleDouble);
        if (aSingleDouble == 2) {
            p.ProfileType = TProfileType::DoubleLippedChannelFlate;
            p.DoubleLippedChannelFlate = {hg, tg, bg, cg, rr, 0};
        } else {
            p.ProfileType = TProfileType::LippedChannelFlate;
            p.LippedChannelFlate = {hg, tg, bg, bg, cg, cg, 90, 90, rr, rr, rr, rr};
        }
        CurrentProfile = p;
        ApplyCurrentProfile();
    }
};

} // namespace

TEST_F(FormFixture, LoadLevelFollowsTheSectionKind)
{
    LoadLevel = 11;
    TMemberBeamColumnForm form;
    form.FormShow();
    EXPECT_EQ(LoadLevel, 31);
    useProfile(1);
    form.AfterProfileChange(2);
    EXPECT_EQ(LoadLevel, 11);
    EXPECT_EQ(form.PageControl2->currentIndex(), 0);
    useProfile(2);
    form.AfterProfileChange(1);
    EXPECT_EQ(LoadLevel, 31);
    EXPECT_EQ(form.PageControl2->currentIndex(), 1);
}

TEST_F(FormFixture, MomentDiagramRefusesPsiAboveOneAndKeepsTheKind)
{
    MomentDiagramKind = 3;
    TMBCMomentDiagramForm dialog;
    dialog.FormShow();
    EXPECT_EQ(dialog.ListView1->currentRow(), 2);
    dialog.ListView1->setCurrentRow(0);
    EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.TabSheet1);
    dialog.NumberEdit1->setText(QStringLiteral("1.01"));
    dialog.ButtonsFrame1btnOkClick();
    ASSERT_EQ(msgs.boxes.shown().size(), 1u);
    EXPECT_EQ(msgs.boxes.shown()[0].text, QStringLiteral("Invalid value of a factor"));
    EXPECT_EQ(MomentDiagramKind, 3);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    dialog.NumberEdit1->setText(QStringLiteral("-1"));
    dialog.ButtonsFrame1btnOkClick();
    EXPECT_EQ(MomentDiagramKind, 1);
    EXPECT_EQ(BeamColumnRemembered.MomentDiagramPsi, -1);
}

TEST_F(FormFixture, SP16PageAtOpeningAndItsEnableMatrix)
{
    Norms = CodeSP16;
    TypeOfLoadingSP = 1;
    TMemberBeamColumnForm form;
    form.CheckBox1->setChecked(false);
    form.FormShow();
    EXPECT_TRUE(form.CheckBox1->isChecked()); // "Meff = Mbuckl" at every opening
    EXPECT_EQ(form.ctrlNorms->currentIndex(), 2);
    EXPECT_EQ(form.PageControl1->currentIndex(), 1);
    // Loading 1: the eccentricity only.
    EXPECT_TRUE(form.LabeledMeasureEdit15->isEnabled());
    for (QWidget *w : {static_cast<QWidget *>(form.LabeledMeasureEdit16), static_cast<QWidget *>(form.LabeledMeasureEdit17),
                       static_cast<QWidget *>(form.LabeledMeasureEdit18), static_cast<QWidget *>(form.LabeledMeasureEdit22),
                       static_cast<QWidget *>(form.CheckBox1), static_cast<QWidget *>(form.CheckBox2)})
        EXPECT_FALSE(w->isEnabled());
    // Loading 2: the moments; M.eff follows "Meff = Mbuckl", M.str the strength box.
    form.RadioButton2->setChecked(true);
    form.RadioButton2Click();
    EXPECT_EQ(TypeOfLoadingSP, 2);
    EXPECT_FALSE(form.LabeledMeasureEdit15->isEnabled());
    EXPECT_TRUE(form.LabeledMeasureEdit16->isEnabled());
    EXPECT_TRUE(form.LabeledMeasureEdit22->isEnabled());
    EXPECT_FALSE(form.LabeledMeasureEdit18->isEnabled());
    EXPECT_FALSE(form.LabeledMeasureEdit17->isEnabled());
    EXPECT_FALSE(form.LabeledMeasureEdit20->isEnabled());
    form.CheckBox1->setChecked(false);
    form.CheckBox1Click();
    EXPECT_TRUE(form.LabeledMeasureEdit18->isEnabled());
    form.CheckBox2->setChecked(true);
    form.CheckBox2Click();
    EXPECT_TRUE(form.LabeledMeasureEdit17->isEnabled());
    form.CheckBox3->setChecked(true);
    form.CheckBox3Click();
    EXPECT_TRUE(form.LabeledMeasureEdit20->isEnabled());
    // Back to loading 1.
    form.RadioButton1->setChecked(true);
    form.RadioButton1Click();
    EXPECT_TRUE(form.LabeledMeasureEdit15->isEnabled());
    EXPECT_FALSE(form.LabeledMeasureEdit17->isEnabled());
    EXPECT_FALSE(form.LabeledMeasureEdit20->isEnabled());
    // The list row stays within the 19 items.
    form.ComboBox1->setCurrentIndex(-1);
    form.ComboBox1Select();
    EXPECT_EQ(BeamColumnRemembered.LimitSlendernessIndexSP16, 0);
}

TEST_F(FormFixture, NoPageCanBeChangedByTheUser)
{
    Norms = CodeEC3;
    TMemberBeamColumnForm form;
    form.FormShow();
    for (QTabWidget *p : {form.ctrlNorms, form.PageControl1, form.PageControl2, form.PageControl3, form.PageControl4})
        EXPECT_FALSE(p->tabBar()->isEnabled());
    EXPECT_EQ(form.ctrlNorms->currentIndex(), 0);
}

// The report is written from the result of the run: controls changed after
// it do not reach it.
TEST_F(FormFixture, ReportDoesNotFollowTheWindowAfterTheCalculation)
{
    recorder() = Recorder{};
    const TEngineProcedures engine = recordingEngine();
    ScopedEngineProcedures installed(engine);
    Norms = CodeSP16;
    TypeOfLoadingSP = 2;
    TMemberBeamColumnForm form;
    form.FormShow();
    form.LabeledMeasureEdit1->SetNumber(300);
    form.LabeledMeasureEdit6->SetNumber(60);
    form.LabeledMeasureEdit2->SetNumber(300);
    form.LabeledMeasureEdit4->SetNumber(150);
    form.LabeledMeasureEdit16->SetNumber(300);
    form.LabeledMeasureEdit22->SetNumber(300);
    form.LabeledMeasureEdit23->SetNumber(150);
    form.CheckBox2->setChecked(true);
    form.CheckBox2Click();
    form.LabeledMeasureEdit17->SetNumber(320);
    ASSERT_TRUE(form.Calculate()) << (msgs.boxes.shown().isEmpty() ? "" : msgs.boxes.shown().back().text.toStdString());
    const auto result = form.LastResult();
    // The window changes afterwards.
    form.CheckBox2->setChecked(false);
    form.CheckBox3->setChecked(true);
    form.RadioButton1->setChecked(true);
    form.LabeledMeasureEdit16->SetNumber(999);
    RecordingTemplate t;
    BeamColumnPutGeneralData(*result, t);
    ASSERT_NE(t.find(QStringLiteral("M_buckl"), QStringLiteral("Val")), nullptr);
    EXPECT_EQ(t.find(QStringLiteral("M_buckl"), QStringLiteral("Val"))->value, 300);
    ASSERT_NE(t.find(QStringLiteral("M_prochn"), QStringLiteral("Val")), nullptr);
    EXPECT_EQ(t.find(QStringLiteral("M_prochn"), QStringLiteral("Val"))->value, 320);
    EXPECT_NE(t.find(QStringLiteral("Double_Radio2_Check3"), QStringLiteral("Del")), nullptr);
    EXPECT_EQ(t.find(QStringLiteral("DesigTypeComprBend_2"), QStringLiteral("Del")), nullptr);
    recorder() = Recorder{};
}
