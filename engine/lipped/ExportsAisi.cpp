// Exports of the AISI S100 effective sections of the single lipped channel.
#include "AisiMajorAxisBending.h"
#include "AisiMinorAxisBending.h"
#include "AisiUniformCompression.h"
#include "common/ArithmeticGuard.h"

using korvane::lipped::MinorAxisCase;

namespace {

void minorAxis(MinorAxisCase which, const TGeometryFullSectionLippedChannel *Geometry, uint8_t HoleFlag,
               const THoleDataAISI *Holes, double E, double Nu, double F, double Tcoat,
               TGrossSectionPropertiesSingle *Gross, TEffGeometryLippedChannel *EffGeom, int32_t *FullyEffective,
               TEffSectionPropertiesSingle *Eff)
{
    korvane::runGuarded([&] {
        korvane::lipped::aisiMinorAxisBending(which, *Geometry, HoleFlag, *Holes, E, Nu, F, Tcoat, *Gross, *EffGeom,
                                              *FullyEffective, *Eff);
    });
}

} // namespace

extern "C" {

void LippedChannelFullEffSectionUniformCompAISI(const TGeometryFullSectionLippedChannel *Geometry, uint8_t HoleFlag,
                                                const THoleDataAISI *Holes, double E, double Nu, double F,
                                                double Tcoat, TGrossSectionPropertiesSingle *Gross,
                                                TEffGeometryLippedChannel *EffGeom, int32_t *FullyEffective,
                                                TEffSectionPropertiesSingle *Eff)
{
    korvane::runGuarded([&] {
        korvane::lipped::aisiUniformCompression(*Geometry, HoleFlag, *Holes, E, Nu, F, Tcoat, *Gross, *EffGeom,
                                                *FullyEffective, *Eff);
    });
}

void LippedChannelFullEffSectionBendXAISI(const TGeometryFullSectionLippedChannel *Geometry, int32_t Mode,
                                          uint8_t HoleFlag, double E, double Nu, double F, double Tcoat,
                                          const THoleDataAISI *Holes, TGrossSectionPropertiesSingle *Gross,
                                          TEffGeometryLippedChannelBend *EffGeom, int32_t *FullyEffective,
                                          TEffSectionPropertiesSingle *Eff)
{
    (void)Mode; // accepted and not read
    korvane::runGuarded([&] {
        korvane::lipped::aisiMajorAxisBending(*Geometry, HoleFlag, E, Nu, F, Tcoat, *Holes, *Gross, *EffGeom,
                                              *FullyEffective, *Eff);
    });
}

void LippedChannelFullEffSectionBendYcomprLipAISI(const TGeometryFullSectionLippedChannel *Geometry,
                                                  uint8_t HoleFlag, const THoleDataAISI *Holes, double E, double Nu,
                                                  double F, double Tcoat, TGrossSectionPropertiesSingle *Gross,
                                                  TEffGeometryLippedChannel *EffGeom, int32_t *FullyEffective,
                                                  TEffSectionPropertiesSingle *Eff)
{
    minorAxis(MinorAxisCase::LipsCompressed, Geometry, HoleFlag, Holes, E, Nu, F, Tcoat, Gross, EffGeom,
              FullyEffective, Eff);
}

void LippedChannelFullEffSectionBendYcomprWebAISI(const TGeometryFullSectionLippedChannel *Geometry,
                                                  uint8_t HoleFlag, const THoleDataAISI *Holes, double E, double Nu,
                                                  double F, double Tcoat, TGrossSectionPropertiesSingle *Gross,
                                                  TEffGeometryLippedChannel *EffGeom, int32_t *FullyEffective,
                                                  TEffSectionPropertiesSingle *Eff)
{
    minorAxis(MinorAxisCase::WebCompressed, Geometry, HoleFlag, Holes, E, Nu, F, Tcoat, Gross, EffGeom,
              FullyEffective, Eff);
}

void LippedChannelFullEffSectionBendYcomprWebAISI_(const TGeometryFullSectionLippedChannel *Geometry,
                                                   uint8_t HoleFlag, const THoleDataAISI *Holes, double E, double Nu,
                                                   double F, double Tcoat, TGrossSectionPropertiesSingle *Gross,
                                                   TEffGeometryLippedChannel *EffGeom, int32_t *FullyEffective,
                                                   TEffSectionPropertiesSingle *Eff)
{
    minorAxis(MinorAxisCase::WebAtStress, Geometry, HoleFlag, Holes, E, Nu, F, Tcoat, Gross, EffGeom,
              FullyEffective, Eff);
}

} // extern "C"
