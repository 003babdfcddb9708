// The single channel's AISI minor-axis exports as the tests call them: one
// call on sentinel-filled records, and the channel as the hand calculation
// of HandCalcAISIMinorAxis.h takes it.
#pragma once

#include <cstdint>

#include "EngineTestSupport.h"
#include "HandCalcAISIMinorAxis.h"
#include "Korvane.h"

namespace korvane::test {

using MinorExport = void (*)(const TGeometryFullSectionLippedChannel *, uint8_t, const THoleDataAISI *, double,
                             double, double, double, TGrossSectionPropertiesSingle *, TEffGeometryLippedChannel *,
                             int32_t *, TEffSectionPropertiesSingle *);

struct MinorRun {
    TGrossSectionPropertiesSingle gross = sentinelRecord<TGrossSectionPropertiesSingle>();
    TEffGeometryLippedChannel geom = sentinelRecord<TEffGeometryLippedChannel>();
    int32_t full = -5;
    TEffSectionPropertiesSingle eff = sentinelRecord<TEffSectionPropertiesSingle>();
};

inline MinorRun runMinor(MinorExport fn, const TGeometryFullSectionLippedChannel &g, double E, double Nu, double F,
                         uint8_t holeFlag, const THoleDataAISI &holes)
{
    MinorRun r;
    fn(&g, holeFlag, &holes, E, Nu, F, 0.0, &r.gross, &r.geom, &r.full, &r.eff);
    return r;
}

inline handcalc_aisi::Channel handChannel(const TGeometryFullSectionLippedChannel &g)
{
    return {g.hg, g.tg, g.bg1, g.bg2, g.cg1, g.cg2, g.Alfa1, g.Alfa2, g.r11, g.r12, g.r21, g.r22, 0.0};
}

} // namespace korvane::test
