// The refusal of SP 16 Table Д.2 (coefficient η of the section shape) where
// the table has no value: between two rows of Af/Aw one of which ends before
// the conditional slenderness (a dash in the table).
#pragma once

#include <QString>

// The message naming the table, λ̄ and the area ratio Af/Aw at which the
// table was read.
QString ShapeFactorRefusal(double aLambdaBar, double aAreaRatio);
