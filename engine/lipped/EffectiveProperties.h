// Effective section properties of the single lipped channel: the section
// assembled from the effective parts of the lips, flanges and web and the
// four corners, with the edge-stiffener parts at their reduced thickness
// (EN 1993-1-3 5.5.3.2(12), EN 1993-1-5 4.3), and the test whether it equals
// the gross section.
#pragma once

#include <cstdint>

#include "Korvane.h"
#include "LippedChannelGross.h"
#include "common/ElementSums.h"
#include "common/GrossAsEffective.h"

namespace korvane::lipped {

// Where the fibre on the lip side lies: the larger abscissa of the far ends
// of the two lips' effective flat parts, and the offset added to it for the
// half thickness there.
struct LipSideFibre {
    Real lipEnd1 = 0.0L;
    Real lipEnd2 = 0.0L;
    Real halfThickness = 0.0L;
};

// Writes every field of the effective-property record in record order from
// the element sums: the centroid and second moments, the fibre distances
// (the outer faces of the flanges and of the web lie t/2 outside their
// midlines, so the flange-2 face is at hg − Tcoat from the flange-1 face;
// on the lip side the farther of the two sides' fibres, a side whose lip
// leans inwards at the outer face of its flange–lip corner as in the gross
// section, LipSideOutline.h), radii of gyration, moduli and the shift of
// the centroid from the gross one.
void writeEffectiveProperties(const LippedChannelGross &work, const SectionSums &sums, const LipSideFibre &fibre,
                              const TGrossSectionPropertiesSingle &gross, TEffSectionPropertiesSingle &out);

// The twelve elements of a case that reduces both flanges, both lips and the
// web (uniform compression and the minor-axis and force cases), in the order
// of every sum: lip 1, corner 12, flange 1 at the lip (these three at tred1),
// flange 1 at the web, corner 11, the web at flange 1, the web at flange 2,
// corner 21, flange 2 at the web, flange 2 at the lip, corner 22, lip 2 (the
// last three at tred2). Ineffective parts are absent. Returns where the lip
// side's fibre was taken: the far ends of the two lips' effective parts.
LipSideFibre effectiveSectionProperties(const LippedChannelGross &work, const TEffGeometryLippedChannel &eff,
                                const TGrossSectionPropertiesSingle &gross, TEffSectionPropertiesSingle &out);

// A section that carries no compression is its gross section
// (common/GrossAsEffective.h).
using korvane::writeGrossAsEffective;

// The widths and thicknesses of a section with nothing reduced, in record
// order: lip 1 whole (c1e = cp1, c1i = 0), flange 1 in two halves, the web in
// two halves, flange 2 in two halves, lip 2 whole, no ineffective part,
// tred1 = tred2 = t.
void writeWholeSection(const LippedChannelGross &work, TEffGeometryLippedChannel &eff);

// 1 when every ineffective width (b1i, b2i, c1i, c2i, hi) is at most 1e-6 and
// both reduced thicknesses are at least 0.99999·t; else 0.
int32_t fullyEffective(const TEffGeometryLippedChannel &eff, double t);

} // namespace korvane::lipped
