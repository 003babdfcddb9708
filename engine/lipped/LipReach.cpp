/*
 * Decides whether an inward-leaning lip of the single lipped channel reaches the web. lipReach
 * gives each lip the length it must stay below, and lipReachesWeb compares cg with that limit
 * under the flat-length tolerance. checkLipsClearOfWeb reports the first offending lip, side 1
 * before side 2. anyLipReachesWeb gives the same verdict without reporting.
 */
#include "LipReach.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "LippedChannelMessages.h"
#include "common/ArithmeticGuard.h"
#include "common/FlatLengths.h"
#include "common/MessageSink.h"

namespace korvane::lipped {
namespace {

// Degrees between a flange and a lip perpendicular to it.
constexpr double kRightAngle = 90.0;

LipReach lipOfSide(const TGeometryFullSectionLippedChannel &g, int side)
{
    return side == 1 ? lipReach(g.bg1, g.cg1, g.tg, g.Alfa1, 1) : lipReach(g.bg2, g.cg2, g.tg, g.Alfa2, 2);
}

} // namespace

LipReach lipReach(double bg, double cg, double tg, double alfa, int side)
{
    // The limit starts infinite, so a lip at 90° or more returns it unchanged and lipReachesWeb
    // answers false.
    LipReach lip{side, cg, std::numeric_limits<Real>::infinity()};
    if (!(alfa < kRightAngle))
        return lip;
    const Real a = radians(alfa);
    // Example: bg = 6, tg = 0.2, Alfa = 60°, so sin = 0.866 and cos = 0.5. The limit is (6 −
    // 0.2·1.866)/0.5 = 11.254 cm.
    lip.limit = (static_cast<Real>(bg) - static_cast<Real>(tg) * (1.0L + std::sin(a))) / std::cos(a);
    return lip;
}

bool lipReachesWeb(const LipReach &lip)
{
    if (std::isinf(lip.limit))
        return false;
    // The tolerance is relative to the limit, with a floor of 1. A limit of 5 cm allows
    // kFlatLengthTolerance·5, and a limit of 0.2 cm allows kFlatLengthTolerance·1.
    return lip.limit - static_cast<Real>(lip.length) <= kFlatLengthTolerance * std::max(std::fabs(lip.limit), 1.0L);
}

std::string lipReachMessage(const LipReach &lip)
{
    const std::string side = std::to_string(lip.side);
    return std::string(kFamilyName.english) + ". Calculation of the effective section properties:\n"
        + "The tip of lip " + side + " reaches the web: dimension c" + side + " must be less than "
        + centimetres(lip.limit, false) + ". Update input data.\n " + kFamilyName.russian
        + ". Вычисление характеристик эффективного сечения:\n Конец отгиба " + side
        + " доходит до стенки: размер c" + side + " должен быть меньше " + centimetres(lip.limit, true)
        + ". Откорректируйте данные";
}

bool anyLipReachesWeb(const TGeometryFullSectionLippedChannel &g)
{
    return lipReachesWeb(lipOfSide(g, 1)) || lipReachesWeb(lipOfSide(g, 2));
}

bool checkLipsClearOfWeb(const TGeometryFullSectionLippedChannel &g)
{
    for (int side : {1, 2}) {
        const LipReach lip = lipOfSide(g, side);
        if (lipReachesWeb(lip)) {
            // The outline crosses itself: faults of the gross arithmetic on
            // it are no answer, the refusal is.
            discardArithmeticFaults();
            reportMessage(lipReachMessage(lip), MessageIcon::Error);
            return false;
        }
    }
    return true;
}

} // namespace korvane::lipped
