// Calls of the stress-driven exports of the channel with double-bent lips, on records
// pre-filled with a sentinel so that a test sees what a call wrote.
#pragma once

#include <cstring>

#include "EngineTestSupport.h"
#include "Korvane.h"

namespace korvane::test {

using PlusRecordExport = void (*)(const TGeometryFullSectionLippedChannelPLUS *, uint8_t, int32_t, double, double,
                                  double, double, double, double, TGrossSectionPropertiesSingle *,
                                  TEffGeometryLippedChannelPLUS *, int32_t *, TEffSectionPropertiesSingle *);
using PlusDetailedExport = void (*)(const TGeometryFullSectionLippedChannelPLUS *, uint8_t, int32_t, double, double,
                                    double, double, double, double, KORVANE_DETAILED_GROSS,
                                    TEffGeometryLippedChannelPLUS *, int32_t *, KORVANE_DETAILED_EFFECTIVE);

// The design inputs of one call.
struct PlusInputs {
    uint8_t DistFlag = 1;
    int32_t StressMode = 0;
    double E = 21000.0, Nu = 0.3, Fy = 35.0, GammaM0 = 1.0, SigmaComEd = 35.0, Tcoat = 0.0;
};

inline constexpr int32_t kSentinelFlag = -99;

struct PlusOutputs {
    TGrossSectionPropertiesSingle gross = sentinelRecord<TGrossSectionPropertiesSingle>();
    TEffGeometryLippedChannelPLUS geom = sentinelRecord<TEffGeometryLippedChannelPLUS>();
    TEffSectionPropertiesSingle eff = sentinelRecord<TEffSectionPropertiesSingle>();
    int32_t fullyEffective = kSentinelFlag;
};

// Every output of two calls equal bit for bit.
inline bool sameBits(const PlusOutputs &a, const PlusOutputs &b)
{
    return std::memcmp(&a.gross, &b.gross, sizeof a.gross) == 0 && std::memcmp(&a.geom, &b.geom, sizeof a.geom) == 0
        && std::memcmp(&a.eff, &b.eff, sizeof a.eff) == 0 && a.fullyEffective == b.fullyEffective;
}

// Into the caller's records, so that they keep what a call wrote before it
// raised an error.
inline void callPlusInto(PlusOutputs &out, PlusRecordExport f, const TGeometryFullSectionLippedChannelPLUS &g,
                         const PlusInputs &in = PlusInputs{})
{
    f(&g, in.DistFlag, in.StressMode, in.E, in.Nu, in.Fy, in.GammaM0, in.SigmaComEd, in.Tcoat, &out.gross,
      &out.geom, &out.fullyEffective, &out.eff);
}

inline PlusOutputs callPlus(PlusRecordExport f, const TGeometryFullSectionLippedChannelPLUS &g,
                            const PlusInputs &in = PlusInputs{})
{
    PlusOutputs out;
    callPlusInto(out, f, g, in);
    return out;
}

// The detailed variant, its separate outputs gathered into records in record order.
inline void callPlusDetailedInto(PlusOutputs &out, PlusDetailedExport f, const TGeometryFullSectionLippedChannelPLUS &g,
                                 const PlusInputs &in = PlusInputs{})
{
    auto &G = out.gross;
    auto &F = out.eff;
    f(&g, in.DistFlag, in.StressMode, in.E, in.Nu, in.Fy, in.GammaM0, in.SigmaComEd, in.Tcoat, &G.AAg, &G.XXcgg,
      &G.YYcgg, &G.IIxg, &G.IIyg, &G.YYdown, &G.YYup, &G.XXgleft, &G.XXgright, &G.zz0g, &G.iiixg, &G.iiiyg,
      &G.WWxgdown, &G.WWxgup, &G.WWygleft, &G.WWygright, &G.IIxy, &G.AlfaGRADUS, &G.IImax, &G.IImin, &G.iiimax,
      &G.iiimin, &G.IIt, &G.WWt, &G.IIw, &G.wwmax, &G.WWw, &G.IIp, &G.Xci, &G.YYci, &G.XXci, &G.lc, &G.weight,
      &out.geom, &out.fullyEffective, &F.AAeff, &F.XXceff, &F.YYceff, &F.IIxeff, &F.IIyeff, &F.YYdowneff,
      &F.YYupeff, &F.XXlefteff, &F.XXrighteff, &F.iiixeff, &F.iiiyeff, &F.zz0eff, &F.WWxdowneff, &F.WWxupeff,
      &F.WWylefteff, &F.WWyrighteff, &F.eeNx, &F.eeNy);
}

inline PlusOutputs callPlusDetailed(PlusDetailedExport f, const TGeometryFullSectionLippedChannelPLUS &g,
                                    const PlusInputs &in = PlusInputs{})
{
    PlusOutputs out;
    callPlusDetailedInto(out, f, g, in);
    return out;
}

// The suggested section of the hand calculation.
inline TGeometryFullSectionLippedChannelPLUS slenderPlus()
{
    return {20.0, 0.1, 7.0, 6.0, 2.0, 2.0, 1.2, 1.0, 90.0, 110.0, 0.0};
}

// The twelve stress-driven exports: the three variants of each load case.
struct PlusCase {
    const char *name;
    PlusRecordExport ec;
    PlusRecordExport sp;
    PlusDetailedExport detailed;
};

inline const PlusCase kPlusCases[] = {
    {"UniformComp", LippedChannelPLUSFullEffSectionUniformCompEC, LippedChannelPLUSFullEffSectionUniformCompSP,
     LippedChannelPLUSFullEffSectionUniformComp},
    {"BendX", LippedChannelPLUSFullEffSectionBendXEC, LippedChannelPLUSFullEffSectionBendXSP,
     LippedChannelPLUSFullEffSectionBendX},
    {"BendYcomprLip", LippedChannelPLUSFullEffSectionBendYcomprLipEC, LippedChannelPLUSFullEffSectionBendYcomprLipSP,
     LippedChannelPLUSFullEffSectionBendYcomprLip},
    {"BendYcomprWeb", LippedChannelPLUSFullEffSectionBendYcomprWebEC, LippedChannelPLUSFullEffSectionBendYcomprWebSP,
     LippedChannelPLUSFullEffSectionBendYcomprWeb},
};

} // namespace korvane::test
