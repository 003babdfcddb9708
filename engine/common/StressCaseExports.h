// The three exports of one stress-driven load case (uniform compression and
// the bending cases given a design stress) of a single-section family, which
// differ only in their name, their records and the chain they run: the EC
// and SP record procedures run the chain under the arithmetic guard with
// their design rules; the detailed procedure copies the caller's separate
// outputs in and out around the EC procedure, so both give the same bits.
// Used once per load case, inside extern "C".
//
// GeometryType is the family's full-section geometry record, ArgumentsType
// its aggregate of the inputs (geometry, DistFlag, StressMode, E, Nu, Fy,
// GammaM0, SigmaComEd, Tcoat in this order), EffGeomType its effective-
// geometry record; caseFunction(rules, args, gross, effGeom, FullyEffective,
// eff) runs the chain.
#pragma once

#include "DetailedOutputs.h"
#include "Korvane.h"
#include "common/ArithmeticGuard.h"

#define KORVANE_STRESS_CASE_INPUTS_OF(GeometryType)                                                            \
    const GeometryType *Geometry, uint8_t DistFlag, int32_t StressMode, double E, double Nu, double Fy,         \
        double GammaM0, double SigmaComEd, double Tcoat

#define KORVANE_STRESS_CASE_RECORD_EXPORT_OF(ExportName, GeometryType, ArgumentsType, EffGeomType, caseFunction, \
                                             rules)                                                             \
    void ExportName(KORVANE_STRESS_CASE_INPUTS_OF(GeometryType), TGrossSectionPropertiesSingle *Gross,          \
                    EffGeomType *EffGeom, int32_t *FullyEffective, TEffSectionPropertiesSingle *Eff)            \
    {                                                                                                           \
        const ArgumentsType args{*Geometry, DistFlag, StressMode, E, Nu, Fy, GammaM0, SigmaComEd, Tcoat};       \
        korvane::runGuarded([&] { caseFunction(rules, args, *Gross, *EffGeom, *FullyEffective, *Eff); });       \
    }

#define KORVANE_STRESS_CASE_EXPORTS_OF(ExportName, GeometryType, ArgumentsType, EffGeomType, caseFunction)       \
    KORVANE_STRESS_CASE_RECORD_EXPORT_OF(ExportName##EC, GeometryType, ArgumentsType, EffGeomType, caseFunction, \
                                         korvane::DesignRules::Eurocode)                                        \
    KORVANE_STRESS_CASE_RECORD_EXPORT_OF(ExportName##SP, GeometryType, ArgumentsType, EffGeomType, caseFunction, \
                                         korvane::DesignRules::SP)                                              \
    void ExportName(KORVANE_STRESS_CASE_INPUTS_OF(GeometryType), KORVANE_DETAILED_GROSS, EffGeomType *EffGeom,  \
                    int32_t *FullyEffective, KORVANE_DETAILED_EFFECTIVE)                                        \
    {                                                                                                           \
        korvane::runOnDetailedOutputs(                                                                          \
            KORVANE_DETAILED_GROSS_POINTERS, KORVANE_DETAILED_EFFECTIVE_POINTERS,                               \
            [&](TGrossSectionPropertiesSingle &g, TEffSectionPropertiesSingle &e) {                             \
                ExportName##EC(Geometry, DistFlag, StressMode, E, Nu, Fy, GammaM0, SigmaComEd, Tcoat, &g,       \
                               EffGeom, FullyEffective, &e);                                                    \
            });                                                                                                 \
    }
