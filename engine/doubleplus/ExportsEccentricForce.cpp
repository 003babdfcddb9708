// Exports of the eccentric force with a major-axis moment of the back-to-back
// channel with double-bent lips: the detailed procedure, and the record
// procedure that hands the addresses of its record fields to it.
#include "EccentricForce.h"
#include "common/ArithmeticGuard.h"
#include "common/DoubleStressCaseExports.h"

extern "C" {
// The detailed procedure builds the argument record and runs the chain on the two records that
// runOnDoubleDetailedOutputs hands to the lambda in place of the separate gross and effective
// output addresses. AAg is named ahead of the other gross outputs.
void DoubleLippedChannelPLUSFullEffSectionEM(const TGeometryDoubleLippedChannelPLUS *Geometry, uint8_t DistFlag,
                                             double *AAg, double E, double Nu, double N, double Ecc, double M,
                                             double Fy, double GammaM0, double Tcoat,
                                             KORVANE_DOUBLE_DETAILED_GROSS_AFTER_AAG,
                                             TEffGeometryDoubleLippedChannelPLUS *EffGeom, int32_t *FullyEffective,
                                             KORVANE_DOUBLE_DETAILED_EFFECTIVE_ALL)
{
    // args keeps a reference to *Geometry, so the geometry must stay valid for as long as the
    // chain runs, which is only within this call.
    const korvane::doubleplus::ForceCaseArguments args{*Geometry, DistFlag, E, Nu, N, Ecc, M, Fy, GammaM0, Tcoat};
    korvane::runOnDoubleDetailedOutputs(
        KORVANE_DOUBLE_GROSS_POINTERS, KORVANE_DOUBLE_EFFECTIVE_POINTERS_ALL,
        [&](TGrossSectionPropertiesDouble &g, TEffSectionPropertiesDouble &e) {
            // The chain runs inside runGuarded with no trace record. EffGeom and FullyEffective
            // are written through their own pointers and do not pass through the adapter records.
            korvane::runGuarded([&] { korvane::doubleplus::eccentricForce(args, g, *EffGeom, *FullyEffective, e); });
        });
}

// The record procedure takes whole records and passes the addresses of their fields to the
// detailed procedure, so both exports run one chain.
void DoubleLippedChannelPLUSFullEffSectionEM_41(const TGeometryDoubleLippedChannelPLUS *Geometry, uint8_t DistFlag,
                                                TGrossSectionPropertiesDouble *Gross, double E, double Nu, double N,
                                                double Ecc, double M, double Fy, double GammaM0, double Tcoat,
                                                TEffGeometryDoubleLippedChannelPLUS *EffGeom, int32_t *FullyEffective,
                                                TEffSectionPropertiesDouble *Eff)
{
    // The chain reads this local copy of the geometry, not the caller's record.
    const TGeometryDoubleLippedChannelPLUS geometry = *Geometry;
    TGrossSectionPropertiesDouble &G = *Gross;
    TEffSectionPropertiesDouble &F = *Eff;
    // The field addresses must follow the detailed procedure's parameter order exactly: AAg, then
    // XXcggSingl through weight, then AAeff through eeNy. All of them are double*, so a swap would
    // still compile and write one property into another's field.
    DoubleLippedChannelPLUSFullEffSectionEM(&geometry, DistFlag, &G.AAg, E, Nu, N, Ecc, M, Fy, GammaM0, Tcoat,
                                            &G.XXcggSingl, &G.YYcgg, &G.IIxg, &G.IIyg, &G.YYdown, &G.YYup, &G.iiixg,
                                            &G.iiiyg, &G.WWxg, &G.WWyg, &G.IIt, &G.IIw, &G.weight, EffGeom,
                                            FullyEffective, &F.AAeff, &F.XXceffSingl, &F.YYceff, &F.IIxeff, &F.IIyeff,
                                            &F.YYdowneff, &F.YYupeff, &F.iiixeff, &F.iiiyeff, &F.WWxdowneff,
                                            &F.WWxupeff, &F.WWyeff, &F.eeNy);
}
} // extern "C"
