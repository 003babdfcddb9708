// Elastic critical forces of torsional and torsional-flexural buckling of a
// member with one axis of symmetry. Lengths in cm, areas cm², second moments
// cm⁴, warping constant cm⁶, E and G kN/cm², forces kN.
#pragma once

// EN 1993-1-3 6.2.3(5): polar radius of gyration about the shear centre,
// i0 = √(iy² + iz² + y0² + z0²) (cm).
double PolarRadiusOfGyration(double aIx, double aIy, double aX0, double aY0);

// EN 1993-1-3 6.2.3(5) eq. (6.33a): Ncr,T = (1/i0²)·(π²·E·Iw/lT² + G·It).
double CriticalForceTorsional(double aI0, double aE, double aG, double aIw, double aIt, double aLT);

// EN 1993-1-1 / 1-3 6.2.3(6) eq. (6.35): Ncr,TF for a section symmetric about
// the axis of Ncr,y, with the shear centre at x0 from the centroid:
// β = 1 − (x0/i0)², Ncr,TF = Ncr,y/(2β)·(1 + Ncr,T/Ncr,y −
// √((1 − Ncr,T/Ncr,y)² + 4·(x0/i0)²·Ncr,T/Ncr,y)).
double CriticalForceTorsionalFlexural(double aNcrY, double aNcrT, double aX0, double aI0);

// Euler force π²·E·I/Lcr² (kN).
double CriticalForceFlexural(double aE, double aI, double aLcr);
