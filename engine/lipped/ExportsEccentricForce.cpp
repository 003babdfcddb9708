// Exports of the axial force with eccentricity and minor-axis moment of the
// single lipped channel: the record procedure runs the chain under the
// arithmetic guard; the detailed procedure wraps it.
#include "DetailedOutputs.h"
#include "EccentricForceMinorMoment.h"
#include "Korvane.h"
#include "common/ArithmeticGuard.h"

using korvane::runGuarded;
using korvane::lipped::ForceCaseArguments;

extern "C" {

void LippedChannelFullEffSectionEM_EC(const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag,
                                      TGrossSectionPropertiesSingle *Gross, double E, double Nu, double N, double Ecc,
                                      double M, double Fy, double GammaM0, double Tcoat,
                                      TEffGeometryLippedChannel *EffGeom, int32_t *FullyEffective,
                                      TEffSectionPropertiesSingle *Eff)
{
    // N, Ecc and M fill the slots that the axial-force export leaves zero, in the order of
    // ForceCaseArguments.
    const ForceCaseArguments args{*Geometry, DistFlag, E, Nu, N, Ecc, M, Fy, GammaM0, Tcoat};
    // The geometry is copied into args first. Every output pointer is dereferenced inside the
    // guard, so all must point to records.
    runGuarded([&] { korvane::lipped::eccentricForceMinorMoment(args, *Gross, *EffGeom, *FullyEffective, *Eff); });
}

// This detailed form lists every output pointer by name rather than through the detailed-output
// macros used by the axial-force export.
void LippedChannelFullEffSectionEM(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, double *AAg, double E, double Nu, double N,
    double Ecc, double M, double Fy, double GammaM0, double Tcoat, double *XXcgg, double *YYcgg, double *IIxg,
    double *IIyg, double *YYdown, double *YYup, double *XXgleft, double *XXgright, double *zz0g, double *iiixg,
    double *iiiyg, double *WWxgdown, double *WWxgup, double *WWygleft, double *WWygright, double *IIxy,
    double *AlfaGRADUS, double *IImax, double *IImin, double *iiimax, double *iiimin, double *IIt, double *WWt,
    double *IIw, double *wwmax, double *WWw, double *IIp, double *Xci, double *YYci, double *XXci, double *lc,
    double *weight, TEffGeometryLippedChannel *EffGeom, int32_t *FullyEffective, double *AAeff, double *XXceff,
    double *YYceff, double *IIxeff, double *IIyeff, double *YYdowneff, double *YYupeff, double *XXlefteff,
    double *XXrighteff, double *iiixeff, double *iiiyeff, double *zz0eff, double *WWxdowneff, double *WWxupeff,
    double *WWylefteff, double *WWyrighteff, double *eeNx, double *eeNy)
{
    // The initialisation is positional, so the pointers must stay in the order of DetailedGross's
    // members. A pointer out of place sends its value to the wrong output.
    const korvane::lipped::DetailedGross gross{
        AAg,    XXcgg,      YYcgg,  IIxg,   IIyg,   YYdown, YYup,   XXgleft, XXgright, zz0g, iiixg,
        iiiyg,  WWxgdown,   WWxgup, WWygleft, WWygright, IIxy, AlfaGRADUS, IImax, IImin, iiimax, iiimin,
        IIt,    WWt,        IIw,    wwmax,  WWw,    IIp,    Xci,    YYci,    XXci,     lc,   weight};
    // The same positional rule holds for DetailedEffective. Its last two pointers, eeNx and eeNy,
    // come after the moduli.
    const korvane::lipped::DetailedEffective eff{
        AAeff,   XXceff,  YYceff, IIxeff,     IIyeff,   YYdowneff,  YYupeff,     XXlefteff, XXrighteff,
        iiixeff, iiiyeff, zz0eff, WWxdowneff, WWxupeff, WWylefteff, WWyrighteff, eeNx,      eeNy};
    // The lambda receives the gross and effective records that runOnDetailedOutputs works on for
    // these pointers.
    korvane::lipped::runOnDetailedOutputs(gross, eff, [&](TGrossSectionPropertiesSingle &g,
                                                          TEffSectionPropertiesSingle &e) {
        // The record procedure brings its own arithmetic guard. The major-axis moment export,
        // which calls its chain directly, adds one inside its lambda instead.
        LippedChannelFullEffSectionEM_EC(Geometry, DistFlag, &g, E, Nu, N, Ecc, M, Fy, GammaM0, Tcoat, EffGeom,
                                         FullyEffective, &e);
    });
}

} // extern "C"
