// Exports of the axial force with centroid shift of the single lipped
// channel: the record procedure runs the chain under the arithmetic guard;
// the detailed procedure wraps it.
#include "AxialForceCentroidShift.h"
#include "DetailedOutputs.h"
#include "Korvane.h"
#include "common/ArithmeticGuard.h"

using korvane::runGuarded;
using korvane::lipped::ForceCaseArguments;

extern "C" {

void LippedChannelFullEffSectionCompNc(const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag,
                                       TGrossSectionPropertiesSingle *Gross, double E, double Nu, double N, double Fy,
                                       double GammaM0, double Tcoat, TEffGeometryLippedChannel *EffGeom,
                                       int32_t *FullyEffective, TEffSectionPropertiesSingle *Eff)
{
    // This is pure axial force, so the eccentricity and moment slots of ForceCaseArguments are
    // zero.
    const ForceCaseArguments args{*Geometry, DistFlag, E, Nu, N, 0.0, 0.0, Fy, GammaM0, Tcoat};
    // The geometry is copied into args before the guard. The outputs are dereferenced inside the
    // guard and written in place.
    runGuarded([&] { korvane::lipped::axialForceCentroidShift(args, *Gross, *EffGeom, *FullyEffective, *Eff); });
}

// In the detailed form, the gross and effective results go to separate output pointers declared by
// the macros, around AAg.
void LippedChannelFullEffSectionComp(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, double *AAg, double E, double Nu, double N,
    double Fy, double GammaM0, double Tcoat, KORVANE_DETAILED_GROSS_AFTER_AAG,
    TEffGeometryLippedChannel *EffGeom, int32_t *FullyEffective, KORVANE_DETAILED_EFFECTIVE)
{
    // runOnDetailedOutputs hands the lambda one gross and one effective record for the record
    // procedure to fill.
    korvane::lipped::runOnDetailedOutputs(
        KORVANE_DETAILED_GROSS_POINTERS, KORVANE_DETAILED_EFFECTIVE_POINTERS,
        [&](TGrossSectionPropertiesSingle &g, TEffSectionPropertiesSingle &e) {
            // The guard is applied inside the record procedure, so none is added around this call.
            LippedChannelFullEffSectionCompNc(Geometry, DistFlag, &g, E, Nu, N, Fy, GammaM0, Tcoat, EffGeom,
                                              FullyEffective, &e);
        });
}

} // extern "C"
