// Exports of the force and moment cases of the channel with double-bent lips:
// the record procedures run the chains under the arithmetic guard; the
// detailed procedures copy the caller's separate outputs in and out around
// the record chain (the gross area stands third in their parameter lists).
#include "ForceCases.h"
#include "Korvane.h"
#include "common/ArithmeticGuard.h"
#include "common/DetailedOutputs.h"

using korvane::runGuarded;
using korvane::plus::ForceCaseArguments;

// Binds the caller's separate gross outputs (AAg through weight) and effective outputs (AAeff
// through eeNy) into two bundles named gross and eff. It relies on those parameter names being in
// scope, as the detailed parameter macros declare them, so it can only be expanded inside the
// detailed exports below.
#define KORVANE_PLUS_DETAILED_OUTPUTS                                                                          \
    const korvane::DetailedGross gross{AAg,     XXcgg,  YYcgg,    IIxg,      IIyg,  YYdown,     YYup,          \
                                       XXgleft, XXgright, zz0g,   iiixg,     iiiyg, WWxgdown,   WWxgup,        \
                                       WWygleft, WWygright, IIxy, AlfaGRADUS, IImax, IImin,     iiimax,        \
                                       iiimin,  IIt,    WWt,      IIw,       wwmax, WWw,        IIp,           \
                                       Xci,     YYci,   XXci,     lc,        weight};                          \
    const korvane::DetailedEffective eff{AAeff,   XXceff,  YYceff, IIxeff,     IIyeff,   YYdowneff,            \
                                         YYupeff, XXlefteff, XXrighteff, iiixeff, iiiyeff, zz0eff,            \
                                         WWxdowneff, WWxupeff, WWylefteff, WWyrighteff, eeNx, eeNy}

namespace {

// The chain of the given major-axis moment; it has no record export.
void bendMxRecord(const TGeometryFullSectionLippedChannelPLUS *Geometry, uint8_t DistFlag,
                  TGrossSectionPropertiesSingle *Gross, double E, double Nu, double Mx, double Fy, double GammaM0,
                  double Tcoat, TEffGeometryLippedChannelPLUS *EffGeom, int32_t *FullyEffective,
                  TEffSectionPropertiesSingle *Eff)
{
    // The moment goes in the slot after N and Ecc, and both of those are zero, so the record
    // carries the major-axis moment alone.
    const ForceCaseArguments args{*Geometry, DistFlag, E, Nu, 0.0, 0.0, Mx, Fy, GammaM0, Tcoat};
    // The chain writes through the caller's pointers, so every output pointer must be valid when
    // the guard runs it.
    runGuarded([&] { korvane::plus::majorAxisMoment(args, *Gross, *EffGeom, *FullyEffective, *Eff); });
}

} // namespace

extern "C" {

// The spare slots belong to the interface and are never dereferenced.
void LippedChannelPLUSFullEffSectionCompNc(const TGeometryFullSectionLippedChannelPLUS *Geometry, uint8_t DistFlag,
                                           TGrossSectionPropertiesSingle *Gross, double E, double Nu, double N,
                                           double Fy, double GammaM0, double Tcoat,
                                           TEffGeometryLippedChannelPLUS *EffGeom, int32_t *PlateFlag,
                                           double * /*Spare1*/, double * /*Spare2*/, double * /*Spare3*/,
                                           double * /*Spare4*/, int32_t *FullyEffective,
                                           TEffSectionPropertiesSingle *Eff)
{
    // Only N is set and Ecc and M are zero: this is centric compression, whose centroid shift the
    // chain then follows.
    const ForceCaseArguments args{*Geometry, DistFlag, E, Nu, N, 0.0, 0.0, Fy, GammaM0, Tcoat};
    runGuarded([&] {
        // Unlike the eccentric chain, this one also writes PlateFlag.
        korvane::plus::axialForceCentroidShift(args, *Gross, *EffGeom, *PlateFlag, *FullyEffective, *Eff);
    });
}

// The spare pointers are only passed on to the record export, which ignores them, so they may be
// anything the caller supplies.
void LippedChannelPLUSFullEffSectionComp(const TGeometryFullSectionLippedChannelPLUS *Geometry, uint8_t DistFlag,
                                         double *AAg, double E, double Nu, double N, double Fy, double GammaM0,
                                         double Tcoat, KORVANE_DETAILED_GROSS_AFTER_AAG,
                                         TEffGeometryLippedChannelPLUS *EffGeom, int32_t *PlateFlag, double *Spare1,
                                         double *Spare2, double *Spare3, double *Spare4, int32_t *FullyEffective,
                                         KORVANE_DETAILED_EFFECTIVE)
{
    // Bundles the separate outputs so that runOnDetailedOutputs can present them to the record
    // chain as whole records.
    KORVANE_PLUS_DETAILED_OUTPUTS;
    // The lambda receives a gross and an effective record and passes their addresses where the
    // record export takes pointers; EffGeom, PlateFlag and FullyEffective go straight through.
    korvane::runOnDetailedOutputs(gross, eff, [&](TGrossSectionPropertiesSingle &g, TEffSectionPropertiesSingle &e) {
        LippedChannelPLUSFullEffSectionCompNc(Geometry, DistFlag, &g, E, Nu, N, Fy, GammaM0, Tcoat, EffGeom,
                                              PlateFlag, Spare1, Spare2, Spare3, Spare4, FullyEffective, &e);
    });
}

// Bending about the major axis has no record export, so this detailed form calls bendMxRecord
// instead; it has no PlateFlag or spare slots.
void LippedChannelPLUSFullEffSectionBendMx(const TGeometryFullSectionLippedChannelPLUS *Geometry, uint8_t DistFlag,
                                           double *AAg, double E, double Nu, double Mx, double Fy, double GammaM0,
                                           double Tcoat, KORVANE_DETAILED_GROSS_AFTER_AAG,
                                           TEffGeometryLippedChannelPLUS *EffGeom, int32_t *FullyEffective,
                                           KORVANE_DETAILED_EFFECTIVE)
{
    KORVANE_PLUS_DETAILED_OUTPUTS;
    korvane::runOnDetailedOutputs(gross, eff, [&](TGrossSectionPropertiesSingle &g, TEffSectionPropertiesSingle &e) {
        // bendMxRecord puts Mx into the moment slot with N and Ecc at zero before running the
        // guarded chain.
        bendMxRecord(Geometry, DistFlag, &g, E, Nu, Mx, Fy, GammaM0, Tcoat, EffGeom, FullyEffective, &e);
    });
}

// The record form of the eccentric axial force with a minor-axis moment; unlike the compression
// export it has no PlateFlag or spare slots.
void LippedChannelPLUSFullEffSectionEM_EC(const TGeometryFullSectionLippedChannelPLUS *Geometry, uint8_t DistFlag,
                                          TGrossSectionPropertiesSingle *Gross, double E, double Nu, double N,
                                          double Ecc, double M, double Fy, double GammaM0, double Tcoat,
                                          TEffGeometryLippedChannelPLUS *EffGeom, int32_t *FullyEffective,
                                          TEffSectionPropertiesSingle *Eff)
{
    // N, Ecc and M all act together here; the chain classifies their fibre stresses before it
    // reduces any plate.
    const ForceCaseArguments args{*Geometry, DistFlag, E, Nu, N, Ecc, M, Fy, GammaM0, Tcoat};
    // eccentricForceMinorMoment discards the chain's success flag, so a failed gross step leaves
    // the outputs as the chain left them.
    runGuarded([&] { korvane::plus::eccentricForceMinorMoment(args, *Gross, *EffGeom, *FullyEffective, *Eff); });
}

// The detailed counterpart of the eccentric export above, with the same load arguments in the same
// order.
void LippedChannelPLUSFullEffSectionEM(const TGeometryFullSectionLippedChannelPLUS *Geometry, uint8_t DistFlag,
                                       double *AAg, double E, double Nu, double N, double Ecc, double M, double Fy,
                                       double GammaM0, double Tcoat, KORVANE_DETAILED_GROSS_AFTER_AAG,
                                       TEffGeometryLippedChannelPLUS *EffGeom, int32_t *FullyEffective,
                                       KORVANE_DETAILED_EFFECTIVE)
{
    KORVANE_PLUS_DETAILED_OUTPUTS;
    // As in the compression case, the record chain runs on the records built from the bundles, not
    // on the separate pointers.
    korvane::runOnDetailedOutputs(gross, eff, [&](TGrossSectionPropertiesSingle &g, TEffSectionPropertiesSingle &e) {
        // Goes through the record export rather than the chain directly, so both forms share one
        // argument build and one guard.
        LippedChannelPLUSFullEffSectionEM_EC(Geometry, DistFlag, &g, E, Nu, N, Ecc, M, Fy, GammaM0, Tcoat, EffGeom,
                                             FullyEffective, &e);
    });
}

} // extern "C"
