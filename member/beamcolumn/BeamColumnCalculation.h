// One beam-column run from its inputs and the design options to the result
// record: the SP 16 note, the design strengths, validation, the check that
// the section is calculated and that the engine has every procedure, the
// section step, then the checks of the design code. Messages go through the
// message-box facade.
#pragma once

#include <optional>

#include "section/EngineProcedures.h"
#include "beamcolumn/BeamColumnInput.h"
#include "beamcolumn/BeamColumnResult.h"
#include "beamcolumn/BeamColumnChecks.h"
#include "beamcolumn/BeamColumnValidation.h"

// The result, or nothing when a message, an answer or the engine ended the
// run. aInput receives the values as validated (stored by the caller even
// when the run ends); aRefused, when given, names the input a check refused
// and, for a range message, its range (None otherwise).
std::optional<TBeamColumnResult> CalculateBeamColumn(TBeamColumnInput &aInput, const TBeamColumnOptions &aOptions,
                                                     const TEngineProcedures &aEngine,
                                                     TBeamColumnRefusal *aRefused = nullptr);

// The SP 16 note on effective properties is shown once per program run;
// tests start a new "run" with this.
void ResetBeamColumnNoteShown();
