// The profiles of a section library that break the dimension rules of the
// library's type (a file written by hand or by another program may hold
// them). The editor names them when it opens the library and keeps their
// rows as read until the user edits or deletes them.
#pragma once

#include <vector>

#include <QString>

#include "files/SectionLibrary.h"
#include "model/DimensionRules.h"

struct TProfileOutsideLimits {
    int index = 0; // in the library, from 1
    QString name;
    std::vector<TDimensionFailure> failures; // as the check of a row gives them
};

// Every profile of aBase whose row fails the editor's dimension rules of its
// type code, in library order; empty for a code outside 1..6.
std::vector<TProfileOutsideLimits> ProfilesOutsideLimits(const TSectionBase &aBase);
