// The steel frame on a small steel library: symbols per code, grades and
// strengths, texts that name no library entry.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include "DataModuleFixture.h"
#include "SectionStateGuard.h"
#include "SelectSteelFrame.h"
#include "files/SteelLibrary.h"
#include "model/Errors.h"
#include "widgets/MeasureEdit.h"
#include "widgets/SignLabel.h"

namespace {

// The folder of small steel library files that every test loads its frame from.
const QString steelFolder = QStringLiteral(VELMORA_TEST_DATA_DIR "/steel/");

// Members are built in declaration order and destroyed in reverse, so the frame goes before the
// section state guard and the data module scope it depends on. TearDown clears the steel bases
// that InitFromFolder loaded.
class SelectSteelFrameTest : public ::testing::Test {
protected:
    DataModuleScope dataModule;
    SectionStateGuard guard;
    TSelectSteelFrame frame;

    void SetUp() override
    {
        // Norms is set before InitFromFolder because the strength symbols are chosen when the
        // frame is initialised; the first test changes Norms and re-initialises for that reason.
        Norms = 1;
        frame.InitFromFolder(steelFolder);
        frame.show();
    }
    void TearDown() override { ClearSteelBases(); }

    // The texts of every item of combo, in list order, so that a test can compare a whole list at
    // once.
    QStringList items(QComboBox *combo)
    {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemText(i);
        return list;
    }
    // setCurrentIndex alone does not emit activated, which Qt sends only on user interaction, so
    // the signal is emitted by hand to run the frame's handler as a user pick would. A text not in
    // the list gives index -1, which clears the combo.
    void choose(QComboBox *combo, const QString &text)
    {
        combo->setCurrentIndex(combo->findText(text));
        emit combo->activated(combo->currentIndex());
    }
};

// Codes 3 and 4 share the symbols R.yn and R.un. The int cast in the messages prints the uint8_t
// code as a number, not as a character.
TEST_F(SelectSteelFrameTest, StrengthSymbolsFollowTheCode)
{
    const struct {
        std::uint8_t norms;
        const char *fy, *fu;
    } cases[] = {{1, "f.y", "f.u"}, {2, "F.y", "F.u"}, {3, "R.yn", "R.un"}, {4, "R.yn", "R.un"}};
    for (const auto &c : cases) {
        Norms = c.norms;
        frame.InitFromFolder(steelFolder);
        EXPECT_EQ(frame.lblFy->text(), QLatin1String(c.fy)) << int(c.norms);
        EXPECT_EQ(frame.lblFu->text(), QLatin1String(c.fu)) << int(c.norms);
    }
}

// The unit labels of the strengths draw the power as a superscript: the sign
// itself is never drawn ("kN/cm^2" shows as kN/cm²).
TEST_F(SelectSteelFrameTest, StrengthUnitsDrawThePowerAsASuperscript)
{
    // Records each text piece DrawCaption passes to TextOut, in the order drawn, instead of
    // painting it.
    struct Recording : TFontSignCanvas {
        using TFontSignCanvas::TFontSignCanvas;
        QStringList drawn;
        void TextOut(int, int, const QString &text) override { drawn << text; }
    };
    for (TLabeledMeasureEdit *edit : {frame.edtFy, frame.edtFu}) {
        TMeasureSubLabel *label = edit->EditLabel();
        ASSERT_TRUE(label->text().contains(QLatin1Char('^'))) << label->text().toStdString();
        EXPECT_TRUE(label->ExtendedDraw()); // else the label paints its text as it stands
        Recording canvas(label->font());
        // Joined, the pieces must read kN/cm2: the caret is dropped and the 2 comes as its own
        // piece.
        label->DrawCaption(canvas, label->rect());
        EXPECT_FALSE(canvas.drawn.join(QString()).contains(QLatin1Char('^'))) << canvas.drawn.join(u'|').toStdString();
        EXPECT_EQ(canvas.drawn.join(QString()), QStringLiteral("kN/cm2"));
    }
}

TEST_F(SelectSteelFrameTest, GroupStandardGradeChooseTheStrengths)
{
    EXPECT_EQ(items(frame.lstStandardGroup), (QStringList{"EN", "GOST"}));
    choose(frame.lstStandardGroup, "EN");
    EXPECT_EQ(items(frame.lstStandard), (QStringList{"EN 10346", "EN 10025"}));
    // Choosing a group fills the standards but selects none of them.
    EXPECT_TRUE(frame.lstStandard->currentText().isEmpty());
    choose(frame.lstStandard, "EN 10346");
    EXPECT_EQ(items(frame.lstSteel), (QStringList{"S250GD", "S350GD"}));

    // A grade overwrites strengths that the user edited.
    frame.edtFy->SetNumber(99);
    choose(frame.lstSteel, "S350GD");
    EXPECT_EQ(frame.edtFy->Number(), 35.0);
    EXPECT_EQ(frame.edtFu->Number(), 42.0);
    TSteel steel;
    frame.GetData(steel);
    EXPECT_EQ(steel.StandardGroup, "EN");
    EXPECT_EQ(steel.Standard, "EN 10346");
    EXPECT_EQ(steel.SteelName, "S350GD");

    // Another group keeps the grades until a standard is chosen.
    choose(frame.lstStandardGroup, "GOST");
    // The chosen standard, EN 10346, stays in the list after the GOST standard, and its grades
    // stay listed.
    EXPECT_EQ(items(frame.lstStandard), (QStringList{"GOST 27772", "EN 10346"}));
    EXPECT_EQ(items(frame.lstSteel), (QStringList{"S250GD", "S350GD"}));
}

TEST_F(SelectSteelFrameTest, TypingAStandardEmptiesTheGradesKeepsTheStrengths)
{
    choose(frame.lstStandardGroup, "GOST");
    choose(frame.lstStandard, "GOST 27772");
    choose(frame.lstSteel, "C345");
    // This text names no standard, so the grades are emptied and nBase becomes -1, while fy keeps
    // C345's 34.5.
    frame.lstStandard->setEditText(QStringLiteral("GOST 2777"));
    EXPECT_EQ(frame.lstSteel->count(), 0);
    EXPECT_EQ(frame.nBase, -1);
    EXPECT_EQ(frame.edtFy->Number(), 34.5);
    // Typing the exact name of the item again selects it.
    frame.lstStandard->setEditText(QStringLiteral("GOST 27772"));
    // The exact text fills the list again with the 3 grades of GOST 27772.
    EXPECT_EQ(frame.lstSteel->count(), 3);
}

TEST_F(SelectSteelFrameTest, SetDataFindsTheStandardWhateverTheGroup)
{
    // The standard "EN 10346" stands first in the EN file, and the grades come
    // from there even when the stored group is GOST.
    frame.SetData(TSteel{"GOST", "EN 10346", "S250GD", 25, 33});
    EXPECT_EQ(frame.lstStandardGroup->currentText(), "GOST");
    EXPECT_EQ(items(frame.lstSteel), (QStringList{"S250GD", "S350GD"}));
    EXPECT_EQ(frame.lstSteel->currentText(), "S250GD");
}

TEST_F(SelectSteelFrameTest, SteelOfAGroupNoLongerThereComesBackUnchanged)
{
    // Group ASTM is not in the library, so all three lists stay empty, and GetData hands back the
    // stored names and strengths.
    const TSteel stored{"ASTM", "ASTM A653", "SS Grade 50", 34.47, 44.82};
    frame.SetData(stored);
    EXPECT_EQ(frame.lstStandardGroup->currentIndex(), -1);
    EXPECT_EQ(frame.lstStandard->count(), 0);
    EXPECT_EQ(frame.lstSteel->count(), 0);
    TSteel read;
    frame.GetData(read);
    EXPECT_EQ(read.Standard, stored.Standard);
    EXPECT_EQ(read.SteelName, stored.SteelName);
    EXPECT_DOUBLE_EQ(read.fy, stored.fy);
    EXPECT_DOUBLE_EQ(read.fu, stored.fu);
}

TEST_F(SelectSteelFrameTest, StrengthThatIsNoNumberRaisesAndWritesNothing)
{
    frame.SetData(TSteel{"EN", "EN 10346", "S250GD", 25, 33});
    // An fu of "3x" is no number, so GetData throws EConvertError before it writes any field:
    // Standard keeps "s" and fy keeps 1.
    frame.edtFu->setText(QStringLiteral("3x"));
    TSteel steel{"g", "s", "n", 1, 2};
    EXPECT_THROW(frame.GetData(steel), EConvertError);
    EXPECT_EQ(steel.Standard, "s");
    EXPECT_EQ(steel.fy, 1.0);
}

} // namespace

TEST_F(SelectSteelFrameTest, ALongStandardShowsItsNumberNotItsTail)
{
    const QString longStandard =
        QStringLiteral("EN 10346 Continuously hot-dip coated steel flat products for cold forming, structural steels (ReH, Rm)");
    // A width of 360 is too narrow for the long standard to fit in the edit.
    frame.resize(360, frame.height());
    frame.SetData({QStringLiteral("EN"), longStandard, QStringLiteral("S350GD"), 35, 42});
    ASSERT_TRUE(frame.lstStandard->lineEdit());
    // Cursor position 0 keeps the start of the text in view; the tooltip carries the whole text.
    EXPECT_EQ(frame.lstStandard->lineEdit()->cursorPosition(), 0) << "the start, with the standard's number, in view";
    EXPECT_EQ(frame.lstStandard->toolTip(), longStandard);
    EXPECT_EQ(frame.lstSteel->lineEdit()->cursorPosition(), 0);

    // Picked from the list: shown from its start as well; the list is as wide
    // as its longest item.
    choose(frame.lstStandardGroup, QStringLiteral("EN"));
    frame.lstStandardGroupSelect();
    ASSERT_GT(frame.lstStandard->count(), 0);
    frame.lstStandard->setCurrentIndex(0);
    // textActivated is emitted by hand, as a pick from the popup list would emit it.
    emit frame.lstStandard->textActivated(frame.lstStandard->currentText());
    EXPECT_EQ(frame.lstStandard->lineEdit()->cursorPosition(), 0);
    // The popup view is at least as wide as the size hint of its only column.
    EXPECT_GE(frame.lstStandard->view()->minimumWidth(), frame.lstStandard->view()->sizeHintForColumn(0));
}
