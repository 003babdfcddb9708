// The SP variants under StressMode 1 reduce a stiffener's plates in the passes
// of the distortional iteration by the form of the first pass, the reduced-
// stress form with the constants of EN 1993-1-5 Annex E at χd·σ, so that the
// passes meet the first pass at χd = 1: sweeping σ in steps of 0.1 % moves no
// effective area or modulus by more than 2 % from one step to the next (the
// plain rule in the passes once stepped the pair's b1e2 by 15 % where χd
// passed 1). And one point of the pair by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "Korvane.h"

namespace korvane::test {
namespace {

constexpr double kE = 21000.0, kNu = 0.3, kFy = 35.0;
constexpr double kLargestStep = 0.02;

// The outputs watched at one σ; empty when the call was refused.
using Watched = std::vector<double>;
using Call = std::function<Watched(double sigma)>;

double relativeStep(double a, double b) { return std::fabs(b - a) / std::max(std::fabs(a), std::fabs(b)); }

const TGeometryDoubleLippedChannel kPair{10.0, 0.06, 8.0, 2.5, 0.2, 1.0};
const TGeometryFullSectionLippedChannel kSingle{10.0, 0.06, 8.0, 8.0, 2.5, 2.5, 90, 90, 0.2, 0.2, 0.2, 0.2};
const TGeometryFullSectionLippedChannelPLUS kPlus{10.0, 0.06, 8.0, 8.0, 2.5, 2.5, 1.0, 1.0, 90, 90, 0.2};
const TGeometryDoubleLippedChannelPLUS kDoublePlus{20.0, 0.08, 7.0, 2.0, 1.0, 90, 0.2, 1.0};

template <class Geometry, class Geom, class Gross, class Eff, class Export, class Pick>
Call call(const Geometry &g, Export fn, Pick pick)
{
    return [&g, fn, pick](double sigma) -> Watched {
        Gross gross{};
        Geom geom{};
        Eff eff{};
        int32_t full = -1;
        MessageCapture messages;
        fn(&g, 1, 1, kE, kNu, kFy, 1.0, sigma, 0.0, &gross, &geom, &full, &eff);
        if (!messages.messages().empty())
            return {};
        return pick(geom, eff);
    };
}

Watched single(const auto &, const TEffSectionPropertiesSingle &e)
{
    return {e.AAeff, e.WWxdowneff, e.WWxupeff, e.WWylefteff, e.WWyrighteff};
}
Watched pair(const auto &, const TEffSectionPropertiesDouble &e)
{
    return {e.AAeff, e.WWxdowneff, e.WWxupeff, e.WWyeff};
}

struct Sweep {
    std::string name;
    Call run;
};

std::vector<Sweep> sweeps()
{
    using SG = TGrossSectionPropertiesSingle;
    using SE = TEffSectionPropertiesSingle;
    using DG = TGrossSectionPropertiesDouble;
    using DE = TEffSectionPropertiesDouble;
    const auto s = [](const auto &g, const auto &e) { return single(g, e); };
    const auto d = [](const auto &g, const auto &e) { return pair(g, e); };
    return {
        {"pair, uniform compression",
         call<TGeometryDoubleLippedChannel, TEffGeometryDoubleLippedChannel, DG, DE>(
             kPair, DoubleLippedChannelFullEffSectionUniformCompSP, d)},
        {"pair, major-axis bending",
         call<TGeometryDoubleLippedChannel, TEffGeometryDoubleLippedChannel, DG, DE>(
             kPair, DoubleLippedChannelFullEffSectionBendXSP, d)},
        {"single, uniform compression",
         call<TGeometryFullSectionLippedChannel, TEffGeometryLippedChannel, SG, SE>(
             kSingle, LippedChannelFullEffSectionUniformCompSP, s)},
        {"single, major-axis bending",
         call<TGeometryFullSectionLippedChannel, TEffGeometryLippedChannelBend, SG, SE>(
             kSingle, LippedChannelFullEffSectionBendXSP, s)},
        {"single, minor-axis bending, lips compressed",
         call<TGeometryFullSectionLippedChannel, TEffGeometryLippedChannel, SG, SE>(
             kSingle, LippedChannelFullEffSectionBendYcomprLipSP, s)},
        {"plus, uniform compression",
         call<TGeometryFullSectionLippedChannelPLUS, TEffGeometryLippedChannelPLUS, SG, SE>(
             kPlus, LippedChannelPLUSFullEffSectionUniformCompSP, s)},
        {"plus, major-axis bending",
         call<TGeometryFullSectionLippedChannelPLUS, TEffGeometryLippedChannelPLUS, SG, SE>(
             kPlus, LippedChannelPLUSFullEffSectionBendXSP, s)},
        {"plus, minor-axis bending, lips compressed",
         call<TGeometryFullSectionLippedChannelPLUS, TEffGeometryLippedChannelPLUS, SG, SE>(
             kPlus, LippedChannelPLUSFullEffSectionBendYcomprLipSP, s)},
        {"double plus, uniform compression",
         call<TGeometryDoubleLippedChannelPLUS, TEffGeometryDoubleLippedChannelPLUS, DG, DE>(
             kDoublePlus, DoubleLippedChannelPLUSFullEffSectionUniformCompSP, d)},
        {"double plus, major-axis bending",
         call<TGeometryDoubleLippedChannelPLUS, TEffGeometryDoubleLippedChannelPLUS, DG, DE>(
             kDoublePlus, DoubleLippedChannelPLUSFullEffSectionBendXSP, d)},
    };
}

// σ from 1 kN/cm² to fy, each step 0.1 % of σ.
TEST(SPDistortionalPasses, NoStepAboveTwoPercentAcrossTheStress)
{
    for (const Sweep &sweep : sweeps()) {
        Watched previous = sweep.run(1.0);
        ASSERT_FALSE(previous.empty()) << sweep.name;
        double largest = 0.0, where = 0.0;
        int points = 0;
        for (double sigma = 1.001; sigma <= kFy; sigma *= 1.001) {
            const Watched now = sweep.run(sigma);
            ASSERT_FALSE(now.empty()) << sweep.name << " refused at " << sigma;
            for (std::size_t i = 0; i < now.size(); ++i) {
                const double step = relativeStep(previous[i], now[i]);
                if (step > largest) {
                    largest = step;
                    where = sigma;
                }
            }
            previous = now;
            ++points;
        }
        EXPECT_GT(points, 3000);
        EXPECT_LE(largest, kLargestStep) << sweep.name << ": " << largest << " at σ " << where;
    }
}

// The pair under uniform compression, SP, StressMode 1, at two stresses where
// the stiffeners are iterated: the flange part next to the lip and the lip are
// those of the reduced-stress form at χd·σ (EN 1993-1-5 Annex E constants,
// σcr of the plate, λp,red = sqrt(χd·σ/σcr)), χd read back from tred = χd·t
// (EN 1993-1-3 (5.17) with As,red = χd·As).
TEST(SPDistortionalPasses, ThePairsPassesByHand)
{
    // Notional widths of one channel: rm = r + tg/2, gr = rm(tan 45° − sin 45°),
    // bp = bg − tg − 2gr, cp = cg − tg/2 − gr; the lip's edge-fold ratio
    // cp/bp = 0.308 ≤ 0.35 gives kσ = 0.5 (EN 1993-1-3 (5.13b)).
    const double tg = kPair.tg, t = tg, rm = kPair.r + tg / 2.0;
    const double gr = rm * (1.0 - std::sqrt(0.5));
    const double bp = kPair.bg - tg - 2.0 * gr, cp = kPair.cg - tg / 2.0 - gr;
    const auto sigmaCr = [&](double k, double b) { return M_PI * M_PI * k * kE * t * t / (12.0 * (1.0 - kNu * kNu) * b * b); };
    // SP 16.13330 with EN 1993-1-5 E.2(1): ρ = 1 up to the limit of λp,red, else
    // the first term at λp,red plus 0.18(λp − λp,red)/(λp − 0.6), at most 1.
    const auto rho = [](double lp, double lr, double limit, double offset) {
        if (lr <= limit)
            return 1.0;
        return std::min(1.0, (lr - offset) / (lr * lr) + 0.18 * (lp - lr) / (lp - 0.6));
    };
    const double crFlange = sigmaCr(4.0, bp), crLip = sigmaCr(0.5, cp);
    const double lpFlange = std::sqrt(kFy / crFlange), lpLip = std::sqrt(kFy / crLip);
    for (const double sigma : {6.0, 20.0}) {
        TGrossSectionPropertiesDouble gross{};
        TEffGeometryDoubleLippedChannel e{};
        TEffSectionPropertiesDouble eff{};
        int32_t full = -1;
        DoubleLippedChannelFullEffSectionUniformCompSP(&kPair, 1, 1, kE, kNu, kFy, 1.0, sigma, 0.0, &gross, &e, &full,
                                                       &eff);
        ASSERT_NEAR(e.bp, bp, 1e-12);
        const double chiD = e.tred1 / t;
        ASSERT_LT(chiD, 1.0) << sigma;
        const double first = rho(lpFlange, std::sqrt(sigma / crFlange), 0.673, 0.22);
        EXPECT_NEAR(e.b1e1, 0.5 * first * bp, 1e-9) << sigma;
        // The widths stand from the last pass, made at the χd before the last
        // one, which differs from it by less than the iteration's 0.1 %.
        const double reduced = sigma * chiD;
        EXPECT_NEAR(e.b1e2, std::min(0.5 * rho(lpFlange, std::sqrt(reduced / crFlange), 0.673, 0.22) * bp, bp - e.b1e1),
                    1e-3 * bp)
            << sigma;
        EXPECT_NEAR(e.c1e, rho(lpLip, std::sqrt(reduced / crLip), 0.748, 0.188) * cp, 1e-3 * cp) << sigma;
    }
}

} // namespace
} // namespace korvane::test
