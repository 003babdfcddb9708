// Distortional buckling of the edge stiffeners of the channel with
// double-bent lips (EN 1993-1-3 5.5.3.2): the stiffener section, spring,
// critical stress, slenderness and χd, and the refinement of χd for one
// stiffener or for both.
#pragma once

#include <functional>

#include "PlusSection.h"
#include "common/DesignInputs.h"
#include "common/DistortionalBuckling.h"
#include "common/EdgeStiffener.h"

namespace korvane::plus {

// The effective widths that form a stiffener: the flange part next to the
// lip and the effective part of the return (notional widths, cm).
struct StiffenerWidths {
    double flangeAtLip = 0.0;
    double returnEffective = 0.0;
};

// One evaluation of a stiffener.
struct StiffenerBuckling : distortional::StiffenerBucklingValues {
    StiffenerSection section; // As, Is, Xs, Ys in the stiffener's axes
    double lever = 0.0;       // b = bm − Xs, from the web midline to the centroid
};

// EN 1993-1-3 5.5.3.2(3) with the return: the section of side's stiffener.
StiffenerSection plusStiffenerSection(const PlusSection &s, Side side, const StiffenerWidths &widths);

// The stress of a stiffener's slenderness λd where the stress varies across
// the section (the force cases): found from the stiffener's section of each
// evaluation. Empty: the design's reference stress.
using StiffenerStressAt = std::function<Real(Side, const StiffenerSection &)>;

// EN 1993-1-3 (5.10b), (5.15), (5.12): K with this stiffener's lever, the
// other's lever and kf over the web depth hm; σcr,s; λd at the design's
// reference stress (or at stressAt of the section); χd.
StiffenerBuckling stiffenerBuckling(const PlateDesign &design, const PlusSection &s, Side side,
                                    const StiffenerSection &section, double otherLever, double kf,
                                    const StiffenerStressAt &stressAt = {});

// The same with both flanges taken as equal: kf = 1 and the other lever
// this stiffener's own.
StiffenerBuckling equalFlangesBuckling(const PlateDesign &design, const PlusSection &s, Side side,
                                       const StiffenerSection &section, const StiffenerStressAt &stressAt = {});

// One pass of the refinement: the stiffener's plates reduced again at χd·σ
// (their new widths written to the record by the pass), giving the widths
// that form the stiffener.
using ReducedStiffenerPass = std::function<StiffenerWidths(double chiD)>;

// The result of one stiffener's refinement.
struct StiffenerOutcome {
    StiffenerBuckling first; // the first evaluation
    StiffenerBuckling last;  // the last pass (the first when none ran)
    int passes = 0;
};

// EN 1993-1-3 5.5.3.2(10): passes until |χprev − χd|/χd < 0.001, at most 50;
// none when the first χd is 1 or more. K of each pass takes the pass's own
// lever, otherLever and the first evaluation's kf.
StiffenerOutcome refineStiffener(const PlateDesign &design, const PlusSection &s, Side side,
                                 const StiffenerBuckling &first, double otherLever, double kf,
                                 const ReducedStiffenerPass &pass, const StiffenerStressAt &stressAt = {});

// The same refinement with both flanges taken as equal in every pass.
StiffenerOutcome refineEqualFlanges(const PlateDesign &design, const PlusSection &s, Side side,
                                    const StiffenerBuckling &first, const ReducedStiffenerPass &pass,
                                    const StiffenerStressAt &stressAt = {});

// Which lever of stiffener 1 the refinement of stiffener 2 uses: its lever
// after its own refinement (the single channel), or that of its first
// evaluation (the back-to-back pair).
enum class SecondStiffenerLever { AfterFirstRefined, FirstEvaluation };

struct TwoStiffeners {
    double kf1 = 0.0, kf2 = 0.0;
    StiffenerOutcome one, two;
};

// Both compressed stiffeners: both evaluated first (kf1 = As2/As1, kf2 =
// As1/As2), then stiffener 1 refined to its end, then stiffener 2.
TwoStiffeners refineBothStiffeners(const PlateDesign &design, const PlusSection &s, const StiffenerWidths &widths1,
                                   const StiffenerWidths &widths2, const ReducedStiffenerPass &pass1,
                                   const ReducedStiffenerPass &pass2, SecondStiffenerLever order,
                                   const StiffenerStressAt &stressAt = {});

// EN 1993-1-3 (5.17): the reduced thickness of a stiffener at the extreme
// fibre, t when the first χd is 1 or more.
double uniformReducedThickness(const PlusSection &s, const StiffenerOutcome &outcome);

} // namespace korvane::plus
