/*
 * Spells the dimension columns of each library type code and builds them once into a table indexed
 * by code; index 0 stays empty and is what every code outside 1..6 gets.
 */
#include "LibraryColumns.h"

#include <array>

#include "files/SectionLibrary.h"

namespace {

TLibraryColumn L(const char16_t *label) { return {QString::fromUtf16(label), false}; }
TLibraryColumn A(const char16_t *label) { return {QString::fromUtf16(label), true}; }

std::vector<TLibraryColumn> ColumnsOf(int aCode)
{
    switch (aCode) {
    case 1: return {L(u"h"), L(u"t"), L(u"b.f1"), L(u"b.f2"), L(u"r")};
    case 2:
    // Codes 2 and 5 share one column list.
    case 5: return {L(u"h"), L(u"t"), L(u"b.f1"), L(u"b.f2"), L(u"c.1"), L(u"c.2"), A(u"α.1"), A(u"α.2"), L(u"r")};
    case 3:
        // The sixth column has no label: its edit exists but stays hidden in the form.
        return {L(u"h"), L(u"t"), L(u"b.f1"), L(u"b.f2"), L(u"h.1"), L(u""), L(u"d"), L(u"c.1"), L(u"c.2"),
                A(u"α.1"), A(u"α.2"), L(u"r")};
    case 4:
        return {L(u"h"), L(u"t"), L(u"b.f1"), L(u"b.f2"), L(u"h.1"), L(u"h.2"), L(u"d"), L(u"c.1"), L(u"c.2"),
                A(u"α.1"), A(u"α.2"), L(u"r")};
    case 6:
        return {L(u"h"), L(u"t"), L(u"b.f1"), L(u"b.f2"), L(u"c.1"), L(u"c.2"), L(u"d.1"), L(u"d.2"), A(u"α.3"),
                A(u"α.4"), L(u"r")};
    default: return {};
    }
}

} // namespace

const std::vector<TLibraryColumn> &LibraryColumns(int aCode)
{
    // Built on the first call; the references handed out stay valid for the rest of the program.
    static const auto table = [] {
        std::array<std::vector<TLibraryColumn>, 7> t;
        for (int code = 1; code <= 6; ++code) {
            t[std::size_t(code)] = ColumnsOf(code);
            // Debug builds check each list against ColumnsOfType, the count the rest of the
            // program uses.
            Q_ASSERT(int(t[std::size_t(code)].size()) == ColumnsOfType(code));
        }
        return t;
    }();
    return aCode >= 1 && aCode <= 6 ? table[std::size_t(aCode)] : table[0];
}
