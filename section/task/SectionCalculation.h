// The calculation of the Section window without the window: the choices of
// the user as a plain value, the refusals, the engine calls of the current
// code and load condition through the engine-procedure table, the net
// section, and the results kept for the report.
#pragma once

#include <QString>

#include "model/InputRange.h"
#include "model/VelmoraTypes.h"
#include "section/EngineProcedures.h"
#include "section/Geometry4Draw.h"

// Results of the last calculation (kept until the program ends).
inline TGrossSectionProperties SectionGrossProps;
inline TEffSectionProperties SectionEffProps;
inline TGeometry4Draw SectionGeometry4Draw;
inline QString SectionCalculationName;
inline QString SectionCalculationCommentary;

// What the window's controls say at "Calculate".
struct TSectionChoice {
    bool gross = true;
    bool effective = false;
    bool net = false;
    int loadCondition = 0; // 1..4; 0 when no radio button is selected
    QString name;
    QString commentary;
};

// Load conditions.
enum TSectionLoadCondition : int {
    lcUniformCompression = 1,
    lcBendingX = 2,
    lcBendingYWebCompressed = 3,
    lcBendingYLipsCompressed = 4,
};

// Stores the choice in the program-wide inputs: the three check boxes (the
// gross section when none is ticked), the load condition unless none is
// selected, the calculation name and commentary.
void StoreSectionChoice(const TSectionChoice &aChoice);

// Working strengths from the steel: SteelFy, SteelFu, Ryn, Run, Ry, Ru,
// GammaMspSection, StressMode; under SP260 γm = 1.05 for Ryn >= 35 kN/cm²,
// else 1.025, and σcom,Ed = Ry.
void SetSectionStrengths(const TSteel &aSteel);

// The first refusal of the stored choice for the current profile, code and
// holes, or an empty text: the combination of a double section or zed with
// minor-axis bending, net section without holes, holes that no longer fit
// the profile, AISI effective sections of the types the AISI rules do not
// cover, any profile whose procedures the engine table lacks, and last a
// profile with a plate of no flat part (FlatLengthRefusalText).
QString SectionRefusal(const TEngineProcedures &aEngine);

// True when the table holds every procedure that the current profile type,
// code and load condition need (the net section too when aNet).
bool SectionProceduresAvailable(const TEngineProcedures &aEngine, bool aNet);

// The engine calls: result records cleared, then the effective section of
// the code and load condition with its transform into SectionGeometry4Draw,
// then the net section when prNetSection. False when the engine refused an
// input or met an arithmetic fault (its message has been shown); nothing
// after a refused call runs.
bool RunSectionEngine(const TEngineProcedures &aEngine);

// "Calculate" after the steel values were read: defaults, strengths,
// choice, the steel's strengths (SteelStrengthFault), the refusals of
// SectionRefusal (each shown in a message box) and engine calls. True when
// a result window is due. A refused strength gives, when aRefused is given,
// its range (the window focuses that field); nullptr otherwise.
bool CalculateSection(const TSteel &aSteel, const TSectionChoice &aChoice, const TEngineProcedures &aEngine,
                      const TInputRange **aRefused = nullptr);
