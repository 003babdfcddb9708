// EN 1993-1-8 resistances of the bolts of the tension connection: the shear
// resistance of one bolt and the bearing resistance of a group of bolts.
// Lengths in cm, areas in cm², stresses in kN/cm², forces in kN.
#pragma once

#include <vector>

// Tensile stress area of a bolt of diameter aD, cm²: for an ISO 261 coarse
// thread M6 … M30 π/4·(d − 0.9382·P)² (ISO 898-1), for a UNC thread
// 1/4 … 1 1/4 in π/4·(d − 0.9743·P)² (ASME B1.1); any other diameter takes
// the coarsest pitch of those threads up to the next size and 0.9743 (the
// smaller area).
double BoltStressArea(double aD);

// EN 1993-1-8 Table 3.4 (and EN 1993-1-3 Table 8.4): αv of the shear plane
// through the threaded portion, 0.6 for classes 4.6, 5.6 and 8.8, 0.5 for
// 4.8, 5.8, 6.8 and 10.9; aClassIndex counts over BoltClassNames.
double BoltShearFactor(int aClassIndex);

// fub of the bolt class aClassIndex (over BoltClassNames; outside, the
// nearest class).
double BoltClassTensileStrength(int aClassIndex);

// EN 1993-1-8 Table 3.4: Fv,Rd = αv·fub·As/γM2 of one shear plane through
// the thread (where the threads lie is not known, so the smaller value).
double BoltShearResistance(double aD, int aClassIndex, double aGammaM2);

// Bolts of one bearing resistance in a group.
struct TBoltBearing {
    int bolts = 0;
    double FbRd = 0;
};

// EN 1993-1-8 3.7(1): the sum of the bearing resistances when the shear
// resistance aFvRd of every bolt is at least its bearing resistance;
// otherwise the number of bolts times the smallest min(Fv,Rd, Fb,Rd) of any
// one bolt.
double BoltGroupResistance(const std::vector<TBoltBearing> &aBolts, double aFvRd);
