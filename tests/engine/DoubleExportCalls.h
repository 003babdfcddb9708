// Calls of the exports of the double lipped channel with their outputs
// pre-filled with a sentinel, and the single lipped channel that is one
// channel of the pair, for the identities between the two.
#pragma once

#include <cstdint>

#include "EngineTestSupport.h"
#include "Korvane.h"
#include "LippedExportCalls.h"

namespace korvane::test {

// Inputs of one stress-mode case, passed to each export in the order the fields are declared here.
struct DoubleInputs {
    TGeometryDoubleLippedChannel geometry{20.0, 0.1, 7.0, 2.0, 0.0, 1.0};
    uint8_t DistFlag = 1;
    int32_t StressMode = 0;
    double E = 21000.0;
    double Nu = 0.3;
    double Fy = 35.0;
    double GammaM0 = 1.0;
    double SigmaComEd = 35.0;
    double Tcoat = 0.0;
};

// Every field starts as a sentinel, so a test can tell an output the export never wrote from one
// it did.
struct DoubleOutputs {
    TGrossSectionPropertiesDouble gross = sentinelRecord<TGrossSectionPropertiesDouble>();
    TEffGeometryDoubleLippedChannel geom = sentinelRecord<TEffGeometryDoubleLippedChannel>();
    int32_t fullyEffective = kSentinelFlag;
    TEffSectionPropertiesDouble eff = sentinelRecord<TEffSectionPropertiesDouble>();
};

// One channel of the pair as a single lipped channel.
inline TGeometryFullSectionLippedChannel componentChannel(const TGeometryDoubleLippedChannel &g)
{
    // Fills the single channel's twelve fields by position, repeating bg, cg and r, so the
    // channel's two flanges, two lips and four corners come out equal.
    return {g.hg, g.tg, g.bg, g.bg, g.cg, g.cg, 90.0, 90.0, g.r, g.r, g.r, g.r};
}

// Copies every scalar input unchanged and converts only the geometry, so the pair and its
// component channel are run under identical material, stress and coating inputs.
inline CaseInputs componentInputs(const DoubleInputs &in)
{
    CaseInputs c;
    c.geometry = componentChannel(in.geometry);
    c.DistFlag = in.DistFlag;
    c.StressMode = in.StressMode;
    c.E = in.E;
    c.Nu = in.Nu;
    c.Fy = in.Fy;
    c.GammaM0 = in.GammaM0;
    c.SigmaComEd = in.SigmaComEd;
    c.Tcoat = in.Tcoat;
    return c;
}

// Expands to the fourteen gross-property outputs as pointer arguments, in the order both detailed
// stress-mode exports take them.
#define VELMORA_TEST_DOUBLE_GROSS(g)                                                                             \
    &g.AAg, &g.XXcggSingl, &g.YYcgg, &g.IIxg, &g.IIyg, &g.YYdown, &g.YYup, &g.iiixg, &g.iiiyg, &g.WWxg, &g.WWyg, \
        &g.IIt, &g.IIw, &g.weight

// The record-form exports take whole output structs by pointer. The template accepts either the EC
// or the SP function.
template <class Record>
void callDoubleRecord(Record procedure, const DoubleInputs &in, DoubleOutputs &out)
{
    procedure(&in.geometry, in.DistFlag, in.StressMode, in.E, in.Nu, in.Fy, in.GammaM0, in.SigmaComEd, in.Tcoat,
              &out.gross, &out.geom, &out.fullyEffective, &out.eff);
}

inline DoubleOutputs doubleUniformCompression(Variant v, const DoubleInputs &in)
{
    DoubleOutputs out;
    // The detailed uniform-compression call passes no pointer for WWxupeff or eeNy, so those two
    // fields of out.eff keep their sentinel.
    if (v == Variant::Detailed) {
        TGrossSectionPropertiesDouble &g = out.gross;
        TEffSectionPropertiesDouble &e = out.eff;
        DoubleLippedChannelFullEffSectionUniformComp(
            &in.geometry, in.DistFlag, in.StressMode, in.E, in.Nu, in.Fy, in.GammaM0, in.SigmaComEd, in.Tcoat,
            VELMORA_TEST_DOUBLE_GROSS(g), &out.geom, &out.fullyEffective, &e.AAeff, &e.XXceffSingl, &e.YYceff,
            &e.IIxeff, &e.IIyeff, &e.YYdowneff, &e.YYupeff, &e.iiixeff, &e.iiiyeff, &e.WWxdowneff, &e.WWyeff);
    } else {
        // Any variant other than Detailed and EC runs the SP export.
        callDoubleRecord(v == Variant::EC ? DoubleLippedChannelFullEffSectionUniformCompEC
                                          : DoubleLippedChannelFullEffSectionUniformCompSP,
                         in, out);
    }
    return out;
}

inline DoubleOutputs doubleMajorAxisBending(Variant v, const DoubleInputs &in)
{
    DoubleOutputs out;
    if (v == Variant::Detailed) {
        TGrossSectionPropertiesDouble &g = out.gross;
        TEffSectionPropertiesDouble &e = out.eff;
        // Unlike the uniform-compression call, this one also writes WWxupeff and eeNy.
        DoubleLippedChannelFullEffSectionBendX(
            &in.geometry, in.DistFlag, in.StressMode, in.E, in.Nu, in.Fy, in.GammaM0, in.SigmaComEd, in.Tcoat,
            VELMORA_TEST_DOUBLE_GROSS(g), &out.geom, &out.fullyEffective, &e.AAeff, &e.XXceffSingl, &e.YYceff,
            &e.IIxeff, &e.IIyeff, &e.YYdowneff, &e.YYupeff, &e.iiixeff, &e.iiiyeff, &e.WWxdowneff, &e.WWxupeff,
            &e.WWyeff, &e.eeNy);
    } else {
        callDoubleRecord(v == Variant::EC ? DoubleLippedChannelFullEffSectionBendXEC
                                          : DoubleLippedChannelFullEffSectionBendXSP,
                         in, out);
    }
    return out;
}

// The force case: N, Ecc, M instead of the stress mode and design stress.
struct DoubleActionInputs {
    // Same defaults as DoubleInputs, with N, Ecc and M starting at zero.
    TGeometryDoubleLippedChannel geometry{20.0, 0.1, 7.0, 2.0, 0.0, 1.0};
    uint8_t DistFlag = 1;
    double E = 21000.0;
    double Nu = 0.3;
    double N = 0.0;
    double Ecc = 0.0;
    double M = 0.0;
    double Fy = 35.0;
    double GammaM0 = 1.0;
    double Tcoat = 0.0;
};

// Here the variant is chosen by Interface, not Variant, and there are only two paths: Detailed, or
// the record form.
inline DoubleOutputs doubleEccentricForce(Interface which, const DoubleActionInputs &in)
{
    DoubleOutputs out;
    TGrossSectionPropertiesDouble &g = out.gross;
    TEffSectionPropertiesDouble &e = out.eff;
    // The detailed force export takes AAg between DistFlag and E, apart from the other gross
    // outputs, so the gross macro's fixed argument order cannot be used here.
    if (which == Interface::Detailed)
        DoubleLippedChannelFullEffSectionEM(&in.geometry, in.DistFlag, &g.AAg, in.E, in.Nu, in.N, in.Ecc, in.M, in.Fy,
                                            in.GammaM0, in.Tcoat, &g.XXcggSingl, &g.YYcgg, &g.IIxg, &g.IIyg,
                                            &g.YYdown, &g.YYup, &g.iiixg, &g.iiiyg, &g.WWxg, &g.WWyg, &g.IIt, &g.IIw,
                                            &g.weight, &out.geom, &out.fullyEffective, &e.AAeff, &e.XXceffSingl,
                                            &e.YYceff, &e.IIxeff, &e.IIyeff, &e.YYdowneff, &e.YYupeff, &e.iiixeff,
                                            &e.iiiyeff, &e.WWxdowneff, &e.WWxupeff, &e.WWyeff, &e.eeNy);
    else
        DoubleLippedChannelFullEffSectionEM_41(&in.geometry, in.DistFlag, &g, in.E, in.Nu, in.N, in.Ecc, in.M, in.Fy,
                                               in.GammaM0, in.Tcoat, &out.geom, &out.fullyEffective, &e);
    // On both paths every output of DoubleOutputs is passed to the export, so any field still
    // holding its sentinel was never written.
    return out;
}

} // namespace korvane::test
