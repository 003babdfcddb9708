// eta, coefficient of the influence of the section shape,
// SP 16.13330 Table D.2, section types 5 (I-section), 9 and 11 (channel
// bent in its plane of symmetry, read as a tee).
#include "Ostrel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace ostrel {
namespace {

// Column limits of Table D.2: 0 <= lambda_bar <= 5 | lambda_bar > 5 and
// 0.1 <= m <= 5 | 5 < m <= 20.
constexpr double kSlendernessSplit = 5.0;
constexpr double kEccentricitySplit = 5.0;
constexpr double kEccentricityMin = 0.1;
constexpr double kEccentricityMax = 20.0;

// Rows that meet (type 9 at lambda_bar = 5) are compared with this margin,
// so that rounding of the formulas does not make them differ.
constexpr double kRowsMeetTolerance = 1e-9;

// One cell of Table D.2; no value where the table prints a dash.
using Eta = std::optional<double>;
constexpr Eta kDash = std::nullopt;

struct Cell {
    double lambdaBar;
    double m;
    bool lowSlenderness() const { return lambdaBar <= kSlendernessSplit; }
    bool lowEccentricity() const { return m <= kEccentricitySplit; }
};

// One row of Table D.2: the printed area ratio Af/Aw and its cells.
struct ShapeRow {
    double areaRatio;
    Eta (*eta)(Cell);
};

// Table D.2, type 5, Af/Aw = 0.25.
Eta type5Ratio025(Cell x)
{
    if (x.lowSlenderness() && x.lowEccentricity())
        return (1.45 - 0.05 * x.m) - 0.01 * (5.0 - x.m) * x.lambdaBar;
    return 1.2;
}

// Table D.2, type 5, Af/Aw = 0.5.
Eta type5Ratio05(Cell x)
{
    if (x.lowSlenderness() && x.lowEccentricity())
        return (1.75 - 0.1 * x.m) - 0.02 * (5.0 - x.m) * x.lambdaBar;
    return 1.25;
}

// Table D.2, type 5, Af/Aw >= 1.0. The first cell is read 0.02 * (6 - m)
// (one edition prints 0.012): only 0.02 joins the neighbouring cell at m = 5.
Eta type5Ratio1(Cell x)
{
    if (x.lowSlenderness())
        return x.lowEccentricity() ? (1.90 - 0.1 * x.m) - 0.02 * (6.0 - x.m) * x.lambdaBar
                                   : 1.4 - 0.02 * x.lambdaBar;
    return 1.3;
}

// Table D.2, type 9, Af/Aw = 0.5.
Eta type9Ratio05(Cell x)
{
    if (x.lowSlenderness() && x.lowEccentricity())
        return (1.25 - 0.05 * x.m) - 0.01 * (5.0 - x.m) * x.lambdaBar;
    return 1.0;
}

// Table D.2, type 9, Af/Aw >= 1.0.
Eta type9Ratio1(Cell x)
{
    if (x.lowSlenderness() && x.lowEccentricity())
        return (1.5 - 0.1 * x.m) - 0.02 * (5.0 - x.m) * x.lambdaBar;
    return 1.0;
}

// Table D.2, type 11, Af/Aw = 0.5.
Eta type11Ratio05(Cell x)
{
    return x.lowEccentricity() ? 1.45 + 0.04 * x.m : 1.65;
}

// Table D.2, type 11, Af/Aw = 1.0.
Eta type11Ratio1(Cell x)
{
    return x.lowEccentricity() ? 1.8 + 0.12 * x.m : 2.4;
}

// Table D.2, type 11, Af/Aw = 1.5: dashes outside lambda_bar <= 5, m <= 5.
Eta type11Ratio15(Cell x)
{
    if (x.lowSlenderness() && x.lowEccentricity())
        return 2.0 + 0.25 * x.m + 0.1 * x.lambdaBar;
    return kDash;
}

// Table D.2, type 11, Af/Aw = 2.0: dashes outside lambda_bar <= 5, m <= 5.
Eta type11Ratio2(Cell x)
{
    if (x.lowSlenderness() && x.lowEccentricity())
        return 3.0 + 0.25 * x.m + 0.1 * x.lambdaBar;
    return kDash;
}

// The rows of one section type; openEnded: the last row reads ">= Af/Aw".
struct ShapeTable {
    std::span<const ShapeRow> rows;
    bool openEnded;
};

constexpr ShapeRow kType5Rows[] = {{0.25, type5Ratio025}, {0.5, type5Ratio05}, {1.0, type5Ratio1}};
constexpr ShapeRow kType9Rows[] = {{0.5, type9Ratio05}, {1.0, type9Ratio1}};
constexpr ShapeRow kType11Rows[] = {
    {0.5, type11Ratio05}, {1.0, type11Ratio1}, {1.5, type11Ratio15}, {2.0, type11Ratio2}};

constexpr ShapeTable kType5{kType5Rows, true};
constexpr ShapeTable kType9{kType9Rows, true};
constexpr ShapeTable kType11{kType11Rows, false};

// eta of one section type at (lambda_bar, m, Af/Aw): linear between the
// printed area ratios; below the first row the first row where it is the
// conservative side (not above the second row's eta, so that eta falls
// towards smaller ratios); no value where a row needed prints a dash, above
// a closed last row, or outside the columns of the table.
Eta etaOfTable(const ShapeTable& table, double lambdaBar, double m, double areaRatio)
{
    if (!(lambdaBar >= 0.0) || !(m >= kEccentricityMin && m <= kEccentricityMax) || std::isnan(areaRatio))
        return kDash;
    const Cell cell{lambdaBar, m};
    const auto rows = table.rows;
    if (areaRatio < rows.front().areaRatio) {
        const Eta first = rows[0].eta(cell);
        const Eta second = rows[1].eta(cell);
        if (first && second && *first <= *second + kRowsMeetTolerance)
            return first;
        return kDash;
    }
    if (areaRatio >= rows.back().areaRatio) {
        if (areaRatio == rows.back().areaRatio || table.openEnded)
            return rows.back().eta(cell);
        return kDash;
    }
    std::size_t i = 0;
    while (rows[i + 1].areaRatio <= areaRatio)
        ++i;
    if (areaRatio == rows[i].areaRatio)
        return rows[i].eta(cell);
    const Eta lower = rows[i].eta(cell);
    const Eta upper = rows[i + 1].eta(cell);
    if (!lower || !upper)
        return kDash;
    const double t = (areaRatio - rows[i].areaRatio) / (rows[i + 1].areaRatio - rows[i].areaRatio);
    return (1.0 - t) * *lower + t * *upper;
}

void writeEta(double* eta, uint8_t* ok, Eta value)
{
    *eta = value ? *value : std::numeric_limits<double>::quiet_NaN();
    *ok = value ? 1 : 0;
}

// Channel: type 9 when the force lies towards the flange tips (most
// compressed fibre at the tips), type 11 when it lies towards the web; on
// the centroid the larger of the two.
Eta etaOfChannel(double lambdaBar, double m, double webToFlangesArea, double signedEccentricity)
{
    if (signedEccentricity > 0.0)
        return etaOfTable(kType9, lambdaBar, m, webToFlangesArea);
    if (signedEccentricity < 0.0)
        return etaOfTable(kType11, lambdaBar, m, webToFlangesArea);
    if (std::isnan(signedEccentricity))
        return kDash;
    const Eta tipsCompressed = etaOfTable(kType9, lambdaBar, m, webToFlangesArea);
    const Eta webCompressed = etaOfTable(kType11, lambdaBar, m, webToFlangesArea);
    if (!tipsCompressed || !webCompressed)
        return kDash;
    return std::max(*tipsCompressed, *webCompressed);
}

} // namespace
} // namespace ostrel

extern "C" OSTREL_API void etaChannel(double* eta, uint8_t* ok, double lambdaBar, double m,
                                      double webToFlangesArea, double signedEccentricity)
{
    ostrel::writeEta(eta, ok, ostrel::etaOfChannel(lambdaBar, m, webToFlangesArea, signedEccentricity));
}

extern "C" OSTREL_API void etaDvytavrStr5(double* eta, uint8_t* ok, double lambdaBarX, double m,
                                          double flangeToWebArea)
{
    ostrel::writeEta(eta, ok, ostrel::etaOfTable(ostrel::kType5, lambdaBarX, m, flangeToWebArea));
}
