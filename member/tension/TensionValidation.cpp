#include "tension/TensionValidation.h"

#include "common/DesignCodes.h"
#include "common/MemberQuestions.h"
#include "tension/TensionConnection.h"
#include "tension/TensionTexts.h"
#include "widgets/MessageBoxes.h"

namespace {

using T = TensionTexts;

// Accepted ranges of the inputs (kN/cm², kN, cm).
constexpr double FyMin = 14, FyMax = 60;
constexpr double FuMin = 27, FuMax = 80;
constexpr double ForceMin = 0.1, ForceMax = 10000;
constexpr double LengthMin = 20, LengthMax = 2000;
constexpr double SpacingMax = 20;
constexpr double WebLinesMargin = 2; // p2 stays within hg − 2
constexpr int RowsMin = 1, RowsMax = 10;
constexpr double LambdaUMin = 100, LambdaUMax = 700;
constexpr double FlangeLineMargin = 1; // b1 within 1 .. bg − 1
// SP 16 Table 40: the larger spacings from Ryn = 375 N/mm².
constexpr double SPHighStrength = 37.5;

using B = TBoltSpacing;
constexpr auto Hole = TSpacingBase::Hole, Bolt = TSpacingBase::Bolt;
constexpr auto Inform = TSpacingAction::Inform, Refuse = TSpacingAction::Refuse, Ask = TSpacingAction::Ask;

// EN 1993-1-3 Table 8.4: e1 ≥ d0, p1 ≥ 3·d0, p2 ≥ 3·d0, e2 ≥ 1.5·d0 (the
// last more than EN 1993-1-8 Table 3.3's 1.2·d0, so it holds for every
// thickness).
const TSpacingRule RulesEC3[] = {{B::E1, 1.0, Hole, Inform, &T::ec3e1},
                                 {B::P1, 3.0, Hole, Inform, &T::ec3p1},
                                 {B::P2, 3.0, Hole, Inform, &T::ec3p2},
                                 {B::E2, 1.5, Hole, Inform, &T::ec3e2}};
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
// SP 260 questions.
const TSpacingRule RulesSP260[] = {{B::E1, 2.0, Hole, Ask, &T::sp260e1},
                                   {B::P1, 2.5, Hole, Ask, &T::sp260p1},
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

// The value of a spacing for the input; false where the layout has none
// (e2 without bolt lines in the web or without a known height).
bool spacingValue(const TTensionInput &in, TBoltSpacing aSpacing, double &aValue)
{
    switch (aSpacing) {
    case TBoltSpacing::E1: aValue = in.e1; return true;
    case TBoltSpacing::P1: aValue = in.p1; return true;
    case TBoltSpacing::P2: aValue = in.p2; return true;
    case TBoltSpacing::E2: return in.HasHeight && WebLinesEdgeDistance(in.Connection, in.Height, in.p2, aValue);
    }
    return false;
}

// Step 12: minimum spacings of the design code; d0 hole, d bolt.
bool spacingRules(const TTensionInput &in, const TTensionOptions &o)
{
    for (const TSpacingRule &rule : TensionSpacingRules(o.Norms, in.fy)) {
        double value = 0;
        const double bound = rule.factor * (rule.base == TSpacingBase::Hole ? o.Hole : o.Bolt);
        if (!spacingValue(in, rule.spacing, value) || value >= bound) continue;
        switch (rule.action) {
        case TSpacingAction::Inform: ShowMessage(rule.message()); break;
        case TSpacingAction::Refuse: return refuse(rule.message());
        case TSpacingAction::Ask:
            if (!AskToContinue(rule.message())) return false;
            break;
        }
    }
    return true;
}

} // namespace

std::span<const TSpacingRule> TensionSpacingRules(int aNorms, double aFy)
{
    switch (aNorms) {
    case CodeEC3: return RulesEC3;
    case CodeAISI: return RulesAISI;
    case CodeSP16: return aFy > SPHighStrength ? std::span<const TSpacingRule>(RulesSP16High) : RulesSP16;
    case CodeSP260: return RulesSP260;
    default: return {};
    }
}

bool TensionCalculated(TProfileType aType) { return aType == TProfileType::DoubleLippedChannelFlate; }

bool ValidateTension(const TTensionInput &in, const TTensionOptions &o)
{
    const double d0 = o.Hole;
    if (in.fy < FyMin || in.fy > FyMax) return refuse(T::yieldRange());
    if (in.fu < FuMin || in.fu > FuMax) return refuse(T::tensileRange());
    if (in.fy >= in.fu) return refuse(T::yieldTensile());
    if (in.N <= ForceMin || in.N > ForceMax) return refuse(T::forceRange());
    if (in.L <= LengthMin || in.L > LengthMax) return refuse(T::lengthRange());
    if (in.ProfileType == TProfileType::LippedZedFlate) return refuse(T::zedNotImplemented());
    if (in.e1 < d0 || in.e1 > SpacingMax) return refuse(T::e1Range());
    if (in.p1 < d0 || in.p1 > SpacingMax) return refuse(T::p1Range());
    if (in.HasHeight) {
        const double hLim = in.Height - WebLinesMargin;
        // Two bolt lines in the web, alone or with the flange lines: both
        // lines stay on the web (the block-tearing path of connection 32
        // runs between them).
        const bool twoWebLines = in.Connection == ConnWebTwoLines || in.Connection == ConnWebStaggered ||
                                 in.Connection == ConnFlangesWebTwoLines;
        if (twoWebLines && (in.p2 < d0 || in.p2 > hLim))
            return refuse(T::p2Range());
        if (in.Connection == ConnWebThreeLines && (in.p2 < d0 || in.p2 > hLim / 2)) return refuse(T::p2Range());
    }
    if (!spacingRules(in, o)) return false;
    if (flangeConnection(in.Connection) && in.b1 <= 0) return refuse(T::b1Range());
    if (in.n < RowsMin || in.n > RowsMax) return refuse(T::rowsRange());
    if (in.LambdaU < LambdaUMin || in.LambdaU > LambdaUMax) return refuse(T::lambdaRange());
    if (!TensionCalculated(in.ProfileType)) return refuse(T::notAvailable());
    if (flangeConnection(in.Connection) &&
        (in.b1 < FlangeLineMargin || in.b1 > in.Geometry.bg - FlangeLineMargin))
        return refuse(T::b1Range());
    return true;
}
