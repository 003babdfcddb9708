// Elastic critical moment of lateral-torsional buckling by the ECCS formula
// (ECCS publication 119, also the former ENV 1993-1-1 Annex F). Lengths cm,
// second moments cm⁴, Iw cm⁶, E and G kN/cm², moment kN·cm.
#pragma once

struct TMcrECCS {
    double C1 = 1.0, C2 = 1.0, C3 = 1.0; // moment-diagram and load factors
    double k = 1.0;   // end-rotation factor of the lateral bending
    double kw = 1.0;  // end-warping factor
    double zg = 0.0;  // load point from the shear centre, cm
    double zj = 0.0;  // monosymmetry parameter, cm
    double E = 0.0, G = 0.0;
    double Iz = 0.0;  // second moment about the lateral axis
    double Iw = 0.0, It = 0.0;
    double L = 0.0;   // length between lateral restraints
};

// Mcr = C1·π²·E·Iz/(k·L)²·(√((k/kw)²·Iw/Iz + (k·L)²·G·It/(π²·E·Iz) +
// (C2·zg − C3·zj)²) − (C2·zg − C3·zj)).
double CriticalMomentECCS(const TMcrECCS &aIn);

// zj of a lipped channel bent about its axis of symmetry, from the flange
// that the compression reaches first: the plate of the web If = hw³·t/12
// and of the two lips Iv = (2·cm)³·t/12 (0 without lips); with the lips
// compressed the two are exchanged; ψf = (If − Iv)/(If + Iv); zj = 0.4·bm·ψf
// for ψf ≥ 0, else 0.5·bm·ψf; its sign + with the web compressed, − with the
// lips compressed. hw web between midlines, bm mean flange, cm mean lip (cm).
double MonosymmetryZjChannel(double aHw, double aBm, double aCm, double aT, bool aHasLips, bool aLipsCompressed);
