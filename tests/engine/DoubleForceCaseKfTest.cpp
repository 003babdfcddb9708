// The pair's force case keeps the spring of EN 1993-1-3 5.5.3.1(5) as the
// standard writes it: kf = As2/As1 while both flanges are compressed, kf = 0
// once the less compressed flange is in tension. The answer therefore steps
// where that flange passes zero stress; the step is pinned here on one
// section by the converged values either side, and one point of each branch
// is checked, against a hand calculation of the clauses with its own cycles.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "DoubleExportCalls.h"
#include "EngineTestSupport.h"
#include "double/EccentricForce.h"

namespace korvane::doublelipped {
namespace {

using test::DoubleActionInputs;
using test::DoubleOutputs;

// The pair 100 × 80 × 25 × 0.6 mm, r 2 mm, webs 10 mm apart; fy 35, E 21000,
// ν 0.3, γM0 1; N = 0.1·A·fy.
const TGeometryDoubleLippedChannel kPair{10.0, 0.06, 8.0, 2.5, 0.2, 1.0};
constexpr double kFy = 35.0;

struct ForceRun {
    DoubleOutputs out;
    EccentricCycle kept;
};

ForceRun run(double N, double Ecc, uint8_t dist = 1)
{
    ForceRun r;
    EccentricForceTrace trace;
    eccentricForce({kPair, dist, 21000.0, 0.3, N, Ecc, 0.0, kFy, 1.0, 0.0}, r.out.gross, r.out.geom,
                   r.out.fullyEffective, r.out.eff, &trace);
    r.kept = trace.cycle[trace.kept];
    return r;
}

double forceN()
{
    return 0.1 * run(0.0, 0.0).out.gross.AAg * kFy;
}

// ---- Hand calculation of the pair's force case ---------------------------------
// One channel, axes x from the web midline towards the lips and y from flange
// 1's midline towards flange 2 (EN 1993-1-3 5.1 notional widths; every corner
// a quarter circle of midline radius rm = r + tg/2, its centroid 0.363·rm
// from each tangent line, its own second moment that of a quarter annulus).
// The cycle: fibre stresses from the previous section, each flange and lip
// reduced at its stress (EN 1993-1-5 4.4(2), (4); the lip an edge fold,
// EN 1993-1-3 5.5.3.2(5)), the edge stiffeners checked at the larger of their
// flange's fibre stress and the stress at their own centroid (the force
// cases' rule) with the spring of EN 1993-1-3 (5.10b): kf = As,other/As while
// both flanges are compressed, kf = 0 when the other flange is in tension
// (5.5.3.1(5)); then the web (Table 4.1 with ψ = σ1/σ2) and the twelve parts.
// Iterated to a fixed point of the stresses.
namespace hand {

constexpr double kPi = 3.14159265358979323846;
constexpr double E = 21000.0, nu = 0.3;

struct Channel {
    double hg, tg, t, rm, gr, dB, hw, bw, cw, s, Ar, dr, er, hp, bp, cp;
    double own(double tau) const { return 0.78539816339744831 * rm * tau * (rm * rm + tau * tau / 4.0) - er * er * s * tau; }
};

Channel channel(const TGeometryDoubleLippedChannel &g)
{
    Channel c{};
    c.hg = g.hg;
    c.tg = g.tg;
    c.t = g.tg;
    c.rm = g.r + g.tg / 2.0;
    c.gr = c.rm * (std::tan(kPi / 4.0) - std::sin(kPi / 4.0)); // EN 1993-1-3 (5.1d)
    c.dB = c.rm - c.gr;
    c.hw = g.hg - g.tg;
    c.bw = g.bg - g.tg;
    c.cw = g.cg - g.tg / 2.0;
    c.s = kPi / 2.0 * c.rm;
    c.Ar = c.s * c.t;
    c.dr = 0.363 * c.rm;
    c.er = 0.637 * c.rm;
    c.hp = c.hw - 2.0 * c.gr;
    c.bp = c.bw - 2.0 * c.gr;
    c.cp = c.cw - c.gr;
    return c;
}

// EN 1993-1-5 4.4(2): λp = sqrt(12(1 − ν²)fy/(π²E kσ))·b/t, at the stress σ
// times sqrt(σ/fy) (4.4(4), γM0 = 1).
double lambdaAt(double b, double t, double kSigma, double sigma)
{
    return std::sqrt(12.0 * (1.0 - nu * nu) * kFy / (kPi * kPi * E * kSigma)) * b / t * std::sqrt(std::max(sigma, 0.0) / kFy);
}
double rhoInternal(double l, double psi, double limit)
{
    return l <= limit ? 1.0 : std::min(1.0, (l - 0.055 * (3.0 + psi)) / (l * l));
}
double rhoOutstand(double l) { return l <= 0.748 ? 1.0 : std::min(1.0, (l - 0.188) / (l * l)); }
double lipK(const Channel &c)
{
    const double q = c.cp / c.bp; // EN 1993-1-3 (5.13b)
    return q <= 0.35 ? 0.5 : 0.5 + 0.83 * std::pow(q - 0.35, 2.0 / 3.0);
}

struct Stiffener {
    double As, Is, Xs, Ys;
};

// EN 1993-1-3 Figure 5.8: the flange part B next to the lip, the lip corner,
// the lip part C (notional widths), as flats less dB.
Stiffener stiffener(const Channel &c, double B, double C)
{
    const double Bf = B - c.dB, Cf = C - c.dB;
    const double a[3] = {Bf * c.t, c.Ar, Cf * c.t};
    const double x[3] = {c.bw - c.rm - Bf / 2.0, c.bw - c.dr, c.bw};
    const double y[3] = {0.0, c.dr, c.rm + Cf / 2.0};
    const double own[3] = {c.t * c.t * c.t * Bf / 12.0, c.own(c.t), c.t * Cf * Cf * Cf / 12.0};
    Stiffener st{};
    double Sx = 0, Sy = 0, I = 0;
    for (int i = 0; i < 3; ++i) {
        st.As += a[i];
        Sx += a[i] * x[i];
        Sy += a[i] * y[i];
        I += own[i] + a[i] * y[i] * y[i];
    }
    st.Xs = Sx / st.As;
    st.Ys = Sy / st.As;
    st.Is = I - st.Ys * st.Ys * st.As;
    return st;
}

double chiOf(double ld) { return ld <= 0.65 ? 1.0 : ld < 1.38 ? 1.47 - 0.723 * ld : 0.66 / ld; } // (5.12)

// χd of a stiffener at the stress sigma with the spring (5.10b), (5.15).
double chiAt(const Channel &c, const Stiffener &st, double otherLever, double kf, double sigma)
{
    const double b1 = st.Xs;
    const double K = E * c.t * c.t * c.t / (4.0 * (1.0 - nu * nu))
        / (b1 * b1 * c.hw + b1 * b1 * b1 + 0.5 * b1 * otherLever * c.hw * kf);
    const double sigmaCr = 2.0 * std::sqrt(K * E * st.Is) / st.As;
    return chiOf(std::sqrt(sigma / sigmaCr));
}

struct Flange {
    double atWeb, atLip, lip, tred;
};

struct Section {
    double A, yc, Ix, Wdown, Wup, eeNy;
};

// The twelve parts of one channel, doubled (Part table of the effective
// section): flange 1 and lip 1 at the bottom, flange 2 and lip 2 at the top.
Section section(const Channel &c, const Flange &f1, const Flange &f2, double web1, double web2)
{
    struct P {
        double A, y, I;
    };
    const double d = c.dB, t = c.t;
    std::vector<P> p;
    const auto flat = [&](double L, double th, double y, bool vertical) {
        p.push_back({L * th, y, vertical ? th * L * L * L / 12.0 : th * th * th * L / 12.0});
    };
    const auto corner = [&](double th, double y) { p.push_back({c.s * th, y, c.own(th)}); };
    const double L1 = f1.lip - d, L12 = f2.lip - d, w1 = web1 - d, w2 = web2 - d;
    flat(L1, f1.tred, c.rm + L1 / 2.0, true);
    corner(f1.tred, c.dr);
    flat(f1.atLip - d, f1.tred, 0.0, false);
    flat(f1.atWeb - d, t, 0.0, false);
    corner(t, c.dr);
    flat(w1, t, c.rm + w1 / 2.0, true);
    flat(w2, t, c.hw - c.rm - w2 / 2.0, true);
    corner(t, c.hw - c.dr);
    flat(f2.atWeb - d, t, c.hw, false);
    flat(f2.atLip - d, f2.tred, c.hw, false);
    corner(f2.tred, c.hw - c.dr);
    flat(L12, f2.tred, c.hw - c.rm - L12 / 2.0, true);
    double A = 0, S = 0, I = 0;
    for (const P &q : p) {
        A += q.A;
        S += q.A * q.y;
        I += q.A * q.y * q.y + q.I;
    }
    Section r{};
    r.A = 2.0 * A;
    r.yc = S / A;
    r.Ix = 2.0 * (I - r.yc * r.yc * A);
    const double down = t / 2.0 + r.yc;
    r.Wdown = r.Ix / down;
    r.Wup = r.Ix / (c.hg - down);
    r.eeNy = r.yc - c.hw / 2.0; // the gross centroid lies at mid-depth
    return r;
}

struct Result {
    Section sec;
    Flange f1, f2;
    double sigma1, sigma2;
    bool tensionBranch;
    bool settled; // the cycles reached their fixed point
};

// Flange 2 the more compressed (σ2 ≥ σ1) throughout.
Result forceCase(const TGeometryDoubleLippedChannel &g, double N, double Ecc)
{
    const Channel c = channel(g);
    const Flange whole{c.bp / 2.0, c.bp / 2.0, c.cp, c.t};
    Section sec = section(c, whole, whole, c.hp / 2.0, c.hp / 2.0);
    const double lpFlange = lambdaAt(c.bp, c.t, 4.0, kFy), lpLip = lambdaAt(c.cp, c.t, lipK(c), kFy);
    Result r{};
    for (int cycle = 0; cycle < 500; ++cycle) {
        // The fibre stresses of the pair's section, EN 1993-1-1 6.2.9 with N at
        // Ecc from the gross centroid and the centroid's shift eeNy.
        const double s2 = N / sec.A + (Ecc - sec.eeNy) * N / sec.Wup;
        const double s1 = N / sec.A - (Ecc - sec.eeNy) * N / sec.Wdown;
        const auto line = [&](double y) { return s1 + (s2 - s1) * (y + c.t / 2.0) / (c.hw + c.t); };
        Flange f1 = whole, f2 = whole;
        const bool tension = s1 < 0.0;
        // Plates at their stresses: flange (ψ = 1, kσ = 4, 0.673), lip.
        const auto plates = [&](double flangeStress, double lipStress, Flange &f) {
            const double rho = rhoInternal(lpFlange * std::sqrt(std::max(flangeStress, 0.0) / kFy), 1.0, 0.673);
            f.atWeb = f.atLip = rho * c.bp / 2.0;
            f.lip = rhoOutstand(lpLip * std::sqrt(std::max(lipStress, 0.0) / kFy)) * c.cp;
        };
        // The stiffener of a flange at fibre stress sigma, its centroid's stress
        // from the line, refined by EN 1993-1-3 5.5.3.2(10); tred by (5.17).
        const auto treat = [&](Flange &f, double sigma, double flangeStress, double lipStress, bool top,
                               double otherLever, double kf) {
            const auto centroidStress = [&](const Stiffener &st) { return line(top ? c.hw - st.Ys : st.Ys); };
            Stiffener st = stiffener(c, f.atLip, f.lip);
            double chi = chiAt(c, st, otherLever, kf, std::max(sigma, centroidStress(st)));
            if (chi < 1.0) {
                double previous;
                int passes = 0;
                do {
                    previous = chi;
                    const double root = std::sqrt(chi);
                    const double beff = std::min(
                        rhoInternal(lpFlange * std::sqrt(flangeStress / kFy) * root, 1.0, 0.673) * c.bp, c.bp);
                    f.atLip = std::min(beff / 2.0, c.bp - f.atWeb);
                    f.lip = rhoOutstand(lpLip * std::sqrt(lipStress / kFy) * root) * c.cp;
                    st = stiffener(c, f.atLip, f.lip);
                    chi = chiAt(c, st, otherLever, kf, std::max(sigma, centroidStress(st)));
                } while (++passes < 50 && std::fabs(previous - chi) / chi >= 0.001);
            }
            const double ss = centroidStress(st), sd = std::max(sigma, ss);
            f.tred = ss > 0.0 ? c.t * std::min(1.0, chi * sd / ss) : c.t;
        };
        if (!tension) {
            plates(s1, s1, f1);
            plates(s2, s2, f2);
            const Stiffener st1 = stiffener(c, f1.atLip, f1.lip), st2 = stiffener(c, f2.atLip, f2.lip);
            treat(f1, s1, s1, s1, false, st2.Xs, st2.As / st1.As); // kf = As2/As1
            treat(f2, s2, s2, s2, true, st1.Xs, st1.As / st2.As);  // kf = As1/As2
        } else {
            // Flange 1 whole; lip 2 at the stress of the gross stiffener's
            // centroid; stiffener 2 alone, kf = 0.
            const double lipStress = line(c.hw - stiffener(c, c.bp / 2.0, c.cp).Ys);
            plates(s2, lipStress, f2);
            treat(f2, s2, s2, lipStress, true, 0.0, 0.0);
        }
        // The web, EN 1993-1-5 Table 4.1 with ψ = σ1/σ2 at σ2.
        const double psi = s1 / s2;
        const double kSigma = psi >= 1.0 ? 4.0 : psi >= 0.0 ? 8.2 / (1.05 + psi) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
        const double rhoW = rhoInternal(lambdaAt(c.hp, c.t, kSigma, s2), psi, 0.5 + std::sqrt(0.085 - 0.055 * psi));
        double web1, web2;
        if (psi >= 0.0) {
            const double heff = rhoW * c.hp;
            web2 = 2.0 * heff / (5.0 - psi);
            web1 = heff - web2;
        } else {
            // Tension and compression depths over hg, each less gr + tg/2.
            const double ht = c.hg / (std::fabs(s2) / std::fabs(s1) + 1.0);
            const double edge = c.gr + c.tg / 2.0;
            const double beff = rhoW * ((c.hg - ht) - edge);
            web2 = 0.4 * beff;
            web1 = rhoW >= 1.0 ? c.hp - web2 : 0.6 * beff + (ht - edge);
        }
        const Section next = section(c, f1, f2, web1, web2);
        const bool settled = std::fabs(next.yc - sec.yc) < 1e-12 && std::fabs(next.A - sec.A) < 1e-12;
        r = {next, f1, f2, s1, s2, tension, settled};
        sec = next;
        if (settled)
            break;
    }
    return r;
}

} // namespace hand

// The place of the step: the eccentricity where the branch changes, found by
// halving an interval.
template <class InTension>
double boundary(double lo, double hi, InTension &&inTension)
{
    for (int i = 0; i < 50; ++i) {
        const double mid = 0.5 * (lo + hi);
        (inTension(mid) ? hi : lo) = mid;
    }
    return lo;
}

double relativeStep(double before, double after) { return after / before - 1.0; }

// N = 0.1·A·fy = 12.75 kN on the pair. With both flanges compressed the
// cycles have a fixed point up to Ecc ≈ 3.55 cm (σ1 of flange 1 falls to
// zero there); with flange 1 in tension (kf = 0 stiffens the spring of
// stiffener 2, and lip 2 is reduced at its stiffener's centroid stress) from
// Ecc ≈ 3.59 cm. Between the two neither branch is a fixed point: each
// leads the cycles to the other, the hand calculation never settles, and the
// engine keeps at its cycle cap the smaller area of its last two cycles. The
// step is therefore stated by the converged values either side, at Ecc 3.54
// and 3.60 cm, each against the hand calculation's fixed point: from the
// first to the second WWxupeff rises 7.6 %, AAeff 2.8 % and tred2 20.7 % by
// hand (7.7 %, 2.9 %, 20.9 % in the engine, whose cycles stop within 0.5 % of
// the fixed point). Without the distortional check the step is the lip's
// alone: 0.5 %.
TEST(DoubleLippedForceKf, TheStepWhereTheLessCompressedFlangePassesZero)
{
    const double N = forceN();
    struct Side {
        double Ecc;
        bool tension;
    };
    const Side sides[] = {{3.54, false}, {3.60, true}};
    ForceRun engine[2];
    hand::Result byHand[2];
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(sides[i].Ecc);
        EccentricForceTrace trace;
        ForceRun &r = engine[i];
        eccentricForce({kPair, 1, 21000.0, 0.3, N, sides[i].Ecc, 0.0, kFy, 1.0, 0.0}, r.out.gross, r.out.geom,
                       r.out.fullyEffective, r.out.eff, &trace);
        r.kept = trace.cycle[trace.kept];
        ASSERT_TRUE(trace.settled);
        EXPECT_EQ(r.kept.otherInTension, sides[i].tension);
        const hand::Result &h = byHand[i] = hand::forceCase(kPair, N, sides[i].Ecc);
        ASSERT_TRUE(h.settled);
        EXPECT_EQ(h.tensionBranch, sides[i].tension);
        EXPECT_NEAR(r.out.eff.AAeff, h.sec.A, 0.005 * h.sec.A);
        EXPECT_NEAR(r.out.eff.WWxupeff, h.sec.Wup, 0.005 * h.sec.Wup);
        EXPECT_NEAR(r.out.geom.tred2, h.f2.tred, 0.01 * h.f2.tred);
    }
    // The step, by hand and in the engine.
    const double handW = relativeStep(byHand[0].sec.Wup, byHand[1].sec.Wup);
    const double handA = relativeStep(byHand[0].sec.A, byHand[1].sec.A);
    const double handT = relativeStep(byHand[0].f2.tred, byHand[1].f2.tred);
    EXPECT_NEAR(handW, 0.076, 0.002);
    EXPECT_NEAR(handA, 0.028, 0.002);
    EXPECT_NEAR(handT, 0.207, 0.005);
    EXPECT_NEAR(relativeStep(engine[0].out.eff.WWxupeff, engine[1].out.eff.WWxupeff), handW, 0.005);
    EXPECT_NEAR(relativeStep(engine[0].out.eff.AAeff, engine[1].out.eff.AAeff), handA, 0.003);
    EXPECT_NEAR(relativeStep(engine[0].out.geom.tred2, engine[1].out.geom.tred2), handT, 0.01);
    // Between them the hand calculation's cycles have no fixed point.
    for (const double Ecc : {3.56, 3.58})
        EXPECT_FALSE(hand::forceCase(kPair, N, Ecc).settled) << Ecc;

    const double plain = boundary(3.0, 4.0, [&](double Ecc) { return run(N, Ecc, 0).kept.otherInTension; });
    const ForceRun plainBefore = run(N, plain, 0), plainAfter = run(N, plain + 1e-9, 0);
    EXPECT_LT(std::fabs(relativeStep(plainBefore.out.eff.WWxupeff, plainAfter.out.eff.WWxupeff)), 0.006);
}

// One point of each branch against the hand calculation: both flanges
// compressed (kf = As1/As2 for stiffener 2) at Ecc 2 cm, flange 1 in tension
// (kf = 0) at Ecc 5 cm.
TEST(DoubleLippedForceKf, OnePointOfEachBranchByHand)
{
    const double N = forceN();
    for (const double Ecc : {2.0, 5.0}) {
        const hand::Result h = hand::forceCase(kPair, N, Ecc);
        const ForceRun r = run(N, Ecc);
        ASSERT_EQ(r.kept.otherInTension, h.tensionBranch) << Ecc;
        ASSERT_EQ(h.tensionBranch, Ecc > 3.6) << Ecc;
        // The engine's cycles stop within 0.5 % of the fixed point.
        EXPECT_NEAR(r.out.eff.AAeff, h.sec.A, 0.01 * h.sec.A) << Ecc;
        EXPECT_NEAR(r.out.eff.WWxupeff, h.sec.Wup, 0.01 * h.sec.Wup) << Ecc;
        EXPECT_NEAR(r.out.eff.WWxdowneff, h.sec.Wdown, 0.01 * h.sec.Wdown) << Ecc;
        EXPECT_NEAR(r.out.geom.tred2, h.f2.tred, 0.015 * h.f2.tred) << Ecc;
        EXPECT_NEAR(r.out.geom.tred1, h.f1.tred, 0.015 * h.f1.tred) << Ecc;
        EXPECT_NEAR(r.out.geom.b2e2, h.f2.atLip, 0.01 * h.f2.atLip) << Ecc;
        EXPECT_NEAR(r.out.geom.c2e, h.f2.lip, 0.01 * h.f2.lip) << Ecc;
        EXPECT_LT(h.f2.tred, kPair.tg); // the stiffener is reduced on both branches
    }
}

} // namespace
} // namespace korvane::doublelipped
