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

// Bolts of one bearing resistance in a group: FbRd the resistance the group
// sums, FbRdOwn the same bolts' resistance with their own αb of EN 1993-1-8
// Table 3.4 (αd = e1/(3·d0) in the end row, p1/(3·d0) − 1/4 in an inner
// row), which decides whether the sum holds.
struct TBoltBearing {
    int bolts = 0;
    double FbRd = 0;
    double FbRdOwn = 0;
};

// The resistance of a bolt group in bearing and the branch of EN 1993-1-8
// 3.7(1) that gave it.
struct TBoltGroupBearing {
    double resistance = 0;
    bool sum = false;      // the sum of the bearing resistances governs
    double FbRdOwnMax = 0; // the largest bearing resistance of a bolt with its own αb
};

// EN 1993-1-8 3.7(1): the sum of the bearing resistances FbRd when the shear
// resistance aFvRd of every bolt is at least its bearing resistance with its
// own αb (FbRdOwn); otherwise the number of bolts times the smallest
// min(Fv,Rd, FbRd) of any one bolt.
TBoltGroupBearing BoltGroupResistance(const std::vector<TBoltBearing> &aBolts, double aFvRd);
