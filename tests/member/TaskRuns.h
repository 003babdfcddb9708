// One run of each task (Section, Tension, Column, Beam-Column) under a design
// code, on the manual's worked-example members with the real engine, and its
// workbook written as the result window's Excel button writes it.
#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "LanguageFile.h"
#include "ReportPages.h"
#include "model/UnitsDataModule.h"
#include "model/VelmoraTypes.h"
#include "section/EngineProcedures.h"

struct Code {
    std::uint8_t norms;
    const char *name;
};
extern const Code Codes[4];
extern const char *const Tasks[4];

// The request of one task's run under the code chosen, or none (with the
// messages of the refusal in aWhy). With aMoreRows the run brings rows the
// first one lacks: a tension with openings and every optional check, a column
// of a slender single channel (its centroid shifts).
std::optional<TReportRequest> RunTask(const QString &aTask, const Code &aCode, const TEngineProcedures &aEngine,
                                      QString &aWhy, bool aMoreRows = false);

// Writes the workbook of a request as the result window's Excel button does;
// returns the file (empty when none was written).
QString WriteWorkbook(const TReportRequest &aRequest);

// The state the task runs write their workbooks in: a units data module in
// the units system given, the English language file, the export folders in a
// temporary cache, the progress window modeless. Leave puts the design code,
// language, profile, steel and cache folder back as Enter found them.
class TaskWorkbookState {
protected:
    // False when the language file cannot be registered.
    bool Enter(TUnitsSystem aUnits);
    void Leave();

    TDM dataModule_;
    LanguageFile language_{QStringLiteral("EN")};
    QTemporaryDir cache_;

private:
    std::uint8_t savedNorms_ = 1;
    QString savedLang_;
    TProfile savedProfile_;
    TSteel savedSteel_;
    QByteArray savedCache_;
};
