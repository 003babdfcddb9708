/*
 * Shared steps of the AISI procedures of the single lipped channel. startAisiCase runs first: it
 * checks the gross section, the lip range and the stress, then fills the AisiCase that every later
 * step reads. The lip, flange and web rules then write effective widths into the
 * effective-geometry record, and the hole checks report any refusal. aisiEffectiveElements turns
 * that record into twelve section elements, which aisiEffectiveProperties sums into the section
 * properties.
 */
#include "AisiSteps.h"

#include <algorithm>
#include <cmath>

#include "AisiMessages.h"
#include "EffectiveProperties.h"
#include "GrossSection.h"
#include "common/AisiHoleVerdict.h"
#include "common/ArithmeticGuard.h"
#include "common/AisiStress.h"
#include "common/MessageSink.h"

namespace korvane::lipped {
namespace {

// The HoleFlag value meaning holes are present; any other value skips all hole handling.
constexpr int32_t kHoleFlagHoles = 1;

// B4 range of the stiffened flanges' lips.
bool lipsWithinStiffenerRange(const TGeometryFullSectionLippedChannel &g, const LippedChannelGross &w,
                              StiffenedFlanges stiffened)
{
    // Flange 1's lip is tested only with StiffenedFlanges::Both. Flange 2's lip is tested with any
    // value but None, so None tests neither lip.
    const bool flange1 = stiffened != StiffenedFlanges::Both || aisi::lipWithinEdgeStiffenerRange(g.cg1, w.F1);
    const bool flange2 = stiffened == StiffenedFlanges::None || aisi::lipWithinEdgeStiffenerRange(g.cg2, w.F2);
    return flange1 && flange2;
}

// Reports the verdict of a hole check with this family's hole-input text;
// true when the holes were accepted.
bool holeVerdictAccepted(aisi::WebHoleVerdict verdict, const char *limitsRefusal)
{
    // kAisiHoleInput is the text for a hole type that is neither circular nor non-circular;
    // limitsRefusal is the text for holes outside the limits.
    return aisi::holeVerdictAccepted(verdict, limitsRefusal, kAisiHoleInput);
}

} // namespace

template <class EffGeomRecord>
bool startAisiCase(const TGeometryFullSectionLippedChannel &geometry, double E, double Nu, double F, double Tcoat,
                   TGrossSectionPropertiesSingle &gross, EffGeomRecord &effGeom, AisiCase &c, StiffenedFlanges stiffened)
{
    if (!grossSectionStep(geometry, Tcoat, kAisiShearCentreWarning, gross, effGeom, c.work))
        return false;
    checkArithmeticFaults();
    // The lip range is refused before the stress is tested, so an out-of-range lip is reported
    // even when F is zero.
    if (!lipsWithinStiffenerRange(geometry, c.work, stiffened)) {
        reportMessage(kAisiLipBeyondStiffenerRange, MessageIcon::Error);
        return false;
    }
    const std::optional<AisiStress> stress = aisiStress(F, E, Nu, kAisiZeroStress);
    if (!stress)
        return false;
    // Fills the AisiStress part of c (the f, E and K read by the plate rules), then copies the
    // section's dimensions from the gross work record.
    static_cast<AisiStress &>(c) = *stress;
    c.t = c.work.t;
    c.h = c.work.W;
    c.w1 = c.work.F1;
    c.w2 = c.work.F2;
    c.d1 = c.work.L1;
    c.d2 = c.work.L2;
    checkArithmeticFaults();
    return true;
}

// Instantiated for both effective-geometry records: the plain one and the one used by major-axis
// bending.
template bool startAisiCase(const TGeometryFullSectionLippedChannel &, double, double, double, double,
                            TGrossSectionPropertiesSingle &, TEffGeometryLippedChannel &, AisiCase &,
                            StiffenedFlanges);
template bool startAisiCase(const TGeometryFullSectionLippedChannel &, double, double, double, double,
                            TGrossSectionPropertiesSingle &, TEffGeometryLippedChannelBend &, AisiCase &,
                            StiffenedFlanges);

void unstiffenedLip(const AisiCase &c, Real d, Real f, double &effective, double &ineffective)
{
    // The plate rule's width is capped at the lip's depth. For d = 20, b = 14 gives 14 effective
    // and 6 ineffective; b = 22 gives 20 and 0.
    const Real dPrime = aisi::plateRule(d, aisi::kUnstiffened, c.t, f, c.K).b;
    effective = stored(std::min(dPrime, d));
    ineffective = stored(std::max(0.0L, d - effective));
}

void lipStiffenedFlange(const AisiCase &c, Real w, Real d, Real beta, Real D, Real dPrime, Real f, double &atWeb,
                        double &atLip, double &ineffective, double &lipEffective, double &lipIneffective)
{
    const aisi::LipEdgeStiffener s = aisi::lipEdgeStiffener(w, d, beta, D, dPrime, c.t, f, c.E, c.K);
    atWeb = stored(s.partAtWeb);
    atLip = stored(s.partAtLip);
    ineffective = stored(s.ineffective);
    lipEffective = stored(s.ds);
    // The ineffective part of the lip is the depth less the stiffener's effective lip part ds,
    // never below zero.
    lipIneffective = stored(std::max(0.0L, d - lipEffective));
}

bool uniformWeb(const AisiCase &c, Real fw, uint8_t HoleFlag, const THoleDataAISI &holes,
                const char *limitsRefusal, TEffGeometryLippedChannel &e)
{
    aisi::UniformWebParts parts = aisi::uniformWebParts(c.h, c.t, fw, c.K);
    // Both web halves take he1, and hi is the remainder. For h = 100 and he1 = 40, hi = 20.
    const auto write = [&] {
        e.he1 = stored(parts.he1);
        e.he2 = e.he1;
        e.hi = stored(c.h - e.he1 - e.he2);
    };
    write();
    if (HoleFlag != kHoleFlagHoles)
        return true;
    // With holes, the hole call updates parts in place, or it refuses and leaves e holding the
    // widths without holes.
    if (!holeVerdictAccepted(
            aisi::uniformWebPartsWithHoles(holeShape(holes.TypeHole), c.h, c.t, fw, c.K, holes.DDh, holes.SSh, parts),
            limitsRefusal))
        return false;
    write();
    // Non-circular holes: hi = h − 2·strip, as the parts give it.
    if (holeShape(holes.TypeHole) == aisi::HoleShape::NonCircular)
        e.hi = stored(parts.hi);
    return true;
}

bool webHolesAccepted(const AisiCase &c, uint8_t HoleFlag, const THoleDataAISI &holes, const char *limitsRefusal)
{
    if (HoleFlag != kHoleFlagHoles)
        return true;
    // Checks only the data of holes in a uniformly compressed web; it changes no width.
    return holeVerdictAccepted(aisi::uniformCompressionHoleCheck(holeShape(holes.TypeHole), c.h, holes.DDh, holes.SSh),
                               limitsRefusal);
}

bool holeRecordAccepted(const AisiCase &c, uint8_t HoleFlag, const THoleDataAISI &holes, const char *limitsRefusal)
{
    if (HoleFlag != kHoleFlagHoles)
        return true;
    // Checks the hole type and depth against h only; the spacing SSh is not passed.
    return holeVerdictAccepted(aisi::holeRecordCheck(holeShape(holes.TypeHole), c.h, holes.DDh), limitsRefusal);
}

std::array<SectionElement, 12> aisiEffectiveElements(const LippedChannelGross &work,
                                                     const TEffGeometryLippedChannel &e)
{
    const Real B = work.B;
    // Order runs from lip 1 across flange 1, the web and flange 2 to lip 2. Each web part is
    // centred half its width in from its corner's mid-line (rm11, B − rm21), so a hole leaves the
    // gap hi between them.
    return {
        lipFlatPart(work, Side::One, e.c1e, e.tred1),
        lipCorner(work, Side::One, e.tred1),
        flangePartAtLip(work, Side::One, e.b1e2, e.tred1),
        flangePartAtWeb(work, Side::One, e.b1e1),
        grossElement(work, kCorner11),
        webPart(work, e.he1, static_cast<Real>(work.rm11) + e.he1 / 2.0L),
        webPart(work, e.he2, B - work.rm21 - e.he2 / 2.0L),
        grossElement(work, kCorner21),
        flangePartAtWeb(work, Side::Two, e.b2e1),
        flangePartAtLip(work, Side::Two, e.b2e2, e.tred2),
        lipCorner(work, Side::Two, e.tred2),
        lipFlatPart(work, Side::Two, e.c2e, e.tred2),
    };
}

void aisiEffectiveProperties(const LippedChannelGross &work, const TEffGeometryLippedChannel &e,
                             const TGrossSectionPropertiesSingle &gross, TEffSectionPropertiesSingle &out)
{
    const std::array<SectionElement, 12> elements = aisiEffectiveElements(work, e);
    // The last term is the mean half thickness of the two lip sides: (tred1 + tred2)/4.
    const LipSideFibre fibre{lipFlatEnd(work, Side::One, e.c1e), lipFlatEnd(work, Side::Two, e.c2e),
                             (static_cast<Real>(e.tred1) + e.tred2) / 4.0L};
    writeEffectiveProperties(work, sumElements(elements), fibre, gross, out);
}

} // namespace korvane::lipped
