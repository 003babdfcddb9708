// Range rules of the column inputs, in the order the calculation applies
// them: member length, force, then the table of the current code (SP260,
// SP16, EC3 or AISI), then both slenderness limits. The first rule broken
// gives its message.
#pragma once

#include <optional>

#include <QString>

#include "column/ColumnInput.h"

std::optional<QString> ValidateColumnInput(const TColumnInput &aInput, const TColumnOptions &aOptions,
                                           int aSingleDouble);
