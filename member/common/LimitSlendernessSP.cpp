/*
 * Gives λu of SP 16 Table 32. Three rows are formulas in α; every other row is read as a number
 * from its text in LimitSlendernessTexts.
 */
#include "common/LimitSlendernessSP.h"

#include <algorithm>
#include <string_view>
#include <charconv>

#include "model/VelmoraTypes.h"

namespace {
constexpr double AlphaMin = 0.5; // SP 16 Table 32, note 1
}

double LimitSlendernessAlpha(double aUtilisation) { return std::max(aUtilisation, AlphaMin); }

double LimitSlendernessSP(int aRow, double aUtilisation)
{
    const double alpha = LimitSlendernessAlpha(aUtilisation);
    switch (aRow) {
    // Example: α 0.3 is raised to 0.5, so row 0 gives 180 − 30 = 150.
    case 0: return 180.0 - 60.0 * alpha;
    case 2: return 210.0 - 60.0 * alpha;
    case 3: return 220.0 - 40.0 * alpha;
    default: break;
    }
    // A row outside the list is clamped to its first or last entry before the text is read.
    const int row = std::clamp(aRow, 0, static_cast<int>(LimitSlendernessTexts.size()) - 1);
    const std::string_view text = LimitSlendernessTexts[static_cast<std::size_t>(row)];
    double value = 0.0;
    // from_chars leaves value at 0 when the text does not begin with a number.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
