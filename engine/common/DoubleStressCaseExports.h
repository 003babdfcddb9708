// The three exports of one stress-driven load case (uniform compression,
// major-axis bending) of a back-to-back family: the EC and SP record
// procedures run the chain under the arithmetic guard with their design
// rules; the detailed procedure copies the caller's separate outputs in and
// out around the EC procedure, so both give the same bits. Used once per
// load case, inside extern "C".
//
// GeometryType is the family's geometry record, ArgumentsType its aggregate
// of the inputs (geometry, DistFlag, StressMode, E, Nu, Fy, GammaM0,
// SigmaComEd, Tcoat in this order), EffGeomType its effective-geometry
// record; caseFunction(rules, args, gross, effGeom, FullyEffective, eff)
// runs the chain. Effective is UNIFORM (11 detailed effective outputs) or
// ALL (13).
#pragma once

#include "DoubleDetailedOutputs.h"
#include "Korvane.h"
#include "StressCaseExports.h"
#include "common/ArithmeticGuard.h"

#define KORVANE_DOUBLE_STRESS_CASE_RECORD_EXPORT_OF(ExportName, GeometryType, ArgumentsType, EffGeomType,         \
                                                    caseFunction, rules)                                          \
    void ExportName(KORVANE_STRESS_CASE_INPUTS_OF(GeometryType), TGrossSectionPropertiesDouble *Gross,            \
                    EffGeomType *EffGeom, int32_t *FullyEffective, TEffSectionPropertiesDouble *Eff)              \
    {                                                                                                             \
        const ArgumentsType args{*Geometry, DistFlag, StressMode, E, Nu, Fy, GammaM0, SigmaComEd, Tcoat};         \
        korvane::runGuarded([&] { caseFunction(rules, args, *Gross, *EffGeom, *FullyEffective, *Eff); });         \
    }

#define KORVANE_DOUBLE_STRESS_CASE_EXPORTS_OF(ExportName, GeometryType, ArgumentsType, EffGeomType, caseFunction, \
                                              Effective)                                                          \
    KORVANE_DOUBLE_STRESS_CASE_RECORD_EXPORT_OF(ExportName##EC, GeometryType, ArgumentsType, EffGeomType,         \
                                                caseFunction, korvane::DesignRules::Eurocode)                     \
    KORVANE_DOUBLE_STRESS_CASE_RECORD_EXPORT_OF(ExportName##SP, GeometryType, ArgumentsType, EffGeomType,         \
                                                caseFunction, korvane::DesignRules::SP)                           \
    void ExportName(KORVANE_STRESS_CASE_INPUTS_OF(GeometryType), KORVANE_DOUBLE_DETAILED_GROSS,                   \
                    EffGeomType *EffGeom, int32_t *FullyEffective, KORVANE_DOUBLE_DETAILED_EFFECTIVE_##Effective) \
    {                                                                                                             \
        korvane::runOnDoubleDetailedOutputs(                                                                      \
            KORVANE_DOUBLE_GROSS_POINTERS, KORVANE_DOUBLE_EFFECTIVE_POINTERS_##Effective,                         \
            [&](TGrossSectionPropertiesDouble &g, TEffSectionPropertiesDouble &e) {                               \
                ExportName##EC(Geometry, DistFlag, StressMode, E, Nu, Fy, GammaM0, SigmaComEd, Tcoat, &g,         \
                               EffGeom, FullyEffective, &e);                                                      \
            });                                                                                                   \
    }
