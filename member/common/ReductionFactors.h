// Buckling reduction factors taken from the coefficient library, with the
// plateau below which no call is made and the cap at 1 that the member
// checks put on every returned factor. λ̄ is the relative (conditional)
// slenderness as the caller computes it.
#pragma once

// EN 1993-1-1 buckling curves of hiEC3: 1 a0, 2 a, 3 b, 4 c, 5 d.
inline constexpr int CurveA0 = 1, CurveA = 2, CurveB = 3, CurveC = 4, CurveD = 5;
// The curve of hiLTEC3GenegalCase the member checks use: curve b.
inline constexpr int CurveLTB = 2;
// SP 16 section types of FiSP16: 1 "a", 2 "b", 3 "c".
inline constexpr int SectionTypeA = 1, SectionTypeB = 2, SectionTypeC = 3;

// EN 1993-1-1 6.3.1.2: χ of flexural or torsional buckling; 1 without a
// call for λ̄ ≤ 0.2; not more than 1.
double ChiEC3(int aCurve, double aLambdaBar);

// EN 1993-1-1 6.3.2.2 (general case, curve b): χLT; 1 without a call for
// λ̄LT ≤ 0.2; not more than 1.
double ChiLTEC3(double aLambdaBarLT);

// SP 16 7.1.3: φ as the library returns it (SP 16 checks use it unguarded).
double PhiSP16(int aSectionType, double aLambdaBar);

// SP 260: φ of a conditional slenderness λ̄ = λ·√(Ry·Aeff/(E·Ag)); 1 without a
// call for λ̄ < 0.4; not more than 1.
double PhiSP260(int aSectionType, double aLambdaBar);

// SP 260: φ of the torsional-flexural and lateral checks, called with π·λ̄;
// 1 without a call for π·λ̄ ≤ 0.4; not more than 1.
double PhiSP260Pi(int aSectionType, double aPiLambdaBar);

// SP 16 9.2.2: φe of eccentric compression in the plane of the moment, the
// smaller of fie(λ̄, mef) and FiSP16(type, λ̄) (fie on a tie).
double PhiESP16(int aSectionType, double aLambdaBar, double aMef);
