/*
 * Holds the dimension-page edit lists as static tables and picks one by single or double and by
 * library code. Each entry gives a label, a library column and a geometry field index, and the α
 * edits carry the angle flag. Single pages use the same number for column and field. Double pages
 * read the columns of the single type but write their own, denser field numbering.
 */
#include "DimensionPages.h"

namespace {

using S = TDimensionEditSpec;

const std::vector<S> channel{{"h", 0, 0}, {"t", 1, 1}, {"b.f1", 2, 2}, {"b.f2", 3, 3}, {"r", 4, 4}};
const std::vector<S> lipped{{"h", 0, 0},    {"t", 1, 1},    {"b.f1", 2, 2},       {"b.f2", 3, 3}, {"c.1", 4, 4},
                            {"c.2", 5, 5}, {"α.1", 6, 6, true}, {"α.2", 7, 7, true}, {"r", 8, 8}};
// Rib-stiffened channel: h2 is kept in a hidden edit.
const std::vector<S> rib{{"h", 0, 0},   {"t", 1, 1},   {"b.f1", 2, 2}, {"b.f2", 3, 3},       {"h.1", 4, 4},
                         {"", 5, 5},    {"d", 6, 6},   {"c.1", 7, 7},  {"c.2", 8, 8},        {"α.1", 9, 9, true},
                         {"α.2", 10, 10, true},        {"r", 11, 11}};
const std::vector<S> sigma{{"h", 0, 0}, {"t", 1, 1},   {"b.f1", 2, 2}, {"b.f2", 3, 3},       {"h.1", 4, 4},
                           {"h.2", 5, 5}, {"d", 6, 6}, {"c.1", 7, 7},  {"c.2", 8, 8},        {"α.1", 9, 9, true},
                           {"α.2", 10, 10, true},      {"r", 11, 11}};
const std::vector<S> plus{{"h", 0, 0},   {"t", 1, 1},   {"b.f1", 2, 2}, {"b.f2", 3, 3},      {"c.1", 4, 4},
                          {"c.2", 5, 5}, {"d.1", 6, 6}, {"d.2", 7, 7},  {"α.3", 8, 8, true}, {"α.4", 9, 9, true},
                          {"r", 10, 10}};
const std::vector<S> doubleChannel{{"h", 0, 0}, {"t", 1, 1}, {"b.f", 2, 2}, {"r", 4, 4}};
// Double pages map single-row columns onto their own record. Here c shows column 4 but edits field
// 3, and r shows column 8 into field 4.
const std::vector<S> doubleLipped{{"h", 0, 0}, {"t", 1, 1}, {"b.f", 2, 2}, {"c", 4, 3}, {"r", 8, 4}};
const std::vector<S> doubleRib{{"h", 0, 0}, {"t", 1, 1}, {"b.f", 2, 2}, {"h.1", 4, 3},
                               {"", 5, 4},  {"d", 6, 5}, {"c", 7, 6},   {"r", 11, 7}};
const std::vector<S> doubleSigma{{"h", 0, 0},  {"t", 1, 1}, {"b.f", 2, 2}, {"h.1", 4, 3},
                                 {"h.2", 5, 4}, {"d", 6, 5}, {"c", 7, 6},   {"r", 11, 7}};
const std::vector<S> doublePlus{{"h", 0, 0}, {"t", 1, 1},       {"b.f", 2, 2}, {"c", 4, 3},
                                {"d", 6, 4}, {"α", 8, 5, true}, {"r", 10, 6}};
const std::vector<S> none;

} // namespace

const std::vector<TDimensionEditSpec> &DimensionPageEdits(int aSingleDouble, int aCode)
{
    // Code 5 reuses the lipped list on the single side. On the double side it is the empty list,
    // which gives the note-only page.
    static const std::vector<S> *singles[] = {&channel, &lipped, &rib, &sigma, &lipped, &plus};
    static const std::vector<S> *doubles[] = {&doubleChannel, &doubleLipped, &doubleRib, &doubleSigma, &none, &doublePlus};
    // Codes outside 1..6, including 0, return the shared empty list. Every returned reference
    // points at static data and stays valid.
    if (aCode < 1 || aCode > 6)
        return none;
    // Only 2 selects a double page; any other value of aSingleDouble gives the single list.
    return aSingleDouble == 2 ? *doubles[aCode - 1] : *singles[aCode - 1];
}
