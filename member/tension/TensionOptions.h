// The design options of a tension run, taken from the program-wide values,
// and the program-wide values a finished run writes.
#pragma once

#include "tension/TensionInput.h"
#include "tension/TensionResult.h"

TTensionOptions TensionOptionsFromState();
// Strengths, thickness and section scalars of the run into the program-wide
// values that other pages and tasks read (the SP 260 option GammaCt is not
// among them).
void StoreTensionResult(const TTensionResult &aResult);
