// The dimension pages of the profile dialog as data: for each library type
// code 1..6, single and double, the edits with their sign-label captions,
// the library column each shows and the geometry field each edits.
#pragma once

#include <vector>

#include <QString>

struct TDimensionEditSpec {
    const char *label; // sign-label caption; empty for a hidden edit
    int column;        // column of the library row (of the single type of the code)
    int field;         // index in the profile type's geometry record
    bool angle = false; // degrees, on the angle measure; otherwise a section dimension
};

// The edits of a page; empty for code 0, for codes out of range and for the
// double zed (code 5, double), whose page shows only a note.
const std::vector<TDimensionEditSpec> &DimensionPageEdits(int aSingleDouble, int aCode);
