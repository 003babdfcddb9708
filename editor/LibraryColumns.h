// The dimension fields of a section-library row per type code, in column
// order, as the library editor shows them (labels in the sub/superscript
// notation: "b.f1" is b with the subscript f1).
#pragma once

#include <vector>

#include <QString>

struct TLibraryColumn {
    QString label;        // empty: a column kept but not shown
    bool angle = false;   // degrees; otherwise a length in cm
};

// The columns of a type code 1..6 (ColumnsOfType of them); none otherwise.
const std::vector<TLibraryColumn> &LibraryColumns(int aCode);
