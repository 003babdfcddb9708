// The steps that the AISI S100 procedures of the single lipped channel
// share: the gross step and the stress test, the flat widths, the lips as
// unstiffened elements, the flanges with their lip edge stiffeners, the web
// in uniform compression with or without holes, and the effective section
// over the twelve flat parts and corners. Widths are AISI flat widths (the
// straight parts between the corners); coordinates and symbols of the gross
// step (LippedChannelGross.h).
#pragma once

#include <array>
#include <cstdint>

#include "EffectiveElements.h"
#include "Korvane.h"
#include "LippedChannelGross.h"
#include "common/AisiRules.h"
#include "common/AisiStress.h"

namespace korvane::lipped {

// What every AISI procedure derives once the gross step has run: the
// stress f and the constants E, K, then the section.
struct AisiCase : AisiStress {
    LippedChannelGross work;
    Real t = 0.0L;
    // flat widths: web, flanges, lips
    Real h = 0.0L, w1 = 0.0L, w2 = 0.0L, d1 = 0.0L, d2 = 0.0L;
};

// The flanges of a case that B4 treats as flanges with a lip edge
// stiffener: both (uniform compression), flange 2 (major-axis bending) or
// none (minor-axis bending).
enum class StiffenedFlanges { None, Flange2, Both };

// The gross step with the AISI shear-centre text; then a lip of a stiffened
// flange beyond the range of B4 (D/w > 0.8) is refused before any effective
// width; then the stress test: |F| < 0.001 reports the zero-stress message.
// False: the procedure returns.
template <class EffGeomRecord>
[[nodiscard]] bool startAisiCase(const TGeometryFullSectionLippedChannel &geometry, double E, double Nu, double F,
                                 double Tcoat, TGrossSectionPropertiesSingle &gross, EffGeomRecord &effGeom,
                                 AisiCase &c, StiffenedFlanges stiffened);

// B3.1: the plate rule with k = 0.43 on a lip of flat width d at the stress
// f: the effective width (at most d) and the ineffective rest (not below 0).
void unstiffenedLip(const AisiCase &c, Real d, Real f, double &effective, double &ineffective);

// B4 for one side: flange of flat width w with its lip (flat width d, bend
// angle beta, out-to-out depth D), the lip's own effective width dPrime.
// Writes the three flange parts and the lip's widths ds and d − ds.
void lipStiffenedFlange(const AisiCase &c, Real w, Real d, Real beta, Real D, Real dPrime, Real f, double &atWeb,
                        double &atLip, double &ineffective, double &lipEffective, double &lipIneffective);

// B2.1 and B2.2: the web in uniform compression at the stress fw, written
// first without holes; with HoleFlag 1 then the hole rule of the hole type.
// Returns false after reporting limitsRefusal (circular holes outside the
// limits, a negative hole depth) or the hole-input message (an unknown hole
// type).
[[nodiscard]] bool uniformWeb(const AisiCase &c, Real fw, uint8_t HoleFlag, const THoleDataAISI &holes,
                              const char *limitsRefusal, TEffGeometryLippedChannel &e);

// The hole data of a web in tension, checked as those of a uniformly
// compressed web (aisi::uniformCompressionHoleCheck) when HoleFlag is 1.
// Returns false after reporting limitsRefusal or the hole-input message.
[[nodiscard]] bool webHolesAccepted(const AisiCase &c, uint8_t HoleFlag, const THoleDataAISI &holes,
                                    const char *limitsRefusal);

// The hole record alone (aisi::holeRecordCheck) when HoleFlag is 1: an
// unknown hole type, a negative depth, a non-circular hole as deep as the
// flat web. Returns false after reporting limitsRefusal or the hole-input
// message.
[[nodiscard]] bool holeRecordAccepted(const AisiCase &c, uint8_t HoleFlag, const THoleDataAISI &holes,
                                      const char *limitsRefusal);

// The twelve elements of the uniform-compression and minor-axis cases from
// flat widths: lip 1, corner 12, flange 1 at the lip (these three at
// tred1), flange 1 at the web, corner 11, the web at flange 1 and at flange
// 2, corner 21, flange 2 at the web, flange 2 at the lip, corner 22, lip 2
// (the last three at tred2).
std::array<SectionElement, 12> aisiEffectiveElements(const LippedChannelGross &work,
                                                     const TEffGeometryLippedChannel &e);

// All 18 effective properties from those elements; the lip-side fibre at the
// far ends of the effective lips plus (tred1 + tred2)/4.
void aisiEffectiveProperties(const LippedChannelGross &work, const TEffGeometryLippedChannel &e,
                             const TGrossSectionPropertiesSingle &gross, TEffSectionPropertiesSingle &out);

using aisi::holeShape;

} // namespace korvane::lipped
