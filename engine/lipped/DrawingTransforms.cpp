/*
 * Copies engine effective-geometry records into the drawing records. For AisiFlat widths, each
 * effective part next to a corner gets that corner's share of the notional width added back. Any
 * other width kind passes through unchanged. Ineffective parts and thicknesses are copied as they
 * stand, and channelAdd copies the notional widths, corner parts and corner widths.
 */
#include "DrawingTransforms.h"

namespace korvane::lipped {
namespace {

// The corner part added to an effective width next to a corner.
double corner(WidthKind kind, double deltaB) { return kind == WidthKind::AisiFlat ? deltaB : 0.0; }

template <class EngineRecord>
TGeometrySectionLippedChannelAdd channelAdd(const EngineRecord &e)
{
    return {e.cp1, e.bp1, e.hp, e.bp2, e.cp2, e.deltaB, e.deltaB12, e.deltaB22, e.gr11, e.gr12, e.gr21, e.gr22};
}

// The web, flange 2 and lip 2, whose effective parts next to a corner take
// the corner's part d (web-flange) or d22 (flange-lip).
template <class EffGeomRecord>
void webAndSide2(const EffGeomRecord &e, double d, double d22, TGeometryEffSectionLippedChannelUni &uni)
{
    uni.he1 = e.he1 + d;
    uni.hi = e.hi;
    uni.he2 = e.he2 + d;
    uni.b2e1 = e.b2e1 + d;
    uni.b2i = e.b2i;
    uni.b2e2 = e.b2e2 + d22;
    uni.c2e = e.c2e + d22;
    uni.c2i = e.c2i;
}

} // namespace

void transformChannel(WidthKind kind, const TEffGeometryLippedChannel &effGeom,
                      TGeometryEffSectionLippedChannelUni &uni, TGeometrySectionLippedChannelAdd &add)
{
    const TEffGeometryLippedChannel e = effGeom;
    const double d = corner(kind, e.deltaB), d12 = corner(kind, e.deltaB12), d22 = corner(kind, e.deltaB22);
    // The lip and the flange's lip-side part take the flange-lip corner's part d12. The flange's
    // web-side part takes the web corner's d.
    uni.c1e = e.c1e + d12;
    uni.c1i = e.c1i;
    uni.b1e1 = e.b1e1 + d;
    uni.b1i = e.b1i;
    uni.b1e2 = e.b1e2 + d12;
    webAndSide2(e, d, d22, uni);
    uni.tred1 = e.tred1;
    uni.tred2 = e.tred2;
    add = channelAdd(e);
}

void transformChannelBend(WidthKind kind, const TGeometryFullSectionLippedChannel &geometry,
                          const TEffGeometryLippedChannelBend &effGeom, TGeometryEffSectionLippedChannelUni &uni,
                          TGeometrySectionLippedChannelAdd &add)
{
    const TEffGeometryLippedChannelBend e = effGeom;
    const double tg = geometry.tg;
    const double d = corner(kind, e.deltaB), d22 = corner(kind, e.deltaB22);
    // Flange 1 and lip 1 are drawn whole, with no corner part: the lip at cp1, the flange in two
    // halves of bp1 and no ineffective width. Their thickness is the gross tg.
    uni.c1e = e.cp1;
    uni.c1i = 0.0;
    uni.b1e1 = e.bp1 / 2.0;
    uni.b1i = 0.0;
    uni.b1e2 = e.bp1 / 2.0;
    webAndSide2(e, d, d22, uni);
    uni.tred1 = tg;
    uni.tred2 = e.tred2;
    add = channelAdd(e);
}

void transformDoubleChannel(WidthKind kind, const TEffGeometryDoubleLippedChannel &effGeom,
                            TGeometryEffDoubleLippedChannelUni &uni, TGeometryEffDoubleLippedChannelAdd &add)
{
    const TEffGeometryDoubleLippedChannel e = effGeom;
    // The double channel has a single corner part deltaB, added to every part that adjoins a
    // corner.
    const double d = corner(kind, e.deltaB);
    uni = {e.b1e1 + d, e.b1e2 + d, e.b1i, e.b2e1 + d, e.b2e2 + d, e.b2i, e.he1 + d, e.he2 + d, e.hi,
           e.c1e + d, e.c1i, e.c2e + d, e.c2i, e.tred1, e.tred2};
    add = {e.bp, e.hp, e.cp, e.deltaB, e.gr};
}

} // namespace korvane::lipped
