// The back-to-back channel with double-bent lips: one channel is the single
// channel with double-bent lips with equal sides (its working values and
// rounded-corner elements), the pair adds the gap between the webs. The
// gross step, the section constants of the effective-geometry record, the
// effective properties of the pair from one channel's elements, and the
// test whether the section is fully effective.
//
// Coordinates of one channel: origin where the midlines of its web and of
// the bottom flange (flange 1) meet; x along the flange towards the lip, y
// up the web (top flange at y = hm). The axis of symmetry of the pair lies at
// x = −e0.
#pragma once

#include <cstdint>
#include <span>

#include "Korvane.h"
#include "common/ElementSums.h"
#include "plus/PlusSection.h"

namespace korvane::doubleplus {

using plus::Side;

// One channel as the single channel's geometry record: both sides equal.
TGeometryFullSectionLippedChannelPLUS channelGeometry(const TGeometryDoubleLippedChannelPLUS &geometry);

struct DoublePlusSection {
    plus::PlusSection channel; // one channel; side 1 is the bottom, side 2 the top
    double S = 0.0;            // gap between the webs
    double bg = 0.0;           // outer width of a flange
    double Tcoat = 0.0;
    double e0 = 0.0;           // axis of symmetry to a web midline, S/2 + tg/2

    const plus::SideGeometry &side() const { return channel.side1; }
};

// A core thickness of zero or less ends the chain as an invalid operation
// before any output.
DoublePlusSection prepareDoublePlusSection(const TGeometryDoubleLippedChannelPLUS &geometry, double Tcoat);

// The fibre distance of the major-axis moduli: (hg − Tcoat)/2, or t/2 +
// YYcgg (the bending procedures; the same value, the centroid lying at
// mid-height).
enum class MajorFibre { HalfCoreHeight, FromCentroid };

// Writes the section constants of effGeom (rc to dp), then every field of
// the gross record; work receives the working values. A section with a flat
// part of zero or negative length is then refused (checkFlatLengths) and
// gives false.
[[nodiscard]] bool grossSectionStep(const TGeometryDoubleLippedChannelPLUS &geometry, double Tcoat, MajorFibre fibre,
                      TGrossSectionPropertiesDouble &gross, TEffGeometryDoubleLippedChannelPLUS &effGeom,
                      DoublePlusSection &work);

// Refuses a section with a flat part (web, flange, lip, return) of zero or
// negative length: reports the message naming the part and gives false.
[[nodiscard]] bool checkFlatLengths(const DoublePlusSection &s);

// The distance of the minor-axis fibre from the axis of symmetry, as the
// moduli about that axis take it: S/2 + bg − Tcoat/2.
Real minorAxisFibre(const DoublePlusSection &s);

// Σ(A·(x + e0)² + own about y) of one channel, doubled: the pair about its
// axis of symmetry.
Real pairSecondMomentY(const DoublePlusSection &s, const SectionSums &sums);

// AAeff, XXceffSingl, YYceff, IIxeff, IIyeff, iiixeff, iiiyeff and WWyeff of
// the pair from one channel's effective elements; the fibres, the major-axis
// moduli and eeNy are the load case's.
void writeEffectiveSums(const DoublePlusSection &s, std::span<const SectionElement> elements,
                        TEffSectionPropertiesDouble &eff);

// The fibres of the effective section: as the gross ones (uniform
// compression, the section staying symmetric), or from the effective
// centroid, t/2 + YYceff below and hm + t less that above.
enum class EffectiveFibres { Gross, FromCentroid };

// YYdowneff, YYupeff, WWxdowneff, WWxupeff and eeNy = YYceff − YYcgg, after
// writeEffectiveSums.
void writeMajorAxisFibres(const DoublePlusSection &s, EffectiveFibres fibres, const TGrossSectionPropertiesDouble &gross,
                          TEffSectionPropertiesDouble &eff);

// The widths and constants of the record in the single channel's record, so
// that the single channel's effective tables serve one channel of the pair.
TEffGeometryLippedChannelPLUS channelRecord(const TEffGeometryDoubleLippedChannelPLUS &e);

// 1 when b1i, b2i, d1i, d2i and hi are each at most 1e-6 and tred1, tred2 at
// least 0.99999·t; else 0.
int32_t fullyEffective(const TEffGeometryDoubleLippedChannelPLUS &e);

} // namespace korvane::doubleplus
