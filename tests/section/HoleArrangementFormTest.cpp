// The hole dialog driven through its handlers, and the hole-data panel.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>

#include "DataModuleFixture.h"
#include "HoleArrangementForm.h"
#include "HoleDataPanel.h"
#include "SectionStateGuard.h"
#include "widgets/MessageBoxes.h"
#include "widgets/NumberDropDownBox.h"

namespace {

// dataModule is declared first, so it is built before the guards and destroyed after them.
// messages records the message boxes that are shown, so no dialog blocks the run.
class HoleArrangementFormTest : public ::testing::Test {
protected:
    DataModuleScope dataModule;
    SectionStateGuard guard;
    ScopedScriptedMessages messages;

    // Each test starts from a lipped channel with no holes and with both diameters equal to Hole.
    void SetUp() override
    {
        Hole = 1.4;
        CurrentProfileType = TProfileType::LippedChannelFlate;
        GeomLippedChannel = {20, 0.2, 8, 7, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3};
        CurrentHoleArrangement = TSectionHoleArrangement{};
        CurrentHoleArrangement.dia0w = CurrentHoleArrangement.dia0f = 1.4;
        HolesPresent = false;
    }
};

TEST_F(HoleArrangementFormTest, ServiceHoleForcesOneWebHoleOfItsOwnDiameter)
{
    THoleArrangementForm form;
    form.show();
    // A flange row is selected beforehand, so the test can see that ticking the service hole
    // resets it to 0.
    form.ListView2->setCurrentRow(3);
    form.CheckBox1->setChecked(true);
    // setChecked does not call the handler here, so each test calls CheckBox1Click itself.
    form.CheckBox1Click();
    // The service hole pins the web list to one hole and disables the list, and it removes every
    // flange hole.
    EXPECT_EQ(form.ListView1->currentRow(), 1);
    EXPECT_FALSE(form.ListView1->isEnabled());
    EXPECT_EQ(form.ListView2->currentRow(), 0);
    EXPECT_FALSE(form.GroupBox2->isVisible());
    // The service hole's own diameter field takes the place of the web-hole diameter panel.
    EXPECT_TRUE(form.LabeledMeasureEdit7->isVisible());
    EXPECT_FALSE(form.panelDia0w->isVisible());

    form.LabeledMeasureEdit1->SetNumber(6);
    form.LabeledMeasureEdit7->SetNumber(5);
    form.ButtonsFrame1btnOkClick();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.boxes.shown().isEmpty());
    EXPECT_EQ(CurrentHoleArrangement.NumberHolesWeb, 1);
    // The web diameter comes from the service-hole field (5), not from the web diameter setting.
    EXPECT_EQ(CurrentHoleArrangement.dia0w, 5.0);
    EXPECT_TRUE(CurrentHoleArrangement.prBigHole);
    EXPECT_FALSE(CurrentHoleArrangement.prHoleFlange1 || CurrentHoleArrangement.prHoleFlange2);
    EXPECT_TRUE(HolesPresent);

    // Unticked: the web list is free again and the flanges come back.
    form.show();
    form.CheckBox1->setChecked(false);
    form.CheckBox1Click();
    EXPECT_TRUE(form.ListView1->isEnabled());
    EXPECT_TRUE(form.GroupBox2->isVisible());
    EXPECT_TRUE(form.panelDia0w->isVisible());
}

TEST_F(HoleArrangementFormTest, OpensOnTheCurrentArrangement)
{
    CurrentHoleArrangement.NumberHolesWeb = 2;
    CurrentHoleArrangement.HoleSpacingWeb[0] = 3;
    CurrentHoleArrangement.HoleSpacingWeb[1] = 4;
    CurrentHoleArrangement.prHoleFlange2 = 1;
    CurrentHoleArrangement.bh2 = 2.5;
    CurrentHoleArrangement.dia0f = 1.8;
    THoleArrangementForm form;
    form.show();
    // Row indices match the hole count: two web holes give row 2, and a hole in flange 2 alone
    // gives flange row 2.
    EXPECT_EQ(form.ListView1->currentRow(), 2);
    EXPECT_EQ(form.ListView2->currentRow(), 2);
    // Spacing fields are visible only up to the hole count, and each flange's b field only when
    // that flange has a hole.
    EXPECT_TRUE(form.LabeledMeasureEdit2->isVisible());
    EXPECT_FALSE(form.LabeledMeasureEdit3->isVisible());
    EXPECT_FALSE(form.LabeledMeasureEdit5->isVisible());
    EXPECT_TRUE(form.LabeledMeasureEdit6->isVisible());
    EXPECT_EQ(form.LabeledMeasureEdit6->Number(), 2.5);
    EXPECT_EQ(form.edtDia0f->Number(), 1.8);
    // The web-diameter drop-down lists every entry of HoleDiameters.
    EXPECT_EQ(form.ddDia0w->Items().size(), HoleDiameters.size());
}

TEST_F(HoleArrangementFormTest, RefusedOkKeepsTheDialogAndTheArrangement)
{
    THoleArrangementForm form;
    form.show();
    form.ListView1->setCurrentRow(1);
    // a1 = 0.5 falls below the least value of 1.2 for this channel with d0 = 1.4.
    form.LabeledMeasureEdit1->SetNumber(0.5);
    form.ButtonsFrame1btnOkClick();
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    // The least value in the field's unit, and the field takes the focus.
    const QString least = messages.boxes.shown()[0].text.section(QStringLiteral("the least value is "), 1);
    EXPECT_TRUE(messages.boxes.shown()[0].text.startsWith(QStringLiteral("Distance \" a1 \" is very small: the least value is ")));
    EXPECT_TRUE(least.endsWith(QLatin1Char(' ') + DM->mCSDimensions->Symbol())) << least.toStdString();
    // The stated least value, multiplied by the unit's factor, is compared with the 0.5 entered,
    // so the message must name a larger limit whatever the display unit is.
    EXPECT_GT(least.section(QLatin1Char(' '), 0, 0).toDouble() * DM->mCSDimensions->Factor(), 0.5);
    EXPECT_EQ(form.focusWidget(), form.LabeledMeasureEdit1);
    EXPECT_TRUE(form.isVisible());
    // A refused OK writes nothing to the current arrangement and does not set the holes flag.
    EXPECT_EQ(CurrentHoleArrangement.NumberHolesWeb, 0);
    EXPECT_FALSE(HolesPresent);
}

TEST_F(HoleArrangementFormTest, ClearEmptiesAtOnce)
{
    Hole = 1.6;
    CurrentHoleArrangement.NumberHolesWeb = 1;
    CurrentHoleArrangement.HoleSpacingWeb[0] = 3;
    CurrentHoleArrangement.dia0w = 2;
    HolesPresent = true;
    THoleArrangementForm form;
    form.show();
    // Reset accepts the dialog at once, with no OK step, and both diameters go back to Hole.
    form.btnResetClick();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(CurrentHoleArrangement.NumberHolesWeb, 0);
    EXPECT_EQ(CurrentHoleArrangement.dia0w, 1.6);
    EXPECT_EQ(CurrentHoleArrangement.dia0f, 1.6);
    EXPECT_FALSE(HolesPresent);
}

TEST_F(HoleArrangementFormTest, PanelFramesAreNamedByTheirPlace)
{
    QWidget panel;
    panel.resize(600, 60);
    // The panel takes ownership of this child. The counts below show that ShowHoleArrangement
    // removes it.
    new QWidget(&panel); // an earlier control: freed
    CurrentHoleArrangement.NumberHolesWeb = 2;
    CurrentHoleArrangement.HoleSpacingWeb[0] = 3;
    CurrentHoleArrangement.HoleSpacingWeb[1] = 4;
    CurrentHoleArrangement.dia0w = 1.4;
    CurrentHoleArrangement.prHoleFlange2 = 1;
    CurrentHoleArrangement.bh2 = 2.5;
    CurrentHoleArrangement.dia0f = 1.8;
    HolesPresent = true;
    ShowHoleArrangement(&panel);

    // Five frames come from two web spacings plus the web diameter, and from b2 plus the flange
    // diameter.
    const auto frames = panel.findChildren<TNameValueFrame *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(frames.size(), 5);
    // The panel holds only the five frames, so the earlier control is gone.
    EXPECT_EQ(panel.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(), 5);
    QStringList labels;
    int left = 0;
    for (int i = 0; i < 3; ++i) { // web row: d, a.1, a.2 side by side
        const TNameValueFrame *f = frames[i];
        EXPECT_EQ(f->pos(), QPoint(left, 0));
        // Web-row frames are named by their x position, so each name follows from the summed
        // widths of the frames before it.
        EXPECT_EQ(f->objectName(), QStringLiteral("NameValueFrame%1").arg(left));
        // The values are for display only and cannot be edited.
        EXPECT_FALSE(f->Val->isEnabled());
        left += f->width();
        labels << f->Nam->text();
    }
    EXPECT_EQ(frames[3]->pos(), QPoint(0, 30));
    // The flange row starts 30 px down; its first frame keeps this fixed name.
    EXPECT_EQ(frames[3]->objectName(), QStringLiteral("NameValueFrame3000"));
    EXPECT_EQ(frames[4]->pos(), QPoint(frames[3]->width(), 30));
    labels << frames[3]->Nam->text() << frames[4]->Nam->text();
    EXPECT_EQ(labels, (QStringList{"d", "a.1", "a.2", "d", "b.2"}));
    EXPECT_EQ(frames[2]->Val->Number(), 4.0);
    EXPECT_EQ(frames[3]->Val->Number(), 1.8);

    HolesPresent = false;
    ShowHoleArrangement(&panel);
    // With HolesPresent false the panel is emptied, and no frames are created.
    EXPECT_TRUE(panel.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
}

} // namespace
