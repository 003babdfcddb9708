// phi_b of beams, SP 16.13330 clause 8.4.1 and Annex Zh, for the case that
// formula (113) needs: a beam with two or more restraints of the compressed
// flange dividing the span into equal parts.
#pragma once

namespace ostrel {

// An I-section for Annex Zh, lengths in cm, moments of inertia in cm4.
struct BeamSection {
    double h;       // distance between the flange centre lines
    double Ix;      // major axis
    double Iy;      // minor axis
    double It;      // torsion constant (rolled beams, (Zh.4))
    double bFlange; // flange width (welded beams, (Zh.5))
    double tFlange; // flange thickness
    double tWeb;    // web thickness
};

enum class BeamMaking { rolled = 1, welded = 2 };

// alpha of (Zh.4) for rolled or (Zh.5) for welded I-beams.
double annexZhAlpha(BeamMaking making, const BeamSection& section, double lef);

// psi of Table Zh.1, two or more restraints of the compressed flange.
double psiTwoOrMoreRestraints(double alpha);

// phi_b by (Zh.1)-(Zh.3) with psi of two or more restraints; E, Ry in kN/cm2.
double phiBTwoOrMoreRestraints(BeamMaking making, const BeamSection& section, double lef, double E,
                               double Ry);

} // namespace ostrel
