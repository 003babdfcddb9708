// The accepted ranges of the task windows' inputs, found by asking the
// tasks' own validation: each input is moved away from a valid value until
// the validation refuses it, so the numbers are the code's and cannot drift.
#pragma once

#include <QString>

// The body fragment of the input-range part of the appendix (ids
// "limits-inputs-tension", "limits-inputs-column", "limits-inputs-beamcolumn").
QString InputRangesChapter(bool aRussian);
