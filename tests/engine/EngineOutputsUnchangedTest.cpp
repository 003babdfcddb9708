// Exports whose rules did not change keep their bits: every output of a grid
// of calls (sections, stresses, stress modes, DistFlag, actions), the
// messages and raised errors included, is folded into one 64-bit digest per
// export, and each digest is compared with the one the engine gave before the
// distortional passes of the SP variants under StressMode 1, the channel with
// double-bent lips under axial force and under an eccentric force were
// changed. The SP variants enter with StressMode 0 and 2 only; the AISI
// exports are not watched here.
//
// KORVANE_PRINT_DIGESTS=1 in the environment prints the table of digests.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "Korvane.h"

namespace korvane::test {
namespace {

// FNV-1a over bytes.
class Digest {
public:
    // Each byte is XORed into the state, which is then multiplied by the 64-bit FNV prime,
    // wrapping modulo 2^64 as unsigned arithmetic does. The result depends on byte order, so the
    // same values folded in another order give another digest.
    void add(const void *data, std::size_t size)
    {
        const auto *p = static_cast<const unsigned char *>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ ^= p[i];
            value_ *= 1099511628211ULL;
        }
    }
    // Folds the object representation of v, so doubles enter by their bits. 0.0 and −0.0, or NaNs
    // with different payloads, give different digests, and so would any padding bytes in a record.
    template <class T>
    void addValue(const T &v)
    {
        add(&v, sizeof v);
    }
    // Only the characters are folded, with no length or terminator.
    void addText(const std::string &s) { add(s.data(), s.size()); }
    uint64_t value() const { return value_; }

private:
    // The 64-bit FNV offset basis, the state before any byte is added.
    uint64_t value_ = 14695981039346656037ULL;
};

// Runs one call on sentinel-filled records and folds what it wrote, what it
// said and what it raised.
template <class Gross, class Geom, class Eff>
void fold(Digest &d, const std::function<void(Gross &, Geom &, int32_t &, Eff &)> &call)
{
    // Every record starts as sentinels, so a field an export stops writing, or starts writing,
    // changes the digest.
    Gross gross = sentinelRecord<Gross>();
    Geom geom = sentinelRecord<Geom>();
    Eff eff = sentinelRecord<Eff>();
    // The flag starts at −55, not kSentinelFlag, and is folded like the records.
    int32_t flag = -55;
    // The capture is constructed before the call, so every message the call shows within this
    // scope is collected.
    MessageCapture messages;
    // An exception derived from std::exception is folded as "raised:" followed by its text. The
    // records are still folded afterwards with whatever was written before the throw; other thrown
    // types leave the function.
    try {
        call(gross, geom, flag, eff);
    } catch (const std::exception &e) {
        d.addText(std::string("raised:") + e.what());
    }
    // The order is fixed: raised text if any, the gross and geometry records, the flag, the
    // effective record, then each message's text and icon. Reordering these lines changes every
    // digest.
    d.addValue(gross);
    d.addValue(geom);
    d.addValue(flag);
    d.addValue(eff);
    for (const CapturedMessage &m : messages.messages()) {
        d.addText(m.text);
        d.addValue(m.icon);
    }
}

using SingleStress = void (*)(const TGeometryFullSectionLippedChannel *, uint8_t, int32_t, double, double, double,
                              double, double, double, TGrossSectionPropertiesSingle *, TEffGeometryLippedChannel *,
                              int32_t *, TEffSectionPropertiesSingle *);
using SingleBend = void (*)(const TGeometryFullSectionLippedChannel *, uint8_t, int32_t, double, double, double, double,
                            double, double, TGrossSectionPropertiesSingle *, TEffGeometryLippedChannelBend *,
                            int32_t *, TEffSectionPropertiesSingle *);
using PlusStress = void (*)(const TGeometryFullSectionLippedChannelPLUS *, uint8_t, int32_t, double, double, double,
                            double, double, double, TGrossSectionPropertiesSingle *, TEffGeometryLippedChannelPLUS *,
                            int32_t *, TEffSectionPropertiesSingle *);
using DoubleStress = void (*)(const TGeometryDoubleLippedChannel *, uint8_t, int32_t, double, double, double, double,
                              double, double, TGrossSectionPropertiesDouble *, TEffGeometryDoubleLippedChannel *,
                              int32_t *, TEffSectionPropertiesDouble *);
using DoublePlusStress = void (*)(const TGeometryDoubleLippedChannelPLUS *, uint8_t, int32_t, double, double, double,
                                  double, double, double, TGrossSectionPropertiesDouble *,
                                  TEffGeometryDoubleLippedChannelPLUS *, int32_t *, TEffSectionPropertiesDouble *);

// Each family's export is called over every entry of its geometry array, so adding, removing or
// editing an entry changes that family's digests.
const TGeometryFullSectionLippedChannel kLipped[] = {
    {20.0, 0.1, 7.0, 6.0, 2.0, 2.0, 90, 90, 0, 0, 0, 0},
    {15.0, 0.12, 6.5, 6.5, 2.0, 2.0, 90, 90, 0.2, 0.2, 0.2, 0.2},
    {25.0, 0.15, 7.0, 8.0, 2.5, 2.0, 80, 100, 0.3, 0.3, 0.3, 0.3},
};
const TGeometryDoubleLippedChannel kDouble[] = {
    {10.0, 0.06, 8.0, 2.5, 0.2, 1.0},
    {20.0, 0.1, 7.0, 2.0, 0.0, 1.0},
};
const TGeometryFullSectionLippedChannelPLUS kPlus[] = {
    {20.0, 0.1, 7.0, 6.0, 2.0, 2.0, 1.2, 1.0, 90, 110, 0.0},
    {30.0, 0.1, 8.0, 8.0, 2.0, 2.0, 1.0, 1.0, 90, 90, 0.2},
};
const TGeometryDoubleLippedChannelPLUS kDoublePlus[] = {
    {20.0, 0.1, 7.0, 2.0, 1.0, 90, 0.2, 1.0},
    {25.0, 0.12, 8.0, 2.5, 1.2, 100, 0.3, 0.5},
};

// Every stress-grid call gets this yield strength, with E 21000, Nu 0.3 and no coating.
constexpr double kFy = 35.0;
// The highest stress equals kFy and is capped in stressCase.
const double kStresses[] = {4.0, 12.0, 23.0, 35.0};

// The stress-case grid: DistFlag 0 and 1, the given stress modes, four
// stresses, γM0 1 and 1.1.
template <class Geometry, class Fn>
void stressGrid(Digest &d, const Geometry &g, Fn f, std::initializer_list<int32_t> modes)
{
    // Calls per geometry are 2 · modes · 4 · 2: 48 with all three stress modes and 32 with modes 0
    // and 2.
    for (uint8_t dist : {uint8_t{0}, uint8_t{1}})
        for (int32_t mode : modes)
            for (double sigma : kStresses)
                for (double gamma : {1.0, 1.1})
                    f(d, g, dist, mode, sigma, gamma);
}

// GeomRecord comes before Gross and Eff in the parameter list; Export is deduced from fn.
template <class Geometry, class GeomRecord, class Gross, class Eff, class Export>
void stressCase(Digest &d, const Geometry &g, Export fn, std::initializer_list<int32_t> modes)
{
    stressGrid(
        d, g,
        [fn](Digest &dd, const Geometry &gg, uint8_t dist, int32_t mode, double sigma, double gamma) {
            fold<Gross, GeomRecord, Eff>(dd, [&](Gross &gr, GeomRecord &ge, int32_t &fl, Eff &ef) {
                // The cap keeps each stress at or below kFy/γM0. For example, 35 with γM0 1.1
                // becomes 31.8181…, while 4, 12 and 23 pass unchanged.
                fn(&gg, dist, mode, 21000.0, 0.3, kFy, gamma, std::min(sigma, kFy / gamma), 0.0, &gr, &ge, &fl, &ef);
            });
        },
        modes);
}

// EC exports and the other families take every mode.
const std::initializer_list<int32_t> kEveryMode = {0, 1, 2};
// SP exports take this list.
const std::initializer_list<int32_t> kModesUnchangedSP = {0, 2};

// Ten combinations of the three values; each export below reads them in its own argument
// positions.
struct Action {
    double N, Ecc, M;
};
const Action kActions[] = {{10, 0, 0},  {40, 0, 0},   {80, 0, 0},  {40, 2, 0},  {40, -2, 0},
                           {25, 1, 60}, {25, -3, -60}, {5, 0, 200}, {60, 0.5, 0}, {60, -0.5, 0}};

// The given major-axis moment of a single-section family (detailed
// interface only): DistFlag 0 and 1, four moments.
template <class GeomRecord, class Geometry, class Export>
void givenMoment(Digest &d, const Geometry &g, Export fn)
{
    using SG = TGrossSectionPropertiesSingle;
    using SE = TEffSectionPropertiesSingle;
    // Two DistFlag values times four moments give eight calls per geometry, each with γM0 1 and no
    // coating.
    for (uint8_t dist : {uint8_t{0}, uint8_t{1}})
        for (double Mx : {50.0, 200.0, 600.0, 1500.0})
            fold<SG, GeomRecord, SE>(d, [&](SG &G, GeomRecord &ge, int32_t &fl, SE &F) {
                // This interface takes each output as its own pointer, so each one points into a
                // field of a sentinel-filled record, and an unwritten output still shows as
                // sentinel bytes.
                fn(&g, dist, &G.AAg, 21000.0, 0.3, Mx, kFy, 1.0, 0.0, &G.XXcgg, &G.YYcgg, &G.IIxg, &G.IIyg, &G.YYdown,
                   &G.YYup, &G.XXgleft, &G.XXgright, &G.zz0g, &G.iiixg, &G.iiiyg, &G.WWxgdown, &G.WWxgup, &G.WWygleft,
                   &G.WWygright, &G.IIxy, &G.AlfaGRADUS, &G.IImax, &G.IImin, &G.iiimax, &G.iiimin, &G.IIt, &G.WWt,
                   &G.IIw, &G.wwmax, &G.WWw, &G.IIp, &G.Xci, &G.YYci, &G.XXci, &G.lc, &G.weight, &ge, &fl, &F.AAeff,
                   &F.XXceff, &F.YYceff, &F.IIxeff, &F.IIyeff, &F.YYdowneff, &F.YYupeff, &F.XXlefteff, &F.XXrighteff,
                   &F.iiixeff, &F.iiiyeff, &F.zz0eff, &F.WWxdowneff, &F.WWxupeff, &F.WWylefteff, &F.WWyrighteff,
                   &F.eeNx, &F.eeNy);
            });
}

// One digest per export name; std::map keeps them sorted by name, which also fixes the print
// order.
std::map<std::string, uint64_t> digests()
{
    std::map<std::string, uint64_t> out;
    // Each export gets a fresh Digest, so its value depends only on its own calls. A name recorded
    // twice keeps the later value.
    const auto record = [&out](const std::string &name, const std::function<void(Digest &)> &run) {
        Digest d;
        run(d);
        out[name] = d.value();
    };
    using SG = TGrossSectionPropertiesSingle;
    using SE = TEffSectionPropertiesSingle;
    using DG = TGrossSectionPropertiesDouble;
    using DE = TEffSectionPropertiesDouble;

    // --- The single lipped channel.
    const std::pair<const char *, SingleStress> lippedUniform[] = {
        {"LippedUniformCompEC", LippedChannelFullEffSectionUniformCompEC},
        {"LippedBendYcomprLipEC", LippedChannelFullEffSectionBendYcomprLipEC},
        {"LippedBendYcomprWebEC", LippedChannelFullEffSectionBendYcomprWebEC}};
    // These three EC exports share the SingleStress signature and the full mode grid.
    for (const auto &[name, fn] : lippedUniform)
        record(name, [fn](Digest &d) {
            for (const auto &g : kLipped)
                stressCase<TGeometryFullSectionLippedChannel, TEffGeometryLippedChannel, SG, SE>(d, g, fn, kEveryMode);
        });
    const std::pair<const char *, SingleStress> lippedUniformSP[] = {
        {"LippedUniformCompSP", LippedChannelFullEffSectionUniformCompSP},
        {"LippedBendYcomprLipSP", LippedChannelFullEffSectionBendYcomprLipSP},
        {"LippedBendYcomprWebSP", LippedChannelFullEffSectionBendYcomprWebSP}};
    // The same geometries and grid for the SP counterparts, without StressMode 1.
    for (const auto &[name, fn] : lippedUniformSP)
        record(name, [fn](Digest &d) {
            for (const auto &g : kLipped)
                stressCase<TGeometryFullSectionLippedChannel, TEffGeometryLippedChannel, SG, SE>(d, g, fn,
                                                                                              kModesUnchangedSP);
        });
    // The functional cast gives Export the SingleBend pointer type, whose geometry record is
    // TEffGeometryLippedChannelBend.
    record("LippedBendXEC", [](Digest &d) {
        for (const auto &g : kLipped)
            stressCase<TGeometryFullSectionLippedChannel, TEffGeometryLippedChannelBend, SG, SE>(
                d, g, SingleBend(LippedChannelFullEffSectionBendXEC), kEveryMode);
    });
    record("LippedBendXSP", [](Digest &d) {
        for (const auto &g : kLipped)
            stressCase<TGeometryFullSectionLippedChannel, TEffGeometryLippedChannelBend, SG, SE>(
                d, g, SingleBend(LippedChannelFullEffSectionBendXSP), kModesUnchangedSP);
    });
    // Three geometries × two DistFlag values × ten actions give 60 calls. Here only N of each
    // action is passed, and the stress-grid values do not enter.
    record("LippedCompNc", [](Digest &d) {
        for (const auto &g : kLipped)
            for (uint8_t dist : {uint8_t{0}, uint8_t{1}})
                for (const Action &a : kActions)
                    fold<SG, TEffGeometryLippedChannel, SE>(d, [&](SG &gr, TEffGeometryLippedChannel &ge, int32_t &fl,
                                                                   SE &ef) {
                        LippedChannelFullEffSectionCompNc(&g, dist, &gr, 21000.0, 0.3, a.N, kFy, 1.0, 0.0, &ge, &fl,
                                                          &ef);
                    });
    });
    // The same 60-call grid, with Ecc and M passed alongside N.
    record("LippedEM_EC", [](Digest &d) {
        for (const auto &g : kLipped)
            for (uint8_t dist : {uint8_t{0}, uint8_t{1}})
                for (const Action &a : kActions)
                    fold<SG, TEffGeometryLippedChannel, SE>(d, [&](SG &gr, TEffGeometryLippedChannel &ge, int32_t &fl,
                                                                   SE &ef) {
                        LippedChannelFullEffSectionEM_EC(&g, dist, &gr, 21000.0, 0.3, a.N, a.Ecc, a.M, kFy, 1.0, 0.0,
                                                         &ge, &fl, &ef);
                    });
    });
    // The given-moment grid over the three single geometries, eight calls each.
    record("LippedBendMx", [](Digest &d) {
        for (const auto &g : kLipped)
            givenMoment<TEffGeometryLippedChannelBend>(d, g, LippedChannelFullEffSectionBendMx);
    });

    // --- The back-to-back lipped channel.
    const std::tuple<const char *, DoubleStress, bool> doubles[] = {
        {"DoubleUniformCompEC", DoubleLippedChannelFullEffSectionUniformCompEC, true},
        {"DoubleUniformCompSP", DoubleLippedChannelFullEffSectionUniformCompSP, false},
        {"DoubleBendXEC", DoubleLippedChannelFullEffSectionBendXEC, true},
        {"DoubleBendXSP", DoubleLippedChannelFullEffSectionBendXSP, false}};
    // The structured bindings are copied into the lambda by init-capture, because a structured
    // binding cannot be captured by name before C++20. ec picks the mode list.
    for (const auto &[name, fn, ec] : doubles)
        record(name, [fn = fn, ec = ec](Digest &d) {
            for (const auto &g : kDouble)
                stressCase<TGeometryDoubleLippedChannel, TEffGeometryDoubleLippedChannel, DG, DE>(
                    d, g, fn, ec ? kEveryMode : kModesUnchangedSP);
        });
    // Two geometries × 2 × 10 give 40 calls. M is passed multiplied by 4, so 60 goes in as 240 and
    // 200 as 800.
    record("DoubleEM_41", [](Digest &d) {
        for (const auto &g : kDouble)
            for (uint8_t dist : {uint8_t{0}, uint8_t{1}})
                for (const Action &a : kActions)
                    fold<DG, TEffGeometryDoubleLippedChannel, DE>(
                        d, [&](DG &gr, TEffGeometryDoubleLippedChannel &ge, int32_t &fl, DE &ef) {
                            DoubleLippedChannelFullEffSectionEM_41(&g, dist, &gr, 21000.0, 0.3, a.N, a.Ecc, a.M * 4,
                                                                   kFy, 1.0, 0.0, &ge, &fl, &ef);
                        });
    });

    // --- The channel with double-bent lips.
    const std::tuple<const char *, PlusStress, bool> pluses[] = {
        {"PlusUniformCompEC", LippedChannelPLUSFullEffSectionUniformCompEC, true},
        {"PlusUniformCompSP", LippedChannelPLUSFullEffSectionUniformCompSP, false},
        {"PlusBendXEC", LippedChannelPLUSFullEffSectionBendXEC, true},
        {"PlusBendXSP", LippedChannelPLUSFullEffSectionBendXSP, false},
        {"PlusBendYcomprLipEC", LippedChannelPLUSFullEffSectionBendYcomprLipEC, true},
        {"PlusBendYcomprLipSP", LippedChannelPLUSFullEffSectionBendYcomprLipSP, false},
        {"PlusBendYcomprWebEC", LippedChannelPLUSFullEffSectionBendYcomprWebEC, true},
        {"PlusBendYcomprWebSP", LippedChannelPLUSFullEffSectionBendYcomprWebSP, false}};
    // Eight exports of the single channel with double-bent lips, EC and SP alternating, each over
    // two geometries.
    for (const auto &[name, fn, ec] : pluses)
        record(name, [fn = fn, ec = ec](Digest &d) {
            for (const auto &g : kPlus)
                stressCase<TGeometryFullSectionLippedChannelPLUS, TEffGeometryLippedChannelPLUS, SG, SE>(
                    d, g, fn, ec ? kEveryMode : kModesUnchangedSP);
        });
    // The given-moment grid on the two kPlus geometries.
    record("PlusBendMx", [](Digest &d) {
        for (const auto &g : kPlus)
            givenMoment<TEffGeometryLippedChannelPLUS>(d, g, LippedChannelPLUSFullEffSectionBendMx);
    });

    // --- The back-to-back channel with double-bent lips.
    const std::tuple<const char *, DoublePlusStress, bool> doublePluses[] = {
        {"DoublePlusUniformCompEC", DoubleLippedChannelPLUSFullEffSectionUniformCompEC, true},
        {"DoublePlusUniformCompSP", DoubleLippedChannelPLUSFullEffSectionUniformCompSP, false},
        {"DoublePlusBendXEC", DoubleLippedChannelPLUSFullEffSectionBendXEC, true},
        {"DoublePlusBendXSP", DoubleLippedChannelPLUSFullEffSectionBendXSP, false}};
    // The same four exports the pair tests call through callDoublePlus.
    for (const auto &[name, fn, ec] : doublePluses)
        record(name, [fn = fn, ec = ec](Digest &d) {
            for (const auto &g : kDoublePlus)
                stressCase<TGeometryDoubleLippedChannelPLUS, TEffGeometryDoubleLippedChannelPLUS, DG, DE>(
                    d, g, fn, ec ? kEveryMode : kModesUnchangedSP);
        });
    // The same grid as DoubleEM_41, again with M passed four times over.
    record("DoublePlusEM_41", [](Digest &d) {
        for (const auto &g : kDoublePlus)
            for (uint8_t dist : {uint8_t{0}, uint8_t{1}})
                for (const Action &a : kActions)
                    fold<DG, TEffGeometryDoubleLippedChannelPLUS, DE>(
                        d, [&](DG &gr, TEffGeometryDoubleLippedChannelPLUS &ge, int32_t &fl, DE &ef) {
                            DoubleLippedChannelPLUSFullEffSectionEM_41(&g, dist, &gr, 21000.0, 0.3, a.N, a.Ecc,
                                                                       a.M * 4, kFy, 1.0, 0.0, &ge, &fl, &ef);
                        });
    });
    // There are 30 names in all: 11 single lipped, 5 back-to-back lipped, 9 single double-bent and
    // 5 for the pair.
    return out;
}

// Recorded from the engine before the change.
const std::map<std::string, uint64_t> kRecorded = {
    {"DoubleBendXEC", 0xd6212c2790983b77ULL},
    {"DoubleBendXSP", 0x9ee8edf1444de225ULL},
    {"DoubleEM_41", 0xab436e2eae51bd8eULL},
    {"DoublePlusBendXEC", 0x5c0fed2f8d31792eULL},
    {"DoublePlusBendXSP", 0xab24d9489cc50285ULL},
    {"DoublePlusEM_41", 0xb240e8a98737ea40ULL},
    {"DoublePlusUniformCompEC", 0x9769b822f5abcc0fULL},
    {"DoublePlusUniformCompSP", 0xe79e942903970c45ULL},
    {"DoubleUniformCompEC", 0xf6ba448b632083ebULL},
    {"DoubleUniformCompSP", 0xa7883261576d8385ULL},
    {"LippedBendMx", 0xe02234eceb7ab251ULL},
    {"LippedBendXEC", 0xdecaaf346517f67cULL},
    {"LippedBendXSP", 0x2c989f7e7e4b1a85ULL},
    {"LippedBendYcomprLipEC", 0x768172013d48983bULL},
    {"LippedBendYcomprLipSP", 0x24bbde0f3a1b9305ULL},
    {"LippedBendYcomprWebEC", 0xb438dec38ac575e5ULL},
    {"LippedBendYcomprWebSP", 0xb944f289ba665aa5ULL},
    {"LippedCompNc", 0x5095e5bf7b15e9f0ULL},
    {"LippedEM_EC", 0xf774939b95f2209eULL},
    {"LippedUniformCompEC", 0x05cf2011f8dde114ULL},
    {"LippedUniformCompSP", 0x70d50028837406a5ULL},
    {"PlusBendMx", 0x02fe07fae56bcc78ULL},
    {"PlusBendXEC", 0x9d6ea5557ec39f08ULL},
    {"PlusBendXSP", 0xcc9c2b25fdd4c7a5ULL},
    {"PlusBendYcomprLipEC", 0x951e6570ccd260f7ULL},
    {"PlusBendYcomprLipSP", 0xed6fe4b46e0fe125ULL},
    {"PlusBendYcomprWebEC", 0x619b1cf93bc6a335ULL},
    {"PlusBendYcomprWebSP", 0x120ac757c82bc865ULL},
    {"PlusUniformCompEC", 0xf0191374911ebdd9ULL},
    {"PlusUniformCompSP", 0x0129001a309f2445ULL},
};

// Compares the 30 digests with kRecorded, name by name.
TEST(EngineOutputsUnchanged, ExportsOutsideTheChangeKeepTheirBits)
{
    const std::map<std::string, uint64_t> now = digests();
    // std::getenv is non-null whenever the variable is set, so KORVANE_PRINT_DIGESTS=0 also
    // prints. Lines come out sorted by name, in the form of kRecorded's entries.
    if (std::getenv("KORVANE_PRINT_DIGESTS")) {
        for (const auto &[name, value] : now)
            std::printf("    {\"%s\", 0x%016llxULL},\n", name.c_str(), static_cast<unsigned long long>(value));
    }
    // Equal sizes plus every recorded name being present means the two name sets match, so a
    // renamed or added export fails here.
    ASSERT_EQ(now.size(), kRecorded.size());
    for (const auto &[name, value] : kRecorded) {
        ASSERT_TRUE(now.count(name)) << name;
        // EXPECT rather than ASSERT, so every export whose digest differs is reported in one run.
        EXPECT_EQ(now.at(name), value) << name;
    }
}

} // namespace
} // namespace korvane::test
