/*
 * Builds, for each profile type, the dimension rows (in a profile-dialog copy and a library-editor
 * copy), the flat-length rules and the lip-reach rules, and checks values against them. Each kind
 * of table is built once, on first use, into a function-local static and is later only read.
 * CheckDimensions checks the rows in order and remembers the values of passing stop rows, so later
 * rows can compute their bounds from them. The flat-length rules run only after every row has
 * passed, and the lip-reach rules only after those pass too. Values arrive through a reader
 * callback, so parsed dialog edits and a stored profile's data array go through the same checks.
 */
#include "model/DimensionRules.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "model/ToleranceCompare.h"

namespace {

using K = TKeptDimension;
using F = TBoundFormula;

// Index of a field in its geometry record (all fields are doubles).
#define FIELD(record, name) int(offsetof(record, name) / sizeof(double))

// C gives a constant bound with empty text, so a failure shows the number in the field's unit. E
// gives an expression bound: its value stays 0 and is computed later by BoundValue from the kept
// values.
TDimensionBound C(double value) { return {F::Constant, value, {}}; }
TDimensionBound E(F formula, const char16_t *text) { return {formula, 0.0, QString::fromUtf16(text)}; }

// keep defaults to None, so a row becomes a stop rule only when it is given a kept name.
TDimensionRule Rule(int field, TDimensionBound lower, TDimensionBound upper, K keep = K::None)
{
    return {field, std::move(lower), std::move(upper), keep};
}

// Rows shared by several types.
const auto hOverThree = [] { return E(F::hDiv3, u"h/3"); };

// No row here keeps a value, so one failure never stops the check and every failing field is
// listed.
std::vector<TDimensionRule> ChannelRules()
{
    using G = TGeometryFullSectionChannel;
    return {Rule(FIELD(G, hg), C(7), C(40)), Rule(FIELD(G, tg), C(0.07), C(0.4)), Rule(FIELD(G, bg1), C(3), C(20)),
            Rule(FIELD(G, bg2), C(3), C(20)), Rule(FIELD(G, r), C(0.1), C(0.8))};
}

// hg is the only stop rule, and it keeps h for the h/3 bounds of both lips. For example, h = 24
// lets the lips run from 0.5 to 8. If hg fails, no lip row is checked.
std::vector<TDimensionRule> LippedChannelRules()
{
    using G = TGeometryFullSectionLippedChannel;
    return {Rule(FIELD(G, hg), C(8), C(45), K::h),     Rule(FIELD(G, tg), C(0.07), C(0.4)),
            Rule(FIELD(G, bg1), C(3), C(20)),          Rule(FIELD(G, bg2), C(3), C(20)),
            Rule(FIELD(G, cg1), C(0.5), hOverThree()), Rule(FIELD(G, cg2), C(0.5), hOverThree()),
            Rule(FIELD(G, Alfa1), C(60), C(120)),      Rule(FIELD(G, Alfa2), C(60), C(120)),
            Rule(FIELD(G, r11), C(0.05), C(1.0))};
}

// The order is needed: hg keeps h, bg1 keeps b1 for dg's b1/4 bound, and dg keeps d for hg1's
// bounds. For example, b1 = 8 caps d at 2, and d = 1.5 puts hg1 between 2.25 and 4.5. Equal lower
// and upper bounds pin both angles at 90.
std::vector<TDimensionRule> LippedChannelRifRules()
{
    using G = TGeometryFullSectionSigma;
    return {Rule(FIELD(G, hg), C(8), C(40), K::h),
            Rule(FIELD(G, tg), C(0.07), C(0.4)),
            Rule(FIELD(G, bg1), C(4), C(20), K::b1),
            Rule(FIELD(G, bg2), C(4), C(20)),
            Rule(FIELD(G, dg), C(0.5), E(F::b1Div4, u"b.1./4"), K::d),
            Rule(FIELD(G, hg1), E(F::d3Div2, u"3/2·d"), E(F::d3, u"3·d")),
            Rule(FIELD(G, cg1), C(0.5), hOverThree()),
            Rule(FIELD(G, cg2), C(0.5), hOverThree()),
            Rule(FIELD(G, Alfa1), C(90), C(90)),
            Rule(FIELD(G, Alfa2), C(90), C(90)),
            Rule(FIELD(G, r11), C(0.1), C(0.8))};
}

// The chain runs h, b1, d, then h1. hg2 lies between h1 − 2.5·d and h1 − d/3. For example, h = 30
// caps h1 at 24, and h1 = 20 with d = 1.2 gives hg2 from 17 to 19.6.
std::vector<TDimensionRule> SigmaRules()
{
    using G = TGeometryFullSectionSigma;
    return {Rule(FIELD(G, hg), C(8), C(40), K::h),
            Rule(FIELD(G, tg), C(0.07), C(0.4)),
            Rule(FIELD(G, bg1), C(4), C(20), K::b1),
            Rule(FIELD(G, bg2), C(4), C(20)),
            Rule(FIELD(G, dg), C(0.8), E(F::b1Div2, u"b.1./2"), K::d),
            Rule(FIELD(G, hg1), C(4), E(F::h4Div5, u"4/5·h"), K::h1),
            Rule(FIELD(G, hg2), E(F::h1Minus2_5d, u"h.1.-2,5·d"), E(F::h1MinusdDiv3, u"h.1.-d/3")),
            Rule(FIELD(G, cg1), C(0.5), hOverThree()),
            Rule(FIELD(G, cg2), C(0.5), hOverThree()),
            Rule(FIELD(G, Alfa1), C(90), C(90)),
            Rule(FIELD(G, Alfa2), C(90), C(90)),
            Rule(FIELD(G, r11), C(0.1), C(0.8))};
}

// Only h is kept. Lips need at least 1.0, and both angles may lean from 45 to 135 degrees.
std::vector<TDimensionRule> ZedRules()
{
    using G = TGeometryFullSectionZed;
    return {Rule(FIELD(G, hg), C(8), C(40), K::h),     Rule(FIELD(G, tg), C(0.07), C(0.4)),
            Rule(FIELD(G, bg1), C(4), C(20)),          Rule(FIELD(G, bg2), C(4), C(20)),
            Rule(FIELD(G, cg1), C(1.0), hOverThree()), Rule(FIELD(G, cg2), C(1.0), hOverThree()),
            Rule(FIELD(G, Alfa1), C(45), C(135)),      Rule(FIELD(G, Alfa2), C(45), C(135)),
            Rule(FIELD(G, r11), C(0.1), C(0.8))};
}

// r is a stop rule here because the returns dg1 and dg2 use it as their lower bound. The lips are
// capped at h/5, not h/3.
std::vector<TDimensionRule> LippedChannelPlusRules()
{
    using G = TGeometryFullSectionLippedChannelPLUS;
    return {Rule(FIELD(G, hg), C(8), C(40), K::h),
            Rule(FIELD(G, tg), C(0.07), C(0.4)),
            Rule(FIELD(G, bg1), C(4), C(20), K::b1),
            Rule(FIELD(G, bg2), C(4), C(20)),
            Rule(FIELD(G, cg1), C(0.5), E(F::hDiv5, u"h/5")),
            Rule(FIELD(G, cg2), C(0.5), E(F::hDiv5, u"h/5")),
            Rule(FIELD(G, r), C(0.1), C(0.8), K::r),
            Rule(FIELD(G, dg1), E(F::r, u"r"), E(F::b1Div3, u"b.1./3")),
            Rule(FIELD(G, dg2), E(F::r, u"r"), E(F::b1Div3, u"b.1./3")),
            Rule(FIELD(G, Alfa3), C(90), C(135)),
            Rule(FIELD(G, Alfa4), C(90), C(135))};
}

// The double record has one flange width, bg1, and no lips, so only four rows are checked.
std::vector<TDimensionRule> DoubleChannelRules()
{
    using G = TGeometryDoubleChannel;
    return {Rule(FIELD(G, hg), C(7), C(40)), Rule(FIELD(G, tg), C(0.07), C(0.4)), Rule(FIELD(G, bg1), C(3), C(20)),
            Rule(FIELD(G, r), C(0.1), C(0.8))};
}

std::vector<TDimensionRule> DoubleLippedChannelRules()
{
    using G = TGeometryDoubleLippedChannel;
    return {Rule(FIELD(G, hg), C(8), C(40), K::h), Rule(FIELD(G, tg), C(0.07), C(0.4)),
            Rule(FIELD(G, bg), C(3), C(20)), Rule(FIELD(G, cg), C(0.5), hOverThree()),
            Rule(FIELD(G, r), C(0.1), C(1.0))};
}

// The double record has a single flange width bg, yet it is still kept as b1. Its bound texts
// therefore read "b/4", not "b.1./4".
std::vector<TDimensionRule> DoubleLippedChannelRifRules()
{
    using G = TGeometryDoubleSigmaLip;
    return {Rule(FIELD(G, hg), C(8), C(40), K::h),
            Rule(FIELD(G, tg), C(0.07), C(0.4)),
            Rule(FIELD(G, bg), C(4), C(20), K::b1),
            Rule(FIELD(G, dg), C(0.5), E(F::b1Div4, u"b/4"), K::d),
            Rule(FIELD(G, hg1), E(F::d3Div2, u"3/2·d"), E(F::d3, u"3·d")),
            Rule(FIELD(G, cg), C(0.5), hOverThree()),
            Rule(FIELD(G, r), C(0.1), C(0.8))};
}

// hg1 comes before dg here, unlike the single sigma. hg2 still comes last, when both h1 and d are
// kept.
std::vector<TDimensionRule> DoubleSigmaRules()
{
    using G = TGeometryDoubleSigmaLip;
    return {Rule(FIELD(G, hg), C(8), C(40), K::h),
            Rule(FIELD(G, tg), C(0.07), C(0.4)),
            Rule(FIELD(G, bg), C(4), C(20), K::b1),
            Rule(FIELD(G, hg1), C(4), E(F::h4Div5, u"4/5·h"), K::h1),
            Rule(FIELD(G, dg), C(0.8), E(F::b1Div2, u"b/2"), K::d),
            Rule(FIELD(G, hg2), E(F::h1Minus2_5d, u"h.1.-2,5·d"), E(F::h1MinusdDiv3, u"h.1.-d/3")),
            Rule(FIELD(G, cg), C(0.5), hOverThree()),
            Rule(FIELD(G, r), C(0.1), C(0.8))};
}

std::vector<TDimensionRule> DoubleLippedChannelPlusRules()
{
    using G = TGeometryDoubleLippedChannelPLUS;
    return {Rule(FIELD(G, hg), C(8), C(40), K::h),         Rule(FIELD(G, tg), C(0.07), C(0.4)),
            Rule(FIELD(G, bg), C(4), C(20), K::b1),        Rule(FIELD(G, cg), C(0.5), E(F::hDiv5, u"h/5")),
            Rule(FIELD(G, r), C(0.1), C(0.8), K::r),       Rule(FIELD(G, dg), E(F::r, u"r"), E(F::b1Div3, u"b/3")),
            Rule(FIELD(G, Alfa3), C(90), C(135))};
}

// UnknownProfile, and any value no case names, get an empty list, so nothing is checked for them.
std::vector<TDimensionRule> ProfileDialogRules(TProfileType aType)
{
    switch (aType) {
    case TProfileType::Channel: return ChannelRules();
    case TProfileType::LippedChannelFlate: return LippedChannelRules();
    case TProfileType::LippedChannelRif: return LippedChannelRifRules();
    case TProfileType::SigmaProfileLip: return SigmaRules();
    case TProfileType::LippedZedFlate: return ZedRules();
    case TProfileType::LippedChannelPLUS: return LippedChannelPlusRules();
    case TProfileType::DoubleChannelFlate: return DoubleChannelRules();
    case TProfileType::DoubleLippedChannelFlate: return DoubleLippedChannelRules();
    case TProfileType::DoubleLippedChannelRif: return DoubleLippedChannelRifRules();
    case TProfileType::DoubleSigmaPrfLip: return DoubleSigmaRules();
    case TProfileType::DoubleLippedChannelPLUS: return DoubleLippedChannelPlusRules();
    case TProfileType::UnknownProfile: break;
    }
    return {};
}

// The result is a reference into aRules, so the caller's assignment changes that vector's rule in
// place.
TDimensionRule &RuleOfField(std::vector<TDimensionRule> &aRules, int aField)
{
    for (TDimensionRule &rule : aRules)
        if (rule.field == aField)
            return rule;
    return aRules.front(); // every field named below has a rule
}

// The section-library editor's copy differs from the profile dialog's in
// these bounds only.
std::vector<TDimensionRule> LibraryEditorRules(TProfileType aType)
{
    // The editor copy starts from the dialog copy, so every bound the switch does not touch stays
    // the same in both. For example, Channel's hg lower bound rises from 7 to 7.8.
    std::vector<TDimensionRule> rules = ProfileDialogRules(aType);
    switch (aType) {
    case TProfileType::Channel:
        RuleOfField(rules, FIELD(TGeometryFullSectionChannel, hg)).lower = C(7.8);
        break;
    case TProfileType::DoubleChannelFlate:
        RuleOfField(rules, FIELD(TGeometryDoubleChannel, hg)).lower = C(8);
        RuleOfField(rules, FIELD(TGeometryDoubleChannel, bg1)).lower = C(4);
        break;
    case TProfileType::SigmaProfileLip:
        // Only the lower bound moves, from h1 − 2.5·d to h1 − 2·d. With h1 = 20 and d = 1.2 it
        // rises from 17 to 17.6, while the upper bound h1 − d/3 stays.
        RuleOfField(rules, FIELD(TGeometryFullSectionSigma, hg2)).lower = E(F::h1Minus2d, u"h.1.-2·d");
        break;
    case TProfileType::DoubleSigmaPrfLip:
        RuleOfField(rules, FIELD(TGeometryDoubleSigmaLip, hg2)).lower = E(F::h1Minus2d, u"h.1.-2·d");
        break;
    default:
        break;
    }
    return rules;
}

// Kept as long double so expression bounds are computed in extended precision and rounded only
// once. Each value stays 0 until its stop row passes, and a failing stop row ends the check before
// any later row could read it.
struct TKeptValues {
    long double h = 0, b1 = 0, d = 0, h1 = 0, r = 0;

    // Called only for a row that passed; None leaves every kept value unchanged.
    void keep(K aName, double aValue)
    {
        switch (aName) {
        case K::h: h = aValue; break;
        case K::b1: b1 = aValue; break;
        case K::d: d = aValue; break;
        case K::h1: h1 = aValue; break;
        case K::r: r = aValue; break;
        case K::None: break;
        }
    }
};

// The bound's value: computed in extended precision, rounded to double.
double BoundValue(const TDimensionBound &aBound, const TKeptValues &k)
{
    // A constant returns its stored double unchanged. An expression is computed in long double: h
    // = 25 gives h/3 = 8.333…, which is rounded once to double.
    long double v = 0;
    switch (aBound.formula) {
    case F::Constant: return aBound.value;
    case F::hDiv3: v = k.h / 3.0L; break;
    case F::hDiv5: v = k.h / 5.0L; break;
    case F::h4Div5: v = 4.0L * k.h / 5.0L; break;
    case F::b1Div4: v = k.b1 / 4.0L; break;
    case F::b1Div2: v = k.b1 / 2.0L; break;
    case F::b1Div3: v = k.b1 / 3.0L; break;
    case F::d3Div2: v = 3.0L / 2.0L * k.d; break;
    case F::d3: v = 3.0L * k.d; break;
    case F::h1Minus2d: v = k.h1 - 2.0L * k.d; break;
    case F::h1Minus2_5d: v = k.h1 - 2.5L * k.d; break;
    case F::h1MinusdDiv3: v = k.h1 - k.d / 3.0L; break;
    case F::r: v = k.r; break;
    }
    return double(v);
}

} // namespace

namespace {

// angleField −1 means the lip corners count as right angles, with tan 45° = 1.
TFlatLengthRule Flat(int field, TFlatPart part, int rightCorners, int lipCorners, int angleField, const char16_t *text)
{
    return {field, part, rightCorners, lipCorners, angleField, QString::fromUtf16(text)};
}

// Only these four types have flat-length rules, so CheckFlatLengths finds nothing for the others.
// A flange counts one right corner at the web and one lip corner at its own angle.
std::vector<TFlatLengthRule> FlatRulesOf(TProfileType aType)
{
    using P = TFlatPart;
    switch (aType) {
    case TProfileType::LippedChannelFlate: {
        // One radius r for every corner (the dialog's r, field r11).
        using G = TGeometryFullSectionLippedChannel;
        const int a1 = FIELD(G, Alfa1), a2 = FIELD(G, Alfa2);
        return {Flat(FIELD(G, hg), P::Web, 2, 0, -1, u"2·(r + t)"),
                Flat(FIELD(G, bg1), P::Flange1, 1, 1, a1, u"(r + t)·(1 + tan((180° − α.1.)/2))"),
                Flat(FIELD(G, bg2), P::Flange2, 1, 1, a2, u"(r + t)·(1 + tan((180° − α.2.)/2))"),
                Flat(FIELD(G, cg1), P::Lip1, 0, 1, a1, u"(r + t)·tan((180° − α.1.)/2)"),
                Flat(FIELD(G, cg2), P::Lip2, 0, 1, a2, u"(r + t)·tan((180° − α.2.)/2)")};
    }
    case TProfileType::DoubleLippedChannelFlate: {
        using G = TGeometryDoubleLippedChannel;
        // The lip's corner to the flange is counted as a right corner, and no angle field is read.
        return {Flat(FIELD(G, hg), P::Web, 2, 0, -1, u"2·(r + t)"), Flat(FIELD(G, bg), P::Flange, 2, 0, -1, u"2·(r + t)"),
                Flat(FIELD(G, cg), P::Lip, 1, 0, -1, u"r + t")};
    }
    case TProfileType::LippedChannelPLUS: {
        using G = TGeometryFullSectionLippedChannelPLUS;
        const int a3 = FIELD(G, Alfa3), a4 = FIELD(G, Alfa4);
        return {Flat(FIELD(G, hg), P::Web, 2, 0, -1, u"2·(r + t)"),
                Flat(FIELD(G, bg1), P::Flange1, 2, 0, -1, u"2·(r + t)"),
                Flat(FIELD(G, bg2), P::Flange2, 2, 0, -1, u"2·(r + t)"),
                Flat(FIELD(G, cg1), P::Lip1, 1, 1, a3, u"(r + t)·(1 + tan((180° − α.3.)/2))"),
                Flat(FIELD(G, cg2), P::Lip2, 1, 1, a4, u"(r + t)·(1 + tan((180° − α.4.)/2))"),
                Flat(FIELD(G, dg1), P::Return1, 0, 1, a3, u"(r + t)·tan((180° − α.3.)/2)"),
                Flat(FIELD(G, dg2), P::Return2, 0, 1, a4, u"(r + t)·tan((180° − α.4.)/2)")};
    }
    case TProfileType::DoubleLippedChannelPLUS: {
        using G = TGeometryDoubleLippedChannelPLUS;
        const int a = FIELD(G, Alfa3);
        return {Flat(FIELD(G, hg), P::Web, 2, 0, -1, u"2·(r + t)"), Flat(FIELD(G, bg), P::Flange, 2, 0, -1, u"2·(r + t)"),
                Flat(FIELD(G, cg), P::Lip, 1, 1, a, u"(r + t)·(1 + tan((180° − α)/2))"),
                Flat(FIELD(G, dg), P::Return, 0, 1, a, u"(r + t)·tan((180° − α)/2)")};
    }
    default:
        return {};
    }
}

// The fields of thickness and radius of the types with flat-length rules.
struct TThicknessAndRadius {
    // −1 marks a type without flat-length rules; CheckFlatLengths returns at once when t is
    // negative.
    int t = -1;
    int r = -1;
};

// The lipped channel takes its one corner radius from r11; the other three types use their field
// r.
TThicknessAndRadius ThicknessAndRadius(TProfileType aType)
{
    switch (aType) {
    case TProfileType::LippedChannelFlate:
        return {FIELD(TGeometryFullSectionLippedChannel, tg), FIELD(TGeometryFullSectionLippedChannel, r11)};
    case TProfileType::DoubleLippedChannelFlate:
        return {FIELD(TGeometryDoubleLippedChannel, tg), FIELD(TGeometryDoubleLippedChannel, r)};
    case TProfileType::LippedChannelPLUS:
        return {FIELD(TGeometryFullSectionLippedChannelPLUS, tg), FIELD(TGeometryFullSectionLippedChannelPLUS, r)};
    case TProfileType::DoubleLippedChannelPLUS:
        return {FIELD(TGeometryDoubleLippedChannelPLUS, tg), FIELD(TGeometryDoubleLippedChannelPLUS, r)};
    default:
        return {};
    }
}

// The limit of a flat-length rule from the values read, extended precision.
double FlatLengthLimit(const TFlatLengthRule &aRule, long double aOuterRadius, const TDimensionReader &aRead)
{
    long double lipCorner = 1.0L; // tan 45°: a right-angled lip corner
    if (aRule.angleField >= 0) {
        constexpr long double pi = 3.141592653589793238462643383279502884L;
        // The angle must be present: callers reach this only after every row passed, or with a
        // stored profile's data.
        const long double bend = (180.0L - *aRead(aRule.angleField)) * pi / 180.0L;
        lipCorner = std::tan(bend / 2.0L);
    }
    return double(aOuterRadius * (aRule.rightCorners + aRule.lipCorners * lipCorner));
}

// After the rows have passed (every field a number within its bounds).
void CheckFlatLengths(TProfileType aType, const TDimensionReader &aRead, std::vector<TDimensionFailure> &aFailures)
{
    const TThicknessAndRadius fields = ThicknessAndRadius(aType);
    if (fields.t < 0)
        return;
    // The radius and thickness are summed in long double before any limit is formed.
    const long double outerRadius = static_cast<long double>(*aRead(fields.r)) + *aRead(fields.t);
    for (const TFlatLengthRule &rule : FlatLengthRules(aType)) {
        const double limit = FlatLengthLimit(rule, outerRadius, aRead);
        // A plate passes only when its value exceeds the limit beyond the tolerance. A value equal
        // to the limit within tolerance fails.
        if (CompareWithTolerance(*aRead(rule.field), limit) > 0)
            continue;
        // The limit becomes the lower bound, with an infinite upper bound and empty texts. part
        // names the plate whose flat part is missing.
        aFailures.push_back({rule.field, limit, std::numeric_limits<double>::infinity(), {}, {}, rule.part});
    }
}

// Only the single lipped channel has lip-reach rules: one per lip, each reading its own flange and
// angle and the shared thickness field.
std::vector<TLipReachRule> LipReachRulesOf(TProfileType aType)
{
    if (aType != TProfileType::LippedChannelFlate)
        return {};
    using G = TGeometryFullSectionLippedChannel;
    const int t = FIELD(G, tg);
    return {{FIELD(G, cg1), FIELD(G, bg1), FIELD(G, Alfa1), t, TFlatPart::Lip1,
             QString::fromUtf16(u"(b.f1. − t·(1 + sin α.1.))/cos α.1.")},
            {FIELD(G, cg2), FIELD(G, bg2), FIELD(G, Alfa2), t, TFlatPart::Lip2,
             QString::fromUtf16(u"(b.f2. − t·(1 + sin α.2.))/cos α.2.")}};
}

// After the flat-length rules have passed.
void CheckLipReach(TProfileType aType, const TDimensionReader &aRead, std::vector<TDimensionFailure> &aFailures)
{
    for (const TLipReachRule &rule : LipReachRules(aType)) {
        const double limit = LipReachLimit(*aRead(rule.flangeField), *aRead(rule.thicknessField), *aRead(rule.angleField));
        // An infinite limit means the lip cannot reach the web and is skipped. Otherwise the lip
        // must be less than the limit beyond the tolerance, so a lip equal to it within tolerance
        // fails.
        if (std::isinf(limit) || CompareWithTolerance(*aRead(rule.lipField), limit) < 0)
            continue;
        // reachesWeb set with the limit as upper bound and −∞ as lower; the texts are left empty.
        aFailures.push_back({rule.lipField, -std::numeric_limits<double>::infinity(), limit, {}, {}, rule.lip, true});
    }
}

} // namespace

// For example, b = 6, t = 0.2, α = 60 give (6 − 0.2·1.866)/0.5 ≈ 11.25. At α = 30 the result is (6
// − 0.3)/0.866 ≈ 6.58.
double LipReachLimit(double aB, double aT, double aAlfa)
{
    constexpr double rightAngle = 90.0;
    // Written as !(α < 90) so a NaN angle also gives an infinite limit, like angles of 90 or more.
    if (!(aAlfa < rightAngle))
        return std::numeric_limits<double>::infinity();
    constexpr long double pi = 3.141592653589793238462643383279502884L;
    const long double alfa = aAlfa * pi / 180.0L;
    return double((aB - aT * (1.0L + std::sin(alfa))) / std::cos(alfa));
}

namespace {

// The rules of every type, built once.
template <class Rule, std::vector<Rule> (*RulesOf)(TProfileType)>
const std::vector<Rule> &PerTypeTable(TProfileType aType)
{
    // Each instantiation has its own static, built on the first call by calling RulesOf for every
    // enum value from 0 to ProfileTypeCount − 1. aType's value must lie in that range.
    static const auto tables = [] {
        std::array<std::vector<Rule>, ProfileTypeCount> t;
        for (int i = 0; i < ProfileTypeCount; ++i)
            t[std::size_t(i)] = RulesOf(TProfileType(i));
        return t;
    }();
    // The reference stays valid for the rest of the program, since the table is never rebuilt.
    return tables[std::size_t(aType)];
}

} // namespace

const std::vector<TLipReachRule> &LipReachRules(TProfileType aType)
{
    return PerTypeTable<TLipReachRule, LipReachRulesOf>(aType);
}

const std::vector<TFlatLengthRule> &FlatLengthRules(TProfileType aType)
{
    return PerTypeTable<TFlatLengthRule, FlatRulesOf>(aType);
}

const std::vector<TDimensionRule> &DimensionRules(TProfileType aType, TDimensionRuleSet aSet)
{
    // Both copies are built together on the first call: index 0 holds the dialog copy, index 1 the
    // editor copy.
    static const auto tables = [] {
        std::array<std::array<std::vector<TDimensionRule>, ProfileTypeCount>, 2> t;
        for (int i = 0; i < ProfileTypeCount; ++i) {
            t[0][std::size_t(i)] = ProfileDialogRules(TProfileType(i));
            t[1][std::size_t(i)] = LibraryEditorRules(TProfileType(i));
        }
        return t;
    }();
    // Any set other than ProfileDialog selects the editor copy.
    return tables[aSet == TDimensionRuleSet::ProfileDialog ? 0 : 1][std::size_t(aType)];
}

std::vector<TDimensionFailure> CheckDimensions(TProfileType aType, TDimensionRuleSet aSet, const TDimensionReader &aRead)
{
    std::vector<TDimensionFailure> failures;
    TKeptValues kept;
    for (const TDimensionRule &rule : DimensionRules(aType, aSet)) {
        // Both bounds are computed before the value is read, from the values kept by earlier
        // passing stop rows only.
        const double lower = BoundValue(rule.lower, kept);
        const double upper = BoundValue(rule.upper, kept);
        const std::optional<double> value = aRead(rule.field);
        // A missing value fails the row. A value passes when it is inside both bounds within
        // tolerance, and only then is it kept.
        if (value && CompareWithTolerance(lower, *value) <= 0 && CompareWithTolerance(*value, upper) <= 0) {
            kept.keep(rule.keep, *value);
            continue;
        }
        // The failure records the bounds as computed, plus their texts; constant bounds leave the
        // texts empty.
        failures.push_back({rule.field, lower, upper, rule.lower.text, rule.upper.text});
        // A failed stop row ends the check because later bounds need its value. Failures of other
        // rows let the loop go on, so several can be listed.
        if (rule.stops())
            break;
    }
    // The shape checks run only after every row passed, since they read fields and angles without
    // testing whether a value is present.
    if (failures.empty())
        CheckFlatLengths(aType, aRead, failures);
    if (failures.empty())
        CheckLipReach(aType, aRead, failures);
    return failures;
}

// Reads the stored data array by index, with no finiteness filter; CheckStoredProfileRules does
// apply one.
std::vector<TDimensionFailure> CheckFlatLengths(const TProfile &aProfile)
{
    std::vector<TDimensionFailure> failures;
    CheckFlatLengths(aProfile.ProfileType,
                     [&](int field) -> std::optional<double> { return aProfile.data[std::size_t(field)]; }, failures);
    return failures;
}

// Same order as the tail of CheckDimensions: the lip-reach rules run only when no flat-length rule
// failed. The dimension rows are not checked here.
std::vector<TDimensionFailure> CheckSectionShape(const TProfile &aProfile)
{
    const TDimensionReader read = [&](int field) -> std::optional<double> {
        return aProfile.data[std::size_t(field)];
    };
    std::vector<TDimensionFailure> failures;
    CheckFlatLengths(aProfile.ProfileType, read, failures);
    if (failures.empty())
        CheckLipReach(aProfile.ProfileType, read, failures);
    return failures;
}

namespace {

// lower <= value <= upper within the tolerance of the range checks.
bool WithinBounds(std::optional<double> aValue, double aLower, double aUpper)
{
    // No value counts as out of bounds.
    return aValue && CompareWithTolerance(aLower, *aValue) <= 0 && CompareWithTolerance(*aValue, aUpper) <= 0;
}

// NaN and infinities become no value, so a stored profile fails on them just as a dialog fails on
// text that is no number.
std::optional<double> FiniteNumber(double aValue)
{
    return std::isfinite(aValue) ? std::optional<double>(aValue) : std::nullopt;
}

} // namespace

TProfileRuleFailures CheckProfileRules(TProfileType aType, bool aDouble, std::optional<double> aTcoat,
                                       std::optional<double> aGap, const TDimensionReader &aRead)
{
    TProfileRuleFailures failures;
    // The coating must lie from 0 to 0.02 cm within tolerance.
    failures.coating = !WithinBounds(aTcoat, 0.0, MaxCoatingThickness);
    failures.dimensions = CheckDimensions(aType, TDimensionRuleSet::ProfileDialog, aRead);
    // For a single profile the gap is not checked here, so gap stays false.
    failures.gap = aDouble && !WithinBounds(aGap, 0.0, MaxDoubleProfileGap);
    return failures;
}

TProfileRuleFailures CheckStoredProfileRules(const TProfile &aProfile)
{
    // Stored profiles are checked against the profile-dialog copy, with every value passed through
    // FiniteNumber.
    TProfileRuleFailures failures = CheckProfileRules(
        aProfile.ProfileType, IsDoubleProfile(aProfile.ProfileType), FiniteNumber(aProfile.Tcoat),
        FiniteNumber(aProfile.S),
        [&](int field) { return FiniteNumber(aProfile.data[std::size_t(field)]); });
    // A single profile's gap still needs a finite value not below 0 within tolerance, with no
    // upper limit. For example, S = −0.5 fails while S = 100 passes.
    if (!IsDoubleProfile(aProfile.ProfileType)) {
        const std::optional<double> gap = FiniteNumber(aProfile.S);
        failures.gap = !gap || CompareWithTolerance(0.0, *gap) > 0;
    }
    return failures;
}

// Library codes 1 to 6 map to the six single types; 0, 7 and any other code give UnknownProfile.
TProfileType ProfileTypeOfLibraryCode(int aCode)
{
    switch (aCode) {
    case 1: return TProfileType::Channel;
    case 2: return TProfileType::LippedChannelFlate;
    case 3: return TProfileType::LippedChannelRif;
    case 4: return TProfileType::SigmaProfileLip;
    case 5: return TProfileType::LippedZedFlate;
    case 6: return TProfileType::LippedChannelPLUS;
    default: return TProfileType::UnknownProfile;
    }
}
