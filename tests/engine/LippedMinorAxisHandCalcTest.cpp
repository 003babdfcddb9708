// Minor-axis bending of the slender and the stocky channel against a hand
// calculation written without the engine at hand (HandCalcMinorAxis.h).
// Tolerances as that file states them: 1 % of each value, ineffective widths
// to 1 % of their element's notional width, centroid shifts to 0.015 cm.
#include <gtest/gtest.h>

#include <cmath>

#include "HandCalcMinorAxis.h"
#include "LippedExportCalls.h"

namespace {

using namespace korvane::test;

void expectWithin(double actual, double expected, double relative, const char *what)
{
    EXPECT_NEAR(actual, expected, std::abs(expected) * relative) << what;
}

#define EXPECT_1PC(actual, expected) expectWithin(actual, expected, 0.01, #actual)

} // namespace

TEST(LippedMinorAxisHandCalc, SlenderChannelWithTheLipsInCompression)
{
    namespace hc = handcalc_minor::slender_bending_y_lips;
    for (Variant v : {Variant::EC, Variant::Detailed}) {
        SCOPED_TRACE(variantName(v));
        const UniformOutputs out = minorAxisBendingLips(v, slenderInputs());
        const TEffGeometryLippedChannel &e = out.geom;
        // Edge stiffeners: reduced thickness from the iterated chi_d and the
        // bending stress at each stiffener.
        EXPECT_1PC(e.tred1, hc::tred1);
        EXPECT_1PC(e.tred2, hc::tred2);
        // Widths: flange parts, lips, web whole in tension.
        EXPECT_1PC(e.b1e1, hc::b1e1);
        EXPECT_1PC(e.b1e2, hc::b1e2);
        EXPECT_1PC(e.b2e1, hc::b2e1);
        EXPECT_1PC(e.b2e2, hc::b2e2);
        EXPECT_1PC(e.c1e, hc::c1e);
        EXPECT_1PC(e.c2e, hc::c2e);
        EXPECT_NEAR(e.b1i, hc::b1i, 0.01 * e.bp1);
        EXPECT_NEAR(e.b2i, hc::b2i, 0.01 * e.bp2);
        EXPECT_NEAR(e.c1i, hc::c1i, 0.01 * e.cp1);
        EXPECT_NEAR(e.c2i, hc::c2i, 0.01 * e.cp2);
        EXPECT_1PC(e.he1, hc::he1);
        EXPECT_1PC(e.he2, hc::he2);
        EXPECT_NEAR(e.hi, hc::hi, 0.01 * e.hp);
        // Effective section.
        EXPECT_1PC(out.eff.AAeff, hc::AAeff);
        EXPECT_1PC(out.eff.XXceff, hc::XXceff);
        EXPECT_1PC(out.eff.IIxeff, hc::IIxeff);
        EXPECT_1PC(out.eff.IIyeff, hc::IIyeff);
        EXPECT_1PC(out.eff.WWylefteff, hc::WWylefteff);
        EXPECT_1PC(out.eff.WWyrighteff, hc::WWyrighteff);
        EXPECT_NEAR(out.eff.eeNx, hc::eeNx, 0.015);
        EXPECT_NEAR(out.eff.eeNy, hc::eeNy, 0.015);
        EXPECT_EQ(out.fullyEffective, 0);
    }
}

TEST(LippedMinorAxisHandCalc, SlenderChannelWithTheWebInCompression)
{
    namespace hc = handcalc_minor::slender_bending_y_web;
    for (Variant v : {Variant::EC, Variant::Detailed}) {
        SCOPED_TRACE(variantName(v));
        const UniformOutputs out = minorAxisBendingWeb(v, slenderInputs());
        const TEffGeometryLippedChannel &e = out.geom;
        EXPECT_1PC(e.he1, hc::he1);
        EXPECT_1PC(e.he2, hc::he2);
        EXPECT_1PC(e.hi, hc::hi);
        // Flanges and lips whole at the full thickness.
        EXPECT_1PC(e.b1e1 + e.b1e2, hc::b1e1 + hc::b1e2);
        EXPECT_1PC(e.b2e1 + e.b2e2, hc::b2e1 + hc::b2e2);
        EXPECT_NEAR(e.b1i + e.b2i + e.c1i + e.c2i, 0.0, 1e-12);
        EXPECT_EQ(e.tred1, hc::tred1);
        EXPECT_EQ(e.tred2, hc::tred2);
        EXPECT_1PC(out.eff.AAeff, hc::AAeff);
        EXPECT_1PC(out.eff.XXceff, hc::XXceff);
        EXPECT_1PC(out.eff.IIyeff, hc::IIyeff);
        EXPECT_1PC(out.eff.WWylefteff, hc::WWylefteff);
        EXPECT_1PC(out.eff.WWyrighteff, hc::WWyrighteff);
        EXPECT_NEAR(out.eff.eeNx, hc::eeNx, 0.015);
        EXPECT_EQ(out.fullyEffective, 0);
    }
}

TEST(LippedMinorAxisHandCalc, StockyChannelStaysFullyEffectiveInBothCases)
{
    namespace hc = handcalc_minor::stocky_gross;
    const UniformOutputs lips = minorAxisBendingLips(Variant::EC, stockyInputs());
    const UniformOutputs web = minorAxisBendingWeb(Variant::EC, stockyInputs());
    for (const UniformOutputs *out : {&lips, &web}) {
        EXPECT_EQ(out->fullyEffective, 1);
        EXPECT_1PC(out->eff.AAeff, hc::AAg);
        EXPECT_1PC(out->eff.IIyeff, hc::IIyg);
        EXPECT_1PC(out->eff.WWylefteff, hc::WWygleft);
        EXPECT_1PC(out->eff.WWyrighteff, hc::WWygright);
        EXPECT_NEAR(out->eff.eeNx, 0.0, 1e-9);
        EXPECT_EQ(out->geom.tred1, handcalc::stocky_channel::tg);
    }
}
