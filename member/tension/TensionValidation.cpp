#include "tension/TensionValidation.h"

#include "common/DesignCodes.h"
#include "common/MemberQuestions.h"
#include "common/SpacingLimits.h"
#include "tension/TensionConnection.h"
#include "tension/TensionTexts.h"
#include "model/NumberText.h"
#include "widgets/MessageBoxes.h"

#include <cmath>

namespace {

using T = TensionTexts;

constexpr double WebLinesMargin = 2;   // p2 stays within hg − 2
constexpr double FlangeLineMargin = 1; // b1 within 1 .. bg − 1
// SP 16 Table 40 and SP 260: the larger spacings from Ryn = 375 N/mm².
constexpr double SPHighStrength = 37.5;

using B = TBoltSpacing;
constexpr auto Hole = TSpacingBase::Hole, Bolt = TSpacingBase::Bolt;
constexpr auto Inform = TSpacingAction::Inform, Refuse = TSpacingAction::Refuse, Ask = TSpacingAction::Ask;

// EN 1993-1-3 Table 8.4: e1 ≥ d0, p1 ≥ 3·d0, p2 ≥ 3·d0, e2 ≥ 1.5·d0 (the
// last more than EN 1993-1-8 Table 3.3's 1.2·d0, so it holds for every
// thickness) of the web bolt lines and of the flange bolt lines.
const TSpacingRule RulesEC3[] = {{B::E1, 1.0, Hole, Inform, &T::ec3e1},
                                 {B::P1, 3.0, Hole, Inform, &T::ec3p1},
                                 {B::P2, 3.0, Hole, Inform, &T::ec3p2},
                                 {B::E2, 1.5, Hole, Inform, &T::ec3e2},
                                 {B::E2Flange, 1.5, Hole, Inform, &T::ec3e2Flange}};
// AISI S100 J3.1, J3.2.
const TSpacingRule RulesAISI[] = {{B::E1, 1.5, Bolt, Inform, &T::aisie1},
                                  {B::P1, 3.0, Bolt, Inform, &T::aisip1},
                                  {B::P2, 3.0, Bolt, Inform, &T::aisip2}};
// SP 16 Table 40, Ryn above 375 N/mm² and up to it.
const TSpacingRule RulesSP16High[] = {{B::E1, 2.5, Hole, Refuse, &T::spE1},
                                      {B::P1, 3.0, Hole, Refuse, &T::spP1},
                                      {B::P2, 3.0, Hole, Refuse, &T::spP2}};
const TSpacingRule RulesSP16[] = {{B::E1, 2.0, Hole, Refuse, &T::spE1},
                                  {B::P1, 2.5, Hole, Refuse, &T::spP1},
                                  {B::P2, 2.5, Hole, Refuse, &T::spP2}};
// SP 260: the least end distance and row spacing end the run (1.5·d0 and
// 2·d0; 2.5·d0 and 3·d0 from Ryn = 375 N/mm²); between them and the
// recommended spacings a question asks whether to go on.
const TSpacingRule RulesSP260[] = {{B::E1, 1.5, Hole, Refuse, &T::sp260e1Least},
                                   {B::P1, 2.0, Hole, Refuse, &T::sp260p1Least},
                                   {B::E1, 2.0, Hole, Ask, &T::sp260e1},
                                   {B::P1, 2.5, Hole, Ask, &T::sp260p1},
                                   {B::P2, 2.5, Hole, Ask, &T::sp260p2}};
const TSpacingRule RulesSP260High[] = {{B::E1, 2.5, Hole, Refuse, &T::sp260e1Least},
                                       {B::P1, 3.0, Hole, Refuse, &T::sp260p1Least},
                                       {B::P2, 2.5, Hole, Ask, &T::sp260p2}};

bool refuse(const QString &aText)
{
    ShowMessage(aText);
    return false;
}

bool flangeConnection(int aConnection)
{
    return aConnection == ConnFlanges || aConnection == ConnFlangesWebOneLine || aConnection == ConnFlangesWebTwoLines;
}

// The flange bolt line lies within 1 .. bg − 1 of the web.
bool flangeLineInRange(const TTensionInput &in)
{
    return InRange(TensionRange::B1, in.b1, FlangeLineMargin, in.Geometry.bg - FlangeLineMargin);
}

// The value of a spacing for the input; false where the layout has none:
// p2 without two or more web lines, e2 of the web lines without bolt lines
// in the web or without a known height, e2 of the flange lines without
// flange lines, for a section the run does not calculate or with b1 outside
// its range (the run refuses b1 then).
bool spacingValue(const TTensionInput &in, TBoltSpacing aSpacing, double &aValue)
{
    switch (aSpacing) {
    case TBoltSpacing::E1: aValue = in.e1; return true;
    case TBoltSpacing::P1: aValue = in.p1; return true;
    case TBoltSpacing::P2: aValue = in.p2; return ConnectionUsesP2(in.Connection);
    case TBoltSpacing::E2: return in.HasHeight && WebLinesEdgeDistance(in.Connection, in.Height, in.p2, aValue);
    case TBoltSpacing::E2Flange:
        return TensionCalculated(in.ProfileType) && flangeLineInRange(in) &&
               FlangeLinesEdgeDistance(in.Connection, in.Geometry, in.b1, aValue);
    }
    return false;
}

// Step 12: minimum spacings of the design code; d0 hole, d bolt. A refused
// spacing gives the range of its input.
bool spacingRules(const TTensionInput &in, const TTensionOptions &o, const TInputRange *&aRefused)
{
    for (const TSpacingRule &rule : TensionSpacingRules(o.Norms, in.fy)) {
        double value = 0;
        const double base = rule.base == TSpacingBase::Hole ? o.Hole : o.Bolt;
        const double bound = rule.factor * base;
        if (!spacingValue(in, rule.spacing, value) || !SpacingBelow(value, rule.factor, base)) continue;
        const QString text = rule.message() + QLatin1Char('\n') + SpacingLimitText(rule, bound);
        switch (rule.action) {
        case TSpacingAction::Inform: ShowMessage(text); break;
        case TSpacingAction::Refuse:
            aRefused = rule.spacing == TBoltSpacing::E1 ? &TensionRange::E1
                       : rule.spacing == TBoltSpacing::P1 ? &TensionRange::P1
                                                          : &TensionRange::P2;
            return refuse(text);
        case TSpacingAction::Ask:
            if (!AskToContinue(text)) return false;
            break;
        }
    }
    return true;
}

} // namespace

namespace {

// The symbol of a spacing in the messages. A switch with no default: a
// spacing added to the enumeration without its symbol does not compile.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
const char *SpacingSymbol(TBoltSpacing aSpacing)
{
    switch (aSpacing) {
    case TBoltSpacing::E1: return "e1";
    case TBoltSpacing::P1: return "p1";
    case TBoltSpacing::P2: return "p2";
    case TBoltSpacing::E2: return "e2";
    case TBoltSpacing::E2Flange: return "e2";
    }
    return "";
}
#pragma GCC diagnostic pop

} // namespace

QString SpacingLimitText(const TSpacingRule &aRule, double aBound)
{
    return T::spacingLeast()
        .arg(QString::fromLatin1(SpacingSymbol(aRule.spacing)),
             numtext::FloatToStrF(aRule.factor, numtext::DecimalsNeeded(aRule.factor)),
             aRule.base == TSpacingBase::Hole ? QStringLiteral("d0") : QStringLiteral("d"),
             BoundInFieldUnit(aBound, &TDM::mCSDimensions, "cm", true));
}

std::span<const TSpacingRule> TensionSpacingRules(int aNorms, double aFy)
{
    switch (aNorms) {
    case CodeEC3: return RulesEC3;
    case CodeAISI: return RulesAISI;
    case CodeSP16: return aFy > SPHighStrength ? std::span<const TSpacingRule>(RulesSP16High) : RulesSP16;
    case CodeSP260: return aFy > SPHighStrength ? std::span<const TSpacingRule>(RulesSP260High) : RulesSP260;
    default: return {};
    }
}

bool TensionCalculated(TProfileType aType) { return aType == TProfileType::DoubleLippedChannelFlate; }

const TInputRange *const TensionRanges[] = {&TensionRange::N,  &TensionRange::L,  &TensionRange::E1,
                                            &TensionRange::P1, &TensionRange::P2, &TensionRange::P2ThreeLines,
                                            &TensionRange::B1, &TensionRange::Rows, &TensionRange::LambdaU,
                                            &TensionRange::OpeningHole};

std::span<const TInputRange *const> TensionInputRanges() { return TensionRanges; }

bool ValidateTension(const TTensionInput &in, const TTensionOptions &o, const TInputRange **aRefused)
{
    using namespace TensionRange;
    const TInputRange *refused = nullptr;
    const bool passed = [&] {
    const auto refuseRange = [&refused](const QString &aText, const TInputRange &aRange, double aLower = std::nan(""),
                                        double aUpper = std::nan("")) {
        refused = &aRange;
        return refuse(RangeRefusal(aText, aRange, aLower, aUpper));
    };
    const double d0 = o.Hole;
    if (const TSteelStrengthFault fault = SteelStrengthFault(in.fy, in.fu); fault != TSteelStrengthFault::None)
        return refused = SteelStrengthFaultRange(fault), refuse(SteelStrengthRefusal(fault));
    if (!InRange(N, in.N)) return refuseRange(T::forceRange(), N);
    if (!InRange(L, in.L)) return refuseRange(T::lengthRange(), L);
    if (in.ProfileType == TProfileType::LippedZedFlate) return refuse(T::zedNotImplemented());
    if (!InRange(E1, in.e1, d0, E1.upper)) return refuseRange(T::e1Range(), E1, d0);
    if (!InRange(P1, in.p1, d0, P1.upper)) return refuseRange(T::p1Range(), P1, d0);
    if (in.HasHeight) {
        const double hLim = in.Height - WebLinesMargin;
        // Two bolt lines in the web, alone or with the flange lines: both
        // lines stay on the web (the block-tearing path of connection 32
        // runs between them).
        const bool twoWebLines = in.Connection == ConnWebTwoLines || in.Connection == ConnWebStaggered ||
                                 in.Connection == ConnFlangesWebTwoLines;
        if (twoWebLines && !InRange(P2, in.p2, d0, hLim))
            return refuseRange(T::p2Range(), P2, d0, hLim);
        if (in.Connection == ConnWebThreeLines && !InRange(P2ThreeLines, in.p2, d0, hLim / 2))
            return refuseRange(T::p2Range(), P2ThreeLines, d0, hLim / 2);
    }
    if (!spacingRules(in, o, refused)) return false;
    if (flangeConnection(in.Connection) && in.b1 <= 0) return refuseRange(T::b1Range(), B1);
    if (!InRange(Rows, in.n)) return refuseRange(T::rowsRange(), Rows);
    if (!InRange(LambdaU, in.LambdaU)) return refuseRange(T::lambdaRange(), LambdaU);
    if (!TensionCalculated(in.ProfileType)) return refuse(T::notAvailable());
    if (flangeConnection(in.Connection) && !flangeLineInRange(in))
        return refuseRange(T::b1Range(), B1, FlangeLineMargin, in.Geometry.bg - FlangeLineMargin);
    return true;
    }();
    if (aRefused)
        *aRefused = passed ? nullptr : refused;
    return passed;
}
