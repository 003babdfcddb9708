// One column run from its inputs to the result record: strengths of the
// code, validation, the hole check, the profile type, the section step
// through the engine table, then the checks of the code. Messages go through
// the message-box facade.
#pragma once

#include <optional>

#include "column/ColumnResult.h"
#include "column/ColumnValidation.h"

struct TEngineProcedures;

// The result, or nothing when a message, an answer or the engine ended the
// run (an arithmetic error of the engine escapes as its exception).
// aRefused, when given, receives the input a range rule refused (None
// otherwise): the window focuses its field.
std::optional<TColumnResult> CalculateColumn(const TColumnInput &aInput, const TColumnOptions &aOptions,
                                             const TColumnProfile &aProfile, const TEngineProcedures &aEngine,
                                             TColumnRefusal *aRefused = nullptr);

// The checks of the code on a section given by the caller (the section step
// done, or a section worked by hand): what CalculateColumn runs after the
// section step.
std::optional<TColumnResult> CheckColumn(const TColumnInput &aInput, const TColumnOptions &aOptions,
                                         const TColumnProfile &aProfile, const TEngineProcedures &aEngine,
                                         const TColumnSection &aSection);
