/*
 * Returns the limit slenderness for a list item. The index is clamped to the list; items 0, 2 and
 * 3 are linear formulas in α, and every other item parses its text as a number. aOk is false when
 * the result is negative.
 */
#include "beamcolumn/LimitSlendernessSP16.h"

#include <algorithm>

#include <QByteArray>

#include "model/VelmoraTypes.h"

double LimitSlendernessSP16(int aIndex, double aAlpha, bool &aOk)
{
    const int item = std::clamp(aIndex, 0, int(LimitSlendernessTexts.size()) - 1);
    double limit = 0;
    switch (item) {
    case 0: limit = 180 - 60 * aAlpha; break; // Table 32, row 1 a)
    case 2: limit = 210 - 60 * aAlpha; break; // row 2
    case 3: limit = 220 - 40 * aAlpha; break; // row 3
    default: limit = QByteArray(LimitSlendernessTexts[item]).toDouble(); break; // a plain number
    }
    aOk = limit >= 0;
    return limit;
}
