// Validation and spacing rules of the tension run: bounds, the exact
// messages in their order, which of them go on and which end the run.
#include <functional>
#include <numbers>
#include <optional>

#include "TensionFixture.h"
#include "common/DesignCodes.h"
#include "tension/TensionConnection.h"
#include "tension/TensionTexts.h"
#include "tension/TensionValidation.h"

using namespace tension_test;

namespace {

struct Case {
    const char *what;
    std::uint8_t norms;
    std::function<void(TTensionInput &)> change;
    QStringList messages; // shown, in order
    bool completes;       // a result comes back
};

// Without a data module the ranges are written in the base unit.
const QString YieldRange = QStringLiteral(
    "Invalid range of yield strength. Numerical value of yield strength must be in the range from 14 kN/cm² to 60 kN/cm²");
const QString TensileRange = QStringLiteral("Invalid range of tensile strength. Numerical value of tensile strength must "
                                            "be in the range from 27 kN/cm² to 80 kN/cm²");

} // namespace

TEST(TensionValidation, BoundsMessagesAndOrder)
{
    const Case cases[] = {
        {"fy 14 accepted", 1, [](TTensionInput &i) { i.fy = 14; }, {}, true},
        {"fy 60 accepted", 1, [](TTensionInput &i) { i.fy = 60; i.fu = 70; }, {}, true},
        {"fy 13.99", 1, [](TTensionInput &i) { i.fy = 13.99; }, {YieldRange}, false},
        {"fy 60.01", 1, [](TTensionInput &i) { i.fy = 60.01; i.fu = 70; }, {YieldRange}, false},
        {"fu 80.5", 1, [](TTensionInput &i) { i.fu = 80.5; }, {TensileRange}, false},
        {"fu = fy", 1, [](TTensionInput &i) { i.fy = 40; i.fu = 40; }, {"Invalid range of yield strength or tensile strength"}, false},
        {"N 0.1", 1, [](TTensionInput &i) { i.N = 0.1; }, {"Invalid range of tension Force"}, false},
        {"N 10000", 1, [](TTensionInput &i) { i.N = 10000; }, {}, true},
        {"L 20", 1, [](TTensionInput &i) { i.L = 20; }, {"Invalid range of Member Length L"}, false},
        {"L 2000", 1, [](TTensionInput &i) { i.L = 2000; }, {}, true},
        {"zed", 1, [](TTensionInput &i) { i.ProfileType = TProfileType::LippedZedFlate; }, {"Z-profile is not implemented"}, false},
        {"e1 = d0 passes step 9, EC3 e1 fine", 1, [](TTensionInput &i) { i.e1 = d0; }, {}, true},
        {"e1 20.01", 1, [](TTensionInput &i) { i.e1 = 20.01; }, {"Invalid range of dimension e1"}, false},
        {"p1 = d0: EC3 p1 message goes on", 1, [](TTensionInput &i) { i.p1 = d0; },
         {"Dimension p1 does not satisfy code requirements"}, true},
        {"p1 below d0", 1, [](TTensionInput &i) { i.p1 = 1.3; }, {"Invalid range of dimension p1"}, false},
        {"conn 2 p2 above hg - 2", 1, [](TTensionInput &i) { i.p2 = 18.01; }, {"Invalid range of dimension p2"}, false},
        // EN 1993-1-3 Table 8.4: e2 ≥ 1.5·d0 = 2.1 of the outer web lines
        // (conn 5: (hg − 2·p2)/2 = 1).
        {"conn 5 p2 = (hg - 2)/2: e2 message goes on", 1, [](TTensionInput &i) { i.Connection = 5; i.p2 = 9; },
         {"Dimension e2 from the outer web bolt lines to the flanges does not satisfy code requirements"}, true},
        {"conn 5 p2 above (hg - 2)/2", 1, [](TTensionInput &i) { i.Connection = 5; i.p2 = 9.01; },
         {"Invalid range of dimension p2"}, false},
        {"conn 1 any p2", 1, [](TTensionInput &i) { i.Connection = 1; i.p2 = 50; }, {}, true},
        // Connection 32: the two web lines stay on the web as for connection 2.
        {"conn 32 p2 = hg - 2: e2 message goes on", 1, [](TTensionInput &i) { i.Connection = 32; i.p2 = 18; },
         {"Dimension e2 from the outer web bolt lines to the flanges does not satisfy code requirements"}, true},
        {"conn 2 p2 18: e2 = 1", 1, [](TTensionInput &i) { i.p2 = 18; }, {"Dimension e2 from the outer web bolt lines to the flanges does not satisfy code requirements"}, true},
        {"conn 3 p2 16: e2 = 2", 1, [](TTensionInput &i) { i.Connection = 3; i.p2 = 16; }, {"Dimension e2 from the outer web bolt lines to the flanges does not satisfy code requirements"}, true},
        {"conn 2 p2 15.6: e2 = 2.2", 1, [](TTensionInput &i) { i.p2 = 15.6; }, {}, true},
        {"conn 5 p2 7.8: e2 = 2.2", 1, [](TTensionInput &i) { i.Connection = 5; i.p2 = 7.8; }, {}, true},
        {"conn 11 no web lines, p2 18", 1, [](TTensionInput &i) { i.Connection = 11; i.p2 = 18; }, {}, true},
        {"conn 1 in a 4 cm web: e2 = 2", 1,
         [](TTensionInput &i) { i.Connection = 1; i.Height = 4; i.Geometry.hg = 4; }, {"Dimension e2 from the outer web bolt lines to the flanges does not satisfy code requirements"}, true},
        {"AISI conn 2 p2 18: no e2 rule", 2, [](TTensionInput &i) { i.p2 = 18; }, {}, true},
        {"EC3 p2 and e2 short, in the order of the rules", 1, [](TTensionInput &i) { i.p2 = 4; i.Height = 8; },
         {"Dimension p2 does not satisfy code requirements", "Dimension e2 from the outer web bolt lines to the flanges does not satisfy code requirements"}, true},
        {"conn 32 p2 above hg - 2", 1, [](TTensionInput &i) { i.Connection = 32; i.p2 = 18.01; },
         {"Invalid range of dimension p2"}, false},
        {"conn 32 p2 600 (AISI)", 2, [](TTensionInput &i) { i.Connection = 32; i.p2 = 600; },
         {"Invalid range of dimension p2"}, false},
        {"conn 32 p2 below d0", 1, [](TTensionInput &i) { i.Connection = 32; i.p2 = 1.3; },
         {"Invalid range of dimension p2"}, false},
        {"EC3 p1 = 2.9 d0 and p2 small: two messages, result", 1,
         [](TTensionInput &i) { i.p1 = 2.9 * d0; i.p2 = 4; },
         {"Dimension p1 does not satisfy code requirements", "Dimension p2 does not satisfy code requirements"}, true},
        {"AISI e1, p1, p2 all short: three messages, result", 2,
         [](TTensionInput &i) { i.e1 = 1.7; i.p1 = 3.5; i.p2 = 3.5; },
         {"Dimension e1 does not satisfy requirements of Specifications",
          "Dimension p1 does not satisfy requirements of Specifications",
          "Dimension p2 does not satisfy requirements of Specifications"},
         true},
        {"SP16 Ryn 37.5: 2 d0 for e1", 3, [](TTensionInput &i) { i.fy = 37.5; i.e1 = 2.8; i.p1 = 3.5; i.p2 = 3.5; }, {}, true},
        {"SP16 Ryn 37.6: 2.5 d0 for e1 ends", 3, [](TTensionInput &i) { i.fy = 37.6; i.e1 = 2.8; },
         {"Distance from the center of fastener hole to the adjacent edge in the direction of load transfer does not "
          "satisfy code requirements"},
         false},
        {"SP16 Ryn 37.6: 3 d0 for p1 ends", 3, [](TTensionInput &i) { i.fy = 37.6; i.p1 = 4.1; },
         {"Distance between centers of fastener holes in the direction of load transfer does not satisfy code "
          "requirements"},
         false},
        {"SP16 p2 short ends", 3, [](TTensionInput &i) { i.p2 = 3.4; },
         {"Distance between longitudinal rows of fasteners across direction of load transfer does not satisfy code "
          "requirements"},
         false},
        {"b1 0 for flange lines", 1, [](TTensionInput &i) { i.Connection = 11; i.b1 = 0; }, {"Invalid range of dimension b1"}, false},
        {"b1 0.5 passes step 13, refused at step 19", 1, [](TTensionInput &i) { i.Connection = 11; i.b1 = 0.5; },
         {"Invalid range of dimension b1"}, false},
        {"b1 above bg - 1", 1, [](TTensionInput &i) { i.Connection = 32; i.b1 = 6.01; }, {"Invalid range of dimension b1"}, false},
        {"n 0", 1, [](TTensionInput &i) { i.n = 0; }, {"Invalid range of the count of vertical rows"}, false},
        {"n 11", 1, [](TTensionInput &i) { i.n = 11; }, {"Invalid range of the count of vertical rows"}, false},
        {"n 10", 1, [](TTensionInput &i) { i.n = 10; }, {}, true},
        {"lambda 99", 1, [](TTensionInput &i) { i.LambdaU = 99; }, {"Invalid range of Ultimate Slenderness"}, false},
        {"lambda 100", 1, [](TTensionInput &i) { i.LambdaU = 100; }, {}, true},
        {"lambda 700", 1, [](TTensionInput &i) { i.LambdaU = 700; }, {}, true},
        {"single lipped channel after all validation", 1,
         [](TTensionInput &i) { i.ProfileType = TProfileType::LippedChannelFlate; i.n = 10; },
         {"The calculation of this type of cross-section is not available in this version. Tension members are "
          "calculated for back-to-back lipped channels"}, false},
        {"the first failure only", 1, [](TTensionInput &i) { i.N = 0; i.L = 0; i.n = 0; }, {"Invalid range of tension Force"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScopedScriptedMessages messages;
        TTensionInput in = baseInput();
        c.change(in);
        GivenSection given;
        const auto r = CalculateTension(in, baseOptions(c.norms), given.source());
        // The first line is the message; a range or spacing message names
        // the accepted range or the least value on the next.
        QStringList shown;
        for (const MessageRequest &m : messages.boxes.shown())
            shown << m.text.section(QLatin1Char('\n'), 0, 0);
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(r.has_value(), c.completes);
        // The section is asked for only after every validation passed.
        EXPECT_EQ(given.calls > 0, c.completes || c.messages.isEmpty());
    }
}

// The rule tables hold the bounds of every code; EC3's e2 ≥ 1.5·d0 of the
// web lines and of the flange lines stand beside its e1, p1 and p2.
TEST(TensionValidation, SpacingRuleTables)
{
    const auto ec3 = TensionSpacingRules(CodeEC3, 35);
    ASSERT_EQ(ec3.size(), 5u);
    EXPECT_EQ(ec3[3].spacing, TBoltSpacing::E2);
    EXPECT_EQ(ec3[4].spacing, TBoltSpacing::E2Flange);
    for (const std::size_t i : {3u, 4u}) {
        EXPECT_DOUBLE_EQ(ec3[i].factor, 1.5);
        EXPECT_EQ(ec3[i].base, TSpacingBase::Hole);
        EXPECT_EQ(ec3[i].action, TSpacingAction::Inform);
    }
    EXPECT_EQ(ec3[3].message(), TensionTexts::ec3e2());
    EXPECT_EQ(ec3[4].message(), TensionTexts::ec3e2Flange());
    EXPECT_DOUBLE_EQ(TensionSpacingRules(CodeSP16, 37.5)[0].factor, 2.0);
    EXPECT_DOUBLE_EQ(TensionSpacingRules(CodeSP16, 37.6)[0].factor, 2.5);
    EXPECT_EQ(TensionSpacingRules(CodeAISI, 35)[0].base, TSpacingBase::Bolt);
    EXPECT_EQ(TensionSpacingRules(CodeSP260, 35)[2].action, TSpacingAction::Ask);
    EXPECT_TRUE(TensionSpacingRules(0, 35).empty());
}

// EN 1993-1-3 Table 8.4: e2 ≥ 1.5·d0 = 2.1 of the flange bolt lines too,
// each layout's e2 the one its k1 takes, a message that lets the run go
// on. The 4 mm pair (tg 0.4, r 0.3, bg 7, cg 1.5): corner r + tg = 0.7,
// arc (0.2 + 0.3)·π/2 = 0.785398, flat lip 1.5 − 0.7 = 0.8.
//   32: e2 = bg − b1 to the lip's outer face; b1 6: 1.0
//   11, 31: around the corner to the lip end, bg − b1 − 0.7 + 0.785398 + 0.8 = 7.885398 − b1; b1 6: 1.885
TEST(TensionValidation, FlangeLinesEdgeDistance)
{
    const QString e2Flange = TensionTexts::ec3e2Flange() + "\nLeast value: e2 = 1.5·d0 = 2.1 cm";
    const double aroundCorner = 7 - 0.7 + 0.25 * std::numbers::pi + 0.8; // e2 = aroundCorner − b1
    const struct {
        int connection;
        double b1;
        bool warned;
    } cases[] = {
        {32, 6, true}, {32, 7 - 2.1 + 1e-9, true}, {32, 7 - 2.1 - 1e-9, false}, {32, 2.5, false},
        {11, 6, true}, {11, aroundCorner - 2.1 + 1e-9, true}, {11, aroundCorner - 2.1 - 1e-9, false},
        {31, 6, true}, {31, aroundCorner - 2.1 - 1e-9, false}, {31, 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "connection " << c.connection << " b1 " << c.b1);
        ScopedScriptedMessages messages;
        TTensionInput in = baseInput();
        in.Geometry.tg = 0.4;
        in.Connection = c.connection;
        in.b1 = c.b1;
        double e2 = 0;
        ASSERT_TRUE(FlangeLinesEdgeDistance(c.connection, in.Geometry, c.b1, e2));
        EXPECT_NEAR(e2, c.connection == 32 ? 7 - c.b1 : aroundCorner - c.b1, 1e-12);
        const auto r = run(in, baseOptions(CodeEC3));
        EXPECT_TRUE(r); // the run goes on
        QStringList shown;
        for (const MessageRequest &m : messages.boxes.shown())
            shown << m.text;
        EXPECT_EQ(shown, c.warned ? QStringList{e2Flange} : QStringList{});
    }
    // 1.885 cm around the corner at b1 6.
    double e2 = 0;
    TTensionInput in = baseInput();
    in.Geometry.tg = 0.4;
    ASSERT_TRUE(FlangeLinesEdgeDistance(11, in.Geometry, 6, e2));
    EXPECT_NEAR(e2, 1.885, 5e-4);
    // Web layouts have no flange lines; the other codes have no e2 rule.
    EXPECT_FALSE(FlangeLinesEdgeDistance(2, in.Geometry, 6, e2));
    for (const std::uint8_t code : {CodeAISI, CodeSP16, CodeSP260}) {
        SCOPED_TRACE(int(code));
        ScopedScriptedMessages messages;
        in.Connection = 32;
        in.b1 = 6;
        EXPECT_TRUE(run(in, baseOptions(code)));
        EXPECT_TRUE(messages.boxes.shown().isEmpty());
    }
}

// p2 is the spacing of two or more web lines: connections 1, 31 (one web
// line) and 11 (none) compute under every code with any stored p2, with
// the values of a p2 that meets every rule.
TEST(TensionValidation, P2CountsOnlyWhereTheLayoutHasIt)
{
    for (const std::uint8_t code : {CodeEC3, CodeAISI, CodeSP16, CodeSP260})
        for (const int connection : {1, 11, 31}) {
            TTensionInput in = baseInput();
            in.Connection = connection;
            in.p2 = 6;
            std::optional<TTensionResult> reference;
            {
                ScopedScriptedMessages messages;
                reference = run(in, baseOptions(code));
            }
            ASSERT_TRUE(reference);
            for (const double p2 : {-3.0, 0.0, 0.5, 3.4, 1000.0}) {
                SCOPED_TRACE(testing::Message() << "code " << int(code) << " connection " << connection << " p2 " << p2);
                ScopedScriptedMessages messages;
                in.p2 = p2;
                const auto r = run(in, baseOptions(code));
                ASSERT_TRUE(r);
                EXPECT_TRUE(messages.boxes.shown().isEmpty());
                for (int i = 1; i <= TensionRowCount; ++i) {
                    EXPECT_EQ(r->rows[i].performed, reference->rows[i].performed) << i;
                    EXPECT_EQ(r->rows[i].value, reference->rows[i].value) << i;
                }
            }
        }
}

// SP 260: below the least e1 and p1 the run ends at once with the limit
// named and no question; between the least and the recommended spacing the
// question states its limit. d0 = 1.4: 1.5·d0 = 2.1, 2·d0 = 2.8,
// 2.5·d0 = 3.5, 3·d0 = 4.2 cm.
TEST(TensionValidation, SP260LeastSpacingsEndBeforeAnyQuestion)
{
    const QString e1Least = TensionTexts::sp260e1Least(), p1Least = TensionTexts::sp260p1Least();
    const struct {
        const char *what;
        double fy, e1, p1;
        QStringList shown; // whole texts, in order
        bool asked;        // the last one is a question
    } cases[] = {
        {"e1 just below 1.5 d0", 35, 2.09, 5, {e1Least + "\nLeast value: e1 = 1.5·d0 = 2.1 cm"}, false},
        {"e1 = 1.5 d0 asks", 35, 2.1, 5, {TensionTexts::sp260e1() + "\nLeast value: e1 = 2·d0 = 2.8 cm"}, true},
        {"p1 just below 2 d0", 35, 4, 2.79, {p1Least + "\nLeast value: p1 = 2·d0 = 2.8 cm"}, false},
        {"p1 = 2 d0 asks", 35, 4, 2.8, {TensionTexts::sp260p1() + "\nLeast value: p1 = 2.5·d0 = 3.5 cm"}, true},
        {"Ryn above 375: e1 below 2.5 d0", 37.6, 3.49, 5, {e1Least + "\nLeast value: e1 = 2.5·d0 = 3.5 cm"}, false},
        {"Ryn above 375: p1 below 3 d0", 37.6, 4, 4.19, {p1Least + "\nLeast value: p1 = 3·d0 = 4.2 cm"}, false},
        {"Ryn above 375: e1 2.5 d0, p1 3 d0 go on", 37.6, 3.5, 4.2, {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScopedScriptedMessages messages;
        messages.boxes.enqueue(MsgResult::No);
        TTensionInput in = baseInput();
        in.fy = c.fy;
        in.fu = 51;
        in.e1 = c.e1;
        in.p1 = c.p1;
        in.p2 = 4;
        EXPECT_EQ(ValidateTension(in, baseOptions(CodeSP260)), c.shown.isEmpty());
        QStringList shown;
        for (const MessageRequest &m : messages.boxes.shown())
            shown << m.text;
        EXPECT_EQ(shown, c.shown);
        if (!c.shown.isEmpty())
            EXPECT_EQ(messages.boxes.shown().back().buttons != unsigned(mbOK), c.asked);
    }
}

TEST(TensionValidation, RefusedSectionEndsTheRun)
{
    ScopedScriptedMessages messages;
    int calls = 0;
    const auto r = CalculateTension(baseInput(), baseOptions(1), [&](const TTensionInput &, const TTensionOptions &,
                                                                       TTensionSection &) {
        ++calls;
        return false;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(r);
}
