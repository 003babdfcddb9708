// The Section window offscreen: opening, the question after a change of
// profile, the calculation's result window and its report pages in both
// languages, and the general-data writer per code.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QRadioButton>
#include <QResource>
#include <QTemporaryDir>

#include "DataModuleFixture.h"
#include "HoleArrangementForm.h"
#include "HoleDataPanel.h"
#include "DesktopOpen.h"
#include "ReportForm.h"
#include "XlsxReadBack.h"
#include "workbook/ExcelExport.h"
#include "workbook/ReportProgressForm.h"
#include "ReportTemplate.h"
#include "SectionPropertyForm.h"
#include "SectionReport.h"
#include "SectionStateGuard.h"
#include "../RestoreOnExit.h"
#include "SelectProfileForm.h"
#include "SelectSteelFrame.h"
#include "SelectionPictures.h"
#include "section/Pictures.h"
#include <QLabel>
#include "model/CurrentProfileWork.h"
#include "section/DrawSectionFrame.h"
#include "widgets/EngineMessages.h"
#include "widgets/MeasureEdit.h"
#include "widgets/MessageBoxes.h"
#include "../ModelessProgress.h"
#include "../SteelStrengthCases.h"
#include "RecordingEngine.h"
#include "files/SteelLibrary.h"

namespace {

// Builds the default profile of these tests: a single lipped channel whose fields run hg, tg, bg1,
// bg2, cg1, cg2, Alfa1, Alfa2 and four radii. Only the height varies, so a test can make the same
// web holes fit (h = 20) or not (h = 15).
TProfile lippedChannel(double h = 20)
{
    TProfile p;
    p.ProfileType = TProfileType::LippedChannelFlate;
    p.SingleDouble = 1;
    p.BaseName = QStringLiteral("Lipped B");
    p.ProfileName = QStringLiteral("C2");
    p.Tcoat = 0.004;
    p.LippedChannelFlate = {h, 0.2, 6, 6, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3};
    return p;
}

// Records what a writer names.
class RecordingTemplate : public TReportTemplate {
public:
    // Each overridden call appends one line in call order, so a test compares the whole sequence a
    // writer produced, deletions included.
    QStringList ops;
    void Val(const QString &aName, double aValue, const TMeasure *aMeasure, int aSymbolAndPower, int) override
    {
        // The value goes through QString::arg(double), so 1.1 prints as "1.1". " unit" is added
        // only when a measure pointer is given or the symbol-and-power code is non-zero, so an
        // expected "Val gammaM0 1.1" means the writer passed neither.
        ops << QStringLiteral("Val %1 %2%3").arg(aName).arg(aValue).arg(aMeasure || aSymbolAndPower ? " unit" : "");
    }
    void Str(const QString &aName, const QString &aValue, const QString &) override
    {
        ops << QStringLiteral("Str %1 %2").arg(aName, aValue);
    }
    void Del(const QString &aName) override { ops << QStringLiteral("Del %1").arg(aName); }
};

// Members are built in declaration order before SetUp and destroyed in reverse after TearDown. The
// guard and lastCalculation copy the program-wide section values and last results at construction
// and write them back on destruction. The check-box and load-condition globals are saved here and
// restored in TearDown.
class SectionPropertyFormTest : public ::testing::Test {
protected:
    DataModuleScope dataModule;
    SectionStateGuard guard;
    RestoreOnExit<TGrossSectionProperties, TEffSectionProperties, TGeometry4Draw, QString, QString> lastCalculation{
        SectionGrossProps, SectionEffProps, SectionGeometry4Draw, SectionCalculationName, SectionCalculationCommentary};
    ScopedScriptedMessages messages;
    QTemporaryDir data;
    // Read at construction, before SetUp repoints the variable, so TearDown can put the previous
    // value back.
    QByteArray savedData = qgetenv("XDG_DATA_HOME");
    bool savedNet = prNetSection, savedEff = prEffSection, savedGross = prGrossSection;
    int savedLc = SectionLoadCondition;

    // Each test starts from code 1, a 1.4 hole, the default channel with no holes, and an S350GD
    // steel of fy 35 and fu 42.
    void SetUp() override
    {
        qputenv("XDG_DATA_HOME", data.path().toUtf8()); // an empty steel library
        InstallEngineMessageHandler();
        Norms = 1;
        Hole = 1.4;
        CurrentProfile = lippedChannel();
        // Every test here that assigns CurrentProfile calls this again before a form reads the
        // profile.
        ApplyCurrentProfile();
        CurrentSteel = TSteel{"EN", "EN 10346", "S350GD", 35, 42};
        CurrentHoleArrangement = TSectionHoleArrangement{};
        HolesPresent = false;
    }
    void TearDown() override
    {
        qputenv("XDG_DATA_HOME", savedData);
        prNetSection = savedNet;
        prEffSection = savedEff;
        prGrossSection = savedGross;
        SectionLoadCondition = savedLc;
        // The runners installed by tests capture their locals by reference; clearing the runner
        // keeps a later test from reaching them.
        SetReportRunner(nullptr);
    }
    // Places one web hole at distance a1, sets 1.4 diameters for web and flange holes, and raises
    // the holes flag. Whether the hole fits depends on the profile height: 17 fits h = 20 but not
    // h = 15, while 5 fits both.
    void webHole(double a1)
    {
        CurrentHoleArrangement.NumberHolesWeb = 1;
        CurrentHoleArrangement.HoleSpacingWeb[0] = a1;
        CurrentHoleArrangement.dia0w = CurrentHoleArrangement.dia0f = 1.4;
        HolesPresent = true;
    }
};

// The stored flags map onto the three check boxes (gross, effective, net), load condition 3 onto
// the third radio button, and the steel's fy onto its edit.
TEST_F(SectionPropertyFormTest, OpensWithTheStoredChoices)
{
    prGrossSection = false;
    prEffSection = true;
    prNetSection = true;
    SectionLoadCondition = 3;
    webHole(5);
    // Code 4 is the one whose title ends in [SP260].
    Norms = 4;
    TSectionPropertyForm form;
    form.show();
    // An English interface names the code in Latin letters; the stored name stays Cyrillic.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Section   [SP260]"));
    EXPECT_FALSE(form.CheckBox1->isChecked());
    EXPECT_TRUE(form.CheckBox2->isChecked());
    EXPECT_TRUE(form.CheckBox3->isChecked());
    EXPECT_TRUE(form.RadioButton3->isChecked());
    EXPECT_EQ(form.edtProfile->text(), QStringLiteral("C2 Lipped B"));
    // A name longer than the field shows its designation, the whole name in the tooltip.
    EXPECT_EQ(form.edtProfile->cursorPosition(), 0);
    EXPECT_EQ(form.edtProfile->toolTip(), form.edtProfile->text());
    EXPECT_EQ(form.SelectSteelFrame1->edtFy->Number(), 35.0);
    EXPECT_EQ(form.frameGrossSection->TheProfile.ProfileType, TProfileType::LippedChannelFlate);
    // The single web hole from webHole gives two name-value rows in the weakening panel.
    EXPECT_EQ(form.panelWeakeningData->findChildren<TNameValueFrame *>().size(), 2);
    EXPECT_TRUE(form.Edit1->text().isEmpty());
    form.resize(900, 620);
    // The screenshot goes to the temporary folder for inspection only; nothing compares it.
    form.grab().save(QDir::tempPath() + QStringLiteral("/velmora_section_form.png"));
}

TEST_F(SectionPropertyFormTest, ProfileChangeThatBreaksTheHolesAsks)
{
    webHole(17); // fits h = 20, not h = 15
    TSectionPropertyForm form;
    form.show();

    // A change (or a cancelled dialog) redraws the section of the current profile.
    CurrentProfile = lippedChannel(15);
    ApplyCurrentProfile();
    // The scripted box answers the reset question with No. The arrangement stays, and
    // ProfileSelected returns true to ask for the hole dialog.
    messages.boxes.enqueue(MsgResult::No);
    EXPECT_TRUE(form.ProfileSelected()); // No: the hole dialog is due
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    const MessageRequest &question = messages.boxes.shown()[0];
    EXPECT_EQ(question.text,
              QStringLiteral("The sum of the distances \" a \" exceeds a permissible value\nReset Hole Arrangement?"));
    EXPECT_EQ(question.caption, QStringLiteral("Velmora"));
    EXPECT_EQ(question.buttons, MsgButtons(mbYes | mbNo));
    EXPECT_EQ(question.icon, MsgIcon::Information);
    // The frame already holds the new 15 cm height, whichever answer is given.
    EXPECT_EQ(form.frameGrossSection->TheProfile.LippedChannelFlate.hg, 15.0);
    EXPECT_EQ(CurrentHoleArrangement.NumberHolesWeb, 1);

    messages.boxes.clear();
    // Answering Yes clears the web holes and the flag and empties the weakening panel, and no hole
    // dialog is due.
    messages.boxes.enqueue(MsgResult::Yes);
    EXPECT_FALSE(form.ProfileSelected()); // Yes: reset, no dialog
    EXPECT_EQ(CurrentHoleArrangement.NumberHolesWeb, 0);
    EXPECT_FALSE(HolesPresent);
    EXPECT_TRUE(form.panelWeakeningData->findChildren<TNameValueFrame *>().isEmpty());

    // Holes that fit ask nothing.
    messages.boxes.clear();
    // A spacing of 5 fits h = 15, so no question is shown and no dialog is due.
    webHole(5);
    EXPECT_FALSE(form.ProfileSelected());
    EXPECT_TRUE(messages.boxes.shown().isEmpty());
}

// Four web holes and a hole in each flange: every value of the hole-data
// panel shows whole inside the Section window.
TEST_F(SectionPropertyFormTest, HoleDataPanelShowsEveryValue)
{
    // A height of 30 leaves room for four web spacings of 5, and each flange gets a hole at 3.
    CurrentProfile = lippedChannel(30);
    ApplyCurrentProfile();
    CurrentHoleArrangement.NumberHolesWeb = 4;
    for (int i = 0; i < 4; ++i)
        CurrentHoleArrangement.HoleSpacingWeb[i] = 5;
    CurrentHoleArrangement.prHoleFlange1 = CurrentHoleArrangement.prHoleFlange2 = 1;
    CurrentHoleArrangement.bh1 = CurrentHoleArrangement.bh2 = 3;
    CurrentHoleArrangement.dia0w = CurrentHoleArrangement.dia0f = 1.4;
    HolesPresent = true;
    TSectionPropertyForm form;
    form.show();
    // Rebuilds the panel for this arrangement. processEvents lets the layout settle before the
    // positions of the edits are read.
    form.ShowHoleArrangement();
    QCoreApplication::processEvents();
    const auto frames = form.panelWeakeningData->findChildren<TNameValueFrame *>();
    // Four web holes and two flange holes give eight rows here.
    ASSERT_EQ(frames.size(), 8);
    const QRect window = form.rect();
    // The panel and each edit are mapped into the form's coordinates, so the containment checks
    // compare rectangles in the same frame.
    const QRect panel(form.panelWeakeningData->mapTo(&form, QPoint(0, 0)), form.panelWeakeningData->size());
    for (const TNameValueFrame *f : frames) {
        const QRect edit(f->Val->mapTo(&form, QPoint(0, 0)), f->Val->size());
        EXPECT_TRUE(panel.contains(edit) && window.contains(edit))
            << f->Nam->text().toStdString() << " at " << edit.x() << "," << edit.y() << " " << edit.width() << "x"
            << edit.height() << "; panel " << panel.width() << "x" << panel.height();
    }
}

TEST_F(SectionPropertyFormTest, SteelTextThatIsNoNumberEndsTheCalculation)
{
    TSectionPropertyForm form;
    form.show();
    // CheckBox2 is the effective-section box. It is checked, yet the flag stays false, which shows
    // the choices were never stored.
    form.CheckBox2->setChecked(true);
    // The message names position 2, the place of the letter in "3a".
    form.SelectSteelFrame1->edtFy->setText(QStringLiteral("3a"));
    bool shown = false;
    SetReportRunner([&](TReportForm &) { shown = true; });
    form.ButtonsFrame1btnOkClick();
    EXPECT_FALSE(shown);
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    EXPECT_TRUE(messages.boxes.shown()[0].text.startsWith(QStringLiteral("Invalid character at position 2.")));
    EXPECT_FALSE(prEffSection); // nothing of the calculation ran
}

// A steel outside the accepted strengths, typed in the unit the steel
// fields show, is refused with the strength's message before any engine
// call, and its field takes the focus with its text selected; the bounds as
// the messages write them are accepted and the run goes on to the engine.
TEST_F(SectionPropertyFormTest, ASteelOutsideTheAcceptedStrengthsIsRefusedBeforeTheEngine)
{
    using namespace steel_cases;
    int reports = 0;
    SetReportRunner([&](TReportForm &) { ++reports; });
    // Engine calls are recorded instead of run, so a refusal is told from a run by whether any
    // call was recorded.
    const TEngineProcedures engine = RecordingEngineProcedures();
    ScopedEngineProcedures engineScope(engine);
    // Each run picks load condition 1, clears the net box so no holes are needed, and enters the
    // two strengths. It puts the focus on Edit1, so a later focus on a steel field shows the
    // refusal moved it, and it clears earlier messages and calls.
    const auto calculate = [&](TSectionPropertyForm &form, const char *fy, const char *fu) {
        form.RadioButton1->setChecked(true);
        form.CheckBox3->setChecked(false); // no net section: no holes are needed
        form.SelectSteelFrame1->edtFy->setText(QLatin1String(fy));
        form.SelectSteelFrame1->edtFu->setText(QLatin1String(fu));
        form.Edit1->setFocus();
        messages.boxes.clear();
        RecordedCalls().clear();
        form.ButtonsFrame1btnOkClick();
    };
    // Each refused pair is typed in its own unit, set by SteelUnitScope, on a new form. It must
    // give exactly one message and no engine call.
    for (const RefusedPair &c : RefusedPairs) {
        SCOPED_TRACE(std::string(c.fy) + " / " + c.fu + " " + c.unit->name);
        SteelUnitScope units(*c.unit);
        TSectionPropertyForm form;
        form.show();
        calculate(form, c.fy, c.fu);
        ASSERT_EQ(messages.boxes.shown().size(), 1);
        EXPECT_EQ(messages.boxes.shown()[0].text, RefusalText(c.refusal, *c.unit));
        EXPECT_TRUE(RecordedCalls().empty());
        // atFu tells which strength the refusal names; that field must hold the focus with all its
        // text selected.
        QLineEdit *field = c.atFu ? form.SelectSteelFrame1->edtFu : form.SelectSteelFrame1->edtFy;
        EXPECT_EQ(form.focusWidget(), field);
        EXPECT_EQ(field->selectedText(), field->text());
    }
    // No refused case reached the report runner.
    EXPECT_EQ(reports, 0);
    // The accepted bounds of every unit must pass the steel check. Other messages may appear, but
    // none may be a steel refusal, and the engine must be called.
    for (const SteelUnit *unit : SteelUnits)
        for (const AcceptedPair &p : AcceptedPairs(*unit)) {
            SCOPED_TRACE(std::string(p.fy) + " / " + p.fu + " " + unit->name);
            SteelUnitScope units(*unit);
            TSectionPropertyForm form;
            form.show();
            calculate(form, p.fy, p.fu);
            for (const MessageRequest &m : messages.boxes.shown())
                EXPECT_FALSE(IsSteelRefusal(m.text)) << m.text.toStdString();
            EXPECT_FALSE(RecordedCalls().empty());
        }
}

// A grade chosen from the steel library is refused like a typed one: X1 of
// the test library (fy 10, fu 20 kN/cm²) lies below both ranges.
TEST_F(SectionPropertyFormTest, AGradeOfTheSteelLibraryOutsideTheStrengthsIsRefused)
{
    int reports = 0;
    SetReportRunner([&](TReportForm &) { ++reports; });
    TSectionPropertyForm form;
    form.show();
    TSelectSteelFrame &frame = *form.SelectSteelFrame1;
    // Loads the steel library from the test data. ClearSteelBases at the end drops it, so later
    // tests again see the empty library of SetUp.
    frame.InitFromFolder(QStringLiteral(VELMORA_TEST_DATA_DIR "/steel/"));
    // Setting the index in code does not emit activated, so the lambda emits it to run the frame's
    // handlers as a user's choice would.
    const auto choose = [](QComboBox *combo, const QString &text) {
        combo->setCurrentIndex(combo->findText(text));
        ASSERT_GE(combo->currentIndex(), 0) << text.toStdString();
        emit combo->activated(combo->currentIndex());
    };
    choose(frame.lstStandardGroup, QStringLiteral("GOST"));
    choose(frame.lstStandard, QStringLiteral("EN 10346")); // the GOST group's file of that name
    choose(frame.lstSteel, QStringLiteral("X1"));
    // X1 fills fy with 10, the value the refusal is then raised on.
    ASSERT_EQ(frame.edtFy->Number(), 10.0);
    form.ButtonsFrame1btnOkClick();
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    EXPECT_EQ(messages.boxes.shown()[0].text, steel_cases::RefusalText(steel_cases::Refusal::Yield, steel_cases::KNcm2));
    EXPECT_EQ(form.focusWidget(), frame.edtFy);
    EXPECT_EQ(CurrentSteel.SteelName, QStringLiteral("X1")); // taken as chosen, not changed
    EXPECT_EQ(reports, 0);
    ClearSteelBases();
}

TEST_F(SectionPropertyFormTest, GeneralDataPerCode)
{
    SectionCalculationName = QStringLiteral("Beam 1");
    SectionCalculationCommentary = QStringLiteral("note");
    // Load condition 2 is kept, so the writer deletes the fields of conditions 1, 3 and 4.
    SectionLoadCondition = 2;
    GammaM0 = 1.1;
    GammaMspSection = 1.025;
    // Each case holds a code, the effective-section flag, and the one code-dependent line the
    // writer must put between the name and the commentary, or none.
    const struct {
        std::uint8_t norms;
        bool eff;
        const char *codeOp; // nullptr: none
    } cases[] = {{1, false, "Val gammaM0 1.1"}, {2, false, "Del prEffSection"}, {2, true, nullptr},
                 {3, false, "Val GammaMsp 1.025"}, {4, true, "Val GammaMsp 1.025"}};
    for (const auto &c : cases) {
        // Code 1 writes gammaM0, and codes 3 and 4 write GammaMsp. Code 2 writes nothing when the
        // effective section is on and deletes that field when it is off.
        Norms = c.norms;
        prEffSection = c.eff;
        RecordingTemplate t;
        putGeneralData(t);
        QStringList expected{"Str SectionCalculationName Beam 1", "Del SectionLoadCondition1",
                             "Del SectionLoadCondition3", "Del SectionLoadCondition4"};
        if (c.codeOp)
            expected << c.codeOp;
        expected << "Str SectionCalculationCommentary note";
        EXPECT_EQ(t.ops, expected) << int(c.norms);
    }
}

TEST_F(SectionPropertyFormTest, ReportPagesAndRequest)
{
    prEffSection = false;
    prNetSection = true;
    HolesPresent = false;
    // Without holes the net page is left out even with prNetSection set, and with prEffSection off
    // the effective page is left out too.
    EXPECT_EQ(SectionReportPages(), (TReportPages{rpGeneralData, rpGrossSection}));
    webHole(5);
    prEffSection = true;
    // With a hole and both flags set, the four pages come in the order general, gross, effective,
    // net.
    EXPECT_EQ(SectionReportPages(), (TReportPages{rpGeneralData, rpGrossSection, rpEffSection, rpNetSection}));
    SectionCalculationName = QStringLiteral("Purlin P3");
    // The request carries the module name, the calculation name as element name, the hole
    // arrangement in its geometry, and a general-data writer.
    const TReportRequest request = SectionReportRequest();
    EXPECT_EQ(request.ModuleName, QStringLiteral("SectionProperties"));
    EXPECT_EQ(request.ElementName, QStringLiteral("Purlin P3"));
    EXPECT_EQ(request.GeometryData.Holes.HoleSpacingWeb[0], 5.0);
    EXPECT_TRUE(bool(request.OnGeneralData));
}

// Parameterised by a language suffix that picks both a compiled resource file and the interface
// language.
class SectionReportLanguageTest : public SectionPropertyFormTest, public ::testing::WithParamInterface<const char *> {
};

TEST_P(SectionReportLanguageTest, EveryPageIsFoundForEveryCode)
{
    // The resource file is registered under /velmorares and its path is stored as the resource
    // library handle. Lang, the handle, the cache folder, the opener and the progress runner are
    // all put back after the loop.
    const QString rcc = QStringLiteral(VELMORA_BIN_DIR "/VelmoraRes%1.rcc").arg(QLatin1String(GetParam()));
    ASSERT_TRUE(QResource::registerResource(rcc, QStringLiteral("/velmorares")));
    const QString savedLang = Lang, savedHandle = ResourceLibraryHandle;
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    std::vector<QString> opened;
    // Files the report would open on the desktop are only recorded, one per exported workbook.
    SetDesktopOpener([&](const QString &file) { opened.push_back(file); });
    SetProgressRunner(RunProgressModeless);
    Lang = QLatin1String(GetParam());
    ResourceLibraryHandle = rcc;
    webHole(5);
    // Runs codes 1 to 4, each on a fresh form that asks for the effective and net sections with
    // load condition 2.
    for (std::uint8_t norms = 1; norms <= 4; ++norms) {
        Norms = norms;
        TSectionPropertyForm form;
        form.show();
        form.CheckBox2->setChecked(true);
        form.CheckBox3->setChecked(true);
        form.RadioButton2->setChecked(true);
        form.Edit1->setText(QStringLiteral("Purlin"));
        std::vector<TReportPage> built;
        // Runs inside the OK click. It asks the report for each page's template, checks the
        // element name taken from Edit1, saves one screenshot per language for code 1, and exports
        // the workbook.
        SetReportRunner([&](TReportForm &report) {
            report.show();
            for (TReportPage kind : {rpGeneralData, rpGrossSection, rpEffSection, rpNetSection})
                if (report.PageTemplate(kind))
                    built.push_back(kind);
            EXPECT_EQ(report.ElementName, QStringLiteral("Purlin"));
            if (norms == 1)
                report.grab().save(QDir::tempPath() + QStringLiteral("/velmora_section_report_%1.png").arg(Lang));
            ReportToExcel(report); // the same pages as a workbook, a sheet each
        });
        messages.boxes.clear();
        form.ButtonsFrame1btnOkClick();
        EXPECT_TRUE(messages.boxes.shown().isEmpty()) << int(norms) << " "
                                                      << messages.boxes.shown().value(0).text.toStdString();
        EXPECT_EQ(built, (std::vector<TReportPage>{rpGeneralData, rpGrossSection, rpEffSection, rpNetSection}))
            << int(norms);
        // Each code's export opens one more file, so after code n exactly n files have been
        // recorded.
        ASSERT_EQ(opened.size(), std::size_t(norms)) << int(norms);
        EXPECT_EQ(XlsxSheetNames(opened.back()).size(), 4) << int(norms);
        // None of the cells read from sheet 1 may begin with '[', and one of them must hold the
        // element name.
        const auto general = XlsxCells(opened.back(), 1);
        bool named = false;
        for (const ReadCell &c : general) {
            EXPECT_FALSE(c.value.startsWith(QLatin1Char('['))) << int(norms) << " " << c.value.toStdString();
            named = named || c.value == QStringLiteral("Purlin");
        }
        EXPECT_TRUE(named) << int(norms);
    }
    SetProgressRunner({});
    SetDesktopOpener({});
    qunsetenv("XDG_CACHE_HOME");
    Lang = savedLang;
    ResourceLibraryHandle = savedHandle;
    QResource::unregisterResource(rcc, QStringLiteral("/velmorares"));
}

INSTANTIATE_TEST_SUITE_P(Languages, SectionReportLanguageTest, ::testing::Values("EN", "RU"));

TEST_F(SectionPropertyFormTest, ScreenshotsOfTheSelectionDialogs)
{
    // Pictures come from the program's own set for this test; the lookup is cleared at its end.
    SetSelectionPictureLookup(ProgramPicture);
    TSelectProfileForm profile;
    profile.SetLibraryFolder(QStringLiteral(VELMORA_TEST_DATA_DIR "/sections/"));
    profile.SetProfile(CurrentProfile, {});
    profile.show();
    profile.resize(760, 520);
    profile.grab().save(QDir::tempPath() + QStringLiteral("/velmora_profile_dialog.png"));
    webHole(5);
    THoleArrangementForm holes;
    holes.show();
    holes.grab().save(QDir::tempPath() + QStringLiteral("/velmora_hole_dialog.png"));
    EXPECT_FALSE(profile.imgProfilePicture->pixmap().isNull());
    // Every profile sketch shows whole, its dimension marks included.
    const QSize room = profile.imgProfilePicture->contentsRect().size();
    // The single and double sketches of codes 1 to 6 must each exist and fit that room in both
    // width and height.
    for (int singleDouble = 1; singleDouble <= 2; ++singleDouble)
        for (int code = 1; code <= 6; ++code) {
            const QSize sketch = SelectionPicture(ProfileSketchName(singleDouble, code)).size();
            EXPECT_FALSE(sketch.isEmpty()) << singleDouble << " " << code;
            EXPECT_TRUE(room.width() >= sketch.width() && room.height() >= sketch.height())
                << singleDouble << " " << code << ": " << sketch.width() << "x" << sketch.height() << " in "
                << room.width() << "x" << room.height();
        }
    SetSelectionPictureLookup(nullptr);
}

} // namespace
