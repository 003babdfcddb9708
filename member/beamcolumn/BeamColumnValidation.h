// Validation of a beam-column run, in the fixed order of the calculation:
// member length, force, then the table of the current code's page (SP 260,
// SP 16, EC3 or AISI). The first refused value shows its message and ends
// the run. Values are normalised in the record before their rule is applied
// (absolute values of moments and eccentricities), so the caller can keep
// them even when the run ends.
#pragma once

#include "beamcolumn/BeamColumnInput.h"

// True when every input of the current code's page passed.
bool ValidateBeamColumn(TBeamColumnInput &aInput, const TBeamColumnOptions &aOptions);

// True for the profile types whose beam-column is calculated.
bool BeamColumnCalculated(TProfileType aType);
