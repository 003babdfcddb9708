// The appendix of dimension limits, written from the rule table that the
// profile dialog and the section-library editor check against.
#pragma once

#include <QString>

// The body fragment of the appendix (top id "limits", one section per
// profile type with the id "limits-<type name>").
QString LimitsChapter(bool aRussian);
