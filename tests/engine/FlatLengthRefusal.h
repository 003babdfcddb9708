// The table harness of the flat-length refusal tests: run an export on a
// section under a message capture and check that it was refused with the
// message naming the part and its limit. Include after the family's export
// calls (their kSentinelFlag).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "Korvane.h"
#include "common/ArithmeticGuard.h"

namespace korvane::test::flatlength {

inline const THoleDataAISI kNoAisiHoles{0, 1.4, 4.0, 50.0, 0};
inline const TSectionHoleArrangement kNoHoles{};

// What one export did: its messages, an arithmetic error, and whether the
// effective outputs stayed as the caller left them.
struct Outcome {
    std::vector<std::string> messages;
    std::string error;
    bool effectiveUntouched = true;
};

template <class Geometry>
using ExportCall = std::function<bool(const Geometry &)>; // true: effective outputs untouched

template <class Geometry>
struct NamedCall {
    std::string name;
    ExportCall<Geometry> call;
};

template <class Geometry>
Outcome run(const NamedCall<Geometry> &c, const Geometry &g)
{
    Outcome o;
    MessageCapture capture;
    try {
        o.effectiveUntouched = c.call(g);
    } catch (const ArithmeticError &e) {
        o.error = e.what();
    }
    for (const CapturedMessage &m : capture.messages())
        o.messages.push_back(m.text);
    return o;
}

template <class Record>
bool untouched(const Record &r)
{
    for (double v : fieldsOf(r))
        if (v != kSentinel)
            return false;
    return true;
}

template <class Outputs>
bool effectiveUntouched(const Outputs &o)
{
    return untouched(o.eff) && o.fullyEffective == kSentinelFlag;
}

// A case of the table: the section, the part the message names, its
// dimension's symbol, the limit and the flat length as the message writes
// them (cm, at most four decimals).
template <class Geometry>
struct RefusedCase {
    const char *what;
    Geometry geometry;
    const char *part;
    const char *symbol;
    const char *limit;
    const char *flat;
};

template <class Geometry>
void expectRefusedEverywhere(const std::vector<RefusedCase<Geometry>> &cases,
                             const std::vector<NamedCall<Geometry>> &calls)
{
    for (const RefusedCase<Geometry> &c : cases)
        for (const NamedCall<Geometry> &call : calls) {
            SCOPED_TRACE(std::string(c.what) + " / " + call.name);
            const Outcome o = run(call, c.geometry);
            EXPECT_EQ(o.error, "");
            ASSERT_EQ(o.messages.size(), 1u);
            const std::string &text = o.messages.front();
            const std::string english = std::string("The flat part of ") + c.part + " has zero or negative length ("
                + c.flat + " cm): dimension " + c.symbol + " must be greater than " + c.limit + " cm.";
            EXPECT_NE(text.find(english), std::string::npos) << text;
            EXPECT_NE(text.find(std::string("размер ") + c.symbol + " должен быть больше"), std::string::npos) << text;
            EXPECT_TRUE(o.effectiveUntouched);
        }
}

// Sections whose flat parts are short but positive are not refused by the rule.
template <class Geometry>
void expectNoFlatLengthRefusal(const std::vector<Geometry> &sections, const std::vector<NamedCall<Geometry>> &calls)
{
    for (const Geometry &g : sections)
        for (const NamedCall<Geometry> &call : calls) {
            SCOPED_TRACE(call.name);
            const Outcome o = run(call, g);
            for (const std::string &m : o.messages)
                EXPECT_EQ(m.find("The flat part"), std::string::npos) << m;
        }
}

// The net section of a family: refused with nothing written.
template <class Geometry, class Net>
NamedCall<Geometry> netSectionCall(void (*fn)(const Geometry *, const TSectionHoleArrangement *, Net *, double, double,
                                              double))
{
    return {"net section", [fn](const Geometry &g) {
                Net net = sentinelRecord<Net>();
                fn(&g, &kNoHoles, &net, 0.0, 0.0, 0.0);
                return untouched(net);
            }};
}

// The effective-net area of a family: refused with the area unwritten.
template <class Geometry, class EffGeom>
NamedCall<Geometry> effectiveNetCall(void (*fn)(const Geometry *, const EffGeom *, const TSectionHoleArrangement *,
                                                double, double *))
{
    return {"effective-net section", [fn](const Geometry &g) {
                const EffGeom e{};
                double area = kSentinel;
                fn(&g, &e, &kNoHoles, 0.0, &area);
                return area == kSentinel;
            }};
}

} // namespace korvane::test::flatlength
