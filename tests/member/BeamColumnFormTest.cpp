// The Beam-Column window and its two dialogs offscreen: the load level
// follows the section kind, ψ outside [−1, 1] is refused, "Meff = Mbuckl"
// at opening, the SP 16 enable matrix, fixed pages, a report that does not
// follow the window after the calculation, the preset lists, the help
// buttons, the focus on a non-number and the hole question after a profile
// change.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "BeamColumnFixture.h"
#include "../RecordingHelpViewer.h"
#include "../SteelStrengthCases.h"
#include "../UnitLabelRoom.h"
#include "../report/ReportTestSupport.h"
#include "../section/DataModuleFixture.h"
#include "../section/SectionStateGuard.h"
#include <QRegularExpression>

#include "beamcolumn/BeamColumnReport.h"
#include "beamcolumn/BeamColumnState.h"
#include "beamcolumn/BeamColumnTexts.h"
#include "beamcolumn/MBCMomentDiagramForm.h"
#include "beamcolumn/MomentDiagramPicture.h"
#include "beamcolumn/MemberBeamColumnForm.h"
#include "model/CurrentProfileWork.h"
#include "model/ProgramFile.h"
#include "model/ProgramState.h"
#include "section/select/HoleArrangement.h"
#include "section/select/HoleDataPanel.h"
#include "section/select/SelectSteelFrame.h"
#include "widgets/HelpKeywords.h"
#include "widgets/HelpModule.h"
#include "widgets/MeasureEdit.h"
#include "widgets/NumberDropDownBox.h"
#include "widgets/SignLabel.h"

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

// SP 260 page: the buckling lengths or the factors μx, μy are live, whichever
// is chosen; the others grey, as on the EC3 page.
TEST_F(FormFixture, Sp260BucklingLengthsOrFactorsWhicheverIsChosen)
{
    Norms = CodeSP260;
    useProfile(2);
    TMemberBeamColumnForm form;
    form.show();
    for (QRadioButton *choice : {form.RadioButton21, form.RadioButton24, form.RadioButton21}) {
        choice->click();
        const bool factors = choice == form.RadioButton24;
        EXPECT_EQ(form.NumberEdit27->isEnabled(), factors);
        EXPECT_EQ(form.NumberEdit28->isEnabled(), factors);
        EXPECT_EQ(form.LabeledMeasureEdit42->isEnabled(), !factors);
        EXPECT_EQ(form.LabeledMeasureEdit41->isEnabled(), !factors);
    }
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
    EXPECT_EQ(msgs.boxes.shown()[0].text, QStringLiteral("Invalid value of a factor\nAccepted: -1 ≤ ψ ≤ 1"));
    EXPECT_EQ(dialog.focusWidget(), dialog.NumberEdit1);
    EXPECT_EQ(MomentDiagramKind, 3);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    dialog.NumberEdit1->setText(QStringLiteral("-1"));
    dialog.ButtonsFrame1btnOkClick();
    EXPECT_EQ(MomentDiagramKind, 1);
    EXPECT_EQ(BeamColumnRemembered.MomentDiagramPsi, -1);
}

// EN 1993-1-1 Table A.2: kind 3 takes Cmy,0 = 1 - 0.18 N/Ncr (point load at
// mid-span, a triangle), kind 4 takes 1 + 0.03 N/Ncr (uniform load, a parabola).
// A quarter along the member the triangle's edge lies at y 21.5 and the
// parabola's at y 16.25, so the picture the user picks shows its own diagram.
TEST_F(FormFixture, MomentDiagramPicturesShowTheLoadOfTheirFactor)
{
    TMBCMomentDiagramForm dialog;
    const auto inked = [](const QImage &img, int y) {
        const QColor c = img.pixelColor(35, y);
        return c.blue() > 150 && c.red() < 150;
    };
    const QImage point = dialog.DiagramImage(2), uniform = dialog.DiagramImage(3);
    ASSERT_FALSE(point.isNull());
    ASSERT_FALSE(uniform.isNull());
    EXPECT_TRUE(inked(point, 21) || inked(point, 22));
    EXPECT_FALSE(inked(point, 16));
    EXPECT_TRUE(inked(uniform, 16) || inked(uniform, 17));
    EXPECT_FALSE(inked(uniform, 21));
}

namespace {

// Blue pixels of the moment diagram at its right end, above and below the member.
std::pair<int, int> rightEndMoment(const QImage &aImage)
{
    int above = 0, below = 0;
    for (int x = MomentDiagramRightX - 12; x < MomentDiagramRightX - 2; ++x)
        for (int y = 0; y < aImage.height(); ++y) {
            const QColor c = aImage.pixelColor(x, y);
            const bool filled = c.blue() > 150 && c.red() < 230 && c.red() < c.blue();
            if (filled && y < MomentDiagramAxisY - 2) ++above;
            if (filled && y > MomentDiagramAxisY + 2) ++below;
        }
    return {above, below};
}

} // namespace

TEST_F(FormFixture, TheLinearMomentDiagramFollowsPsi)
{
    // ψ = 1: the same moment at both ends, drawn on one side; ψ = -1: the
    // other end on the other side; ψ = 0: nothing at the right end.
    const auto [sameAbove, sameBelow] = rightEndMoment(LinearMomentDiagramPicture(1.0));
    const auto [antiAbove, antiBelow] = rightEndMoment(LinearMomentDiagramPicture(-1.0));
    const auto [zeroAbove, zeroBelow] = rightEndMoment(LinearMomentDiagramPicture(0.0));
    EXPECT_GT(sameAbove, 50);
    EXPECT_EQ(sameBelow, 0);
    EXPECT_GT(antiBelow, 50);
    EXPECT_EQ(antiAbove, 0);
    EXPECT_LT(zeroAbove + zeroBelow, sameAbove / 4) << "ψ = 0: the diagram closes at the right end";

    // The window's picture and the report's are drawn for the ψ entered.
    Norms = 1;
    MomentDiagramKind = 1;
    BeamColumnRemembered.MomentDiagramPsi = 1.0;
    TMemberBeamColumnForm form;
    form.FormShow();
    EXPECT_EQ(form.Image12->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              LinearMomentDiagramPicture(1.0));
    BeamColumnRemembered.MomentDiagramPsi = -0.5;
    form.AfterMomentDiagram();
    EXPECT_EQ(form.Image12->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              LinearMomentDiagramPicture(-0.5));
    // The other diagrams keep their pictures.
    MomentDiagramKind = 3;
    form.AfterMomentDiagram();
    EXPECT_EQ(form.Image12->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              form.MomentDiagramForm->DiagramImage(2).convertToFormat(QImage::Format_RGB32));
}

TEST_F(FormFixture, SymbolCaptionsAreDrawnInTheirNotation)
{
    // No caption of the window shows the raw notation ("C.m", "L.crLT").
    for (std::uint8_t code = 1; code <= 4; ++code) {
        Norms = code;
        TMemberBeamColumnForm form;
        form.FormShow();
        for (const QLabel *label : form.findChildren<QLabel *>()) {
            if (qobject_cast<const TCustomSignLabel *>(label))
                continue;
            const QString text = label->text();
            EXPECT_FALSE(QRegularExpression(QStringLiteral("^[A-Za-zλγμψ]\\.[A-Za-z]")).match(text).hasMatch())
                << int(code) << ": " << text.toStdString();
        }
        QStringList signs;
        for (const TSignLabel *label : form.findChildren<TSignLabel *>())
            signs << label->text();
        if (code == 2)
            EXPECT_TRUE(signs.contains(QStringLiteral("C.m")));
        if (code == 1 || code == 4)
            EXPECT_TRUE(signs.contains(QStringLiteral("L.cr,LT"))) << int(code);
        EXPECT_FALSE(signs.contains(QStringLiteral("L.crLT")));
    }
}

TEST_F(FormFixture, MomentDiagramUnitsHaveRoom)
{
    TMBCMomentDiagramForm dialog;
    dialog.show();
    dialog.ListView1->setCurrentRow(1); // the general case: moment and deflection
    QCoreApplication::processEvents();
    const QStringList crowded = CrowdedUnitLabels(dialog);
    EXPECT_TRUE(crowded.isEmpty()) << crowded.join(QStringLiteral("; ")).toStdString();
    for (TLabeledMeasureEdit *edit : {dialog.LabeledMeasureEdit1, dialog.LabeledMeasureEdit2}) {
        const QLabel *unit = edit->EditLabel();
        EXPECT_GE(unit->width(), unit->fontMetrics().horizontalAdvance(unit->text())) << unit->text().toStdString();
        EXPECT_LE(unit->geometry().right(), unit->parentWidget()->width()) << "the unit inside the page";
    }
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

namespace {

TNumberDropDownBox *presetsOf(const TMemberBeamColumnForm &aForm, const TNumberEdit *aEdit)
{
    for (TNumberDropDownBox *box : aForm.findChildren<TNumberDropDownBox *>())
        if (box->LinkedEdit() == aEdit) return box;
    return nullptr;
}

} // namespace

// Every factor edit offers its presets; choosing one writes it into the edit.
TEST_F(FormFixture, PresetListsOfTheFactorEdits)
{
    TMemberBeamColumnForm form;
    form.FormShow();
    const std::vector<double> k{0.5, 0.7, 1.0};
    const std::vector<double> kAisi{0.5, 0.65, 0.7, 0.75, 0.8, 1.0, 1.2, 2.0, 2.1};
    const std::vector<double> ctf{1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2};
    const std::vector<double> gammaC{0.75, 0.8, 0.85, 0.9, 0.95, 1.0, 1.05, 1.1, 1.15, 1.2};
    const std::vector<double> holes(HoleDiameters.begin(), HoleDiameters.end());
    const struct {
        const char *name;
        TNumberEdit *edit;
        const std::vector<double> &presets;
    } cases[] = {
        {"EC3 k.y", form.NumberEdit5, k},        {"EC3 k.z", form.NumberEdit7, k},
        {"EC3 single k", form.NumberEdit3, k},   {"EC3 single k.w", form.NumberEdit4, k},
        {"EC3 double k", form.NumberEdit6, k},   {"EC3 double k.w", form.NumberEdit2, k},
        {"AISI K.x", form.NumberEdit14, kAisi},  {"AISI K.y", form.NumberEdit15, kAisi},
        {"AISI K.t", form.NumberEdit16, kAisi},  {"AISI C.TF", form.NumberEdit17, ctf},
        {"AISI hole", form.LabeledMeasureEdit35, holes},
        {"SP16 γc buckling", form.NumberEdit8, gammaC}, {"SP16 γc strength", form.NumberEdit1, gammaC},
        {"SP260 μ.x", form.NumberEdit27, k},     {"SP260 μ.y", form.NumberEdit28, k},
        {"SP260 γc buckling", form.NumberEdit29, gammaC}, {"SP260 γc strength", form.NumberEdit30, gammaC},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TNumberDropDownBox *box = presetsOf(form, c.edit);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Items(), c.presets);
        EXPECT_EQ(box->count(), int(c.presets.size()));
        const int last = int(c.presets.size()) - 1;
        box->DropDownSelect(last);
        EXPECT_DOUBLE_EQ(c.edit->GetNumber(), c.presets[last]);
    }
    // Values that have no preset list keep a plain edit.
    for (TNumberEdit *plain : {form.NumberEdit9, form.NumberEdit12, form.NumberEdit25})
        EXPECT_EQ(presetsOf(form, plain), nullptr);
}

// Each help button opens the manual at its own place, and F1 in the edit
// it explains opens the same place.
TEST_F(FormFixture, HelpButtonsOpenTheManualAtTheirKeywords)
{
    const bool useViewer = UseSumatraPDF;
    const QString viewerPath = ExeSumatraPDF;
    const auto calls = InstallRecordingHelpViewer(dir);

    Norms = CodeEC3;
    TMemberBeamColumnForm form;
    form.show();
    QStringList keywords;
    for (QToolButton *button : form.HelpButtons) {
        const QString keyword = HelpKeywordOf(button);
        keywords << keyword;
        calls->clear();
        button->click();
        ASSERT_EQ(calls->size(), 1) << keyword.toStdString();
        EXPECT_EQ(calls->at(0).first(), QStringLiteral("--named-dest=") + keyword);
    }
    keywords.removeDuplicates();
    keywords.sort();
    EXPECT_EQ(keywords, (QStringList{"MemberBeamColumnFC1", "MemberBeamColumnFC1SP260", "MemberBeamColumnFC2",
                                     "MemberBeamColumnFC2SP260", "MemberBeamColumnFC3", "MemberBeamColumnFC3SP260",
                                     "MemberBeamColumnFMeff", "MemberBeamColumnFMx", "MemberBeamColumnFfib",
                                     "MemberBeamColumnMABC"}));
    // F1 in the double page's C.1 edit; a control without its own keyword
    // takes the window's, which names the code.
    calls->clear();
    QTest::keyClick(form.NumberEdit12, Qt::Key_F1);
    ASSERT_EQ(calls->size(), 1);
    EXPECT_EQ(calls->at(0).first(), QStringLiteral("--named-dest=MemberBeamColumnFC1"));
    EXPECT_EQ(HelpKeywordFor(form.LabeledMeasureEdit3), QStringLiteral("MemberBeamColumnFormEC3"));
    EXPECT_TRUE(msgs.boxes.shown().isEmpty());
    UseSumatraPDF = useViewer;
    ExeSumatraPDF = viewerPath;
}

// A text that is no number ends the calculation with the conversion error,
// and the edit that holds it takes the focus, on every code's page.
TEST_F(FormFixture, NonNumberShowsItsErrorAndTakesTheFocus)
{
    struct Case {
        std::uint8_t norms;
        TNumberEdit *TMemberBeamColumnForm::*edit;
    };
    for (const Case c : {Case{CodeEC3, &TMemberBeamColumnForm::NumberEdit12}, Case{CodeAISI, &TMemberBeamColumnForm::NumberEdit14},
                         Case{CodeSP16, &TMemberBeamColumnForm::NumberEdit8}, Case{CodeSP260, &TMemberBeamColumnForm::NumberEdit26}}) {
        SCOPED_TRACE(int(c.norms));
        Norms = c.norms;
        msgs.boxes.clear();
        TMemberBeamColumnForm form;
        form.show();
        TNumberEdit *edit = form.*(c.edit);
        form.LabeledMeasureEdit1->setFocus();
        edit->setText(QStringLiteral("0.7x"));
        EXPECT_FALSE(form.Calculate());
        ASSERT_EQ(msgs.boxes.shown().size(), 1);
        EXPECT_TRUE(msgs.boxes.shown()[0].text.startsWith(QStringLiteral("Invalid character at position 4."))) << msgs.boxes.shown()[0].text.toStdString();
        EXPECT_EQ(form.focusWidget(), edit);
        EXPECT_EQ(form.LastResult(), nullptr);
    }
    // The dialogs' own edits keep their own handling.
    TMemberBeamColumnForm form;
    EXPECT_FALSE(form.MomentDiagramForm->NumberEdit1->OnGetNumberError);
}

// Holes that no longer fit after a profile change bring the question:
// Yes resets them and rebuilds the panel, No keeps them for the hole dialog;
// holes that fit ask nothing.
TEST_F(FormFixture, ProfileChangeThatBreaksTheHolesAsks)
{
    Norms = CodeEC3;
    CurrentHoleArrangement.NumberHolesWeb = 1;
    CurrentHoleArrangement.HoleSpacingWeb[0] = 2 * hg; // beyond any web of this profile
    CurrentHoleArrangement.dia0w = CurrentHoleArrangement.dia0f = 1.4;
    HolesPresent = true;
    QString refusal;
    ASSERT_FALSE(CheckHoleArrangement(CurrentHoleArrangement, refusal));
    TMemberBeamColumnForm form;
    form.show();
    ASSERT_FALSE(form.panelWeakeningData->findChildren<TNameValueFrame *>().isEmpty());

    msgs.boxes.enqueue(MsgResult::No);
    EXPECT_TRUE(form.AfterProfileChange(2)); // No: the hole dialog is due
    ASSERT_EQ(msgs.boxes.shown().size(), 1);
    const MessageRequest question = msgs.boxes.shown()[0];
    EXPECT_EQ(question.text, refusal + QStringLiteral("\nReset Hole Arrangement?"));
    EXPECT_EQ(question.caption, QStringLiteral("Velmora"));
    EXPECT_EQ(question.buttons, MsgButtons(mbYes | mbNo));
    EXPECT_EQ(question.icon, MsgIcon::Information);
    EXPECT_EQ(CurrentHoleArrangement.NumberHolesWeb, 1);

    msgs.boxes.clear();
    msgs.boxes.enqueue(MsgResult::Yes);
    EXPECT_FALSE(form.AfterProfileChange(2)); // Yes: reset, no dialog
    EXPECT_EQ(msgs.boxes.shown().size(), 1);
    EXPECT_EQ(CurrentHoleArrangement.NumberHolesWeb, 0);
    EXPECT_FALSE(HolesPresent);
    EXPECT_TRUE(form.panelWeakeningData->findChildren<TNameValueFrame *>().isEmpty());

    msgs.boxes.clear();
    CurrentHoleArrangement.NumberHolesWeb = 1;
    CurrentHoleArrangement.HoleSpacingWeb[0] = 5;
    HolesPresent = true;
    ASSERT_TRUE(CheckHoleArrangement(CurrentHoleArrangement, refusal));
    EXPECT_FALSE(form.AfterProfileChange(2));
    EXPECT_TRUE(msgs.boxes.shown().isEmpty());
    EXPECT_EQ(CurrentHoleArrangement.NumberHolesWeb, 1);
}

// Every sign caption of the window closes its sub- and superscript runs, so
// the text after a subscript is not set low.
TEST_F(FormFixture, SignsCloseTheirRuns)
{
    for (std::uint8_t code = 1; code <= 4; ++code) {
        Norms = code;
        TMemberBeamColumnForm form;
        form.FormShow();
        const QStringList signs = SignsWithOpenRuns(form);
        EXPECT_TRUE(signs.isEmpty()) << int(code) << ": " << signs.join(QStringLiteral("; ")).toStdString();
    }
}

// SP 16, loading 2, through the real engine: the moment of mx below half of
// M.buckl is refused with its message and its field takes the focus (SP 16
// 9.2.6); half of M.buckl passes. Page (109) shows the m that gave mef
// (m·η = mef), page (111) the m.x of the out-of-plane check.
TEST_F(FormFixture, SP16MomentForMxNotBelowHalfOfMbucklAndTheInPlaneM)
{
    Norms = CodeSP16;
    TypeOfLoadingSP = 2;
    TMemberBeamColumnForm form;
    form.show();
    form.LabeledMeasureEdit1->SetNumber(300);
    form.LabeledMeasureEdit6->SetNumber(60);
    form.LabeledMeasureEdit2->SetNumber(300);
    form.LabeledMeasureEdit4->SetNumber(150);
    form.LabeledMeasureEdit16->SetNumber(300);
    form.LabeledMeasureEdit22->SetNumber(149.9);
    form.LabeledMeasureEdit23->SetNumber(150);
    form.CheckBox3->setChecked(false);
    form.LabeledMeasureEdit1->setFocus();
    EXPECT_FALSE(form.Calculate());
    ASSERT_FALSE(msgs.boxes.shown().isEmpty());
    EXPECT_EQ(msgs.boxes.shown().back().text, BeamColumnTexts::mxBelowHalf());
    EXPECT_TRUE(msgs.boxes.shown().back().text.contains(QStringLiteral("not less than half")));
    EXPECT_EQ(form.focusWidget(), form.LabeledMeasureEdit22);
    EXPECT_EQ(form.LastResult(), nullptr);

    msgs.boxes.clear();
    form.LabeledMeasureEdit22->SetNumber(150);
    ASSERT_TRUE(form.Calculate()) << (msgs.boxes.shown().isEmpty() ? "" : msgs.boxes.shown().back().text.toStdString());
    const auto r = form.LastResult();
    ASSERT_TRUE(r);
    // m = (|eN| + M/N)·Aeff/Wx,eff with M.buckl for (109) and M.x for (111).
    const TEffSectionPropertiesDouble &e = r->Eff.Double;
    const double eN = std::fabs(e.eeNy);
    const double m = (eN + 300.0 / 60) * e.AAeff / e.WWxupeff, mx = (eN + 150.0 / 60) * e.AAeff / e.WWxupeff;
    ASSERT_TRUE(r->rows[RowSP16_109].performed && r->rows[RowSP16_111].performed);
    RecordingTemplate summary;
    BeamColumnPutCheck(*r, summary, 0);
    RecordingTemplate p109, p111;
    BeamColumnPutCheck(*r, p109, RowSP16_109);
    BeamColumnPutCheck(*r, p111, RowSP16_111);
    for (const char *name : {"m", "eta", "mef"})
        ASSERT_NE(p109.find(QString::fromLatin1(name), QStringLiteral("Val")), nullptr) << name;
    const double m109 = p109.find(QStringLiteral("m"), QStringLiteral("Val"))->value;
    EXPECT_NEAR(m109, m, 1e-9);
    EXPECT_NEAR(m109 * p109.find(QStringLiteral("eta"), QStringLiteral("Val"))->value,
                p109.find(QStringLiteral("mef"), QStringLiteral("Val"))->value, 1e-12);
    ASSERT_NE(p111.find(QStringLiteral("m"), QStringLiteral("Val")), nullptr);
    EXPECT_NEAR(p111.find(QStringLiteral("m"), QStringLiteral("Val"))->value, mx, 1e-9);
}

// AISI: the pair's check P/Pa + M/Ma takes M without amplification, so the
// C.m list is greyed with its note (its value still read and checked), and
// the general page prints the note and no C.m.
TEST_F(FormFixture, AisiCmIsGreyedWithTheSecondOrderNote)
{
    Norms = CodeAISI;
    TMemberBeamColumnForm form;
    form.show();
    EXPECT_FALSE(form.ComboBox4->isEnabled());
    EXPECT_TRUE(form.LabelCmNote->isVisible());
    EXPECT_EQ(form.LabelCmNote->text(), QStringLiteral("not used: enter M as the required second-order moment"));
    form.ComboBox4->setEditText(QStringLiteral("0.05"));
    EXPECT_EQ(form.ReadInput().CmAISI, 0.05);
    // The P edit has the focus (the member length is hidden under AISI).
    EXPECT_EQ(form.focusWidget(), form.LabeledMeasureEdit5);

    TBeamColumnResult r;
    r.Norms = CodeAISI;
    r.SingleDouble = 2;
    r.In = baseInput();
    r.In.CmAISI = 0.85;
    RecordingTemplate t;
    BeamColumnPutGeneralData(r, t);
    EXPECT_EQ(t.find(QStringLiteral("CmAISI")), nullptr); // the shipped page holds the note only
}

// The member name, the commentary and the SP 260 M.cr entered here come back
// at the next opening; the Column task's critical moment is not shown.
TEST_F(FormFixture, NameCommentaryAndSP260McrSurviveReopening)
{
    const int determ = DetermMcrSP260;
    const double columnMcr = McrLT;
    Norms = CodeSP260;
    DetermMcrSP260 = 2;
    McrLT = 999; // the last column run's
    {
        TMemberBeamColumnForm form;
        form.show();
        EXPECT_EQ(form.LabeledMeasureEdit52->Number(), BeamColumnRemembered.McrINP);
        form.Edit1->setText(QStringLiteral("BC-7"));
        form.Edit2->setText(QStringLiteral("axis B/3"));
        form.LabeledMeasureEdit52->SetNumber(1234);
        form.Calculate(); // stored with the run, whatever its end
    }
    {
        TMemberBeamColumnForm form;
        form.show();
        EXPECT_EQ(form.Edit1->text(), QStringLiteral("BC-7"));
        EXPECT_EQ(form.Edit2->text(), QStringLiteral("axis B/3"));
        EXPECT_DOUBLE_EQ(form.LabeledMeasureEdit52->Number(), 1234);
    }
    EXPECT_EQ(McrLT, 999);
    DetermMcrSP260 = determ;
    McrLT = columnMcr;
}

namespace {

// Every input of the four code pages within its range, so that only the
// value a case changes is refused.
void validInputs(TMemberBeamColumnForm &f)
{
    const auto set = [](std::initializer_list<TNumberEdit *> aEdits, double aValue) {
        for (TNumberEdit *e : aEdits) e->SetNumber(aValue);
    };
    set({f.LabeledMeasureEdit1}, 300);
    set({f.LabeledMeasureEdit3, f.LabeledMeasureEdit5, f.LabeledMeasureEdit6, f.LabeledMeasureEdit43}, 50);
    // Lengths.
    set({f.LabeledMeasureEdit24, f.LabeledMeasureEdit25, f.LabeledMeasureEdit26, f.LabeledMeasureEdit27,
         f.LabeledMeasureEdit42, f.LabeledMeasureEdit41, f.LabeledMeasureEdit45, f.LabeledMeasureEdit46,
         f.LabeledMeasureEdit2, f.LabeledMeasureEdit4, f.LabeledMeasureEdit19, f.LabeledMeasureEdit29,
         f.LabeledMeasureEdit31, f.LabeledMeasureEdit33},
        300);
    // Moments.
    set({f.LabeledMeasureEdit28, f.LabeledMeasureEdit30, f.LabeledMeasureEdit44, f.LabeledMeasureEdit47,
         f.LabeledMeasureEdit52, f.LabeledMeasureEdit16, f.LabeledMeasureEdit17, f.LabeledMeasureEdit18,
         f.LabeledMeasureEdit22, f.LabeledMeasureEdit32, f.LabeledMeasureEdit37, f.LabeledMeasureEdit38,
         f.LabeledMeasureEdit39, f.LabeledMeasureEdit40},
        1000);
    // Eccentricities and the single section's moments.
    set({f.LabeledMeasureEdit7, f.LabeledMeasureEdit8, f.LabeledMeasureEdit9, f.LabeledMeasureEdit10,
         f.LabeledMeasureEdit11, f.LabeledMeasureEdit12, f.LabeledMeasureEdit13, f.LabeledMeasureEdit14,
         f.LabeledMeasureEdit15},
        10);
    // Factors: buckling length, end restraint and C1 at 1, C2 and C3 at 0.
    set({f.NumberEdit5, f.NumberEdit7, f.NumberEdit3, f.NumberEdit4, f.NumberEdit6, f.NumberEdit2, f.NumberEdit9,
         f.NumberEdit12, f.NumberEdit27, f.NumberEdit28, f.NumberEdit18, f.NumberEdit19, f.NumberEdit20,
         f.NumberEdit23, f.NumberEdit24, f.NumberEdit25, f.NumberEdit14, f.NumberEdit15, f.NumberEdit16,
         f.NumberEdit1},
        1);
    set({f.NumberEdit10, f.NumberEdit11, f.NumberEdit13, f.NumberEdit21, f.NumberEdit22, f.NumberEdit26}, 0);
    set({f.NumberEdit8, f.NumberEdit29, f.NumberEdit30, f.NumberEdit17}, 0.9);
    set({f.LabeledMeasureEdit48, f.LabeledMeasureEdit36}, 50); // spacings up to L, max(Lx, Ly)
    set({f.LabeledMeasureEdit34}, 20);
    set({f.LabeledMeasureEdit35}, 1.4);
    for (QComboBox *limit : {f.ComboBox2, f.ComboBox3}) limit->setEditText(QStringLiteral("200"));
    f.ComboBox4->setEditText(QStringLiteral("1"));
}

} // namespace

// A refused value names its accepted range, and the field that holds it
// comes into view with the focus and its text selected, also where one
// range and one message serve several fields (ky and kz; Lcr,T and Lcr,LT;
// the SP 16 lengths; the AISI factors and lengths) and where a single
// section's value lies in the edit of its chosen sign.
TEST_F(FormFixture, ARefusedValueNamesItsRangeAndFocusesItsField)
{
    using Form = TMemberBeamColumnForm;
    struct Case {
        const char *name;
        std::uint8_t code;
        int singleDouble;
        QWidget *(*refuse)(Form &); // puts the refused value in, gives its field
        QString (*message)();
        const char *range;
    };
    const Case cases[] = {
        {"EC3 ky", CodeEC3, 2, [](Form &f) -> QWidget * { f.RadioButton8->click(); f.NumberEdit5->SetNumber(0.4); return f.NumberEdit5; },
         &BeamColumnTexts::factorKy, "0.5 ≤ value ≤ 3"},
        {"EC3 kz", CodeEC3, 2, [](Form &f) -> QWidget * { f.RadioButton8->click(); f.NumberEdit7->SetNumber(3.2); return f.NumberEdit7; },
         &BeamColumnTexts::factorKz, "0.5 ≤ value ≤ 3"},
        {"EC3 Lcr,T", CodeEC3, 2, [](Form &f) -> QWidget * { f.LabeledMeasureEdit26->SetNumber(10); return f.LabeledMeasureEdit26; },
         &BeamColumnTexts::bucklingLength, "0.2 < Lcr ≤ 20 m"},
        {"EC3 Lcr,LT", CodeEC3, 2, [](Form &f) -> QWidget * { f.LabeledMeasureEdit27->SetNumber(2500); return f.LabeledMeasureEdit27; },
         &BeamColumnTexts::bucklingLength, "0.2 < Lcr ≤ 20 m"},
        {"EC3 kw", CodeEC3, 2, [](Form &f) -> QWidget * { f.NumberEdit2->SetNumber(1.2); return f.NumberEdit2; },
         &BeamColumnTexts::factorK, "0.5 ≤ value ≤ 1"},
        {"EC3 λu", CodeEC3, 2, [](Form &f) -> QWidget * { f.ComboBox2->setEditText(QStringLiteral("40")); return f.ComboBox2; },
         &BeamColumnTexts::limitSlendernessEC, "50 ≤ λu ≤ 700"},
        {"SP260 μy", CodeSP260, 2, [](Form &f) -> QWidget * { f.RadioButton24->click(); f.NumberEdit28->SetNumber(0.4); return f.NumberEdit28; },
         &BeamColumnTexts::miuY, "0.5 ≤ value ≤ 3"},
        {"SP260 lef,TT", CodeSP260, 2, [](Form &f) -> QWidget * { f.LabeledMeasureEdit45->SetNumber(10); return f.LabeledMeasureEdit45; },
         &BeamColumnTexts::bucklingLength, "0.2 < Lcr ≤ 20 m"},
        {"SP16 lef,y", CodeSP16, 2, [](Form &f) -> QWidget * { f.LabeledMeasureEdit4->SetNumber(3000); return f.LabeledMeasureEdit4; },
         &BeamColumnTexts::bucklingLength, "0.2 < Lcr ≤ 20 m"},
        {"SP16 γc strength", CodeSP16, 2, [](Form &f) -> QWidget * { f.NumberEdit1->SetNumber(4); return f.NumberEdit1; },
         &BeamColumnTexts::gammaC, "0.5 ≤ γc ≤ 3"},
        {"SP16 single, negative M", CodeSP16, 1,
         [](Form &f) -> QWidget * {
             f.RadioButton2->click(); // moments
             f.RadioButton6->click(); // the negative sign's edits
             f.LabeledMeasureEdit10->SetNumber(0);
             return f.LabeledMeasureEdit10;
         },
         &BeamColumnTexts::mbucklZero, "0 < M kN·cm"},
        {"AISI Ly", CodeAISI, 2, [](Form &f) -> QWidget * { f.LabeledMeasureEdit29->SetNumber(10); return f.LabeledMeasureEdit29; },
         &BeamColumnTexts::lengthY, "0.2 < value ≤ 20 m"},
        {"AISI Kt", CodeAISI, 2, [](Form &f) -> QWidget * { f.NumberEdit16->SetNumber(4); return f.NumberEdit16; },
         &BeamColumnTexts::factorKt, "0.3 ≤ value ≤ 3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Norms = c.code;
        useProfile(c.singleDouble);
        TMemberBeamColumnForm form;
        form.show();
        validInputs(form);
        QWidget *field = c.refuse(form);
        form.Edit1->setFocus();
        msgs.boxes.clear();
        EXPECT_FALSE(form.Calculate());
        ASSERT_FALSE(msgs.boxes.shown().isEmpty());
        EXPECT_EQ(msgs.boxes.shown().back().text.toStdString(),
                  (c.message() + QStringLiteral("\nAccepted: ") + QString::fromUtf8(c.range)).toStdString());
        // A range with a unit is written in the unit shown beside the field.
        if (const auto *measured = qobject_cast<const TMeasureEdit *>(field); measured && measured->Measure())
            EXPECT_TRUE(QString::fromUtf8(c.range).endsWith(QLatin1Char(' ') + measured->Measure()->Symbol())) << c.range;
        EXPECT_TRUE(field->isVisible());
        ASSERT_NE(form.focusWidget(), nullptr);
        EXPECT_TRUE(form.focusWidget() == field || field->isAncestorOf(form.focusWidget()))
            << form.focusWidget()->metaObject()->className();
        auto *edit = qobject_cast<QLineEdit *>(field);
        if (auto *box = qobject_cast<QComboBox *>(field)) edit = box->lineEdit();
        ASSERT_NE(edit, nullptr);
        EXPECT_FALSE(edit->text().isEmpty());
        EXPECT_EQ(edit->selectedText(), edit->text());
    }
}

// A steel outside the accepted strengths, typed in the unit the steel
// fields show, is refused with the strength's message before any engine
// call and its field takes the focus with its text selected: the pair of
// L 300, N 60, M 800 under EC3 with fy 355 / fu 510 typed as kN/cm² (the
// N/mm² figures of the steel meant) calculates nothing. The bounds as the
// messages write them are accepted and the run goes on to the engine.
TEST_F(FormFixture, ASteelOutsideTheAcceptedStrengthsIsRefusedBeforeTheEngine)
{
    using namespace steel_cases;
    const TEngineProcedures engine = recordingEngine();
    ScopedEngineProcedures engineScope(engine);
    Norms = CodeEC3;
    useProfile(2);
    const auto calculate = [&](TMemberBeamColumnForm &form, const char *fy, const char *fu) {
        validInputs(form);
        form.LabeledMeasureEdit3->SetNumber(60);   // N, kN
        form.LabeledMeasureEdit28->SetNumber(800); // M, kN·cm, copied into M.sEd
        form.SelectSteelFrame1->edtFy->setText(QLatin1String(fy));
        form.SelectSteelFrame1->edtFu->setText(QLatin1String(fu));
        form.Edit1->setFocus();
        msgs.boxes.clear();
        recorder() = Recorder{};
        return form.Calculate();
    };
    for (const RefusedPair &c : RefusedPairs) {
        SCOPED_TRACE(std::string(c.fy) + " / " + c.fu + " " + c.unit->name);
        SteelUnitScope units(*c.unit);
        TMemberBeamColumnForm form;
        form.show();
        EXPECT_FALSE(calculate(form, c.fy, c.fu));
        ASSERT_EQ(msgs.boxes.shown().size(), 1u);
        EXPECT_EQ(msgs.boxes.shown()[0].text, RefusalText(c.refusal, *c.unit));
        EXPECT_TRUE(recorder().calls.empty());
        QLineEdit *field = c.atFu ? form.SelectSteelFrame1->edtFu : form.SelectSteelFrame1->edtFy;
        EXPECT_EQ(form.focusWidget(), field);
        EXPECT_EQ(field->selectedText(), field->text());
    }
    for (const SteelUnit *unit : SteelUnits)
        for (const AcceptedPair &p : AcceptedPairs(*unit)) {
            SCOPED_TRACE(std::string(p.fy) + " / " + p.fu + " " + unit->name);
            SteelUnitScope units(*unit);
            TMemberBeamColumnForm form;
            form.show();
            calculate(form, p.fy, p.fu);
            for (const MessageRequest &m : msgs.boxes.shown())
                EXPECT_FALSE(IsSteelRefusal(m.text)) << m.text.toStdString();
            EXPECT_FALSE(recorder().calls.empty());
        }
    recorder() = Recorder{};
}

// Clicking the chosen button of a choice keeps it chosen (a choice whose
// buttons share their parent with other choices' panels must not lose it).
TEST_F(FormFixture, ClickingTheChosenButtonKeepsTheChoice)
{
    QStringList lost;
    for (std::uint8_t code = 1; code <= 4; ++code)
        for (int kind : {1, 2}) {
            Norms = code;
            useProfile(kind);
            TMemberBeamColumnForm form;
            form.show();
            for (QRadioButton *b : form.findChildren<QRadioButton *>()) {
                if (!b->isVisible() || !b->isEnabled() || !b->isChecked()) continue;
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
                if (!b->isChecked()) lost << QStringLiteral("code %1 kind %2: %3").arg(code).arg(kind).arg(b->objectName().isEmpty() ? b->text() : b->objectName());
            }
        }
    EXPECT_TRUE(lost.isEmpty()) << lost.join(u'\n').toStdString();
}
