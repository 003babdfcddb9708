// Exports of minor-axis bending with the lips in compression of the single lipped channel: the EC and SP
// record procedures run the chain under the arithmetic guard; the detailed
// procedure wraps the EC one.
#include "DetailedOutputs.h"
#include "Korvane.h"
#include "MinorAxisBendingLips.h"
#include "common/ArithmeticGuard.h"

using korvane::DesignRules;
using korvane::runGuarded;
using korvane::lipped::StressCaseArguments;

extern "C" {

void LippedChannelFullEffSectionBendYcomprLipEC(const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    TGrossSectionPropertiesSingle *Gross, TEffGeometryLippedChannel *EffGeom, int32_t *FullyEffective,
    TEffSectionPropertiesSingle *Eff)
{
    const StressCaseArguments args{*Geometry, DistFlag, StressMode, E, Nu, Fy, GammaM0, SigmaComEd, Tcoat};
    runGuarded([&] {
        korvane::lipped::minorAxisBendingLips(DesignRules::Eurocode, args, *Gross, *EffGeom, *FullyEffective, *Eff);
    });
}

void LippedChannelFullEffSectionBendYcomprLipSP(const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    TGrossSectionPropertiesSingle *Gross, TEffGeometryLippedChannel *EffGeom, int32_t *FullyEffective,
    TEffSectionPropertiesSingle *Eff)
{
    const StressCaseArguments args{*Geometry, DistFlag, StressMode, E, Nu, Fy, GammaM0, SigmaComEd, Tcoat};
    runGuarded([&] {
        korvane::lipped::minorAxisBendingLips(DesignRules::SP, args, *Gross, *EffGeom, *FullyEffective, *Eff);
    });
}

void LippedChannelFullEffSectionBendYcomprLip(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode, double E, double Nu,
    double Fy, double GammaM0, double SigmaComEd, double Tcoat, double *AAg, double *XXcgg, double *YYcgg,
    double *IIxg, double *IIyg, double *YYdown, double *YYup, double *XXgleft, double *XXgright, double *zz0g,
    double *iiixg, double *iiiyg, double *WWxgdown, double *WWxgup, double *WWygleft, double *WWygright,
    double *IIxy, double *AlfaGRADUS, double *IImax, double *IImin, double *iiimax, double *iiimin, double *IIt,
    double *WWt, double *IIw, double *wwmax, double *WWw, double *IIp, double *Xci, double *YYci, double *XXci,
    double *lc, double *weight, TEffGeometryLippedChannel *EffGeom, int32_t *FullyEffective, double *AAeff,
    double *XXceff, double *YYceff, double *IIxeff, double *IIyeff, double *YYdowneff, double *YYupeff,
    double *XXlefteff, double *XXrighteff, double *iiixeff, double *iiiyeff, double *zz0eff, double *WWxdowneff,
    double *WWxupeff, double *WWylefteff, double *WWyrighteff, double *eeNx, double *eeNy)
{
    const korvane::lipped::DetailedGross gross{
        AAg,    XXcgg,      YYcgg,  IIxg,   IIyg,   YYdown, YYup,   XXgleft, XXgright, zz0g, iiixg,
        iiiyg,  WWxgdown,   WWxgup, WWygleft, WWygright, IIxy, AlfaGRADUS, IImax, IImin, iiimax, iiimin,
        IIt,    WWt,        IIw,    wwmax,  WWw,    IIp,    Xci,    YYci,    XXci,     lc,   weight};
    const korvane::lipped::DetailedEffective eff{
        AAeff,   XXceff,  YYceff, IIxeff,     IIyeff,   YYdowneff,  YYupeff,     XXlefteff, XXrighteff,
        iiixeff, iiiyeff, zz0eff, WWxdowneff, WWxupeff, WWylefteff, WWyrighteff, eeNx,      eeNy};
    korvane::lipped::runOnDetailedOutputs(gross, eff, [&](TGrossSectionPropertiesSingle &g,
                                                          TEffSectionPropertiesSingle &e) {
        LippedChannelFullEffSectionBendYcomprLipEC(Geometry, DistFlag, StressMode, E, Nu, Fy, GammaM0, SigmaComEd,
                                                   Tcoat, &g, EffGeom, FullyEffective, &e);
    });
}

} // extern "C"
