// Edge stiffeners of the single lipped channel and their distortional
// buckling (EN 1993-1-3 5.5.3.1, 5.5.3.2): the stiffener of each flange is
// the effective flange part next to the lip, the lip corner and the effective
// lip.
#pragma once

#include <cstdint>
#include <optional>

#include "Korvane.h"
#include "LippedChannelGross.h"
#include "common/DesignInputs.h"
#include "common/DistortionalBuckling.h"
#include "common/EdgeStiffener.h"

namespace korvane::lipped {

enum class StiffenerSide { Flange1 = 0, Flange2 = 1 };

// EdgeStiffenerProperties with the arguments of the given side: flange part
// B, lip part C, the core thickness, the flange-lip intersection xP, the lip
// angle, and the corner 12 (or 22) of the gross step. The corner's offset
// from xP back to its centroid is rm − rm(1 − cos φ)/φ (rm itself, not
// rm·tan(φ/2); the two agree for a lip at 90°).
StiffenerSection lippedStiffenerSection(const LippedChannelGross &work, StiffenerSide side, double B, double C);

// Spring, critical stress, slenderness and χd of one stiffener.
struct StiffenerBuckling : distortional::StiffenerBucklingValues {
    StiffenerSection section;
    double stress = 0.0; // the stress in λd, kN/cm²
};

// EN 1993-1-3 5.5.3.1(5) to 5.5.3.2(7) for a stiffener with the given
// section; otherLever is the lever of the other flange's stiffener and kf the
// ratio of its area to this one's (0 with one compressed flange); the web
// depth is the distance B between the flange midlines.
StiffenerBuckling stiffenerBuckling(const PlateDesign &design, const LippedChannelGross &work,
                                    const StiffenerSection &section, double otherLever, double kf);

// New flange part and lip part of a stiffener at the given χd; the load case
// writes the widths it renews into its record as it goes.
struct StiffenerParts {
    double flangePart = 0.0;
    double lipPart = 0.0;
};

struct StiffenerIteration {
    StiffenerBuckling last;
    distortional::ChiIteration chi;
};

// The same at an explicit stress in λd = sqrt(stress/σcr,s) (kN/cm²), for
// the cases whose stress follows from their actions.
StiffenerBuckling stiffenerBucklingAt(Real E, Real Nu, Real stress, const LippedChannelGross &work,
                                      const StiffenerSection &section, double otherLever, double kf);

// The iteration of EN 1993-1-3 5.5.3.2(10) for one stiffener: in every pass
// the load case's reducePlates(χd) reduces the stiffener's plates at the
// current χd and returns the new StiffenerParts; the section is evaluated
// again and evaluate(section) gives its spring, σcr,s, λd and χd.
template <class Evaluate, class Reduction>
StiffenerIteration iterateStiffenerWith(const LippedChannelGross &work, StiffenerSide side,
                                        const StiffenerBuckling &first, Evaluate &&evaluate, Reduction &&reducePlates)
{
    StiffenerIteration result;
    result.last = first;
    result.chi = distortional::iterateChi(first.chiD, [&](double chiD) -> std::optional<double> {
        const StiffenerParts parts = reducePlates(chiD);
        const StiffenerSection section = lippedStiffenerSection(work, side, parts.flangePart, parts.lipPart);
        result.last = evaluate(section);
        return result.last.chiD;
    });
    return result;
}

// The iteration against the other stiffener as the load case froze it
// (lever and kf).
template <class Reduction>
StiffenerIteration iterateStiffener(const PlateDesign &design, const LippedChannelGross &work, StiffenerSide side,
                                    const StiffenerBuckling &first, double otherLever, double kf,
                                    Reduction &&reducePlates)
{
    return iterateStiffenerWith(
        work, side, first,
        [&](const StiffenerSection &section) { return stiffenerBuckling(design, work, section, otherLever, kf); },
        reducePlates);
}

// The plain slenderness (at fy, without the design-stress factor) of the
// flange and the lip of one stiffener, from the plate step.
struct StiffenerPlateSlenderness {
    Real flange = 0.0L;
    Real lip = 0.0L;
};

// What the distortional step did, stiffener by stiffener.
struct StiffenerOutcome {
    StiffenerBuckling first;        // the first evaluation, with the plate step's widths
    StiffenerIteration iteration;   // passes == 0 when χd was 1 or more at first
    double tred = 0.0;
};
struct DistortionalStepOutcome {
    bool ran = false; // DistFlag was 1
    StiffenerOutcome stiffener[2];
};

// The DistFlag value that asks for the distortional step.
inline constexpr uint8_t kTreatStiffeners = 1;

// Both flanges compressed (EN 1993-1-3 5.5.3.1(5), 5.5.3.2): both stiffeners
// are evaluated with the widths that the record holds; kf1 = As2/As1, kf2 =
// As1/As2 and the levers of this first evaluation stand for the other
// stiffener throughout. Stiffener 1 is then iterated when its χd is below 1,
// then stiffener 2 from its own first χd, still against stiffener 1's first
// evaluation. reduce(side, χd) reduces that side's flange and lip at χd,
// writes them into the record and returns the new parts. The reduced
// thicknesses are the load case's (tred of the outcome is left 0).
template <class Reduction>
DistortionalStepOutcome iterateBothStiffeners(const PlateDesign &design, const LippedChannelGross &work,
                                              const TEffGeometryLippedChannel &effGeom, Reduction &&reduce)
{
    DistortionalStepOutcome outcome;
    outcome.ran = true;
    const StiffenerSection s1 = lippedStiffenerSection(work, StiffenerSide::Flange1, effGeom.b1e2, effGeom.c1e);
    const StiffenerSection s2 = lippedStiffenerSection(work, StiffenerSide::Flange2, effGeom.b2e2, effGeom.c2e);
    const double kf[2] = {stored(static_cast<Real>(s2.As) / s1.As), stored(static_cast<Real>(s1.As) / s2.As)};
    const double lever[2] = {s1.Xs, s2.Xs};
    outcome.stiffener[0].first = stiffenerBuckling(design, work, s1, s2.Xs, kf[0]);
    outcome.stiffener[1].first = stiffenerBuckling(design, work, s2, s1.Xs, kf[1]);
    for (StiffenerSide side : {StiffenerSide::Flange1, StiffenerSide::Flange2}) {
        const int k = static_cast<int>(side);
        StiffenerOutcome &s = outcome.stiffener[k];
        s.iteration.last = s.first;
        s.iteration.chi.chiD = s.first.chiD;
        if (s.first.chiD < 1.0)
            s.iteration = iterateStiffener(design, work, side, s.first, lever[1 - k], kf[k],
                                           [&](double chiD) { return reduce(side, chiD); });
    }
    return outcome;
}

// One compressed flange whose stiffener is treated alone (EN 1993-1-3
// 5.5.3.1(5): kf = 0, the other flange's stiffener having no weight in the
// spring), with the design's reference stress in λd; evaluated with the
// flange part and lip part given, iterated with reducePlates(χd) when χd < 1.
// The reduced thickness is the load case's (left 0).
template <class Reduction>
StiffenerOutcome iterateLoneStiffener(const PlateDesign &design, const LippedChannelGross &work, StiffenerSide side,
                                      double flangePart, double lipPart, Reduction &&reducePlates)
{
    constexpr double kOneFlangeCompressed = 0.0;
    const StiffenerSection section = lippedStiffenerSection(work, side, flangePart, lipPart);
    StiffenerOutcome s;
    s.first = stiffenerBuckling(design, work, section, section.Xs, kOneFlangeCompressed);
    s.iteration.last = s.first;
    s.iteration.chi.chiD = s.first.chiD;
    if (s.first.chiD < 1.0)
        s.iteration = iterateStiffener(design, work, side, s.first, section.Xs, kOneFlangeCompressed, reducePlates);
    return s;
}

// One flange's stiffener in the force cases (EN 1993-1-3 5.5.3.1(5),
// 5.5.3.2): its spring takes the other flange's stiffener as equal to this
// one (kf = 1, b1 = b2 = the stiffener's own lever, in every pass), and λd is
// taken at stressAt(section), the stress of the force case for the
// stiffener's current section (forcecase::stiffenerStress). The section is
// made of the flange part and lip part given; when χd < 1 the stiffener is
// iterated with reducePlates(χd). The reduced thickness is the load case's
// (left 0).
template <class StressAt, class Reduction>
StiffenerOutcome treatStiffenerAlone(Real E, Real Nu, StressAt &&stressAt, const LippedChannelGross &work,
                                     StiffenerSide side, double flangePart, double lipPart, Reduction &&reducePlates)
{
    constexpr double kOtherEqualToThis = 1.0;
    const auto evaluate = [&](const StiffenerSection &section) {
        return stiffenerBucklingAt(E, Nu, stressAt(section), work, section, section.Xs, kOtherEqualToThis);
    };
    StiffenerOutcome s;
    s.first = evaluate(lippedStiffenerSection(work, side, flangePart, lipPart));
    s.iteration.last = s.first;
    s.iteration.chi.chiD = s.first.chiD;
    if (s.first.chiD < 1.0)
        s.iteration = iterateStiffenerWith(work, side, s.first, evaluate, reducePlates);
    return s;
}

// Both flanges compressed uniformly (uniform compression): with DistFlag 1
// both stiffeners are evaluated with the widths of the plate step, kf1 =
// As2/As1 and kf2 = As1/As2 and the levers of this first evaluation serve
// each stiffener as the other's for the whole step; stiffener 1 is then
// iterated, then stiffener 2 from its own first χd, still against stiffener
// 1's first evaluation (iterateBothStiffeners); then tred1 = t·min(χd, 1)
// and tred2 likewise are written (EN 1993-1-3 (5.17)). In each pass the flange part
// next to the lip is half the reduced width (cut so that both parts fit the
// notional width; the part next to the web keeps its value) and the lip is
// reduced as an outstand element; b·e2, b·i, c·e, c·i are rewritten. Any
// other DistFlag writes tred1 = tred2 = t and leaves the widths alone.
DistortionalStepOutcome distortionalStepUniform(const PlateDesign &design, uint8_t DistFlag,
                                                const LippedChannelGross &work,
                                                const StiffenerPlateSlenderness &flange1,
                                                const StiffenerPlateSlenderness &flange2,
                                                TEffGeometryLippedChannel &effGeom);

// Flange 2 alone compressed (the major-axis cases): with DistFlag 1 the
// stiffener of flange 2 is evaluated with the widths of the plate step and a
// spring of one compressed flange (kf = 0, its own lever as b1 and b2); when
// χd < 1 it is iterated as in uniform compression (b2e2, b2i, c2e, c2i
// rewritten each pass, b2e1 never), then b2i := bp2 − b2e1 − b2e2 and tred2
// := t·min(χd, 1). When χd ≥ 1 at first, or with any other DistFlag, tred2
// := t and the widths stand.
StiffenerOutcome distortionalStepFlange2(const PlateDesign &design, uint8_t DistFlag, const LippedChannelGross &work,
                                        const StiffenerPlateSlenderness &flange2, TEffGeometryLippedChannelBend &effGeom);

} // namespace korvane::lipped
