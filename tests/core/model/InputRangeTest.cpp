// The accepted range as a message writes it: in the unit the input's field
// shows (SI and US), its bounds rounded only where the unit cannot write
// them, and then towards the inside of the range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "LocaleGuard.h"
#include "model/InputRange.h"
#include "model/UnitsDataModule.h"

namespace {

constexpr TInputRange Length{"t.L", "L", "cm", 20, 2000, false, true, nullptr, nullptr, "", "", &TDM::mLengths};
constexpr TInputRange Spacing{"t.e1", "e.1", "cm", 0, 20, true, true, "d.0", nullptr, "", "", &TDM::mCSDimensions};
constexpr TInputRange Strength{"t.fy", "f.y", "kN/cm²", 14, 60, true, true, nullptr, nullptr, "", "", &TDM::mStresses};
constexpr TInputRange Force{"t.N", "N", "kN", 0.1, 10000, false, true, nullptr, nullptr, "", "", &TDM::mForses};
constexpr TInputRange Factor{"t.k", "k", "", 0.5, 3, true, true};

// The data module of the program for one test, in the unit system asked.
class RangeUnits : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = DM;
        DM = &dm_;
    }
    void TearDown() override { DM = previous_; }
    TDM dm_;
    TDM *previous_ = nullptr;
    LocaleGuard locale_{PointLocale};
};

} // namespace

TEST_F(RangeUnits, WrittenInTheUnitOfTheField)
{
    const struct {
        TUnitsSystem system;
        const TInputRange *range;
        double lower, upper; // given bounds (base units), NaN for none
        const char *text;
    } rows[] = {
        {TUnitsSystem::SIunits, &Length, NAN, NAN, "0.2 < L ≤ 20 m"},
        {TUnitsSystem::SIunits, &Spacing, NAN, NAN, "d0 ≤ e1 ≤ 20 cm"},
        {TUnitsSystem::SIunits, &Spacing, 1.4, NAN, "1.4 ≤ e1 ≤ 20 cm"},
        {TUnitsSystem::SIunits, &Strength, NAN, NAN, "14 ≤ fy ≤ 60 kN/cm²"},
        {TUnitsSystem::SIunits, &Force, NAN, NAN, "0.1 < N ≤ 10000 kN"},
        {TUnitsSystem::SIunits, &Factor, NAN, NAN, "0.5 ≤ k ≤ 3"},
        // US: 20 cm = 0.65617 ft, 2000 cm = 65.617 ft; rounded inwards the
        // lower bound goes up, the upper one down, so both are accepted.
        {TUnitsSystem::USunits, &Length, NAN, NAN, "0.6562 < L ≤ 65.61 ft"},
        {TUnitsSystem::USunits, &Spacing, 1.4, NAN, "0.5512 ≤ e1 ≤ 7.874 in"},
        {TUnitsSystem::USunits, &Force, NAN, NAN, "0.02249 < N ≤ 2248 kips"},
        {TUnitsSystem::USunits, &Strength, NAN, NAN, "20.31 ≤ fy ≤ 87.01 ksi"},
    };
    for (const auto &r : rows) {
        dm_.SelectUnitsSystem(r.system);
        EXPECT_EQ(InputRangeText(*r.range, r.lower, r.upper).toStdString(), r.text);
    }
    // Another unit chosen for the field: the message follows it.
    dm_.SelectUnitsSystem(TUnitsSystem::SIunits);
    dm_.mCSDimensions->SetMeasureListIndex(0); // mm
    EXPECT_EQ(InputRangeText(Spacing, 1.4).toStdString(), "14 ≤ e1 ≤ 200 mm");
    EXPECT_EQ(BoundInFieldUnit(1.25, &TDM::mCSDimensions, "cm", true).toStdString(), "12.5 mm");
    // Without a data module: the base unit.
    DM = nullptr;
    EXPECT_EQ(InputRangeText(Length).toStdString(), "20 < L ≤ 2000 cm");
}

// A value that is no finite number lies in no range, also on a side without
// a bound: +∞ is not "at most ∞" for a range check, nor −∞ "at least −∞".
// The largest finite numbers pass such a side.
TEST(InputRangeCheck, NoRangeHoldsAValueThatIsNoFiniteNumber)
{
    constexpr TInputRange Above{"t.Mcr", "M.cr", "kN·cm", 0, NoBound, false, true};
    constexpr TInputRange Below{"t.M2", "M.2", "kN·cm", -NoBound, 100, true, true};
    constexpr TInputRange Any{"t.x", "x", "", -NoBound, NoBound, true, true};
    constexpr double Inf = std::numeric_limits<double>::infinity(), Big = std::numeric_limits<double>::max();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const TInputRange *range;
        double value;
        bool holds;
    } rows[] = {
        {&Above, Inf, false}, {&Above, -Inf, false}, {&Above, nan, false}, {&Above, Big, true},
        {&Below, -Inf, false}, {&Below, Inf, false}, {&Below, nan, false}, {&Below, -Big, true},
        {&Any, Inf, false},    {&Any, -Inf, false},  {&Any, nan, false},    {&Any, Big, true},    {&Any, -Big, true},
    };
    for (const auto &r : rows)
        EXPECT_EQ(InRange(*r.range, r.value), r.holds) << r.range->key << " at " << r.value;
}
