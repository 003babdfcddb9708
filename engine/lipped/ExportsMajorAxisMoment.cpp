// Export of the given major-axis moment of the single lipped channel: the
// detailed procedure runs the record chain under the arithmetic guard on
// records copied in from its outputs and copied back.
#include "DetailedOutputs.h"
#include "Korvane.h"
#include "MajorAxisMoment.h"
#include "common/ArithmeticGuard.h"

using korvane::runGuarded;
using korvane::lipped::ForceCaseArguments;

extern "C" {

void LippedChannelFullEffSectionBendMx(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, double *AAg, double E, double Nu, double Mx,
    double Fy, double GammaM0, double Tcoat, KORVANE_DETAILED_GROSS_AFTER_AAG,
    TEffGeometryLippedChannelBend *EffGeom, int32_t *FullyEffective, KORVANE_DETAILED_EFFECTIVE)
{
    const ForceCaseArguments args{*Geometry, DistFlag, E, Nu, 0.0, 0.0, Mx, Fy, GammaM0, Tcoat};
    korvane::lipped::runOnDetailedOutputs(
        KORVANE_DETAILED_GROSS_POINTERS, KORVANE_DETAILED_EFFECTIVE_POINTERS,
        [&](TGrossSectionPropertiesSingle &g, TEffSectionPropertiesSingle &e) {
            runGuarded([&] { korvane::lipped::majorAxisMoment(args, g, *EffGeom, *FullyEffective, e); });
        });
}

} // extern "C"
