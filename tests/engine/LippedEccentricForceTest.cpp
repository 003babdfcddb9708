// An axial force with eccentricity and a minor-axis moment on the single
// lipped channel, through its two exports and its chain: a table of actions
// that reaches every flange case, the fibre and junction stresses against
// their closed forms, the identity with the centroid-shift case under a
// concentric force, unequal flanges, minimum widths that must stay within
// the flange, a section wholly in tension, and the arithmetic errors that
// take the place of input checks here.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "LippedExportCalls.h"
#include "lipped/EccentricForceMinorMoment.h"

namespace korvane::lipped {
namespace {

using test::ActionInputs;
using test::Interface;
using test::kSentinel;
using test::kSentinelFlag;
using test::UniformOutputs;

struct EccentricRun {
    UniformOutputs out;
    EccentricForceTrace trace;
};

EccentricRun eccentric(const ActionInputs &in)
{
    EccentricRun r;
    const ForceCaseArguments args{in.geometry, in.DistFlag, in.E,  in.Nu,      in.N,
                                  in.Ecc,      in.M,        in.Fy, in.GammaM0, in.Tcoat};
    eccentricForceMinorMoment(args, r.out.gross, r.out.geom, r.out.fullyEffective, r.out.eff, &r.trace);
    return r;
}

ActionInputs inputs(const TGeometryFullSectionLippedChannel &g, double N, double Ecc, double M, uint8_t flag = 1)
{
    ActionInputs in;
    in.geometry = g;
    in.N = N;
    in.Ecc = Ecc;
    in.M = M;
    in.DistFlag = flag;
    return in;
}

// Symmetric about x, lips at 90°, slender enough that plates and stiffeners
// are reduced (hg 20, bg 7, cg 2, tg 0.1, r 0.1).
const TGeometryFullSectionLippedChannel kSymmetric{20.0, 0.1, 7.0, 7.0, 2.0, 2.0, 90, 90, 0.1, 0.1, 0.1, 0.1};
const TGeometryFullSectionLippedChannel kStockyUnequal{10.0, 0.3, 5.0, 4.0, 1.5, 1.2, 90, 90, 0.2, 0.2, 0.2, 0.2};

const char *caseName(FlangeCase c)
{
    static const char *const names[] = {"A", "B", "C", "D", "E", "whole in tension", "flange in tension"};
    return names[static_cast<int>(c)];
}

void expectPartsWithinTheFlange(const TEffGeometryLippedChannel &e, const std::string &what)
{
    EXPECT_NEAR(e.b1e1 + e.b1e2 + e.b1i, e.bp1, 1e-12 * e.bp1) << what;
    EXPECT_NEAR(e.b2e1 + e.b2e2 + e.b2i, e.bp2, 1e-12 * e.bp2) << what;
    EXPECT_GE(e.b1i, 0.0) << what;
    EXPECT_GE(e.b2i, 0.0) << what;
    EXPECT_GE(e.c1i, 0.0) << what;
    EXPECT_GE(e.hi, 0.0) << what;
    EXPECT_NEAR(e.c1e + e.c1i, e.cp1, 1e-12 * e.cp1) << what;
    EXPECT_NEAR(e.he1 + e.he2 + e.hi, e.hp, 1e-12 * e.hp) << what;
}

// ---------------------------------------------------------------------------
// The flange cases. The fibre stresses of the first cycle are those of the
// gross section: σ0 = N/AAg, σL = σ0 − (N·Ecc + M)/WWygleft, σR = σ0 +
// (N·Ecc + M)/WWygright. The stress is linear across the section through
// the two fibres, the outer face of the web (x = −t/2) and the outer face of
// the lips, at 90° half a thickness beyond the junction x = xP12; so σJ =
// σR − (σR − σL)·(t/2)/(distance between the fibres). The case
// (side 1, first cycle):
//   A  σL ≥ σJ ≥ 0: a concentric force (ψ = 1), or one with a moment that
//      eases the lips;
//   B  σL ≥ |σJ|, σJ < 0: a force behind the centroid;
//   C  σJ < −|σL|: a negative moment alone (the lip fibre is farther from
//      the centroid than the web face);
//   D  0 ≤ σL < σJ: a force with a moment that loads the lips;
//   E  σL < 0 < σJ: a positive moment alone, or a force far towards the lips.
// Cases B and C keep the lip whole at t; A, D and E reduce it.
// ---------------------------------------------------------------------------

struct Row {
    double N, Ecc, M;
    FlangeCase expected;
};
const Row kRows[] = {
    {20.0, 0.0, 0.0, FlangeCase::A},   {20.0, 0.0, -15.0, FlangeCase::A}, {20.0, -3.0, 0.0, FlangeCase::B},
    {0.0, 0.0, -100.0, FlangeCase::C}, {20.0, 0.0, 20.0, FlangeCase::D},  {0.0, 0.0, 100.0, FlangeCase::E},
    {20.0, 5.0, 0.0, FlangeCase::E},
};

TEST(LippedEccentricForce, EveryFlangeCaseIsReachedFromItsStresses)
{
    for (const Row &row : kRows) {
        SCOPED_TRACE(::testing::Message() << "N " << row.N << " Ecc " << row.Ecc << " M " << row.M);
        const EccentricRun r = eccentric(inputs(kSymmetric, row.N, row.Ecc, row.M));
        const TGrossSectionPropertiesSingle &g = r.out.gross;
        const EccentricCycle &first = r.trace.cycle[0];
        const double sigma0 = row.N / g.AAg, moment = row.N * row.Ecc + row.M;
        EXPECT_NEAR(first.sigmaL, sigma0 - moment / g.WWygleft, 1e-12 * 40);
        EXPECT_NEAR(first.sigmaR, sigma0 + moment / g.WWygright, 1e-12 * 40);
        EXPECT_EQ(first.xc, g.XXcgg);
        const EccentricSide &s = first.side[0];
        const double xLeft = g.XXcgg - g.XXgleft, xRight = g.XXcgg + g.XXgright;
        EXPECT_NEAR(xLeft, -kSymmetric.tg / 2, 1e-12);
        const double sigmaJ =
            first.sigmaR - (first.sigmaR - first.sigmaL) * (kSymmetric.tg / 2) / (xRight - xLeft);
        EXPECT_NEAR(s.sigmaJ, sigmaJ, 1e-12 * 40);
        EXPECT_EQ(s.flangeCase, row.expected) << caseName(s.flangeCase);
        // Symmetric: side 2 is side 1.
        EXPECT_EQ(first.side[1].flangeCase, s.flangeCase);
        EXPECT_EQ(first.geometry.b2e1, first.geometry.b1e1);
        EXPECT_EQ(first.geometry.tred2, first.geometry.tred1);

        const TEffGeometryLippedChannel &e = first.geometry;
        const double t = kSymmetric.tg;
        switch (row.expected) {
        case FlangeCase::A:
            EXPECT_EQ(s.sigma1, first.sigmaL);
            EXPECT_NEAR(s.psi, s.sigmaJ / first.sigmaL, 1e-15);
            break;
        case FlangeCase::B:
            EXPECT_NEAR(s.bc, first.sigmaL * e.bp1 / (std::fabs(s.sigmaJ) + first.sigmaL), 1e-12);
            EXPECT_EQ(e.c1e, e.cp1);
            EXPECT_EQ(e.tred1, t);
            break;
        case FlangeCase::C:
            EXPECT_EQ(e.b1e1, e.bp1 / 2);
            EXPECT_EQ(e.b1e2, e.bp1 / 2);
            EXPECT_EQ(e.c1e, e.cp1);
            EXPECT_EQ(e.tred1, t);
            // Only the web, compressed by σL, is reduced.
            EXPECT_TRUE(first.webReduced);
            break;
        case FlangeCase::D:
            EXPECT_EQ(s.sigma1, s.sigmaJ);
            EXPECT_NEAR(s.psi, first.sigmaL / s.sigmaJ, 1e-15);
            break;
        case FlangeCase::E:
            EXPECT_NEAR(s.bc, s.sigmaJ * e.bp1 / (std::fabs(first.sigmaL) + s.sigmaJ), 1e-12);
            // The web is in tension and stays whole.
            EXPECT_FALSE(first.webReduced);
            EXPECT_EQ(e.hi, 0.0);
            break;
        default:
            break;
        }
        for (int k = 0; k < r.trace.cycles; ++k)
            expectPartsWithinTheFlange(r.trace.cycle[k].geometry, "cycle " + std::to_string(k));
        // The record and the detailed export give the same bits.
        const ActionInputs in = inputs(kSymmetric, row.N, row.Ecc, row.M);
        const UniformOutputs record = test::eccentricForce(Interface::Record, in);
        EXPECT_TRUE(test::sameBits(record, r.out));
        EXPECT_TRUE(test::sameBits(test::eccentricForce(Interface::Detailed, in), record));
    }
}

// The outer iteration on the effective centroid: it ends at the first cycle
// whose fibre stresses (those the next cycle would take) and centroid have
// each moved by less than 0.5 %; every later cycle takes its stresses from
// the moment about the effective centroid, N·(Ecc − eN) + M, on the previous
// cycle's effective section.
TEST(LippedEccentricForce, OuterIterationStopsByItsRule)
{
    const auto moved = [](double before, double after, double floor) {
        return std::fabs(after - before) >= 0.005 * std::max(std::fabs(before), floor);
    };
    for (const Row &row : kRows) {
        SCOPED_TRACE(::testing::Message() << "N " << row.N << " Ecc " << row.Ecc << " M " << row.M);
        const EccentricRun r = eccentric(inputs(kSymmetric, row.N, row.Ecc, row.M));
        const int n = r.trace.cycles;
        ASSERT_GE(n, 2);
        ASSERT_LT(n, kMaxOuterCycles);
        EXPECT_TRUE(r.trace.settled);
        for (int k = 1; k < n; ++k) {
            const EccentricCycle &c = r.trace.cycle[k], &before = r.trace.cycle[k - 1];
            EXPECT_EQ(c.xc, before.XXceff);
            EXPECT_TRUE(moved(before.sigmaL, c.sigmaL, 0.01) || moved(before.sigmaR, c.sigmaR, 0.01)
                        || moved(before.startValue, before.XXceff, 0.001))
                << k;
        }
        const EccentricCycle &last = r.trace.cycle[n - 1];
        EXPECT_FALSE(moved(last.startValue, last.XXceff, 0.001));
        EXPECT_EQ(r.out.eff.XXceff, last.XXceff);
        EXPECT_EQ(r.out.eff.eeNx, r.out.eff.XXceff - r.out.gross.XXcgg);
    }
}

// Case E, the web in tension under a compressive force: the stress at the
// stiffener's centroid is the bending stress of the section, by hand
// σs = N/A + (N·Ecc + M)·(Xs − xc)/Iy on the gross section of the first
// cycle, not zero stress at the centroid (which holds only for N = 0). The
// stiffener is checked at the lip-side stress σR, the larger here, and its
// reduced area is χd·As·σR/σs (EN 1993-1-3 (5.17)).
TEST(LippedEccentricForce, CaseEStiffenerStressFollowsTheBendingStressByHand)
{
    for (const auto &[N, Ecc, M] : {std::tuple{20.0, 5.0, 0.0}, std::tuple{30.0, 4.0, 20.0}, std::tuple{0.0, 0.0, 100.0}}) {
        SCOPED_TRACE(::testing::Message() << "N " << N << " Ecc " << Ecc << " M " << M);
        const EccentricRun r = eccentric(inputs(kSymmetric, N, Ecc, M));
        const TGrossSectionPropertiesSingle &g = r.out.gross;
        const EccentricCycle &first = r.trace.cycle[0];
        const EccentricSide &s = first.side[0];
        ASSERT_EQ(s.flangeCase, FlangeCase::E);
        const StiffenerOutcome &st = s.stiffener;
        ASSERT_LT(st.first.chiD, 1.0);
        const double Xs = st.iteration.last.section.Xs;
        const double sigmaS = N / g.AAg + (N * Ecc + M) * (Xs - g.XXcgg) / g.IIyg;
        EXPECT_NEAR(s.stiffenerStress, sigmaS, 0.01 * sigmaS);
        // The rule it replaces, zero stress at the centroid over the
        // compressed width, is off by more than that whenever N > 0.
        const double zeroAtCentroid = s.sigmaJ * (Xs - g.XXcgg) / s.bc;
        if (N > 0.0) {
            EXPECT_GT(std::fabs(zeroAtCentroid - sigmaS), 0.02 * sigmaS);
        }
        ASSERT_GT(first.sigmaR, sigmaS);
        EXPECT_EQ(st.iteration.last.stress, first.sigmaR);
        const double chiD = st.iteration.chi.chiD;
        const double tred = kSymmetric.tg * std::min(1.0, chiD * first.sigmaR / sigmaS);
        EXPECT_NEAR(first.geometry.tred1, tred, 0.01 * tred);
    }
}

// A concentric force on a section symmetric about x with lips at 90°: case
// A or D takes the split and the stresses of the centroid-shift case, so
// without stiffener passes the two load cases give nearly the same section.
// They differ only where the centroid-shift case takes the lip-side fibre
// stress for the flange and this case the stress at the junction, half a
// thickness nearer the web (0.3 % of the stress gradient here).
TEST(LippedEccentricForce, ConcentricForceIsTheCentroidShiftCase)
{
    for (double N : {20.0, 60.0}) {
        SCOPED_TRACE(N);
        const ActionInputs in = inputs(kSymmetric, N, 0.0, 0.0, 0);
        const UniformOutputs em = test::eccentricForce(Interface::Record, in);
        const UniformOutputs comp = test::axialForce(Interface::Record, in);
        const auto a = test::fieldsOf(em.eff), b = test::fieldsOf(comp.eff);
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(a[i], b[i], 5e-3 * std::fabs(b[i]) + 1e-12) << i;
        const auto ga = test::fieldsOf(em.geom), gb = test::fieldsOf(comp.geom);
        const TEffGeometryLippedChannel &e = comp.geom;
        for (std::size_t i = 0; i < ga.size(); ++i)
            EXPECT_NEAR(ga[i], gb[i], 2e-3 * e.bp1 + 1e-12) << test::kEffGeomFieldNames[i];
        EXPECT_EQ(em.fullyEffective, comp.fullyEffective);
        EXPECT_LT(em.eff.AAeff, em.gross.AAg);
    }
}

// Unequal flanges: each side is reduced from its own flange and lip, so a
// stocky section stays the gross one and the parts of flange 2 add up to
// bp2, not bp1.
TEST(LippedEccentricForce, UnequalFlangesTakeTheirOwnWidths)
{
    struct Case {
        TGeometryFullSectionLippedChannel g;
        double N, Ecc, M;
    };
    const Case cases[] = {{kStockyUnequal, 20.0, 0.0, 0.0},
                          {kStockyUnequal, 20.0, 1.0, 30.0},
                          {test::slenderChannel(), 20.0, 0.0, 0.0},
                          {test::slenderChannel(), 0.0, 0.0, 100.0},
                          {test::slenderChannel(), 20.0, 0.0, 20.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.g.bg1 << "/" << c.g.bg2 << " N " << c.N << " M " << c.M);
        const EccentricRun r = eccentric(inputs(c.g, c.N, c.Ecc, c.M));
        expectPartsWithinTheFlange(r.out.geom, "last cycle");
        EXPECT_NEAR(r.out.geom.c2e + r.out.geom.c2i, r.out.geom.cp2, 1e-12);
        EXPECT_LE(r.out.eff.AAeff, r.out.gross.AAg * (1 + 1e-12));
        if (c.g.tg == kStockyUnequal.tg) {
            EXPECT_EQ(r.out.fullyEffective, 1);
            EXPECT_NEAR(r.out.eff.AAeff, r.out.gross.AAg, 1e-12 * r.out.gross.AAg);
            EXPECT_NEAR(r.out.eff.XXceff, r.out.gross.XXcgg, 1e-12 * r.out.gross.XXcgg);
            EXPECT_NEAR(r.out.eff.IIyeff, r.out.gross.IIyg, 1e-12 * r.out.gross.IIyg);
        }
    }
}

// Minimum widths. A tensile force with a moment that just compresses the
// lips: σL = −3.79, σJ = σR ≈ 0.05 kN/cm², case E with a compressed width bc
// of about 0.1 cm. The part at the lip, 0.4·beff, is lifted to the part of
// the notional width in corner 12 (deltaB12 = rm·sin 45° = 0.106 cm); the
// part at the web, 0.6·beff + bt, then leaves no room for it: the lifted
// parts would exceed bp1 and leave a negative ineffective part. The part at
// the web gives way instead, so the flange stays whole and no wider.
TEST(LippedEccentricForce, MinimumWidthsStayWithinTheFlange)
{
    const ActionInputs in = inputs(kSymmetric, -10.0, 0.0, 13.9);
    const EccentricRun r = eccentric(in);
    const EccentricCycle &first = r.trace.cycle[0];
    const EccentricSide &s = first.side[0];
    ASSERT_EQ(s.flangeCase, FlangeCase::E);
    const TEffGeometryLippedChannel &e = first.geometry;
    ASSERT_LT(0.4 * static_cast<double>(s.flange.rho) * s.bc, e.deltaB12);
    // Lifted and left as they were, the ineffective part would be negative.
    const double webPart = 0.6 * static_cast<double>(s.flange.rho) * s.bc + s.bt;
    EXPECT_LT(e.bp1 - webPart - e.deltaB12, 0.0);
    EXPECT_EQ(e.b1e2, e.deltaB12);
    EXPECT_NEAR(e.b1e1, e.bp1 - e.deltaB12, 1e-15);
    EXPECT_EQ(e.b1i, 0.0);
    expectPartsWithinTheFlange(r.out.geom, "last cycle");
    EXPECT_EQ(r.out.fullyEffective, 1);
    EXPECT_LE(r.out.eff.AAeff, r.out.gross.AAg * (1 + 1e-12));
    EXPECT_NEAR(r.out.eff.AAeff, r.out.gross.AAg, 1e-12 * r.out.gross.AAg);
}

// No compressed fibre: N = 0 and M = 0 (whatever Ecc), or the whole section
// in tension. The gross section, its widths whole, fully effective; every
// output written.
TEST(LippedEccentricForce, NoCompressedFibreWritesTheGrossSectionWhole)
{
    const Row rows[] = {{0.0, 0.0, 0.0, FlangeCase::WholeInTension},
                        {0.0, 3.0, 0.0, FlangeCase::WholeInTension},
                        {-10.0, 0.0, 0.0, FlangeCase::WholeInTension},
                        {-10.0, 0.5, 5.0, FlangeCase::WholeInTension}};
    for (const Row &row : rows) {
        for (Interface v : {Interface::Record, Interface::Detailed}) {
            SCOPED_TRACE(::testing::Message() << "N " << row.N << " Ecc " << row.Ecc << " M " << row.M);
            const UniformOutputs out = test::eccentricForce(v, inputs(test::slenderChannel(), row.N, row.Ecc, row.M));
            test::expectWholeGrossSection(out, 0.1);
        }
    }
}

// DistFlag other than 1: no stiffener in any cycle.
TEST(LippedEccentricForce, NoStiffenerStepWithoutDistFlagOne)
{
    const EccentricRun treated = eccentric(inputs(kSymmetric, 0.0, 0.0, 100.0));
    ASSERT_LT(treated.out.geom.tred1, kSymmetric.tg);
    const EccentricRun plain = eccentric(inputs(kSymmetric, 0.0, 0.0, 100.0, 0));
    for (int k = 0; k < plain.trace.cycles; ++k) {
        EXPECT_EQ(plain.trace.cycle[k].geometry.tred1, kSymmetric.tg);
        EXPECT_EQ(plain.trace.cycle[k].geometry.tred2, kSymmetric.tg);
    }
}

// The only message is the shear-centre warning, with one blank. Nothing else
// is checked: a zero or negative yield strength reaches the caller as an
// arithmetic error, with no message.
const std::string kShearOneBlank = "It is impossible to calculate the coordinates of the shear center of C-section. "
                                   "Change input data. Невозможно вычислить координаты центра изгиба для С-сечения. "
                                   "Измените данные";

TEST(LippedEccentricForce, OnlyTheShearCentreIsReportedAndBadInputIsAnArithmeticError)
{
    ActionInputs strip = inputs({0.0, 0.0, 7.0, 6.0, 0.0, 0.0, 90.0, 90.0, 0.0, 0.0, 0.0, 0.0}, 20.0, 0.0, 10.0);
    strip.Tcoat = -0.2;
    for (Interface v : {Interface::Record, Interface::Detailed}) {
        test::MessageCapture capture;
        const UniformOutputs out = test::eccentricForce(v, strip);
        ASSERT_EQ(capture.messages().size(), 1u);
        EXPECT_EQ(capture.messages()[0].text, kShearOneBlank);
        EXPECT_EQ(capture.messages()[0].icon, KorvaneIconWarning);
        EXPECT_EQ(out.gross.IIw, kSentinel);
        EXPECT_NE(out.gross.IImin, kSentinel);
        const auto fields = test::fieldsOf(out.geom);
        for (std::size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(fields[i] != kSentinel, i >= 15) << test::kEffGeomFieldNames[i];
        EXPECT_EQ(out.fullyEffective, kSentinelFlag);
        for (double field : test::fieldsOf(out.eff))
            EXPECT_EQ(field, kSentinel);
    }
    for (double Fy : {0.0, -35.0}) {
        for (Interface v : {Interface::Record, Interface::Detailed}) {
            SCOPED_TRACE(Fy);
            ActionInputs in = inputs(kSymmetric, 20.0, 0.0, 0.0);
            in.Fy = Fy;
            test::MessageCapture capture;
            EXPECT_THROW(test::eccentricForce(v, in), ArithmeticError);
            EXPECT_TRUE(capture.messages().empty());
        }
    }
}

} // namespace
} // namespace korvane::lipped
