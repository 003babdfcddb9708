// The engine procedures that the section code calls, found by their exported
// names in the loaded libKorvane.so and typed by their declarations in
// Korvane.h. A procedure that the library lacks is null and is never called.
// Tests install a table of their own.
#pragma once

#include "Korvane.h"

// X(name) for every procedure of the table.
#define VELMORA_SECTION_ENGINE_PROCEDURES(X)                                                                           \
    X(LippedChannelFullEffSectionUniformCompEC)                                                                        \
    X(LippedChannelTransformC)                                                                                         \
    X(DoubleLippedChannelFullEffSectionUniformCompEC)                                                                  \
    X(DoubleLippedChannelTransform)                                                                                    \
    VELMORA_SECTION_TASK_ENGINE_PROCEDURES(X)

// The further procedures of the Section task: the effective sections of the
// four load conditions by each code, their transforms and the net sections.
#define VELMORA_SECTION_TASK_ENGINE_PROCEDURES(X)                                                                      \
    X(LippedChannelFullEffSectionUniformCompSP)                                                                        \
    X(LippedChannelFullEffSectionBendXEC)                                                                              \
    X(LippedChannelFullEffSectionBendXSP)                                                                              \
    X(LippedChannelFullEffSectionBendYcomprWebEC)                                                                      \
    X(LippedChannelFullEffSectionBendYcomprWebSP)                                                                      \
    X(LippedChannelFullEffSectionBendYcomprLipEC)                                                                      \
    X(LippedChannelFullEffSectionBendYcomprLipSP)                                                                      \
    X(LippedChannelFullEffSectionUniformCompAISI)                                                                      \
    X(LippedChannelFullEffSectionBendXAISI)                                                                            \
    X(LippedChannelFullEffSectionBendYcomprWebAISI)                                                                    \
    X(LippedChannelFullEffSectionBendYcomprLipAISI)                                                                    \
    X(LippedChannelTransform)                                                                                          \
    X(LippedChannelTransformCAISI)                                                                                     \
    X(LippedChannelTransformAISI)                                                                                      \
    X(LippedChannelNetSectionProperties)                                                                               \
    X(DoubleLippedChannelFullEffSectionUniformCompSP)                                                                  \
    X(DoubleLippedChannelFullEffSectionBendXEC)                                                                        \
    X(DoubleLippedChannelFullEffSectionBendXSP)                                                                        \
    X(DoubleLippedChannelFullEffSectionUniformCompAISI)                                                                \
    X(DoubleLippedChannelFullEffSectionBendXAISI)                                                                      \
    X(DoubleLippedChannelTransformAISI)                                                                                \
    X(DoubleLippedChannelNetSectionProperties)

// ---- the column's procedures (member design) -------------------------------
#define VELMORA_COLUMN_ENGINE_PROCEDURES(X)                                                                            \
    X(LippedChannelFullEffSectionCompNc)                                                                               \
    X(LippedChannelFullEffSectionBendYcomprWebAISI_)                                                                   \
    X(LippedChannelEffNetSectionProperties)                                                                            \
    X(DoubleLippedChannelFullEffSectionEM_41)                                                                          \
    X(DoubleLippedChannelEffNetSectionProperties)
// ---- end of the column's procedures ----------------------------------------

struct TEngineProcedures {
#define VELMORA_ENGINE_FIELD(name) decltype(&::name) name = nullptr;
    VELMORA_SECTION_ENGINE_PROCEDURES(VELMORA_ENGINE_FIELD)
    VELMORA_COLUMN_ENGINE_PROCEDURES(VELMORA_ENGINE_FIELD)
#undef VELMORA_ENGINE_FIELD
};

// The table bound by name from the libKorvane.so this program loaded.
TEngineProcedures LoadEngineProcedures();

// The table in use: the installed one, else the loaded one (bound once).
const TEngineProcedures &EngineProcedures();

// Installs a table (not owned) for tests; nullptr restores the loaded one.
void SetEngineProcedures(const TEngineProcedures *aTable);

// Installs a table for the lifetime of the object.
class ScopedEngineProcedures {
public:
    explicit ScopedEngineProcedures(const TEngineProcedures &aTable) { SetEngineProcedures(&aTable); }
    ~ScopedEngineProcedures() { SetEngineProcedures(nullptr); }
    ScopedEngineProcedures(const ScopedEngineProcedures &) = delete;
    ScopedEngineProcedures &operator=(const ScopedEngineProcedures &) = delete;
};
