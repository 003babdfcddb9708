// The double lipped channel under axial force with eccentricity and
// major-axis moment: symmetry of the pure force, the mirror of a reversed
// moment, the gross section when nothing is compressed, the two interfaces
// against each other, and the refusal.
#include <cmath>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "DoubleExportCalls.h"
#include "EngineTestSupport.h"
#include "double/EccentricForce.h"

namespace korvane::doublelipped {
namespace {

using test::DoubleActionInputs;
using test::DoubleOutputs;
using test::Interface;
using test::kSentinel;
using test::kSentinelFlag;

const TGeometryDoubleLippedChannel kSlender{20.0, 0.1, 7.0, 2.0, 0.0, 1.0};
const TGeometryDoubleLippedChannel kRounded{25.0, 0.15, 8.0, 2.5, 0.3, 0.6};
const TGeometryDoubleLippedChannel kStocky{10.0, 0.3, 5.0, 1.5, 0.3, 0.0};

DoubleActionInputs actions(const TGeometryDoubleLippedChannel &g, double N, double Ecc, double M)
{
    DoubleActionInputs in;
    in.geometry = g;
    in.N = N;
    in.Ecc = Ecc;
    in.M = M;
    return in;
}

DoubleOutputs traced(const DoubleActionInputs &in, EccentricForceTrace &trace)
{
    DoubleOutputs out;
    eccentricForce({in.geometry, in.DistFlag, in.E, in.Nu, in.N, in.Ecc, in.M, in.Fy, in.GammaM0, in.Tcoat},
                   out.gross, out.geom, out.fullyEffective, out.eff, &trace);
    return out;
}

// A centric force compresses both flanges alike: both stiffeners, flanges
// and lips come out equal and the centroid does not move; the outer cycles
// settle by the shared rule.
TEST(DoubleLippedForce, CentricForceKeepsTheSectionSymmetric)
{
    for (const TGeometryDoubleLippedChannel &g : {kSlender, kRounded}) {
        SCOPED_TRACE(g.hg);
        EccentricForceTrace trace;
        const DoubleOutputs out = traced(actions(g, 220.0, 0.0, 0.0), trace);
        const TEffGeometryDoubleLippedChannel &e = out.geom;
        ASSERT_TRUE(trace.compressed);
        EXPECT_TRUE(trace.settled);
        EXPECT_LT(trace.cycles, 50);
        EXPECT_LT(e.tred1, g.tg); // χd < 1
        // Equal up to the rounding of the centroid's shift.
        EXPECT_NEAR(e.tred1, e.tred2, 1e-12);
        EXPECT_NEAR(e.b1e1, e.b2e1, 1e-12);
        EXPECT_NEAR(e.b1e2, e.b2e2, 1e-12);
        EXPECT_NEAR(e.c1e, e.c2e, 1e-12);
        EXPECT_NEAR(e.he1, e.he2, 1e-12);
        EXPECT_LT(std::fabs(out.eff.eeNy), 1e-9);
        EXPECT_NEAR(static_cast<double>(trace.cycle[0].psiWeb), 1.0, 0.0);
        EXPECT_EQ(out.fullyEffective, 0);
    }
}

// Reversing the moment and the eccentricity mirrors the section top to
// bottom: the widths of flange 1 are those of flange 2 before, the area is
// the same and the shift changes its sign. Flange 2 in tension included.
TEST(DoubleLippedForce, ReversedActionsGiveTheMirroredSection)
{
    struct Case {
        const char *what;
        double N, Ecc, M;
    };
    const Case cases[] = {
        {"both flanges compressed", 400.0, 1.0, 800.0},
        {"one flange in tension", 60.0, 0.0, 2500.0},
        {"moment alone", 0.0, 0.0, 2800.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const DoubleOutputs up = test::doubleEccentricForce(Interface::Record, actions(kRounded, c.N, c.Ecc, c.M));
        const DoubleOutputs down = test::doubleEccentricForce(Interface::Record, actions(kRounded, c.N, -c.Ecc, -c.M));
        const TEffGeometryDoubleLippedChannel &a = up.geom, &b = down.geom;
        EXPECT_GT(a.b2i, a.b1i); // flange 2 the more compressed
        const double tol = 1e-9;
        EXPECT_NEAR(a.b1e1, b.b2e1, tol);
        EXPECT_NEAR(a.b1e2, b.b2e2, tol);
        EXPECT_NEAR(a.b2e2, b.b1e2, tol);
        EXPECT_NEAR(a.c1e, b.c2e, tol);
        EXPECT_NEAR(a.c2e, b.c1e, tol);
        EXPECT_NEAR(a.tred2, b.tred1, tol);
        EXPECT_NEAR(a.he1, b.he2, tol);
        EXPECT_NEAR(a.he2, b.he1, tol);
        EXPECT_NEAR(a.hi, b.hi, tol);
        EXPECT_NEAR(up.eff.AAeff, down.eff.AAeff, 1e-9);
        EXPECT_NEAR(up.eff.eeNy, -down.eff.eeNy, 1e-9);
        EXPECT_LT(up.eff.eeNy, 0.0); // away from the reduced flange 2
    }
}

// Nothing compressed: the gross section, fully effective, every output
// written. A negative force acts as the same compression.
TEST(DoubleLippedForce, NoActionGivesTheGrossSectionAndNIsTakenByItsSize)
{
    const DoubleOutputs none = test::doubleEccentricForce(Interface::Record, actions(kSlender, 0.0, 0.0, 0.0));
    EXPECT_EQ(none.fullyEffective, 1);
    for (double f : test::fieldsOf(none.geom))
        EXPECT_NE(f, kSentinel);
    for (double f : test::fieldsOf(none.eff))
        EXPECT_NE(f, kSentinel);
    EXPECT_EQ(none.eff.AAeff, none.gross.AAg);
    EXPECT_EQ(none.eff.IIxeff, none.gross.IIxg);
    EXPECT_EQ(none.eff.eeNy, 0.0);
    EXPECT_EQ(none.geom.hi, 0.0);

    const DoubleOutputs pushed = test::doubleEccentricForce(Interface::Record, actions(kSlender, 150.0, 1.0, 50.0));
    const DoubleOutputs negative = test::doubleEccentricForce(Interface::Record, actions(kSlender, -150.0, 1.0, 50.0));
    EXPECT_EQ(0, std::memcmp(&pushed.eff, &negative.eff, sizeof pushed.eff));
}

// The detailed interface gives the record interface's bits; without the
// distortional step both stiffeners keep t.
TEST(DoubleLippedForce, InterfacesAndDistFlag)
{
    for (const DoubleActionInputs &in : {actions(kRounded, 150.0, 0.5, 60.0), actions(kSlender, 20.0, 0.0, 600.0)}) {
        const DoubleOutputs record = test::doubleEccentricForce(Interface::Record, in);
        const DoubleOutputs detailed = test::doubleEccentricForce(Interface::Detailed, in);
        EXPECT_EQ(0, std::memcmp(&record.gross, &detailed.gross, sizeof record.gross));
        EXPECT_EQ(0, std::memcmp(&record.geom, &detailed.geom, sizeof record.geom));
        EXPECT_EQ(0, std::memcmp(&record.eff, &detailed.eff, sizeof record.eff));
        EXPECT_EQ(record.fullyEffective, detailed.fullyEffective);

        DoubleActionInputs noDist = in;
        noDist.DistFlag = 0;
        const DoubleOutputs plain = test::doubleEccentricForce(Interface::Record, noDist);
        EXPECT_EQ(plain.geom.tred1, in.geometry.tg);
        EXPECT_EQ(plain.geom.tred2, in.geometry.tg);
        EXPECT_GE(plain.eff.AAeff, record.eff.AAeff);
    }
}

// Flange 1 in tension: its flange and lip whole at full thickness; a stocky
// web under the stress reversal is whole (hi = 0, he1 + he2 = hp).
TEST(DoubleLippedForce, TensionBranch)
{
    EccentricForceTrace trace;
    const DoubleOutputs slender = traced(actions(kSlender, 20.0, 0.0, 600.0), trace);
    EXPECT_TRUE(trace.cycle[0].otherInTension);
    EXPECT_LT(trace.cycle[0].psiWeb, 0.0L);
    EXPECT_EQ(slender.geom.b1i, 0.0);
    EXPECT_EQ(slender.geom.c1e, slender.geom.cp);
    EXPECT_EQ(slender.geom.tred1, kSlender.tg);
    EXPECT_GT(slender.geom.b2i, 0.0);

    const DoubleOutputs stocky = traced(actions(kStocky, 5.0, 0.0, 300.0), trace);
    EXPECT_LT(trace.cycle[0].psiWeb, 0.0L);
    EXPECT_NEAR(stocky.geom.hi, 0.0, 1e-12);
    EXPECT_NEAR(stocky.geom.he1 + stocky.geom.he2, stocky.geom.hp, 1e-12);
    EXPECT_EQ(stocky.fullyEffective, 1);
}

// A thin pair with wide flanges under a large eccentric force: the flange
// on the other side is in tension, but by so little that the neutral axis
// lies within gr + tg/2 of its outer face, and the web's tension depth htn
// below it is negative, by more than the compressed zone's 0.6·beff next to
// it. The web part at that flange, which that depth would make negative, is
// none, the ineffective part hp less the part at the compressed flange,
// every width of the record zero or more.
TEST(DoubleLippedForce, ANeutralAxisWithinTheTensionFlangesEdgeLeavesNoNegativeWebPart)
{
    struct Case {
        TGeometryDoubleLippedChannel g;
        double Tcoat, N, Ecc, M, Fy, E;
    };
    const Case cases[] = {
        {{30.000720251611977, 0.07, 20, 2.0728471682507355, 1, 11.113331310274885}, 0.002672240084194756, 300.271546,
         -12.959521, 0.0, 45.0, 20600.0},
        {{38.062041150392247, 0.07, 20, 1.0700171198557316, 1, 0}, 0.0049512132213333079, 335.428573, 16.301952,
         1417.428185, 45.0, 20600.0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.g.hg);
        DoubleActionInputs in = actions(k.g, k.N, k.Ecc, k.M);
        in.Tcoat = k.Tcoat;
        in.Fy = k.Fy;
        in.E = k.E;
        EccentricForceTrace trace;
        const DoubleOutputs out = traced(in, trace);
        const EccentricCycle &last = trace.cycle[trace.kept];
        ASSERT_TRUE(last.otherInTension);
        // By hand: the tension depth over hg less the edge gr + tg/2.
        const double sigmaA = last.mirrored ? last.sigma1 : last.sigma2;
        const double sigmaB = last.mirrored ? last.sigma2 : last.sigma1;
        const double ht = k.g.hg / (std::fabs(sigmaA) / std::fabs(sigmaB) + 1.0);
        ASSERT_LT(ht, out.geom.gr + k.g.tg / 2.0);
        const double atA = last.mirrored ? out.geom.he1 : out.geom.he2;
        const double atB = last.mirrored ? out.geom.he2 : out.geom.he1;
        EXPECT_EQ(atB, 0.0);
        EXPECT_GT(atA, 0.0);
        EXPECT_NEAR(out.geom.hi, out.geom.hp - atA, 1e-12 * out.geom.hp);
        for (const double w : test::fieldsOf(out.geom))
            EXPECT_GE(w, 0.0);
        EXPECT_GT(out.eff.AAeff, 0.0);
    }
}

// Fy = 0: the force case's text (three blanks), the gross record and the
// notional fields written, nothing else.
TEST(DoubleLippedForce, YieldStrengthZero)
{
    test::MessageCapture capture;
    DoubleActionInputs in = actions(kSlender, 100.0, 0.0, 0.0);
    in.Fy = 0.0;
    const DoubleOutputs out = test::doubleEccentricForce(Interface::Detailed, in);
    ASSERT_EQ(capture.messages().size(), 1u);
    EXPECT_EQ(capture.messages()[0].text,
              "Double Lipped Channel. Yield strength is equal to zero. Update input data.   Спаренный С-профиль. "
              "Вычисление характеристик эффективного сечения: Предел текучести стали равен нулю. Откорректируйте "
              "данные");
    EXPECT_EQ(capture.messages()[0].icon, KorvaneIconError);
    for (double f : test::fieldsOf(out.gross))
        EXPECT_NE(f, kSentinel);
    EXPECT_NE(out.geom.hp, kSentinel);
    EXPECT_EQ(out.geom.he1, kSentinel);
    EXPECT_EQ(out.fullyEffective, kSentinelFlag);
    EXPECT_EQ(out.eff.AAeff, kSentinel);
}

} // namespace
} // namespace korvane::doublelipped
