// Exports of the AISI S100 effective sections of the double lipped channel.
#include "Aisi.h"
#include "common/ArithmeticGuard.h"

extern "C" {

void DoubleLippedChannelFullEffSectionUniformCompAISI(const TGeometryDoubleLippedChannel *Geometry, uint8_t HoleFlag,
                                                      const THoleDataAISI *Holes, double E, double Nu, double F,
                                                      double Tcoat, TEffGeometryDoubleLippedChannel *EffGeom,
                                                      TGrossSectionPropertiesDouble *Gross, int32_t *FullyEffective,
                                                      TEffSectionPropertiesDouble *Eff)
{
    korvane::runGuarded([&] {
        korvane::doublelipped::aisiUniformCompression(*Geometry, HoleFlag, *Holes, E, Nu, F, Tcoat, *EffGeom, *Gross,
                                                      *FullyEffective, *Eff);
    });
}

void DoubleLippedChannelFullEffSectionBendXAISI(const TGeometryDoubleLippedChannel *Geometry, int32_t Mode,
                                                uint8_t HoleFlag, double E, double Nu, double F, double Tcoat,
                                                const THoleDataAISI *Holes, TEffGeometryDoubleLippedChannel *EffGeom,
                                                TGrossSectionPropertiesDouble *Gross, int32_t *FullyEffective,
                                                TEffSectionPropertiesDouble *Eff)
{
    (void)Mode; // accepted and not read
    korvane::runGuarded([&] {
        korvane::doublelipped::aisiMajorAxisBending(*Geometry, HoleFlag, E, Nu, F, Tcoat, *Holes, *EffGeom, *Gross,
                                                    *FullyEffective, *Eff);
    });
}

} // extern "C"
