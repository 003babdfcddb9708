// SP 16.13330 Table 32: limit slenderness of compressed members, chosen by
// the item of the limit-slenderness list ("180-60*alfa", "120",
// "210-60*alfa", "220-40*alfa", "220", "200", ...; the texts of
// LimitSlendernessTexts). α = N/(φ·A·Ry·γc), not below 0.5.
#pragma once

// The limit of item aIndex; aOk false when a formula gives a value below 0.
double LimitSlendernessSP16(int aIndex, double aAlpha, bool &aOk);
