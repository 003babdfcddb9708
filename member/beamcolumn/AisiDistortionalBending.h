// AISI S100 F4 (C3.1.4): distortional buckling of a flexural member with
// lipped flanges, the web rotational stiffness in its simplified form and no
// restraint from sheathing. Lengths cm, stresses kN/cm², moments kN·cm.
#pragma once

#include "common/AisiDistortional.h"

// C3.1.4-4: Lcr = (4·π⁴·ho·(1 − μ²)/t³·(Ixf·(x0f − hxf)² + Cwf −
// Ixyf²/Iyf·(x0f − hxf)²) + π⁴·ho⁴/720)^(1/4).
double AisiDistortionalLcrBending(const TAisiFlange &aF, double aHo, double aT);

// C3.1.4-3 .. -10 with ξweb = 2 and β = 1: Fd = β·(kφfe + kφwe + k̃φ)/(k̃φfg + k̃φwg)
// at the half-wave length aL.
double AisiDistortionalFdBending(const TAisiFlange &aF, double aHo, double aT, double aL, double aE, double aG);

// C3.1.4-1, -2: Mnd = My for λd ≤ 0.673, else (1 − 0.22·(Mcrd/My)^0.5)·(Mcrd/My)^0.5·My.
double AisiMnd(double aMy, double aMcrd);
