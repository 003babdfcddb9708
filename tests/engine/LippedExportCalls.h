// Calls of the stress-driven exports of the single lipped channel with their
// outputs pre-filled with a sentinel, in any of the three variants. The
// detailed variant writes into records through its separate pointers, so
// that its outputs compare field by field with the record variants'.
#pragma once

#include <cstdint>
#include <cstring>

#include "EngineTestSupport.h"
#include "HandCalcReferences.h"
#include "Korvane.h"

namespace korvane::test {

// Detailed picks the export that takes one pointer per output field; EC and SP pick the record
// exports with those suffixes, so the same inputs reach three entry points.
enum class Variant { Detailed, EC, SP };

inline const char *variantName(Variant v)
{
    // Any value that is neither Detailed nor EC is named SP.
    return v == Variant::Detailed ? "detailed" : v == Variant::EC ? "EC" : "SP";
}

// The flag starts at -77, neither 0 nor 1, so a call that never writes it fails any check against
// 0 or 1.
inline constexpr int32_t kSentinelFlag = -77;

// With these defaults SigmaComEd equals Fy/GammaM0 (35 / 1 = 35).
struct CaseInputs {
    TGeometryFullSectionLippedChannel geometry{};
    uint8_t DistFlag = 1;
    int32_t StressMode = 0;
    double E = 21000.0;
    double Nu = 0.3;
    double Fy = 35.0;
    double GammaM0 = 1.0;
    double SigmaComEd = 35.0;
    double Tcoat = 0.0;
};

// Each record starts filled with the sentinel, so a field that a call leaves unwritten keeps that
// value and shows up when fields are compared, as expectWholeGrossSection does against kSentinel.
template <class GeomRecord>
struct CaseOutputs {
    TGrossSectionPropertiesSingle gross = sentinelRecord<TGrossSectionPropertiesSingle>();
    GeomRecord geom = sentinelRecord<GeomRecord>();
    int32_t fullyEffective = kSentinelFlag;
    TEffSectionPropertiesSingle eff = sentinelRecord<TEffSectionPropertiesSingle>();
};
using UniformOutputs = CaseOutputs<TEffGeometryLippedChannel>;
using BendOutputs = CaseOutputs<TEffGeometryLippedChannelBend>;

// Each output pointer aims at the matching field of out's records, so the detailed variant fills
// the same records as callRecord and sameBits can compare the two. The pointers must follow the
// procedure's parameter order: a swapped pair would put a value in the wrong field without any
// compile error, because every field is a double.
template <class Detailed, class GeomRecord>
void callDetailed(Detailed procedure, const CaseInputs &in, CaseOutputs<GeomRecord> &out)
{
    TGrossSectionPropertiesSingle &g = out.gross;
    TEffSectionPropertiesSingle &e = out.eff;
    procedure(&in.geometry, in.DistFlag, in.StressMode, in.E, in.Nu, in.Fy, in.GammaM0, in.SigmaComEd, in.Tcoat,
              &g.AAg, &g.XXcgg, &g.YYcgg, &g.IIxg, &g.IIyg, &g.YYdown, &g.YYup, &g.XXgleft, &g.XXgright, &g.zz0g,
              &g.iiixg, &g.iiiyg, &g.WWxgdown, &g.WWxgup, &g.WWygleft, &g.WWygright, &g.IIxy, &g.AlfaGRADUS,
              &g.IImax, &g.IImin, &g.iiimax, &g.iiimin, &g.IIt, &g.WWt, &g.IIw, &g.wwmax, &g.WWw, &g.IIp, &g.Xci,
              &g.YYci, &g.XXci, &g.lc, &g.weight, &out.geom, &out.fullyEffective, &e.AAeff, &e.XXceff, &e.YYceff,
              &e.IIxeff, &e.IIyeff, &e.YYdowneff, &e.YYupeff, &e.XXlefteff, &e.XXrighteff, &e.iiixeff,
              &e.iiiyeff, &e.zz0eff, &e.WWxdowneff, &e.WWxupeff, &e.WWylefteff, &e.WWyrighteff, &e.eeNx, &e.eeNy);
}

template <class Record, class GeomRecord>
void callRecord(Record procedure, const CaseInputs &in, CaseOutputs<GeomRecord> &out)
{
    // The record exports take the whole gross, geometry and effective records by pointer after the
    // nine scalar inputs.
    procedure(&in.geometry, in.DistFlag, in.StressMode, in.E, in.Nu, in.Fy, in.GammaM0, in.SigmaComEd, in.Tcoat,
              &out.gross, &out.geom, &out.fullyEffective, &out.eff);
}

inline UniformOutputs uniformCompression(Variant v, const CaseInputs &in)
{
    UniformOutputs out;
    // The geometry record written here is TEffGeometryLippedChannel, the same type that minor-axis
    // bending uses.
    if (v == Variant::Detailed)
        callDetailed(LippedChannelFullEffSectionUniformComp, in, out);
    else
        callRecord(v == Variant::EC ? LippedChannelFullEffSectionUniformCompEC : LippedChannelFullEffSectionUniformCompSP,
                   in, out);
    return out;
}

inline BendOutputs majorAxisBending(Variant v, const CaseInputs &in)
{
    BendOutputs out;
    // Major-axis bending writes the bend geometry record, which has no flange 1, lip 1 or tred1
    // fields.
    if (v == Variant::Detailed)
        callDetailed(LippedChannelFullEffSectionBendX, in, out);
    else
        callRecord(v == Variant::EC ? LippedChannelFullEffSectionBendXEC : LippedChannelFullEffSectionBendXSP, in, out);
    return out;
}

inline UniformOutputs minorAxisBendingLips(Variant v, const CaseInputs &in)
{
    UniformOutputs out;
    if (v == Variant::Detailed)
        callDetailed(LippedChannelFullEffSectionBendYcomprLip, in, out);
    else
        callRecord(v == Variant::EC ? LippedChannelFullEffSectionBendYcomprLipEC
                                    : LippedChannelFullEffSectionBendYcomprLipSP,
                   in, out);
    return out;
}

inline UniformOutputs minorAxisBendingWeb(Variant v, const CaseInputs &in)
{
    UniformOutputs out;
    if (v == Variant::Detailed)
        callDetailed(LippedChannelFullEffSectionBendYcomprWeb, in, out);
    else
        callRecord(v == Variant::EC ? LippedChannelFullEffSectionBendYcomprWebEC
                                    : LippedChannelFullEffSectionBendYcomprWebSP,
                   in, out);
    return out;
}

// The inputs of the force and moment procedures: no StressMode, no design
// stress; the actions N, Ecc and M (Mx for the major-axis moment).
struct ActionInputs {
    TGeometryFullSectionLippedChannel geometry{};
    uint8_t DistFlag = 1;
    double E = 21000.0;
    double Nu = 0.3;
    double N = 0.0;
    // Only eccentricForce passes Ecc; axialForce ignores both Ecc and M.
    double Ecc = 0.0;
    // majorAxisMoment passes M as the major-axis moment; eccentricForce passes it beside N and
    // Ecc.
    double M = 0.0;
    double Fy = 35.0;
    double GammaM0 = 1.0;
    double Tcoat = 0.0;
};

// Record picks the export that takes whole records (CompNc, EM_EC); majorAxisMoment has only the
// detailed call.
enum class Interface { Detailed, Record };

// The 32 gross outputs after AAg and the 18 effective outputs of a detailed
// force or moment procedure, pointed into records.
#define VELMORA_TEST_GROSS_AFTER_AAG(g)                                                                          \
    &g.XXcgg, &g.YYcgg, &g.IIxg, &g.IIyg, &g.YYdown, &g.YYup, &g.XXgleft, &g.XXgright, &g.zz0g, &g.iiixg,        \
        &g.iiiyg, &g.WWxgdown, &g.WWxgup, &g.WWygleft, &g.WWygright, &g.IIxy, &g.AlfaGRADUS, &g.IImax, &g.IImin, \
        &g.iiimax, &g.iiimin, &g.IIt, &g.WWt, &g.IIw, &g.wwmax, &g.WWw, &g.IIp, &g.Xci, &g.YYci, &g.XXci, &g.lc, \
        &g.weight
// The 18 effective pointers follow the same field order as the aggregate initialiser in
// expectWholeGrossSection.
#define VELMORA_TEST_EFFECTIVE(e)                                                                                \
    &e.AAeff, &e.XXceff, &e.YYceff, &e.IIxeff, &e.IIyeff, &e.YYdowneff, &e.YYupeff, &e.XXlefteff, &e.XXrighteff, \
        &e.iiixeff, &e.iiiyeff, &e.zz0eff, &e.WWxdowneff, &e.WWxupeff, &e.WWylefteff, &e.WWyrighteff, &e.eeNx,   \
        &e.eeNy

inline UniformOutputs axialForce(Interface v, const ActionInputs &in)
{
    UniformOutputs out;
    TGrossSectionPropertiesSingle &g = out.gross;
    TEffSectionPropertiesSingle &e = out.eff;
    if (v == Interface::Detailed)
        LippedChannelFullEffSectionComp(&in.geometry, in.DistFlag, &g.AAg, in.E, in.Nu, in.N, in.Fy, in.GammaM0,
                                        in.Tcoat, VELMORA_TEST_GROSS_AFTER_AAG(g), &out.geom, &out.fullyEffective,
                                        VELMORA_TEST_EFFECTIVE(e));
    else
        LippedChannelFullEffSectionCompNc(&in.geometry, in.DistFlag, &g, in.E, in.Nu, in.N, in.Fy, in.GammaM0,
                                          in.Tcoat, &out.geom, &out.fullyEffective, &e);
    return out;
}

inline BendOutputs majorAxisMoment(const ActionInputs &in)
{
    BendOutputs out;
    TGrossSectionPropertiesSingle &g = out.gross;
    TEffSectionPropertiesSingle &e = out.eff;
    LippedChannelFullEffSectionBendMx(&in.geometry, in.DistFlag, &g.AAg, in.E, in.Nu, in.M, in.Fy, in.GammaM0,
                                      in.Tcoat, VELMORA_TEST_GROSS_AFTER_AAG(g), &out.geom, &out.fullyEffective,
                                      VELMORA_TEST_EFFECTIVE(e));
    return out;
}

inline UniformOutputs eccentricForce(Interface v, const ActionInputs &in)
{
    UniformOutputs out;
    TGrossSectionPropertiesSingle &g = out.gross;
    TEffSectionPropertiesSingle &e = out.eff;
    if (v == Interface::Detailed)
        LippedChannelFullEffSectionEM(&in.geometry, in.DistFlag, &g.AAg, in.E, in.Nu, in.N, in.Ecc, in.M, in.Fy,
                                      in.GammaM0, in.Tcoat, VELMORA_TEST_GROSS_AFTER_AAG(g), &out.geom,
                                      &out.fullyEffective, VELMORA_TEST_EFFECTIVE(e));
    else
        LippedChannelFullEffSectionEM_EC(&in.geometry, in.DistFlag, &g, in.E, in.Nu, in.N, in.Ecc, in.M, in.Fy,
                                         in.GammaM0, in.Tcoat, &out.geom, &out.fullyEffective, &e);
    return out;
}

#undef VELMORA_TEST_GROSS_AFTER_AAG
#undef VELMORA_TEST_EFFECTIVE

// Same bits in every output of two calls.
template <class GeomRecord>
bool sameBits(const CaseOutputs<GeomRecord> &a, const CaseOutputs<GeomRecord> &b)
{
    // A byte comparison treats two NaNs with the same bits as equal and tells 0.0 from −0.0, which
    // == would not; the flag is an int32_t and is compared with ==.
    return std::memcmp(&a.gross, &b.gross, sizeof a.gross) == 0 && std::memcmp(&a.geom, &b.geom, sizeof a.geom) == 0
        && a.fullyEffective == b.fullyEffective && std::memcmp(&a.eff, &b.eff, sizeof a.eff) == 0;
}

// The sections of the hand-calculation references.
inline TGeometryFullSectionLippedChannel slenderChannel()
{
    namespace in = handcalc::slender_channel;
    // The braced list fills the geometry record in its field order: hg, tg, bg1, bg2, cg1, cg2,
    // Alfa1, Alfa2, r11, r12, r21, r22.
    return {in::hg, in::tg, in::bg1, in::bg2, in::cg1, in::cg2, in::Alfa1, in::Alfa2, in::r11, in::r12, in::r21, in::r22};
}

inline TGeometryFullSectionLippedChannel stockyChannel()
{
    namespace in = handcalc::stocky_channel;
    return {in::hg, in::tg, in::bg1, in::bg2, in::cg1, in::cg2, in::Alfa1, in::Alfa2, in::r11, in::r12, in::r21, in::r22};
}

// The inputs of a hand-calculation case: its geometry and its design values.
#define KORVANE_TEST_CASE_INPUTS(in, geometryOf)                                                               \
    CaseInputs{geometryOf(), in::DistFlag, in::StressMode, in::E, in::Nu, in::Fy, in::GammaM0, in::SigmaComEd, \
               in::Tcoat}

// The namespace passed in supplies both the design values and, through the geometry function, the
// section.
inline CaseInputs slenderInputs() { return KORVANE_TEST_CASE_INPUTS(handcalc::slender_channel, slenderChannel); }

inline CaseInputs stockyInputs() { return KORVANE_TEST_CASE_INPUTS(handcalc::stocky_channel, stockyChannel); }

// Effective area, centroid and second moments equal to the gross ones, with
// no shift of the centroid; each case checks its own moduli beside this.
inline void expectEffectiveEqualsGross(const TEffSectionPropertiesSingle &p, const TGrossSectionPropertiesSingle &g,
                                       double rel = 1e-12)
{
    // Each tolerance is relative to the gross value.
    EXPECT_NEAR(p.AAeff, g.AAg, rel * g.AAg);
    EXPECT_NEAR(p.XXceff, g.XXcgg, rel * g.XXcgg);
    EXPECT_NEAR(p.YYceff, g.YYcgg, rel * g.YYcgg);
    EXPECT_NEAR(p.IIxeff, g.IIxg, rel * g.IIxg);
    EXPECT_NEAR(p.IIyeff, g.IIyg, rel * g.IIyg);
    // The expected shifts are zero, so their tolerances scale with XXgright and YYup instead.
    EXPECT_NEAR(p.eeNx, 0.0, rel * g.XXgright);
    EXPECT_NEAR(p.eeNy, 0.0, rel * g.YYup);
}

// A section that nothing compresses: every output written, each width whole
// (half of a flange or web on each side, lips whole), no reduced thickness,
// fully effective, and the effective properties those of the gross section
// with no shift of the centroid.
inline void expectWholeGrossSection(const UniformOutputs &out, double t)
{
    const TEffGeometryLippedChannel &e = out.geom;
    // A field still equal to kSentinel was never written by the export.
    for (double field : fieldsOf(e))
        EXPECT_NE(field, kSentinel);
    EXPECT_EQ(e.c1e, e.cp1);
    EXPECT_EQ(e.c2e, e.cp2);
    // EXPECT_EQ rather than NEAR: the whole flange must be split into exactly equal halves.
    EXPECT_EQ(e.b1e1, e.bp1 / 2);
    EXPECT_EQ(e.b1e2, e.bp1 / 2);
    EXPECT_EQ(e.b2e1, e.bp2 / 2);
    EXPECT_EQ(e.b2e2, e.bp2 / 2);
    EXPECT_EQ(e.he1, e.hp / 2);
    EXPECT_EQ(e.he2, e.hp / 2);
    // One exact check covers all five ineffective widths at once.
    EXPECT_EQ(e.b1i + e.b2i + e.c1i + e.c2i + e.hi, 0.0);
    EXPECT_EQ(e.tred1, t);
    EXPECT_EQ(e.tred2, t);
    EXPECT_EQ(out.fullyEffective, 1);
    const TGrossSectionPropertiesSingle &g = out.gross;
    // The expected record takes the gross values in the effective record's field order, with eeNx
    // and eeNy zero. fieldsOf then compares every field exactly, so the moduli are checked here
    // too, with no tolerance.
    const TEffSectionPropertiesSingle expected{g.AAg,    g.XXcgg,  g.YYcgg,   g.IIxg,     g.IIyg,     g.YYdown,
                                               g.YYup,   g.XXgleft, g.XXgright, g.iiixg,  g.iiiyg,    g.zz0g,
                                               g.WWxgdown, g.WWxgup, g.WWygleft, g.WWygright, 0.0,     0.0};
    EXPECT_TRUE(fieldsOf(out.eff) == fieldsOf(expected));
}

} // namespace korvane::test
