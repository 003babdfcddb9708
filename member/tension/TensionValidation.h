// Validation of a tension run, in the fixed order of the calculation: steel
// strengths, force, length, profile, e1, p1, p2, the spacing rules of the
// design code, b1, rows, limit slenderness, the profile type that is
// calculated and the flange bolt line. The first refused value shows its
// message and ends the run; the EC3 and AISI spacing messages only inform;
// an SP 260 spacing question ends the run unless answered Yes.
#pragma once

#include <span>

#include <QString>

#include "tension/TensionInput.h"

// The bolt spacings the design codes bound from below: the end distance e1,
// the spacings p1 of the rows and p2 of the lines, and the edge distance e2
// of the outer web bolt lines to the flanges.
enum class TBoltSpacing { E1, P1, P2, E2 };
// The diameter a bound is a multiple of: the hole d0 or the bolt d.
enum class TSpacingBase { Hole, Bolt };
// What a spacing below its bound does: a message that only informs, one
// that ends the run, or a question whose No ends it.
enum class TSpacingAction { Inform, Refuse, Ask };

// One minimum-spacing rule: spacing ≥ factor·base, else the action with its
// message.
struct TSpacingRule {
    TBoltSpacing spacing;
    double factor;
    TSpacingBase base;
    TSpacingAction action;
    QString (*message)();
};

// The spacing rules of design code aNorms, in the order they are checked;
// SP 16 by the strength band of the steel's aFy. Empty for an unknown code.
std::span<const TSpacingRule> TensionSpacingRules(int aNorms, double aFy);

// True when the run may go on to the section.
bool ValidateTension(const TTensionInput &aInput, const TTensionOptions &aOptions);

// True for the profile types whose tension check is calculated.
bool TensionCalculated(TProfileType aType);
