// Exports of the double lipped channel under axial force with eccentricity
// and major-axis moment.
#include "EccentricForce.h"
#include "common/ArithmeticGuard.h"
#include "common/DoubleDetailedOutputs.h"

extern "C" {

// This export packs its scalar inputs into ForceCaseArguments and fills Gross, EffGeom,
// FullyEffective and Eff directly. It passes no trace, so eccentricForce records nothing for
// inspection.
void DoubleLippedChannelFullEffSectionEM_41(const TGeometryDoubleLippedChannel *Geometry, uint8_t DistFlag,
                                            TGrossSectionPropertiesDouble *Gross, double E, double Nu, double N,
                                            double Ecc, double M, double Fy, double GammaM0, double Tcoat,
                                            TEffGeometryDoubleLippedChannel *EffGeom, int32_t *FullyEffective,
                                            TEffSectionPropertiesDouble *Eff)
{
    // Geometry is dereferenced, so it must not be null. The braced list is positional: its order
    // has to match the field order of ForceCaseInputs, because a swap such as Ecc with M would
    // still compile.
    const korvane::doublelipped::ForceCaseArguments args{*Geometry, DistFlag, E, Nu, N, Ecc, M, Fy, GammaM0, Tcoat};
    korvane::runGuarded([&] { korvane::doublelipped::eccentricForce(args, *Gross, *EffGeom, *FullyEffective, *Eff); });
}

// This detailed export works on separate output pointers. runOnDoubleDetailedOutputs receives the
// pointer lists that the macros expand to, and hands the lambda one gross record and one effective
// record.
void DoubleLippedChannelFullEffSectionEM(const TGeometryDoubleLippedChannel *Geometry, uint8_t DistFlag, double *AAg,
                                         double E, double Nu, double N, double Ecc, double M, double Fy,
                                         double GammaM0, double Tcoat, KORVANE_DOUBLE_DETAILED_GROSS_AFTER_AAG,
                                         TEffGeometryDoubleLippedChannel *EffGeom, int32_t *FullyEffective,
                                         KORVANE_DOUBLE_DETAILED_EFFECTIVE_ALL)
{
    korvane::runOnDoubleDetailedOutputs(
        KORVANE_DOUBLE_GROSS_POINTERS, KORVANE_DOUBLE_EFFECTIVE_POINTERS_ALL,
        [&](TGrossSectionPropertiesDouble &g, TEffSectionPropertiesDouble &e) {
            // The detailed export calls the _41 export instead of eccentricForce itself, so both
            // entry points share one argument packing and one runGuarded wrapper.
            DoubleLippedChannelFullEffSectionEM_41(Geometry, DistFlag, &g, E, Nu, N, Ecc, M, Fy, GammaM0, Tcoat,
                                                   EffGeom, FullyEffective, &e);
        });
}

} // extern "C"
