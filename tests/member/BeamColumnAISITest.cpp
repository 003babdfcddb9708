// AISI checks of the beam-column against a hand calculation of AISI S100:
// I1.2 modified slenderness, E2.2 σt, E2 Fn, E4 Fd in compression,
// F2.1 Cb and Fe by Methods (a) and (b), F2 Fc, F3 local, F4
// distortional in bending with the simplified web stiffness, and the
// interaction of H1.2 in ASD, LRFD and LSD. The effective sections at the
// buckling stresses come from the recording engine of the fixture.
#include <algorithm>

#include "BeamColumnFixture.h"

using namespace bc_test;

namespace {

// Checks the AISI beam-column routine against an independent hand calculation of the same design
// clauses. The test supplies the recording engine, the fixture's input and the fixture's section,
// then compares the result's named values and the H1.2 row with the output of hand(). It also
// checks the engine's call sequence, and the stress passed to each call, through the shared
// recorder. A second test covers the Cb formula, the hole flag and its question, and refusal on
// fastener spacing. It also covers the critical length reported for a continuously restrained
// member. The wall thickness t is the fixture's tg, so the hand formulas use the same section as
// the routine.
constexpr double E = 20300, G = E / 2.6, Fy = 35, nu = 0.3, t = tg;
constexpr double pi2 = Pi * Pi, pi4 = pi2 * pi2;

// C4.2 / C3.1.4 flange of b with the lip d.
struct Flange {
    // Centreline properties of one compression flange with its lip, measured from the web–flange
    // junction: centroid x0 and y0, shear-centre offset hx, second moments, torsion constant J and
    // area A.
    double x0, hx, y0, Ix, Iy, Ixy, J, A;
};
Flange flange()
{
    // b is the flange centreline width and d the lip length to mid-thickness; s = b + d is the
    // developed length, so A = s·t.
    const double b = bg - tg, d = cg - tg / 2, s = b + d;
    return {b * b / (2 * s),
            -(b * b + 2 * d * b) / (2 * s),
            -d * d / (2 * s),
            t * (t * t * b * b + 4 * b * d * d * d + t * t * b * d + std::pow(d, 4)) / (12 * s),
            t * (std::pow(b, 4) + 4 * d * b * b * b) / (12 * s),
            t * b * b * d * d / (4 * s),
            (b * t * t * t + d * t * t * t) / 3,
            s * t};
}
// The product Ixy²/Iy reduces Ix to the warping term. Both terms scale with (x0 − hx)², the
// squared horizontal distance from the centroid to the shear centre.
double warp(const Flange &f) { return f.Ix * std::pow(f.x0 - f.hx, 2) - (f.Ixy * f.Ixy / f.Iy) * std::pow(f.x0 - f.hx, 2); }
// Elastic rotational stiffness of the flange at half-wavelength L: a warping term in (π/L)⁴ plus
// St Venant torsion in (π/L)².
double kfe(const Flange &f, double L) { return std::pow(Pi / L, 4) * E * warp(f) + std::pow(Pi / L, 2) * G * f.J; }
double kfg(const Flange &f, double L)
{
    const double e = f.x0 - f.hx, q = f.Ixy / f.Iy;
    // Geometric (stress-softening) rotational stiffness of the flange per unit stress, so Fd =
    // (kfe + kwe)/(kfg + kwg) in the callers.
    return std::pow(Pi / L, 2) * (f.A * (e * e * q * q - 2 * f.y0 * e * q + f.hx * f.hx + f.y0 * f.y0) + f.Ix + f.Iy);
}

struct Hand {
    // lamM is the modified slenderness and r0 the polar radius of gyration. sigmaT is the
    // torsional buckling stress and Fn the nominal compressive stress. Pn is the axial strength,
    // Fc the critical lateral-torsional stress, Mn the final bending strength and Mnd the
    // distortional bending strength.
    double lamM, r0, sigmaT, Fn, Pn, Fc, Mn, Mnd;
};

// aCb, aMethod (1 (a), 2 (b)); the engine gives AeffFd = 12.4, Se 80, Sey 88.
Hand hand(const TBeamColumnInput &in, double aCb, int aMethod)
{
    const auto g = gross();
    const double A = g.AAg, rx = g.iiixg, ry = g.iiiyg, ho = hg;
    Hand h{};
    // The larger flexural slenderness about x and y. It is compared below with the modified
    // slenderness, so the more slender of the two governs Fef.
    const double lamMax = std::max(in.KxcAI * in.LxAI / rx, in.KycAI * in.LyAI / ry);
    h.lamM = std::sqrt(std::pow(in.KycAI * in.LyAI / ry, 2) + std::pow(in.FastSpacingContBuildUp / 2.35, 2));
    const double Fef = pi2 * E / std::pow(std::max(h.lamM, lamMax), 2);
    h.r0 = std::sqrt(rx * rx + ry * ry);
    // r0 has no shear-centre offset term, so the shear centre is taken at the centroid.
    h.sigmaT = (pi2 * E * g.IIw / std::pow(in.KtAI * in.LtAI, 2) + G * g.IIt) / (A * h.r0 * h.r0);
    // The smaller of the flexural and torsional stresses gives the larger λc, so the weaker mode
    // sets Fn.
    const double lc = std::sqrt(Fy / std::min(Fef, h.sigmaT));
    // At λc = 1.5 both branches agree closely: 0.658^2.25 ≈ 0.390 and 0.877/2.25 ≈ 0.390.
    h.Fn = lc <= 1.5 ? std::pow(0.658, lc * lc) * Fy : 0.877 / (lc * lc) * Fy;
    // C4.2, compression.
    const Flange f = flange();
    // Critical distortional half-wavelength in compression. It is capped just below by the member
    // length Lm, so a short member uses its own length.
    const double Lcr = std::pow(6 * pi4 * ho * (1 - nu * nu) / (t * t * t) * warp(f), 0.25);
    const double L = std::min(in.Lm, Lcr);
    const double kwe = E * t * t * t / (6 * ho * (1 - nu * nu)), kwg = std::pow(Pi / L, 2) * t * ho * ho * ho / 60;
    const double Fd = (kfe(f, L) + kwe) / (kfg(f, L) + kwg);
    const double Py = A * Fy, Pcrd = A * Fd;
    // Up to λd = √(Py/Pcrd) = 0.561 the full squash load governs; above that the reduction curve
    // in (Pcrd/Py)^0.6 applies.
    const double Pnd = std::sqrt(Py / Pcrd) <= 0.561 ? Py : (1 - 0.25 * std::pow(Pcrd / Py, 0.6)) * std::pow(Pcrd / Py, 0.6) * Py;
    // Local strength uses the engine's effective area at Fn, 12.4, but never more than the gross
    // area. The smaller of local and distortional strength governs.
    h.Pn = std::min(std::min(12.4, A) * h.Fn, Pnd);
    // Lateral-torsional buckling.
    const double Sf = g.WWxg;
    // Method (a) takes the root of the y-flexural stress at lamM times σt. Method (b) uses Iy/2
    // for the compression flange and the depth hg.
    const double Fe = aMethod == 1 ? aCb * h.r0 * A * std::sqrt(pi2 * E / (h.lamM * h.lamM) * h.sigmaT) / Sf
                                   : pi2 * aCb * E * hg * (g.IIyg / 2) / (std::pow(in.KycAI * in.LyAI, 2) * Sf);
    // With Fy = 35 the elastic range ends at Fe ≤ 19.6 and the yield plateau starts at Fe ≥ 97.3.
    // Between these, the inelastic formula gives Fc = Fy exactly at Fe = 2.78·Fy.
    h.Fc = Fe >= 2.78 * Fy ? Fy : Fe <= 0.56 * Fy ? Fe : 10.0 / 9 * Fy * (1 - 10 * Fy / (36 * Fe));
    // Both the gross-modulus products and the engine's effective moduli (Se = 80 at Fc, Sey = 88
    // at Fy) enter the minimum.
    h.Mn = std::min({Sf * h.Fc, Sf * Fy, 80 * h.Fc, 88 * Fy});
    // C3.1.4, distortional in bending, ξweb = 2, β = 1.
    const double LcrB = std::pow(4 * pi4 * ho * (1 - nu * nu) / (t * t * t) * warp(f) + pi4 * std::pow(ho, 4) / 720, 0.25);
    const double Lb = std::min(in.Lm, LcrB), p = Pi / Lb, rr2 = std::pow(Lb / ho, 2);
    const double kweB = E * t * t * t / (12 * (1 - nu * nu)) * (3 / ho + p * p * 19 * ho / 60 + std::pow(p, 4) * ho * ho * ho / 240);
    // The (1 − 2) factors are the stress-gradient terms with ξweb = 2; rr2 = (Lb/ho)² appears in
    // both the numerator and the denominator.
    const double kwgB = ho * t * pi2 / 13440 * ((45360 * (1 - 2) + 62160) * rr2 + 448 * pi2 + (53 + 3 * (1 - 2)) * pi4 / rr2) /
                        (pi4 + 28 * pi2 * rr2 + 420 * rr2 * rr2);
    const double FdB = (kfe(f, Lb) + kweB) / (kfg(f, Lb) + kwgB);
    const double My = Sf * Fy, Mcrd = Sf * FdB;
    // Up to λd = 0.673 the yield moment governs; above that the reduction in √(Mcrd/My) applies.
    h.Mnd = std::sqrt(My / Mcrd) <= 0.673 ? My : (1 - 0.22 * std::sqrt(Mcrd / My)) * std::sqrt(Mcrd / My) * My;
    h.Mn = std::min(h.Mn, h.Mnd);
    return h;
}

} // namespace

TEST(BeamColumnAISI, InteractionByMethodAndFactors)
{
    struct Variant {
        // 0, 1 and 2 select the design format in the order of the factors: ASD, LRFD, LSD.
        std::uint8_t method; // prASDLRFD
        int fe;              // prMethodFe
        int cbMode;
        // Pfactor and Mfactor turn nominal into available strength: 1/Ω for ASD, φ for LRFD and
        // LSD.
        double Pfactor, Mfactor; // Pa = Pn·Pfactor, Ma = Mn·Mfactor
    };
    const Variant variants[] = {
        {0, 1, 1, 1 / 1.8, 1 / 1.67},
        {1, 1, 0, 0.85, 0.90},
        {2, 2, 1, 0.80, 0.90},
    };
    for (const Variant &v : variants) {
        SCOPED_TRACE(int(v.method));
        // The recorder is static and shared, so each variant starts with an empty call list.
        recorder() = Recorder{};
        ScopedScriptedMessages msgs;
        TBeamColumnInput in = baseInput();
        in.CbModeAISI = v.cbMode;
        in.Mmax = in.MA = in.MB = in.MC = 400; // Cb = 12.5/12.5 = 1
        TBeamColumnOptions o = baseOptions(CodeAISI);
        o.prASDLRFD = v.method;
        o.prMethodFe = v.fe;
        TBeamColumnSection s = section();
        TBeamColumnResult r;
        ASSERT_TRUE(BeamColumnChecksAISI({in, o, DesignStrengths(CodeAISI, Fy, 45, 1.05)}, recordingEngine(), s, r));
        // aCb = 1.0 because the equal moments make Cb exactly 1.
        const Hand h = hand(in, 1.0, v.fe);
        EXPECT_NEAR(r.v["Cb"], 1.0, 1e-15);
        EXPECT_NEAR(r.v["FeT"], h.sigmaT, 1e-9 * h.sigmaT);
        EXPECT_NEAR(r.v["FnF_T"], h.Fn, 1e-9);
        EXPECT_NEAR(r.v["Pn"], h.Pn, 1e-6);
        EXPECT_NEAR(r.v["Fn"], h.Fc, 1e-9);
        EXPECT_NEAR(r.v["Mnd"], h.Mnd, 1e-6);
        EXPECT_NEAR(r.v["Mn"], h.Mn, 1e-6);
        // H1.2 is the linear sum of P/Pa and M/Ma, with the load of 60 and the moment of 400.
        EXPECT_NEAR(r.rows[RowAISI_H12].value, 60 / (h.Pn * v.Pfactor) + 400 / (h.Mn * v.Mfactor), 1e-9);
        EXPECT_TRUE(r.DistortionalBending);
        // The effective area at Fn, then bending at Fy, Fc and Fy.
        const auto names = recorder().names();
        // Five engine calls per run; the stress of the second call is not checked here.
        ASSERT_EQ(names.size(), 5u);
        EXPECT_EQ(recorder().calls[0].args[4], h.Fn);
        EXPECT_EQ(recorder().calls[2].args[4], Fy);
        EXPECT_EQ(recorder().calls[3].args[4], h.Fc);
        EXPECT_EQ(recorder().calls[4].args[4], Fy);
    }
    // Cleared again so the recorded calls do not carry into later tests.
    recorder() = Recorder{};
}

TEST(BeamColumnAISI, CbHolesAndQuestions)
{
    const TDesignStrengths st = DesignStrengths(CodeAISI, Fy, 45, 1.05);
    {
        // C3.1.2.1: Cb = 12.5·Mmax/(2.5·Mmax + 3·MA + 4·MB + 3·MC).
        recorder() = Recorder{};
        TBeamColumnInput in = baseInput();
        in.CbModeAISI = 0;
        in.Mmax = 400;
        in.MA = 100;
        in.MB = 200;
        in.MC = 300;
        TBeamColumnSection s = section();
        TBeamColumnResult r;
        ASSERT_TRUE(BeamColumnChecksAISI({in, baseOptions(CodeAISI), st}, recordingEngine(), s, r));
        // 12.5·400 / (1000 + 300 + 800 + 900) = 5000/3000 ≈ 1.667.
        EXPECT_DOUBLE_EQ(r.v["Cb"], 12.5 * 400 / (2.5 * 400 + 300 + 800 + 900));
    }
    {
        // Holes along the member: n = KxLx/s whole, flag when n·dh/min(KxLx, KyLy) > 0.015.
        for (double spacing : {100.0, 150.0}) {
            recorder() = Recorder{};
            ScopedScriptedMessages msgs;
            TBeamColumnInput in = baseInput();
            in.prHolesAISI = true;
            in.HoleDataAISI.DDh = 0.75;
            // Both ratios imply min(KxLx, KyLy) = 150, and n = 300/s. The limit is strict: 0.015
            // itself sets no flag.
            in.HoleDataAISI.SSh = spacing; // n = 3: 0.015 (no flag); n = 2: 0.01
            TBeamColumnSection s = section();
            TBeamColumnResult r;
            ASSERT_TRUE(BeamColumnChecksAISI({in, baseOptions(CodeAISI), st}, recordingEngine(), s, r));
            EXPECT_FALSE(r.HoleFlagAISI);
            // Argument 0 of the uniform-compression AISI call is the hole flag passed to the
            // engine.
            EXPECT_EQ(recorder().calls[0].args[0], 0);
            // Without the flag no question is asked.
            EXPECT_TRUE(msgs.boxes.shown().isEmpty());
        }
        recorder() = Recorder{};
        ScopedScriptedMessages msgs;
        msgs.boxes.enqueue(MsgResult::Yes);
        TBeamColumnInput in = baseInput();
        in.prHolesAISI = true;
        in.HoleDataAISI.DDh = 1.0;
        in.HoleDataAISI.SSh = 50; // n = 6: 0.04; web 19/0.2 = 95 > 70 asks
        TBeamColumnSection s = section();
        TBeamColumnResult r;
        ASSERT_TRUE(BeamColumnChecksAISI({in, baseOptions(CodeAISI), st}, recordingEngine(), s, r));
        EXPECT_TRUE(r.HoleFlagAISI);
        // With the flag set, the engine receives it and the hole count n = 6.
        EXPECT_EQ(recorder().calls[0].args[0], 1);
        EXPECT_EQ(recorder().calls[0].args[1], 6);
        // The single question is answered Yes from the queue, so the run continues.
        ASSERT_EQ(msgs.boxes.shown().size(), 1u);
        EXPECT_TRUE(msgs.boxes.shown()[0].text.startsWith(QStringLiteral("Calculation of Ae. Web with hole. Width-to-thickness")));
    }
    {
        // a/ri above half the governing slenderness asks; No ends the run.
        recorder() = Recorder{};
        ScopedScriptedMessages msgs;
        msgs.boxes.enqueue(MsgResult::No);
        TBeamColumnInput in = baseInput();
        // A spacing of 140 puts a/ri above the limit; the queued No stops the run before any
        // engine call.
        in.FastSpacingContBuildUp = 140;
        TBeamColumnSection s = section();
        TBeamColumnResult r;
        EXPECT_FALSE(BeamColumnChecksAISI({in, baseOptions(CodeAISI), st}, recordingEngine(), s, r));
        ASSERT_EQ(msgs.boxes.shown().size(), 1u);
        EXPECT_TRUE(msgs.boxes.shown()[0].text.startsWith(QStringLiteral("Intermediate fastener spacing")));
        EXPECT_TRUE(recorder().calls.empty());
    }
    {
        // Continuously restrained: Lm reported as the critical length in bending.
        recorder() = Recorder{};
        TBeamColumnInput in = baseInput();
        // With continuous restraint, the reported Lm is compared with the uncapped bending
        // critical length LcrB.
        in.prContiRestrDistortion = true;
        TBeamColumnSection s = section();
        TBeamColumnResult r;
        ASSERT_TRUE(BeamColumnChecksAISI({in, baseOptions(CodeAISI), st}, recordingEngine(), s, r));
        const Flange f = flange();
        const double LcrB = std::pow(4 * pi4 * hg * (1 - nu * nu) / (t * t * t) * warp(f) + pi4 * std::pow(hg, 4) / 720, 0.25);
        EXPECT_NEAR(r.v["Lm"], LcrB, 1e-9);
    }
    recorder() = Recorder{};
}
