// Validation of a tension run, in the fixed order of the calculation: steel
// strengths, force, length, profile, e1, p1, p2, the spacing rules of the
// design code, b1, rows, limit slenderness, the profile type that is
// calculated and the flange bolt line. The first refused value shows its
// message and ends the run; the EC3 and AISI spacing messages only inform;
// an SP 260 spacing question ends the run unless answered Yes.
#pragma once

#include "tension/TensionInput.h"

// True when the run may go on to the section.
bool ValidateTension(const TTensionInput &aInput, const TTensionOptions &aOptions);

// True for the profile types whose tension check is calculated.
bool TensionCalculated(TProfileType aType);
