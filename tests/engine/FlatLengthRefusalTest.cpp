// A section with a flat part of zero or negative length (web, flange, lip,
// second return, each measured between the tangent points of its corners on
// the outer face) is refused by every export of every family that computes
// the section: one error naming the part and the least outer dimension that
// leaves it a flat part, after the gross section and before any effective
// width, never an arithmetic error or a value.
//
// The limits are written out by hand from the outer dimensions: a right-angled
// corner takes r + t of each plate it joins, a lip corner of bend φ takes
// tan(φ/2)·(r + t) of the flange and of the lip.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DoubleExportCalls.h"
#include "LippedExportCalls.h"
#include "FlatLengthRefusal.h"

namespace korvane::test {
namespace {

using namespace flatlength;

// ---- the single lipped channel ----------------------------------------------

std::vector<NamedCall<TGeometryFullSectionLippedChannel>> singleCalls()
{
    using G = TGeometryFullSectionLippedChannel;
    std::vector<NamedCall<G>> calls;
    const auto stress = [](const G &g) {
        CaseInputs in;
        in.geometry = g;
        in.SigmaComEd = 20.0;
        return in;
    };
    for (Variant v : {Variant::Detailed, Variant::EC, Variant::SP}) {
        const std::string suffix = variantName(v);
        calls.push_back({"UniformComp " + suffix, [=](const G &g) {
                             const UniformOutputs o = uniformCompression(v, stress(g));
                             return effectiveUntouched(o) && !untouched(o.gross);
                         }});
        calls.push_back({"BendX " + suffix,
                         [=](const G &g) { return effectiveUntouched(majorAxisBending(v, stress(g))); }});
        calls.push_back({"BendYcomprLip " + suffix,
                         [=](const G &g) { return effectiveUntouched(minorAxisBendingLips(v, stress(g))); }});
        calls.push_back({"BendYcomprWeb " + suffix,
                         [=](const G &g) { return effectiveUntouched(minorAxisBendingWeb(v, stress(g))); }});
    }
    const auto action = [](const G &g) {
        ActionInputs in;
        in.geometry = g;
        in.N = 20.0;
        in.Ecc = 1.0;
        in.M = 100.0;
        return in;
    };
    for (Interface i : {Interface::Detailed, Interface::Record}) {
        const std::string suffix = i == Interface::Detailed ? " detailed" : " record";
        calls.push_back({"axial force" + suffix, [=](const G &g) { return effectiveUntouched(axialForce(i, action(g))); }});
        calls.push_back({"EM" + suffix, [=](const G &g) { return effectiveUntouched(eccentricForce(i, action(g))); }});
    }
    calls.push_back({"BendMx", [=](const G &g) { return effectiveUntouched(majorAxisMoment(action(g))); }});
    using AisiExport = void (*)(const G *, uint8_t, const THoleDataAISI *, double, double, double, double,
                                TGrossSectionPropertiesSingle *, TEffGeometryLippedChannel *, int32_t *,
                                TEffSectionPropertiesSingle *);
    const std::pair<const char *, AisiExport> aisi[] = {
        {"UniformCompAISI", LippedChannelFullEffSectionUniformCompAISI},
        {"BendYcomprLipAISI", LippedChannelFullEffSectionBendYcomprLipAISI},
        {"BendYcomprWebAISI", LippedChannelFullEffSectionBendYcomprWebAISI},
        {"BendYcomprWebAISI_", LippedChannelFullEffSectionBendYcomprWebAISI_},
    };
    for (const auto &[name, fn] : aisi)
        calls.push_back({name, [fn](const G &g) {
                             UniformOutputs o;
                             fn(&g, 0, &kNoAisiHoles, 20300.0, 0.3, 20.0, 0.0, &o.gross, &o.geom, &o.fullyEffective,
                                &o.eff);
                             return effectiveUntouched(o);
                         }});
    calls.push_back({"BendXAISI", [](const G &g) {
                         BendOutputs o;
                         LippedChannelFullEffSectionBendXAISI(&g, 1, 0, 20300.0, 0.3, 20.0, 0.0, &kNoAisiHoles,
                                                              &o.gross, &o.geom, &o.fullyEffective, &o.eff);
                         return effectiveUntouched(o);
                     }});
    calls.push_back(netSectionCall(LippedChannelNetSectionProperties));
    calls.push_back(effectiveNetCall(LippedChannelEffNetSectionProperties));
    return calls;
}

TEST(FlatLengthRefusal, EverySingleChannelExportRefusesAFlatPartOfNoLength)
{
    // r = 0.5, t = 0.4: a right-angled corner takes 0.9 of each plate; a lip
    // of 60° bends by 120°, its corner takes tan 60°·0.9 = 1.5588.
    const std::vector<RefusedCase<TGeometryFullSectionLippedChannel>> cases = {
        // the lip exactly as long as its corner: flat 0.9 − 0.9
        {"lip 1 zero", {20, 0.4, 7.5, 7.5, 0.9, 2.0, 90, 90, 0.5, 0.5, 0.5, 0.5}, "lip 1", "c1", "0.9", "0"},
        // a lip shorter than its bend: flat 0.5 − 0.9
        {"lip 1 negative", {20, 0.4, 7.5, 7.5, 0.5, 0.5, 90, 90, 0.5, 0.5, 0.5, 0.5}, "lip 1", "c1", "0.9", "-0.4"},
        {"lip 2 negative", {20, 0.4, 7.5, 7.5, 2.0, 0.5, 90, 90, 0.5, 0.5, 0.5, 0.5}, "lip 2", "c2", "0.9", "-0.4"},
        // a 60° lip: flat 1.5 − 1.5588
        {"inclined lip 2", {20, 0.4, 7.5, 7.5, 2.0, 1.5, 90, 60, 0.5, 0.5, 0.5, 0.5}, "lip 2", "c2", "1.5588",
         "-0.0588"},
        // bg 3, r 1.0, t 0.4, a 60° lip: 3 − 1.4 − tan 60°·1.4 = −0.8249
        {"flange 1 under a 60° lip", {20, 0.4, 3.0, 7.5, 3.0, 2.0, 60, 90, 1.0, 1.0, 1.0, 1.0}, "flange 1", "b1",
         "3.8249", "-0.8249"},
        {"flange 2 zero", {20, 0.4, 7.5, 1.8, 2.0, 0.5, 90, 90, 0.5, 0.5, 0.5, 0.5}, "flange 2", "b2", "1.8", "0"},
        {"web zero", {1.8, 0.4, 7.5, 7.5, 2.0, 2.0, 90, 90, 0.5, 0.5, 0.5, 0.5}, "the web", "h", "1.8", "0"},
        // Far below the limit: a 60° lip of 0.5 beside a 1.0 radius (2.0785 of bends) on
        // a flange of 3 leaves negative lengths whose gross arithmetic fails.
        {"far negative", {8, 0.2, 3.0, 3.0, 0.5, 0.5, 60, 60, 1.0, 1.0, 1.0, 1.0}, "flange 1", "b1", "3.2785",
         "-0.2785"},
    };
    expectRefusedEverywhere(cases, singleCalls());
    expectNoFlatLengthRefusal<TGeometryFullSectionLippedChannel>(
        {{20, 0.4, 7.5, 7.5, 0.95, 0.95, 90, 90, 0.5, 0.5, 0.5, 0.5},
         {20, 0.4, 3.9, 7.5, 3.0, 2.0, 60, 90, 1.0, 1.0, 1.0, 1.0}},
        singleCalls());
}

// An inward lip whose tip comes nearer the web's mid-line than t/2 (its cut
// end's inner corner at or past the web's inner face) is refused by every
// export, after the flat-length rule, with the length the lip must stay
// below: (b − t·(1 + sin α))/cos α, the c that puts the inner corner of the
// cut end, b − t/2 − c·cos α − t·sin α from the web's mid-line, at t/2.
TEST(FlatLengthRefusal, EverySingleChannelExportRefusesAnInwardLipThatReachesTheWeb)
{
    using G = TGeometryFullSectionLippedChannel;
    struct Case {
        const char *what;
        G geometry;
        const char *english;
        const char *russian;
    };
    // (3.10599 − 0.288929·(1 + sin 60°))/cos 60° = 5.13368;
    // (3.39217 − 0.393923·(1 + sin 60°))/cos 60° = 5.31420.
    const std::vector<Case> cases = {
        {"both 60° lips through the web",
         {41.5432, 0.288929, 3.10599, 3.10599, 13.758, 11.228, 60, 60, 0.686, 0.686, 0.686, 0.686},
         "The tip of lip 1 reaches the web: dimension c1 must be less than 5.1337 cm. Update input data.",
         "Конец отгиба 1 доходит до стенки: размер c1 должен быть меньше 5,1337 см. Откорректируйте данные"},
        {"lip 1 through the web, lip 2 at 90°",
         {44.1433, 0.393923, 3.39217, 15.7193, 14.135, 6.68215, 60, 90, 0.4327, 0.4327, 0.4327, 0.4327},
         "The tip of lip 1 reaches the web: dimension c1 must be less than 5.3142 cm. Update input data.",
         "Конец отгиба 1 доходит до стенки: размер c1 должен быть меньше 5,3142 см. Откорректируйте данные"},
        // 75°, b 4, t 0.3: (4 − 0.3·1.965926)/0.258819 = 13.1761; lip 2 just past it.
        {"lip 2 at 75° just past its limit", {45, 0.3, 6, 4, 2, 13.18, 90, 75, 0.3, 0.3, 0.3, 0.3},
         "The tip of lip 2 reaches the web: dimension c2 must be less than 13.1761 cm. Update input data.",
         "Конец отгиба 2 доходит до стенки: размер c2 должен быть меньше 13,1761 см. Откорректируйте данные"},
    };
    for (const Case &c : cases)
        for (const NamedCall<G> &call : singleCalls()) {
            SCOPED_TRACE(std::string(c.what) + " / " + call.name);
            const Outcome o = run(call, c.geometry);
            EXPECT_EQ(o.error, "");
            ASSERT_EQ(o.messages.size(), 1u);
            const std::string &text = o.messages.front();
            EXPECT_EQ(text.rfind("Lipped Channel. Calculation of the effective section properties:\n", 0), 0u) << text;
            EXPECT_NE(text.find(c.english), std::string::npos) << text;
            EXPECT_NE(text.find(c.russian), std::string::npos) << text;
            EXPECT_TRUE(o.effectiveUntouched);
        }
    // Just short of the limit the lip is not refused.
    for (const NamedCall<G> &call : singleCalls()) {
        SCOPED_TRACE(call.name);
        const Outcome o = run(call, {45, 0.3, 6, 4, 2, 13.17, 90, 75, 0.3, 0.3, 0.3, 0.3});
        for (const std::string &m : o.messages)
            EXPECT_EQ(m.find("reaches the web"), std::string::npos) << m;
    }
}

// ---- the back-to-back lipped channel -----------------------------------------

std::vector<NamedCall<TGeometryDoubleLippedChannel>> pairCalls()
{
    using G = TGeometryDoubleLippedChannel;
    std::vector<NamedCall<G>> calls;
    const auto stress = [](const G &g) {
        DoubleInputs in;
        in.geometry = g;
        in.SigmaComEd = 20.0;
        return in;
    };
    for (Variant v : {Variant::Detailed, Variant::EC, Variant::SP}) {
        const std::string suffix = variantName(v);
        calls.push_back({"UniformComp " + suffix, [=](const G &g) {
                             const DoubleOutputs o = doubleUniformCompression(v, stress(g));
                             return effectiveUntouched(o) && !untouched(o.gross);
                         }});
        calls.push_back({"BendX " + suffix,
                         [=](const G &g) { return effectiveUntouched(doubleMajorAxisBending(v, stress(g))); }});
    }
    for (Interface i : {Interface::Detailed, Interface::Record})
        calls.push_back({i == Interface::Detailed ? "EM" : "EM_41", [=](const G &g) {
                             DoubleActionInputs in;
                             in.geometry = g;
                             in.N = 20.0;
                             in.Ecc = 1.0;
                             return effectiveUntouched(doubleEccentricForce(i, in));
                         }});
    // These AISI calls (E 20339.5, F 35) once divided by the lip's zero flat width.
    calls.push_back({"UniformCompAISI", [](const G &g) {
                         DoubleOutputs o;
                         DoubleLippedChannelFullEffSectionUniformCompAISI(&g, 0, &kNoAisiHoles, 20339.5, 0.3, 35.0, 0.0,
                                                                          &o.geom, &o.gross, &o.fullyEffective, &o.eff);
                         return effectiveUntouched(o);
                     }});
    calls.push_back({"BendXAISI", [](const G &g) {
                         DoubleOutputs o;
                         DoubleLippedChannelFullEffSectionBendXAISI(&g, 1, 0, 20339.5, 0.3, 35.0, 0.0, &kNoAisiHoles,
                                                                    &o.geom, &o.gross, &o.fullyEffective, &o.eff);
                         return effectiveUntouched(o);
                     }});
    calls.push_back(netSectionCall(DoubleLippedChannelNetSectionProperties));
    calls.push_back(effectiveNetCall(DoubleLippedChannelEffNetSectionProperties));
    return calls;
}

TEST(FlatLengthRefusal, EveryPairExportRefusesAFlatPartOfNoLength)
{
    // r = 0.2, t = 0.3: every corner takes 0.5 of each plate.
    const std::vector<RefusedCase<TGeometryDoubleLippedChannel>> cases = {
        {"lip of cg = r + t", {20, 0.3, 7.5, 0.5, 0.2, 1}, "the lip", "c", "0.5", "0"},
        {"lip negative", {20, 0.3, 7.5, 0.4, 0.2, 1}, "the lip", "c", "0.5", "-0.1"},
        {"flange zero", {20, 0.3, 1.0, 0.6, 0.2, 1}, "the flange", "b", "1", "0"},
        {"web zero", {1.0, 0.3, 7.5, 2.0, 0.2, 1}, "the web", "h", "1", "0"},
        {"far negative", {4.0, 0.4, 2.0, 0.5, 1.0, 1}, "the flange", "b", "2.8", "-0.8"},
    };
    expectRefusedEverywhere(cases, pairCalls());
    expectNoFlatLengthRefusal<TGeometryDoubleLippedChannel>({{20, 0.3, 7.5, 0.55, 0.2, 1}}, pairCalls());
}


} // namespace
} // namespace korvane::test
