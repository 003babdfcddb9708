// The steps that the EC and SP procedures of the double lipped channel
// share: the start (gross step and input checks), the plates reduced by the
// rules of the call with the family's refusal message, and the edge
// stiffeners with their distortional buckling (EN 1993-1-3 5.5.3.1,
// 5.5.3.2). The stiffener of a flange is its effective part next to the lip,
// the lip corner and the effective lip.
#pragma once

#include <cstdint>
#include <optional>

#include "DoubleChannel.h"
#include "Korvane.h"
#include "common/DesignInputs.h"
#include "common/DistortionalBuckling.h"
#include "common/EdgeStiffener.h"
#include "common/PlateReduction.h"
#include "common/StressCaseInputs.h"

namespace korvane::doublelipped {

using StressCaseArguments = StressCaseInputs<TGeometryDoubleLippedChannel>;

// The DistFlag value that asks for the distortional step.
inline constexpr uint8_t kTreatStiffeners = 1;

// The gross step with the given corner model, then the EC and detailed
// checks (Eurocode) or the SP checks with the family's texts. False after a
// refusal (its message is out): the procedure returns.
[[nodiscard]] bool startStressCase(DesignRules rules, const StressCaseArguments &args, CornerModel corner,
                                   TGrossSectionPropertiesDouble &gross, TEffGeometryDoubleLippedChannel &effGeom,
                                   DoubleChannel &dc, CheckedStresses &checked);

// An internal element of width b; empty after the reduction-factor message
// of the SP form.
std::optional<ReducedPlate> reduceInternalOrRefuse(const PlateDesign &design, Real b, Real t, Real kSigma, Real psi,
                                                   Real lambdaLimit);

// Buckling factor of a lip, EN 1993-1-3 5.5.3.2(5), ratio cp/bp (right
// angle).
Real lipBucklingFactor(const DoubleChannel &dc);

// A flange in uniform compression (ψ = 1, kσ = 4, limit 0.673) split into
// two equal parts, written atWeb, atLip, ineffective once ρ is final.
std::optional<ReducedPlate> reduceUniformFlange(const PlateDesign &design, const DoubleChannel &dc, double &atWeb,
                                                double &atLip, double &ineffective);
// A lip as an edge fold: effective part from the corner and the rest.
std::optional<ReducedPlate> reduceLip(const PlateDesign &design, const DoubleChannel &dc, double &effective,
                                      double &ineffective);

// EdgeStiffenerProperties with the double's arguments: flange part B, lip
// part C, core thickness, XRef = bw, a right angle, the lip corner (area Ar,
// Ir(t) of the call's model, deltaB, offsets dr).
StiffenerSection stiffenerSection(const DoubleChannel &dc, double B, double C);

// Spring, critical stress, slenderness and χd of one stiffener, λd taken at
// the given stress; otherLever and kf as EN 1993-1-3 (5.10b).
struct StiffenerBuckling : distortional::StiffenerBucklingValues {
    StiffenerSection section;
};
StiffenerBuckling stiffenerBuckling(Real E, Real Nu, Real stress, const DoubleChannel &dc,
                                    const StiffenerSection &section, double otherLever, double kf);

// The widths of one flange and its lip in the effective geometry.
struct FlangeWithLip {
    double &atWeb, &atLip, &ineffective, &lipEffective, &lipIneffective;
};
FlangeWithLip flange1(TEffGeometryDoubleLippedChannel &e);
FlangeWithLip flange2(TEffGeometryDoubleLippedChannel &e);

// EN 1993-1-3 5.5.3.2(10): the flange and the lip of a stiffener split again
// with the reduction factors of a pass: beff = ρ·bp at most bp, the part
// next to the lip beff/2 cut so that both parts fit bp (the part next to the
// web keeps its value); the lip ρ·cp. Writes the flange part at the lip, the
// ineffective part, the lip's widths.
void resplitStiffenerPlates(const DoubleChannel &dc, Real rhoFlange, Real rhoLip, FlangeWithLip widths);

// One stiffener's distortional step.
struct StiffenerOutcome {
    StiffenerBuckling first;        // with the widths of the plate step
    StiffenerBuckling last;         // of the last pass (first when none ran)
    distortional::ChiIteration chi; // passes == 0 when χd was 1 or more at first
};

// Evaluates the stiffener with the flange and lip parts the record holds;
// when χd < 1, iterates: reduce(χd) renews the widths and
// evaluate(section) gives the next χd (EN 1993-1-3 5.5.3.2(10)).
template <class Evaluate, class Reduce>
StiffenerOutcome treatStiffener(const DoubleChannel &dc, const FlangeWithLip &widths, Evaluate &&evaluate,
                                Reduce &&reduce)
{
    StiffenerOutcome outcome;
    outcome.first = evaluate(stiffenerSection(dc, widths.atLip, widths.lipEffective));
    outcome.last = outcome.first;
    outcome.chi.chiD = outcome.first.chiD;
    if (outcome.first.chiD < 1.0)
        outcome.chi = distortional::iterateChi(outcome.first.chiD, [&](double chiD) -> std::optional<double> {
            reduce(chiD);
            outcome.last = evaluate(stiffenerSection(dc, widths.atLip, widths.lipEffective));
            return outcome.last.chiD;
        });
    return outcome;
}

// EN 1993-1-3 (5.17): tred = t·min(χd, 1) of the last pass; t when χd was 1
// or more at first.
double reducedThickness(const DoubleChannel &dc, const StiffenerOutcome &outcome);

} // namespace korvane::doublelipped
