// The profile dialog on a small section library (a lipped channel, a zed and
// a rib-stiffened channel file), and its dimension limits.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "DataModuleFixture.h"
#include "ProfileTypeCodes.h"
#include "SectionStateGuard.h"
#include "SelectProfileForm.h"
#include "files/SectionLibrary.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/CheckNumberHelper.h"
#include "widgets/MeasureEdit.h"
#include "widgets/MessageBoxes.h"

namespace {

// The test library folder; the bases used below ("Lipped B", "Zed A", "Rib A") are read from it.
const QString sectionFolder = QStringLiteral(VELMORA_TEST_DATA_DIR "/sections/");

// Sets only the type, base and row name. A profile opened this way takes its dimensions from the
// library row, so a missing base leaves nothing selected.
TProfile libraryProfile(TProfileType type, const QString &base, const QString &name)
{
    TProfile p;
    p.ProfileType = type;
    p.SingleDouble = std::int16_t(SingleDoubleOf(type));
    p.BaseName = base;
    p.ProfileName = name;
    return p;
}

// Keyed in, so its own dimensions are used. The default base "Gone" is absent from the library.
TProfile keyedLipped(const QString &base = QStringLiteral("Gone"))
{
    TProfile p = libraryProfile(TProfileType::LippedChannelFlate, base, QStringLiteral("My C"));
    p.KeyInp = true;
    p.LippedChannelFlate = {24, 0.25, 7, 6, 2.5, 2, 90, 95, 0.4, 0, 0, 0};
    p.Tcoat = 0.01;
    return p;
}

class SelectProfileFormTest : public ::testing::Test {
protected:
    DataModuleScope dataModule;
    SectionStateGuard guard;
    ScopedScriptedMessages messages;
    std::unique_ptr<TSelectProfileForm> form;

    // Each call builds a new form, destroying the previous one, points it at the test library, and
    // loads the profile with the allowed types.
    void open(const TProfile &profile, TProfileTypes types = {})
    {
        form = std::make_unique<TSelectProfileForm>();
        form->SetLibraryFolder(sectionFolder);
        form->SetProfile(profile, types);
        form->show();
    }
    // The form is destroyed before the bases it uses are cleared. The dimension unit goes back to
    // index 1, cm, after tests that switch it to index 0, mm.
    void TearDown() override
    {
        form.reset();
        ClearSectionBases();
        DM->mCSDimensions->SetMeasureListIndex(1);
    }
    QStringList typeItems() const
    {
        QStringList list;
        for (int i = 0; i < form->cbProfileTypes->count(); ++i)
            list << form->cbProfileTypes->itemText(i);
        return list;
    }
    // Reads a dimension field by its index in the profile's data order.
    double edit(int field) const { return form->DimensionEditByIndex(field)->Number(); }
};

TEST_F(SelectProfileFormTest, SetProfileCases)
{
    // Unknown: nothing chosen, Ok disabled.
    open(TProfile{});
    EXPECT_EQ(form->cbProfileTypes->currentIndex(), -1);
    EXPECT_FALSE(form->ButtonsFrame1->btnOk->isEnabled());

    // A library row: type, base and row chosen, the row shown in disabled edits.
    open(libraryProfile(TProfileType::LippedChannelFlate, "Lipped B", "C2"));
    // The lipped channel is item data 2, and C2 is row 1 with nProfile 2. The row fills disabled
    // edits: h 20, radius 0.3 and coating 0.004.
    EXPECT_EQ(form->cbProfileTypes->currentData().toInt(), 2);
    EXPECT_EQ(form->lbBases->currentText(), "Lipped B");
    EXPECT_EQ(form->lbProfileNames->currentRow(), 1);
    EXPECT_EQ(form->nProfile, 2);
    EXPECT_EQ(edit(0), 20.0);
    EXPECT_EQ(edit(8), 0.3);
    EXPECT_FALSE(form->DimensionEditByIndex(0)->isEnabled());
    EXPECT_EQ(form->edtTcoat->Number(), 0.004);
    EXPECT_EQ(form->edtProfileName->text(), "C2 Lipped B");
    EXPECT_EQ(form->edtProfileName->cursorPosition(), 0) << "the designation in view, not the tail of the base name";
    EXPECT_EQ(form->edtProfileName->toolTip(), "C2 Lipped B");
    EXPECT_TRUE(form->ButtonsFrame1->btnOk->isEnabled());

    // Keyed in, base not in the library: its own dimensions, editable.
    open(keyedLipped());
    // A keyed profile whose base is missing selects no base but keeps its own values in editable
    // fields, so Ok is allowed.
    EXPECT_EQ(form->lbBases->currentIndex(), -1);
    EXPECT_EQ(edit(0), 24.0);
    EXPECT_EQ(edit(7), 95.0);
    EXPECT_TRUE(form->DimensionEditByIndex(0)->isEnabled());
    EXPECT_EQ(form->edtProfileName->text(), "My C");
    EXPECT_TRUE(form->ButtonsFrame1->btnOk->isEnabled());

    // A library profile whose base has gone: nothing selected, Ok disabled.
    open(libraryProfile(TProfileType::LippedChannelFlate, "Gone", "C2"));
    EXPECT_EQ(form->lbBases->currentIndex(), -1);
    EXPECT_EQ(form->lbProfileNames->count(), 0);
    EXPECT_FALSE(form->ButtonsFrame1->btnOk->isEnabled());

    // After loading, the user's choice of a type selects its first base and row.
    form->cbProfileTypes->setCurrentIndex(form->cbProfileTypes->findData(5));
    form->cbProfileTypesClick();
    EXPECT_EQ(form->lbBases->currentText(), "Zed A");
    EXPECT_EQ(form->lbProfileNames->currentRow(), 0);
    EXPECT_EQ(form->FProfile.ProfileType, TProfileType::LippedZedFlate);
}

TEST_F(SelectProfileFormTest, CtrlTwoOnAZedShowsTheNote)
{
    open(libraryProfile(TProfileType::LippedZedFlate, "Zed A", "Z1"));
    // Ctrl+2 on the row list switches to double. With no double zed, the type becomes unknown, the
    // double pages show their note page (index 5), no dimension edits are active, and the gap edit
    // shows.
    QTest::keyClick(form->lbProfileNames, Qt::Key_2, Qt::ControlModifier);
    EXPECT_TRUE(form->btnDouble->isChecked());
    EXPECT_EQ(form->FSingleDouble, 2);
    EXPECT_EQ(form->FProfile.ProfileType, TProfileType::UnknownProfile);
    EXPECT_EQ(form->ctrlNumbersGroup->currentWidget(), form->ctrlNumbers2);
    EXPECT_EQ(form->ctrlNumbers2->currentIndex(), 5);
    EXPECT_TRUE(form->ActiveDimensionEdits().empty());
    const auto labels = form->ctrlNumbers2->currentWidget()->findChildren<QLabel *>();
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(labels.front()->text(), "Double Z-sections are not calculated.");
    EXPECT_TRUE(form->edtS->isVisible());

    // Ctrl+1 returns to the single zed, hides the gap edit, and brings back the row's field 6
    // value of 80.
    QTest::keyClick(form->lbProfileNames, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(form->FProfile.ProfileType, TProfileType::LippedZedFlate);
    EXPECT_FALSE(form->edtS->isVisible());
    EXPECT_EQ(edit(6), 80.0);
}

TEST_F(SelectProfileFormTest, EditKeysInFromTheLibraryRow)
{
    open(libraryProfile(TProfileType::LippedChannelFlate, "Lipped B", "C1"));
    // Turns the library row into a keyed profile. The edits are enabled, the name is cleared and
    // the row is deselected, but the values stay, so only changed ones need typing.
    form->btnEditClick();
    EXPECT_TRUE(form->DimensionEditByIndex(0)->isEnabled());
    EXPECT_TRUE(form->edtTcoat->isEnabled());
    EXPECT_TRUE(form->edtProfileName->text().isEmpty());
    EXPECT_EQ(form->lbProfileNames->currentRow(), -1);
    EXPECT_EQ(edit(0), 10.0); // the row's values stay
    EXPECT_TRUE(form->ButtonsFrame1->btnOk->isEnabled());
    form->DimensionEditByIndex(0)->SetNumber(12);
    form->edtProfileName->setText("Mine");
    form->btnOkClick();
    ASSERT_EQ(form->result(), QDialog::Accepted);
    TProfile p;
    // The keyed result keeps the library base name and coating and takes the typed height and
    // name.
    form->GetProfile(p);
    EXPECT_TRUE(p.KeyInp);
    EXPECT_EQ(p.ProfileName, "Mine");
    EXPECT_EQ(p.BaseName, "Lipped B");
    EXPECT_EQ(p.LippedChannelFlate.hg, 12.0);
    EXPECT_EQ(p.LippedChannelFlate.r22, 0.15); // completed from r11
    EXPECT_EQ(p.Tcoat, 0.004);
}

TEST_F(SelectProfileFormTest, LibraryRibChannelIsNormalised)
{
    open(libraryProfile(TProfileType::LippedChannelRif, "Rib A", "R1"));
    form->btnOkClick();
    ASSERT_EQ(form->result(), QDialog::Accepted);
    // TakeSelectedProfile copies the dialog's choice into CurrentProfile and into the program-wide
    // type, sigma geometry and coating, as the checks on GeomSigma and CurrentTcoat show.
    TakeSelectedProfile(*form);
    const TGeometryFullSectionSigma &g = CurrentProfile.LippedChannelRif;
    EXPECT_EQ(g.hg2, 0.2);
    EXPECT_EQ(g.Alfa1, 90.0);
    EXPECT_EQ(g.Alfa2, 90.0);
    EXPECT_EQ(g.r0, 0.3);
    EXPECT_EQ(g.r21, 0.3);
    EXPECT_EQ(g.dg, 1.5);
    EXPECT_EQ(CurrentProfileType, TProfileType::LippedChannelRif);
    EXPECT_EQ(GeomSigma.hg2, 0.2);
    EXPECT_EQ(CurrentTcoat, 0.004);
}

TEST_F(SelectProfileFormTest, TheColumnNeverOffersTheZed)
{
    open(TProfile{});
    // With no types given, the list holds the three library types.
    EXPECT_EQ(typeItems(), (QStringList{"C-section", "C-section Rif", "Zed"}));
    // Excluding the zed from the allowed types removes it from the list, so a zed profile then has
    // no type selected and Ok stays off.
    TProfileTypes column = LibraryProfileTypes;
    column.exclude(TProfileType::LippedZedFlate);
    open(libraryProfile(TProfileType::LippedZedFlate, "Zed A", "Z1"), column);
    EXPECT_EQ(typeItems(), (QStringList{"C-section", "C-section Rif"}));
    EXPECT_EQ(form->cbProfileTypes->currentIndex(), -1);
    EXPECT_FALSE(form->ButtonsFrame1->btnOk->isEnabled());
}

// ---------------------------------------------------------------- limits

class ValidateDimensionsTest : public SelectProfileFormTest {
protected:
    // A keyed-in profile of the type with the given fields; the others 0.
    void keyed(TProfileType type, std::initializer_list<std::pair<int, double>> fields, double tcoat = 0.0,
               double s = 0.0)
    {
        // Builds a keyed profile of the type with only the listed data fields set and the others
        // 0. The base is the missing "Gone", so the form keeps these values.
        TProfile p = libraryProfile(type, "Gone", "K");
        p.KeyInp = true;
        for (const auto &[field, value] : fields)
            p.data[field] = value;
        p.Tcoat = tcoat;
        p.S = s;
        open(p);
        ASSERT_EQ(form->FProfile.ProfileType, type);
    }
    QStringList balloons() const
    {
        // Balloon texts are read in the order the check raised them.
        QStringList texts;
        for (int i = 0; i < form->Balloons->Count(); ++i)
            texts << form->Balloons->Items(i)->Text();
        return texts;
    }
    // Returns the edit a balloon points at, used to check which field a refusal names.
    QLineEdit *balloonEdit(int i) const { return form->Balloons->Items(i)->LinkedEdit(); }
};

// A lipped channel inside every limit: h 20, t 0.2, flanges 6, lips 2, right angles and radius
// 0.3. Fields 9 to 11 stay 0.
const std::initializer_list<std::pair<int, double>> goodLipped{{0, 20}, {1, 0.2}, {2, 6}, {3, 6}, {4, 2},
                                                               {5, 2},  {6, 90},  {7, 90}, {8, 0.3}};

TEST_F(ValidateDimensionsTest, HeightLimitsDifferByType)
{
    keyed(TProfileType::LippedChannelFlate, goodLipped);
    form->DimensionEditByIndex(0)->SetNumber(45);
    EXPECT_TRUE(form->ValidateDimensions());

    // The lipped channel accepted h 45, but a rib channel of the same height is refused with its
    // own range of 8 to 40 cm, at the height field.
    keyed(TProfileType::LippedChannelRif, {{0, 45}, {1, 0.2}, {2, 8}, {3, 8}, {4, 3}, {6, 1.5}, {7, 2}, {8, 2},
                                            {9, 90}, {10, 90}, {11, 0.3}});
    EXPECT_FALSE(form->ValidateDimensions());
    ASSERT_EQ(balloons(), (QStringList{"Numeric value must be from 8 cm to 40 cm"}));
    EXPECT_EQ(balloonEdit(0), form->DimensionEditByIndex(0));
}

TEST_F(ValidateDimensionsTest, SigmaBoundsFollowEarlierValues)
{
    // h = 20, b1 = 10, d = 2: h1 from 4 to 16, then h2 from h1 - 5 to h1 - 2/3.
    const auto sigma = [this](double h1, double h2, double alfa = 90) {
        keyed(TProfileType::SigmaProfileLip, {{0, 20}, {1, 0.2}, {2, 10}, {3, 10}, {4, h1}, {5, h2}, {6, 2},
                                              {7, 2}, {8, 2}, {9, alfa}, {10, 90}, {11, 0.3}});
        return form->ValidateDimensions();
    };
    // h1 4 is the lower bound, and h2 0 lies in −1 to 3.33. h1 16 = 4/5·20 is the upper bound, and
    // 15.3 lies in 11 to 15.33.
    EXPECT_TRUE(sigma(4, 0));
    EXPECT_TRUE(sigma(16, 15.3));
    // h1 16.01 passes its upper bound, so only the h1 message is shown.
    EXPECT_FALSE(sigma(16.01, 11.01));
    EXPECT_EQ(balloons(), (QStringList{"Numeric value must be from 4 cm to 4/5·h"}));
    // With h1 10, h2 must lie in 5 to 9.33, so 4.99 and 9.34 fall just outside. The last case
    // fails only on its 89° angle.
    EXPECT_FALSE(sigma(10, 4.99));
    EXPECT_EQ(balloons(), (QStringList{"Numeric value must be from h.1.-2,5·d to h.1.-d/3"}));
    EXPECT_FALSE(sigma(10, 9.34));
    EXPECT_FALSE(sigma(10, 5, 89));
    EXPECT_EQ(balloons(), (QStringList{"Numeric value must be equal 90 °"}));
}

// After the rows, a plate whose outer dimension leaves its flat part no
// length is refused at its field with the limit its corners set (r + t per
// right-angled corner): r 0.5, t 0.4 give 0.9 cm for the lip; the PLUS return
// at its row bound dg = r (0.2, t 0.2) needs more than 0.4 cm.
// After the flat-length rule, an inward lip whose tip reaches the web is
// refused at its field with the length it must stay below,
// (b − t·(1 + sin α))/cos α: (3.10599 − 0.288929·1.8660254)/0.5 =
// 5.1336823 cm (shown 5.133682 cm) for both 60° lips of this channel, and the same
// section with lips at 90° passes.
TEST_F(ValidateDimensionsTest, AnInwardLipThatReachesTheWebIsRefusedAtItsFieldWithItsLimit)
{
    keyed(TProfileType::LippedChannelFlate, {{0, 41.5432}, {1, 0.288929}, {2, 3.10599}, {3, 3.10599}, {4, 13.758},
                                              {5, 11.228}, {6, 60}, {7, 60}, {8, 0.686}});
    EXPECT_FALSE(form->ValidateDimensions());
    const QString limit = QStringLiteral("5.133682 cm");
    ASSERT_EQ(balloons(), (QStringList{"The tip of lip 1 reaches the web: the value must be less than " + limit,
                                       "The tip of lip 2 reaches the web: the value must be less than " + limit}));
    // The two refusals sit on the lip fields 4 and 5; setting both angles to 90 clears them.
    EXPECT_EQ(balloonEdit(0), form->DimensionEditByIndex(4));
    EXPECT_EQ(balloonEdit(1), form->DimensionEditByIndex(5));
    form->DimensionEditByIndex(6)->SetNumber(90);
    form->DimensionEditByIndex(7)->SetNumber(90);
    EXPECT_TRUE(form->ValidateDimensions()) << balloons().join("; ").toStdString();
}

TEST_F(ValidateDimensionsTest, AFlatPartOfNoLengthIsRefusedAtItsFieldWithItsLimit)
{
    // A lip of 0.5 with r 0.5 and t 0.4 falls below its 0.9 cm limit, while 0.95 passes.
    keyed(TProfileType::LippedChannelFlate,
          {{0, 20}, {1, 0.4}, {2, 7.5}, {3, 7.5}, {4, 0.5}, {5, 2}, {6, 90}, {7, 90}, {8, 0.5}});
    EXPECT_FALSE(form->ValidateDimensions());
    ASSERT_EQ(balloons(),
              (QStringList{"The flat part of lip 1 has zero or negative length: the value must be greater than 0.9 cm"}));
    EXPECT_EQ(balloonEdit(0), form->DimensionEditByIndex(4));
    form->DimensionEditByIndex(4)->SetNumber(0.95);
    EXPECT_TRUE(form->ValidateDimensions()) << balloons().join("; ").toStdString();

    // The PLUS return in field 6 is 0.2, with r 0.2 and t 0.2, so it needs more than 0.4 cm.
    keyed(TProfileType::LippedChannelPLUS,
          {{0, 20}, {1, 0.2}, {2, 6}, {3, 6}, {4, 2}, {5, 2}, {6, 0.2}, {7, 1}, {8, 90}, {9, 90}, {10, 0.2}});
    EXPECT_FALSE(form->ValidateDimensions());
    ASSERT_EQ(balloons(), (QStringList{"The flat part of return 1 has zero or negative length: the value must be "
                                       "greater than 0.4 cm"}));
    EXPECT_EQ(balloonEdit(0), form->DimensionEditByIndex(6));

    // The pair's lip of the engine's division by zero: c = r + t = 0.5 cm,
    // shown in the edit's unit.
    DM->mCSDimensions->SetMeasureListIndex(0); // mm
    // A lip of 0.5 with t 0.3 and r 0.2 equals r + t exactly. It is refused with the limit shown
    // as 5 mm, since the unit is mm.
    keyed(TProfileType::DoubleLippedChannelFlate, {{0, 20}, {1, 0.3}, {2, 7.5}, {3, 0.5}, {4, 0.2}}, 0.0, 1);
    EXPECT_FALSE(form->ValidateDimensions());
    ASSERT_EQ(balloons(), (QStringList{"The flat part of the lip has zero or negative length: the value must be "
                                       "greater than 5 mm"}));
    EXPECT_EQ(balloonEdit(0), form->DimensionEditByIndex(3));
}

TEST_F(ValidateDimensionsTest, CoatingAndGap)
{
    // A coating of 0.03 cm lies above the 0.02 cm bound.
    keyed(TProfileType::LippedChannelFlate, goodLipped, 0.03);
    EXPECT_FALSE(form->ValidateDimensions());
    EXPECT_EQ(balloons(), (QStringList{"Numeric value must be from 0 cm to 0.02 cm"}));

    // A gap of 41 lies above 40, and the balloon points at the gap edit; 40 itself passes.
    keyed(TProfileType::DoubleLippedChannelFlate, {{0, 20}, {1, 0.2}, {2, 6}, {3, 2}, {4, 0.3}}, 0.0, 41);
    EXPECT_FALSE(form->ValidateDimensions());
    ASSERT_EQ(balloons(), (QStringList{"Numeric value must be from 0 cm to 40 cm"}));
    EXPECT_EQ(balloonEdit(0), form->edtS);
    form->edtS->SetNumber(40);
    EXPECT_TRUE(form->ValidateDimensions());
}

TEST_F(ValidateDimensionsTest, CoatingRefusedForEveryType)
{
    // Covers codes 1 to 6, single and double, skipping pairs with no type. With all fields 0, the
    // coating refusal must be among the balloons and the first one, on the coating edit.
    for (int code = 1; code <= 6; ++code)
        for (int sd = 1; sd <= 2; ++sd) {
            const TProfileType type = ToProfileType(code, sd);
            if (type == TProfileType::UnknownProfile)
                continue;
            keyed(type, {}, 0.03);
            form->ValidateDimensions();
            ASSERT_TRUE(balloons().contains("Numeric value must be from 0 cm to 0.02 cm")) << int(type);
            EXPECT_EQ(balloonEdit(0), form->edtTcoat) << int(type);
        }
}

TEST_F(ValidateDimensionsTest, HeightOutOfRangeStopsTheRowsOfEveryTypeWithAStop)
{
    // Every other field 0 would fail too; a stop row on h hides them.
    for (int code = 1; code <= 6; ++code)
        for (int sd = 1; sd <= 2; ++sd) {
            const TProfileType type = ToProfileType(code, sd);
            if (type == TProfileType::UnknownProfile)
                continue;
            // h 100 with a bad coating. For every code but 1, the stop row on h leaves two
            // balloons: the coating, then the height. The plain channels report the zero fields as
            // well.
            keyed(type, {{0, 100}}, 0.03);
            EXPECT_FALSE(form->ValidateDimensions());
            const QStringList texts = balloons();
            const bool stops = code != 1; // the plain channels have no stop row
            if (stops) {
                ASSERT_EQ(texts.size(), 2) << int(type); // coating and height only
                EXPECT_EQ(balloonEdit(1), form->DimensionEditByIndex(0)) << int(type);
            } else {
                EXPECT_GT(texts.size(), 3) << int(type);
            }
        }
}

TEST_F(ValidateDimensionsTest, MillimetreEntriesAtTheirLimits)
{
    // In mm, a 0.7 mm thickness and a 0.2 mm coating pass, since 0.2 mm is the 0.02 cm bound; 0.3
    // mm is refused with the range written in mm.
    DM->mCSDimensions->SetMeasureListIndex(0); // mm
    keyed(TProfileType::LippedChannelFlate, goodLipped);
    form->DimensionEditByIndex(1)->setText("0.7");
    form->edtTcoat->setText("0.2");
    EXPECT_TRUE(form->ValidateDimensions()) << balloons().join("; ").toStdString();
    form->edtTcoat->setText("0.3");
    EXPECT_FALSE(form->ValidateDimensions());
    EXPECT_EQ(balloons(), (QStringList{"Numeric value must be from 0 mm to 0.2 mm"}));
}

TEST_F(ValidateDimensionsTest, DisabledLibraryEditOutOfRangeGivesTheMessage)
{
    open(libraryProfile(TProfileType::LippedChannelFlate, "Lipped B", "C1"));
    // A library row out of range (as a hand-edited file may hold): its edit is
    // disabled and cannot take the focus.
    form->DimensionEditByIndex(0)->SetNumber(50);
    // OK gives one message box rather than a balloon and leaves the dialog unaccepted.
    form->btnOkClick();
    EXPECT_NE(form->result(), QDialog::Accepted);
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    EXPECT_EQ(messages.boxes.shown()[0].text, "Any fields is not in range");
}

} // namespace
