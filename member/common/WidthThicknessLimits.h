// Width-to-thickness limits of the member checks and the questions that an
// exceeded limit asks, per design code and profile group. The ratios are
// formed by the caller (each code measures its widths its own way).
#pragma once

#include <QStringList>

#include "model/VelmoraTypes.h"

struct TWidthThicknessRatios {
    double b = 0; // flange
    double c = 0; // lip
    double d = 0; // second return of a double-bent lip
    double h = 0; // web
};

// EN 1993-1-3 Table 5.1: the questions of the exceeded limits, in order.
QStringList WidthThicknessQuestionsEC3(TProfileType aType, const TWidthThicknessRatios &aRatios);
// SP 260 Table 7.1: likewise.
QStringList WidthThicknessQuestionsSP260(TProfileType aType, const TWidthThicknessRatios &aRatios);
// AISI S100 B1.1 (flat widths): plain channels b/t ≤ 60; lipped channels
// b/t ≤ 90 and c/t ≤ 60 (both with the b/t question); every type h/t ≤ 500.
QStringList WidthThicknessQuestionsAISI(TProfileType aType, const TWidthThicknessRatios &aRatios);

// Asks each question in turn; false at the first No or Cancel.
bool AskAllToContinue(const QStringList &aQuestions);
