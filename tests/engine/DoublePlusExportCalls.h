// Calls of the exports of the back-to-back channel with double-bent lips, on
// records pre-filled with a sentinel so that a test sees what a call wrote,
// and the single channel with equal sides that one channel of the pair is.
#pragma once

#include <cstring>

#include "EngineTestSupport.h"
#include "Korvane.h"
#include "PlusExportCalls.h"

namespace korvane::test {

using DoublePlusRecordExport = void (*)(const TGeometryDoubleLippedChannelPLUS *, uint8_t, int32_t, double, double,
                                        double, double, double, double, TGrossSectionPropertiesDouble *,
                                        TEffGeometryDoubleLippedChannelPLUS *, int32_t *,
                                        TEffSectionPropertiesDouble *);

struct DoublePlusOutputs {
    TGrossSectionPropertiesDouble gross = sentinelRecord<TGrossSectionPropertiesDouble>();
    TEffGeometryDoubleLippedChannelPLUS geom = sentinelRecord<TEffGeometryDoubleLippedChannelPLUS>();
    TEffSectionPropertiesDouble eff = sentinelRecord<TEffSectionPropertiesDouble>();
    int32_t fullyEffective = kSentinelFlag;
};

inline bool sameBits(const DoublePlusOutputs &a, const DoublePlusOutputs &b)
{
    return std::memcmp(&a.gross, &b.gross, sizeof a.gross) == 0 && std::memcmp(&a.geom, &b.geom, sizeof a.geom) == 0
        && std::memcmp(&a.eff, &b.eff, sizeof a.eff) == 0 && a.fullyEffective == b.fullyEffective;
}

inline DoublePlusOutputs callDoublePlus(DoublePlusRecordExport f, const TGeometryDoubleLippedChannelPLUS &g,
                                        const PlusInputs &in = PlusInputs{})
{
    DoublePlusOutputs out;
    f(&g, in.DistFlag, in.StressMode, in.E, in.Nu, in.Fy, in.GammaM0, in.SigmaComEd, in.Tcoat, &out.gross,
      &out.geom, &out.fullyEffective, &out.eff);
    return out;
}

// The detailed uniform compression, its outputs gathered in record order
// (WWxupeff and eeNy have no output and keep the sentinel).
inline DoublePlusOutputs callUniformDetailed(const TGeometryDoubleLippedChannelPLUS &g,
                                             const PlusInputs &in = PlusInputs{})
{
    DoublePlusOutputs out;
    auto &G = out.gross;
    auto &F = out.eff;
    DoubleLippedChannelPLUSFullEffSectionUniformComp(
        &g, in.DistFlag, in.StressMode, in.E, in.Nu, in.Fy, in.GammaM0, in.SigmaComEd, in.Tcoat, &G.AAg,
        &G.XXcggSingl, &G.YYcgg, &G.IIxg, &G.IIyg, &G.YYdown, &G.YYup, &G.iiixg, &G.iiiyg, &G.WWxg, &G.WWyg, &G.IIt,
        &G.IIw, &G.weight, &out.geom, &out.fullyEffective, &F.AAeff, &F.XXceffSingl, &F.YYceff, &F.IIxeff, &F.IIyeff,
        &F.YYdowneff, &F.YYupeff, &F.iiixeff, &F.iiiyeff, &F.WWxdowneff, &F.WWyeff);
    return out;
}

// The detailed major-axis bending: WWxdowng into the record's WWxg, WWxupg
// into upperModulus.
inline DoublePlusOutputs callBendDetailed(const TGeometryDoubleLippedChannelPLUS &g, const PlusInputs &in,
                                          double &upperModulus)
{
    DoublePlusOutputs out;
    auto &G = out.gross;
    auto &F = out.eff;
    DoubleLippedChannelPLUSFullEffSectionBendX(
        &g, in.DistFlag, in.StressMode, in.E, in.Nu, in.Fy, in.GammaM0, in.SigmaComEd, in.Tcoat, &G.AAg,
        &G.XXcggSingl, &G.YYcgg, &G.IIxg, &G.IIyg, &G.YYdown, &G.YYup, &G.iiixg, &G.iiiyg, &G.WWxg, &upperModulus,
        &G.WWyg, &G.IIt, &G.IIw, &G.weight, &out.geom, &out.fullyEffective, &F.AAeff, &F.XXceffSingl, &F.YYceff,
        &F.IIxeff, &F.IIyeff, &F.YYdowneff, &F.YYupeff, &F.iiixeff, &F.iiiyeff, &F.WWxdowneff, &F.WWxupeff, &F.WWyeff,
        &F.eeNy);
    return out;
}

// One channel of the pair: the single channel with both sides equal.
inline TGeometryFullSectionLippedChannelPLUS singleOf(const TGeometryDoubleLippedChannelPLUS &g)
{
    return {g.hg, g.tg, g.bg, g.bg, g.cg, g.cg, g.dg, g.dg, g.Alfa3, g.Alfa3, g.r};
}

// A pair slender enough that flanges, returns and web are reduced.
inline TGeometryDoubleLippedChannelPLUS slenderDoublePlus()
{
    return {20.0, 0.1, 7.0, 2.0, 1.2, 110.0, 0.2, 1.0};
}

} // namespace korvane::test
