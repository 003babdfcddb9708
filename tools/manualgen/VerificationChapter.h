// The verification chapter of the manual from the worked examples.
#pragma once

#include <vector>

#include <QString>

#include "VerificationExamples.h"

// The body fragment (top id "verification"). Every program value is also
// written exactly, in the attribute data-program of its cell, for the test
// that holds the chapter to what the tasks compute.
QString VerificationChapter(const std::vector<TVerificationExample> &aExamples, bool aRussian);
