// Bolt holes of the current section: the empty arrangement, the geometric
// check of an arrangement against the current profile, and the arrangement
// that the hole dialog's entries describe. Plain functions over the
// program-wide state; lengths in cm.
#pragma once

#include <array>

#include <QString>

#include "model/VelmoraTypes.h"

// True when the arrangement holds a hole: a web hole or a flange hole.
bool HoleArrangementHasHoles(const TSectionHoleArrangement &aArrangement);

// Empties the arrangement (no holes, spacings and flange distances 0), sets
// both diameters to the design option Hole and clears HolesPresent; the
// service-hole flag stays.
void ResetHoleArrangement(TSectionHoleArrangement &aArrangement);

// True when the holes fit the current profile (CurrentProfileType and its
// geometry work record); otherwise false with the message of the first rule
// broken. A hole's diameter is the larger of Hole and its own (dia0w in the
// web, dia0f in the flanges), so a hole larger than the design option is
// checked at its size.
// aField, when given, receives the entry the refusal concerns.
enum class THoleField { None, Spacing1, Spacing2, Spacing3, Spacing4, Flange1, Flange2 };
bool CheckHoleArrangement(const TSectionHoleArrangement &aArrangement, QString &aMessage,
                          THoleField *aField = nullptr);

// The entries of the hole dialog, read from its controls.
struct THoleArrangementInput {
    int webItem = -1;                      // 0 no holes, 1..4 holes; -1 nothing selected (no holes)
    std::array<double, 4> spacings{};      // a1..a4, cm
    bool serviceHole = false;
    double serviceHoleDiameter = 0.0;      // cm
    double dia0w = 0.0;                    // web hole diameter, cm
    int flangeItem = -1;                   // 0 none, 1 first, 2 second, 3 both; -1 nothing selected (none)
    double b1 = 0.0, b2 = 0.0;             // cm
    double dia0f = 0.0;                    // flange hole diameter, cm
};

// The arrangement the entries describe: spacings beyond the chosen number of
// holes are 0, the distance of a flange without a hole is 0, a service hole
// gives its diameter to dia0w.
TSectionHoleArrangement BuildHoleArrangement(const THoleArrangementInput &aInput);

// OK of the hole dialog: checks the new arrangement; when it passes it
// becomes CurrentHoleArrangement and HolesPresent follows it, and the result
// is true; when it is refused, the rule's message is given and neither
// changes.
bool AcceptHoleArrangement(const TSectionHoleArrangement &aArrangement, QString &aMessage,
                           THoleField *aField = nullptr);
