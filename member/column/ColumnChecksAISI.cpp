// Column checks by AISI S100: flexural, torsional and torsional-flexural
// buckling (E2, E3), the built-up member (I1.2), holes along the member
// (Appendix 1), distortional buckling (E4) and the interaction with the
// moment of the shifted centroid (H1.2). No coefficient library here.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "column/ColumnChecks.h"
#include "column/ColumnTexts.h"
#include "common/AisiCompression.h"
#include "common/AisiDistortional.h"
#include "common/MemberQuestions.h"
#include "common/WidthThicknessLimits.h"
#include "section/EngineProcedures.h"
#include "widgets/EngineMessages.h"
#include "widgets/MessageBoxes.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Nu = 0.3;
constexpr double NoShift = 0.001; // cm
// AISI S100 E1: compression Ωc 1.80, φc 0.85 (LRFD), 0.80 (LSD);
// F1: bending Ωb 1.67, φb 0.90.
constexpr TAisiFactors Compression{1.80, 0.85, 0.80};
// Bending uses 0.90 for both LRFD and LSD, while compression has 0.85 and 0.80.
constexpr TAisiFactors Bending{1.67, 0.90, 0.90};
// Appendix 1 1.1.1: holes count when n·dh/L exceeds this.
constexpr double HoleShare = 0.015;

// AISI S100 F2.1: the critical stress Fc of lateral-torsional buckling from Fe.
double criticalStress(double aFe, double aFy)
{
    // The result falls in one of three ranges. With fy = 35: Fe ≥ 97.3 gives 35. Fe = 50 gives
    // 10/9·35·(1 − 350/1800) ≈ 31.33. Fe ≤ 19.6 returns Fe unchanged.
    if (aFe >= 2.78 * aFy)
        return aFy;
    if (aFe > 0.56 * aFy)
        return 10.0 / 9.0 * aFy * (1.0 - 10.0 * aFy / (36.0 * aFe));
    return aFe;
}

// Appendix 1 1.1.1: the web-hole questions; false at No or Cancel.
bool holeQuestions(const TColumnContext &c, double aW)
{
    const double t = c.t, d = c.in.DDh, s = c.in.SSh;
    QStringList q;
    // TypeHole 0 checks the limits relative to the web flat width aW. Any other type checks fixed
    // limits on spacing, hole size, LLh and depth ratio. Each failed limit adds one question to
    // the list.
    if (c.o.TypeHole == 0) {
        if (aW / t > 70)
            q << ColumnTexts::holeWidthRatio();
        if (d / aW > 0.5)
            q << ColumnTexts::holeDepthRatio();
        if (s < aW / 2.0 || s < 3.0 * d)
            q << ColumnTexts::holeDistance();
    } else {
        const double hg = c.p.SingleDouble == 2 ? c.p.Double.hg : c.p.Single.hg;
        if (s < 61.0)
            q << ColumnTexts::holeDistance();
        if (d > 6.35)
            q << ColumnTexts::holeSize();
        if (c.o.LLh > 11.4)
            q << ColumnTexts::holeSize();
        if (d / hg > 0.5)
            q << ColumnTexts::holeHeightRatio();
    }
    return AskAllToContinue(q);
}

} // namespace

bool ColumnChecksAISI(const TColumnContext &c, TColumnResult &r)
{
    TColumnSection &sec = r.sec;
    TReportValues &v = r.v;
    const TEngineProcedures &engine = c.engine;
    const double N = c.in.N, E = c.o.ModulusE, G = c.o.ModulusG, fy = c.s.fy, t = c.t;
    const bool dbl = sec.Double;
    const TProfileType type = c.p.Type;
    // The method chosen here decides later whether AisiAvailable and AisiFactor apply Ω or φ.
    r.AisiMethod = AisiMethodOf(c.o.prASDLRFD);
    // A1.
    if (type != TProfileType::Channel && type != TProfileType::LippedChannelFlate &&
        type != TProfileType::DoubleChannelFlate && type != TProfileType::DoubleLippedChannelFlate) {
        ShowMessage(ColumnTexts::typeNotImplemented());
        return false;
    }
    const bool lipped = type == TProfileType::LippedChannelFlate || type == TProfileType::DoubleLippedChannelFlate;
    // A2: AISI S100 B4.1.
    const TColumnDimensions &dim = sec.Dim;
    // The ratios are built from the flat widths over the core thickness t; the third entry is 0.
    if (!AskAllToContinue(WidthThicknessQuestionsAISI(type, {dim.bflat / t, dim.cflat / t, 0, dim.hflat / t})))
        return false;

    const double kxLx = c.in.Kx * c.in.Lx, kyLy = c.in.Ky * c.in.Ly, ktLt = c.in.Kt * c.in.Lt;
    v.set("Nc", N), v.set("fy", fy), v.set("KxcAI", c.in.Kx), v.set("KycAI", c.in.Ky), v.set("KtAI", c.in.Kt);
    v.set("LxAI", c.in.Lx), v.set("LyAI", c.in.Ly), v.set("LtAI", c.in.Lt);
    // NumberHoles stays 0 unless holesAlong runs with HolesAISI set.
    THoleDataAISI holes{c.o.TypeHole, c.in.DDh, c.o.LLh, c.in.SSh, 0};
    bool holeFlag = false;
    double anh = 0;
    // A4: holes along the member, AISI S100 Appendix 1 1.1.1.
    const auto holesAlong = [&](double aAg, double aW, int aWebs) {
        if (!c.in.HolesAISI)
            return true;
        const double lmax = kxLx > kyLy ? kxLx : kyLy;
        holes.NumberHoles = static_cast<int>(std::trunc(kxLx / c.in.SSh));
        holeFlag = holes.NumberHoles * c.in.DDh / lmax > HoleShare;
        if (holeFlag && !holeQuestions(c, aW))
            return false;
        anh = aAg - aWebs * t * c.in.DDh;
        return true;
    };

    // These values are kept outside the branches because the distortional and H1.2 steps below
    // reuse ag, r0, sigmaT and lambdaX.
    double ag = 0, fn = 0, r0 = 0, sigmaT = 0, lambdaX = 0;
    if (!dbl) {
        // A3: AISI S100 E2, E2.2; effective area at Fn, E3.
        const TGrossSectionPropertiesSingle &g = sec.Gross.Single;
        ag = g.AAg;
        lambdaX = kxLx / g.iiixg;
        const double lambdaY = kyLy / g.iiiyg;
        const double lambdaMax = lambdaX > lambdaY ? lambdaX : lambdaY;
        const double fef = AisiSigmaE(E, lambdaMax);
        // x0 is the shear-centre offset with its sign reversed. r0 is the polar radius about the
        // shear centre, and β = 1 − (x0/r0)² couples flexural and torsional buckling.
        const double x0 = -g.XXci;
        r0 = std::sqrt(x0 * x0 + g.iiixg * g.iiixg + g.iiiyg * g.iiiyg);
        const double beta = 1.0 - (x0 / r0) * (x0 / r0);
        sigmaT = AisiSigmaT(ag, r0, E, G, g.IIt, g.IIw, ktLt);
        const double feFT = AisiFeTorsionalFlexural(AisiSigmaE(E, lambdaX), sigmaT, beta);
        // Fn follows from the smaller of the flexural Fe (larger slenderness) and the
        // torsional-flexural Fe.
        fn = AisiFn(fy, std::min(fef, feFT));
        v.set("LambdaX", lambdaX), v.set("LambdaY", lambdaY), v.set("LambdaMax", lambdaMax);
        v.set("Fef", fef), v.set("FeFT", feFT), v.set("FnF_FT", fn), v.set("Ag", ag);
        if (type != TProfileType::LippedChannelFlate)
            return false;
        if (!holesAlong(ag, dim.hflat, 1))
            return false;
        // A5: effective area at Fn.
        sec.SigmaComEd = fn;
        // The refusal flag is cleared first so that EngineRefused reports only this engine call.
        ClearEngineRefused();
        engine.LippedChannelFullEffSectionUniformCompAISI(&c.p.Single, holeFlag ? 1 : 0, &holes, E, Nu, fn, c.p.Tcoat,
                                                          &sec.Gross.Single, &sec.EffGeomSingle, &sec.FullyEffective,
                                                          &sec.EffWork.Single);
        if (EngineRefused())
            return false;
        const double aeffFs = sec.EffWork.Single.AAeff;
        // The signed shift eeNx decides at the compression rows whether the H1.2 interaction is
        // needed, and its sign picks the compressed side there.
        v.set("AeffFs", aeffFs), v.set("eNN", std::fabs(sec.EffWork.Single.eeNx));
        v.set("eNNsigned", sec.EffWork.Single.eeNx);
        engine.LippedChannelTransformCAISI(&sec.EffGeomSingle, &sec.Draw.Eff.LippedChannelFlate,
                                           &sec.Draw.Add.LippedChannelFlate);
        // Taking the minimum caps the nominal strength at Ag·Fn when the effective area comes out
        // above the gross area.
        v.set("PncF_FT", std::min(aeffFs * fn, ag * fn));
    } else {
        // A7: AISI S100 I1.2, E2 and E3.
        const TGrossSectionPropertiesDouble &g = sec.Gross.Double;
        ag = g.AAg;
        lambdaX = kxLx / g.iiixg;
        const double lambdaY = kyLy / g.iiiyg;
        const double lambdaMax = lambdaX > lambdaY ? lambdaX : lambdaY;
        double fef = AisiSigmaE(E, lambdaMax);
        const double a = c.in.FastSpacing;
        const double ri = std::min(sec.rx1, sec.ry1);
        // The modified slenderness of the built-up member is checked against the fastener spacing.
        // For example, λy 60 with a/ri 40 gives √(3600 + 1600) ≈ 72.1. Half of that, 36.06, is
        // below 40, so the spacing question is asked.
        const double klrm = std::sqrt(lambdaY * lambdaY + (a / ri) * (a / ri)); // I1.2-1
        const double governing = std::max(klrm, lambdaMax);
        if (governing / 2.0 < a / ri && !AskToContinue(ColumnTexts::builtUpSpacing()))
            return false;
        // The flexural Fe is recomputed only when the modified slenderness governs.
        if (governing > lambdaMax)
            fef = AisiSigmaE(E, governing);
        // For the double section r0 has no x0 term, and its torsional Fe is compared directly with
        // the flexural Fe, with no β coupling.
        r0 = std::sqrt(g.iiixg * g.iiixg + g.iiiyg * g.iiiyg);
        const double feT = AisiSigmaT(ag, r0, E, G, g.IIt, g.IIw, ktLt);
        const double fe = fef > feT ? feT : fef;
        fn = AisiFn(fy, fe);
        v.set("LambdaX", lambdaX), v.set("LambdaY", lambdaY), v.set("LambdaMax", lambdaMax);
        v.set("Fef", fef), v.set("FeT", feT), v.set("FnF_FT", fn), v.set("Ag", ag);
        if (type != TProfileType::DoubleLippedChannelFlate)
            return false;
        // The web flat depth hg − 2·tg − 2·r is used, with two webs each losing one hole in anh.
        if (!holesAlong(ag, c.p.Double.hg - 2.0 * c.p.Double.tg - 2.0 * c.p.Double.r, 2))
            return false;
        // A8.
        sec.SigmaComEd = fn;
        ClearEngineRefused();
        engine.DoubleLippedChannelFullEffSectionUniformCompAISI(&c.p.Double, holeFlag ? 1 : 0, &holes, E, Nu, fn,
                                                                c.p.Tcoat, &sec.EffGeomDouble, &sec.Gross.Double,
                                                                &sec.FullyEffective, &sec.Eff.Double);
        if (EngineRefused())
            return false;
        const double aeffFd = sec.Eff.Double.AAeff;
        v.set("AeffFd", aeffFd);
        engine.DoubleLippedChannelTransformAISI(&sec.EffGeomDouble, &sec.Draw.Eff.DoubleLippedChannelFlate,
                                                &sec.Draw.Add.DoubleLippedChannelFlate);
        v.set("PncF_T", std::min(aeffFd * fn, ag * fn));
    }
    r.HoleFlagAISI = holeFlag;
    r.HoleDataAISI = holes;

    // A9: distortional buckling, AISI S100 E4.
    double pnd = 1.0e8;
    if (lipped) {
        // The flange width is taken less t and the lip less t/2, for the single or double record.
        const double b = dbl ? c.p.Double.bg - c.p.Double.tg : c.p.Single.bg1 - c.p.Single.tg;
        const double d = dbl ? c.p.Double.cg - c.p.Double.tg / 2.0 : c.p.Single.cg1 - c.p.Single.tg / 2.0;
        const double h = dbl ? c.p.Double.hg : c.p.Single.hg;
        const TAisiFlange f = AisiDistortionalFlange(b, d, t);
        const double lcr = AisiDistortionalLcr(f, h, t);
        double lm = c.in.Lm;
        double l = 0;
        // With continuous restraint both the reported Lm and the length used take Lcr. Otherwise
        // the length used is the smaller of Lm and Lcr.
        if (c.in.ContiRestrDistortion)
            lm = l = lcr;
        else
            l = std::min(lm, lcr);
        double tw = t;
        if (c.in.HolesAISI) {
            // This is written after the copy into r.HoleDataAISI, so the local holes keeps the
            // entered LLh. The later bending engine calls, which take r.HoleDataAISI, see DDh
            // instead.
            r.HoleDataAISI.LLh = c.in.DDh;
            // The web thickness is reduced for the holes. For example, LLh/Lcr = 0.1 gives tw =
            // t·∛0.9 ≈ 0.965·t.
            tw = t * std::cbrt(1.0 - r.HoleDataAISI.LLh / lcr);
        }
        const double fd = AisiDistortionalFd(f, h, tw, l, E, G);
        const double py = ag * fy, pcrd = ag * fd;
        // With holes, the net yield capacity anh·fy enters Pnd alongside Py and Pcrd.
        pnd = c.in.HolesAISI ? AisiPndWithHoles(py, pcrd, anh * fy) : AisiPnd(py, pcrd);
        v.set("Lcr", lcr), v.set("Lm", lm), v.set("Fd", fd);
    }
    v.set("Pnd", pnd);

    const double phiOrOmegaC = AisiFactor(Compression, r.AisiMethod);
    // Under ASD the factor is reported as the safety factor SFc; otherwise it is the resistance
    // factor RFc.
    v.set(r.AisiMethod == TAisiMethod::ASD ? "SFc" : "RFc", phiOrOmegaC);
    const double eNN = dbl ? 0.0 : sec.EffWork.Single.eeNx;
    // A double section, or a single one with a shift of at most 0.001 cm, is treated as
    // concentric. Its rows are the compression strength (row 1 single, row 2 double) and, for
    // lipped profiles, the distortional row 3.
    if (dbl || std::fabs(eNN) <= NoShift) {
        // A10.
        if (!dbl) {
            const double pc = AisiAvailable(v["PncF_FT"], Compression, r.AisiMethod);
            v.set("PcF_FT", pc);
            r.rows[1] = StrengthRow(pc);
        } else {
            const double pc = AisiAvailable(v["PncF_T"], Compression, r.AisiMethod);
            v.set("PcF_T", pc);
            r.rows[2] = StrengthRow(pc);
        }
        if (lipped) {
            const double pd = AisiAvailable(pnd, Compression, r.AisiMethod);
            v.set("Pd", pd);
            r.rows[3] = StrengthRow(pd);
        }
        return true;
    }

    // A11: AISI S100 H1.2 with the moment of the shifted centroid.
    const TGrossSectionPropertiesSingle &g = sec.Gross.Single;
    // Below this point only a single section with a shifted centroid remains. Its axial capacity
    // is the smaller of the buckling and distortional strengths.
    const double pn = std::min(v["PncF_FT"], pnd);
    // j uses the averaged widths of the two flanges and the two lips, so unequal flanges are
    // evened out.
    const double j = AisiMonosymmetryJ(c.p.Single.hg - c.p.Single.tg,
                                       (c.p.Single.bg1 + c.p.Single.bg2) / 2.0 - c.p.Single.tg,
                                       (c.p.Single.cg1 + c.p.Single.cg2) / 2.0 - c.p.Single.tg / 2.0, t, g.IIyg,
                                       g.XXci);
    const std::uint8_t hf = holeFlag ? 1 : 0;
    TEffGeometryLippedChannel scratch{};
    TEffSectionPropertiesSingle &bend = sec.EffBend.Single;
    TGrossSectionPropertiesSingle grossBend{};
    ClearEngineRefused();
    double cs = 0, sf = 0;
    // The sign of the shift picks the compressed side. Negative means the lips are compressed, so
    // Cs is −1 with the right-side gross modulus. Otherwise the web is compressed, so Cs is +1
    // with the left-side modulus.
    if (eNN < 0) {
        engine.LippedChannelFullEffSectionBendYcomprLipAISI(&c.p.Single, hf, &r.HoleDataAISI, E, Nu, fy, c.p.Tcoat,
                                                            &grossBend, &scratch, &sec.FullyEffective, &bend);
        cs = -1.0, sf = g.WWygright;
    } else {
        engine.LippedChannelFullEffSectionBendYcomprWebAISI(&c.p.Single, hf, &r.HoleDataAISI, E, Nu, fy, c.p.Tcoat,
                                                            &grossBend, &scratch, &sec.FullyEffective, &bend);
        cs = 1.0, sf = g.WWygleft;
    }
    if (EngineRefused())
        return false;
    // AISI S100 F3.1: Se of the effective section at first yield, the modulus
    // at the fibre that reaches Fy first. Both runs put F = Fy at the lip side
    // (the lips' outer face, compressed or in tension), so Se is the lip-side
    // modulus Iyeff/XXrighteff; with the lips compressed the effective
    // centroid lies towards the web and that fibre is the farther one.
    const double se = bend.WWyrighteff;
    const double sigmaEx = AisiSigmaE(E, lambdaX);
    constexpr double Ctf = 1.0;
    // AISI S100 F2.1: Fe of the singly-symmetric section bent about the centroidal
    // axis perpendicular to its axis of symmetry (Cs, CTF, j).
    const double fe = cs * ag * sigmaEx * (j + cs * std::sqrt(j * j + r0 * r0 * sigmaT / sigmaEx)) / (Ctf * sf);
    const double fc = criticalStress(fe, fy);
    // Mne is capped at the smaller gross modulus at yield.
    const double mne = std::min(sf * fc, std::min(g.WWygleft, g.WWygright) * fy);
    // A second engine pass at Fc gives the effective moduli for Sc; the first pass at fy supplied
    // Se.
    if (eNN < 0)
        engine.LippedChannelFullEffSectionBendYcomprLipAISI(&c.p.Single, hf, &r.HoleDataAISI, E, Nu, fc, c.p.Tcoat,
                                                            &grossBend, &scratch, &sec.FullyEffective, &bend);
    else
        engine.LippedChannelFullEffSectionBendYcomprWebAISI_(&c.p.Single, hf, &r.HoleDataAISI, E, Nu, fc, c.p.Tcoat,
                                                             &grossBend, &scratch, &sec.FullyEffective, &bend);
    if (EngineRefused())
        return false;
    // Sc is the smaller of the two effective moduli at Fc.
    const double sc = bend.WWylefteff <= bend.WWyrighteff ? bend.WWylefteff : bend.WWyrighteff;
    const double mnl = std::min(sc * fc, se * fy);
    const double mn = std::min(mne, mnl);
    // The bending moment comes only from the centroid shift: |eNN|·N.
    const double m = std::fabs(eNN) * N;
    const double pa = AisiAvailable(pn, Compression, r.AisiMethod);
    const double ma = AisiAvailable(mn, Bending, r.AisiMethod);
    v.set(r.AisiMethod == TAisiMethod::ASD ? "SFb" : "RFb", AisiFactor(Bending, r.AisiMethod));
    v.set("P_", N), v.set("M_", m), v.set("Pa", pa), v.set("Ma", ma), v.set("Sf", sf), v.set("Fn", fc);
    v.set("Mne", mne), v.set("Sc", sc), v.set("Se", se), v.set("Mnl", mnl), v.set("Mn", mn), v.set("j", j);
    // Each individual ratio above 1 asks its own question with the same text; No or Cancel ends
    // the run.
    if (N / pa > 1 && !AskToContinue(ColumnTexts::individualRatio()))
        return false;
    if (m / ma > 1 && !AskToContinue(ColumnTexts::individualRatio()))
        return false;
    // Row 4 holds the linear sum. For example, N/Pa 0.6 plus M/Ma 0.3 gives 0.9.
    r.rows[4] = RatioRow(N / pa + m / ma, {pa, ma});
    return true;
}
