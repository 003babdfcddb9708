// The design checks of a beam-column run per code, as plain functions: they
// read the validated inputs, the design options and strengths and the
// section record, ask the code-limit questions, and write every value and
// check row into the result record. False when a message or an answer ended
// the run (no result window then).
#pragma once

#include "section/EngineProcedures.h"
#include "beamcolumn/BeamColumnInput.h"
#include "beamcolumn/BeamColumnResult.h"
#include "beamcolumn/BeamColumnSection.h"
#include "common/DesignStrengths.h"
#include "common/WidthThicknessLimits.h"

struct TBeamColumnContext {
    const TBeamColumnInput &in;
    const TBeamColumnOptions &o;
    TDesignStrengths s;
    TBeamColumnField *refusedField = nullptr; // set by a check that refuses an input (its field takes the focus)
};

// EN 1993-1-3 with EN 1993-1-1 6.3.3 and Annex A.
bool BeamColumnChecksEC3(const TBeamColumnContext &aContext, const TBeamColumnSection &aSection,
                         TBeamColumnResult &aResult);
// AISI S100: the effective sections at the buckling stresses come from the
// engine (aSection receives them).
bool BeamColumnChecksAISI(const TBeamColumnContext &aContext, const TEngineProcedures &aEngine,
                          TBeamColumnSection &aSection, TBeamColumnResult &aResult);
// SP 16.13330 9.2.
bool BeamColumnChecksSP16(const TBeamColumnContext &aContext, const TBeamColumnSection &aSection,
                          TBeamColumnResult &aResult);
// SP 260.
bool BeamColumnChecksSP260(const TBeamColumnContext &aContext, const TBeamColumnSection &aSection,
                           TBeamColumnResult &aResult);

// Helpers shared by the EC3 and SP 260 checks.
// Load point zg from the shear centre by the load-level code (cm): 30 → 0,
// 31 → +hg/2, 32 → −hg/2, any other → 0.
double LoadPointZg(int aLoadLevel, double aHg);
// x^0.8 as exp(0.8·ln x), the exponent of EN 1993-1-3 6.2.5 and SP 260 (7.101).
double PowerPointEight(double aX);
// b, c, h over t of the lipped channel measured between midlines (EN 1993-1-3
// Table 5.1, SP 260 Table 7.1), t without the coating.
TWidthThicknessRatios MidlineWidthRatios(const TBeamColumnInput &aIn);
// A buckling length of the run: as entered, or the factor times L where the
// factors were entered instead.
double RunBucklingLength(bool aByFactor, double aEntered, double aFactor, double aL);
// The ECCS critical moment of the run: C3 = 0, k, kw and the load point from
// the inputs, the length k·L = Lcr,LT.
double BeamColumnMcr(const TBeamColumnInput &aIn, double aC1, double aE, double aG, double aIz, double aIw,
                     double aIt);
