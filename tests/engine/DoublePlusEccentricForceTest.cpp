// The back-to-back channel with double-bent lips under an eccentric force with
// a major-axis moment: against uniform compression where the stress is
// uniform, identities between calls (the eccentricity as a moment, the sign
// of N, the mirror image), the cases that the stresses reach, the web under
// a stress reversal by hand, and the gross section when nothing is stressed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DoublePlusExportCalls.h"
#include "doubleplus/EccentricForce.h"

namespace korvane::test {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct ForceInputs {
    uint8_t DistFlag = 1;
    double N = 0.0, Ecc = 0.0, M = 0.0;
    double E = 21000.0, Nu = 0.3, Fy = 35.0, GammaM0 = 1.0, Tcoat = 0.0;
};

DoublePlusOutputs callEM41(const TGeometryDoubleLippedChannelPLUS &g, const ForceInputs &in)
{
    DoublePlusOutputs out;
    DoubleLippedChannelPLUSFullEffSectionEM_41(&g, in.DistFlag, &out.gross, in.E, in.Nu, in.N, in.Ecc, in.M, in.Fy,
                                               in.GammaM0, in.Tcoat, &out.geom, &out.fullyEffective, &out.eff);
    return out;
}

DoublePlusOutputs callEM(const TGeometryDoubleLippedChannelPLUS &g, const ForceInputs &in)
{
    DoublePlusOutputs out;
    auto &G = out.gross;
    auto &F = out.eff;
    DoubleLippedChannelPLUSFullEffSectionEM(&g, in.DistFlag, &G.AAg, in.E, in.Nu, in.N, in.Ecc, in.M, in.Fy,
                                            in.GammaM0, in.Tcoat, &G.XXcggSingl, &G.YYcgg, &G.IIxg, &G.IIyg, &G.YYdown,
                                            &G.YYup, &G.iiixg, &G.iiiyg, &G.WWxg, &G.WWyg, &G.IIt, &G.IIw, &G.weight,
                                            &out.geom, &out.fullyEffective, &F.AAeff, &F.XXceffSingl, &F.YYceff,
                                            &F.IIxeff, &F.IIyeff, &F.YYdowneff, &F.YYupeff, &F.iiixeff, &F.iiiyeff,
                                            &F.WWxdowneff, &F.WWxupeff, &F.WWyeff, &F.eeNy);
    return out;
}

doubleplus::EccentricForceTrace traced(const TGeometryDoubleLippedChannelPLUS &g, const ForceInputs &in,
                                       DoublePlusOutputs &out)
{
    doubleplus::EccentricForceTrace trace;
    const doubleplus::ForceCaseArguments args{g, in.DistFlag, in.E, in.Nu, in.N, in.Ecc, in.M, in.Fy, in.GammaM0,
                                              in.Tcoat};
    doubleplus::eccentricForce(args, out.gross, out.geom, out.fullyEffective, out.eff, &trace);
    return trace;
}

// Wide flanges on a short web: at a moderate stress the flanges are reduced
// and the web stays whole.
TGeometryDoubleLippedChannelPLUS wideFlanges() { return {6.0, 0.1, 9.0, 2.5, 1.5, 100.0, 0.2, 1.0}; }

double grossArea(const TGeometryDoubleLippedChannelPLUS &g)
{
    return callDoublePlus(DoubleLippedChannelPLUSFullEffSectionUniformCompEC, g).gross.AAg;
}

void expectSameSection(const DoublePlusOutputs &a, const DoublePlusOutputs &b, double tolerance, const std::string &what)
{
    const auto ga = fieldsOf(a.geom), gb = fieldsOf(b.geom);
    for (std::size_t i = 0; i < ga.size(); ++i)
        EXPECT_NEAR(gb[i], ga[i], tolerance) << what << " record field " << i + 1;
    EXPECT_NEAR(b.eff.AAeff, a.eff.AAeff, tolerance * a.eff.AAeff) << what;
    EXPECT_NEAR(b.eff.IIxeff, a.eff.IIxeff, tolerance * a.eff.IIxeff) << what;
    EXPECT_NEAR(b.eff.IIyeff, a.eff.IIyeff, tolerance * a.eff.IIyeff) << what;
    EXPECT_NEAR(b.eff.XXceffSingl, a.eff.XXceffSingl, tolerance) << what;
    EXPECT_NEAR(b.eff.YYceff, a.eff.YYceff, tolerance) << what;
}

// A centric force on a section whose web stays whole: the stress is uniform,
// N over the effective area of the previous cycle, and the effective section
// is that of uniform compression at that stress (EC, slenderness at the
// design stress): the first cycle at N/AAg, the cycle that stands at the
// stress it was given, within the settling tolerance of N/AAeff.
TEST(DoublePlusEccentricForce, CentricForceIsUniformCompressionAtItsStress)
{
    const TGeometryDoubleLippedChannelPLUS g = wideFlanges();
    ForceInputs in;
    in.DistFlag = 0;
    in.N = 8.0 * grossArea(g);
    DoublePlusOutputs out;
    const doubleplus::EccentricForceTrace trace = traced(g, in, out);
    ASSERT_TRUE(trace.compressed);
    ASSERT_GT(out.geom.b1i, 0.0) << "the flanges must be reduced";
    ASSERT_EQ(out.geom.hi, 0.0) << "the web must stay whole";

    PlusInputs uniform;
    uniform.DistFlag = 0;
    uniform.StressMode = 1;
    const doubleplus::EccentricCycle &kept = trace.cycle[trace.kept];
    EXPECT_NEAR(kept.sigmaTop, kept.sigmaBottom, 1e-12 * kept.sigmaTop);
    EXPECT_NEAR(kept.sigmaTop, in.N / out.eff.AAeff, 0.005 * kept.sigmaTop);
    uniform.SigmaComEd = kept.sigmaTop;
    expectSameSection(callDoublePlus(DoubleLippedChannelPLUSFullEffSectionUniformCompEC, g, uniform), out, 1e-12,
                      "final");
    EXPECT_EQ(out.geom.tred1, out.geom.t);
    EXPECT_NEAR(out.eff.eeNy, 0.0, 1e-12);

    uniform.SigmaComEd = in.N / out.gross.AAg;
    DoublePlusOutputs firstCycle;
    firstCycle.geom = trace.cycle[0].geometry;
    firstCycle.eff = trace.cycle[0].eff;
    expectSameSection(callDoublePlus(DoubleLippedChannelPLUSFullEffSectionUniformCompEC, g, uniform), firstCycle,
                      1e-12, "first cycle");
}

// A centric force with the distortional step: both stiffeners are refined
// against the other's first evaluation, so the pair stays symmetric, both
// stiffeners equally reduced and the centroid in place.
TEST(DoublePlusEccentricForce, CentricForceKeepsThePairSymmetric)
{
    const TGeometryDoubleLippedChannelPLUS g = slenderDoublePlus();
    ForceInputs in;
    in.N = 100.0;
    const DoublePlusOutputs out = callEM41(g, in);
    ASSERT_LT(out.geom.tred1, out.geom.t);
    EXPECT_NEAR(out.geom.tred2, out.geom.tred1, 1e-12);
    EXPECT_NEAR(out.geom.b2e2, out.geom.b1e2, 1e-12);
    EXPECT_NEAR(out.geom.d2e, out.geom.d1e, 1e-12);
    EXPECT_NEAR(out.geom.he2, out.geom.he1, 1e-12);
    EXPECT_NEAR(out.eff.eeNy, 0.0, 1e-12);
    EXPECT_NEAR(out.eff.YYceff, (g.hg - g.tg) / 2.0, 1e-12);
}

// The eccentricity enters as the moment N·Ecc; a tensile N is taken by its
// magnitude.
TEST(DoublePlusEccentricForce, EccentricityIsAMomentAndTheSignOfNIsDropped)
{
    const TGeometryDoubleLippedChannelPLUS g = slenderDoublePlus();
    for (double Ecc : {2.0, -3.0}) {
        ForceInputs eccentric;
        eccentric.N = 40.0;
        eccentric.Ecc = Ecc;
        eccentric.M = 60.0;
        ForceInputs moment = eccentric;
        moment.Ecc = 0.0;
        moment.M = eccentric.M + eccentric.N * eccentric.Ecc;
        expectSameSection(callEM41(g, eccentric), callEM41(g, moment), 1e-12, "Ecc " + std::to_string(Ecc));

        ForceInputs tensile = eccentric;
        tensile.N = -eccentric.N;
        EXPECT_TRUE(sameBits(callEM41(g, eccentric), callEM41(g, tensile)));
    }
}

struct ForceCase {
    const char *name;
    double N, M;
    bool bottomInTension;
};

// The stresses reach both cases: the whole height compressed (C) and the
// bottom in tension (T); a negative moment mirrors each.
const ForceCase kForceCases[] = {
    {"C, top the more compressed", 80.0, 100.0, false},
    {"T, bottom in tension", 10.0, 600.0, true},
};

TEST(DoublePlusEccentricForce, CasesAndTheirMirrorImages)
{
    const TGeometryDoubleLippedChannelPLUS g = slenderDoublePlus();
    const double hm = g.hg - g.tg;
    for (const ForceCase &c : kForceCases) {
        ForceInputs in;
        in.N = c.N;
        in.M = c.M;
        DoublePlusOutputs out;
        const doubleplus::EccentricForceTrace trace = traced(g, in, out);
        const doubleplus::EccentricCycle &last = trace.cycle[trace.kept];
        EXPECT_EQ(last.bottomInTension, c.bottomInTension) << c.name;
        EXPECT_FALSE(last.mirrored) << c.name;
        const TEffGeometryDoubleLippedChannelPLUS &e = out.geom;
        EXPECT_GT(e.b2i, 0.0) << c.name;
        EXPECT_LT(e.tred2, e.t) << c.name;
        if (c.bottomInTension) {
            // The bottom half whole at t: only stiffener 2 is treated.
            EXPECT_EQ(e.b1e1, e.bp / 2.0) << c.name;
            EXPECT_EQ(e.b1e2, e.bp / 2.0) << c.name;
            EXPECT_EQ(e.b1i, 0.0) << c.name;
            EXPECT_EQ(e.d1e, e.dp) << c.name;
            EXPECT_EQ(e.d1i, 0.0) << c.name;
            EXPECT_EQ(e.tred1, e.t) << c.name;
        } else {
            EXPECT_GT(e.b1i, 0.0) << c.name;
            EXPECT_LT(e.tred1, e.t) << c.name;
        }
        EXPECT_LT(out.eff.eeNy, 0.0) << c.name << ": the top loses more, the centroid moves down";

        // The mirror image: the moment reversed.
        ForceInputs reversed = in;
        reversed.M = -in.M;
        DoublePlusOutputs mirror;
        const doubleplus::EccentricForceTrace mirrorTrace = traced(g, reversed, mirror);
        EXPECT_TRUE(mirrorTrace.cycle[mirrorTrace.kept].mirrored) << c.name;
        const TEffGeometryDoubleLippedChannelPLUS &m = mirror.geom;
        const std::pair<double, double> swapped[] = {
            {m.b1e1, e.b2e1}, {m.b1e2, e.b2e2}, {m.b1i, e.b2i},     {m.b2e1, e.b1e1},   {m.b2e2, e.b1e2},
            {m.b2i, e.b1i},   {m.he1, e.he2},   {m.he2, e.he1},     {m.hi, e.hi},       {m.d1e, e.d2e},
            {m.d1i, e.d2i},   {m.d2e, e.d1e},   {m.d2i, e.d1i},     {m.tred1, e.tred2}, {m.tred2, e.tred1}};
        for (std::size_t i = 0; i < std::size(swapped); ++i)
            EXPECT_NEAR(swapped[i].first, swapped[i].second, 1e-12) << c.name << " field " << i + 1;
        EXPECT_NEAR(mirror.eff.AAeff, out.eff.AAeff, 1e-12 * out.eff.AAeff) << c.name;
        EXPECT_NEAR(mirror.eff.IIxeff, out.eff.IIxeff, 1e-12 * out.eff.IIxeff) << c.name;
        EXPECT_NEAR(mirror.eff.YYceff, hm - out.eff.YYceff, 1e-12) << c.name;
        EXPECT_NEAR(mirror.eff.eeNy, -out.eff.eeNy, 1e-12) << c.name;
        EXPECT_NEAR(mirror.eff.WWxdowneff, out.eff.WWxupeff, 1e-12 * out.eff.WWxupeff) << c.name;
        EXPECT_NEAR(mirror.eff.WWxupeff, out.eff.WWxdowneff, 1e-12 * out.eff.WWxdowneff) << c.name;
    }
}

// The web of case T by hand (EN 1993-1-5 4.4, Table 4.1, ψ < 0): the
// zero-stress line divides the outer height in the ratio of the fibre
// stresses; the compressed flat length hc carries beff = ρ·hc, 0.6 of it next
// to the zero-stress line and 0.4 next to the top flange; ρ from the
// slenderness of the whole notional width at the top fibre's stress.
TEST(DoublePlusEccentricForce, WebUnderAStressReversalByHand)
{
    const TGeometryDoubleLippedChannelPLUS g = slenderDoublePlus();
    ForceInputs in;
    in.N = 10.0;
    in.M = 400.0;
    DoublePlusOutputs out;
    const doubleplus::EccentricForceTrace trace = traced(g, in, out);
    const doubleplus::EccentricCycle &c = trace.cycle[trace.kept];
    ASSERT_LT(c.sigmaBottom, 0.0);
    const double psi = c.sigmaBottom / c.sigmaTop;
    const double kSigma = psi >= -1.0 ? 7.81 - 6.29 * psi + 9.78 * psi * psi
                                      : 5.98 * std::pow(1.0 - std::fmax(psi, -3.0), 2);
    const double t = g.tg, rc = g.r + g.tg / 2.0;
    const double gr11 = rc * (std::tan(kPi / 4.0) - std::sin(kPi / 4.0));
    const double hp = g.hg - g.tg - 2.0 * gr11;
    const double lambda = std::sqrt(12.0 * (1.0 - in.Nu * in.Nu) * in.Fy / (kPi * kPi * in.E * kSigma)) * hp / t
        * std::sqrt(c.sigmaTop / in.Fy);
    double rho = lambda <= 0.5 + std::sqrt(0.085 - 0.055 * psi) ? 1.0 : (lambda - 0.055 * (3.0 + psi)) / (lambda * lambda);
    rho = std::fmin(rho, 1.0);
    const double below = g.hg / (std::fabs(c.sigmaTop) / std::fabs(c.sigmaBottom) + 1.0);
    const double ht = below - gr11 - g.tg / 2.0, hc = g.hg - below - gr11 - g.tg / 2.0;
    EXPECT_NEAR(c.kSigma, kSigma, 1e-12);
    EXPECT_NEAR(c.ht, ht, 1e-12);
    EXPECT_NEAR(out.geom.he1, 0.6 * rho * hc, 1e-12);
    EXPECT_NEAR(out.geom.he2, 0.4 * rho * hc, 1e-12);
    EXPECT_NEAR(out.geom.hi, hp - ht - 0.6 * rho * hc - 0.4 * rho * hc, 1e-12);
    EXPECT_GT(out.geom.hi, 0.0);
}

// No force and no moment: the gross section, whole and fully effective, every
// output written.
TEST(DoublePlusEccentricForce, NothingStressedIsTheGrossSection)
{
    const DoublePlusOutputs out = callEM41(slenderDoublePlus(), ForceInputs{});
    EXPECT_EQ(out.fullyEffective, 1);
    for (double v : fieldsOf(out.geom))
        EXPECT_NE(v, kSentinel);
    for (double v : fieldsOf(out.eff))
        EXPECT_NE(v, kSentinel);
    EXPECT_NEAR(out.eff.AAeff, out.gross.AAg, 1e-13 * out.gross.AAg);
    EXPECT_NEAR(out.eff.IIxeff, out.gross.IIxg, 1e-12 * out.gross.IIxg);
    EXPECT_NEAR(out.eff.IIyeff, out.gross.IIyg, 1e-12 * out.gross.IIyg);
    EXPECT_NEAR(out.eff.WWxupeff, out.gross.WWxg, 1e-12 * out.gross.WWxg);
    EXPECT_NEAR(out.eff.eeNy, 0.0, 1e-12);
    EXPECT_EQ(out.geom.b1i + out.geom.b2i + out.geom.d1i + out.geom.d2i + out.geom.hi, 0.0);
}

TEST(DoublePlusEccentricForce, DetailedIsTheRecordBitForBitAndFyIsChecked)
{
    ForceInputs in;
    in.N = 60.0;
    in.Ecc = 1.5;
    in.M = -80.0;
    in.Tcoat = 0.004;
    EXPECT_TRUE(sameBits(callEM41(slenderDoublePlus(), in), callEM(slenderDoublePlus(), in)));

    in.Fy = -0.0005;
    MessageCapture capture;
    const DoublePlusOutputs refused = callEM41(slenderDoublePlus(), in);
    EXPECT_TRUE(sameBits(refused, callEM(slenderDoublePlus(), in)));
    ASSERT_EQ(capture.messages().size(), 2u);
    EXPECT_EQ(capture.messages()[0].text,
              "Double Lipped Channel+. Yield strength is equal to zero. Update input data.   Спаренный С-профиль с "
              "двойными отгибами. Вычисление характеристик эффективного сечения: Предел текучести стали равен "
              "нулю. Откорректируйте данные");
    EXPECT_NE(refused.gross.AAg, kSentinel);
    EXPECT_EQ(refused.fullyEffective, kSentinelFlag);
    for (double v : fieldsOf(refused.eff))
        EXPECT_EQ(v, kSentinel);
}

} // namespace
} // namespace korvane::test
