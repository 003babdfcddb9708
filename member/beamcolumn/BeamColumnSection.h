// The section step of a beam-column run: the gross, effective and net
// sections of the back-to-back lipped channel that the current code needs,
// computed through the engine-procedure table. The checks read only this
// record, so a test can hand them a section worked out by hand.
#pragma once

#include "section/EngineProcedures.h"
#include "section/Geometry4Draw.h"
#include "beamcolumn/BeamColumnInput.h"
#include "common/DesignStrengths.h"

struct TBeamColumnSection {
    TGrossSectionPropertiesDouble Gross{};
    TEffSectionPropertiesDouble Eff{};  // uniform compression (SP 16: force with eccentricity or moment)
    TEffSectionPropertiesDouble Eff2{}; // major-axis bending
    TEffGeometryDoubleLippedChannel EffGeom{};
    TEffGeometryDoubleLippedChannel EffGeom2{};
    TNetSectionPropertiesDouble Net{};
    // One channel of the pair (SP 260 and AISI): gross; SP 260 effective in
    // uniform compression, major-axis bending, minor-axis bending with the
    // web compressed.
    TGrossSectionPropertiesSingle ComponentGross{};
    TEffSectionPropertiesSingle ComponentEff1{}, ComponentEff2{}, ComponentEff3{};
    int SectionClassEC = 3;   // 3 both sections fully effective, else 4
    double Ae = 0;            // effective area in uniform compression, cm²
    double Weff = 0;          // "W_eff_": upper-fibre modulus of the bending section (SP 260), cm³
    double Wxgross = 0;       // EC3: gross modulus, cm³
    double Wxeff = 0;         // EC3: effective upper-fibre modulus, cm³
    double Anet = 0;          // net area, cm²
    double Wnet = 0;          // "Wy_Wx_2": the smaller net modulus about x, cm³
    double AeffNet = 0;       // SP 260 effective net area, cm²
    double eNSP = 0;          // SP 16 centroid shift eeNy, cm
    double iy1 = 0, e1 = 0;   // SP 260 component: radius about its own minor axis, eccentricity, cm
    double rx1 = 0, ry1 = 0;  // AISI component: radii of gyration, cm
    TGeometry4Draw Draw1, Draw2; // drawing records of the two effective sections
};

// True when the table holds every procedure that the run of aNorms calls.
bool BeamColumnProceduresPresent(const TEngineProcedures &aEngine, int aNorms);

// Runs the engine calls of the code; false when the engine refused an input
// (it has shown why) or the arithmetic failed (the message is shown here).
bool BeamColumnSectionStep(const TBeamColumnInput &aInput, const TBeamColumnOptions &aOptions,
                           const TDesignStrengths &aStrengths, const TEngineProcedures &aEngine,
                           TBeamColumnSection &aSection);

// Fills the Eff and Add parts of aDraw from an engine record (EC/SP widths
// or, with aAISI, flat widths).
void BeamColumnDrawing(const TEngineProcedures &aEngine, const TEffGeometryDoubleLippedChannel &aEffGeom, bool aAISI,
                       TGeometry4Draw &aDraw);
