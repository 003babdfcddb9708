// The effective sections of the single lipped channel as assemblies of
// elements, apart from the plate rules that size them: a record that leaves
// nothing out must give the gross section, a reduced part must take away
// exactly its own area, and FullyEffective must hold at its limits.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "common/FullyEffective.h"
#include "lipped/EffectiveProperties.h"
#include "lipped/GrossSection.h"
#include "lipped/LippedChannelMessages.h"
#include "lipped/MajorAxisEffectiveSection.h"

namespace korvane::lipped {
namespace {

constexpr double kPiRef = 3.14159265358979323846;

struct Gross {
    TGrossSectionPropertiesSingle gross{};
    TEffGeometryLippedChannel eff{};
    TEffGeometryLippedChannelBend bend{};
    LippedChannelGross work;
};

Gross grossOf(const TGeometryFullSectionLippedChannel &g, double Tcoat)
{
    Gross r;
    EXPECT_TRUE(grossSectionStep(g, Tcoat, kShearCentreWarning, r.gross, r.eff, r.work));
    EXPECT_TRUE(grossSectionStep(g, Tcoat, kShearCentreWarning, r.gross, r.bend, r.work));
    return r;
}

// Every width whole, split unevenly between the parts of each flange and of
// the web (any split of a whole width is the whole plate), no reduced
// thickness.
void makeWhole(TEffGeometryLippedChannel &e, double t)
{
    e.c1e = e.cp1;
    e.c2e = e.cp2;
    e.b1e1 = 0.3 * e.bp1;
    e.b1e2 = e.bp1 - e.b1e1;
    e.b2e1 = 0.6 * e.bp2;
    e.b2e2 = e.bp2 - e.b2e1;
    e.he1 = 0.45 * e.hp;
    e.he2 = e.hp - e.he1;
    e.c1i = e.c2i = e.b1i = e.b2i = e.hi = 0.0;
    e.tred1 = e.tred2 = t;
}

void makeWhole(TEffGeometryLippedChannelBend &e, double t)
{
    e.c2e = e.cp2;
    e.b2e1 = 0.6 * e.bp2;
    e.b2e2 = e.bp2 - e.b2e1;
    e.heff = 0.55 * e.hp;
    e.he2 = 0.4 * e.heff;
    e.he1 = 0.6 * e.heff;
    e.c2i = e.b2i = e.hi = 0.0;
    e.tred2 = t;
}

void expectGross(const TEffSectionPropertiesSingle &p, const TGrossSectionPropertiesSingle &g, bool rightAngledLips)
{
    constexpr double rel = 1e-12;
    EXPECT_NEAR(p.AAeff, g.AAg, rel * g.AAg);
    EXPECT_NEAR(p.XXceff, g.XXcgg, rel * g.XXcgg);
    EXPECT_NEAR(p.YYceff, g.YYcgg, rel * g.YYcgg);
    EXPECT_NEAR(p.IIxeff, g.IIxg, rel * g.IIxg);
    EXPECT_NEAR(p.IIyeff, g.IIyg, rel * g.IIyg);
    EXPECT_NEAR(p.YYdowneff, g.YYdown, rel * g.YYdown);
    EXPECT_NEAR(p.YYupeff, g.YYup, rel * g.YYup);
    EXPECT_NEAR(p.XXlefteff, g.XXgleft, rel * g.XXgleft);
    EXPECT_NEAR(p.zz0eff, g.zz0g, rel * g.zz0g);
    EXPECT_NEAR(p.iiixeff, g.iiixg, rel * g.iiixg);
    EXPECT_NEAR(p.iiiyeff, g.iiiyg, rel * g.iiiyg);
    EXPECT_NEAR(p.WWxdowneff, g.WWxgdown, rel * g.WWxgdown);
    EXPECT_NEAR(p.WWxupeff, g.WWxgup, rel * g.WWxgup);
    EXPECT_NEAR(p.WWylefteff, g.WWygleft, rel * g.WWygleft);
    EXPECT_NEAR(p.eeNx, 0.0, rel * g.XXgright);
    EXPECT_NEAR(p.eeNy, 0.0, rel * g.YYup);
    // The lip-side fibre takes half the thickness whatever the lip angle; it
    // is the gross one for lips at right angles.
    if (rightAngledLips) {
        EXPECT_NEAR(p.XXrighteff, g.XXgright, rel * g.XXgright);
        EXPECT_NEAR(p.WWyrighteff, g.WWygright, rel * g.WWygright);
    }
}

struct Section {
    const char *what;
    TGeometryFullSectionLippedChannel g;
    double Tcoat;
    bool rightAngledLips;
};

const Section kSections[] = {
    {"sharp corners", {20.0, 0.1, 7.0, 6.0, 2.0, 2.0, 90.0, 90.0, 0.0, 0.0, 0.0, 0.0}, 0.0, true},
    {"unequal radii", {16.0, 0.25, 6.0, 6.5, 1.8, 2.1, 90.0, 90.0, 0.3, 0.5, 0.6, 0.2}, 0.0, true},
    {"inclined lips, coated", {18.0, 0.2, 6.5, 6.0, 2.0, 1.7, 75.0, 110.0, 0.3, 0.4, 0.3, 0.25}, 0.004, false},
};

TEST(LippedEffectiveSection, AWholeRecordGivesTheGrossSection)
{
    for (const Section &s : kSections) {
        SCOPED_TRACE(s.what);
        Gross r = grossOf(s.g, s.Tcoat);
        makeWhole(r.eff, r.work.t);
        TEffSectionPropertiesSingle uniform{};
        effectiveSectionProperties(r.work, r.eff, r.gross, uniform);
        expectGross(uniform, r.gross, s.rightAngledLips);
        EXPECT_EQ(fullyEffective(r.eff, r.work.t), 1);

        makeWhole(r.bend, r.work.t);
        TEffSectionPropertiesSingle bend{};
        majorAxisEffectiveSectionProperties(r.work, r.bend, r.gross, bend);
        expectGross(bend, r.gross, s.rightAngledLips);
        EXPECT_EQ(fullyEffectiveMajorAxis(r.bend, r.work.t), 1);
    }
}

// Hand calculation: halving the thickness of stiffener 1 takes away half of
// the flat part of lip 1, the arc of corner 12 (φ·rm12) and the flange part
// at the lip, each a notional width less rm·tan(φ/2) − gr = rm·sin 45° of
// the right-angled corner; an ineffective zone of width w in the web takes
// away w·t.
TEST(LippedEffectiveSection, ReducedPartsTakeAwayTheirOwnArea)
{
    const TGeometryFullSectionLippedChannel g{20.0, 0.2, 7.0, 7.0, 2.0, 2.0, 90.0, 90.0, 0.3, 0.3, 0.3, 0.3};
    Gross r = grossOf(g, 0.0);
    const double t = 0.2, rm = 0.3 + 0.1, inCorner = rm * std::sqrt(0.5);
    makeWhole(r.eff, t);
    r.eff.tred1 = t / 2;
    const double w = 3.0;
    r.eff.he1 -= w;
    r.eff.hi = w;
    TEffSectionPropertiesSingle p{};
    effectiveSectionProperties(r.work, r.eff, r.gross, p);

    const double stiffener = (r.eff.cp1 - inCorner) + kPiRef / 2 * rm + (r.eff.b1e2 - inCorner);
    const double lostStiffener = stiffener * t / 2, lostWeb = w * t;
    EXPECT_NEAR(p.AAeff, r.gross.AAg - lostStiffener - lostWeb, 1e-12);
    // Both losses lie below the centroid (stiffener 1 on flange 1, the zone
    // in the lower half of the web), so it moves up; the stiffener's loss far
    // right of it outweighs the web's on x = 0, so it moves left.
    EXPECT_GT(p.eeNy, 0.0);
    EXPECT_LT(p.eeNx, 0.0);
    EXPECT_EQ(fullyEffective(r.eff, t), 0);
}

// FullyEffective holds for an ineffective width of 1e-6 and a reduced
// thickness of 0.99999·t, the limits included, and fails just beyond either,
// for each width and thickness in turn. The core thickness is one whose
// 0.99999·t, taken in extended precision, is a 64-bit real, so that a
// reduced thickness can sit exactly on the limit.
TEST(LippedEffectiveSection, FullyEffectiveAtItsLimits)
{
    const double t = 0.10000000000009941;
    const long double limit = 0.99999L * t;
    const double fullEnough = static_cast<double>(limit);
    ASSERT_EQ(static_cast<long double>(fullEnough), limit);
    const double tooThin = std::nextafter(fullEnough, 0.0);
    const double widthAtLimit = 1e-6, widthBeyond = 1.0000001e-6;

    TEffGeometryLippedChannel base{};
    base.tred1 = base.tred2 = t;
    double TEffGeometryLippedChannel::*const widths[] = {&TEffGeometryLippedChannel::b1i, &TEffGeometryLippedChannel::b2i,
                                                         &TEffGeometryLippedChannel::c1i, &TEffGeometryLippedChannel::c2i,
                                                         &TEffGeometryLippedChannel::hi};
    for (auto field : widths) {
        TEffGeometryLippedChannel e = base;
        e.*field = widthAtLimit;
        EXPECT_EQ(fullyEffective(e, t), 1);
        e.*field = widthBeyond;
        EXPECT_EQ(fullyEffective(e, t), 0);
    }
    for (auto field : {&TEffGeometryLippedChannel::tred1, &TEffGeometryLippedChannel::tred2}) {
        TEffGeometryLippedChannel e = base;
        e.*field = fullEnough;
        EXPECT_EQ(fullyEffective(e, t), 1);
        e.*field = tooThin;
        EXPECT_EQ(fullyEffective(e, t), 0);
    }

    TEffGeometryLippedChannelBend bend{};
    bend.tred2 = t;
    // Widths of flange 1, lip 1 and tred1 do not exist in major-axis bending.
    for (auto field : {&TEffGeometryLippedChannelBend::b2i, &TEffGeometryLippedChannelBend::c2i,
                       &TEffGeometryLippedChannelBend::hi}) {
        TEffGeometryLippedChannelBend e = bend;
        e.*field = widthAtLimit;
        EXPECT_EQ(fullyEffectiveMajorAxis(e, t), 1);
        e.*field = widthBeyond;
        EXPECT_EQ(fullyEffectiveMajorAxis(e, t), 0);
    }
    TEffGeometryLippedChannelBend e = bend;
    e.tred2 = fullEnough;
    EXPECT_EQ(fullyEffectiveMajorAxis(e, t), 1);
    e.tred2 = tooThin;
    EXPECT_EQ(fullyEffectiveMajorAxis(e, t), 0);
}

} // namespace
} // namespace korvane::lipped
