// The thin-walled line model of a cross-section (EN 1993-1-3 Annex C): the
// section idealised as straight segments along the midline between the
// intersection points of the plate midlines, each of thickness t. Gives the
// product moment, the torsion constant, the sectorial properties, the shear
// centre and the warping constant. Shared by every open-section family; each
// passes its own node list (lip or return tips and the corners, in order
// along the midline).
#pragma once

#include <span>
#include <vector>

#include "Korvane.h"
#include "Precision.h"

namespace korvane {

// Sums over the segments, EN 1993-1-3 C.1 to C.3 up to the shear-centre
// determinant. Lengths in cm; every stored value the 64-bit rounding of its
// extended-precision sum.
struct LineModel {
    Real As = 0.0L, Sx = 0.0L, Sy = 0.0L;   // area, first moments about x and y
    double Xc = 0.0, Yc = 0.0;              // centroid, cm
    double Ixs = 0.0, Iys = 0.0;            // second moments about the centroid, cm⁴
    double Ixy = 0.0;                       // product moment about the centroid, cm⁴
    double omegaMean = 0.0;                 // mean sectorial coordinate, cm²
    double IXw = 0.0, IYw = 0.0, Iww = 0.0; // sectorial products and second moment
    double It = 0.0;                        // Σ t³·l/3, cm⁴
    std::vector<double> omega;              // sectorial coordinates at the nodes, pole at the origin
    Real determinant = 0.0L;                // Ixs·Iys − Ixy²: zero when the shear centre has no solution
};

// The segments run from node i−1 to node i; ω = 0 at the first node.
LineModel lineModel(std::span<const double> X, std::span<const double> Y, Real t);

// EN 1993-1-3 C.3: writes, in this order, IIw, IIt, WWt, wwmax, WWw, IIp,
// Xci, YYci and XXci of the gross record from the line model (the centroid
// XXcgg of the record gives XXci). Returns false and writes nothing when the
// determinant is zero; the caller reports its warning.
[[nodiscard]] bool writeTorsionAndShearCentre(const LineModel &model, std::span<const double> X,
                                              std::span<const double> Y, Real t,
                                              TGrossSectionPropertiesSingle &gross);

} // namespace korvane
