// A summary row that rests on a resistance of no finite, positive number
// refuses the run, naming the row as the summary shows it; which rows are
// unsound.
#include <cmath>
#include <limits>

#include "TensionFixture.h"
#include "common/DesignCodes.h"
#include "model/ProgramState.h"
#include "workbook/LanguageFile.h"
#include "../RestoreOnExit.h"

using namespace tension_test;

// A factor that makes a resistance infinite (γM0 = 0, edited into a settings
// file by hand) or a strength of no number: the summary would show 0.000 ✔
// or nan; the run is refused with a message that names the row as the
// summary shows it.
TEST(TensionChecks, ARowWithoutAFiniteResistanceRefusesTheRun)
{
    ScopedScriptedMessages messages;
    LanguageFile language{QStringLiteral("EN")};
    ASSERT_TRUE(language.ok());
    const RestoreOnExit<QString, QString> state(Lang, ResourceLibraryHandle);
    ResourceLibraryHandle = language.path();
    Lang = QStringLiteral("EN");
    TTensionInput in = baseInput();
    TTensionOptions o = baseOptions(CodeEC3);
    o.GammaM0 = 0; // Nt,Rd = A·fya/γM0 = INF, ratio 0
    EXPECT_FALSE(run(in, o));
    ASSERT_FALSE(messages.boxes.shown().isEmpty());
    EXPECT_EQ(messages.boxes.shown().last().text,
              QStringLiteral("Check 1 \"Gross cross-section, EN 1993-1-3 (6.1)\" gives no finite, non-negative number "
                             "(value 0, resistance INF): the calculation is refused. Check the design options "
                             "(Options - Design Details) and the inputs."));

    // SP 16 with γc = 0: every ratio N/(…·γc) is infinite; row 1 is named.
    messages.boxes.clear();
    o = baseOptions(CodeSP16);
    o.GammaCten = 0;
    EXPECT_FALSE(run(in, o));
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    EXPECT_TRUE(messages.boxes.shown()[0].text.startsWith(
        QStringLiteral("Check 1 \"Net cross-section, formula (5)\" gives no finite, non-negative number (value INF, "
                       "resistance 0)")));
    ResourceLibraryHandle.clear();

    // Without the summary's template the row is named by its number alone.
    messages.boxes.clear();
    o = baseOptions(CodeEC3);
    o.GammaM0 = 0;
    EXPECT_FALSE(run(in, o));
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    EXPECT_TRUE(messages.boxes.shown()[0].text.startsWith(QStringLiteral("Check 1 gives no finite")));
}

// Which rows are unsound: a negative or non-finite value or resistance, and
// a resistance of 0 that a ratio divides by; a strength compared with the
// action (AISI) may be 0 (the row then fails), and a row not performed is
// never unsound.
TEST(TensionChecks, UnsoundRows)
{
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const struct {
        const char *what;
        TCheckRow row;
        bool unsound;
    } cases[] = {
        {"a ratio of a zero action", RatioRow(0.0, {120.0}), false},
        {"a ratio with a finite resistance", RatioRow(0.8, {120.0, 30.0}), false},
        {"a negative value", RatioRow(-5.0, {120.0}), true},
        {"a negative resistance", RatioRow(0.4, {-120.0}), true},
        {"an infinite resistance, ratio 0", RatioRow(0.0, {Inf}), true},
        {"the second term's resistance infinite", RatioRow(0.3, {120.0, Inf}), true},
        {"a resistance of 0 a ratio divides by", RatioRow(0.3, {120.0, 0.0}), true},
        {"a resistance of no number", RatioRow(0.3, {std::nan("")}), true},
        {"a strength of 0 compared with the action", StrengthRow(0.0), false},
        {"an infinite strength", StrengthRow(Inf), true},
        {"not performed", TCheckRow{false, std::nan("")}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckRowUnsound(c.row), c.unsound) << c.what;
    // Several resistances are all named.
    EXPECT_TRUE(UnsoundRowText(7, QStringLiteral("Buckling"), RatioRow(0.0, {Inf, 12.5}))
                    .startsWith(QStringLiteral("Check 7 \"Buckling\" gives no finite, non-negative number (value 0, "
                                               "resistances INF; 12.5)")));
}
