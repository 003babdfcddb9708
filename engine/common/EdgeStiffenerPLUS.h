// Area, centroid and second moment of the edge stiffener of a flange whose
// lip ends in a second return (EN 1993-1-3 5.5.3.2(3), Figure 5.8 with the
// return as a further part): the effective flange part next to the lip, the
// right-angled flange–lip corner, the lip, the lip–return corner and the
// effective part of the return. Shared by the single and the back-to-back
// channel with double-bent lips.
#pragma once

#include "EdgeStiffener.h"

namespace korvane {

// Local axes: origin where the midlines of the lip and the flange meet; x
// along the flange towards the web, y along the lip away from the flange.
// Lengths in cm, the inclination u of the return to the flange direction in
// radians (0: the return parallel to the flange, pointing to the web).
//
// Bf, De: the effective flange part next to the lip and the effective part
// of the return (notional widths); T the core thickness; Gr, GrR the corner
// widths of the right-angled and the lip–return corner; A90, AR their areas;
// I90, IRx their own second moments about the axis parallel to the flange
// (IRy, about the other axis, is not read); DeltaB, DeltaBR the parts of the
// notional widths lying in those corners; Cf the flat length of the lip;
// C90 the centroid offset of the right-angled arc from both midlines; CRx,
// CRy that of the lip–return arc from the lip and along it.
//
// Outputs As (cm²), Is (about the stiffener's own centroidal axis parallel
// to the flange, cm⁴), Xs and Ys (centroid, cm). No length is floored: an
// effective part shorter than its corner's part enters with its negative
// length and area. A zero As divides by zero (the arithmetic guard's fault).
void EdgeStiffenerPropertiesPLUS(double Bf, double De, double T, double U, double Gr, double GrR, double A90,
                                 double AR, double I90, double IRx, double IRy, double DeltaB, double DeltaBR,
                                 double Cf, double C90, double CRx, double CRy, double &As, double &Is, double &Xs,
                                 double &Ys);

} // namespace korvane
