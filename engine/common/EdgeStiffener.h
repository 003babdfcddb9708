// Area, centroid and second moment of an edge stiffener made of the effective
// flange part next to the lip, the lip corner and the effective lip (EN 1993-1-3
// 5.5.3.2(3), Figure 5.8). Shared by every lipped-channel family.
#pragma once

namespace korvane {

// Axes: x along the flange, measured from the web midline; y perpendicular
// to the flange, from its midline towards the lip. Lengths in cm, angles in
// radians.
//
// Outputs As (area, cm²), Is (second moment about the stiffener's own
// centroidal axis parallel to the flange, cm⁴), Xs and Ys (centroid, cm).
// Inputs: B and C the notional widths of the flange part and of the lip part;
// T the core thickness; XRef the x of the intersection of the flange and lip
// midlines; Alpha the interior angle between flange and lip; Gr the corner
// width of the lip corner; ACorner, ICorner its area and own second moment
// about its centroidal axis parallel to the flange; ICornerY the other own
// second moment (not read); DeltaCorner the part of the notional widths that
// lies in the corner; DxCorner the x distance from XRef back to the corner's
// centroid; YCorner the y of the corner's centroid.
//
// The flat lengths B − DeltaCorner and C − DeltaCorner are floored at 0.00001
// when negative (a zero length stays zero), so that the stiffener keeps a
// positive area. The lip's own term is the cube of its projected height,
// T·(Cf·sin φ)³/12, φ = π − Alpha.
void EdgeStiffenerProperties(double &As, double &Is, double &Xs, double B, double C, double T, double XRef,
                             double Alpha, double Gr, double ACorner, double ICorner, double ICornerY,
                             double DeltaCorner, double DxCorner, double YCorner, double &Ys);

// The four results of EdgeStiffenerProperties as one value.
struct StiffenerSection {
    double As = 0.0;
    double Is = 0.0;
    double Xs = 0.0;
    double Ys = 0.0;
};

} // namespace korvane
