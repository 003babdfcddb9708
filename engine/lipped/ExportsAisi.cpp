// Exports of the AISI S100 effective sections of the single lipped channel.
#include "AisiMajorAxisBending.h"
#include "AisiMinorAxisBending.h"
#include "AisiUniformCompression.h"
#include "common/AisiExports.h"
#include "common/ArithmeticGuard.h"

// The three minor-axis exports differ only in their name and their case.
#define KORVANE_LIPPED_AISI_MINOR_AXIS_EXPORT(ExportName, which)                                                \
    void ExportName(KORVANE_AISI_INPUTS_OF(TGeometryFullSectionLippedChannel), TGrossSectionPropertiesSingle *Gross, \
                    TEffGeometryLippedChannel *EffGeom, int32_t *FullyEffective, TEffSectionPropertiesSingle *Eff) \
    {                                                                                                           \
        korvane::runGuarded([&] {                                                                               \
            korvane::lipped::aisiMinorAxisBending(korvane::lipped::MinorAxisCase::which, *Geometry, HoleFlag,   \
                                                  *Holes, E, Nu, F, Tcoat, *Gross, *EffGeom, *FullyEffective,   \
                                                  *Eff);                                                        \
        });                                                                                                     \
    }

extern "C" {

// Each AISI export dereferences all its record pointers, so every one must point to a record; the
// case runs under the arithmetic guard.
void LippedChannelFullEffSectionUniformCompAISI(KORVANE_AISI_INPUTS_OF(TGeometryFullSectionLippedChannel),
                                                TGrossSectionPropertiesSingle *Gross,
                                                TEffGeometryLippedChannel *EffGeom, int32_t *FullyEffective,
                                                TEffSectionPropertiesSingle *Eff)
{
    // The lambda captures by reference, so the case writes straight into the caller's Gross,
    // EffGeom, FullyEffective and Eff records.
    korvane::runGuarded([&] {
        korvane::lipped::aisiUniformCompression(*Geometry, HoleFlag, *Holes, E, Nu, F, Tcoat, *Gross, *EffGeom,
                                                *FullyEffective, *Eff);
    });
}

// This export takes the major-axis input list, which adds Mode, and fills the bending geometry
// record TEffGeometryLippedChannelBend.
void LippedChannelFullEffSectionBendXAISI(KORVANE_AISI_MAJOR_AXIS_INPUTS_OF(TGeometryFullSectionLippedChannel),
                                          TGrossSectionPropertiesSingle *Gross,
                                          TEffGeometryLippedChannelBend *EffGeom, int32_t *FullyEffective,
                                          TEffSectionPropertiesSingle *Eff)
{
    (void)Mode; // accepted and not read
    korvane::runGuarded([&] {
        // aisiMajorAxisBending takes Holes after Tcoat, unlike the uniform-compression and
        // minor-axis calls, which take it after HoleFlag.
        korvane::lipped::aisiMajorAxisBending(*Geometry, HoleFlag, E, Nu, F, Tcoat, *Holes, *Gross, *EffGeom,
                                              *FullyEffective, *Eff);
    });
}

// The three minor-axis exports share one body and differ only in the MinorAxisCase passed: lips
// compressed, web compressed, and web at stress. The last one's name ends in an underscore.
KORVANE_LIPPED_AISI_MINOR_AXIS_EXPORT(LippedChannelFullEffSectionBendYcomprLipAISI, LipsCompressed)
KORVANE_LIPPED_AISI_MINOR_AXIS_EXPORT(LippedChannelFullEffSectionBendYcomprWebAISI, WebCompressed)
KORVANE_LIPPED_AISI_MINOR_AXIS_EXPORT(LippedChannelFullEffSectionBendYcomprWebAISI_, WebAtStress)

} // extern "C"
