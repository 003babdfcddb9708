#include <gtest/gtest.h>

#include <QTableWidget>

#include "FormatSignificant.h"
#include "GridTemplate.h"
#include "ReportTestSupport.h"
#include "core/LocaleGuard.h"

namespace {

struct SignificantCase {
    int decimals;
    double value;
    const char *text; // with '.' as the decimal separator
};

// Worked out by hand from the rule: values of 1 and more keep d decimals,
// smaller (and negative) ones d significant digits but at least 2, the exact
// binary value rounded with ties away from zero.
const SignificantCase SignificantCases[] = {
    {2, 0.0, "0"},
    {2, 1000.0, "1000"},
    {2, 999.999, "1000"},
    {1, 0.05, "0.05"},
    {1, 0.0567, "0.057"},
    {2, 0.000012345, "1.2E-5"},
    {2, -123.456, "-1.2E2"},
    {2, -12.345, "-12"},
    {2, 123.456, "123.46"},
    {2, 0.0012345, "0.0012"},
    {3, 2.5, "2.5"},
    {2, 0.125, "0.13"},      // a tie in binary: away from zero
    {2, 0.625, "0.63"},      // a tie: away from zero (the even rule gives 0.62)
    {2, -0.625, "-0.63"},
    {1, 0.25, "0.25"},       // at least two significant digits
    {0, 2.5, "2.5"},         // P = 0 + 1 is raised to 2
    {1, 0.15, "0.15"},
    {2, 1.005, "1"},         // 1.005 is 1.00499999... in binary: rounds down
    {2, 12.3456, "12.35"},
    {3, 0.0001, "0.0001"},
    {3, 0.00009999, "0.0001"}, // rounds up into the fixed range
    {2, 0.00005, "5E-5"},
    {2, 12345678901.0, "12345678901"},
    {2, 1.5e20, "1.5E20"},
    {2, -0.5, "-0.5"},
};

std::string WithSeparator(const char *text, char separator)
{
    std::string s(text);
    for (char &ch : s)
        if (ch == '.')
            ch = separator;
    return s;
}

} // namespace

TEST(FormatSignificantTest, ValuesAndTiesUnderPointAndCommaLocales)
{
    for (const auto &[language, separator] : {std::pair{PointLocale, '.'}, std::pair{CommaLocale, ','}}) {
        LocaleGuard locale(language);
        for (const SignificantCase &c : SignificantCases)
            EXPECT_EQ(FormatSignificant(c.decimals, c.value).toStdString(), WithSeparator(c.text, separator))
                << "d=" << c.decimals << " v=" << c.value;
    }
}

TEST(FormatSignificantTest, GridValueWithoutMeasureAndWithMillimetres)
{
    ScopedDataModule dm;
    LocaleGuard locale(PointLocale);
    TemplateFolder folder;
    folder.add(QStringLiteral("T"), QStringLiteral("\tR\tL\n \t[v]\t[u]\n \t[area]\tunit\n"));
    QTableWidget grid;
    TGridTemplate t(nullptr, &grid, folder.handle());
    t.LoadTemplate({QStringLiteral("T")});

    t.Val(QStringLiteral("v"), 12.3456, nullptr, 0, 2);
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("12.35"));
    t.Val(QStringLiteral("v"), 12.3456, nullptr, 3, 0); // no unit text without a measure
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("12.3456"));
    EXPECT_EQ(grid.item(0, 1)->text(), QStringLiteral("[u]"));

    DM->mSectionProperties->SetMeasureListIndex(0); // mm, one decimal
    t.Val(QStringLiteral("area"), 0.5, DM->mSectionProperties, 2, 0);
    EXPECT_EQ(grid.item(1, 0)->text(), QStringLiteral("50.0"));
    EXPECT_EQ(grid.item(1, 1)->text(), QStringLiteral("mm^2"));

    // A coordinate that rounds to zero shows no sign; one that does not keeps it (cm shown in mm).
    struct Case {
        double value;
        int decimals;
        const char *shown;
    };
    for (const Case c : {Case{-0.0004, 2, "0.00"}, Case{-0.004, 2, "-0.04"}, Case{-0.0, 1, "0.0"}}) {
        t.Val(QStringLiteral("area"), c.value, DM->mSectionProperties, 1, c.decimals);
        EXPECT_EQ(grid.item(1, 0)->text(), QLatin1String(c.shown)) << c.value;
    }
}
