// The Tension window and its two small dialogs offscreen: the page of the
// code, the dialogs' OK, the construction picture, and whole runs through
// the engine table (the real engine and a recording one).
#include <cmath>
#include <numbers>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "ReportForm.h"
#include "ReportTestSupport.h"
#include "TensionFixture.h"
#include "../RestoreOnExit.h"
#include "../UnitLabelRoom.h"
#include <QCoreApplication>
#include "model/CurrentProfileWork.h"
#include "model/Errors.h"
#include "model/ProgramState.h"
#include "section/EngineProcedures.h"
#include "section/Pictures.h"
#include "tension/MTTypeOfConnectForm.h"
#include "tension/MTTypeOfOpeningsForm.h"
#include "SelectSteelFrame.h"
#include "tension/MemberTensionForm.h"
#include "tension/TensionConstruction.h"
#include "tension/TensionScheme.h"
#include "tension/TensionState.h"
#include "tension/TensionTexts.h"
#include "widgets/BalloonHint.h"
#include "widgets/ButtonsFrame.h"
#include "workbook/LanguageFile.h"
#include "widgets/EngineMessages.h"
#include "widgets/MeasureEdit.h"

using namespace tension_test;

namespace {

TProfile doubleChannel()
{
    TProfile p;
    p.ProfileType = TProfileType::DoubleLippedChannelFlate;
    p.SingleDouble = 2;
    p.KeyInp = true;
    p.ProfileName = QStringLiteral("2C200");
    p.Tcoat = Tcoat;
    p.DoubleLippedChannelFlate = {hg, tg, bg, cg, r, 0.0};
    return p;
}

class TensionFormTest : public ::testing::Test {
protected:
    ScopedDataModule dm;
    ScopedScriptedMessages messages;
    QTemporaryDir data;
    QByteArray savedData = qgetenv("XDG_DATA_HOME");
    std::uint8_t savedNorms = Norms;
    TProfile savedProfile = CurrentProfile;
    RestoreOnExit<QString, QString, double, int, int, bool, double, TTensionResult, TGeometry4Draw> tensionState{
        ElementNameTension, CommentaryTension, TensionForce, TypeOfConnection, TypeOfOpenings,
        OpeningsAlongMember, tDesign, TensionResult, TensionGeometry4Draw};

    // The report templates, so that a run's result window has its pages.
    LanguageFile language{QStringLiteral("EN")};

    void SetUp() override
    {
        ASSERT_TRUE(language.ok());
        ResourceLibraryHandle = language.path();
        qputenv("XDG_DATA_HOME", data.path().toUtf8()); // an empty steel library
        InstallEngineMessageHandler();
        Norms = 1;
        CurrentProfile = doubleChannel();
        ApplyCurrentProfile();
        CurrentSteel = {};
        CurrentSteel.SteelName = QStringLiteral("S350");
        CurrentSteel.fy = 35;
        CurrentSteel.fu = 51;
        Bolt = 1.2;
        Hole = 1.4;
        TensionForce = 200;
        MemberLength = 300;
        TensionE1 = 4;
        TensionP1 = 5;
        TensionP2 = 6;
        TensionRows = 3;
        TensionLambdaU = 300;
        TypeOfConnection = 2;
        TypeOfOpenings = 0;
        OpeningsAlongMember = false;
    }
    void TearDown() override
    {
        SetReportRunner(nullptr);
        Norms = savedNorms;
        CurrentProfile = savedProfile;
        ApplyCurrentProfile();
        qputenv("XDG_DATA_HOME", savedData);
    }
    QStringList shown() const
    {
        QStringList list;
        for (const MessageRequest &m : messages.boxes.shown())
            list << m.text;
        return list;
    }
    // The messages without the line that names a range or a limit.
    QStringList firstLines() const
    {
        QStringList list;
        for (const MessageRequest &m : messages.boxes.shown())
            list << m.text.section(QLatin1Char('\n'), 0, 0);
        return list;
    }
};

bool allWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

} // namespace

TEST_F(TensionFormTest, PageOfTheCodeCannotBeChanged)
{
    Norms = 2;
    TMemberTensionForm form;
    form.show();
    EXPECT_EQ(form.ctrlNorms->currentIndex(), 1);
    EXPECT_FALSE(form.ctrlNorms->tabBar()->isVisible());
    form.ctrlNorms->setCurrentIndex(0);
    EXPECT_EQ(form.ctrlNorms->currentIndex(), 1);
    EXPECT_DOUBLE_EQ(form.LabeledMeasureEdit5->Number(), 200);
    EXPECT_NE(form.LabeledMeasureEdit3->text(), form.LabeledMeasureEdit5->text()); // left as built
    EXPECT_TRUE(form.windowTitle().endsWith(QStringLiteral("   [AISI]")));
}

TEST_F(TensionFormTest, CaptionNamesTheCode)
{
    TMemberTensionForm form;
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tension   [EC3]"));
}

TEST_F(TensionFormTest, ConnectionDialogOkOnlyWithASelection)
{
    TMTTypeOfConnectForm dialog;
    dialog.show();
    EXPECT_FALSE(dialog.ButtonsFrame1->btnOk->isEnabled());
    EXPECT_EQ(dialog.ListView1->count(), 7);
    dialog.SelectConnection(32);
    EXPECT_TRUE(dialog.ButtonsFrame1->btnOk->isEnabled());
    EXPECT_EQ(dialog.SelectedConnection(), 32);
    dialog.ListView1->clearSelection();
    EXPECT_FALSE(dialog.ButtonsFrame1->btnOk->isEnabled());
    for (int i = 0; i < dialog.ListView1->count(); ++i)
        EXPECT_EQ(dialog.ListView1->item(i)->icon().availableSizes().value(0), QSize(114, 54));
}

TEST_F(TensionFormTest, OpeningsDialogRefusesABadDiameter)
{
    TMTTypeOfOpeningsForm dialog;
    dialog.show();
    EXPECT_FALSE(dialog.ButtonsFrame1->btnOk->isEnabled());
    dialog.ListView1->setCurrentRow(0);
    EXPECT_TRUE(dialog.ButtonsFrame1->btnOk->isEnabled());
    EXPECT_FALSE(dialog.LabeledMeasureEdit1->isEnabled());
    dialog.LabeledMeasureEdit1->SetNumber(0.5); // tested also without openings
    dialog.ButtonsFrame1btnOkClick();
    EXPECT_EQ(shown(), QStringList{"Invalid dimension of hole diameter\nAccepted: 0.6 ≤ d ≤ 3 cm"});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // With openings the refused diameter takes the focus, its text selected.
    messages.boxes.clear();
    dialog.ListView1->setCurrentRow(1);
    dialog.LabeledMeasureEdit1->SetNumber(3.01);
    dialog.ButtonsFrame1btnOkClick();
    EXPECT_EQ(shown(), QStringList{"Invalid dimension of hole diameter\nAccepted: 0.6 ≤ d ≤ 3 cm"});
    EXPECT_EQ(dialog.focusWidget(), dialog.LabeledMeasureEdit1);
    EXPECT_EQ(dialog.LabeledMeasureEdit1->selectedText(), dialog.LabeledMeasureEdit1->text());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    messages.boxes.clear();
    dialog.ListView1->setCurrentRow(0);
    dialog.LabeledMeasureEdit1->setText(QStringLiteral("x"));
    dialog.ButtonsFrame1btnOkClick();
    EXPECT_EQ(shown().last(), QStringLiteral("Invalid numeric value"));
    dialog.ListView1->setCurrentRow(2);
    EXPECT_TRUE(dialog.LabeledMeasureEdit1->isEnabled());
    dialog.LabeledMeasureEdit1->SetNumber(1.6);
    dialog.ButtonsFrame1btnOkClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ListView1->item(0)->icon().availableSizes().value(0), QSize(66, 53));
}

TEST_F(TensionFormTest, ConstructionPictureWhiteOnMismatchElseItsThreeParts)
{
    const TProfileType rib = TProfileType::LippedChannelRif;
    EXPECT_EQ(ConstructionMismatches(rib, 1, 0), QStringList{TensionTexts::connectionMismatch()});
    EXPECT_EQ(ConstructionMismatches(rib, 2, 1), QStringList{TensionTexts::openingMismatch()});
    EXPECT_EQ(ConstructionMismatches(TProfileType::LippedZedFlate, 2, 0), QStringList{TensionTexts::zedSection()});
    QImage image = ConstructionImage(rib, 1, 0);
    EXPECT_EQ(image.size(), QSize(436, 106));
    EXPECT_TRUE(allWhite(image));
    EXPECT_TRUE(allWhite(ConstructionImage(TProfileType::UnknownProfile, 2, 0)));

    image = ConstructionImage(rib, 2, 2);
    EXPECT_FALSE(allWhite(image));
    const struct {
        int x;
        QString name;
    } parts[] = {{0, "LCrif1_2"}, {75, "MCrif1_2"}, {270, "RCrif1_2"}};
    for (const auto &part : parts) {
        const QImage source = ProgramPicture(part.name);
        ASSERT_FALSE(source.isNull()) << part.name.toStdString();
        EXPECT_EQ(source.height(), 106);
        int dark = 0;
        for (int y = 0; y < source.height(); y += 3)
            for (int x = 0; x < source.width(); x += 3)
                if (source.pixel(x, y) != qRgb(255, 255, 255)) {
                    EXPECT_EQ(image.pixel(part.x + x, y), source.pixel(x, y)) << part.name.toStdString();
                    ++dark;
                }
        EXPECT_GT(dark, 0) << part.name.toStdString();
    }

    // The window: the message of the check, then the picture redrawn.
    CurrentProfile.ProfileType = rib;
    TMemberTensionForm form;
    form.show();
    messages.boxes.clear();
    form.ConnectionChosen(1);
    EXPECT_EQ(shown(), QStringList{TensionTexts::connectionMismatch()});
    EXPECT_TRUE(allWhite(form.Image2->pixmap().toImage()));
    form.ConnectionChosen(2);
    EXPECT_FALSE(allWhite(form.Image2->pixmap().toImage()));
    EXPECT_EQ(TypeOfConnection, 2);
}

TEST_F(TensionFormTest, EveryPictureResolvesAtItsSize)
{
    const TProfileType types[] = {
        TProfileType::Channel,           TProfileType::LippedChannelFlate,    TProfileType::LippedChannelRif,
        TProfileType::SigmaProfileLip,   TProfileType::DoubleChannelFlate,    TProfileType::DoubleLippedChannelFlate,
        TProfileType::DoubleLippedChannelRif, TProfileType::DoubleSigmaPrfLip, TProfileType::LippedChannelPLUS,
        TProfileType::DoubleLippedChannelPLUS};
    for (TProfileType t : types)
        for (int c : TensionConnectionCodes)
            for (int o = 0; o <= 2; ++o) {
                if (!ConstructionDrawn(t, c, o))
                    continue;
                EXPECT_EQ(ProgramPicture(ConnectionSectionPicture(t, c)).height(), 106);
                EXPECT_LE(ProgramPicture(ConnectionSectionPicture(t, c)).width(), 75);
                EXPECT_EQ(ProgramPicture(ConnectionSidePicture(t, c)).height(), 106);
                EXPECT_EQ(ProgramPicture(OpeningsPicture(t, o)).height(), 106);
            }
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(ProgramPicture(QStringLiteral("formulaSP260_t_%1").arg(i)).isNull()) << i;
    for (int c : TensionConnectionCodes)
        EXPECT_EQ(ProgramPicture(ConnectionChoicePicture(c)).size(), QSize(114, 54));
    for (int o = 0; o <= 2; ++o)
        EXPECT_EQ(ProgramPicture(OpeningsChoicePicture(o)).size(), QSize(66, 53));
    for (int c : TensionConnectionCodes)
        EXPECT_EQ(ProgramPicture(MemberSchemeEndPicture(c)).size(), QSize(MemberSchemeSplitX, MemberSchemeHeight));
    for (int o = 0; o <= 2; ++o)
        EXPECT_EQ(ProgramPicture(MemberSchemeMemberPicture(o)).size(),
                  QSize(MemberSchemeWidth - MemberSchemeSplitX, MemberSchemeHeight));
}

// Dark pixels of the scheme within a rectangle.
int darkPixels(const QImage &aImage, const QRect &aArea)
{
    int n = 0;
    for (int y = aArea.top(); y <= aArea.bottom(); ++y)
        for (int x = aArea.left(); x <= aArea.right(); ++x)
            n += qGray(aImage.pixel(x, y)) < 128;
    return n;
}

TEST_F(TensionFormTest, TheSchemeShowsTheChosenOpeningsAndConnection)
{
    TTensionScheme scheme;
    // Around the middle of the member: only the axis line when there are no
    // openings, the opening outlines otherwise.
    const QRect middle(200, 28, 36, 36);
    scheme.SetChoice(2, 0);
    const int none = darkPixels(scheme.Picture(), middle);
    scheme.SetChoice(2, 1);
    const int one = darkPixels(scheme.Picture(), middle);
    scheme.SetChoice(2, 2);
    const int two = darkPixels(scheme.Picture(), middle);
    EXPECT_GT(one, none + 10);
    EXPECT_GT(two, none + 10);
    // The bolts of the end: one line for connection 1, two for connection 2.
    const auto bolts = [&scheme](int aConnection) {
        scheme.SetChoice(aConnection, 0);
        int red = 0;
        const QImage &image = scheme.Picture();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < MemberSchemeSplitX; ++x)
                red += qRed(image.pixel(x, y)) > 150 && qGreen(image.pixel(x, y)) < 100;
        return red;
    };
    EXPECT_GT(bolts(2), bolts(1));

    // The window follows the choices of its dialogs.
    TMemberTensionForm form;
    form.show();
    form.OpeningsChosen(0, 1.4);
    EXPECT_EQ(form.Image1->Picture(), MemberSchemeImage(TypeOfConnection, 0));
    form.OpeningsChosen(1, 1.4);
    EXPECT_EQ(form.Image1->Picture(), MemberSchemeImage(TypeOfConnection, 1));
}

TEST_F(TensionFormTest, TheSchemeSpotsAnswerTheMouseAndTheKeyboard)
{
    TMemberTensionForm form;
    form.show();
    TTensionScheme *scheme = form.Image1;
    QList<int> chosen;
    QObject::connect(scheme, &TTensionScheme::SpotChosen, [&chosen](int aSpot) { chosen << aSpot; });
    // Disconnect the window's own handler: it would open the modal dialogs.
    QObject::disconnect(scheme, &TTensionScheme::SpotChosen, &form, nullptr);
    // The window's body scrolls on a laptop screen: bring the scheme into view.
    for (QWidget *w = scheme->parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            area->ensureWidgetVisible(scheme, 0, 0);
            break;
        }

    // The mouse: a hand over each spot, its tooltip, a click chooses it.
    for (TTensionScheme::TSpot spot : {TTensionScheme::spConnection, TTensionScheme::spOpenings}) {
        const QPoint at = TTensionScheme::SpotRect(spot).center();
        QTest::mouseMove(scheme, at);
        EXPECT_EQ(scheme->cursor().shape(), Qt::PointingHandCursor) << spot;
        EXPECT_FALSE(TTensionScheme::SpotHint(spot).isEmpty());
        QTest::mouseClick(scheme, Qt::LeftButton, {}, at);
    }
    EXPECT_EQ(chosen, (QList<int>{TTensionScheme::spConnection, TTensionScheme::spOpenings}));
    QTest::mouseMove(scheme, QPoint(150, 5));
    EXPECT_NE(scheme->cursor().shape(), Qt::PointingHandCursor) << "no hand off the spots";
    QTest::mouseClick(scheme, Qt::LeftButton, {}, QPoint(150, 5));
    EXPECT_EQ(chosen.size(), 2) << "a click off the spots chooses nothing";

    // The keyboard: the scheme takes the focus; the arrows step between the
    // spots, Enter and Space choose.
    chosen.clear();
    EXPECT_EQ(scheme->focusPolicy(), Qt::StrongFocus);
    auto *caption = qobject_cast<QLabel *>(scheme->parentWidget()->findChildren<QLabel *>().value(0));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->buddy(), scheme);
    EXPECT_TRUE(caption->text().contains(QStringLiteral("Click")));
    scheme->setFocus();
    QTest::keyClick(scheme, Qt::Key_Left);
    QTest::keyClick(scheme, Qt::Key_Return);
    QTest::keyClick(scheme, Qt::Key_Right);
    QTest::keyClick(scheme, Qt::Key_Space);
    QTest::keyClick(scheme, Qt::Key_Up);
    QTest::keyClick(scheme, Qt::Key_Enter);
    EXPECT_EQ(chosen, (QList<int>{TTensionScheme::spConnection, TTensionScheme::spOpenings, TTensionScheme::spConnection}));
}

TEST_F(TensionFormTest, RunThroughTheEngineAndTheResultWindow)
{
    bool reportShown = false;
    SetReportRunner([&](TReportForm &) { reportShown = true; });
    for (std::uint8_t code = 1; code <= 4; ++code) {
        SCOPED_TRACE(int(code));
        Norms = code;
        GammaCt = 1.3; // the SP 260 option: an SP 16 run leaves it alone
        reportShown = false;
        TMemberTensionForm form;
        form.show();
        form.btnOkClick();
        EXPECT_TRUE(reportShown);
        EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
        EXPECT_DOUBLE_EQ(GammaCt, 1.3);
        EXPECT_TRUE(TensionResult.rows[1].performed);
        EXPECT_GT(TensionResult.Ag, 10.0);
        EXPECT_DOUBLE_EQ(TensionForce, 200);
    }
}

TEST_F(TensionFormTest, RefusedTypesAndQuestionsOpenNoResultWindow)
{
    bool reportShown = false;
    SetReportRunner([&](TReportForm &) { reportShown = true; });
    // A single lipped channel: the refusal after the validation.
    CurrentProfile.ProfileType = TProfileType::LippedChannelFlate;
    CurrentProfile.SingleDouble = 1;
    CurrentProfile.LippedChannelFlate = {hg, tg, bg, bg, cg, cg, 90, 90, r, r, r, r};
    ApplyCurrentProfile();
    {
        TMemberTensionForm form;
        form.show();
        form.btnOkClick();
    }
    EXPECT_FALSE(reportShown);
    EXPECT_EQ(shown(), QStringList{TensionTexts::notAvailable()});
    EXPECT_TRUE(shown().constFirst().endsWith(QStringLiteral("calculated for back-to-back lipped channels")));

    // A double channel while the library lacks its procedure.
    messages.boxes.clear();
    CurrentProfile = doubleChannel();
    ApplyCurrentProfile();
    TEngineProcedures table = LoadEngineProcedures();
    table.DoubleLippedChannelFullEffSectionUniformCompSP = nullptr;
    {
        ScopedEngineProcedures scoped(table);
        TMemberTensionForm form;
        form.show();
        form.btnOkClick();
    }
    EXPECT_FALSE(reportShown);
    EXPECT_EQ(shown(), QStringList{TensionTexts::notAvailable()});

    // SP 260: No to a spacing question ends the run, and the input stays stored.
    messages.boxes.clear();
    Norms = 4;
    TensionE1 = 2.5;
    messages.boxes.enqueue(MsgResult::No);
    {
        TMemberTensionForm form;
        form.show();
        form.LabeledMeasureEdit8->SetNumber(5.5);
        form.btnOkClick();
    }
    EXPECT_FALSE(reportShown);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown()[0].startsWith(TensionTexts::sp260e1() + QStringLiteral("\nLeast value: e1 = 2·d0 = ")));
    EXPECT_DOUBLE_EQ(TensionP1, 5.5);

    // The least value in the unit beside the field: d0 = 1.4 cm, 2·d0 = 28 mm.
    messages.boxes.clear();
    DM->mCSDimensions->SetMeasureListIndex(0); // mm
    messages.boxes.enqueue(MsgResult::No);
    {
        TMemberTensionForm form;
        form.show();
        form.btnOkClick();
    }
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0], TensionTexts::sp260e1() + QStringLiteral("\nLeast value: e1 = 2·d0 = 28 mm"));
    DM->mCSDimensions->SetMeasureListIndex(1);
}

// Every unit beside its edit, on every code's page: none under the next
// caption or edit, none cut by its box.
TEST_F(TensionFormTest, UnitLabelsHaveRoomAndSignsCloseTheirRuns)
{
    for (std::uint8_t code = 1; code <= 4; ++code) {
        Norms = code;
        TMemberTensionForm form;
        form.show();
        QCoreApplication::processEvents();
        const QStringList crowded = CrowdedUnitLabels(form);
        EXPECT_TRUE(crowded.isEmpty()) << int(code) << ": " << crowded.join(QStringLiteral("; ")).toStdString();
        const QStringList signs = SignsWithOpenRuns(form);
        EXPECT_TRUE(signs.isEmpty()) << int(code) << ": " << signs.join(QStringLiteral("; ")).toStdString();
    }
}

// The number of bolt rows is a whole number: "2.5" typed into it stays as
// typed, the balloon names what the field takes, and Calculate refuses the
// text instead of running with 25 rows.
TEST_F(TensionFormTest, ADecimalMarkInTheRowCountIsRefusedNotDropped)
{
    int reports = 0;
    SetReportRunner([&](TReportForm &) { ++reports; });
    TMemberTensionForm form;
    form.show();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    form.Edit3->setFocus();
    form.Edit3->selectAll();
    QTest::keyClicks(form.Edit3, QStringLiteral("2.5"));
    EXPECT_EQ(form.Edit3->text(), QStringLiteral("2.5"));
    ASSERT_NE(form.Edit3->TypingBalloon(), nullptr);
    EXPECT_TRUE(form.Edit3->TypingBalloon()->Text().contains(QStringLiteral("positive whole number")));
    // The conversion error goes to the program's handler, which shows it.
    try {
        form.btnOkClick();
        ADD_FAILURE() << "the text was read";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Invalid character at position 2. Expected positive whole number or zero."));
    }
    EXPECT_EQ(reports, 0);
    EXPECT_NE(TensionRows, 25);
    EXPECT_EQ(form.focusWidget(), form.Edit3);
    // Mended, the run goes on with three rows.
    form.Edit3->selectAll();
    QTest::keyClicks(form.Edit3, QStringLiteral("3"));
    EXPECT_EQ(form.Edit3->TypingBalloon(), nullptr);
    form.btnOkClick();
    EXPECT_EQ(TensionRows, 3);
}

// A refused value: the message names the accepted range, and its field
// comes into view with the focus and its text selected.
TEST_F(TensionFormTest, RangeMessageFocusesItsField)
{
    int reports = 0;
    SetReportRunner([&](TReportForm &) { ++reports; });
    TMemberTensionForm form;
    form.show();
    form.LabeledMeasureEdit4->SetNumber(20); // L: 20 < L ≤ 2000 cm
    form.btnOkClick();
    EXPECT_EQ(reports, 0);
    // In the unit shown beside the field (m).
    ASSERT_EQ(DM->mLengths->Symbol(), QStringLiteral("m"));
    EXPECT_EQ(shown(), QStringList{TensionTexts::lengthRange() + QStringLiteral("\nAccepted: 0.2 < L ≤ 20 m")});
    EXPECT_EQ(form.focusWidget(), form.LabeledMeasureEdit4);
    EXPECT_EQ(form.LabeledMeasureEdit4->selectedText(), form.LabeledMeasureEdit4->text());
    // The λu list takes the focus for its own range.
    messages.boxes.clear();
    form.LabeledMeasureEdit4->SetNumber(300);
    form.ComboBox1->setEditText(QStringLiteral("90"));
    form.btnOkClick();
    EXPECT_EQ(firstLines(), QStringList{TensionTexts::lambdaRange()});
    EXPECT_TRUE(form.ComboBox1->isAncestorOf(form.focusWidget()) || form.focusWidget() == form.ComboBox1);
}

// A zero typed into a field that takes no zero is refused with the field's
// range, as any other value out of range, not as a character of the text.
TEST_F(TensionFormTest, AZeroIsRefusedWithTheFieldsRange)
{
    int reports = 0;
    SetReportRunner([&](TReportForm &) { ++reports; });
    TMemberTensionForm form;
    form.show();
    const struct {
        const char *field;
        QLineEdit *edit;
        QString message;
    } cases[] = {
        {"L", form.LabeledMeasureEdit4, TensionTexts::lengthRange() + QStringLiteral("\nAccepted: 0.2 < L ≤ 20 m")},
        {"n", form.Edit3, TensionTexts::rowsRange() + QStringLiteral("\nAccepted: 1 ≤ n ≤ 10")},
        {"fy", form.SelectSteelFrame1->edtFy,
         QStringLiteral("Invalid range of yield strength. Numerical value of yield strength must be in the range "
                        "from 14 kN/cm² to 60 kN/cm²")},
        {"fu", form.SelectSteelFrame1->edtFu,
         QStringLiteral("Invalid range of tensile strength. Numerical value of tensile strength must be in the "
                        "range from 27 kN/cm² to 80 kN/cm²")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        messages.boxes.clear();
        const QString kept = c.edit->text();
        c.edit->setText(QStringLiteral("0"));
        form.btnOkClick();
        EXPECT_EQ(shown(), QStringList{c.message});
        EXPECT_EQ(form.focusWidget(), c.edit);
        c.edit->setText(kept);
    }
    EXPECT_EQ(reports, 0);
}

// The yield- and tensile-strength refusals name their range in the unit of
// the steel frame's fields: 14..60 kN/cm², and in ksi 14/0.6895 = 20.305
// and 60/0.6895 = 87.020, rounded to four digits into the range.
TEST_F(TensionFormTest, SteelStrengthRefusalsNameTheRangeInTheFieldsUnit)
{
    int reports = 0;
    SetReportRunner([&](TReportForm &) { ++reports; });
    TMemberTensionForm form;
    form.show();
    ASSERT_EQ(DM->mStresses->Symbol(), QStringLiteral("kN/cm^2"));
    form.SelectSteelFrame1->edtFy->SetNumber(13.9);
    form.btnOkClick();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Invalid range of yield strength. Numerical value of yield strength must "
                                                  "be in the range from 14 kN/cm² to 60 kN/cm²")});
    EXPECT_EQ(form.focusWidget(), form.SelectSteelFrame1->edtFy);

    DM->SelectUnitsSystem(TUnitsSystem::USunits);
    DM->mStresses->SetMeasureListIndex(1);
    ASSERT_EQ(DM->mStresses->Symbol(), QStringLiteral("ksi"));
    messages.boxes.clear();
    form.SelectSteelFrame1->edtFy->SetNumber(61);
    form.btnOkClick();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Invalid range of yield strength. Numerical value of yield strength must "
                                                  "be in the range from 20.31 ksi to 87.01 ksi")});
    messages.boxes.clear();
    form.SelectSteelFrame1->edtFy->SetNumber(35);
    form.SelectSteelFrame1->edtFu->SetNumber(81);
    form.btnOkClick();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Invalid range of tensile strength. Numerical value of tensile strength "
                                                  "must be in the range from 39.16 ksi to 116 ksi")});
    EXPECT_EQ(reports, 0);
}

// A number typed into the λu list is taken as typed: "50" is not completed
// to the list's 500 (and is refused by the range rule); 500 picked from the
// list is taken.
TEST_F(TensionFormTest, TheLimitListTakesWhatIsTypedAndWhatIsPicked)
{
    int reports = 0;
    SetReportRunner([&](TReportForm &) { ++reports; });
    TMemberTensionForm form;
    form.show();
    QLineEdit *typed = form.ComboBox1->lineEdit();
    ASSERT_NE(typed, nullptr);
    typed->selectAll();
    QTest::keyClicks(typed, QStringLiteral("50"));
    EXPECT_EQ(form.ComboBox1->currentText(), QStringLiteral("50"));
    form.btnOkClick();
    EXPECT_EQ(form.ComboBox1->currentText(), QStringLiteral("50"));
    EXPECT_EQ(form.ComboBox1->findText(QStringLiteral("50")), -1); // the list is not extended
    EXPECT_EQ(reports, 0);
    EXPECT_DOUBLE_EQ(TensionLambdaU, 50);
    EXPECT_EQ(firstLines(), QStringList{TensionTexts::lambdaRange()});
    const int picked = form.ComboBox1->findText(QStringLiteral("500"));
    ASSERT_GE(picked, 0);
    form.ComboBox1->setCurrentIndex(picked);
    form.btnOkClick();
    EXPECT_EQ(reports, 1) << shown().join('|').toStdString();
    EXPECT_DOUBLE_EQ(TensionLambdaU, 500);
    EXPECT_DOUBLE_EQ(TensionResult.v["LambdaUt"], 500);
}

// Connection 2 (two web lines) on a 4 mm pair through the real engine: the
// bearing resistance of EN 1993-1-8 Table 3.4 takes k1 from the web lines'
// own edge distance e2 = (hg − p2)/2 to the flanges and their spacing p2,
// so the flange-line b1 kept from another connection changes nothing.
TEST_F(TensionFormTest, WebBoltBearingIgnoresTheFlangeLineB1)
{
    SetReportRunner([](TReportForm &) {});
    CurrentProfile.DoubleLippedChannelFlate.tg = 0.4;
    ApplyCurrentProfile();
    TensionP2 = 16;
    const int savedClass = BoltClassARRAYindex;
    BoltClassARRAYindex = 4; // fub 60 kN/cm² ≥ fu: αb = αd
    // k1 = min(2.8·2/1.4 − 1.7, 1.4·16/1.4 − 1.7, 2.5) = 2.3 with e2 = (20 − 16)/2 = 2;
    // αd = min(e1/(3·d0), p1/(3·d0) − 1/4) = min(4/4.2, 5/4.2 − 0.25);
    // Fb,Rd of one bolt = k1·αb·fu·d·t/γM2, t = tg − Tcoat, the same for
    // all 2·n bolts of a channel; the shear resistance of one M12 bolt of
    // class 6.8 through the thread, Fv,Rd = 0.5·60·As/1.25 with
    // As = π/4·(12 − 0.9382·1.75)² mm², is smaller, so by EN 1993-1-8 3.7(1)
    // both channels carry 2·(2·n)·min(Fv,Rd, Fb,Rd).
    const double k1 = 2.3, ab = std::min(4 / 4.2, 5 / 4.2 - 0.25), tCore = 0.4 - Tcoat;
    const double FbRd = k1 * ab * 51 * 1.2 * tCore / 1.25;
    const double FvRd = 0.5 * 60 * (std::numbers::pi / 4 * std::pow(12 - 0.9382 * 1.75, 2) / 100) / 1.25;
    ASSERT_LT(FvRd, FbRd);
    const double expected = 2 * 6 * FvRd;
    for (const double b1 : {1.0, 6.0, 7.0}) {
        SCOPED_TRACE(b1);
        messages.boxes.clear();
        TensionB1 = b1;
        TMemberTensionForm form;
        form.show();
        form.btnOkClick();
        // e2 = 2 is below 1.5·d0 = 2.1: the message informs, the run goes on.
        EXPECT_EQ(firstLines(), QStringList{TensionTexts::ec3e2()});
        EXPECT_FALSE(TensionResult.ThinBearing);
        EXPECT_NEAR(TensionResult.v["k1"], k1, 1e-12);
        EXPECT_NEAR(TensionResult.v["NtbRd"], expected, 1e-9 * expected);
    }
    BoltClassARRAYindex = savedClass;
}
