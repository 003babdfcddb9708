// Whether reports can be exported as a workbook: true when the desktop has
// an application for .xlsx files. Tests set the answer.
#pragma once

#include <optional>

bool ExcelAvailable();

// Fixes the answer (for tests); std::nullopt asks the desktop again.
void SetExcelAvailableForTest(std::optional<bool> answer);
