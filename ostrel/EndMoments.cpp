// mef of pinned members of doubly symmetric section loaded by end moments,
// SP 16.13330 clause 9.2.3, Table D.5.
#include "Interpolation.h"
#include "Ostrel.h"
#include "OstrelTables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ostrel {
namespace {

namespace t = tables;

// The table's layout: four blocks of delta = M2 / M1, each of seven rows of
// lambda_bar, rows in that order.
constexpr int kDeltas = 4;
constexpr int kSlendernesses = 7;
constexpr int kColumns = t::kMefColumns;
static_assert(t::kMefRows == kDeltas * kSlendernesses, "Table D.5: 4 x 7 rows expected");

constexpr std::array<double, kDeltas> deltaAxis()
{
    std::array<double, kDeltas> axis{};
    for (int d = 0; d < kDeltas; ++d)
        axis[d] = t::kMefRowDelta[d * kSlendernesses];
    return axis;
}

constexpr std::array<double, kSlendernesses> slendernessAxis()
{
    std::array<double, kSlendernesses> axis{};
    for (int l = 0; l < kSlendernesses; ++l)
        axis[l] = t::kMefRowLambdaBar[l];
    return axis;
}

constexpr std::array<double, kDeltas> kDeltaAxis = deltaAxis();
constexpr std::array<double, kSlendernesses> kSlendernessAxis = slendernessAxis();

constexpr bool layoutIsRegular()
{
    for (int d = 0; d < kDeltas; ++d)
        for (int l = 0; l < kSlendernesses; ++l) {
            const int row = d * kSlendernesses + l;
            if (t::kMefRowDelta[row] != kDeltaAxis[d] || t::kMefRowLambdaBar[row] != kSlendernessAxis[l])
                return false;
            if (d > 0 && !(kDeltaAxis[d] > kDeltaAxis[d - 1]))
                return false;
            if (l > 0 && !(kSlendernessAxis[l] > kSlendernessAxis[l - 1]))
                return false;
        }
    return true;
}
static_assert(layoutIsRegular(), "Table D.5: rows must run by delta, then by lambda_bar, ascending");

// The printed 2.55 at delta = 0, lambda_bar = 1, mef,1 = 4.0 is a misprint
// for 3.55: it breaks the rise of the row (2.62 at mef,1 = 3.0) and every
// other lambda_bar = 1 row prints 3.55 there.
struct Correction {
    double delta;
    double lambdaBar;
    double mef1;
    double printed;
    double corrected;
};
constexpr Correction kMisprint{0.0, 1.0, 4.0, 2.55, 3.55};

using Grid = std::array<std::array<std::array<double, kColumns>, kSlendernesses>, kDeltas>;

constexpr Grid buildGrid()
{
    Grid grid{};
    for (int d = 0; d < kDeltas; ++d)
        for (int l = 0; l < kSlendernesses; ++l)
            for (int c = 0; c < kColumns; ++c) {
                double cell = t::kMefCell[d * kSlendernesses + l][c];
                if (kDeltaAxis[d] == kMisprint.delta && kSlendernessAxis[l] == kMisprint.lambdaBar &&
                    t::kMefColumnKey[c] == kMisprint.mef1 && cell == kMisprint.printed)
                    cell = kMisprint.corrected;
                grid[d][l][c] = cell;
            }
    return grid;
}

constexpr Grid kGrid = buildGrid();

// Table D.5: no reduction is printed for delta above the last block, below
// the first column (all rows print mef = mef,1 there) or beyond the last.
constexpr double kDeltaMax = 0.5;

// SP 16.13330 9.2.3: mef,1 = eta * M1 * A / (N * Wc).
double relativeEccentricityMef1(double eta, double N, double M1, double A, double Wc)
{
    return eta * M1 * A / (N * Wc);
}

// SP 16.13330 Table D.5, linear in delta, lambda_bar and mef,1.
double mefFromTable(double delta, double lambdaBar, double mef1)
{
    if (std::isnan(delta) || std::isnan(lambdaBar) || std::isnan(mef1))
        return std::nan("");
    if (delta > kDeltaMax || mef1 < t::kMefColumnKey[0] || mef1 > t::kMefColumnKey[kColumns - 1])
        return mef1;
    const AxisPosition d = locate(kDeltaAxis, delta);
    const AxisPosition l = locate(kSlendernessAxis, lambdaBar);
    const AxisPosition c = locate(t::kMefColumnKey, mef1);
    auto alongMef1 = [&](int di, int li) {
        const auto& row = kGrid[di][li];
        return lerp(row[c.index], row[c.index + 1], c.fraction);
    };
    auto alongSlenderness = [&](int di) {
        return lerp(alongMef1(di, l.index), alongMef1(di, l.index + 1), l.fraction);
    };
    return lerp(alongSlenderness(d.index), alongSlenderness(d.index + 1), d.fraction);
}

} // namespace
} // namespace ostrel

extern "C" OSTREL_API void mefD5(double* mef, double lambdaBarX, double eta, double N, double M1,
                                 double M2, double Aeff, double Wx)
{
    const double mef1 = ostrel::relativeEccentricityMef1(eta, N, M1, Aeff, Wx);
    *mef = ostrel::mefFromTable(M2 / M1, lambdaBarX, mef1);
}
