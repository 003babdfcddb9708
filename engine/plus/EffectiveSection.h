// The effective section of the channel with double-bent lips: the element
// tables of the load cases (effective parts at their thickness, ineffective
// parts absent; EN 1993-1-3 5.5.3.2(12), EN 1993-1-5 4.3), the effective
// properties and the test whether the section is fully effective.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Korvane.h"
#include "PlusSection.h"

namespace korvane::plus {

// Both flanges reduced (uniform compression, minor-axis bending with the
// lips compressed): return 1, corner 13, lip 1, corner flange 1 – lip 1,
// flange 1 at the lip (these at tred1), flange 1 at the web, corner web –
// flange 1, the web, corner web – flange 2, flange 2 at the web, flange 2 at
// the lip, corner flange 2 – lip 2, lip 2, corner 24, return 2 (the last five
// at tred2). The web as its two effective parts (sixteen elements), or whole.
std::array<SectionElement, 16> elementsWebInParts(const PlusSection &s, const TEffGeometryLippedChannelPLUS &e);
std::array<SectionElement, 15> elementsWebWhole(const PlusSection &s, const TEffGeometryLippedChannelPLUS &e);

// Major-axis bending: side 1 whole at t, the web below its ineffective zone
// and its part next to flange 2, side 2 reduced (fifteen elements).
std::array<SectionElement, 15> elementsMajorAxis(const PlusSection &s, const TEffGeometryLippedChannelPLUS &e);

// Minor-axis bending with the web compressed: the gross elements with the
// flat web replaced by its two effective parts (fourteen elements).
std::array<SectionElement, 14> elementsWebCompressed(const PlusSection &s, const TEffGeometryLippedChannelPLUS &e);

// Writes every field of the effective record, in record order, from the
// sums over the elements; the lip-side fibre lies at the farther lip line
// plus (tred1 + tred2)/4.
void writeEffectiveProperties(const PlusSection &s, std::span<const SectionElement> elements,
                              const TEffGeometryLippedChannelPLUS &e, const TGrossSectionPropertiesSingle &gross,
                              TEffSectionPropertiesSingle &eff);

// 1 when b1i, b2i, d1i, d2i and hi are each at most 1e-6 and tred1, tred2 at
// least 0.99999·t (tested in this order); else 0.
int32_t fullyEffective(const TEffGeometryLippedChannelPLUS &e);

} // namespace korvane::plus
