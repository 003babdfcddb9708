// AISI S100 C4.2: distortional buckling of a compression member with lipped
// flanges, without rotational restraint from sheathing (k̃φ = 0). Lengths cm,
// stresses kN/cm², forces kN.
#pragma once

// AISI S100 C4.2 eqs. C4.2-13 .. C4.2-21: properties of the flange with its
// lip, flange width b and lip d (midline), thickness t.
struct TAisiFlange {
    double x0f = 0, hxf = 0, y0f = 0;
    double Ixf = 0, Iyf = 0, Ixyf = 0, Jf = 0, Cwf = 0, Af = 0;
};
TAisiFlange AisiDistortionalFlange(double aB, double aD, double aT);

// AISI S100 C4.2-4: Lcr = (6·π⁴·h·(1 − μ²)/t³·(Ixf·(x0 − hx)² + Cwf −
// Ixyf²/Iyf·(x0 − hx)²))^(1/4), h the web depth.
double AisiDistortionalLcr(const TAisiFlange &aF, double aH, double aT);

// AISI S100 C4.2-3 .. -11: Fd = (kφfe + kφwe + k̃φ)/(k̃φfg + k̃φwg) at the
// half-wave length aL, with the web thickness aTw of its stiffnesses.
double AisiDistortionalFd(const TAisiFlange &aF, double aH, double aTw, double aL, double aE, double aG);

// AISI S100 C4.2-1, -2: Pnd = Py for λd ≤ 0.561, else
// (1 − 0.25·(Pcrd/Py)^0.6)·(Pcrd/Py)^0.6·Py; λd = √(Py/Pcrd).
double AisiPnd(double aPy, double aPcrd);

// AISI S100 Appendix 1 1.2.2 (members with holes): Pynet = An·Fy;
// λd1 = 0.561·(14·(Py/Pynet)^0.4 − 13), λd2 = 0.561·Pynet/Py,
// Pd2 = (1 − 0.25·(1/λd1)^1.2)·(1/λd1)^1.2·Py; Pnd = Pynet for λd ≤ λd2, a
// straight line to Pd2 up to λd1, above it C4.2-2; not above Py; a
// non-positive result is replaced by the plain rule.
double AisiPndWithHoles(double aPy, double aPcrd, double aPynet);
