// An axial force N at the eccentricity Ecc from the gross centroid of the
// single lipped channel, together with a moment M about its minor axis: the
// normal stress varies linearly with x. Each flange is reduced by the case
// that its stresses at the web end and at the flange-lip junction give
// (EN 1993-1-5 4.4, Table 4.1), with minimum effective parts no shorter than
// the parts of the notional width that lie in the corners; its lip is an
// edge fold at the lip-side stress (EN 1993-1-3 5.5.3.2(5)), its stiffener is
// treated for distortional buckling at the larger of the lip-side stress and
// the stress at its own centroid (EN 1993-1-3 5.5.3.2; its passes renew only
// the stiffener's plates, the flange's part next to the web keeps its first
// evaluation, and a stiffener whose reduced area is no smaller than at first
// keeps its first plates and t; one with both stresses in tension does not
// buckle), and the web is reduced at the web-side stress. A flange with no
// compressed part (a narrow flange beside a wide one) is whole; its lip is
// reduced only where its own free end is compressed (EN 1993-1-5 Table
// 4.2). Every stress inside the section comes from
// the line through the two fibre stresses. The effective section is found by
// the outer iteration on the fibre stresses and the effective centroid,
// since the centroid's shift changes the lever arm of N.
#pragma once

#include <array>
#include <cstdint>

#include "EdgeStiffenerStep.h"
#include "ForceCaseArguments.h"
#include "Korvane.h"
#include "common/ForceCaseRules.h"
#include "common/OuterIteration.h"
#include "common/PlateReduction.h"

namespace korvane::lipped {

// How a flange and its lip are treated, from the stress σL at the web end
// and σJ at the flange-lip junction:
//  A  the web end the more compressed, the junction compressed: the flange
//     reduced under the gradient σJ/σL, the lip reduced;
//  B  the web end the more compressed, the junction in tension: the
//     compressed part of the flange reduced, the lip whole;
//  C  the junction in tension by more than the web end is compressed: the
//     flange and the lip whole;
//  D  the junction the more compressed, the web end compressed: the flange
//     reduced under σL/σJ, the lip reduced;
//  E  the junction the more compressed, the web end in tension: the
//     compressed part of the flange reduced, the lip reduced;
//  WholeInTension  both fibres in tension or unstressed: nothing reduced;
//  FlangeInTension  the junction not compressed and the web end in tension
//     by more (a flange narrower than the other, whose end falls short of
//     the compressed zone): the flange whole, no stiffener; the lip whole,
//     or, where a lip leaning outwards reaches the compressed zone, reduced
//     as an outstand whose free edge is the more compressed (EN 1993-1-5
//     Table 4.2).
enum class FlangeCase { A, B, C, D, E, WholeInTension, FlangeInTension };

struct EccentricSide {
    FlangeCase flangeCase = FlangeCase::WholeInTension;
    double sigmaJ = 0.0; // stress at the flange-lip junction, kN/cm²
    double psi = 0.0;    // stress ratio of the reduced flange
    double sigma1 = 0.0; // its governing (larger) compressive stress
    double bc = 0.0;     // compressed part of the notional width (cases B, E)
    double bt = 0.0;     // part in tension (cases B, E)
    ReducedPlate flange{}; // cases A, B, D, E
    ReducedPlate lip{};    // cases A, D, E
    StiffenerOutcome stiffener; // cases A, D, E with DistFlag 1
    double stiffenerStress = 0.0; // σs at the stiffener's centroid where one was treated
};

struct EccentricCycle {
    double startValue = 0.0; // the effective centroid at the start of the cycle
    double sigmaL = 0.0;     // stress at the outer face of the web, kN/cm²
    double sigmaR = 0.0;     // stress at the lip-side fibre
    double xc = 0.0;         // the centroid of the section the stresses were taken on
    forcecase::LinearStress line; // the stress across that section, through its two fibres
    EccentricSide side[2];
    bool webReduced = false;
    ReducedPlate web{};
    TEffGeometryLippedChannel geometry{}; // the record as the cycle left it
    double XXceff = 0.0;     // the effective centroid the cycle computed (before a reset at the cap)
};

struct EccentricForceTrace : OuterTrace {
    std::array<EccentricCycle, kMaxOuterCycles> cycle{};
};

// The whole chain of the procedure: the gross section, then (no input is
// checked) the outer iteration and FullyEffective. A section with no
// compressed fibre (N = 0 and M = 0, or wholly in tension) is its gross
// section: its widths are written whole, its effective properties are the
// gross ones, and it is fully effective. Only the shear-centre warning can
// end the chain early.
void eccentricForceMinorMoment(const ForceCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                               TEffGeometryLippedChannel &effGeom, int32_t &FullyEffective,
                               TEffSectionPropertiesSingle &eff, EccentricForceTrace *trace = nullptr);

} // namespace korvane::lipped
