// Net and effective-net section of the single lipped channel: the gross
// section less bolt holes in the web and in the flanges. The 15-element model
// and the web-area rule serve one channel of the back-to-back section too,
// which passes its own corner second moment. Lengths in cm; coordinates of
// the gross step (LippedChannelGross.h).
#pragma once

#include <array>
#include <cstdint>

#include "EffectiveElements.h"
#include "Korvane.h"
#include "LippedChannelGross.h"
#include "common/BoltHoles.h"

namespace korvane::lipped {

// Own second moment of a right-angled corner of mid-line radius rm and
// thickness t about either centroidal axis (cm⁴).
using RightCornerOwn = Real (*)(Real rm, Real t);
// 0.149·rm³·t, as the gross section of the single channel.
Real rightCornerOwnSingle(Real rm, Real t);

inline constexpr int kNetElementCount = 15;

// The 15 elements in order: lip 1, corner 12, flange 1 at the lip, flange 1
// at the web, corner 11, web parts 1 to 5 from flange 1 (each hole of
// diameter dia0w stepped over after each part), corner 21, flange 2 at the
// web, flange 2 at the lip, corner 22, lip 2. A flange with its hole flag 1
// is split at its hole of diameter dia0f, else in two halves. NumberHolesWeb
// outside 0..4 ends the chain as an invalid operation.
std::array<SectionElement, kNetElementCount> netSectionElements(const LippedChannelGross &work,
                                                                const TGeometryFullSectionLippedChannel &geometry,
                                                                const TSectionHoleArrangement &holes, Real dia0w,
                                                                Real dia0f, RightCornerOwn cornerOwn);

// All 16 fields of the net record from the sums of those elements.
void writeNetProperties(const LippedChannelGross &work, const SectionSums &sums, TNetSectionPropertiesSingle &net);

// The web area rule of the effective net section (common/BoltHoles.h).
using korvane::effectiveNetWebArea;
using korvane::kMaxWebHoles;
using korvane::NetWeb;

// LippedChannelEffNetSectionProperties: the effective area of the widths of
// effGeom (notional widths, less the corner parts) less the holes.
Real effectiveNetArea(const LippedChannelGross &work, const TGeometryFullSectionLippedChannel &geometry,
                      const TEffGeometryLippedChannel &effGeom, const TSectionHoleArrangement &holes);

} // namespace korvane::lipped
