/*
 * Turns a profile and its centres into pixel placement for one section drawing.
 * PrepareSectionScale runs four steps in order, each reading what the previous step wrote into one
 * TSectionLayout. The steps are: extents in cm, grid cell counts, margins with pixels per cm, then
 * the grid corner and section origin. The last step is skipped when the step is not positive and
 * finite. ComputePenWidths separately converts plate and stiffener thicknesses into pen widths.
 */
#include "SectionLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "model/ProgramState.h"

namespace {

constexpr double MarginShare = 0.025; // of the box, each side
constexpr double MinGridStep = 14;    // px per cell before the grid grows
constexpr double ExtraCells = 2;      // one empty cell on either side

double radians(double aDegrees) { return aDegrees * std::numbers::pi / 180.0; }

// Width of a flange with its lip: a lip leaning outwards adds its reach.
double flangeReach(double bg, double cg, double Alfa)
{
    // Only a lip at 90° or more adds reach. With bg 6, cg 2 and Alfa 120, the reach is 6 + sin
    // 60°·2 ≈ 7.73. Below 90°, the reach is bg alone.
    return Alfa >= 90 ? bg + std::sin(radians(180 - Alfa)) * cg : bg;
}

double finiteOrZero(double aValue) { return std::isfinite(aValue) ? aValue : 0.0; }

} // namespace

int RoundPx(double aValue)
{
    if (!std::isfinite(aValue))
        return 0;
    // Halves go to even, so 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(aValue); // the default rounding mode: halves to even
    // Clamping to half the int range keeps the conversion defined, and the sum of two results
    // cannot overflow int.
    return static_cast<int>(std::clamp(r, double(INT_MIN / 2), double(INT_MAX / 2)));
}

// A box no larger than its margins gives a step of 0 or less, and the origin is then not computed.
bool TSectionLayout::Drawable() const { return std::isfinite(GridStep) && GridStep > 0; }

double ZedWebOffset(const TGeometryFullSectionZed &aFull)
{
    // The offset is the flange 1 width less the plate, plus the reach of an outward lip to its
    // centre line. For example, bg1 5, tg 0.2, cg1 2 and Alfa1 90 give 4.8 + 1.9 = 6.7.
    return (aFull.bg1 - aFull.tg)
        + (aFull.Alfa1 >= 90 ? std::sin(radians(180 - aFull.Alfa1)) * (aFull.cg1 - aFull.tg / 2) : 0.0);
}

void ComputeSectionExtents(const TProfile &p, TSectionLayout &l)
{
    l.SectionWidth = l.SectionHeight = l.SectionThickness = 0;
    auto set = [&l](double width, double hg, double tg) {
        l.SectionWidth = width;
        l.SectionHeight = hg;
        l.SectionThickness = tg;
    };
    // A Zed sums its two flange reaches, the channels take the larger one, and the doubles take
    // two flanges plus S. The rib-stiffened channels read the sigma records.
    switch (p.ProfileType) {
    case TProfileType::Channel:
        set(std::max(p.Channel.bg1, p.Channel.bg2), p.Channel.hg, p.Channel.tg);
        break;
    case TProfileType::LippedChannelFlate: {
        const auto &g = p.LippedChannelFlate;
        set(std::max(flangeReach(g.bg1, g.cg1, g.Alfa1), flangeReach(g.bg2, g.cg2, g.Alfa2)), g.hg, g.tg);
        break;
    }
    case TProfileType::LippedChannelRif:
    case TProfileType::SigmaProfileLip: {
        const auto &g = p.SigmaProfileLip;
        set(std::max(flangeReach(g.bg1, g.cg1, g.Alfa1), flangeReach(g.bg2, g.cg2, g.Alfa2)), g.hg, g.tg);
        break;
    }
    case TProfileType::LippedZedFlate: {
        const auto &g = p.LippedZedFlate;
        set(flangeReach(g.bg1, g.cg1, g.Alfa1) + flangeReach(g.bg2, g.cg2, g.Alfa2), g.hg, g.tg);
        break;
    }
    case TProfileType::LippedChannelPLUS:
        set(std::max(p.LippedChannelPLUS.bg1, p.LippedChannelPLUS.bg2), p.LippedChannelPLUS.hg, p.LippedChannelPLUS.tg);
        break;
    case TProfileType::DoubleChannelFlate: {
        const auto &g = p.DoubleChannelFlate;
        set(2 * std::max(g.bg1, g.bg2) + g.S, g.hg, g.tg);
        break;
    }
    case TProfileType::DoubleLippedChannelFlate:
        set(2 * p.DoubleLippedChannelFlate.bg + p.DoubleLippedChannelFlate.S, p.DoubleLippedChannelFlate.hg,
            p.DoubleLippedChannelFlate.tg);
        break;
    case TProfileType::DoubleLippedChannelRif:
    case TProfileType::DoubleSigmaPrfLip:
        set(2 * p.DoubleSigmaPrfLip.bg + p.DoubleSigmaPrfLip.S, p.DoubleSigmaPrfLip.hg, p.DoubleSigmaPrfLip.tg);
        break;
    case TProfileType::DoubleLippedChannelPLUS:
        set(2 * p.DoubleLippedChannelPLUS.bg + p.DoubleLippedChannelPLUS.S, p.DoubleLippedChannelPLUS.hg,
            p.DoubleLippedChannelPLUS.tg);
        break;
    case TProfileType::UnknownProfile:
        break;
    }
}

void ComputeGridCounts(const TGeometryCenters &c, bool aDouble, TSectionLayout &l)
{
    // Takes the smaller of the gross and effective shifts; a NaN or infinite result becomes 0.
    l.ShearCentreShift = finiteOrZero(std::min(c.xcgg + c.xxci, c.xceff + c.xxci));
    // Doubles round half the width and double it, which keeps the count even. For example, width
    // 9.3 gives 5·2 + 2 = 12. Singles add two cells and take off the shift, so width 9.3 with
    // shift −1.5 gives round(12.8) = 13.
    if (aDouble)
        l.GridCellsX = RoundPx(l.SectionWidth / 2) * 2 + 2;
    else
        l.GridCellsX = RoundPx(l.SectionWidth - l.ShearCentreShift + ExtraCells);
    l.GridCellsY = RoundPx(l.SectionHeight + ExtraCells);
    // A stale shift can leave no cell at all: keep at least one each way.
    l.GridCellsX = std::max(l.GridCellsX, 1);
    l.GridCellsY = std::max(l.GridCellsY, 1);
}

void FitGridStep(int aWidth, int aHeight, TSectionLayout &l)
{
    l.MarginX = RoundPx(MarginShare * aWidth);
    l.MarginY = RoundPx(MarginShare * aHeight);
    const double w = aWidth - 2 * l.MarginX;
    const double h = aHeight - 2 * l.MarginY;
    // Whichever side gives fewer pixels per cell limits the step. In a 400×300 box the margins are
    // 10 and 8, leaving w 380 and h 284. With 12×8 cells, 31.7 > 35.5 is false, so the width
    // limits and the step is 31.7.
    const bool heightLimits = w / l.GridCellsX > h / l.GridCellsY;
    const double side = heightLimits ? h : w;
    l.GridStep = side / (heightLimits ? l.GridCellsY : l.GridCellsX);
    // The grid grows only once, so the step can stay below 14 px. For example, 300 px over 22
    // cells gives 13.6, and after growing 300/23 gives about 13.0.
    if (l.GridStep < MinGridStep) {
        ++l.GridCellsX;
        ++l.GridCellsY;
        l.GridStep = side / (heightLimits ? l.GridCellsY : l.GridCellsX);
    }
}

void ComputeSectionOrigin(int aWidth, int aHeight, bool aDouble, TSectionLayout &l)
{
    const double w = aWidth - 2 * l.MarginX;
    const double h = aHeight - 2 * l.MarginY;
    const double step = l.GridStep;
    // The grid is centred in the inner box. Screen y grows downwards, so GridBottom lies half the
    // grid height below the centre.
    l.GridLeft = RoundPx(w / 2 - l.GridCellsX / 2.0 * step) + l.MarginX;
    l.GridBottom = RoundPx(l.GridCellsY / 2.0 * step + h / 2) + l.MarginY;
    const int halfPlate = RoundPx(l.SectionThickness * 0.5 * step);
    // The origin sits one cell above the grid bottom and half a plate higher.
    l.OriginY = l.GridBottom - RoundPx(step) - halfPlate;
    // Doubles put OriginX on the middle grid line, which is a line because the count is even.
    // Singles start one cell in, less the rounded shift, plus half a plate. A shift of −1.4 rounds
    // to −1, so the web lies two cells right of GridLeft.
    if (aDouble)
        l.OriginX = l.GridLeft + RoundPx(l.GridCellsX / 2.0 * step);
    else
        l.OriginX = l.GridLeft + RoundPx((1 - RoundPx(l.ShearCentreShift)) * step) + halfPlate;
}

TSectionLayout PrepareSectionScale(int aWidth, int aHeight, const TProfile &aProfile, const TGeometry4Draw &aGeometry)
{
    TSectionLayout l;
    const bool isDouble = IsDoubleProfile(aProfile.ProfileType);
    ComputeSectionExtents(aProfile, l);
    ComputeGridCounts(aGeometry.Centers, isDouble, l);
    FitGridStep(aWidth, aHeight, l);
    if (l.Drawable())
        ComputeSectionOrigin(aWidth, aHeight, isDouble, l);
    return l;
}

void ComputePenWidths(int &aFull, int &aRed1, int &aRed2, double t, double tred1, double tred2, double aStep)
{
    constexpr double NoThickness = 0.00001;
    constexpr double FullShare = 0.9; // at least this share of t draws as the full plate
    const double k = koefDrawSection;
    // All three thicknesses are scaled by the program-wide factor before conversion to pixels.
    t *= k;
    tred1 *= k;
    tred2 *= k;
    aFull = std::max(RoundPx(t * aStep), 1);
    bool reduced1 = false, reduced2 = false;
    auto reduce = [&](double tred, int &width, bool &reduced) {
        // A stiffener counts as reduced only above 0.00001 and below 0.9·t. Otherwise it gets the
        // full width at the end.
        if (!(tred > NoThickness && tred / t < FullShare))
            return;
        int w = std::max(RoundPx(tred * aStep), 1);
        // Equal rounded widths move the stiffener one pixel thinner, unless both are 1.
        if (w == aFull && w > 1)
            --w;
        // Enforces a gap of at least two pixels. Full 5 with w 4 gives w 3. Full 2 with w 1 raises
        // the full width to 3 and keeps w 1. A raised aFull is what the second call then compares
        // against.
        if (aFull - w < 2) {
            if (aFull <= 3)
                aFull = 3;
            w = aFull - 2;
        }
        width = w;
        reduced = true;
    };
    reduce(tred1, aRed1, reduced1);
    reduce(tred2, aRed2, reduced2);
    // An unreduced stiffener is drawn as the full plate, also when the other
    // stiffener raised the full width.
    if (!reduced1)
        aRed1 = aFull;
    if (!reduced2)
        aRed2 = aFull;
}
