/*
 * Copies a gross record into an effective one field by field, so that a section without
 * compression reports its gross properties as effective.
 */
#include "GrossAsEffective.h"

namespace korvane {

void writeGrossAsEffective(const TGrossSectionPropertiesSingle &gross, TEffSectionPropertiesSingle &out)
{
    out.AAeff = gross.AAg;
    out.XXceff = gross.XXcgg;
    out.YYceff = gross.YYcgg;
    out.IIxeff = gross.IIxg;
    out.IIyeff = gross.IIyg;
    out.YYdowneff = gross.YYdown;
    out.YYupeff = gross.YYup;
    out.XXlefteff = gross.XXgleft;
    out.XXrighteff = gross.XXgright;
    out.iiixeff = gross.iiixg;
    out.iiiyeff = gross.iiiyg;
    out.zz0eff = gross.zz0g;
    out.WWxdowneff = gross.WWxgdown;
    out.WWxupeff = gross.WWxgup;
    out.WWylefteff = gross.WWygleft;
    out.WWyrighteff = gross.WWygright;
    // The effective centroid is the gross one, so both shifts are zero.
    out.eeNx = 0.0;
    out.eeNy = 0.0;
}

} // namespace korvane
