/*
 * Builds the edge stiffener of one side from its effective widths, evaluates its distortional
 * buckling and refines χd by passes that rebuild the stiffener at χd·σ. The section comes from
 * EdgeStiffenerPropertiesPLUS with the side's corner and return values. The lever b = bm − Xs
 * feeds the spring together with the other stiffener's lever, kf and the web depth hm. For two
 * stiffeners, both are first evaluated with kf taken from the ratio of their areas, then stiffener
 * 1 is refined to its end, then stiffener 2. checkArithmeticFaults after each group stops the
 * chain on an arithmetic fault, and the reduced thickness follows from the last pass.
 */
#include "PlusStiffener.h"

#include "common/ArithmeticGuard.h"
#include "common/EdgeStiffenerPLUS.h"

namespace korvane::plus {

// EN 1993-1-3 5.5.3.2(3), Figure 5.8
StiffenerSection plusStiffenerSection(const PlusSection &s, Side side, const StiffenerWidths &widths)
{
    const SideGeometry &g = s.side(side);
    StiffenerSection section;
    EdgeStiffenerPropertiesPLUS(widths.flangeAtLip, widths.returnEffective, s.t, g.u, s.gr11, g.gr, s.A90, g.A,
                                s.I90, g.Ix, g.Iy, s.deltaB11, g.deltaB, g.cf, s.c90, g.cx, g.cy, section.As,
                                section.Is, section.Xs, section.Ys);
    // A stiffener without area has no centroid: the chain ends here.
    checkArithmeticFaults();
    return section;
}

namespace {

// The lever runs from the web midline to the stiffener centroid and is computed in Real before
// storing, e.g. bm = 6.0 and Xs = 1.2 give 4.8.
double leverOf(const PlusSection &s, Side side, const StiffenerSection &section)
{
    return stored(static_cast<Real>(s.side(side).bm) - section.Xs);
}

// Both flanges taken as equal.
constexpr double kEqualFlanges = 1.0;

// EN 1993-1-3 5.5.3.2(10): the passes, each evaluating the stiffener formed
// by the pass's widths.
template <class Evaluate>
StiffenerOutcome refineWith(const PlusSection &s, Side side, const StiffenerBuckling &first,
                            const ReducedStiffenerPass &pass, Evaluate &&evaluate)
{
    // The first evaluation stands as both first and last with zero passes, so a stiffener whose χd
    // is already 1 or more reports its first evaluation as its last.
    StiffenerOutcome outcome{first, first, 0};
    if (first.chiD >= 1.0)
        return outcome;
    // Each pass calls pass(chiD), which writes the new widths to the record and returns them; the
    // stiffener is rebuilt and evaluated from those widths, and its χd goes back for the
    // convergence test. outcome.last always holds the latest evaluation, and the callback never
    // returns an empty value.
    const distortional::ChiIteration chi = distortional::iterateChi(first.chiD, [&](double chiD) -> std::optional<double> {
        outcome.last = evaluate(plusStiffenerSection(s, side, pass(chiD)));
        return outcome.last.chiD;
    });
    outcome.passes = chi.passes;
    return outcome;
}

} // namespace

// EN 1993-1-3 5.5.3.1(5), 5.5.3.2(7), 5.5.3.1(7)
StiffenerBuckling stiffenerBuckling(const PlateDesign &design, const PlusSection &s, Side side,
                                    const StiffenerSection &section, double otherLever, double kf,
                                    const StiffenerStressAt &stressAt)
{
    StiffenerBuckling b;
    b.section = section;
    b.lever = leverOf(s, side, section);
    // An empty stressAt selects the design's reference stress, so uniform cases need pass nothing.
    const Real stress = stressAt ? stressAt(side, section) : distortional::referenceStress(design);
    // Only the base part of b is assigned through the reference cast, so the section and lever set
    // above are kept.
    static_cast<distortional::StiffenerBucklingValues &>(b) = distortional::stiffenerBuckling(
        design.E, design.Nu, s.t, b.lever, otherLever, s.hm, kf, section.Is, section.As, stress);
    return b;
}

StiffenerBuckling equalFlangesBuckling(const PlateDesign &design, const PlusSection &s, Side side,
                                       const StiffenerSection &section, const StiffenerStressAt &stressAt)
{
    // The stiffener's own lever stands in for the other's, and kf is 1.
    return stiffenerBuckling(design, s, side, section, leverOf(s, side, section), kEqualFlanges, stressAt);
}

// EN 1993-1-3 5.5.3.2(10)
StiffenerOutcome refineStiffener(const PlateDesign &design, const PlusSection &s, Side side,
                                 const StiffenerBuckling &first, double otherLever, double kf,
                                 const ReducedStiffenerPass &pass, const StiffenerStressAt &stressAt)
{
    return refineWith(s, side, first, pass, [&](const StiffenerSection &section) {
        return stiffenerBuckling(design, s, side, section, otherLever, kf, stressAt);
    });
}

StiffenerOutcome refineEqualFlanges(const PlateDesign &design, const PlusSection &s, Side side,
                                    const StiffenerBuckling &first, const ReducedStiffenerPass &pass,
                                    const StiffenerStressAt &stressAt)
{
    return refineWith(s, side, first, pass, [&](const StiffenerSection &section) {
        return equalFlangesBuckling(design, s, side, section, stressAt);
    });
}

TwoStiffeners refineBothStiffeners(const PlateDesign &design, const PlusSection &s, const StiffenerWidths &widths1,
                                   const StiffenerWidths &widths2, const ReducedStiffenerPass &pass1,
                                   const ReducedStiffenerPass &pass2, SecondStiffenerLever order,
                                   const StiffenerStressAt &stressAt)
{
    const StiffenerSection section1 = plusStiffenerSection(s, Side::One, widths1);
    const StiffenerSection section2 = plusStiffenerSection(s, Side::Two, widths2);
    TwoStiffeners both;
    // Each kf is the other stiffener's area over this one's, e.g. As1 = 0.5 and As2 = 0.4 give kf1
    // = 0.8 and kf2 = 1.25; both stay fixed through the refinement.
    both.kf1 = stored(static_cast<Real>(section2.As) / section1.As);
    both.kf2 = stored(static_cast<Real>(section1.As) / section2.As);
    const double lever1 = leverOf(s, Side::One, section1);
    const double lever2 = leverOf(s, Side::Two, section2);
    // Each first evaluation uses the other stiffener's first lever, so neither waits on the
    // other's refinement.
    const StiffenerBuckling first1 = stiffenerBuckling(design, s, Side::One, section1, lever2, both.kf1, stressAt);
    const StiffenerBuckling first2 = stiffenerBuckling(design, s, Side::Two, section2, lever1, both.kf2, stressAt);
    checkArithmeticFaults();

    both.one = refineStiffener(design, s, Side::One, first1, lever2, both.kf1, pass1, stressAt);
    // With AfterFirstRefined, stiffener 2 takes stiffener 1's lever from its last pass, so
    // stiffener 1 must be refined first.
    const double lever1ForTwo = order == SecondStiffenerLever::AfterFirstRefined ? both.one.last.lever : lever1;
    both.two = refineStiffener(design, s, Side::Two, first2, lever1ForTwo, both.kf2, pass2, stressAt);
    checkArithmeticFaults();
    return both;
}

// EN 1993-1-3 5.5.3.2(12), eq. (5.17)
double uniformReducedThickness(const PlusSection &s, const StiffenerOutcome &outcome)
{
    // The test is on the first χd, so a stiffener that needed no passes keeps the full core
    // thickness.
    if (outcome.first.chiD >= 1.0)
        return s.t;
    // Uses the last pass's χd and area, which equal the first when no pass ran.
    return stored(distortional::reducedThickness(s.t, outcome.last.chiD, outcome.last.section.As));
}

} // namespace korvane::plus
