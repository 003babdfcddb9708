// Net and effective-net section of the channel with double-bent lips: the
// gross section less bolt holes in the web (up to four) and in each flange.
// Lengths in cm.
#pragma once

#include <array>

#include "Korvane.h"
#include "PlusSection.h"
#include "common/BoltHoles.h"

namespace korvane::plus {

inline constexpr int kNetElementCount = 19;

// The gross elements with flange 1, the web and flange 2 split at their
// holes: return 1, corner 13, lip 1, corner flange 1 – lip 1, flange 1 at
// lip 1, flange 1 at the web, corner web – flange 1, web parts 1 to 5 from
// flange 1 (each hole of diameter Dia0w stepped over after each part),
// corner web – flange 2, flange 2 at the web, flange 2 at lip 2, corner
// flange 2 – lip 2, lip 2, corner 24, return 2; all at t. A flange with its
// hole flag 1 is split at its hole of diameter Dia0f, else in two halves.
// NumberHolesWeb outside 0..4 ends the chain as an invalid operation.
std::array<SectionElement, kNetElementCount> netSectionElements(const PlusSection &s,
                                                                const TGeometryFullSectionLippedChannelPLUS &geometry,
                                                                const TSectionHoleArrangement &holes, Real Dia0w,
                                                                Real Dia0f);

// All 16 fields of the net record from the sums of those elements.
void writeNetProperties(const PlusSection &s, const SectionSums &sums, TNetSectionPropertiesSingle &net);

// The effective area of the widths of effGeom (a uniform-compression record
// of the same geometry; flat lengths = notional widths less the corner
// parts deltaB.., rc and t taken from it) less the holes of holes with their
// own diameters dia0w, dia0f: edge stiffener 1 at tred1, the flange parts
// next to the web, the web and its corners at t, edge stiffener 2 at tred2.
Real effectiveNetArea(const TGeometryFullSectionLippedChannelPLUS &geometry,
                      const TEffGeometryLippedChannelPLUS &effGeom, const TSectionHoleArrangement &holes);

} // namespace korvane::plus
