// The χd iteration of EN 1993-1-3 5.5.3.2(10): its stop rule and its cap.
#include <vector>

#include <gtest/gtest.h>

#include "common/DistortionalBuckling.h"

namespace korvane {
namespace {

// A pass that returns the given values one after another.
struct ScriptedPasses {
    std::vector<double> values;
    std::vector<double> seen;
    std::optional<double> operator()(double chi)
    {
        seen.push_back(chi);
        return values.at(seen.size() - 1);
    }
};

TEST(DistortionalIteration, StopsWhenTheChangeOverTheNewValueIsBelowOnePerMille)
{
    // 0.5 → 0.5005: a change of 0.000999 of the new value (0.001 of the old):
    // the rule takes the new value, so one pass ends it.
    ScriptedPasses rising{{0.5005, 0.9}, {}};
    const auto up = distortional::iterateChi(0.5, std::ref(rising));
    EXPECT_EQ(up.passes, 1);
    EXPECT_EQ(up.chiD, 0.5005);

    // 0.5 → 0.4995002: 0.0009996 of the old value but 0.0010006 of the new
    // one, so a second pass runs; it repeats the value and ends it.
    ScriptedPasses falling{{0.4995002, 0.4995002, 0.1}, {}};
    const auto down = distortional::iterateChi(0.5, std::ref(falling));
    EXPECT_EQ(down.passes, 2);
    EXPECT_EQ(down.chiD, 0.4995002);
    EXPECT_EQ(falling.seen, (std::vector<double>{0.5, 0.4995002}));
}

TEST(DistortionalIteration, StopsAfterFiftyPassesWithTheFiftiethValue)
{
    ScriptedPasses oscillating;
    for (int pass = 1; pass <= 60; ++pass)
        oscillating.values.push_back(pass % 2 ? 0.4 + pass * 1e-4 : 0.6 + pass * 1e-4);
    const auto result = distortional::iterateChi(0.5, std::ref(oscillating));
    EXPECT_EQ(result.passes, 50);
    EXPECT_EQ(oscillating.seen.size(), 50u);
    EXPECT_EQ(result.chiD, 0.6 + 50 * 1e-4);
    EXPECT_FALSE(result.refused);
}

TEST(DistortionalIteration, ARefusingPassEndsIt)
{
    int calls = 0;
    const auto result = distortional::iterateChi(0.5, [&](double) -> std::optional<double> {
        return ++calls < 3 ? std::optional<double>(0.3 / calls) : std::nullopt;
    });
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(result.passes, 2);
    EXPECT_EQ(calls, 3);
}

} // namespace
} // namespace korvane
