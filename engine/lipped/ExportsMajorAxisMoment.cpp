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
    double Fy, double GammaM0, double Tcoat, double *XXcgg, double *YYcgg, double *IIxg, double *IIyg, double *YYdown,
    double *YYup, double *XXgleft, double *XXgright, double *zz0g, double *iiixg, double *iiiyg, double *WWxgdown,
    double *WWxgup, double *WWygleft, double *WWygright, double *IIxy, double *AlfaGRADUS, double *IImax,
    double *IImin, double *iiimax, double *iiimin, double *IIt, double *WWt, double *IIw, double *wwmax,
    double *WWw, double *IIp, double *Xci, double *YYci, double *XXci, double *lc, double *weight,
    TEffGeometryLippedChannelBend *EffGeom, int32_t *FullyEffective, double *AAeff, double *XXceff, double *YYceff,
    double *IIxeff, double *IIyeff, double *YYdowneff, double *YYupeff, double *XXlefteff, double *XXrighteff,
    double *iiixeff, double *iiiyeff, double *zz0eff, double *WWxdowneff, double *WWxupeff, double *WWylefteff,
    double *WWyrighteff, double *eeNx, double *eeNy)
{
    const korvane::lipped::DetailedGross gross{
        AAg,    XXcgg,      YYcgg,  IIxg,   IIyg,   YYdown, YYup,   XXgleft, XXgright, zz0g, iiixg,
        iiiyg,  WWxgdown,   WWxgup, WWygleft, WWygright, IIxy, AlfaGRADUS, IImax, IImin, iiimax, iiimin,
        IIt,    WWt,        IIw,    wwmax,  WWw,    IIp,    Xci,    YYci,    XXci,     lc,   weight};
    const korvane::lipped::DetailedEffective eff{
        AAeff,   XXceff,  YYceff, IIxeff,     IIyeff,   YYdowneff,  YYupeff,     XXlefteff, XXrighteff,
        iiixeff, iiiyeff, zz0eff, WWxdowneff, WWxupeff, WWylefteff, WWyrighteff, eeNx,      eeNy};
    const ForceCaseArguments args{*Geometry, DistFlag, E, Nu, 0.0, 0.0, Mx, Fy, GammaM0, Tcoat};
    korvane::lipped::runOnDetailedOutputs(gross, eff, [&](TGrossSectionPropertiesSingle &g,
                                                          TEffSectionPropertiesSingle &e) {
        runGuarded([&] { korvane::lipped::majorAxisMoment(args, g, *EffGeom, *FullyEffective, e); });
    });
}

} // extern "C"
