// Helpers of the engine tests: a message handler that records what the engine
// reports, and records pre-filled with a sentinel to show what a step wrote.
#pragma once

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "Korvane.h"

namespace korvane::test {

struct CapturedMessage {
    std::string text;
    int32_t icon;
};

// Installs itself as the engine's message handler for its lifetime.
class MessageCapture {
public:
    MessageCapture() { KorvaneSetMessageHandler(&MessageCapture::record, this); }
    ~MessageCapture() { KorvaneSetMessageHandler(nullptr, nullptr); }
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    const std::vector<CapturedMessage> &messages() const { return messages_; }

private:
    static void record(const char *text, int32_t icon, void *context)
    {
        static_cast<MessageCapture *>(context)->messages_.push_back({text, icon});
    }
    std::vector<CapturedMessage> messages_;
};

// A value no step of the engine produces.
inline constexpr double kSentinel = -7.0e77;

// The doubles of an all-double record, in declaration order.
template <class Record>
constexpr std::size_t fieldCount()
{
    static_assert(sizeof(Record) % sizeof(double) == 0);
    return sizeof(Record) / sizeof(double);
}

template <class Record>
std::array<double, fieldCount<Record>()> fieldsOf(const Record &record)
{
    std::array<double, fieldCount<Record>()> fields;
    std::memcpy(fields.data(), &record, sizeof(Record));
    return fields;
}

template <class Record>
Record sentinelRecord()
{
    std::array<double, fieldCount<Record>()> fields;
    fields.fill(kSentinel);
    Record record;
    std::memcpy(&record, fields.data(), sizeof(Record));
    return record;
}

// Field names in declaration order, for readable failures.
inline const std::array<const char *, 33> kGrossFieldNames = {
    "AAg", "XXcgg", "YYcgg", "IIxg", "IIyg", "YYdown", "YYup", "XXgleft", "XXgright", "iiixg", "iiiyg",
    "zz0g", "WWxgdown", "WWxgup", "WWygleft", "WWygright", "IIxy", "AlfaGRADUS", "IImax", "IImin",
    "iiimax", "iiimin", "IIt", "WWt", "IIw", "wwmax", "WWw", "IIp", "Xci", "YYci", "XXci", "lc", "weight"};

// The gross fields of torsion, warping and the shear centre, which a refusal
// at the shear-centre test leaves unwritten.
inline bool isShearCentreField(const std::string &name)
{
    for (const char *field : {"IIt", "WWt", "IIw", "wwmax", "WWw", "IIp", "Xci", "YYci", "XXci"})
        if (name == field)
            return true;
    return false;
}

inline const std::array<const char *, 27> kEffGeomFieldNames = {
    "c1e", "c1i", "b1e1", "b1e2", "b1i", "he1", "hi", "he2", "b2e1", "b2e2", "b2i", "c2e", "c2i", "tred1",
    "tred2", "deltaB", "deltaB12", "deltaB22", "bp1", "bp2", "hp", "cp1", "cp2", "gr11", "gr12", "gr21", "gr22"};

inline const std::array<const char *, 22> kEffGeomBendFieldNames = {
    "heff", "he1", "hi", "he2", "b2e1", "b2e2", "b2i", "c2e", "c2i", "tred2", "deltaB",
    "deltaB12", "deltaB22", "bp1", "bp2", "hp", "cp1", "cp2", "gr11", "gr12", "gr21", "gr22"};

} // namespace korvane::test
