// Whether reports can be exported as a workbook: true when the desktop has
// an application for .xlsx files. Tests set the answer.
#pragma once

#include <optional>

#include <QString>

inline const QString XlsxMimeType = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");

// Whether the desktop names a default application for the file type
// (xdg-mime query default); nullopt when it cannot be asked.
std::optional<bool> DesktopHasApplicationFor(const QString &aMimeType);

bool ExcelAvailable();

// Fixes the answer (for tests); std::nullopt asks the desktop again.
void SetExcelAvailableForTest(std::optional<bool> answer);
