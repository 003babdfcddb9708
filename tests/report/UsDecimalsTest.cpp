// Measured report values in US units keep at least three significant digits
// (the user's decimals are the minimum); values whose decimals the report
// fixes (slenderness with one decimal, curve numbers with two) and SI values
// are written as before. On screen (and so in HTML) and in the check texts.
#include <gtest/gtest.h>

#include <QTableWidget>

#include "GridTemplate.h"
#include "ReportData.h"
#include "ReportTestSupport.h"
#include "model/UnitsDataModule.h"

namespace {

const char *const Page = "\tLE\tR\tLE\n"
                         " \tA\t[A]\n"
                         " \tW\t[W]\n"
                         " \te\t[e]\n"
                         " \tIt\t[It]\n"
                         " \tA.g.\t[Ag]\n"
                         " \tlambda\t[lambda]\n"
                         " \tsmall\t[small]\n"
                         " \tcurve\t[curve]\n";

constexpr double In = 2.54; // cm in one inch

class UsDecimals : public ::testing::Test {
protected:
    void SetUp() override { folder.add(QStringLiteral("Page"), QString::fromUtf8(Page)); }
    void TearDown() override
    {
        DM->SelectUnitsSystem(TUnitsSystem::SIunits);
        UnitsSystem = TUnitsSystem::SIunits;
    }
    void Use(TUnitsSystem aSystem)
    {
        DM->SelectUnitsSystem(aSystem);
        UnitsSystem = aSystem;
    }
    // The texts of column 1 of the page written with the values (cm-based).
    QStringList Write()
    {
        QTableWidget grid;
        TGridTemplate t(nullptr, &grid, folder.handle());
        t.LoadTemplate({QStringLiteral("Page")});
        t.Val(QStringLiteral("A"), 0.398 * In * In, DM->mSectionProperties, 2, 0);
        t.Val(QStringLiteral("W"), 0.3812 * In * In * In, DM->mSectionProperties, 3, 0);
        t.Val(QStringLiteral("e"), 0.1437 * In, DM->mCSDimensions, 1, 0);
        // Twice the unit's decimals, as the torsion constant is written.
        t.Val(QStringLiteral("It"), 0.004714 * std::pow(In, 4), DM->mSectionProperties, 4,
              2 * DM->mSectionProperties->DecPlaces());
        t.Val(QStringLiteral("Ag"), 12.3456 * In * In, DM->mSectionProperties, 2, 0);
        t.Val(QStringLiteral("lambda"), 85.34, nullptr, 0, 1);
        t.Val(QStringLiteral("small"), 0.05, nullptr, 0, 1);
        t.Val(QStringLiteral("curve"), 0.34, nullptr, 0, 2);
        QStringList texts;
        for (int r = 0; r < grid.rowCount(); ++r)
            texts << grid.item(r, 1)->text();
        return texts;
    }

    ScopedDataModule dm;
    TemplateFolder folder;
};

TEST_F(UsDecimals, MeasuredValuesShowThreeSignificantDigitsAndFixedCellsKeepTheirs)
{
    Use(TUnitsSystem::USunits);
    ASSERT_EQ(DM->mSectionProperties->Symbol(), QStringLiteral("in"));
    ASSERT_EQ(DM->mSectionProperties->DecPlaces(), 2);
    // 0.398 in² was "0.40", 0.3812 in³ "0.38", 0.1437 in "0.14", 0.004714 in⁴ "0.0047".
    EXPECT_EQ(Write(), (QStringList{QStringLiteral("0.398"), QStringLiteral("0.381"), QStringLiteral("0.144"),
                                    QStringLiteral("0.00471"), QStringLiteral("12.35"), QStringLiteral("85.3"),
                                    QStringLiteral("0.05"), QStringLiteral("0.34")}));
    // The check texts with a measure follow the same rule.
    EXPECT_EQ(ComparisonText(DM->mCSDimensions, 0.1437 * In, 2 * In), QStringLiteral("0.144 < 2.00"));
}

TEST_F(UsDecimals, SIValuesAreWrittenAsBefore)
{
    Use(TUnitsSystem::SIunits);
    const QStringList texts = Write();
    // cm with two decimals: 2.568 cm², 6.247 cm³, 0.3650 cm, 0.1962 cm⁴ (four decimals).
    EXPECT_EQ(texts.mid(0, 4), (QStringList{QStringLiteral("2.57"), QStringLiteral("6.25"), QStringLiteral("0.36"),
                                            QStringLiteral("0.1962")}));
    EXPECT_EQ(texts.mid(5), (QStringList{QStringLiteral("85.3"), QStringLiteral("0.05"), QStringLiteral("0.34")}));
}

} // namespace
