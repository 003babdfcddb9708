/*
 * Gives the EC3 bolt shear resistance Fv,Rd = αv·fub·As/γM2 and the bearing resistance of a bolt
 * group. As comes from a table of ISO and Unified coarse threads, taken in mm and returned in cm².
 * αv and fub are chosen by a class index clamped into range.
 */
#include "tension/BoltResistanceEC3.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <limits>
#include <numbers>

#include "model/VelmoraTypes.h"

namespace {

// One tabulated thread: its nominal diameter and pitch in mm, and the constant k that depends on
// the thread system.
struct TThread {
    double d, pitch; // mm
    double k;        // the stress-area diameter is d − k·P
};
constexpr double KIso = 0.9382;     // ISO 898-1
constexpr double KUnified = 0.9743; // ASME B1.1
// ISO 261 coarse threads M6 … M30 and ASME B1.1 UNC 1/4 … 1 1/4 in (the
// bolt diameters the program accepts, 0.6 … 3 cm), by diameter.
constexpr std::array<TThread, 24> Threads{{
    {6, 1.0, KIso},          {6.35, 25.4 / 20, KUnified}, {7.9375, 25.4 / 18, KUnified}, {8, 1.25, KIso},
    {9.525, 25.4 / 16, KUnified}, {10, 1.5, KIso},   {11.1125, 25.4 / 14, KUnified}, {12, 1.75, KIso},
    {12.7, 25.4 / 13, KUnified}, {14, 2.0, KIso},    {14.2875, 25.4 / 12, KUnified}, {15.875, 25.4 / 11, KUnified},
    {16, 2.0, KIso},         {18, 2.5, KIso},            {19.05, 25.4 / 10, KUnified},   {20, 2.5, KIso},
    {22, 2.5, KIso},         {22.225, 25.4 / 9, KUnified}, {24, 3.0, KIso},              {25.4, 25.4 / 8, KUnified},
    {27, 3.0, KIso},         {28.575, 25.4 / 7, KUnified}, {30, 3.5, KIso},              {31.75, 25.4 / 7, KUnified},
}};
constexpr double MmPerCm = 10;
// The tolerance absorbs rounding in the cm-to-mm conversion, for example 0.635 cm read as 6.35 mm.
constexpr double SizeTolerance = 0.01; // mm

double area(double aD, double aPitch, double aK)
{
    // Example for M12: ds = 12 − 0.9382·1.75 ≈ 10.358 mm, so As ≈ 84.27 mm², returned as 0.8427
    // cm².
    const double ds = aD - aK * aPitch;
    return std::numbers::pi / 4 * ds * ds;
}

} // namespace

double BoltStressArea(double aD)
{
    const double d = aD * MmPerCm;
    // A tabulated size (the smaller area where both systems have it).
    double own = std::numeric_limits<double>::infinity();
    for (const TThread &thread : Threads)
        if (std::abs(thread.d - d) <= SizeTolerance)
            own = std::min(own, area(d, thread.pitch, thread.k));
    if (own < std::numeric_limits<double>::infinity())
        return own / (MmPerCm * MmPerCm);
    // Another diameter: the coarsest pitch of the threads up to the next
    // tabulated size, with the Unified constant (the smaller area).
    double next = Threads.back().d;
    // Above the largest tabulated size, next stays at 31.75 and every pitch in the table
    // qualifies.
    for (const TThread &thread : Threads)
        if (thread.d > d) {
            next = thread.d;
            break;
        }
    double pitch = 0;
    for (const TThread &thread : Threads)
        if (thread.d <= next) pitch = std::max(pitch, thread.pitch);
    return area(d, pitch, KUnified) / (MmPerCm * MmPerCm);
}

double BoltShearFactor(int aClassIndex)
{
    // Classes 4.6, 4.8, 5.6, 5.8, 6.8, 8.8, 10.9.
    constexpr std::array<double, 7> AlphaV{0.6, 0.5, 0.6, 0.5, 0.5, 0.6, 0.5};
    // An out-of-range index takes the first or last class.
    return AlphaV[std::size_t(std::clamp(aClassIndex, 0, int(AlphaV.size()) - 1))];
}

double BoltClassTensileStrength(int aClassIndex)
{
    return BoltClassFub[std::size_t(std::clamp(aClassIndex, 0, int(BoltClassFub.size()) - 1))];
}

double BoltShearResistance(double aD, int aClassIndex, double aGammaM2)
{
    return BoltShearFactor(aClassIndex) * BoltClassTensileStrength(aClassIndex) * BoltStressArea(aD) / aGammaM2;
}

TBoltGroupBearing BoltGroupResistance(const std::vector<TBoltBearing> &aBolts, double aFvRd)
{
    int count = 0;
    double sum = 0, smallest = std::numeric_limits<double>::infinity();
    TBoltGroupBearing group;
    bool shearHolds = true;
    for (const TBoltBearing &b : aBolts) {
        // Rows with no bolts are skipped.
        if (b.bolts <= 0) continue;
        count += b.bolts;
        sum += b.bolts * b.FbRd;
        // smallest also includes FvRd, so the fallback per-bolt value never exceeds the shear
        // resistance.
        smallest = std::min({smallest, b.FbRd, aFvRd});
        group.FbRdOwnMax = std::max(group.FbRdOwnMax, b.FbRdOwn);
        shearHolds = shearHolds && aFvRd >= b.FbRdOwn;
    }
    // With no bolts, the default group is returned.
    if (count == 0) return group;
    group.sum = shearHolds;
    // Example: 2 bolts at FbRd 30 and 1 bolt at 25 with FvRd 40, every FbRdOwn ≤ 40, give the sum
    // 85. If one FbRdOwn is 45, the result is 3·25 = 75 instead, and sum records which rule was
    // taken.
    group.resistance = shearHolds ? sum : count * smallest;
    return group;
}
