// The pass loop of the AISI neutral-axis iterations: a loop that settles
// finishes its last pass once; one that reaches the cap cycling keeps the
// smallest modulus of its last eight passes with that pass's records whole,
// wherever in the cycle the cap falls; a refusal finishes nothing.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "common/AisiIteration.h"

namespace korvane {
namespace {

// What a pass leaves: its number and its width; what finishing adds: the
// modulus of that width.
struct Widths {
    int pass = 0;
    double width = 0.0;
};
struct Properties {
    int finishedPass = -1;
    double modulus = 0.0;
};

struct Loop {
    Widths widths;
    Properties properties;
    int finishes = 0;
    AisiIterationResult result;

    // Passes from 3 whose value goes value(pass), the modulus 10 + width.
    template <class Value>
    void run(bool runPasses, Value value, int refuseAt = 0)
    {
        result = iterateAisiPasses(
            runPasses, 3.0, 0.001L, 50,
            [&](double) -> std::optional<double> {
                const int n = widths.pass + 1;
                if (n == refuseAt)
                    return std::nullopt;
                widths = {n, value(n)};
                return widths.width;
            },
            [&](const Widths &w, Properties &p) {
                ++finishes;
                p = {w.pass, 10.0 + w.width};
            },
            [](const Widths &, const Properties &p) -> Real { return p.modulus; }, widths, properties);
    }
};

TEST(AisiIteration, ACyclingLoopKeepsTheSmallestOfItsLastEightPassesWhole)
{
    struct Case {
        const char *what;
        std::vector<double> cycle; // the states of passes 1, 2, … repeating
        int kept;
    };
    const Case cases[] = {
        {"two states, the 50th pass smaller", {2.0, 1.0}, 50},
        {"two states, the 49th pass smaller", {1.0, 2.0}, 49},
        {"three states, the smallest at pass 48", {2.0, 1.5, 1.0}, 48}, // 48 = 3·16
        {"four states, the smallest at passes 43 and 47", {2.0, 3.0, 1.0, 1.5}, 47},
        {"five states, the smallest at pass 46", {1.0, 2.5, 2.0, 3.0, 1.5}, 46},
        {"eight states, the smallest at pass 43", {2.5, 2.0, 1.0, 3.0, 1.5, 2.25, 4.0, 3.5}, 43},
        {"two equal smallest states: the later", {1.0, 2.0, 1.0, 3.0}, 49},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Loop loop;
        loop.run(true, [&](int n) { return c.cycle[(n - 1) % c.cycle.size()]; });
        EXPECT_EQ(loop.result.passes, 50);
        EXPECT_FALSE(loop.result.settled);
        EXPECT_EQ(loop.result.kept, c.kept);
        EXPECT_EQ(loop.widths.pass, c.kept);
        EXPECT_EQ(loop.widths.width, 1.0);
        EXPECT_EQ(loop.properties.finishedPass, c.kept);
        EXPECT_EQ(loop.properties.modulus, 11.0);
        EXPECT_EQ(loop.finishes, kAisiCapRing);
    }
}

TEST(AisiIteration, ASettledOrSkippedOrRefusedLoopFinishesAtMostOnce)
{
    Loop settling; // 1 + 1/n²: the change falls below 0.001 relative at n = 14
    settling.run(true, [](int n) { return 1.0 + 1.0 / (n * n); });
    EXPECT_TRUE(settling.result.settled);
    EXPECT_EQ(settling.result.passes, 14);
    EXPECT_EQ(settling.result.kept, 14);
    EXPECT_EQ(settling.properties.finishedPass, 14);
    EXPECT_EQ(settling.finishes, 1);

    Loop skipped;
    skipped.run(false, [](int) { return 5.0; });
    EXPECT_EQ(skipped.result.passes, 0);
    EXPECT_EQ(skipped.properties.finishedPass, 0);
    EXPECT_EQ(skipped.finishes, 1);

    Loop refused;
    refused.run(true, [](int n) { return n % 2 ? 2.0 : 1.0; }, 7);
    EXPECT_TRUE(refused.result.refused);
    EXPECT_EQ(refused.widths.pass, 6);
    EXPECT_EQ(refused.finishes, 0);
}

} // namespace
} // namespace korvane
