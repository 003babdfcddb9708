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

// The lip-reach rule after the flat-length rules: a lip leaning towards the
// web whose tip comes nearer the web's mid-line than t/2 is listed at its
// field with the length it must stay below, by the dialog and the editor
// alike. The reference walks the outline: the outer faces of the flange and
// the lip meet at (b − t/2, −t/2) (origin at the mid-lines of the web and
// flange 1); the lip's outer face runs c from there along (−cos α, sin α);
// its cut end's inner corner lies t further along the inward normal
// (−sin α, −cos α). The limit is the c that puts that corner on the web's
// inner face x = t/2.
TEST(DimensionRules, AnInwardLipThatReachesTheWebFailsAtItsFieldWithTheLengthItMustStayBelow)
{
    using T = TProfileType;
    const auto innerCornerX = [](double b, double t, double c, double alfaDegrees) {
        const double a = alfaDegrees * M_PI / 180.0;
        const double outerTipX = (b - t / 2) + c * -std::cos(a);
        return outerTipX + t * -std::sin(a);
    };
    const auto limitByOutline = [&](double b, double t, double alfa) {
        // innerCornerX is linear in c: solve innerCornerX = t/2.
        const double at0 = innerCornerX(b, t, 0.0, alfa), at1 = innerCornerX(b, t, 1.0, alfa);
        return (t / 2 - at0) / (at1 - at0);
    };
    const auto check = [](TDimensionRuleSet set, const std::vector<double> &row) {
        return CheckDimensions(T::LippedChannelFlate, set,
                               [&](int field) -> std::optional<double> { return row.at(std::size_t(field)); });
    };
    struct Case {
        const char *what;
        std::vector<double> row; // h, t, b1, b2, c1, c2, α1, α2, r
        std::vector<int> lips;   // fields that fail
    };
    const std::vector<Case> cases = {
        // Both 60° lips run back through the web of a 3.1 cm flange.
        {"both lips through the web", {41.5432, 0.288929, 3.10599, 3.10599, 13.758, 11.228, 60, 60, 0.686}, {4, 5}},
        {"lip 1 through the web, lip 2 at 90°", {44.1433, 0.393923, 3.39217, 15.7193, 14.135, 6.68215, 60, 90, 0.4327},
         {4}},
        // A 75° lip 2 whose tip touches the web's inner face.
        {"lip 2 touching", {45, 0.3, 4, 4, 2, limitByOutline(4, 0.3, 75), 90, 75, 0.3}, {5}},
    };
    for (TDimensionRuleSet set : {TDimensionRuleSet::ProfileDialog, TDimensionRuleSet::LibraryEditor})
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            const std::vector<double> &row = c.row;
            const auto failures = check(set, row);
            ASSERT_EQ(failures.size(), c.lips.size());
            for (std::size_t i = 0; i < failures.size(); ++i) {
                const int lip = c.lips[i];
                const int side = lip - 3; // c1 field 4, c2 field 5
                EXPECT_EQ(failures[i].field, lip);
                EXPECT_TRUE(failures[i].reachesWeb);
                EXPECT_EQ(failures[i].flatPart, side == 1 ? TFlatPart::Lip1 : TFlatPart::Lip2);
                EXPECT_TRUE(std::isinf(failures[i].lower) && failures[i].lower < 0);
                EXPECT_NEAR(failures[i].upper, limitByOutline(row[std::size_t(1 + side)], row[1], row[std::size_t(5 + side)]),
                            1e-12);
            }
        }
    // Just short of its limit a lip passes; at 90° and beyond no length of
    // lip reaches the web; the rule waits for the flat-length rule.
    std::vector<double> clear = {45, 0.3, 4, 4, 2, 2, 90, 75, 0.3};
    clear[5] = limitByOutline(4, 0.3, 75) * (1 - 1e-6);
    EXPECT_TRUE(check(TDimensionRuleSet::ProfileDialog, clear).empty());
    EXPECT_TRUE(check(TDimensionRuleSet::ProfileDialog, {45, 0.4, 3, 3, 15, 15, 90, 120, 1.0}).empty());
    const auto flatFirst = check(TDimensionRuleSet::ProfileDialog, {20, 0.4, 3, 7.5, 6, 2, 60, 90, 1.0});
    ASSERT_EQ(flatFirst.size(), 1u);
    EXPECT_EQ(flatFirst[0].flatPart, TFlatPart::Flange1);
    EXPECT_FALSE(flatFirst[0].reachesWeb);
    // A stored profile is checked the same way.
    TProfile stored;
    stored.ProfileType = T::LippedChannelFlate;
    const double row[] = {41.5432, 0.288929, 3.10599, 3.10599, 13.758, 11.228, 60, 60, 0.686, 0.686, 0.686, 0.686};
    std::copy(std::begin(row), std::end(row), stored.data);
    EXPECT_TRUE(CheckFlatLengths(stored).empty());
    const auto shape = CheckSectionShape(stored);
    ASSERT_EQ(shape.size(), 2u);
    EXPECT_TRUE(shape[0].reachesWeb);
    // Only the single lipped channel has lips that may lean inwards.
    EXPECT_EQ(LipReachRules(T::LippedChannelFlate).size(), 2u);
    EXPECT_TRUE(LipReachRules(T::DoubleLippedChannelFlate).empty());
    EXPECT_TRUE(LipReachRules(T::LippedChannelPLUS).empty());
}
