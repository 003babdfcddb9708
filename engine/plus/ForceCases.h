// The force and moment cases of the channel with double-bent lips: the
// stresses follow from the actions, the effective section from the stresses,
// and the stresses again from the effective section, so each chain runs the
// shared outer iteration (common/OuterIteration.h) until the fibre stresses
// and one tracked output settle; at the cap the more conservative of the last
// two cycles stands whole. Each chain writes the section constants of
// effGeom and the gross record first; the shear-centre warning ends it there.
#pragma once

#include <array>
#include <cstdint>

#include "Korvane.h"
#include "common/OuterIteration.h"

namespace korvane::plus {

// The inputs of a force or moment procedure as the caller passed them.
struct ForceCaseArguments {
    const TGeometryFullSectionLippedChannelPLUS &geometry; // outside dimensions, cm; angles in degrees
    uint8_t DistFlag; // 1: treat the edge stiffeners for distortional buckling
    double E;         // modulus of elasticity, kN/cm²
    double Nu;        // Poisson's ratio
    double N;         // axial force, kN, compression positive
    double Ecc;       // eccentricity of N from the gross centroid, cm, positive towards the lips
    double M;         // moment, kN·cm: about y, positive when it compresses the lips; or Mx
    double Fy;        // yield strength, kN/cm²
    double GammaM0;   // partial factor
    double Tcoat;     // total coating thickness, cm
};

struct OuterTrace {
    bool compressed = false; // some fibre compressed: the outer iteration ran
    int cycles = 0;
    bool settled = false;
    int kept = 0; // the cycle whose outputs stand
};

struct AxialForceTrace : OuterTrace {
    std::array<double, kMaxOuterCycles> AAeff{}; // the effective area each cycle computed, cm²
    std::array<double, kMaxOuterCycles> eeNx{};  // the centroid's shift each cycle computed, cm
};

// Axial force N at the gross centroid with the shift of the effective
// centroid (EN 1993-1-3 6.1.3(3), EN 1993-1-5 4.3(3)). PlateFlag 1 when flange
// 1 came out fully effective at its first evaluation of the standing cycle.
// N ≤ 0: the gross section, widths whole, PlateFlag 1. Nothing is checked:
// Fy, GammaM0 or E of zero or less end as an arithmetic error.
void axialForceCentroidShift(const ForceCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                             TEffGeometryLippedChannelPLUS &effGeom, int32_t &PlateFlag, int32_t &FullyEffective,
                             TEffSectionPropertiesSingle &eff, AxialForceTrace *trace = nullptr);

// Given moment |M| about x compressing flange 2: the effective section of
// major-axis bending at σ = |M|/W, W the gross modulus of flange 2's fibre and
// then the effective one. Fy below 0.001 (by magnitude) is refused.
struct MajorAxisMomentTrace : OuterTrace {
    std::array<double, kMaxOuterCycles> sigma{}; // the stress of each cycle, kN/cm²
};
void majorAxisMoment(const ForceCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                     TEffGeometryLippedChannelPLUS &effGeom, int32_t &FullyEffective, TEffSectionPropertiesSingle &eff,
                     MajorAxisMomentTrace *trace = nullptr);

// Axial force N at the eccentricity Ecc with a moment M about y. The flanges
// are treated by the case of the two fibre stresses σw (web side) and σl (lip
// side):
//  Z  σw ≥ σl, |σw| ≥ |σl|: the web side the more compressed;
//  Y  σw ≥ σl, |σw| < |σl|: the lip side in tension, outweighing;
//  X  σw < σl: the lip side the more compressed;
//  NoCompression  neither fibre compressed: nothing reduced.
enum class EccentricCase { Z, Y, X, NoCompression };
struct EccentricForceTrace : OuterTrace {
    std::array<EccentricCase, kMaxOuterCycles> cases{};
    std::array<double, kMaxOuterCycles> sigmaW{}, sigmaL{}; // the fibre stresses of each cycle, kN/cm²
};
void eccentricForceMinorMoment(const ForceCaseArguments &args, TGrossSectionPropertiesSingle &gross,
                               TEffGeometryLippedChannelPLUS &effGeom, int32_t &FullyEffective,
                               TEffSectionPropertiesSingle &eff, EccentricForceTrace *trace = nullptr);

} // namespace korvane::plus
