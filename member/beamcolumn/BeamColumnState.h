// The beam-column's remembered inputs kept until the program ends, and the
// bridge between them, the program-wide values and the plain input record
// of a run. Values that other tasks share (the member length, the force,
// the buckling lengths of the SP codes, the LTB factors, the AISI inputs)
// stay program-wide; the rest of the page lives here.
#pragma once

#include "beamcolumn/BeamColumnInput.h"

// The last inputs of the beam-column pages (its own fields).
inline TBeamColumnInput BeamColumnRemembered = [] {
    TBeamColumnInput in;
    in.MyEd = 0;
    in.MysEd = 0;
    return in;
}();

// The record of a run from the program-wide values, the remembered inputs
// and the current profile and holes.
TBeamColumnInput BeamColumnInputFromState();
// Stores every input of the record (called before the run's rules are
// applied, so a refused value is shown again at the next opening).
void StoreBeamColumnInput(const TBeamColumnInput &aInput);
// The design options of the program-wide state.
TBeamColumnOptions BeamColumnOptionsFromState();
