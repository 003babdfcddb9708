/*
 * Tests the numtext conversions between doubles and text under two default locales, one that
 * writes '.' and one that writes ','. The fixture sets the default QLocale for each parameter and
 * puts the old one back afterwards. loc() turns expected texts written with '.' into the current
 * separator, so one row table serves both runs. The cases cover the general format, fixed
 * decimals, round trips, the position reported by EConvertError, and reading with either
 * separator.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "model/Errors.h"
#include "model/NumberText.h"

using namespace numtext;

namespace {

// Runs each test under a locale with '.' and under one with ','.
class NumberTextTest : public ::testing::TestWithParam<QLocale::Language> {
protected:
    void SetUp() override
    {
        // The previous default is kept so TearDown can restore it; otherwise the German locale
        // would stay in force for the test suites that follow.
        saved_ = QLocale();
        QLocale::setDefault(QLocale(GetParam()));
        // Only German maps to ','; any other parameter counts as '.'.
        sep_ = GetParam() == QLocale::German ? QStringLiteral(",") : QStringLiteral(".");
    }
    void TearDown() override { QLocale::setDefault(saved_); }
    // Writes a '.'-text in the locale's separator.
    QString loc(const char *s) const { return QString::fromLatin1(s).replace(QStringLiteral("."), sep_); }

    QLocale saved_;
    QString sep_;
};

} // namespace

TEST_P(NumberTextTest, GeneralFormatHasFifteenSignificantDigits)
{
    // Up to 15 significant digits are written. 1/3 gives fifteen 3s, and 1e15 has sixteen digits,
    // so it switches to exponent form. 0.0001 stays plain but 0.00001 becomes "1E-5". -0.0 is
    // written without a sign.
    const struct { double v; const char *text; } rows[] = {
        {0.0, "0"},          {-0.0, "0"},           {12.5, "12.5"},
        {-3.25, "-3.25"},    {0.1, "0.1"},          {1.0 / 3.0, "0.333333333333333"},
        {21000.0 / 2.6, "8076.92307692308"},        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},      {1.5e-7, "1.5E-7"},    {0.0001, "0.0001"},
        {0.00001, "1E-5"},   {2.0 / 3.0 * 100, "66.6666666666667"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(FloatToStr(r.v), loc(r.text)) << r.text;
}

TEST_P(NumberTextTest, FixedDecimalsRoundHalvesToEven)
{
    // 0.125 and 2.5 are exact ties and go to the even neighbour (0.12, 2, -2); 0.375 and 3.5 go up
    // to 0.38 and 4.
    const struct { double v; int d; const char *text; } rows[] = {
        {0.125, 2, "0.12"},  {0.375, 2, "0.38"}, {2.5, 0, "2"},     {3.5, 0, "4"},
        {-2.5, 0, "-2"},     {1.0, 3, "1.000"},  {12.345678, 4, "12.3457"},
        {1234567.0, 1, "1234567.0"},             // no thousands separator
        {2.675, 2, "2.67"},  // the double below 2.675 is not a tie
    };
    for (const auto &r : rows)
        EXPECT_EQ(FloatToStrF(r.v, r.d), loc(r.text)) << r.v << " " << r.d;
}

TEST_P(NumberTextTest, RoundTripsThroughText)
{
    for (double v : {0.0, 1.0, -1.5, 0.1, 1.43, 121.92, 20600.0, 8076.92307692308, 1e-9, 6.02e23}) {
        const QString text = FloatToStr(v);
        EXPECT_DOUBLE_EQ(StrToFloat(text), v) << text.toStdString();
    }
}

TEST_P(NumberTextTest, BadTextRaisesConversionErrorAtItsPosition)
{
    // Positions count from 1. Leading blanks are skipped ("  7x" points at the x, "   " one past
    // the end), but a trailing blank is an error ("12 " gives 3).
    const struct { const char *text; int position; } rows[] = {
        {"", 1},          {"   ", 4},     {"abc", 1},    {"12a", 3},
        {"1.2.3", 4},     {"12 ", 3},     {"-", 2},      {"1e", 3},
        {"  7x", 4},      {"--1", 2},
    };
    for (const auto &r : rows) {
        try {
            StrToFloat(loc(r.text));
            // ADD_FAILURE records the miss and lets the loop go on to the next row.
            ADD_FAILURE() << "no error for '" << r.text << "'";
        } catch (const EConvertError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Invalid character at position %1. Expected number.").arg(r.position))
                << r.text;
        }
    }
    EXPECT_DOUBLE_EQ(StrToFloat(loc("  -1.5e2")), -150.0);
    EXPECT_DOUBLE_EQ(StrToFloat(loc("+2.5")), 2.5);
    EXPECT_DOUBLE_EQ(StrToFloatDef(QStringLiteral("x"), 7.0), 7.0);
}

TEST_P(NumberTextTest, OtherSeparatorIsNoNumberInSettings)
{
    // A value written with the other locale's separator reads as the default.
    const QString other = sep_ == QStringLiteral(".") ? QStringLiteral("1,5") : QStringLiteral("1.5");
    EXPECT_EQ(StrToFloatDef(other, 9.0), 9.0);
}

TEST_P(NumberTextTest, LibraryNumbersReadWithEitherSeparator)
{
    double v = 0;
    // Blanks around the text are trimmed and ',' is accepted whatever the locale's separator is.
    ASSERT_TRUE(StrToFloatAnySep(QStringLiteral(" 1,25 "), v));
    EXPECT_DOUBLE_EQ(v, 1.25);
    ASSERT_TRUE(StrToFloatAnySep(QStringLiteral("0.2"), v));
    EXPECT_DOUBLE_EQ(v, 0.2);
    EXPECT_FALSE(StrToFloatAnySep(QStringLiteral("1,000.5"), v)); // no thousands separators
    EXPECT_FALSE(StrToFloatAnySep(QStringLiteral("mm"), v));
}

// The third argument names each instance "Point" or "Comma", after its separator.
INSTANTIATE_TEST_SUITE_P(PointAndComma, NumberTextTest, ::testing::Values(QLocale::English, QLocale::German),
                         [](const auto &info) { return info.param == QLocale::German ? "Comma" : "Point"; });
