// SP 16 Table 32 (also used by SP 260): the limit slenderness of a compressed
// member by the row of the list LimitSlendernessTexts.
#pragma once

// α = N/(φ·A·Ry·γc), taken not below 0.5 (SP 16 Table 32, note 1).
double LimitSlendernessAlpha(double aUtilisation);

// λu of row aRow (0..18 of LimitSlendernessTexts) for the utilisation α
// (raised to 0.5 here): row 0 180 − 60α, row 2 210 − 60α, row 3 220 − 40α,
// every other row the number of its text. May be negative: the caller
// refuses that.
double LimitSlendernessSP(int aRow, double aUtilisation);
