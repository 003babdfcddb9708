/*
 * Helpers the force cases share. sideRecord binds references to one side's effective-width fields,
 * so a loop can write either side in the same way. writeWholeSection fills the record as if
 * nothing were reduced. forceCaseDesign, stressAcross and stiffenerStressOf build the plate design
 * and the linear stress line from which the stiffener's stresses are read.
 */
#include "ForceCaseSteps.h"


namespace korvane::plus {

SideRecord sideRecord(TEffGeometryLippedChannelPLUS &e, Side side)
{
    if (side == Side::One)
        return {e.b1e1, e.b1e2, e.b1i, e.d1e, e.d1i, e.tred1};
    return {e.b2e1, e.b2e2, e.b2i, e.d2e, e.d2i, e.tred2};
}

void writeWholeSection(const PlusSection &s, TEffGeometryLippedChannelPLUS &e)
{
    for (const Side side : {Side::One, Side::Two}) {
        const SideGeometry &g = s.side(side);
        SideRecord r = sideRecord(e, side);
        // r holds references, so these writes land in e: each flange is halved between its web and
        // lip edges, with nothing ineffective and the return whole.
        r.atWeb = stored(static_cast<Real>(g.bp) / 2.0L);
        r.atLip = r.atWeb;
        r.ineffective = 0.0;
        r.returnEffective = g.dp;
        r.returnIneffective = 0.0;
        r.tred = s.t;
    }
    e.he1 = stored(static_cast<Real>(s.hp) / 2.0L);
    e.he2 = e.he1;
    e.hi = 0.0;
}

PlateDesign forceCaseDesign(const ForceCaseArguments &a)
{
    PlateDesign design = actingStressDesign(a.E, a.Nu, a.Fy, a.GammaM0, 0.0L);
    design.eurocodeSlenderness = EurocodeSlenderness::Rounded1052;
    return design;
}

forcecase::LinearStress stressAcross(double xc, double left, double right, double sigmaWeb, double sigmaLip)
{
    return {static_cast<Real>(xc) - left, sigmaWeb, static_cast<Real>(xc) + right, sigmaLip};
}

forcecase::StiffenerStress stiffenerStressOf(const PlusSection &s, Side side, const StiffenerSection &section,
                                             Real lipSideFibre, const forcecase::LinearStress &line)
{
    return forcecase::stiffenerStress(lipSideFibre, line.at(static_cast<Real>(s.side(side).bm) - section.Xs));
}

} // namespace korvane::plus
