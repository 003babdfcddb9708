// The web of a channel with double-bent lips in major-axis bending: the
// neutral axis of the section with the reduced flange 2 (EN 1993-1-3 5.5.2)
// and the web reduced on its compressed zone above that axis (EN 1993-1-5
// 4.4, Table 4.1, ψ < 0), with the SP rules moving the axis with the web's
// zones until it settles. Shared by the single channel and by each channel
// of the back-to-back pair.
#pragma once

#include "Korvane.h"
#include "PlusSection.h"
#include "common/DesignInputs.h"

namespace korvane::plus {

// The neutral axis, measured from the midline of flange 2 towards flange 1,
// with the whole web at t: side 1 whole at t, the compressed flange-2 parts,
// lip 2 and return 2 at tred2 (widths of e).
double neutralAxisWholeWeb(const PlusSection &s, const TEffGeometryLippedChannelPLUS &e);

// The web at the neutral axis yc: he1 (0.6·beff, next to the axis), he2
// (0.4·beff, next to flange 2) and hi written to e. False after refusal has
// been reported (SP under StressMode 1 with ρ below zero).
[[nodiscard]] bool reduceWeb(const PlateDesign &design, const PlusSection &s, double yc,
                             TEffGeometryLippedChannelPLUS &e, const char *refusal);

// The web at the neutral axis of the partly effective section: reduced at
// the axis with the whole web; under the SP rules, while hi > 0, the axis
// is found again with the web in its zones and the web reduced there, until
// the axis moves by less than 0.001 of its place (at most 50 passes).
[[nodiscard]] bool reduceWebAtNeutralAxis(const PlateDesign &design, const PlusSection &s,
                                          TEffGeometryLippedChannelPLUS &e, const char *refusal);

} // namespace korvane::plus
