// Exports of the AISI S100 effective sections of the double lipped channel.
#include "Aisi.h"
#include "common/AisiExports.h"
#include "common/ArithmeticGuard.h"

extern "C" {

// The uniform-compression export dereferences every pointer it is given and passes the values to
// aisiUniformCompression, so none of them may be null; the results come back through EffGeom,
// Gross, FullyEffective and Eff.
void DoubleLippedChannelFullEffSectionUniformCompAISI(KORVANE_AISI_INPUTS_OF(TGeometryDoubleLippedChannel),
                                                      TEffGeometryDoubleLippedChannel *EffGeom,
                                                      TGrossSectionPropertiesDouble *Gross, int32_t *FullyEffective,
                                                      TEffSectionPropertiesDouble *Eff)
{
    korvane::runGuarded([&] {
        korvane::doublelipped::aisiUniformCompression(*Geometry, HoleFlag, *Holes, E, Nu, F, Tcoat, *EffGeom, *Gross,
                                                      *FullyEffective, *Eff);
    });
}

// The major-axis export has the same shape. Mode arrives through the macro-built parameter list
// but is never forwarded, so every Mode value gives the same section.
void DoubleLippedChannelFullEffSectionBendXAISI(KORVANE_AISI_MAJOR_AXIS_INPUTS_OF(TGeometryDoubleLippedChannel),
                                                TEffGeometryDoubleLippedChannel *EffGeom,
                                                TGrossSectionPropertiesDouble *Gross, int32_t *FullyEffective,
                                                TEffSectionPropertiesDouble *Eff)
{
    (void)Mode; // accepted and not read
    korvane::runGuarded([&] {
        // Holes comes after Tcoat here but before E in the uniform call, because each call follows
        // its own callee's parameter order.
        korvane::doublelipped::aisiMajorAxisBending(*Geometry, HoleFlag, E, Nu, F, Tcoat, *Holes, *EffGeom, *Gross,
                                                    *FullyEffective, *Eff);
    });
}

} // extern "C"
