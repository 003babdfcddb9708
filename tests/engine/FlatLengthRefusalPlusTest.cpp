// The flat-length refusal of the channels with double-bent lips, single and
// back to back (see FlatLengthRefusalTest.cpp).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DoublePlusExportCalls.h"
#include "PlusExportCalls.h"
#include "FlatLengthRefusal.h"

namespace korvane::test {
namespace {

using namespace flatlength;

// ---- the channel with double-bent lips ------------------------------------------

std::vector<NamedCall<TGeometryFullSectionLippedChannelPLUS>> plusCalls()
{
    using G = TGeometryFullSectionLippedChannelPLUS;
    std::vector<NamedCall<G>> calls;
    PlusInputs in;
    // Only SigmaComEd is set on PlusInputs; each case lambda below copies `in` by value, so every
    // EC, SP and detailed call runs at the same 20.0 stress.
    in.SigmaComEd = 20.0;
    // Each entry of kPlusCases adds three calls (EC, SP, detailed), so the list holds three per
    // case plus the five fixed calls that follow.
    for (const PlusCase &c : kPlusCases) {
        calls.push_back({std::string(c.name) + " EC", [c, in](const G &g) {
                             const PlusOutputs o = callPlus(c.ec, g, in);
                             // The EC call also requires the gross record to have moved off the
                             // sentinel, so the refusal must come after the gross section is
                             // written; a call that refused before writing gross fails here.
                             return effectiveUntouched(o) && !untouched(o.gross);
                         }});
        calls.push_back(
            {std::string(c.name) + " SP", [c, in](const G &g) { return effectiveUntouched(callPlus(c.sp, g, in)); }});
        calls.push_back({std::string(c.name) + " detailed",
                         [c, in](const G &g) { return effectiveUntouched(callPlusDetailed(c.detailed, g, in)); }});
    }
    calls.push_back({"CompNc", [](const G &g) {
                         PlusOutputs o;
                         // plate starts at kSentinelFlag so the check below can tell whether the
                         // export wrote it; a refused call must leave it as set, like the
                         // effective outputs.
                         int32_t plate = kSentinelFlag;
                         LippedChannelPLUSFullEffSectionCompNc(&g, 1, &o.gross, 21000.0, 0.3, 20.0, 35.0, 1.0, 0.0,
                                                               &o.geom, &plate, nullptr, nullptr, nullptr, nullptr,
                                                               &o.fullyEffective, &o.eff);
                         return effectiveUntouched(o) && plate == kSentinelFlag;
                     }});
    calls.push_back({"EM_EC", [](const G &g) {
                         PlusOutputs o;
                         LippedChannelPLUSFullEffSectionEM_EC(&g, 1, &o.gross, 21000.0, 0.3, 20.0, 1.0, 0.0, 35.0, 1.0,
                                                              0.0, &o.geom, &o.fullyEffective, &o.eff);
                         return effectiveUntouched(o);
                     }});
    calls.push_back({"BendMx", [](const G &g) {
                         PlusOutputs o;
                         // G2 and F alias o.gross and o.eff, so the long argument list writes
                         // straight into the records that effectiveUntouched(o) reads afterwards.
                         auto &G2 = o.gross;
                         auto &F = o.eff;
                         LippedChannelPLUSFullEffSectionBendMx(
                             &g, 1, &G2.AAg, 21000.0, 0.3, 100.0, 35.0, 1.0, 0.0, &G2.XXcgg, &G2.YYcgg, &G2.IIxg,
                             &G2.IIyg, &G2.YYdown, &G2.YYup, &G2.XXgleft, &G2.XXgright, &G2.zz0g, &G2.iiixg,
                             &G2.iiiyg, &G2.WWxgdown, &G2.WWxgup, &G2.WWygleft, &G2.WWygright, &G2.IIxy,
                             &G2.AlfaGRADUS, &G2.IImax, &G2.IImin, &G2.iiimax, &G2.iiimin, &G2.IIt, &G2.WWt, &G2.IIw,
                             &G2.wwmax, &G2.WWw, &G2.IIp, &G2.Xci, &G2.YYci, &G2.XXci, &G2.lc, &G2.weight, &o.geom,
                             &o.fullyEffective, &F.AAeff, &F.XXceff, &F.YYceff, &F.IIxeff, &F.IIyeff, &F.YYdowneff,
                             &F.YYupeff, &F.XXlefteff, &F.XXrighteff, &F.iiixeff, &F.iiiyeff, &F.zz0eff,
                             &F.WWxdowneff, &F.WWxupeff, &F.WWylefteff, &F.WWyrighteff, &F.eeNx, &F.eeNy);
                         // Only the effective side is checked here; unlike the EC calls, gross is
                         // not required to change.
                         return effectiveUntouched(o);
                     }});
    // The shared helpers pass kNoHoles and zero for the remaining arguments, and count a call as
    // untouched only if the net record or the area still holds the sentinel.
    calls.push_back(netSectionCall(LippedChannelPLUSNetSectionProperties));
    calls.push_back(effectiveNetCall(LippedChannelPLUSEffNetSectionProperties));
    // The list is built afresh on each call; the test below builds it twice, once for the refused
    // cases and once for the accepted section.
    return calls;
}

// expectRefusedEverywhere runs each of the seven cases against every call, and each pair must give
// exactly one message and no arithmetic error.
TEST(FlatLengthRefusal, EveryPlusExportRefusesAFlatPartOfNoLength)
{
    // r = 0.3, t = 0.2: a right-angled corner takes ro = 0.5 of each plate;
    // the lip–return corner of Alfa 90 takes tan 45°·ro = 0.5 of the lip and
    // of the return, so the lip needs more than 1.0 and the return more than
    // 0.5. The dialog's lower bound of the return, dg = r, leaves −t.
    const std::vector<RefusedCase<TGeometryFullSectionLippedChannelPLUS>> cases = {
        {"return 1 at dg = r", {20, 0.2, 7, 7, 2, 2, 0.3, 1.0, 90, 90, 0.3}, "return 1", "d1", "0.5", "-0.2"},
        {"return 2 zero", {20, 0.2, 7, 7, 2, 2, 1.0, 0.5, 90, 90, 0.3}, "return 2", "d2", "0.5", "0"},
        // Alfa 120: the corner bends by 60°, tan 30°·0.5 = 0.2887
        {"inclined return 2", {20, 0.2, 7, 7, 2, 2, 1.0, 0.25, 90, 120, 0.3}, "return 2", "d2", "0.2887", "-0.0387"},
        {"lip 1 zero", {20, 0.2, 7, 7, 1.0, 2, 1.0, 1.0, 90, 90, 0.3}, "lip 1", "c1", "1", "0"},
        {"flange 2 zero", {20, 0.2, 7, 1.0, 2, 2, 1.0, 1.0, 90, 90, 0.3}, "flange 2", "b2", "1", "0"},
        {"web zero", {1.0, 0.2, 7, 7, 2, 2, 1.0, 1.0, 90, 90, 0.3}, "the web", "h", "1", "0"},
        {"far negative", {6, 0.4, 2.0, 2.0, 0.5, 0.5, 0.3, 0.3, 120, 120, 1.0}, "flange 1", "b1", "2.8", "-0.8"},
    };
    expectRefusedEverywhere(cases, plusCalls());
    // Return 1 of 0.55 at Alfa 90 against its 0.5 limit leaves 0.05; return 2 of 0.3 at Alfa 120
    // against 0.2887 leaves about 0.0113. Both are short but positive, so no flat-part message may
    // appear.
    expectNoFlatLengthRefusal<TGeometryFullSectionLippedChannelPLUS>(
        {{20, 0.2, 7, 7, 2, 2, 0.55, 0.3, 90, 120, 0.3}}, plusCalls());
}

// ---- the back-to-back channel with double-bent lips ------------------------------

std::vector<NamedCall<TGeometryDoubleLippedChannelPLUS>> doublePlusCalls()
{
    using G = TGeometryDoubleLippedChannelPLUS;
    std::vector<NamedCall<G>> calls;
    PlusInputs in;
    in.SigmaComEd = 20.0;
    // Each name is paired with one DoublePlusRecordExport, so a single loop builds the four record
    // calls.
    const std::pair<const char *, DoublePlusRecordExport> records[] = {
        {"UniformCompEC", DoubleLippedChannelPLUSFullEffSectionUniformCompEC},
        {"UniformCompSP", DoubleLippedChannelPLUSFullEffSectionUniformCompSP},
        {"BendXEC", DoubleLippedChannelPLUSFullEffSectionBendXEC},
        {"BendXSP", DoubleLippedChannelPLUSFullEffSectionBendXSP},
    };
    for (const auto &[name, fn] : records)
        calls.push_back({name, [fn, in](const G &g) {
                             const DoublePlusOutputs o = callDoublePlus(fn, g, in);
                             // As for the single channel's EC calls, gross must have been written
                             // before the refusal.
                             return effectiveUntouched(o) && !untouched(o.gross);
                         }});
    calls.push_back({"UniformComp detailed", [in](const G &g) {
                         const DoublePlusOutputs o = callUniformDetailed(g, in);
                         // This passes when the geometry record is unwritten or when the flag
                         // still holds kSentinelFlag, so one of the two left as set is enough.
                         return untouched(o.geom) || o.fullyEffective == kSentinelFlag;
                     }});
    calls.push_back({"BendX detailed", [in](const G &g) {
                         // upper starts at kSentinel, and the call passes only if it no longer
                         // holds kSentinel afterwards while the effective outputs stay as set.
                         double upper = kSentinel;
                         return effectiveUntouched(callBendDetailed(g, in, upper)) && upper != kSentinel;
                     }});
    calls.push_back({"EM_41", [](const G &g) {
                         DoublePlusOutputs o;
                         DoubleLippedChannelPLUSFullEffSectionEM_41(&g, 1, &o.gross, 21000.0, 0.3, 20.0, 1.0, 0.0, 35.0,
                                                                    1.0, 0.0, &o.geom, &o.fullyEffective, &o.eff);
                         return effectiveUntouched(o);
                     }});
    calls.push_back(netSectionCall(DoubleLippedChannelPLUSNetSectionProperties));
    calls.push_back(effectiveNetCall(DoubleLippedChannelPLUSEffNetSectionProperties));
    return calls;
}

// The same r = 0.3 and t = 0.2 give the return a 0.5 limit at 90° and the lip, flange and web a
// limit of 1, the corner taken at each end.
TEST(FlatLengthRefusal, EveryDoublePlusExportRefusesAFlatPartOfNoLength)
{
    // r = 0.3, t = 0.2 as above.
    const std::vector<RefusedCase<TGeometryDoubleLippedChannelPLUS>> cases = {
        {"return at dg = r", {20, 0.2, 7, 2, 0.3, 90, 0.3, 1}, "the return", "d", "0.5", "-0.2"},
        {"lip zero", {20, 0.2, 7, 1.0, 1.0, 90, 0.3, 1}, "the lip", "c", "1", "0"},
        {"flange zero", {20, 0.2, 1.0, 2, 1.0, 90, 0.3, 1}, "the flange", "b", "1", "0"},
        {"web zero", {1.0, 0.2, 7, 2, 1.0, 90, 0.3, 1}, "the web", "h", "1", "0"},
        {"far negative", {6, 0.4, 2.0, 0.5, 0.3, 120, 1.0, 1}, "the flange", "b", "2.8", "-0.8"},
    };
    expectRefusedEverywhere(cases, doublePlusCalls());
    // A return of 0.55 against its 0.5 limit leaves a flat part of 0.05, short but positive, so no
    // flat-part message may appear.
    expectNoFlatLengthRefusal<TGeometryDoubleLippedChannelPLUS>({{20, 0.2, 7, 2, 0.55, 90, 0.3, 1}},
                                                                doublePlusCalls());
}

} // namespace
} // namespace korvane::test
