// The calls of the export recorder: the engine's effective-section exports
// on a grid of sections and loads, one line per call — the export, the point
// of the grid, a 64-bit FNV-1a digest of every output record, the
// FullyEffective flag, the messages the call reported and the text of an
// arithmetic error, and the outcome ("ok", "message" or the error's text).
// The digests depend on the platform's mathematics library: they compare two
// builds on one machine.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DoubleExportCalls.h"
#include "EngineTestSupport.h"
#include "LippedExportCalls.h"
#include "Korvane.h"

namespace korvane::test::exportrecords {

// The lines of one run, in call order.
inline std::vector<std::string> &lines()
{
    // One function-local vector shared by every call of `record`, so all recorders append to a
    // single list. `recordAll` clears it before a run and returns a copy after.
    static std::vector<std::string> all;
    return all;
}

// Feeds bytes into a 64-bit FNV-1a hash. The order in which bytes are added is part of the digest,
// so changing the order of `add` calls changes every line.
struct Digest {
    // The FNV-1a 64-bit offset basis; `keptDigests` in ExportDigests.h starts from the same value.
    std::uint64_t h = 1469598103934665603ULL;
    void add(const void *data, std::size_t n)
    {
        const auto *p = static_cast<const unsigned char *>(data);
        for (std::size_t i = 0; i < n; ++i) {
            // XOR before multiply is what makes this FNV-1a. Swapping the two steps would give
            // FNV-1 and different digests for every line.
            h ^= p[i];
            h *= 1099511628211ULL;
        }
    }
    template <class T>
    void addRecord(const T &record) { add(&record, sizeof record); }
    // No length or separator is added, so "ab" followed by "c" digests the same as "a" followed by
    // "bc".
    void addText(const std::string &s) { add(s.data(), s.size()); }
};

// One call: fill is run under a message capture; what it reported and
// whatever it threw go into the digest with the outputs.
inline void record(const std::string &name, int point, const std::function<void(Digest &)> &call)
{
    // A fresh digest per call, so each line depends only on its own call's outputs, messages and
    // outcome.
    Digest d;
    std::string outcome = "ok";
    {
        // The capture lives only in this inner scope, so the handler is installed for the call and
        // removed before the line is written.
        MessageCapture capture;
        // Only `ArithmeticError` is caught; any other exception leaves `record` with no line
        // pushed. Bytes the call added before throwing stay in the digest.
        try {
            call(d);
        } catch (const korvane::ArithmeticError &e) {
            outcome = e.what();
        }
        // Messages are hashed after the outputs, in the order reported. Any message sets the
        // outcome to "message", which replaces an error's text when both occur.
        for (const CapturedMessage &m : capture.messages()) {
            d.addText(m.text);
            d.add(&m.icon, sizeof m.icon);
            outcome = "message";
        }
    }
    // The outcome is hashed last, so identical outputs with a different outcome still give a
    // different digest.
    d.addText(outcome);
    // Sixteen hex digits plus the terminator; `%016llx` zero-pads, so every digest has the same
    // width.
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(d.h));
    // Line format "name point digest outcome". `keptDigests` reads the name and point back from it
    // and hashes the rest of the line, so the error text may contain spaces.
    lines().push_back(name + " " + std::to_string(point) + " " + digest + " " + outcome);
}

// Any outputs type with members `gross`, `geom`, `fullyEffective` and `eff` fits. They are hashed
// in that fixed order.
template <class Outputs>
inline void addOutputs(Digest &d, const Outputs &o)
{
    d.addRecord(o.gross);
    d.addRecord(o.geom);
    d.addRecord(o.fullyEffective);
    d.addRecord(o.eff);
}

// Eight sections, shared by the stress, force and AISI grids. Adding or reordering entries
// renumbers every later point.
inline const TGeometryFullSectionLippedChannel kSingles[] = {
    {20.0, 0.1, 7.0, 6.0, 2.0, 2.0, 90, 90, 0.2, 0.2, 0.2, 0.2},
    {30.0, 0.1, 6.0, 6.0, 1.5, 1.5, 90, 90, 0, 0, 0, 0},
    {15.0, 0.15, 5.0, 5.0, 1.5, 1.5, 90, 90, 0.3, 0.3, 0.3, 0.3},
    {30.0, 0.08, 9.0, 8.0, 2.5, 2.0, 85, 100, 0.2, 0.15, 0.25, 0.2},
    {40.0, 0.15, 12.0, 12.0, 1.5, 1.5, 90, 90, 0.1, 0.1, 0.1, 0.1},
    {10.0, 0.06, 12.0, 12.0, 1.5, 1.5, 90, 90, 0.1, 0.1, 0.1, 0.1},
    {20.0, 0.2, 7.4, 6.6, 2.08, 2.08, 90, 90, 0, 0, 0, 0},
    {25.0, 0.2, 7.5, 7.5, 2.0, 2.0, 90, 90, 0.3, 0.3, 0.3, 0.3},
};
// Four stress levels. Each single section thus gives 4 × 3 StressModes × 2 DistFlags = 24 stress
// points.
inline const double kStresses[] = {3.0, 12.0, 23.5, 35.0};

inline const TGeometryDoubleLippedChannel kDoubles[] = {
    {20.0, 0.1, 7.0, 2.0, 0.0, 1.0},
    {10.0, 0.06, 8.0, 2.5, 0.2, 1.0},
    {30.0, 0.15, 9.0, 2.0, 0.3, 0.0},
    {40.0, 0.1, 6.0, 1.5, 0.2, 2.0},
};

// Every (section, stress, StressMode, DistFlag) point of a family's stress
// cases, numbered in that order.
template <class Inputs, class Sections, class Body>
inline void forEachStressPoint(const Sections &sections, Body &&body)
{
    // The point is ((section·4 + stress)·3 + mode)·2 + dist. For example, section 1, stress 12.0,
    // mode 1, dist 0 gives ((4+1)·3+1)·2 = 32, and 32/2 mod 3 = 1 recovers the mode, as `kept`
    // assumes.
    int point = 0;
    for (const auto &g : sections)
        for (double sigma : kStresses)
            for (int mode = 0; mode <= 2; ++mode)
                for (uint8_t dist = 0; dist <= 1; ++dist, ++point) {
                    // A default-constructed input with only the geometry and these three loads
                    // set; its other members keep their defaults.
                    Inputs in;
                    in.geometry = g;
                    in.StressMode = mode;
                    in.DistFlag = dist;
                    in.SigmaComEd = sigma;
                    body(point, in);
                }
}

inline void stressCases()
{
    // Each point is recorded three times, once per variant, with the same point number and a name
    // suffix from `variantName`.
    const Variant variants[] = {Variant::Detailed, Variant::EC, Variant::SP};
    forEachStressPoint<CaseInputs>(kSingles, [&](int point, const CaseInputs &in) {
        for (Variant v : variants) {
            const std::string suffix = variantName(v);
            record("LippedUniformComp." + suffix, point, [&](Digest &d) {
                const UniformOutputs o = uniformCompression(v, in);
                addOutputs(d, o);
                // Value-initialised to zeros, so fields the transform leaves unwritten hash as
                // zero bytes.
                TGeometryEffSectionLippedChannelUni uni{};
                TGeometrySectionLippedChannelAdd add{};
                // The transform of the computed effective geometry is digested too, so a change in
                // it shows on this line.
                LippedChannelTransformC(&o.geom, &uni, &add);
                d.addRecord(uni);
                d.addRecord(add);
            });
            record("LippedBendX." + suffix, point, [&](Digest &d) {
                const BendOutputs o = majorAxisBending(v, in);
                addOutputs(d, o);
                TGeometryEffSectionLippedChannelUni uni{};
                TGeometrySectionLippedChannelAdd add{};
                // Unlike the compression transform, this one also takes the input geometry.
                LippedChannelTransform(&in.geometry, &o.geom, &uni, &add);
                d.addRecord(uni);
                d.addRecord(add);
            });
            // Minor-axis cases digest only the four outputs, with no transform.
            record("LippedBendYLip." + suffix, point, [&](Digest &d) { addOutputs(d, minorAxisBendingLips(v, in)); });
            record("LippedBendYWeb." + suffix, point, [&](Digest &d) { addOutputs(d, minorAxisBendingWeb(v, in)); });
        }
    });
    // The double family numbers its points from 0 again; its names differ from the single
    // family's, so the lines stay distinct.
    forEachStressPoint<DoubleInputs>(kDoubles, [&](int point, const DoubleInputs &in) {
        for (Variant v : variants) {
            const std::string suffix = variantName(v);
            record("DoubleUniformComp." + suffix, point, [&](Digest &d) {
                const DoubleOutputs o = doubleUniformCompression(v, in);
                addOutputs(d, o);
                TGeometryEffDoubleLippedChannelUni uni{};
                TGeometryEffDoubleLippedChannelAdd add{};
                DoubleLippedChannelTransform(&o.geom, &uni, &add);
                d.addRecord(uni);
                d.addRecord(add);
            });
            record("DoubleBendX." + suffix, point, [&](Digest &d) { addOutputs(d, doubleMajorAxisBending(v, in)); });
        }
    });
}

inline void forceCases()
{
    // Three shares × three eccentricities × two DistFlags give 18 points per section, numbered
    // ((section·3 + share)·3 + ecc)·2 + dist.
    const double shares[] = {0.05, 0.2, 0.35};
    const double eccs[] = {-3.0, 0.0, 1.5};
    int point = 0;
    for (const auto &g : kSingles)
        for (double share : shares)
            for (double ecc : eccs)
                for (uint8_t dist = 0; dist <= 1; ++dist, ++point) {
                    ActionInputs in;
                    in.geometry = g;
                    in.DistFlag = dist;
                    // N is linear in share, so for a given section the 0.35 case is seven times
                    // the 0.05 case.
                    in.N = share * 35.0 * 2.0 * g.tg * (g.hg + g.bg1 + g.bg2);
                    in.Ecc = ecc;
                    // M = ecc·N/2, so ecc 0 gives M 0 and ecc -3 gives a moment of the opposite
                    // sign to ecc 1.5.
                    in.M = ecc * in.N * 0.5;
                    // Both interfaces share one point number; `LippedBendMx` is recorded once per
                    // point, outside this loop.
                    for (Interface v : {Interface::Detailed, Interface::Record}) {
                        const std::string suffix = v == Interface::Detailed ? "detailed" : "record";
                        record("LippedAxialForce." + suffix, point, [&](Digest &d) { addOutputs(d, axialForce(v, in)); });
                        record("LippedEccentricForce." + suffix, point,
                               [&](Digest &d) { addOutputs(d, eccentricForce(v, in)); });
                    }
                    record("LippedBendMx", point, [&](Digest &d) { addOutputs(d, majorAxisMoment(in)); });
                }
    // Reset so the double force points also start at 0.
    point = 0;
    for (const auto &g : kDoubles)
        for (double share : shares)
            for (double ecc : eccs)
                for (uint8_t dist = 0; dist <= 1; ++dist, ++point) {
                    DoubleActionInputs in;
                    in.geometry = g;
                    in.DistFlag = dist;
                    // The double section's factor is 4·tg·(hg + 2·bg) in place of the single's
                    // 2·tg·(hg + bg1 + bg2).
                    in.N = share * 35.0 * 4.0 * g.tg * (g.hg + 2.0 * g.bg);
                    in.Ecc = ecc;
                    in.M = ecc * in.N * 0.5;
                    for (Interface v : {Interface::Detailed, Interface::Record})
                        record(std::string("DoubleEccentricForce.") + (v == Interface::Detailed ? "detailed" : "record"),
                               point, [&](Digest &d) { addOutputs(d, doubleEccentricForce(v, in)); });
                }
}

using PlusExport = void (*)(const TGeometryFullSectionLippedChannelPLUS *, uint8_t, int32_t, double, double, double,
                            double, double, double, TGrossSectionPropertiesSingle *, TEffGeometryLippedChannelPLUS *,
                            int32_t *, TEffSectionPropertiesSingle *);
using DoublePlusExport = void (*)(const TGeometryDoubleLippedChannelPLUS *, uint8_t, int32_t, double, double, double,
                                  double, double, double, TGrossSectionPropertiesDouble *,
                                  TEffGeometryDoubleLippedChannelPLUS *, int32_t *, TEffSectionPropertiesDouble *);

// The stress cases of a family with double-bent lips: every export of the
// list at every (section, stress, StressMode, DistFlag) point.
template <class Gross, class Geom, class Eff, class Sections, class Exports>
inline void recordPlusFamily(const Sections &sections, const Exports &exports)
{
    // Numbered like `forEachStressPoint`, so `kept` can recover StressMode from these points too.
    // Every export in the list shares each point number.
    int point = 0;
    for (const auto &g : sections)
        for (double sigma : kStresses)
            for (int mode = 0; mode <= 2; ++mode)
                for (uint8_t dist = 0; dist <= 1; ++dist, ++point)
                    for (const auto &[name, fn] : exports)
                        record(name, point, [&](Digest &d) {
                            // Outputs start as sentinel bits, so any field the export does not
                            // write hashes as `kSentinel` rather than as leftover stack bytes.
                            Gross gross = sentinelRecord<Gross>();
                            Geom geom = sentinelRecord<Geom>();
                            // -5 plays the sentinel's part for the integer flag.
                            int32_t full = -5;
                            Eff eff = sentinelRecord<Eff>();
                            // Arguments follow `PlusExport`: DistFlag before StressMode, then the
                            // six doubles, then the four outputs.
                            fn(&g, dist, mode, 21000.0, 0.3, 35.0, 1.0, sigma, 0.0, &gross, &geom, &full, &eff);
                            d.addRecord(gross);
                            d.addRecord(geom);
                            d.addRecord(full);
                            d.addRecord(eff);
                        });
}

inline void plusCases()
{
    // Names ending in ".SP" lose their StressMode 1 points to `kept`; the ".EC" ones keep every
    // point.
    const std::pair<const char *, PlusExport> plusExports[] = {
        {"PlusUniformComp.EC", LippedChannelPLUSFullEffSectionUniformCompEC},
        {"PlusUniformComp.SP", LippedChannelPLUSFullEffSectionUniformCompSP},
        {"PlusBendX.EC", LippedChannelPLUSFullEffSectionBendXEC},
        {"PlusBendX.SP", LippedChannelPLUSFullEffSectionBendXSP},
        {"PlusBendYLip.EC", LippedChannelPLUSFullEffSectionBendYcomprLipEC},
        {"PlusBendYLip.SP", LippedChannelPLUSFullEffSectionBendYcomprLipSP},
        {"PlusBendYWeb.EC", LippedChannelPLUSFullEffSectionBendYcomprWebEC},
        {"PlusBendYWeb.SP", LippedChannelPLUSFullEffSectionBendYcomprWebSP},
    };
    const TGeometryFullSectionLippedChannelPLUS plus[] = {
        {20.0, 0.1, 7.0, 6.0, 2.0, 2.0, 1.2, 1.0, 90.0, 110.0, 0.0},
        {30.0, 0.1, 8.0, 8.0, 2.0, 2.0, 1.0, 1.0, 90.0, 90.0, 0.2},
        {25.0, 0.12, 10.0, 10.0, 2.5, 2.5, 2.0, 2.0, 90.0, 90.0, 0.2},
    };
    // Template arguments are given explicitly because the record types cannot be deduced from the
    // arguments.
    recordPlusFamily<TGrossSectionPropertiesSingle, TEffGeometryLippedChannelPLUS, TEffSectionPropertiesSingle>(
        plus, plusExports);
    const std::pair<const char *, DoublePlusExport> doubleExports[] = {
        {"DoublePlusUniformComp.EC", DoubleLippedChannelPLUSFullEffSectionUniformCompEC},
        {"DoublePlusUniformComp.SP", DoubleLippedChannelPLUSFullEffSectionUniformCompSP},
        {"DoublePlusBendX.EC", DoubleLippedChannelPLUSFullEffSectionBendXEC},
        {"DoublePlusBendX.SP", DoubleLippedChannelPLUSFullEffSectionBendXSP},
    };
    const TGeometryDoubleLippedChannelPLUS doublePlus[] = {{20.0, 0.1, 7.0, 2.0, 1.2, 110.0, 0.2, 1.0},
                                                           {30.0, 0.1, 8.0, 2.0, 1.0, 90.0, 0.2, 0.0}};
    recordPlusFamily<TGrossSectionPropertiesDouble, TEffGeometryDoubleLippedChannelPLUS, TEffSectionPropertiesDouble>(
        doublePlus, doubleExports);
}

// Every output starts as sentinel bits. Minor-axis and compression exports fill `geom`, while
// major-axis bending fills `bend` instead.
struct AisiOut {
    TGrossSectionPropertiesSingle gross = sentinelRecord<TGrossSectionPropertiesSingle>();
    TEffGeometryLippedChannel geom = sentinelRecord<TEffGeometryLippedChannel>();
    TEffGeometryLippedChannelBend bend = sentinelRecord<TEffGeometryLippedChannelBend>();
    int32_t fullyEffective = -5;
    TEffSectionPropertiesSingle eff = sentinelRecord<TEffSectionPropertiesSingle>();
};

inline void aisiCases()
{
    // Three hole records; index 0 also stands in when no hole is requested.
    const THoleDataAISI holes[] = {{0, 1.4, 4.0, 50.0, 0}, {1, 6.0, 10.0, 60.0, 0}, {0, 3.0, 4.0, 12.0, 0}};
    using Minor = void (*)(const TGeometryFullSectionLippedChannel *, uint8_t, const THoleDataAISI *, double, double,
                           double, double, TGrossSectionPropertiesSingle *, TEffGeometryLippedChannel *, int32_t *,
                           TEffSectionPropertiesSingle *);
    const std::pair<const char *, Minor> minors[] = {
        {"LippedUniformCompAISI", LippedChannelFullEffSectionUniformCompAISI},
        {"LippedBendYLipAISI", LippedChannelFullEffSectionBendYcomprLipAISI},
        {"LippedBendYWebAISI", LippedChannelFullEffSectionBendYcomprWebAISI},
        {"LippedBendYWebAISI_", LippedChannelFullEffSectionBendYcomprWebAISI_},
    };
    int point = 0;
    for (const auto &g : kSingles)
        for (double f : kStresses)
            for (int hole = -1; hole < 3; ++hole, ++point) {
                const uint8_t flag = hole < 0 ? 0 : 1;
                const THoleDataAISI &h = holes[hole < 0 ? 0 : hole];
                for (const auto &[name, fn] : minors)
                    record(name, point, [&](Digest &d) {
                        AisiOut o;
                        // Minor-axis exports take the hole flag and hole pointer before the
                        // material values.
                        fn(&g, flag, &h, 20300.0, 0.3, f, 0.0, &o.gross, &o.geom, &o.fullyEffective, &o.eff);
                        addOutputs(d, o);
                    });
                record("LippedBendXAISI", point, [&](Digest &d) {
                    AisiOut o;
                    // The bending export takes a literal 1 ahead of the flag and the hole after
                    // the stresses. It hashes `bend` in place of `geom`.
                    LippedChannelFullEffSectionBendXAISI(&g, 1, flag, 20300.0, 0.3, f, 0.0, &h, &o.gross, &o.bend,
                                                         &o.fullyEffective, &o.eff);
                    d.addRecord(o.gross);
                    d.addRecord(o.bend);
                    d.addRecord(o.fullyEffective);
                    d.addRecord(o.eff);
                });
            }
    // These names contain "AISI", so `kept` drops all of their lines: they appear in the recorder
    // output but in no compared digest.
    point = 0;
    for (const auto &g : kDoubles)
        for (double f : kStresses)
            for (int hole = -1; hole < 3; ++hole, ++point) {
                const uint8_t flag = hole < 0 ? 0 : 1;
                const THoleDataAISI &h = holes[hole < 0 ? 0 : hole];
                record("DoubleUniformCompAISI", point, [&](Digest &d) {
                    DoubleOutputs o;
                    // These exports take the effective geometry before the gross properties, so
                    // `o.geom` is passed first.
                    DoubleLippedChannelFullEffSectionUniformCompAISI(&g, flag, &h, 20300.0, 0.3, f, 0.0, &o.geom,
                                                                     &o.gross, &o.fullyEffective, &o.eff);
                    addOutputs(d, o);
                });
                record("DoubleBendXAISI", point, [&](Digest &d) {
                    DoubleOutputs o;
                    DoubleLippedChannelFullEffSectionBendXAISI(&g, 1, flag, 20300.0, 0.3, f, 0.0, &h, &o.geom,
                                                               &o.gross, &o.fullyEffective, &o.eff);
                    addOutputs(d, o);
                });
            }
}

// Every call of the grid, in order.
inline std::vector<std::string> recordAll()
{
    // Cleared so a second run does not append to the first. The order of the four calls below
    // fixes the order of the lines.
    lines().clear();
    stressCases();
    forceCases();
    plusCases();
    aisiCases();
    return lines();
}

} // namespace korvane::test::exportrecords
