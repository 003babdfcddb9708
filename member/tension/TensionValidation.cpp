#include "tension/TensionValidation.h"

#include "common/DesignCodes.h"
#include "common/MemberQuestions.h"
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

bool refuse(const QString &aText)
{
    ShowMessage(aText);
    return false;
}

bool flangeConnection(int aConnection)
{
    return aConnection == ConnFlanges || aConnection == ConnFlangesWebOneLine || aConnection == ConnFlangesWebTwoLines;
}

// Step 12: minimum spacings of the design code; d0 hole, d bolt.
bool spacingRules(const TTensionInput &in, const TTensionOptions &o)
{
    const double d0 = o.Hole, d = o.Bolt;
    switch (o.Norms) {
    case CodeEC3: // EN 1993-1-8 Table 3.3 as the program applies it
        if (in.e1 < d0) ShowMessage(T::ec3e1());
        if (3 * d0 > in.p1) ShowMessage(T::ec3p1());
        if (3 * d0 > in.p2) ShowMessage(T::ec3p2());
        return true;
    case CodeAISI: // AISI S100 J3.1, J3.2
        if (1.5 * d > in.e1) ShowMessage(T::aisie1());
        if (3 * d > in.p1) ShowMessage(T::aisip1());
        if (3 * d > in.p2) ShowMessage(T::aisip2());
        return true;
    case CodeSP16: { // SP 16 Table 40
        const bool high = in.fy > SPHighStrength;
        const double e1Min = (high ? 2.5 : 2.0) * d0, pMin = (high ? 3.0 : 2.5) * d0;
        if (e1Min > in.e1) return refuse(T::spE1());
        if (pMin > in.p1) return refuse(T::spP1());
        if (pMin > in.p2) return refuse(T::spP2());
        return true;
    }
    case CodeSP260: // SP 260 questions
        if (2 * d0 > in.e1 && !AskToContinue(T::sp260e1())) return false;
        if (2.5 * d0 > in.p1 && !AskToContinue(T::sp260p1())) return false;
        if (2.5 * d0 > in.p2 && !AskToContinue(T::sp260p2())) return false;
        return true;
    default:
        return true;
    }
}

} // namespace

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
