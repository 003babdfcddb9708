// The flat parts of a section: every family's gross step computes the length
// of each flat part between the tangent points of its corners (on the outer
// face, the corners taking r + t, or tan(φ/2)·(r + t) at a bend of φ). A part
// whose flat length is zero or negative leaves no plate for an effective
// width: the section is refused after its gross section and before any
// effective width, with a message naming the part and the least outer
// dimension that would leave it a flat part.
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "Precision.h"

namespace korvane {

// The plates of the families: the web, a flange, a lip, and the second
// return of a double-bent lip.
enum class FlatPart { Web, Flange, Lip, Return };

struct FlatLength {
    FlatPart part = FlatPart::Web;
    // 1 or 2 for a part a section has twice with dimensions of its own
    // (flange 1, lip 2); 0 for the web and for the equal parts of the
    // back-to-back sections.
    int side = 0;
    // The flat length as the gross step computes it, cm.
    double flat = 0.0;
    // The outer dimension of the part (h, b, c or d) that leaves the flat
    // part no length: the part's corners, cm. The dimension must exceed it.
    Real limit = 0.0L;
};

// The family at the head of the message, English and Russian.
struct SectionFamilyName {
    const char *english;
    const char *russian;
};

// A flat length at or below this fraction of its limit is taken as zero:
// a dimension typed equal to its limit may leave a last-place remainder.
inline constexpr Real kFlatLengthTolerance = 1e-12L;

// Whether a flat part has no positive length (within the tolerance).
[[nodiscard]] bool flatLengthVanishes(const FlatLength &part);

// A length as the refusal messages write it: four decimals of a centimetre at
// most, with " cm" (English) or a decimal comma and " см" (Russian).
std::string centimetres(Real value, bool russian);

// The error text for a part: the family, the part, its flat length and the
// limit its outer dimension must exceed, English then Russian.
std::string flatLengthMessage(const SectionFamilyName &family, const FlatLength &part);

// Reports the first part, in the order given, whose flat length vanishes
// (error icon) and gives false; true when every part has a flat length.
[[nodiscard]] bool checkFlatLengths(const SectionFamilyName &family, std::initializer_list<FlatLength> parts);
[[nodiscard]] bool checkFlatLengths(const SectionFamilyName &family, std::span<const FlatLength> parts);

// Whether any part's flat length vanishes; reports nothing.
[[nodiscard]] bool anyFlatLengthVanishes(std::span<const FlatLength> parts);

} // namespace korvane
