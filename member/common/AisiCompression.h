// AISI S100 compression members: elastic buckling stresses and the nominal
// buckling stress. Stresses kN/cm², lengths cm, A cm², I cm⁴, Cw cm⁶.
#pragma once

// AISI S100 C3.1.2.1-9: σt = (1/(A·r0²))·(G·J + π²·E·Cw/(Kt·Lt)²); aKtLt is
// Kt·Lt.
double AisiSigmaT(double aA, double aR0, double aE, double aG, double aJ, double aCw, double aKtLt);

// AISI S100 C3.1.2.1-11: σex = π²·E/(Kx·Lx/rx)², from the slenderness.
double AisiSigmaE(double aE, double aSlenderness);

// AISI S100 C4.1.2 eq. C4.1.2-1: torsional-flexural Fe =
// (σex + σt − √((σex + σt)² − 4·β·σex·σt))/(2β), β = 1 − (x0/r0)².
double AisiFeTorsionalFlexural(double aSigmaEx, double aSigmaT, double aBeta);

// AISI S100 C4.1-2, -3, -4: λc = √(Fy/Fe); Fn = 0.658^(λc²)·Fy for λc ≤ 1.5,
// else (0.877/λc²)·Fy.
double AisiFn(double aFy, double aFe);

// AISI S100 C3.1.2.1 (j of a channel bent about its axis of symmetry, the
// commentary's closed form for a lipped channel of midline dimensions h′
// web, b′ flange, d′ lip and thickness t; Iy the gross minor-axis second
// moment, x0 = XXci the shear centre from the centroid, cm):
// j = (βw + βf + βl)/(2·Iy) − x0.
double AisiMonosymmetryJ(double aH, double aB, double aD, double aT, double aIy, double aXci);
