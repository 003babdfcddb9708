// Exports of the stress-driven load cases of the back-to-back channel with
// double-bent lips: uniform compression and major-axis bending, each in its
// detailed, EC and SP variant.
#include "LoadCases.h"
#include "common/DoubleStressCaseExports.h"

extern "C" {
KORVANE_DOUBLE_STRESS_CASE_EXPORTS_OF(DoubleLippedChannelPLUSFullEffSectionUniformComp,
                                      TGeometryDoubleLippedChannelPLUS, korvane::doubleplus::StressCaseArguments,
                                      TEffGeometryDoubleLippedChannelPLUS, korvane::doubleplus::uniformCompression,
                                      UNIFORM)

KORVANE_DOUBLE_STRESS_CASE_RECORD_EXPORT_OF(DoubleLippedChannelPLUSFullEffSectionBendXEC,
                                            TGeometryDoubleLippedChannelPLUS, korvane::doubleplus::StressCaseArguments,
                                            TEffGeometryDoubleLippedChannelPLUS, korvane::doubleplus::majorAxisBending,
                                            korvane::DesignRules::Eurocode)
KORVANE_DOUBLE_STRESS_CASE_RECORD_EXPORT_OF(DoubleLippedChannelPLUSFullEffSectionBendXSP,
                                            TGeometryDoubleLippedChannelPLUS, korvane::doubleplus::StressCaseArguments,
                                            TEffGeometryDoubleLippedChannelPLUS, korvane::doubleplus::majorAxisBending,
                                            korvane::DesignRules::SP)

// The detailed variant returns the gross major-axis modulus twice: WWxdowng
// takes the record's WWxg through the adapter, WWxupg the same value from
// the chain as soon as the gross step has written it.
void DoubleLippedChannelPLUSFullEffSectionBendX(KORVANE_STRESS_CASE_INPUTS_OF(TGeometryDoubleLippedChannelPLUS),
                                                double *AAg, double *XXcggSingl, double *YYcgg, double *IIxg,
                                                double *IIyg, double *YYdown, double *YYup, double *iiixg,
                                                double *iiiyg, double *WWxdowng, double *WWxupg, double *WWyg,
                                                double *IIt, double *IIw, double *weight,
                                                TEffGeometryDoubleLippedChannelPLUS *EffGeom, int32_t *FullyEffective,
                                                KORVANE_DOUBLE_DETAILED_EFFECTIVE_ALL)
{
    const korvane::doubleplus::StressCaseArguments args{*Geometry, DistFlag, StressMode, E,    Nu,
                                                        Fy,        GammaM0,  SigmaComEd, Tcoat};
    const korvane::DoubleDetailedGross gross{AAg,   XXcggSingl, YYcgg,    IIxg, IIyg, YYdown, YYup,
                                             iiixg, iiiyg,      WWxdowng, WWyg, IIt,  IIw,    weight};
    korvane::runOnDoubleDetailedOutputs(
        gross, KORVANE_DOUBLE_EFFECTIVE_POINTERS_ALL,
        [&](TGrossSectionPropertiesDouble &g, TEffSectionPropertiesDouble &e) {
            korvane::runGuarded([&] {
                korvane::doubleplus::majorAxisBending(korvane::DesignRules::Eurocode, args, g, *EffGeom,
                                                      *FullyEffective, e, WWxupg);
            });
        });
}
} // extern "C"
