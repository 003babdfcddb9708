// Every AISI S100 export on every kind of section the profile dialog
// accepts: heights, thicknesses, radii and lip angles over their ranges,
// lips up to h/3, flange ratios bg2/bg1 from 0.3 to 3, stresses up to
// 45 kN/cm². Each call ends in a value (finite effective properties) or in
// the refusal of a lip beyond the edge-stiffener range of B4 — exactly where
// D/w > 0.8 for a flange the procedure treats as stiffened — or in the
// refusal of a flat part of zero or less (a lip shorter than its bend, a
// flange narrower than its two bends), and never in an arithmetic error. An
// inward lip reaching the web is left out (refused by its own rule).
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "Korvane.h"

namespace {

using namespace korvane::test;

constexpr double kPi = 3.14159265358979323846;
constexpr double kE = 20300.0, kNu = 0.3;

// S100 B4: D the overall lip depth, w the flat width of the flange.
double flatFlange(double bg, double tg, double rWeb, double rLip, double alfa)
{
    const double turn = kPi - alfa * kPi / 180.0;
    return bg - (rWeb + tg) - std::tan(turn / 2.0) * (rLip + tg);
}

bool beyondRange(double D, double w) { return D > 0.8 * w; }

// The flat length of a lip: its depth less the bend, L = c − tan(φ/2)·(r + t).
double flatLip(double tg, double cg, double r, double alfa)
{
    const double turn = kPi - alfa * kPi / 180.0;
    return cg - std::tan(turn / 2.0) * (r + tg);
}

// A lip or a flange with no flat part: refused by the flat-length rule.
bool noFlatPart(double bg, double tg, double cg, double r, double alfa)
{
    return flatLip(tg, cg, r, alfa) <= 0.0 || flatFlange(bg, tg, r, r, alfa) <= 0.0;
}

// Within rounding of no flat part: left out, either answer is right there.
bool nearNoFlatPart(double bg, double tg, double cg, double r, double alfa)
{
    return std::fabs(flatLip(tg, cg, r, alfa)) < 1e-9 || std::fabs(flatFlange(bg, tg, r, r, alfa)) < 1e-9;
}

// An inward lip whose cut end's inner corner comes within t/2 of the web's
// mid-line: refused by the lip-reach rule (its own tests), left out here.
bool lipPastTheWeb(double bg, double tg, double cg, double alfa)
{
    if (alfa >= 90.0)
        return false;
    const double a = alfa * kPi / 180.0;
    return bg - cg * std::cos(a) - tg * (1.0 + std::sin(a)) <= 1e-9;
}

bool finite(const TEffSectionPropertiesSingle &e)
{
    return std::isfinite(e.AAeff) && e.AAeff > 0 && std::isfinite(e.XXceff) && std::isfinite(e.IIxeff)
        && std::isfinite(e.IIyeff) && std::isfinite(e.WWxupeff) && std::isfinite(e.WWylefteff)
        && std::isfinite(e.WWyrighteff);
}

bool finite(const TEffSectionPropertiesDouble &e)
{
    return std::isfinite(e.AAeff) && e.AAeff > 0 && std::isfinite(e.IIxeff) && std::isfinite(e.IIyeff)
        && std::isfinite(e.WWxupeff) && std::isfinite(e.WWyeff);
}

bool namesTheLimit(const std::string &text) { return text.find("D/w > 0.8") != std::string::npos; }
bool namesTheFlatPart(const std::string &text) { return text.find("The flat part of") != std::string::npos; }

enum class Expect { Value, LipRefusal, FlatRefusal };

// The outcome of one call: an arithmetic error's text, the messages, and
// whether the outputs are finite.
struct Outcome {
    std::string error;
    std::vector<std::string> messages;
    bool finiteValue = false;
};

template <class Call>
Outcome outcomeOf(Call &&call)
{
    Outcome o;
    MessageCapture capture;
    try {
        o.finiteValue = call();
    } catch (const korvane::ArithmeticError &e) {
        o.error = e.what();
    }
    for (const CapturedMessage &m : capture.messages())
        o.messages.push_back(m.text);
    return o;
}

// A value, or (where expected) the one refusal naming the limit or the part
// with no flat length.
void expectValueOrRefusal(const Outcome &o, Expect expected, const std::string &where, int &refusals)
{
    EXPECT_EQ(o.error, "") << where;
    if (expected != Expect::Value) {
        ++refusals;
        EXPECT_EQ(o.messages.size(), 1u) << where;
        if (!o.messages.empty()) {
            const bool named = expected == Expect::FlatRefusal ? namesTheFlatPart(o.messages.front())
                                                               : namesTheLimit(o.messages.front());
            EXPECT_TRUE(named) << where << o.messages.front();
        }
    } else {
        EXPECT_TRUE(o.messages.empty()) << where << (o.messages.empty() ? "" : o.messages.front());
        EXPECT_TRUE(o.finiteValue) << where;
    }
}

void expectValueOrRefusal(const Outcome &o, bool lipRefusalExpected, const std::string &where, int &refusals)
{
    expectValueOrRefusal(o, lipRefusalExpected ? Expect::LipRefusal : Expect::Value, where, refusals);
}

using SingleExport = void (*)(const TGeometryFullSectionLippedChannel *, uint8_t, const THoleDataAISI *, double,
                              double, double, double, TGrossSectionPropertiesSingle *, TEffGeometryLippedChannel *,
                              int32_t *, TEffSectionPropertiesSingle *);

TEST(AisiSectionSweep, EverySingleChannelTheDialogAcceptsEndsInAValueOrTheNamedRefusal)
{
    const THoleDataAISI noHoles{0, 1.4, 4.0, 50.0, 0};
    struct Minor {
        const char *name;
        SingleExport fn;
        bool stiffened1, stiffened2; // flanges treated by B4
    };
    const Minor exports[] = {
        {"UniformCompAISI", LippedChannelFullEffSectionUniformCompAISI, true, true},
        {"BendYcomprLipAISI", LippedChannelFullEffSectionBendYcomprLipAISI, false, false},
        {"BendYcomprWebAISI", LippedChannelFullEffSectionBendYcomprWebAISI, false, false},
        {"BendYcomprWebAISI_", LippedChannelFullEffSectionBendYcomprWebAISI_, false, false},
    };
    int refusals = 0, calls = 0, flatRefusals = 0;
    for (double hg : {8.0, 20.0, 45.0})
        for (double tg : {0.07, 0.2, 0.4})
            for (double bg1 : {3.0, 7.5, 20.0})
                for (double ratio : {0.3, 0.6, 1.0, 2.0, 3.0}) {
                    const double bg2 = bg1 * ratio;
                    if (bg2 < 3.0 || bg2 > 20.0)
                        continue;
                    for (double lipShare : {0.5 / 8.0, 1.0 / 6.0, 1.0 / 3.0})
                        for (double alfa : {60.0, 90.0, 120.0})
                            for (double r : {0.05, 1.0})
                                for (double F : {5.0, 35.0}) {
                                    const double cg = std::max(0.5, lipShare * hg);
                                    if (lipPastTheWeb(bg1, tg, cg, alfa) || lipPastTheWeb(bg2, tg, cg, alfa)
                                        || nearNoFlatPart(bg1, tg, cg, r, alfa) || nearNoFlatPart(bg2, tg, cg, r, alfa))
                                        continue;
                                    const bool noFlat = noFlatPart(bg1, tg, cg, r, alfa) || noFlatPart(bg2, tg, cg, r, alfa);
                                    if (noFlat)
                                        ++flatRefusals;
                                    const TGeometryFullSectionLippedChannel g{hg, tg, bg1, bg2, cg, cg, alfa, alfa,
                                                                              r, r, r, r};
                                    const bool beyond1 = beyondRange(cg, flatFlange(bg1, tg, r, r, alfa));
                                    const bool beyond2 = beyondRange(cg, flatFlange(bg2, tg, r, r, alfa));
                                    const std::string where = "h " + std::to_string(hg) + " t " + std::to_string(tg)
                                        + " b " + std::to_string(bg1) + "/" + std::to_string(bg2) + " c "
                                        + std::to_string(cg) + " α " + std::to_string(alfa) + " r "
                                        + std::to_string(r) + " F " + std::to_string(F) + " ";
                                    for (const Minor &m : exports) {
                                        const Outcome o = outcomeOf([&] {
                                            TGrossSectionPropertiesSingle gross{};
                                            TEffGeometryLippedChannel geom{};
                                            int32_t full = -1;
                                            TEffSectionPropertiesSingle eff{};
                                            m.fn(&g, 0, &noHoles, kE, kNu, F, 0.0, &gross, &geom, &full, &eff);
                                            return finite(eff) && (full == 0 || full == 1);
                                        });
                                        ++calls;
                                        const Expect e = noFlat ? Expect::FlatRefusal
                                            : (m.stiffened1 && beyond1) || (m.stiffened2 && beyond2) ? Expect::LipRefusal
                                                                                                     : Expect::Value;
                                        expectValueOrRefusal(o, e, where + m.name, refusals);
                                    }
                                    const Outcome o = outcomeOf([&] {
                                        TGrossSectionPropertiesSingle gross{};
                                        TEffGeometryLippedChannelBend geom{};
                                        int32_t full = -1;
                                        TEffSectionPropertiesSingle eff{};
                                        LippedChannelFullEffSectionBendXAISI(&g, 1, 0, kE, kNu, F, 0.0, &noHoles,
                                                                             &gross, &geom, &full, &eff);
                                        return finite(eff) && (full == 0 || full == 1);
                                    });
                                    ++calls;
                                    expectValueOrRefusal(o, noFlat ? Expect::FlatRefusal
                                                             : beyond2 ? Expect::LipRefusal : Expect::Value,
                                                         where + "BendXAISI", refusals);
                                }
                }
    // The sweep reaches both refusals and, mostly, values.
    EXPECT_GT(flatRefusals, 0);
    EXPECT_GT(refusals, 0);
    EXPECT_LT(refusals, calls / 2);
}

TEST(AisiSectionSweep, EveryPairTheDialogAcceptsEndsInAValueOrTheNamedRefusal)
{
    const THoleDataAISI noHoles{0, 1.4, 4.0, 50.0, 0};
    int refusals = 0, flatRefusals = 0;
    for (double hg : {8.0, 20.0, 40.0})
        for (double tg : {0.07, 0.2, 0.4})
            for (double bg : {3.0, 7.5, 20.0})
                for (double lipShare : {0.5 / 8.0, 1.0 / 6.0, 1.0 / 3.0})
                    for (double r : {0.1, 1.0})
                        for (double F : {5.0, 35.0}) {
                            const double cg = std::max(0.5, lipShare * hg);
                            if (std::fabs(cg - (r + tg)) < 1e-9) // within rounding of no flat lip
                                continue;
                            const bool noFlat = cg - (r + tg) <= 0.0;
                            flatRefusals += noFlat ? 1 : 0;
                            const TGeometryDoubleLippedChannel g{hg, tg, bg, cg, r, 1.0};
                            const bool beyond = beyondRange(cg, flatFlange(bg, tg, r, r, 90.0));
                            const std::string where = "h " + std::to_string(hg) + " t " + std::to_string(tg) + " b "
                                + std::to_string(bg) + " c " + std::to_string(cg) + " r " + std::to_string(r) + " F "
                                + std::to_string(F) + " ";
                            const auto run = [&](bool bending) {
                                return outcomeOf([&] {
                                    TGrossSectionPropertiesDouble gross{};
                                    TEffGeometryDoubleLippedChannel geom{};
                                    int32_t full = -1;
                                    TEffSectionPropertiesDouble eff{};
                                    if (bending)
                                        DoubleLippedChannelFullEffSectionBendXAISI(&g, 1, 0, kE, kNu, F, 0.0, &noHoles,
                                                                                   &geom, &gross, &full, &eff);
                                    else
                                        DoubleLippedChannelFullEffSectionUniformCompAISI(&g, 0, &noHoles, kE, kNu, F, 0.0,
                                                                                         &geom, &gross, &full, &eff);
                                    return finite(eff) && (full == 0 || full == 1);
                                });
                            };
                            const Expect e = noFlat ? Expect::FlatRefusal : beyond ? Expect::LipRefusal : Expect::Value;
                            expectValueOrRefusal(run(false), e, where + "UniformCompAISI", refusals);
                            expectValueOrRefusal(run(true), e, where + "BendXAISI", refusals);
                        }
    EXPECT_GT(flatRefusals, 0);
    EXPECT_GT(refusals, 0);
}

} // namespace

namespace {

// A lip just inside and just beyond D/w = 0.8 (D the out-to-out lip depth,
// w the flat flange between the bends): the first gives a value, the second
// the refusal before any effective width (Eff untouched), in the exports
// that treat that flange by B4 — uniform compression both flanges, major-axis
// bending flange 2 only. {30, 0.2, 7.5, 7.5, c, c, 90, 90, 0.3 ×4}: w = 6.5.
TEST(AisiRefusals, ALipBeyondTheEdgeStiffenerRangeIsRefusedWithTheLimitNamed)
{
    const THoleDataAISI noHoles{0, 1.4, 4.0, 50.0, 0};
    const double w = 7.5 - 2.0 * (0.3 + 0.2);
    ASSERT_DOUBLE_EQ(w, flatFlange(7.5, 0.2, 0.3, 0.3, 90.0));
    struct Case {
        const char *what;
        double c1, c2;
        bool uniformRefused, bendingRefused;
    };
    const Case cases[] = {
        {"both at 0.799 w", 0.799 * w, 0.799 * w, false, false},
        {"lip 1 at 0.801 w", 0.801 * w, 0.5 * w, true, false}, // flange 1 in tension in bending
        {"lip 2 at 0.801 w", 0.5 * w, 0.801 * w, true, true},
        {"both at h/3", 10.0, 10.0, true, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        const TGeometryFullSectionLippedChannel g{30.0, 0.2, 7.5, 7.5, k.c1, k.c2, 90, 90, 0.3, 0.3, 0.3, 0.3};
        TEffSectionPropertiesSingle eff = sentinelRecord<TEffSectionPropertiesSingle>();
        const Outcome uniform = outcomeOf([&] {
            TGrossSectionPropertiesSingle gross{};
            TEffGeometryLippedChannel geom{};
            int32_t full = -1;
            LippedChannelFullEffSectionUniformCompAISI(&g, 0, &noHoles, kE, kNu, 17.5, 0.0, &gross, &geom, &full, &eff);
            return finite(eff);
        });
        int refusals = 0;
        expectValueOrRefusal(uniform, k.uniformRefused, "uniform", refusals);
        if (k.uniformRefused) {
            EXPECT_EQ(eff.AAeff, kSentinel);
        }
        const Outcome bending = outcomeOf([&] {
            TGrossSectionPropertiesSingle gross{};
            TEffGeometryLippedChannelBend geom{};
            int32_t full = -1;
            TEffSectionPropertiesSingle e{};
            LippedChannelFullEffSectionBendXAISI(&g, 1, 0, kE, kNu, 17.5, 0.0, &noHoles, &gross, &geom, &full, &e);
            return finite(e);
        });
        expectValueOrRefusal(bending, k.bendingRefused, "bending", refusals);
        // Minor-axis bending applies no edge-stiffener rule: never refused.
        const Outcome minor = outcomeOf([&] {
            TGrossSectionPropertiesSingle gross{};
            TEffGeometryLippedChannel geom{};
            int32_t full = -1;
            TEffSectionPropertiesSingle e{};
            LippedChannelFullEffSectionBendYcomprLipAISI(&g, 0, &noHoles, kE, kNu, 17.5, 0.0, &gross, &geom, &full, &e);
            return finite(e);
        });
        expectValueOrRefusal(minor, false, "minor", refusals);
    }
    // The pair: the same limit, and its own family's words.
    for (double share : {0.799, 0.801}) {
        const TGeometryDoubleLippedChannel g{30.0, 0.2, 7.5, share * w, 0.3, 1.0};
        const Outcome o = outcomeOf([&] {
            TGrossSectionPropertiesDouble gross{};
            TEffGeometryDoubleLippedChannel geom{};
            int32_t full = -1;
            TEffSectionPropertiesDouble eff{};
            DoubleLippedChannelFullEffSectionUniformCompAISI(&g, 0, &noHoles, kE, kNu, 17.5, 0.0, &geom, &gross, &full,
                                                             &eff);
            return finite(eff);
        });
        int refusals = 0;
        expectValueOrRefusal(o, share > 0.8, "pair", refusals);
        if (share > 0.8 && !o.messages.empty()) {
            EXPECT_EQ(o.messages.front().rfind("Double Lipped Channel.", 0), 0u);
        }
    }
}

// With the lips compressed the web is in tension and loses its hole; the
// hole data are checked as uniform compression checks them.
TEST(AisiRefusals, MinorAxisHolesWithTheLipsCompressedAreCheckedAsInUniformCompression)
{
    const TGeometryFullSectionLippedChannel g{20.0, 0.15, 7.0, 7.0, 2.0, 2.0, 90, 90, 0.2, 0.2, 0.2, 0.2};
    const std::string outsideLimits =
        "Data about holes along the member does not meet the requirements of the AISI Specification\n"
        "Данные об отверстиях по длине элемента не отвечают требованиям AISI Specification";
    const std::string holeInput = "Input hole parameters or update input data\nВведите данные об отверстиях по длине элемента";
    struct Case {
        const char *what;
        THoleDataAISI holes;
        std::string message; // empty: accepted
    };
    const Case cases[] = {
        {"circular, within B2.2", {0, 3.0, 4.0, 50.0, 0}, ""},
        {"non-circular", {1, 6.0, 10.0, 60.0, 0}, ""},
        {"negative depth, circular", {0, -2.0, 4.0, 50.0, 0}, outsideLimits},
        {"negative depth, non-circular", {1, -2.0, 4.0, 50.0, 0}, outsideLimits},
        {"circular, dh/h above 0.5", {0, 12.0, 4.0, 50.0, 0}, outsideLimits},
        {"unknown type", {3, 3.0, 4.0, 50.0, 0}, holeInput},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        for (SingleExport fn : {LippedChannelFullEffSectionBendYcomprLipAISI, LippedChannelFullEffSectionUniformCompAISI}) {
            MessageCapture capture;
            TGrossSectionPropertiesSingle gross{};
            TEffGeometryLippedChannel geom = sentinelRecord<TEffGeometryLippedChannel>();
            int32_t full = -1;
            TEffSectionPropertiesSingle eff = sentinelRecord<TEffSectionPropertiesSingle>();
            fn(&g, 1, &k.holes, kE, kNu, 30.0, 0.0, &gross, &geom, &full, &eff);
            if (k.message.empty()) {
                EXPECT_TRUE(capture.messages().empty());
                EXPECT_TRUE(finite(eff));
            } else {
                ASSERT_EQ(capture.messages().size(), 1u);
                EXPECT_EQ(capture.messages()[0].text, k.message);
                EXPECT_EQ(eff.AAeff, kSentinel);
            }
        }
    }
    // Accepted, the hole is out of the tension web: h/2 − dh/2 each side.
    const THoleDataAISI slot{1, 6.0, 10.0, 60.0, 0};
    TGrossSectionPropertiesSingle gross{};
    TEffGeometryLippedChannel geom{};
    int32_t full = -1;
    TEffSectionPropertiesSingle eff{};
    LippedChannelFullEffSectionBendYcomprLipAISI(&g, 1, &slot, kE, kNu, 30.0, 0.0, &gross, &geom, &full, &eff);
    const double h = 20.0 - 2.0 * (0.2 + 0.15);
    EXPECT_NEAR(geom.he1, h / 2.0 - 3.0, 1e-12);
    EXPECT_EQ(geom.hi, 6.0);
}

// Strongly unequal flanges with the web compressed: the neutral axis lies
// beyond the narrow flange's lip, which is then wholly on the compressed
// side; F acts at the lip face of the wide flange. Flanges wholly in tension
// (the lips compressed with a neutral axis past the narrow flange's lip)
// stay whole. Every case gives a value.
TEST(AisiRefusals, StronglyUnequalFlangesGiveAValueInEveryMinorAxisCase)
{
    const THoleDataAISI noHoles{0, 1.4, 4.0, 50.0, 0};
    const TGeometryFullSectionLippedChannel g{20.0, 0.2, 7.5, 16.0, 2.0, 2.0, 90, 90, 0.3, 0.3, 0.3, 0.3};
    for (SingleExport fn : {LippedChannelFullEffSectionBendYcomprLipAISI, LippedChannelFullEffSectionBendYcomprWebAISI,
                            LippedChannelFullEffSectionBendYcomprWebAISI_}) {
        TGrossSectionPropertiesSingle gross{};
        TEffGeometryLippedChannel geom{};
        int32_t full = -1;
        TEffSectionPropertiesSingle eff{};
        const Outcome o = outcomeOf([&] {
            fn(&g, 0, &noHoles, kE, kNu, 35.0, 0.0, &gross, &geom, &full, &eff);
            return finite(eff);
        });
        int refusals = 0;
        expectValueOrRefusal(o, false, "unequal", refusals);
        // The flange parts add up to the flat widths or leave an ineffective rest.
        const double w1 = 7.5 - 2.0 * 0.5, w2 = 16.0 - 2.0 * 0.5;
        EXPECT_NEAR(geom.b1e1 + geom.b1i + geom.b1e2, w1, 1e-9);
        EXPECT_NEAR(geom.b2e1 + geom.b2i + geom.b2e2, w2, 1e-9);
        EXPECT_LE(eff.AAeff, gross.AAg * (1.0 + 1e-12));
    }
}

} // namespace

namespace {

// The texts of the refusals an AISI export may give a section of positive
// flat lengths: the B4 lip range and the hole rules (both families' words).
bool isAllowedRefusal(const std::string &text)
{
    const char *const known[] = {
        "D/w > 0.8",
        "Data about holes along the member does not meet the requirements of the AISI Specification",
        "Incorrect data about the holes along the member",
        "Input hole parameters or update input data",
    };
    return std::any_of(std::begin(known), std::end(known),
                       [&](const char *k) { return text.find(k) != std::string::npos; });
}

bool isHoleRefusal(const std::string &text) { return isAllowedRefusal(text) && !namesTheLimit(text); }

// A hole record of the sweep: TypeHole, depth as a share of the flat web
// (negative: that depth in cm), and whether any procedure that reads it must
// refuse it whatever its rule (an unknown type, a negative depth, a
// non-circular hole as deep as the flat web).
struct HoleCase {
    int type;
    double depthShare;
    bool meaningless;
};
const HoleCase kHoleCases[] = {
    {0, 0.2, false}, {0, 0.45, false}, {0, 0.6, false}, {1, 0.3, false}, {1, 0.9, false},
    {1, 1.0, true},  {1, 1.3, true},   {0, 1.3, false}, {0, -1.0, true}, {1, -1.0, true}, {3, 0.3, true},
};

THoleDataAISI holeRecord(const HoleCase &k, double h)
{
    const double dh = k.depthShare < 0.0 ? k.depthShare : k.depthShare * h;
    return {k.type, dh, 4.0, 60.0, 0};
}

// Every AISI export of the single channel over unequal flanges (bg2/bg1
// 0.3–3), lips from their flat-length limit to h/3, lip angles 60–120° (each
// lip its own), F 10–70 kN/cm², with and without holes of either type up to
// beyond the web: a value, or one refusal of the B4 lip range or the hole
// rules — never an arithmetic error. A value has its flange parts ≥ 0 adding
// up to the flat widths (minor axis), web parts ≥ 0 and no more area than
// the gross section. Sections with a flat part (web, flange, lip) of zero or
// less, and inward lips reaching the web, are left out: their refusal
// is the flat-length rule of the gross section.
TEST(AisiSectionSweep, EveryAisiExportOnUnequalFlangesAndHolesEndsInAValueOrAnAllowedRefusal)
{
    const THoleDataAISI noHoles{0, 1.4, 4.0, 50.0, 0};
    struct Export {
        const char *name;
        SingleExport fn; // null: major-axis bending
        bool stiffened1, stiffened2;
        bool minor;
    };
    const Export exports[] = {
        {"UniformCompAISI", LippedChannelFullEffSectionUniformCompAISI, true, true, false},
        {"BendYcomprLipAISI", LippedChannelFullEffSectionBendYcomprLipAISI, false, false, true},
        {"BendYcomprWebAISI", LippedChannelFullEffSectionBendYcomprWebAISI, false, false, true},
        {"BendYcomprWebAISI_", LippedChannelFullEffSectionBendYcomprWebAISI_, false, false, true},
        {"BendXAISI", nullptr, false, true, false},
    };
    const double alfas[][2] = {{60, 60}, {90, 90}, {120, 120}, {60, 120}, {120, 90}};
    int calls = 0, values = 0, holeRefusals = 0, lipRefusals = 0;
    for (double hg : {8.0, 25.8, 45.0})
        for (double tg : {0.07, 0.2, 0.4})
            for (double bg1 : {3.0, 8.0, 17.9})
                for (double ratio : {0.3, 0.6, 1.0, 1.7, 3.0})
                    for (const auto &alfa : alfas)
                        for (double r : {0.05, 0.5, 1.0})
                            for (int lipStep : {0, 1, 2}) {
                                const double bg2 = bg1 * ratio;
                                if (bg2 < 3.0 || bg2 > 20.0)
                                    continue;
                                // Lips from just beyond their flat-length limit (at least the
                                // dialog's 0.5) to h/3; lip 2 one step shorter than lip 1.
                                const auto lip = [&](double a, int step) {
                                    const double turn = kPi - a * kPi / 180.0;
                                    const double low = std::max(0.5, std::tan(turn / 2.0) * (r + tg) + 0.01);
                                    return low + (hg / 3.0 - low) * std::clamp(step, 0, 2) / 2.0;
                                };
                                const double cg1 = lip(alfa[0], lipStep), cg2 = lip(alfa[1], lipStep - 1);
                                // Flanges with no flat part: refused by the flat-length rule,
                                // swept in the tests above.
                                if (lipPastTheWeb(bg1, tg, cg1, alfa[0]) || lipPastTheWeb(bg2, tg, cg2, alfa[1])
                                    || noFlatPart(bg1, tg, cg1, r, alfa[0]) || noFlatPart(bg2, tg, cg2, r, alfa[1]))
                                    continue;
                                const TGeometryFullSectionLippedChannel g{hg, tg, bg1, bg2, cg1, cg2, alfa[0], alfa[1],
                                                                          r, r, r, r};
                                const double w1 = flatFlange(bg1, tg, r, r, alfa[0]);
                                const double w2 = flatFlange(bg2, tg, r, r, alfa[1]);
                                const double h = hg - 2.0 * (r + tg);
                                const bool beyond1 = beyondRange(cg1, w1), beyond2 = beyondRange(cg2, w2);
                                // F over its range, each hole record at one F (in turn).
                                const int holeRuns = 1 + static_cast<int>(std::size(kHoleCases));
                                for (int run = 0; run < holeRuns + 2; ++run) {
                                    const double F = run < 3 ? 10.0 + 30.0 * run : 10.0 + 60.0 * ((run % 3) / 2.0);
                                    const bool holes = run >= 3;
                                    const HoleCase *hole = holes ? &kHoleCases[run - 3] : nullptr;
                                    if (holes && run - 3 >= static_cast<int>(std::size(kHoleCases)))
                                        break;
                                    const THoleDataAISI record = hole ? holeRecord(*hole, h) : noHoles;
                                    const std::string where = "h " + std::to_string(hg) + " t " + std::to_string(tg)
                                        + " b " + std::to_string(bg1) + "/" + std::to_string(bg2) + " c "
                                        + std::to_string(cg1) + "/" + std::to_string(cg2) + " α "
                                        + std::to_string(alfa[0]) + "/" + std::to_string(alfa[1]) + " r "
                                        + std::to_string(r) + " F " + std::to_string(F) + " hole "
                                        + (hole ? std::to_string(record.TypeHole) + "/" + std::to_string(record.DDh)
                                                : std::string("none"))
                                        + " ";
                                    for (const Export &x : exports) {
                                        TGrossSectionPropertiesSingle gross{};
                                        TEffGeometryLippedChannel geom{};
                                        TEffGeometryLippedChannelBend bend{};
                                        int32_t full = -1;
                                        TEffSectionPropertiesSingle eff{};
                                        const Outcome o = outcomeOf([&] {
                                            if (x.fn)
                                                x.fn(&g, holes ? 1 : 0, &record, kE, kNu, F, 0.0, &gross, &geom, &full,
                                                     &eff);
                                            else
                                                LippedChannelFullEffSectionBendXAISI(&g, 1, holes ? 1 : 0, kE, kNu, F,
                                                                                     0.0, &record, &gross, &bend,
                                                                                     &full, &eff);
                                            return finite(eff) && (full == 0 || full == 1);
                                        });
                                        ++calls;
                                        const std::string at = where + x.name;
                                        EXPECT_EQ(o.error, "") << at;
                                        const bool lipRefused = (x.stiffened1 && beyond1) || (x.stiffened2 && beyond2);
                                        if (!o.messages.empty()) {
                                            EXPECT_EQ(o.messages.size(), 1u) << at;
                                            EXPECT_TRUE(isAllowedRefusal(o.messages.front())) << at << o.messages.front();
                                            if (lipRefused) {
                                                EXPECT_TRUE(namesTheLimit(o.messages.front())) << at;
                                                ++lipRefusals;
                                            } else {
                                                EXPECT_TRUE(hole != nullptr && isHoleRefusal(o.messages.front())) << at;
                                                ++holeRefusals;
                                            }
                                            continue;
                                        }
                                        // What must be refused is.
                                        EXPECT_FALSE(lipRefused) << at;
                                        EXPECT_FALSE(hole && hole->meaningless) << at;
                                        EXPECT_TRUE(o.finiteValue) << at;
                                        EXPECT_LE(eff.AAeff, gross.AAg * (1.0 + 1e-9)) << at;
                                        ++values;
                                        if (!x.minor)
                                            continue;
                                        for (double part : {geom.b1e1, geom.b1e2, geom.b1i, geom.b2e1, geom.b2e2,
                                                            geom.b2i, geom.he1, geom.he2})
                                            EXPECT_GE(part, 0.0) << at;
                                        EXPECT_NEAR(geom.b1e1 + geom.b1e2 + geom.b1i, w1, 1e-9 * bg1) << at;
                                        EXPECT_NEAR(geom.b2e1 + geom.b2e2 + geom.b2i, w2, 1e-9 * bg2) << at;
                                    }
                                }
                            }
    // The sweep reaches values and each kind of refusal (lips to h/3 are
    // often beyond D/w = 0.8).
    EXPECT_GT(values, calls / 3);
    EXPECT_GT(holeRefusals, 0);
    EXPECT_GT(lipRefusals, 0);
}

// The pair's two AISI exports over the same ranges (lips from their flat
// length to h/3, F 10–70) and hole records: a value or an allowed refusal.
TEST(AisiSectionSweep, EveryPairAisiExportWithHolesEndsInAValueOrAnAllowedRefusal)
{
    int calls = 0, values = 0, holeRefusals = 0;
    for (double hg : {8.0, 20.0, 40.0})
        for (double tg : {0.07, 0.2, 0.4})
            for (double bg : {3.0, 7.5, 20.0})
                for (double r : {0.1, 0.5, 1.0})
                    for (int lipStep : {0, 1, 2}) {
                        const double low = std::max(0.5, r + tg + 0.01);
                        const double cg = low + (hg / 3.0 - low) * lipStep / 2.0;
                        const double w = flatFlange(bg, tg, r, r, 90.0);
                        if (w <= 0.0)
                            continue;
                        const TGeometryDoubleLippedChannel g{hg, tg, bg, cg, r, 1.0};
                        const double h = hg - 2.0 * (r + tg);
                        const bool beyond = beyondRange(cg, w);
                        const int runs = 3 + static_cast<int>(std::size(kHoleCases));
                        for (int run = 0; run < runs; ++run) {
                            const double F = run < 3 ? 10.0 + 30.0 * run : 40.0;
                            const HoleCase *hole = run >= 3 ? &kHoleCases[run - 3] : nullptr;
                            const THoleDataAISI record = hole ? holeRecord(*hole, h) : THoleDataAISI{0, 1.4, 4.0, 50.0, 0};
                            const std::string where = "h " + std::to_string(hg) + " t " + std::to_string(tg) + " b "
                                + std::to_string(bg) + " c " + std::to_string(cg) + " r " + std::to_string(r) + " F "
                                + std::to_string(F) + " hole " + (hole ? std::to_string(record.TypeHole) + "/" + std::to_string(record.DDh) : std::string("none")) + " ";
                            for (bool bending : {false, true}) {
                                TGrossSectionPropertiesDouble gross{};
                                TEffGeometryDoubleLippedChannel geom{};
                                int32_t full = -1;
                                TEffSectionPropertiesDouble eff{};
                                const Outcome o = outcomeOf([&] {
                                    if (bending)
                                        DoubleLippedChannelFullEffSectionBendXAISI(&g, 1, hole ? 1 : 0, kE, kNu, F, 0.0,
                                                                                   &record, &geom, &gross, &full, &eff);
                                    else
                                        DoubleLippedChannelFullEffSectionUniformCompAISI(&g, hole ? 1 : 0, &record, kE, kNu,
                                                                                         F, 0.0, &geom, &gross, &full, &eff);
                                    return finite(eff) && (full == 0 || full == 1);
                                });
                                ++calls;
                                const std::string at = where + (bending ? "BendXAISI" : "UniformCompAISI");
                                EXPECT_EQ(o.error, "") << at;
                                if (!o.messages.empty()) {
                                    EXPECT_EQ(o.messages.size(), 1u) << at;
                                    EXPECT_TRUE(isAllowedRefusal(o.messages.front())) << at << o.messages.front();
                                    EXPECT_EQ(namesTheLimit(o.messages.front()), beyond) << at;
                                    if (!beyond) {
                                        EXPECT_TRUE(hole != nullptr) << at;
                                        ++holeRefusals;
                                    }
                                    continue;
                                }
                                EXPECT_FALSE(beyond) << at;
                                EXPECT_FALSE(hole && hole->meaningless) << at;
                                EXPECT_TRUE(o.finiteValue) << at;
                                EXPECT_LE(eff.AAeff, gross.AAg * (1.0 + 1e-9)) << at;
                                ++values;
                            }
                        }
                    }
    EXPECT_GT(values, calls / 4); // lips to h/3 on narrow flanges are mostly beyond D/w = 0.8
    EXPECT_GT(holeRefusals, 0);
}

} // namespace

namespace {

// A hole record without meaning — an unknown type, a negative depth, a
// non-circular hole as deep as the flat web or deeper — is refused by every
// AISI export that reads the holes, with its family's hole message and
// before any effective property is written; both major-axis exports too,
// which otherwise read the holes only from dh/h = 0.38 on. A non-circular
// hole just shallower than the web still gives a value where the procedure's
// own limits allow it (uniform compression, minor axis).
TEST(AisiRefusals, AMeaninglessHoleRecordIsRefusedByEveryExportThatReadsTheHoles)
{
    const std::string outsideLimits =
        "Data about holes along the member does not meet the requirements of the AISI Specification\n"
        "Данные об отверстиях по длине элемента не отвечают требованиям AISI Specification";
    const std::string incorrect = "Incorrect data about the holes along the member\n"
                                  "Данные об отверстиях по длине элемента не отвечают требованиям AISI Specification";
    const std::string holeInput = "Input hole parameters or update input data\nВведите данные об отверстиях по длине элемента";
    // Single {20, 0.15, 7, 7, 2, 2, 90, 90, r 0.2}: flat web 20 − 2·0.35 = 19.3;
    // pair {20, 0.15, 7, 2, r 0.2}: the same flat web.
    const TGeometryFullSectionLippedChannel single{20.0, 0.15, 7.0, 7.0, 2.0, 2.0, 90, 90, 0.2, 0.2, 0.2, 0.2};
    const TGeometryDoubleLippedChannel pair{20.0, 0.15, 7.0, 2.0, 0.2, 1.0};
    const double h = 19.3;
    enum Kind { Input, Limits, Value };
    struct Case {
        const char *what;
        THoleDataAISI holes;
        Kind kind; // minor-axis and uniform-compression exports
    };
    const Case cases[] = {
        {"unknown type", {3, 3.0, 4.0, 60.0, 0}, Input},
        {"circular, negative depth", {0, -2.0, 4.0, 60.0, 0}, Limits},
        {"non-circular, negative depth", {1, -2.0, 4.0, 60.0, 0}, Limits},
        {"non-circular, as deep as the flat web", {1, h, 4.0, 60.0, 0}, Limits},
        {"non-circular, deeper than the web", {1, 25.0, 4.0, 60.0, 0}, Limits},
        {"non-circular, just shallower than the web", {1, 0.999 * h, 4.0, 60.0, 0}, Value},
    };
    struct Export {
        const char *name;
        std::function<void(const THoleDataAISI &, TEffSectionPropertiesSingle &, TEffSectionPropertiesDouble &)> call;
        bool webCompressedWords; // "Incorrect data …" for holes outside the limits
        bool major;              // the B2.4 limits refuse any non-circular hole deeper than 0.7·h
    };
    const auto single4 = [&](SingleExport fn) {
        return [&single, fn](const THoleDataAISI &holes, TEffSectionPropertiesSingle &eff, TEffSectionPropertiesDouble &) {
            TGrossSectionPropertiesSingle gross{};
            TEffGeometryLippedChannel geom{};
            int32_t full = -1;
            fn(&single, 1, &holes, kE, kNu, 30.0, 0.0, &gross, &geom, &full, &eff);
        };
    };
    const Export exports[] = {
        {"UniformCompAISI", single4(LippedChannelFullEffSectionUniformCompAISI), false, false},
        {"BendYcomprLipAISI", single4(LippedChannelFullEffSectionBendYcomprLipAISI), false, false},
        {"BendYcomprWebAISI", single4(LippedChannelFullEffSectionBendYcomprWebAISI), true, false},
        {"BendYcomprWebAISI_", single4(LippedChannelFullEffSectionBendYcomprWebAISI_), true, false},
        {"BendXAISI",
         [&](const THoleDataAISI &holes, TEffSectionPropertiesSingle &eff, TEffSectionPropertiesDouble &) {
             TGrossSectionPropertiesSingle gross{};
             TEffGeometryLippedChannelBend geom{};
             int32_t full = -1;
             LippedChannelFullEffSectionBendXAISI(&single, 1, 1, kE, kNu, 30.0, 0.0, &holes, &gross, &geom, &full, &eff);
         },
         false, true},
        {"pair UniformCompAISI",
         [&](const THoleDataAISI &holes, TEffSectionPropertiesSingle &, TEffSectionPropertiesDouble &eff) {
             TGrossSectionPropertiesDouble gross{};
             TEffGeometryDoubleLippedChannel geom{};
             int32_t full = -1;
             DoubleLippedChannelFullEffSectionUniformCompAISI(&pair, 1, &holes, kE, kNu, 30.0, 0.0, &geom, &gross, &full,
                                                              &eff);
         },
         false, false},
        {"pair BendXAISI",
         [&](const THoleDataAISI &holes, TEffSectionPropertiesSingle &, TEffSectionPropertiesDouble &eff) {
             TGrossSectionPropertiesDouble gross{};
             TEffGeometryDoubleLippedChannel geom{};
             int32_t full = -1;
             DoubleLippedChannelFullEffSectionBendXAISI(&pair, 1, 1, kE, kNu, 30.0, 0.0, &holes, &geom, &gross, &full,
                                                        &eff);
         },
         false, true},
    };
    for (const Export &x : exports)
        for (const Case &k : cases) {
            SCOPED_TRACE(std::string(x.name) + ", " + k.what);
            TEffSectionPropertiesSingle single = sentinelRecord<TEffSectionPropertiesSingle>();
            TEffSectionPropertiesDouble twin = sentinelRecord<TEffSectionPropertiesDouble>();
            const Outcome o = outcomeOf([&] {
                x.call(k.holes, single, twin);
                return true;
            });
            EXPECT_EQ(o.error, "");
            const bool isPair = std::string(x.name).rfind("pair", 0) == 0;
            const double aeff = isPair ? twin.AAeff : single.AAeff;
            Kind kind = k.kind;
            if (x.major && kind == Value)
                kind = Limits; // 0.999·h > 0.7·h
            if (kind == Value) {
                EXPECT_TRUE(o.messages.empty());
                EXPECT_TRUE(std::isfinite(aeff) && aeff > 0.0);
                continue;
            }
            ASSERT_EQ(o.messages.size(), 1u);
            const std::string expected = kind == Input ? holeInput : x.webCompressedWords ? incorrect : outsideLimits;
            EXPECT_EQ(o.messages.front(), expected);
            EXPECT_EQ(aeff, kSentinel);
        }
}

} // namespace
