// A seeded random sweep of the single lipped channel over every range of the
// profile window: each drawn section goes through every export of the
// family that a window reaches (the Section task's EC, SP and AISI effective
// sections of the four load conditions with their drawing transforms, the
// column's axial force, its AISI web-compressed section at a given stress
// and its effective net area, the net section) and ends in a value with
// finite, positive areas and moduli or in a named refusal, never in an
// arithmetic error. The AISI web-compressed
// section at F and the same procedure's `_` form at the web-side stress of
// that run describe one stress state where the web-compressed passes settle
// at a fixed point (by the hand calculation of HandCalcAISIMinorAxis.h): the
// `_` form then returns the same section within 1 %. Where they cycle, the
// `_` form is held to its own S100 reference and, where it settles, to the
// web-compressed fixed point of its own section's lip-side stress
// (sweepAisi says why).
//
// The draw is uniform over each range with extra weight at the ends: lips at
// 60° and 120°, the radius at 1.0, flanges and lips just above the length
// their bends take, lips up to h/3, unequal flanges, lips and angles, coatings
// of 0 and up to 0.005 cm; a few flanges at 90° have flat parts down to
// nothing (narrower than the window's 3 cm) for the engine as a library.
// Which sections the window refuses (a plate of no flat part, an inward lip
// that reaches the web) is written out here from the outline, and the engine
// must refuse exactly those, by name. The back-to-back pair of the same
// window page goes through its own exports the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "AisiMinorAxisRuns.h"
#include "EngineTestSupport.h"
#include "Korvane.h"
#include "common/ArithmeticGuard.h"

namespace {

using namespace korvane::test;
namespace hc = handcalc_aisi;

constexpr double kPi = 3.14159265358979323846;
constexpr std::uint64_t kSeed = 20261213;
constexpr int kSections = 4000;

// Moduli of elasticity the main program passes by code, kN/cm².
constexpr double kEurocodeE = 21000.0, kSPE = 20600.0, kAisiE = 20339.5, kNu = 0.3;

// ---- the draw ---------------------------------------------------------------

// Uniform doubles from the raw 64-bit stream (the standard fixes the
// engine's output, not the distributions').
class Draw {
public:
    explicit Draw(std::uint64_t seed) : engine_(seed) {}
    double unit() { return double(engine_() >> 11) * 0x1.0p-53; }
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }
    bool chance(double p) { return unit() < p; }
    // A range with extra weight at its ends.
    double range(double lo, double hi, double endShare = 0.2)
    {
        const double u = unit();
        if (u < endShare / 2)
            return lo;
        if (u < endShare)
            return hi;
        return between(lo, hi);
    }

private:
    std::mt19937_64 engine_;
};

double radians(double degrees) { return degrees * kPi / 180.0; }

// The outer width a plate's bends take: r + t at the web, tan(φ/2)·(r + t)
// at a lip corner of bend φ = 180° − α.
double lipCorner(double t, double r, double alfa) { return std::tan(radians(180.0 - alfa) / 2.0) * (r + t); }
double flangeLimit(double t, double r, double alfa) { return (r + t) + lipCorner(t, r, alfa); }

// The inner corner of a lip's cut end on the sharp outline of the outer
// dimensions: the outer faces of flange and lip meet at b − t/2 from the
// web's mid-line, the lip's outer face runs c from there along
// (−cos α, sin α), and the inner corner lies t along the inward normal
// (−sin α, −cos α). Its distance past the web's inner face (x = t/2).
double innerCornerClearance(double b, double t, double c, double alfa)
{
    const double a = radians(alfa);
    const double outerTipX = (b - t / 2.0) - c * std::cos(a);
    return outerTipX - t * std::sin(a) - t / 2.0;
}

enum class Verdict { Value, NoFlatPart, LipReachesWeb, Either };

struct Section {
    TGeometryFullSectionLippedChannel g{};
    double Tcoat = 0.0;
    Verdict verdict = Verdict::Value;
    std::string text;
};

// The window's verdict: the flat-length rule, then the lip-reach rule;
// within rounding of either limit both answers stand.
Verdict verdictOf(const TGeometryFullSectionLippedChannel &g)
{
    const double r = g.r11, t = g.tg;
    const double flats[] = {g.hg - 2 * (r + t), g.bg1 - flangeLimit(t, r, g.Alfa1), g.bg2 - flangeLimit(t, r, g.Alfa2),
                            g.cg1 - lipCorner(t, r, g.Alfa1), g.cg2 - lipCorner(t, r, g.Alfa2)};
    bool near = false;
    for (double f : flats) {
        if (std::fabs(f) < 1e-9)
            near = true;
        else if (f < 0.0)
            return near ? Verdict::Either : Verdict::NoFlatPart;
    }
    if (near)
        return Verdict::Either;
    for (int side : {1, 2}) {
        const double alfa = side == 1 ? g.Alfa1 : g.Alfa2;
        if (alfa >= 90.0)
            continue;
        const double clear = side == 1 ? innerCornerClearance(g.bg1, t, g.cg1, alfa)
                                       : innerCornerClearance(g.bg2, t, g.cg2, alfa);
        if (std::fabs(clear) < 1e-9)
            return Verdict::Either;
        if (clear < 0.0)
            return Verdict::LipReachesWeb;
    }
    return Verdict::Value;
}

double drawAngle(Draw &d)
{
    const double u = d.unit();
    if (u < 0.25)
        return 60.0;
    if (u < 0.5)
        return 120.0;
    if (u < 0.7)
        return 90.0;
    return d.between(60.0, 120.0);
}

// A flange: uniform over 3..20, or just above the width its bends take
// (most of the flanges the range leaves no flat part move there too).
double drawFlange(Draw &d, double t, double r, double alfa)
{
    const double limit = flangeLimit(t, r, alfa);
    const double justAbove = std::max(3.0, limit * (1.0 + std::pow(10.0, d.between(-6.0, -1.5))));
    if (d.chance(0.3))
        return justAbove;
    const double b = d.range(3.0, 20.0);
    return b <= limit && d.chance(0.7) ? justAbove : b;
}

// A lip: uniform over 0.5..h/3, or just above the length its bend takes.
double drawLip(Draw &d, double h, double t, double r, double alfa)
{
    const double limit = lipCorner(t, r, alfa);
    if (d.chance(0.2))
        return std::min(h / 3.0, std::max(0.5, limit * (1.0 + std::pow(10.0, d.between(-6.0, -1.5)))));
    return d.range(0.5, h / 3.0, 0.3);
}

// The window's verdict and the text that names the section in a failure.
void describe(Section &s)
{
    const TGeometryFullSectionLippedChannel &g = s.g;
    s.verdict = verdictOf(g);
    std::ostringstream text;
    text.precision(17);
    text << "{" << g.hg << ", " << g.tg << ", " << g.bg1 << ", " << g.bg2 << ", " << g.cg1 << ", " << g.cg2 << ", "
         << g.Alfa1 << ", " << g.Alfa2 << ", r " << g.r11 << "} Tcoat " << s.Tcoat;
    s.text = text.str();
}

Section drawSection(Draw &d)
{
    Section s;
    TGeometryFullSectionLippedChannel &g = s.g;
    g.hg = d.range(8.0, 45.0);
    g.tg = d.range(0.07, 0.4);
    const double r = d.chance(0.3) ? 1.0 : d.range(0.05, 1.0);
    g.r11 = g.r12 = g.r21 = g.r22 = r;
    g.Alfa1 = drawAngle(d);
    g.Alfa2 = d.chance(0.5) ? g.Alfa1 : drawAngle(d);
    g.bg1 = drawFlange(d, g.tg, r, g.Alfa1);
    g.bg2 = d.chance(0.4) ? g.bg1 : drawFlange(d, g.tg, r, g.Alfa2);
    if (g.Alfa1 == 90.0 && d.chance(0.1)) // a flat flange of a few hundredths down to nothing
        g.bg1 = 2.0 * (r + g.tg) + d.range(0.0, 0.05);
    if (r + g.tg > 1.1 && d.chance(0.6)) {
        // Under an inward lip the bends of a large radius take more than the
        // least flange: a flat flange of hundredths of a centimetre.
        g.Alfa1 = d.between(60.0, 70.0);
        g.bg1 = std::max(3.0, flangeLimit(g.tg, r, g.Alfa1) * (1.0 + std::pow(10.0, d.between(-6.0, -2.0))));
    }
    g.cg1 = drawLip(d, g.hg, g.tg, r, g.Alfa1);
    g.cg2 = d.chance(0.4) ? g.cg1 : drawLip(d, g.hg, g.tg, r, g.Alfa2);
    s.Tcoat = d.chance(0.4) ? 0.0 : d.between(0.0, 0.005);
    describe(s);
    return s;
}

// ---- one call and what it may end in ------------------------------------------

bool positive(double v) { return std::isfinite(v) && v > 0.0; }

bool goodGross(const TGrossSectionPropertiesSingle &g)
{
    return positive(g.AAg) && positive(g.IIxg) && positive(g.IIyg) && positive(g.WWxgdown) && positive(g.WWxgup)
        && positive(g.WWygleft) && positive(g.WWygright);
}

bool goodEffective(const TEffSectionPropertiesSingle &e)
{
    return positive(e.AAeff) && positive(e.IIxeff) && positive(e.IIyeff) && positive(e.WWxdowneff)
        && positive(e.WWxupeff) && positive(e.WWylefteff) && positive(e.WWyrighteff) && std::isfinite(e.XXceff)
        && std::isfinite(e.YYceff);
}

// The drawing transforms' widths and corner quantities: finite, none
// negative beyond the rounding of a difference (an ineffective part of
// −2e-16 cm).
template <class Record>
bool finiteWidths(const Record &r)
{
    const auto fields = fieldsOf(r);
    return std::all_of(fields.begin(), fields.end(), [](double v) { return std::isfinite(v) && v >= -1e-12; });
}

// A drawing transform's outputs, finite widths.
template <class Transform>
bool drawsFinite(Transform &&transform)
{
    TGeometryEffSectionLippedChannelUni uni{};
    TGeometrySectionLippedChannelAdd add{};
    transform(&uni, &add);
    return finiteWidths(uni) && finiteWidths(add);
}

// The refusals an export may give besides the window's two: the AISI lip
// beyond the edge-stiffener range of B4, the SP reduced-stress form's
// negative reduction factor.
enum class Family { Eurocode, SP, Aisi, Other };

bool allowedOwnRefusal(Family family, const std::string &text)
{
    if (family == Family::Aisi)
        return text.find("D/w > 0.8") != std::string::npos;
    if (family == Family::SP)
        return text.find("The reduction factor is less than zero") != std::string::npos;
    return false;
}

struct Tally {
    int calls = 0, values = 0, flatRefusals = 0, reachRefusals = 0, ownRefusals = 0;
};

// Runs one export under a message capture; call gives whether its outputs
// are a good value.
void expectValueOrNamedRefusal(const Section &s, const std::string &name, Family family,
                               const std::function<bool()> &call, Tally &tally)
{
    SCOPED_TRACE(name + " on " + s.text);
    ++tally.calls;
    std::string error;
    bool good = false;
    MessageCapture capture;
    try {
        good = call();
    } catch (const korvane::ArithmeticError &e) {
        error = e.what();
    }
    EXPECT_EQ(error, "");
    if (!error.empty())
        return;
    const auto &messages = capture.messages();
    if (messages.empty()) {
        EXPECT_TRUE(s.verdict == Verdict::Value || s.verdict == Verdict::Either) << "a value where the window refuses";
        EXPECT_TRUE(good) << "areas and moduli not finite and positive";
        tally.values += good ? 1 : 0;
        return;
    }
    ASSERT_EQ(messages.size(), 1u) << messages.front().text;
    const std::string &text = messages.front().text;
    const bool flat = text.find("The flat part of") != std::string::npos;
    const bool reach = text.find("reaches the web") != std::string::npos;
    if (flat) {
        EXPECT_TRUE(s.verdict == Verdict::NoFlatPart || s.verdict == Verdict::Either) << text;
        ++tally.flatRefusals;
    } else if (reach) {
        EXPECT_TRUE(s.verdict == Verdict::LipReachesWeb || s.verdict == Verdict::Either) << text;
        ++tally.reachRefusals;
    } else {
        EXPECT_TRUE(allowedOwnRefusal(family, text)) << "an unnamed refusal: " << text;
        EXPECT_TRUE(s.verdict == Verdict::Value || s.verdict == Verdict::Either) << text;
        ++tally.ownRefusals;
    }
}

// ---- the exports a window reaches ---------------------------------------------

struct StressCase {
    double fy, gammaM0, sigma;
    int32_t stressMode;
};

using EcSpExport = void (*)(const TGeometryFullSectionLippedChannel *, uint8_t, int32_t, double, double, double,
                            double, double, double, TGrossSectionPropertiesSingle *, TEffGeometryLippedChannel *,
                            int32_t *, TEffSectionPropertiesSingle *);
using EcSpBendExport = void (*)(const TGeometryFullSectionLippedChannel *, uint8_t, int32_t, double, double, double,
                                double, double, double, TGrossSectionPropertiesSingle *,
                                TEffGeometryLippedChannelBend *, int32_t *, TEffSectionPropertiesSingle *);

const THoleDataAISI kNoAisiHoles{0, 1.4, 4.0, 50.0, 0};
const TSectionHoleArrangement kNoHoles{};

template <class GeomRecord>
struct Run {
    TGrossSectionPropertiesSingle gross = sentinelRecord<TGrossSectionPropertiesSingle>();
    GeomRecord geom = sentinelRecord<GeomRecord>();
    int32_t full = -5;
    TEffSectionPropertiesSingle eff = sentinelRecord<TEffSectionPropertiesSingle>();
    bool good() const { return goodGross(gross) && goodEffective(eff) && (full == 0 || full == 1); }
};

void sweepEurocodeAndSP(const Section &s, Draw &d, Tally &tally)
{
    struct Code {
        const char *name;
        Family family;
        double E;
        EcSpExport uniform, lips, web;
        EcSpBendExport bendX;
    };
    const Code codes[] = {
        {"EC", Family::Eurocode, kEurocodeE, LippedChannelFullEffSectionUniformCompEC,
         LippedChannelFullEffSectionBendYcomprLipEC, LippedChannelFullEffSectionBendYcomprWebEC,
         LippedChannelFullEffSectionBendXEC},
        {"SP", Family::SP, kSPE, LippedChannelFullEffSectionUniformCompSP, LippedChannelFullEffSectionBendYcomprLipSP,
         LippedChannelFullEffSectionBendYcomprWebSP, LippedChannelFullEffSectionBendXSP},
    };
    for (const Code &code : codes) {
        StressCase sc;
        sc.fy = d.range(23.5, 45.0);
        sc.gammaM0 = code.family == Family::Eurocode && d.chance(0.3) ? d.between(1.0, 1.5) : 1.0;
        const double cap = code.family == Family::Eurocode ? sc.fy / sc.gammaM0 : sc.fy;
        sc.sigma = d.chance(0.3) ? cap : d.between(0.01, 1.0) * cap;
        sc.stressMode = d.chance(0.5) ? 1 : 0;
        const std::string suffix = std::string(code.name) + " fy " + std::to_string(sc.fy) + " γM0 "
            + std::to_string(sc.gammaM0) + " σ " + std::to_string(sc.sigma) + " mode "
            + std::to_string(sc.stressMode);
        const auto stressCase = [&](const char *what, EcSpExport fn) {
            Run<TEffGeometryLippedChannel> r;
            expectValueOrNamedRefusal(s, std::string(what) + suffix, code.family, [&] {
                fn(&s.g, 1, sc.stressMode, code.E, kNu, sc.fy, sc.gammaM0, sc.sigma, s.Tcoat, &r.gross, &r.geom,
                   &r.full, &r.eff);
                if (!r.good())
                    return false;
                return drawsFinite([&](auto *uni, auto *add) { LippedChannelTransformC(&r.geom, uni, add); });
            }, tally);
            return r;
        };
        const Run<TEffGeometryLippedChannel> uniform = stressCase("UniformComp", code.uniform);
        stressCase("BendYcomprLip", code.lips);
        stressCase("BendYcomprWeb", code.web);
        Run<TEffGeometryLippedChannelBend> bend;
        expectValueOrNamedRefusal(s, "BendX" + suffix, code.family, [&] {
            code.bendX(&s.g, 1, sc.stressMode, code.E, kNu, sc.fy, sc.gammaM0, sc.sigma, s.Tcoat, &bend.gross,
                       &bend.geom, &bend.full, &bend.eff);
            if (!bend.good())
                return false;
            return drawsFinite([&](auto *uni, auto *add) { LippedChannelTransform(&s.g, &bend.geom, uni, add); });
        }, tally);
        // The column: the effective net area of the uniform-compression
        // section, and the axial force (SP 16's force form) up to A·Ry.
        if (uniform.full == 0 || uniform.full == 1) {
            double net = kSentinel;
            expectValueOrNamedRefusal(s, "EffNetSectionProperties after UniformComp" + suffix, Family::Other, [&] {
                LippedChannelEffNetSectionProperties(&s.g, &uniform.geom, &kNoHoles, s.Tcoat, &net);
                return positive(net);
            }, tally);
        }
        if (code.family == Family::SP && uniform.gross.AAg != kSentinel) {
            const double N = d.between(0.02, 1.0) * uniform.gross.AAg * sc.fy;
            Run<TEffGeometryLippedChannel> force;
            expectValueOrNamedRefusal(s, "CompNc N " + std::to_string(N) + suffix, Family::SP, [&] {
                LippedChannelFullEffSectionCompNc(&s.g, 1, &force.gross, code.E, kNu, N, sc.fy, 1.0, s.Tcoat,
                                                  &force.geom, &force.full, &force.eff);
                return force.good();
            }, tally);
        }
    }
}

using AisiExport = MinorExport;

// AAeff and the two minor-axis moduli within 1 % of a reference section.
void expectSameSection(const TEffSectionPropertiesSingle &e, double aeff, double seLeft, double seRight)
{
    EXPECT_NEAR(e.AAeff, aeff, 0.01 * aeff) << "AAeff";
    EXPECT_NEAR(e.WWylefteff, seLeft, 0.01 * seLeft) << "WWylefteff";
    EXPECT_NEAR(e.WWyrighteff, seRight, 0.01 * seRight) << "WWyrighteff";
}
void expectSameSection(const TEffSectionPropertiesSingle &e, const TEffSectionPropertiesSingle &reference)
{
    expectSameSection(e, reference.AAeff, reference.WWylefteff, reference.WWyrighteff);
}
void expectSameSection(const TEffSectionPropertiesSingle &e, const hc::MinorResult &reference)
{
    expectSameSection(e, reference.aeff, reference.seLeft, reference.seRight);
}

// The AISI minor-axis runs and the identity between the web-compressed
// section at F and the `_` form at the web-side stress of that run.
struct Identities {
    int compared = 0, settled = 0, cycles = 0, reverse = 0;
};

void sweepAisi(const Section &s, double F, Tally &tally, Identities &counts)
{
    const std::string suffix = " AISI F " + std::to_string(F);
    const auto minor = [&](const char *what, AisiExport fn, double stress) {
        Run<TEffGeometryLippedChannel> r;
        expectValueOrNamedRefusal(s, std::string(what) + suffix + " at " + std::to_string(stress), Family::Aisi, [&] {
            fn(&s.g, 0, &kNoAisiHoles, kAisiE, kNu, stress, s.Tcoat, &r.gross, &r.geom, &r.full, &r.eff);
            if (!r.good())
                return false;
            return drawsFinite([&](auto *uni, auto *add) { LippedChannelTransformCAISI(&r.geom, uni, add); });
        }, tally);
        return r;
    };
    minor("UniformCompAISI", LippedChannelFullEffSectionUniformCompAISI, F);
    minor("BendYcomprLipAISI", LippedChannelFullEffSectionBendYcomprLipAISI, F);
    for (int32_t mode : {0, 1}) {
        Run<TEffGeometryLippedChannelBend> bend;
        expectValueOrNamedRefusal(s, "BendXAISI mode " + std::to_string(mode) + suffix, Family::Aisi, [&] {
            LippedChannelFullEffSectionBendXAISI(&s.g, mode, 0, kAisiE, kNu, F, s.Tcoat, &kNoAisiHoles, &bend.gross,
                                                 &bend.geom, &bend.full, &bend.eff);
            if (!bend.good())
                return false;
            return drawsFinite([&](auto *uni, auto *add) { LippedChannelTransformAISI(&s.g, &bend.geom, uni, add); });
        }, tally);
    }
    const Run<TEffGeometryLippedChannel> web = minor("BendYcomprWebAISI", LippedChannelFullEffSectionBendYcomprWebAISI, F);
    if (!web.good())
        return;
    const double webStress = F * web.eff.XXlefteff / web.eff.XXrighteff;
    const Run<TEffGeometryLippedChannel> atStress =
        minor("BendYcomprWebAISI_ at the web-side stress", LippedChannelFullEffSectionBendYcomprWebAISI_, webStress);
    if (!atStress.good())
        return;
    ++counts.compared;
    hc::Channel c = handChannel(s.g);
    c.tcoat = s.Tcoat;
    const hc::MinorFixedPoint ref = hc::minorAxisFixedPoint(c, hc::MinorCase::WebCompressed, kAisiE, kNu, F);
    const bool settled = ref.settled && std::isfinite(ref.state.aeff);
    counts.settled += settled ? 1 : 0;
    SCOPED_TRACE("BendYcomprWebAISI_ at " + std::to_string(webStress) + " against BendYcomprWebAISI at "
                 + std::to_string(F) + " on " + s.text + (settled ? " (settles)" : " (no fixed point)"));
    if (settled) {
        expectSameSection(atStress.eff, web.eff);
        return;
    }
    // The web-compressed passes cycle. The run keeps the cycle's state of the
    // smallest lip-side modulus; that state's widths belong to the neutral
    // axis its pass started from and its properties to the one the pass
    // ended at, so the web-side stress of its section is not the stress its
    // web was reduced at, and the `_` form reaches that state at no stress:
    // at this one it settles at a fixed point or runs through a cycle of its
    // own, of which it keeps the state of the smallest web-side modulus, as
    // its stress acts at the web; either lies a few per cent from the kept
    // state (up to 2.6 % above it over 30 seeds, in a field the lip-side
    // ring rule does not choose by). "Never more than 1 % above"
    // holds only between one stress state's answers; here the `_` form is
    // held to its own S100 reference at the same stress, and where that
    // settles, to the web-compressed fixed point at the lip-side stress of
    // its own section: one stress state, one section (S100 B2.3).
    ++counts.cycles;
    const hc::MinorFixedPoint own = hc::minorAxisFixedPoint(c, hc::MinorCase::WebAtStress, kAisiE, kNu, webStress);
    expectSameSection(atStress.eff, own.state);
    if (!own.settled)
        return;
    const double lipStress = webStress * atStress.eff.XXrighteff / atStress.eff.XXlefteff;
    if (!hc::minorAxisFixedPoint(c, hc::MinorCase::WebCompressed, kAisiE, kNu, lipStress).settled)
        return;
    const Run<TEffGeometryLippedChannel> back =
        minor("BendYcomprWebAISI at the lip-side stress of the `_` section", LippedChannelFullEffSectionBendYcomprWebAISI,
              lipStress);
    if (back.good()) {
        ++counts.reverse;
        expectSameSection(atStress.eff, back.eff);
    }
}

void sweepNetSection(const Section &s, Tally &tally)
{
    TNetSectionPropertiesSingle net = sentinelRecord<TNetSectionPropertiesSingle>();
    expectValueOrNamedRefusal(s, "NetSectionProperties", Family::Other, [&] {
        LippedChannelNetSectionProperties(&s.g, &kNoHoles, &net, 0.0, 0.0, s.Tcoat);
        return positive(net.AAnet) && positive(net.IIxnet) && positive(net.IIynet) && positive(net.WWxdownnet)
            && positive(net.WWxupnet) && positive(net.WWyleftnet) && positive(net.WWyrightnet);
    }, tally);
}

TEST(LippedWindowSweep, EverySectionTheWindowRangesAllowEndsInAValueOrANamedRefusalAndTheWebFormsAgree)
{
    Draw d(kSeed);
    Tally tally;
    Identities identities;
    int refusedSections = 0;
    for (int i = 0; i < kSections; ++i) {
        const Section s = drawSection(d);
        refusedSections += s.verdict == Verdict::Value ? 0 : 1;
        sweepEurocodeAndSP(s, d, tally);
        sweepAisi(s, d.range(1.0, 45.0), tally, identities);
        sweepNetSection(s, tally);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "stopped at section " << i << ": " << s.text;
            break;
        }
    }
    // The sweep reaches both window refusals, and mostly values, and
    // compares the two web forms mostly where the passes settle.
    EXPECT_GT(tally.flatRefusals, 0);
    EXPECT_GT(tally.reachRefusals, 0);
    EXPECT_GT(tally.values, tally.calls / 2);
    EXPECT_GT(identities.settled, identities.compared / 2);
    std::cout << "calls " << tally.calls << ", values " << tally.values << ", flat " << tally.flatRefusals
              << ", reach " << tally.reachRefusals << ", own " << tally.ownRefusals << ", sections refused "
              << refusedSections << "/" << kSections << ", identities " << identities.compared << " (settled "
              << identities.settled << ", cycles " << identities.cycles << ", of them back at the lip-side stress "
              << identities.reverse << ")\n";
}

// Four sections drawn from the window at random and kept: two whose
// compression lip lies, flat part and all, below the gross neutral axis in
// major-axis bending, and two whose web-compressed passes cycle at F 45
// with the `_` form at their web-side stress 1.4 % and 2.3 % above the
// kept state.
TEST(LippedWindowSweep, SectionsWithALipBelowTheAxisOrCyclingPassesPassTheSameChecks)
{
    struct Fixed {
        TGeometryFullSectionLippedChannel g;
        double Tcoat, F;
    };
    const double r = 0.157453164677404;
    const Fixed fixed[] = {
        {{8, 0.33581873803259138, 3.6400477069689656, 20, 2.3021128403554756, 2.6666666666666665,
          60.273083621482158, 60, 1, 1, 1, 1},
         0.0, 33.484819},
        {{8, 0.38080559628203026, 3.8497506222632309, 19.926978573279978, 2.5689825885251949, 2.5689825885251949, 60,
          60, 1, 1, 1, 1},
         0.0011126314088245048, 45.0},
        {{38.652636023774733, 0.07, 5.7789458446108455, 5.7789458446108455, 1.0700943539097074, 12.88421200792491, 90,
          90, 1, 1, 1, 1},
         0.0, 45.0},
        {{37.686633377611997, 0.092014892252785752, 8.2861565555044265, 8.2861565555044265, 6.2786777042778388,
          12.562211125870666, 60, 120, r, r, r, r},
         0.00043948576192623211, 45.0},
    };
    Tally tally;
    Identities identities;
    for (const Fixed &f : fixed) {
        Section s;
        s.g = f.g;
        s.Tcoat = f.Tcoat;
        describe(s);
        ASSERT_EQ(s.verdict, Verdict::Value) << s.text;
        sweepAisi(s, f.F, tally, identities);
    }
    // Values, or the lip beyond B4's range where both flanges are stiffened.
    EXPECT_EQ(tally.values + tally.ownRefusals, tally.calls);
    EXPECT_EQ(identities.cycles, 2);
    EXPECT_EQ(identities.reverse, 2);
}

// ---- the back-to-back pair ------------------------------------------------------

struct Pair {
    TGeometryDoubleLippedChannel g{};
    double Tcoat = 0.0;
    Verdict verdict = Verdict::Value;
    std::string text;
};

// The pair's plates meet at right angles: the web and the flange take r + t
// at each end, the lip at its corner.
Pair drawPair(Draw &d)
{
    Pair p;
    TGeometryDoubleLippedChannel &g = p.g;
    g.hg = d.range(8.0, 40.0);
    g.tg = d.range(0.07, 0.4);
    g.r = d.chance(0.3) ? 1.0 : d.range(0.1, 1.0);
    g.bg = d.range(3.0, 20.0);
    const double lipLimit = g.r + g.tg;
    g.cg = d.chance(0.25) ? std::max(0.5, lipLimit * (1.0 + std::pow(10.0, d.between(-6.0, -1.5))))
                          : d.range(0.5, g.hg / 3.0, 0.3);
    g.S = d.range(0.0, 40.0);
    p.Tcoat = d.chance(0.4) ? 0.0 : d.between(0.0, 0.005);
    const double flats[] = {g.hg - 2 * lipLimit, g.bg - 2 * lipLimit, g.cg - lipLimit};
    for (double f : flats)
        if (std::fabs(f) < 1e-9)
            p.verdict = Verdict::Either;
        else if (f < 0.0 && p.verdict == Verdict::Value)
            p.verdict = Verdict::NoFlatPart;
    std::ostringstream text;
    text.precision(17);
    text << "pair {" << g.hg << ", " << g.tg << ", " << g.bg << ", " << g.cg << ", r " << g.r << ", S " << g.S
         << "} Tcoat " << p.Tcoat;
    p.text = text.str();
    return p;
}

struct PairRun {
    TGrossSectionPropertiesDouble gross = sentinelRecord<TGrossSectionPropertiesDouble>();
    TEffGeometryDoubleLippedChannel geom = sentinelRecord<TEffGeometryDoubleLippedChannel>();
    int32_t full = -5;
    TEffSectionPropertiesDouble eff = sentinelRecord<TEffSectionPropertiesDouble>();
    bool good() const
    {
        return positive(gross.AAg) && positive(gross.IIxg) && positive(gross.IIyg) && positive(gross.WWxg)
            && positive(gross.WWyg) && positive(eff.AAeff) && positive(eff.IIxeff) && positive(eff.IIyeff)
            && positive(eff.WWxdowneff) && positive(eff.WWxupeff) && positive(eff.WWyeff) && (full == 0 || full == 1);
    }
    bool drawn(void (*transform)(const TEffGeometryDoubleLippedChannel *, TGeometryEffDoubleLippedChannelUni *,
                                 TGeometryEffDoubleLippedChannelAdd *)) const
    {
        TGeometryEffDoubleLippedChannelUni uni{};
        TGeometryEffDoubleLippedChannelAdd add{};
        transform(&geom, &uni, &add);
        return finiteWidths(uni) && finiteWidths(add);
    }
};

using PairStressExport = void (*)(const TGeometryDoubleLippedChannel *, uint8_t, int32_t, double, double, double,
                                  double, double, double, TGrossSectionPropertiesDouble *,
                                  TEffGeometryDoubleLippedChannel *, int32_t *, TEffSectionPropertiesDouble *);

void sweepPair(const Pair &p, Draw &d, Tally &tally)
{
    // Section, column and beam-column: EC and SP stress cases with the
    // effective net area, the force with eccentricity and moment.
    const struct {
        const char *name;
        Family family;
        double E;
        PairStressExport uniform, bendX;
    } codes[] = {
        {"EC", Family::Eurocode, kEurocodeE, DoubleLippedChannelFullEffSectionUniformCompEC,
         DoubleLippedChannelFullEffSectionBendXEC},
        {"SP", Family::SP, kSPE, DoubleLippedChannelFullEffSectionUniformCompSP, DoubleLippedChannelFullEffSectionBendXSP},
    };
    Section s; // the text and verdict of the pair, for the shared checks
    s.verdict = p.verdict;
    s.text = p.text;
    for (const auto &code : codes) {
        const double fy = d.range(23.5, 45.0);
        const double gammaM0 = code.family == Family::Eurocode && d.chance(0.3) ? d.between(1.0, 1.5) : 1.0;
        const double cap = code.family == Family::Eurocode ? fy / gammaM0 : fy;
        const double sigma = d.chance(0.3) ? cap : d.between(0.01, 1.0) * cap;
        const int32_t mode = d.chance(0.5) ? 1 : 0;
        const std::string suffix = std::string(" ") + code.name + " fy " + std::to_string(fy) + " σ "
            + std::to_string(sigma) + " mode " + std::to_string(mode);
        PairRun uniform, bend;
        expectValueOrNamedRefusal(s, "pair UniformComp" + suffix, code.family, [&] {
            code.uniform(&p.g, 1, mode, code.E, kNu, fy, gammaM0, sigma, p.Tcoat, &uniform.gross, &uniform.geom,
                         &uniform.full, &uniform.eff);
            return uniform.good() && uniform.drawn(DoubleLippedChannelTransform);
        }, tally);
        expectValueOrNamedRefusal(s, "pair BendX" + suffix, code.family, [&] {
            code.bendX(&p.g, 1, mode, code.E, kNu, fy, gammaM0, sigma, p.Tcoat, &bend.gross, &bend.geom, &bend.full,
                       &bend.eff);
            return bend.good() && bend.drawn(DoubleLippedChannelTransform);
        }, tally);
        if (uniform.full == 0 || uniform.full == 1) {
            double net = kSentinel;
            expectValueOrNamedRefusal(s, "pair EffNetSectionProperties" + suffix, Family::Other, [&] {
                DoubleLippedChannelEffNetSectionProperties(&p.g, &uniform.geom, &kNoHoles, p.Tcoat, &net);
                return positive(net);
            }, tally);
        }
        if (uniform.gross.AAg != kSentinel) {
            const double N = d.between(0.02, 0.8) * uniform.gross.AAg * fy;
            const double Ecc = d.chance(0.3) ? 0.0 : d.between(-0.5, 0.5) * p.g.hg;
            const double M = d.chance(0.3) ? 0.0 : d.between(-0.3, 0.3) * uniform.gross.WWxg * fy;
            PairRun force;
            expectValueOrNamedRefusal(s, "pair EM_41 N " + std::to_string(N) + " Ecc " + std::to_string(Ecc) + " M "
                                         + std::to_string(M) + suffix,
                                      Family::Other, [&] {
                DoubleLippedChannelFullEffSectionEM_41(&p.g, 1, &force.gross, code.E, kNu, N, Ecc, M, fy, 1.0, p.Tcoat,
                                                       &force.geom, &force.full, &force.eff);
                return force.good() && force.drawn(DoubleLippedChannelTransform);
            }, tally);
        }
    }
    const double F = d.range(1.0, 45.0);
    PairRun uniform, bend;
    expectValueOrNamedRefusal(s, "pair UniformCompAISI F " + std::to_string(F), Family::Aisi, [&] {
        DoubleLippedChannelFullEffSectionUniformCompAISI(&p.g, 0, &kNoAisiHoles, kAisiE, kNu, F, p.Tcoat, &uniform.geom,
                                                         &uniform.gross, &uniform.full, &uniform.eff);
        return uniform.good() && uniform.drawn(DoubleLippedChannelTransformAISI);
    }, tally);
    expectValueOrNamedRefusal(s, "pair BendXAISI F " + std::to_string(F), Family::Aisi, [&] {
        DoubleLippedChannelFullEffSectionBendXAISI(&p.g, 1, 0, kAisiE, kNu, F, p.Tcoat, &kNoAisiHoles, &bend.geom,
                                                   &bend.gross, &bend.full, &bend.eff);
        return bend.good() && bend.drawn(DoubleLippedChannelTransformAISI);
    }, tally);
    TNetSectionPropertiesDouble net = sentinelRecord<TNetSectionPropertiesDouble>();
    expectValueOrNamedRefusal(s, "pair NetSectionProperties", Family::Other, [&] {
        DoubleLippedChannelNetSectionProperties(&p.g, &kNoHoles, &net, 0.0, 0.0, p.Tcoat);
        return positive(net.AAnet) && positive(net.IIxnet) && positive(net.IIynet) && positive(net.WWxdownnet)
            && positive(net.WWxupnet) && positive(net.WWynet);
    }, tally);
}

// The back-to-back pair over the ranges of its page of the window: every
// export its windows reach, a value or a named refusal.
TEST(LippedWindowSweep, EveryPairTheWindowRangesAllowEndsInAValueOrANamedRefusal)
{
    Draw d(kSeed);
    Tally tally;
    for (int i = 0; i < kSections / 2; ++i) {
        const Pair p = drawPair(d);
        sweepPair(p, d, tally);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "stopped at pair " << i << ": " << p.text;
            break;
        }
    }
    EXPECT_GT(tally.flatRefusals, 0);
    EXPECT_GT(tally.values, tally.calls / 2);
    std::cout << "pair calls " << tally.calls << ", values " << tally.values << ", flat " << tally.flatRefusals
              << ", own " << tally.ownRefusals << "\n";
}

} // namespace
