/*
 * Runs the AISI uniform-compression chain for the single lipped channel. startAisiCase does the
 * gross step and the stress test. Each lip is then reduced alone and its flange with that lip as
 * edge stiffener, then the web with any holes, then the effective properties. A refusal in the
 * start or web step returns at once and leaves every later output unwritten.
 */
#include "AisiUniformCompression.h"

#include "AisiMessages.h"
#include "AisiSteps.h"
#include "common/ArithmeticGuard.h"
#include "common/FullyEffective.h"

namespace korvane::lipped {

void aisiUniformCompression(const TGeometryFullSectionLippedChannel &geometry, uint8_t HoleFlag,
                            const THoleDataAISI &holes, double E, double Nu, double F, double Tcoat,
                            TGrossSectionPropertiesSingle &gross, TEffGeometryLippedChannel &e,
                            int32_t &FullyEffective, TEffSectionPropertiesSingle &eff)
{
    AisiCase c;
    if (!startAisiCase(geometry, E, Nu, F, Tcoat, gross, e, c, StiffenedFlanges::Both))
        return;
    const LippedChannelGross &w = c.work;

    // Side 1 (lip 1 with flange 1), then side 2: the lip by itself (B3.1),
    // then the flange with the lip as its edge stiffener (B4).
    unstiffenedLip(c, c.d1, c.f, e.c1e, e.c1i);
    // lipStiffenedFlange reads e.c1e, the lip width B3.1 just wrote, as dPrime, then overwrites
    // e.c1e and e.c1i with ds and d − ds. The lip step must therefore run first on each side.
    lipStiffenedFlange(c, c.w1, c.d1, w.phi12, geometry.cg1, e.c1e, c.f, e.b1e1, e.b1e2, e.b1i, e.c1e, e.c1i);
    unstiffenedLip(c, c.d2, c.f, e.c2e, e.c2i);
    lipStiffenedFlange(c, c.w2, c.d2, w.phi22, geometry.cg2, e.c2e, c.f, e.b2e1, e.b2e2, e.b2i, e.c2e, e.c2i);
    checkArithmeticFaults();

    if (!uniformWeb(c, c.f, HoleFlag, holes, kAisiHolesOutsideLimits, e))
        return;
    checkArithmeticFaults();

    // The AISI rules reduce no thickness.
    e.tred1 = w.t;
    e.tred2 = w.t;

    aisiEffectiveProperties(w, e, gross, eff);
    checkArithmeticFaults();
    // Set to 1 only when the ineffective widths of both lips, both flanges and the web are all
    // negligible.
    const bool full = ineffectiveWidthNegligible(e.c1i) && ineffectiveWidthNegligible(e.b1i)
        && ineffectiveWidthNegligible(e.hi) && ineffectiveWidthNegligible(e.b2i) && ineffectiveWidthNegligible(e.c2i);
    FullyEffective = full ? 1 : 0;
}

} // namespace korvane::lipped
