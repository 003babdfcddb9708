#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "model/DimensionRules.h"

namespace {

// One row of the editor's limits as the library editor documents them:
// the column of a library row, the bounds for the baseline row of its type,
// the bound texts shown in the balloons, and whether it stops.
struct ExpectedRule {
    int field;
    double lower, upper;
    const char16_t *lowerText = u"";
    const char16_t *upperText = u"";
    bool stops = false;
};

struct ExpectedType {
    int code;
    std::vector<double> baseline; // a row that passes every rule
    std::vector<ExpectedRule> rules;
};

// Baselines: C-section h = 20; Rif h = 20, b.f1 = 8, d = 1; Sigma h = 30,
// b.f1 = 8, d = 1.2, h.1 = 10; C-section+ h = 20, b.f1 = 6, r = 0.2.
const std::vector<ExpectedType> &EditorTable()
{
    static const std::vector<ExpectedType> table{
        {1, {20, 0.2, 6, 6, 0.3},
         {{0, 7.8, 40}, {1, 0.07, 0.4}, {2, 3, 20}, {3, 3, 20}, {4, 0.1, 0.8}}},
        {2, {20, 0.2, 6, 6, 2, 2, 90, 90, 0.3},
         {{0, 8, 45, u"", u"", true}, {1, 0.07, 0.4}, {2, 3, 20}, {3, 3, 20}, {4, 0.5, 20.0 / 3, u"", u"h/3"},
          {5, 0.5, 20.0 / 3, u"", u"h/3"}, {6, 60, 120}, {7, 60, 120}, {8, 0.05, 1}}},
        {3, {20, 0.2, 8, 8, 2, 123, 1, 2, 2, 90, 90, 0.3},
         {{0, 8, 40, u"", u"", true}, {1, 0.07, 0.4}, {2, 4, 20, u"", u"", true}, {3, 4, 20},
          {6, 0.5, 2, u"", u"b.1./4", true}, {4, 1.5, 3, u"3/2·d", u"3·d"}, {7, 0.5, 20.0 / 3, u"", u"h/3"},
          {8, 0.5, 20.0 / 3, u"", u"h/3"}, {9, 90, 90}, {10, 90, 90}, {11, 0.1, 0.8}}},
        {4, {30, 0.2, 8, 8, 10, 8, 1.2, 2, 2, 90, 90, 0.3},
         {{0, 8, 40, u"", u"", true}, {1, 0.07, 0.4}, {2, 4, 20, u"", u"", true}, {3, 4, 20},
          {6, 0.8, 4, u"", u"b.1./2", true}, {4, 4, 24, u"", u"4/5·h", true},
          {5, 10 - 2 * 1.2, 10 - 1.2 / 3, u"h.1.-2·d", u"h.1.-d/3"}, {7, 0.5, 10, u"", u"h/3"},
          {8, 0.5, 10, u"", u"h/3"}, {9, 90, 90}, {10, 90, 90}, {11, 0.1, 0.8}}},
        {5, {20, 0.2, 6, 6, 2, 2, 90, 90, 0.3},
         {{0, 8, 40, u"", u"", true}, {1, 0.07, 0.4}, {2, 4, 20}, {3, 4, 20}, {4, 1, 20.0 / 3, u"", u"h/3"},
          {5, 1, 20.0 / 3, u"", u"h/3"}, {6, 45, 135}, {7, 45, 135}, {8, 0.1, 0.8}}},
        {6, {20, 0.2, 6, 6, 2, 2, 1, 1, 100, 100, 0.2},
         {{0, 8, 40, u"", u"", true}, {1, 0.07, 0.4}, {2, 4, 20, u"", u"", true}, {3, 4, 20},
          {4, 0.5, 4, u"", u"h/5"}, {5, 0.5, 4, u"", u"h/5"}, {10, 0.1, 0.8, u"", u"", true},
          {6, 0.2, 2, u"r", u"b.1./3"}, {7, 0.2, 2, u"r", u"b.1./3"}, {8, 90, 135}, {9, 90, 135}}},
    };
    return table;
}

std::vector<TDimensionFailure> check(int code, const std::vector<double> &row, TDimensionRuleSet set = TDimensionRuleSet::LibraryEditor)
{
    return CheckDimensions(ProfileTypeOfLibraryCode(code), set, [&](int field) -> std::optional<double> {
        return row.at(std::size_t(field));
    });
}

std::vector<int> failedFields(const std::vector<TDimensionFailure> &failures)
{
    std::vector<int> fields;
    for (const auto &f : failures)
        fields.push_back(f.field);
    return fields;
}

} // namespace

TEST(DimensionRules, EditorVariantWalkedBoundByBound)
{
    for (const ExpectedType &type : EditorTable()) {
        SCOPED_TRACE(type.code);
        const auto &rules = DimensionRules(ProfileTypeOfLibraryCode(type.code), TDimensionRuleSet::LibraryEditor);
        ASSERT_EQ(rules.size(), type.rules.size());
        EXPECT_TRUE(check(type.code, type.baseline).empty());
        for (std::size_t i = 0; i < rules.size(); ++i) {
            const ExpectedRule &want = type.rules[i];
            SCOPED_TRACE(want.field);
            EXPECT_EQ(rules[i].field, want.field) << "checking order";
            EXPECT_EQ(rules[i].stops(), want.stops);
            const double step = 1e-6;
            const struct {
                double value;
                bool passes;
            } probes[] = {{want.lower, true}, {want.upper, true}, {want.lower - step, false}, {want.upper + step, false}};
            for (const auto &probe : probes) {
                std::vector<double> row = type.baseline;
                row[std::size_t(want.field)] = probe.value;
                const auto failures = check(type.code, row);
                // Rules read only the fields checked before them: the probed
                // field is the first to fail. A row's own bound may leave a
                // plate no flat part (a lip or return at its least length):
                // the flat-length rule after the rows refuses that, not the row.
                if (probe.passes) {
                    for (const auto &f : failures) {
                        if (f.flatPart == TFlatPart::None) {
                            EXPECT_NE(f.field, want.field) << probe.value;
                        }
                    }
                    continue;
                }
                ASSERT_FALSE(failures.empty()) << probe.value;
                const TDimensionFailure &f = failures.front();
                EXPECT_EQ(f.field, want.field);
                EXPECT_DOUBLE_EQ(f.lower, want.lower);
                EXPECT_DOUBLE_EQ(f.upper, want.upper);
                EXPECT_EQ(f.lowerText, QString::fromUtf16(want.lowerText));
                EXPECT_EQ(f.upperText, QString::fromUtf16(want.upperText));
                if (want.stops) {
                    EXPECT_EQ(failures.size(), 1u) << "a failing stop rule ends the check";
                }
            }
        }
    }
}

TEST(DimensionRules, AStopSkipsTheRestWhileOtherFailuresAllCount)
{
    // C-section: t and r out of range are both listed; a bad h hides the bad lip.
    EXPECT_EQ(failedFields(check(2, {20, 0.5, 6, 6, 2, 2, 90, 90, 1.5})), (std::vector<int>{1, 8}));
    EXPECT_EQ(failedFields(check(2, {50, 0.2, 6, 6, 30, 2, 90, 90, 0.3})), (std::vector<int>{0}));
    // A field that is no number fails like an out-of-range one, and stops.
    const auto failures = CheckDimensions(TProfileType::SigmaProfileLip, TDimensionRuleSet::LibraryEditor,
                                          [](int field) -> std::optional<double> {
                                              if (field == 2)
                                                  return std::nullopt;
                                              return 30.0;
                                          });
    EXPECT_EQ(failedFields(failures), (std::vector<int>{1, 2}));
    // Channel h 7.8 passes; a C-section of the same height does not.
    EXPECT_TRUE(check(1, {7.8, 0.2, 6, 6, 0.3}).empty());
    EXPECT_EQ(failedFields(check(2, {7.8, 0.2, 6, 6, 2, 2, 90, 90, 0.3})), (std::vector<int>{0}));
    // Rif column 5 has no rule.
    EXPECT_TRUE(check(3, {20, 0.2, 8, 8, 2, -999, 1, 2, 2, 90, 90, 0.3}).empty());
}

TEST(DimensionRules, ProfileDialogVariantDiffersOnlyWhereTheEditorDoes)
{
    using S = TDimensionRuleSet;
    const std::map<TProfileType, std::vector<int>> differing{
        {TProfileType::Channel, {0}},
        {TProfileType::DoubleChannelFlate, {0, 2}},
        {TProfileType::SigmaProfileLip, {5}},
        {TProfileType::DoubleSigmaPrfLip, {4}},
    };
    for (int t = 0; t < ProfileTypeCount; ++t) {
        const auto type = TProfileType(t);
        const auto &dialog = DimensionRules(type, S::ProfileDialog);
        const auto &editor = DimensionRules(type, S::LibraryEditor);
        ASSERT_EQ(dialog.size(), editor.size());
        std::vector<int> changed;
        for (std::size_t i = 0; i < dialog.size(); ++i) {
            EXPECT_EQ(dialog[i].field, editor[i].field);
            EXPECT_EQ(dialog[i].keep, editor[i].keep);
            if (dialog[i].lower.value != editor[i].lower.value || dialog[i].lower.text != editor[i].lower.text ||
                dialog[i].upper.value != editor[i].upper.value || dialog[i].upper.text != editor[i].upper.text)
                changed.push_back(dialog[i].field);
        }
        const auto it = differing.find(type);
        EXPECT_EQ(changed, it == differing.end() ? std::vector<int>{} : it->second) << t;
    }
    EXPECT_TRUE(DimensionRules(TProfileType::UnknownProfile, S::ProfileDialog).empty());

    // The dialog's Channel starts at 7; its sigma h.2 at h.1 - 2.5 d:
    // h = 20, b1 = 10, d = 2 gives h.1 from 4 to 16, h.2 from h.1 - 5 to h.1 - 2/3.
    EXPECT_TRUE(check(1, {7, 0.2, 6, 6, 0.3}, S::ProfileDialog).empty());
    const auto sigma = check(4, {20, 0.2, 10, 10, 10, 4.9, 2, 2, 2, 90, 90, 0.3}, S::ProfileDialog);
    ASSERT_EQ(sigma.size(), 1u);
    EXPECT_EQ(sigma[0].field, 5);
    EXPECT_DOUBLE_EQ(sigma[0].lower, 5);
    EXPECT_DOUBLE_EQ(sigma[0].upper, 10 - 2.0 / 3);
    EXPECT_EQ(sigma[0].lowerText, QStringLiteral("h.1.-2,5·d"));
}

// The flat-length rule after the rows: a plate whose outer dimension does
// not exceed the outer width its corners take is listed at its field with
// its part and the limit, by the dialog and by the editor alike. Limits by
// hand: r + t per right-angled corner, tan((180° − α)/2)·(r + t) per lip
// corner.
TEST(DimensionRules, AFlatPartOfNoLengthFailsAtItsFieldWithTheComputedLimit)
{
    using T = TProfileType;
    struct Case {
        const char *what;
        T type;
        std::vector<double> row;
        int field;
        TFlatPart part;
        double limit;
    };
    const double tan60 = std::sqrt(3.0), tan40 = std::tan(40.0 * M_PI / 180.0);
    const std::vector<Case> cases = {
        // r 0.5, t 0.4: a lip as long as its corner.
        {"lip 1 zero", T::LippedChannelFlate, {20, 0.4, 7.5, 7.5, 0.9, 2, 90, 90, 0.5}, 4, TFlatPart::Lip1, 0.9},
        {"lip 2 negative", T::LippedChannelFlate, {20, 0.4, 7.5, 7.5, 2, 0.5, 90, 90, 0.5}, 5, TFlatPart::Lip2, 0.9},
        // bg 3, r 1, t 0.4, a 60° lip: 1.4 + tan 60°·1.4 = 3.8249 > 3.
        {"flange 1 of a 60° lip", T::LippedChannelFlate, {20, 0.4, 3, 7.5, 3, 2, 60, 90, 1.0}, 2, TFlatPart::Flange1,
         1.4 * (1 + tan60)},
        {"pair lip zero", T::DoubleLippedChannelFlate, {20, 0.3, 7.5, 0.5, 0.2, 1}, 3, TFlatPart::Lip, 0.5},
        // PLUS at the return's row bound dg = r: r 0.2, t 0.2, α 100: tan 40°·0.4.
        {"PLUS return 1 at dg = r", T::LippedChannelPLUS, {20, 0.2, 6, 6, 2, 2, 0.2, 1, 100, 100, 0.2}, 6,
         TFlatPart::Return1, 0.4 * tan40},
        {"PLUS return 2 at dg = r", T::LippedChannelPLUS, {20, 0.2, 6, 6, 2, 2, 1, 0.2, 90, 90, 0.2}, 7,
         TFlatPart::Return2, 0.4},
        {"PLUS lip 2", T::LippedChannelPLUS, {20, 0.2, 6, 6, 2, 0.8, 1, 1, 90, 90, 0.2}, 5, TFlatPart::Lip2, 0.8},
        {"double PLUS return at dg = r", T::DoubleLippedChannelPLUS, {20, 0.2, 6, 2, 0.3, 90, 0.3, 1}, 4,
         TFlatPart::Return, 0.5},
    };
    for (const Case &c : cases)
        for (TDimensionRuleSet set : {TDimensionRuleSet::ProfileDialog, TDimensionRuleSet::LibraryEditor}) {
            SCOPED_TRACE(c.what);
            const auto failures = CheckDimensions(c.type, set, [&](int field) -> std::optional<double> {
                return c.row.at(std::size_t(field));
            });
            ASSERT_EQ(failures.size(), 1u);
            EXPECT_EQ(failures[0].field, c.field);
            EXPECT_EQ(failures[0].flatPart, c.part);
            EXPECT_NEAR(failures[0].lower, c.limit, 1e-12);
            EXPECT_TRUE(std::isinf(failures[0].upper));
        }
    // Just above its limit a plate passes; a failing row hides the rule.
    const auto passes = [](T type, const std::vector<double> &row) {
        return CheckDimensions(type, TDimensionRuleSet::ProfileDialog, [&](int field) -> std::optional<double> {
                   return row.at(std::size_t(field));
               }).empty();
    };
    EXPECT_TRUE(passes(T::LippedChannelFlate, {20, 0.4, 7.5, 7.5, 0.901, 2, 90, 90, 0.5}));
    EXPECT_TRUE(passes(T::LippedChannelFlate, {20, 0.4, 3.83, 7.5, 3, 2, 60, 90, 1.0}));
    EXPECT_TRUE(passes(T::LippedChannelPLUS, {20, 0.2, 6, 6, 2, 2, 0.34, 0.401, 100, 90, 0.2}));
    const auto rowFailure = CheckDimensions(T::LippedChannelFlate, TDimensionRuleSet::ProfileDialog,
                                            [](int field) -> std::optional<double> {
                                                const double row[] = {20, 0.5, 7.5, 7.5, 0.5, 2, 90, 90, 0.5};
                                                return row[field];
                                            });
    ASSERT_EQ(rowFailure.size(), 1u);
    EXPECT_EQ(rowFailure[0].flatPart, TFlatPart::None);
    // Types whose sections the engine does not compute have no such rule.
    EXPECT_TRUE(FlatLengthRules(T::LippedZedFlate).empty());
    EXPECT_EQ(FlatLengthRules(T::LippedChannelPLUS).size(), 7u);
}
