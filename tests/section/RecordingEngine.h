// A recording stand-in of the engine-procedure table: every procedure of the
// table records its name, its scalar arguments (as reals, in order) and its
// record addresses (in order), and writes nothing.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "section/EngineProcedures.h"

struct RecordedCall {
    std::string name;
    std::vector<double> scalars;
    std::vector<const void *> records;
};

inline std::vector<RecordedCall> &RecordedCalls()
{
    static std::vector<RecordedCall> calls;
    return calls;
}

template <const char *Name, typename Proc> struct Recorder;

template <const char *Name, typename... Args> struct Recorder<Name, void (*)(Args...)> {
    static void call(Args... args)
    {
        RecordedCall c{Name, {}, {}};
        (add(c, args), ...);
        RecordedCalls().push_back(std::move(c));
    }
    template <typename T> static void add(RecordedCall &c, T value)
    {
        if constexpr (std::is_pointer_v<T>)
            c.records.push_back(static_cast<const void *>(value));
        else
            c.scalars.push_back(double(value));
    }
};

#define VELMORA_RECORDING_NAME(name) inline constexpr char Recorded_##name[] = #name;
VELMORA_SECTION_ENGINE_PROCEDURES(VELMORA_RECORDING_NAME)
#undef VELMORA_RECORDING_NAME

// A table whose every procedure records.
inline TEngineProcedures RecordingEngineProcedures()
{
    TEngineProcedures table;
#define VELMORA_RECORDING_FIELD(name) table.name = &Recorder<Recorded_##name, decltype(&::name)>::call;
    VELMORA_SECTION_ENGINE_PROCEDURES(VELMORA_RECORDING_FIELD)
#undef VELMORA_RECORDING_FIELD
    return table;
}
