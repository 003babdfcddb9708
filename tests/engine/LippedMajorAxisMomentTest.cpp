// A given major-axis moment on the single lipped channel: the major-axis
// bending chain repeated at the stress that the moment and the previous
// cycle's effective modulus give. Its cycles are checked against major-axis
// bending at the same stress (an identity between the two load cases), its
// stop rule on the moduli it traced, and its messages byte for byte.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "LippedExportCalls.h"
#include "lipped/MajorAxisMoment.h"

namespace korvane::lipped {
namespace {

using test::ActionInputs;
using test::BendOutputs;
using test::kSentinel;
using test::kSentinelFlag;

struct MomentRun {
    BendOutputs out;
    MajorAxisMomentTrace trace;
};

MomentRun moment(const ActionInputs &in)
{
    MomentRun r;
    const ForceCaseArguments args{in.geometry, in.DistFlag, in.E,  in.Nu,      in.N,
                                  in.Ecc,      in.M,        in.Fy, in.GammaM0, in.Tcoat};
    majorAxisMoment(args, r.out.gross, r.out.geom, r.out.fullyEffective, r.out.eff, &r.trace);
    return r;
}

ActionInputs inputs(const TGeometryFullSectionLippedChannel &g, double Mx)
{
    ActionInputs in;
    in.geometry = g;
    in.M = Mx;
    in.GammaM0 = 1.1;
    return in;
}

// Major-axis bending (EC) under StressMode 1 at the given stress.
BendOutputs bendingAt(const ActionInputs &in, double sigma)
{
    test::CaseInputs c;
    c.geometry = in.geometry;
    c.DistFlag = in.DistFlag;
    c.StressMode = 1;
    c.E = in.E;
    c.Nu = in.Nu;
    c.Fy = in.Fy;
    c.GammaM0 = in.GammaM0;
    c.SigmaComEd = sigma;
    c.Tcoat = in.Tcoat;
    return test::majorAxisBending(test::Variant::EC, c);
}

// The stress of the first cycle: |Mx| over the gross modulus at flange 2,
// rounded to a 64-bit real as the engine keeps it.
double grossStress(double Mx, const TGrossSectionPropertiesSingle &g)
{
    return static_cast<double>(std::fabs(static_cast<long double>(Mx)) / g.WWxgup);
}

// A section that stays whole settles in its first cycle: the result is
// major-axis bending at σ = |Mx|/WWxgup, bit for bit.
TEST(LippedMajorAxisMoment, FullyEffectiveSectionIsBendingAtTheMomentsStress)
{
    for (double Mx : {150.0, -150.0, 0.0}) {
        SCOPED_TRACE(Mx);
        const ActionInputs in = inputs(test::stockyChannel(), Mx);
        const MomentRun r = moment(in);
        EXPECT_EQ(r.out.fullyEffective, 1);
        EXPECT_EQ(r.trace.cycles, 1);
        EXPECT_TRUE(test::sameBits(test::majorAxisMoment(in), r.out));
        // Bending refuses a zero stress (it takes 0.001): compare the others.
        if (Mx != 0.0) {
            EXPECT_TRUE(test::sameBits(bendingAt(in, grossStress(Mx, r.out.gross)), r.out));
        }
        EXPECT_NEAR(r.out.eff.WWxupeff, r.out.gross.WWxgup, 1e-12 * r.out.gross.WWxgup);
    }
}

// A slender section: each cycle's modulus moves by 0.5 % or more of the
// previous one until the last; the stress of each cycle is |Mx| over the
// previous modulus, and the result is major-axis bending at the last
// cycle's stress, bit for bit. A negative moment gives the same bits.
TEST(LippedMajorAxisMoment, SlenderSectionConvergesToBendingAtItsLastStress)
{
    const ActionInputs in = inputs(test::slenderChannel(), 300.0);
    const MomentRun r = moment(in);
    const int n = r.trace.cycles;
    ASSERT_GE(n, 3);
    ASSERT_LT(n, kMaxOuterCycles);
    double previous = r.out.gross.WWxgup;
    for (int k = 0; k < n; ++k) {
        EXPECT_EQ(r.trace.sigma[k], static_cast<double>(300.0L / previous)) << k;
        const double change = std::fabs(r.trace.modulus[k] - previous) / previous;
        EXPECT_EQ(change >= 0.005, k + 1 < n) << k;
        previous = r.trace.modulus[k];
    }
    const double sigma = r.trace.sigma[n - 1];
    ASSERT_LT(sigma, in.Fy / in.GammaM0);
    EXPECT_GT(sigma, r.trace.sigma[0]); // the effective modulus is the smaller
    EXPECT_TRUE(test::sameBits(bendingAt(in, sigma), r.out));
    EXPECT_EQ(r.out.fullyEffective, 0);

    ActionInputs negative = in;
    negative.M = -300.0;
    EXPECT_TRUE(test::sameBits(test::majorAxisMoment(negative), r.out));
}

// A moment whose stress exceeds Fy/γM0 is computed without a message; a
// DistFlag other than 1 leaves the stiffener whole.
TEST(LippedMajorAxisMoment, OverstressIsComputedWithoutAMessage)
{
    ActionInputs in = inputs(test::slenderChannel(), 1500.0);
    test::MessageCapture capture;
    const MomentRun r = moment(in);
    EXPECT_TRUE(capture.messages().empty());
    EXPECT_GT(r.trace.sigma[0], in.Fy / in.GammaM0);
    EXPECT_EQ(r.out.fullyEffective, 0);
    EXPECT_LT(r.out.geom.tred2, in.geometry.tg);
    for (double field : test::fieldsOf(r.out.eff))
        EXPECT_TRUE(std::isfinite(field));

    in.DistFlag = 0;
    const MomentRun plain = moment(in);
    EXPECT_EQ(plain.out.geom.tred2, in.geometry.tg);
}

const std::string kShearOneBlank = "It is impossible to calculate the coordinates of the shear center of C-section. "
                                   "Change input data. Невозможно вычислить координаты центра изгиба для С-сечения. "
                                   "Измените данные";
const std::string kYieldThreeBlanks = "Lipped Channel. Yield strength is equal to zero. Update input data.   "
                                      "С-профиль. Вычисление характеристик эффективного сечения: Предел текучести "
                                      "стали равен нулю. Откорректируйте данные";

TEST(LippedMajorAxisMoment, ARefusalReportsItsTextAndLeavesTheLaterOutputsAlone)
{
    ActionInputs strip = inputs({0.0, 0.0, 7.0, 6.0, 0.0, 0.0, 90.0, 90.0, 0.0, 0.0, 0.0, 0.0}, 100.0);
    strip.Tcoat = -0.2;
    ActionInputs yield = inputs(test::slenderChannel(), 100.0);
    yield.Fy = 0.0005;
    for (const ActionInputs *in : {&strip, &yield}) {
        const bool shear = in == &strip;
        SCOPED_TRACE(shear ? "shear centre" : "yield");
        test::MessageCapture capture;
        const BendOutputs out = test::majorAxisMoment(*in);
        ASSERT_EQ(capture.messages().size(), 1u);
        EXPECT_EQ(capture.messages()[0].text, shear ? kShearOneBlank : kYieldThreeBlanks);
        EXPECT_EQ(capture.messages()[0].icon, shear ? KorvaneIconWarning : KorvaneIconError);
        EXPECT_EQ(out.gross.IIw != kSentinel, !shear);
        EXPECT_NE(out.gross.AAg, kSentinel);
        const auto fields = test::fieldsOf(out.geom);
        for (std::size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(fields[i] != kSentinel, i >= 10) << test::kEffGeomBendFieldNames[i];
        EXPECT_EQ(out.fullyEffective, kSentinelFlag);
        for (double field : test::fieldsOf(out.eff))
            EXPECT_EQ(field, kSentinel);
    }
}

} // namespace
} // namespace korvane::lipped
