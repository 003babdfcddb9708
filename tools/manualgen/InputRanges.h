// The accepted ranges of the windows' inputs, written from the range tables
// the windows' own checks read, so the numbers are the code's and cannot
// drift.
#pragma once

#include <cstdint>

#include <QString>

#include "model/InputRange.h"

// The body fragment of the input-range part of the appendix (ids
// "limits-inputs-tension", "limits-inputs-column", "limits-inputs-beamcolumn",
// "limits-inputs-design-details"; a row per range).
QString InputRangesChapter(bool aRussian);

// A range as the appendix writes it: "0.1 &lt; N ≤ 10000", bounds that
// depend on other inputs by their symbol.
QString InputRangeHtml(const TInputRange &aRange, bool aRussian);

// The range as the table of design code aNorms lists it: a range that the
// pages of several codes share names only the inputs of that code's page.
TInputRange AppendixRange(std::uint8_t aNorms, const TInputRange &aRange);
// The attributes that identify the range's row: data-range="<key>" and, in a
// table of one design code (aNorms ≠ 0), data-code="<aNorms>".
QString AppendixRowId(const TInputRange &aRange, std::uint8_t aNorms = 0);
