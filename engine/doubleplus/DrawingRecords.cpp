/*
 * Copies one effective geometry into the two drawing records: the effective widths and reduced
 * thicknesses go to uni, and the section constants go to add.
 */
#include "DrawingRecords.h"

namespace korvane::doubleplus {

void drawingRecords(const TEffGeometryDoubleLippedChannelPLUS &e, TGeometryEffSectionDoubleLippedChannelPLUSuni &uni,
                    TGeometrySectionDoubleLippedChannelPLUSAdd &add)
{
    // Read whole first, so that an output may share the input's storage.
    const TEffGeometryDoubleLippedChannelPLUS in = e;
    // Every write reads from the copy in, so assigning uni or add cannot change a value still to
    // be read.
    uni.d1e = in.d1e;
    uni.d1i = in.d1i;
    uni.b1e1 = in.b1e1;
    uni.b1i = in.b1i;
    uni.b1e2 = in.b1e2;
    uni.he1 = in.he1;
    uni.hi = in.hi;
    uni.he2 = in.he2;
    uni.b2e1 = in.b2e1;
    uni.b2i = in.b2i;
    uni.b2e2 = in.b2e2;
    uni.d2e = in.d2e;
    uni.d2i = in.d2i;
    uni.tred1 = in.tred1;
    uni.tred2 = in.tred2;
    // add receives only side 1's constants (gr13, deltaB13), as the record keeps one value for
    // both sides.
    add.dp = in.dp;
    add.cp = in.cp;
    add.bp = in.bp;
    add.hp = in.hp;
    add.gr11 = in.gr11;
    add.gr13 = in.gr13;
    add.deltaB11 = in.deltaB11;
    add.deltaB13 = in.deltaB13;
}

} // namespace korvane::doubleplus
