// The worked example of an effective section: a slender lipped channel in
// uniform compression by EN 1993-1-3, whose web, flanges and edge
// stiffeners are all reduced, worked by hand from EN 1993-1-5 4.4 and
// EN 1993-1-3 5.5.3, with the shift of the effective centroid.
#include "VerificationKit.h"

#include <algorithm>
#include <cmath>

#include "SectionCalculation.h"
#include "common/DesignCodes.h"
#include "model/CurrentProfileWork.h"
#include "model/ProgramState.h"

namespace verification {

namespace {

// Swaps every period in the string for a comma to give the Russian form of a number. Because it
// changes all dots, pass it only text whose periods are decimal separators, such as the formatted
// numbers used here.
QString ru(QString aText) { return aText.replace('.', ','); }

// EN 1993-1-5 (4.2), (4.3): ρ of an internal element (ψ = 1) or an outstand.
double RhoInternal(double aLambda) { return aLambda <= 0.673 ? 1.0 : std::min(1.0, (aLambda - 0.22) / (aLambda * aLambda)); }
// Both factors are 1 up to their limit slenderness and are capped at 1 above it. For example, λ =
// 1.0 gives (1 − 0.22)/1 = 0.78 for an internal element and (1 − 0.188)/1 = 0.812 for an outstand.
double RhoOutstand(double aLambda) { return aLambda <= 0.748 ? 1.0 : std::min(1.0, (aLambda - 0.188) / (aLambda * aLambda)); }
// EN 1993-1-3 (5.12a–c).
double ChiD(double aLambdaD)
{
    // There are three branches: 1 up to λd = 0.65, the linear line below 1.38, and 0.66/λd from
    // 1.38 on. For example, λd = 1.0 takes the middle branch and gives 1.47 − 0.723 = 0.747.
    return aLambdaD <= 0.65 ? 1.0 : aLambdaD < 1.38 ? 1.47 - 0.723 * aLambdaD : 0.66 / aLambdaD;
}

// One pass of the edge stiffener (EN 1993-1-3 5.5.3.2(3)–(7), Figure 5.8)
// with its bend as the program models it: the flat flange part b_e2 − δ
// next to the bend, the bend (a quarter circle of radius r_m) and the flat
// lip part c_eff − δ; b1 from the web's centre line, ȳ from the flange's.
struct TStiffenerPass {
    // be2 and ceff are the widths this pass was given. The other members are what StiffenerPass
    // derives from them, in cm and kN, in the order they are computed: area, centroid distances,
    // second moment, spring, critical stress, slenderness and reduction.
    double be2, ceff, As, b1, ys, Is, K, sigmaCr, lambdaD, chiD;
};

// The stiffener is treated as a thin line of thickness t made of three straight or curved pieces.
// Areas and moments are lengths times t, and t and Nu come from the slender namespace. The pass
// assumes be2 and ceff each exceed delta, so that both flat pieces have a positive length. aE and
// aF are the modulus and plate stress of the chosen code, so one routine serves both EC3 and the
// SP codes.
TStiffenerPass StiffenerPass(double be2, double ceff, double bcl, double hw, double rm, double delta, double aE, double aF)
{
    using namespace slender;
    TStiffenerPass s{};
    s.be2 = be2;
    s.ceff = ceff;
    // lf and lc are the flat lengths once the part δ lying in the bend is removed. arc is the
    // quarter-circle length. k is how far the bend's centroid sits inside the crossing of the
    // centre lines: the circle's centre lies rm inside, and the arc centroid lies 2rm/π back from
    // it.
    const double lf = be2 - delta, lc = ceff - delta, arc = Pi / 2 * rm, k = rm * (1 - 2 / Pi);
    s.As = t * (lf + arc + lc);
    // This is a length-weighted mean of distances from the web's centre line. The flange flat's
    // midpoint lies at bcl − rm − lf/2, the bend at bcl − k, and the lip, which runs along x =
    // bcl, at bcl.
    s.b1 = t * (lf * (bcl - rm - lf / 2) + arc * (bcl - k) + lc * bcl) / s.As;
    // The distance is measured from the flange's centre line. The flange flat lies on it and adds
    // nothing. The bend sits at k, and the lip flat's midpoint at rm + lc/2, since the lip starts
    // where the bend ends.
    s.ys = t * (arc * k + lc * (rm + lc / 2)) / s.As;
    // This is a parallel-axis sum about the stiffener's centroid. The flange flat contributes only
    // its offset term, since its own thin-plate term is neglected. The bend contributes its own
    // term about its centroid plus its offset (k − ȳ). The lip contributes its own lc³/12 plus its
    // offset.
    s.Is = t * (lf * s.ys * s.ys + rm * rm * rm * (Pi / 4 - 2 / Pi) + arc * (k - s.ys) * (k - s.ys) + lc * lc * lc / 12
                + lc * (rm + lc / 2 - s.ys) * (rm + lc / 2 - s.ys));
    // This is EN 1993-1-3 (5.10b) with b2 = b1 and kf = 1, as both flanges are in compression. The
    // denominator therefore collapses to b1²·hw + b1³ + 0.5·b1²·hw.
    s.K = aE * t * t * t / (4 * (1 - Nu * Nu)) / (s.b1 * s.b1 * hw + s.b1 * s.b1 * s.b1 + 0.5 * s.b1 * s.b1 * hw);
    s.sigmaCr = 2 * std::sqrt(s.K * aE * s.Is) / s.As;
    // The slenderness compares the plate stress aF (f_y or R_y), not the yield strength, with
    // σcr,s. This keeps the SP runs at R_y throughout.
    s.lambdaD = std::sqrt(aF / s.sigmaCr);
    s.chiD = ChiD(s.lambdaD);
    return s;
}

} // namespace

// Returns one function-local static drawing that lives for the whole program and is built on first
// use. SectionEffective refills it on every EC3 run, so callers see the drawing of the last EC3
// run.
TGeometry4Draw &SlenderDrawing()
{
    static TGeometry4Draw records;
    return records;
}

// Builds the profile from the slender namespace's dimensions hg, tg, bg, cg and r. The label text
// is fixed and is not derived from those values.
TProfile SlenderProfile()
{
    using namespace slender;
    return LippedChannelProfile(QStringLiteral("C 200×60×20×1.5"), hg, tg, bg, cg, r);
}

// The slender channel's effective section in uniform compression by hand
// (EN 1993-1-5 4.4, EN 1993-1-3 5.5.3): under EC3 at f_y with E = 21000,
// under the SP codes at R_y with E = 20600. Writes its steps into x.
TSlenderHand SlenderEffectiveByHand(TVerificationExample &x, bool ec3)
{
    using namespace slender;
    // E and the stress of the plates: f_y under EC3; R_y = R_yn/γ_m under the SP codes (γ_m = 1.05 for this steel).
    const double Ec = ec3 ? E : ESp, f = ec3 ? fy : fy / 1.05;
    // For the stated channel, r = t = 0.15 cm gives rm = 0.225 cm.
    const double rm = r + t / 2;
    // Since tan 45° = 1, the value passed is rm·(1 − sin 45°), matching the printed formula. For
    // rm = 0.225 this gives gr = 0.225·0.29289 ≈ 0.0659 cm. The value returned by step feeds the
    // later steps.
    const double gr = step(x, {"EN 1993-1-3 (5.1d): corner width of a 90° bend, r<sub>m</sub> = r + t/2",
                               "EN 1993-1-3 (5.1d): ширина угла гиба 90°, r<sub>m</sub> = r + t/2"},
                           QStringLiteral("g<sub>r</sub> = r<sub>m</sub>·(tan 45° − sin 45°) = %1·0.29289").arg(n4(rm)),
                           rm * (1 - std::sin(Pi / 4)), QStringLiteral("cm"));
    // These are centre-line dimensions. The web and flange run between the centre lines of the
    // opposite walls, so each loses a full t. The lip loses only t/2. For the stated channel: hw =
    // 19.85, bcl = 5.85, ccl = 1.925 cm.
    const double hw = hg - t, bcl = bg - t, ccl = cg - t / 2;
    // The web has a bend at each end, so it loses 2·gr: 19.85 − 0.1318 ≈ 19.718 cm.
    const double hp = step(x, {"Notional width of the web; centre-line height h<sub>w</sub> = h − t = " + n4(hw) + " cm",
                               "Условная ширина стенки; высота по срединной линии h<sub>w</sub> = h − t = " + ru(n4(hw)) + " см"},
                           QStringLiteral("h<sub>p</sub> = h<sub>w</sub> − 2·g<sub>r</sub>"), hw - 2 * gr, QStringLiteral("cm"));
    // A flange also has two bends, so for the stated channel bp ≈ 5.85 − 0.1318 = 5.718 cm.
    const double bp = step(x, {"Notional width of a flange, b = b<sub>f</sub> − t = " + n4(bcl) + " cm",
                               "Условная ширина полки, b = b<sub>f</sub> − t = " + ru(n4(bcl)) + " см"},
                           QStringLiteral("b<sub>p</sub> = b − 2·g<sub>r</sub>"), bcl - 2 * gr, QStringLiteral("cm"));
    // A lip has a bend only at its root, so it loses a single gr: cp ≈ 1.925 − 0.0659 = 1.859 cm.
    const double cp = step(x, {"Notional width of a lip, c = c<sub>f</sub> − t/2 = " + n4(ccl) + " cm",
                               "Условная ширина отгиба, c = c<sub>f</sub> − t/2 = " + ru(n4(ccl)) + " см"},
                           QStringLiteral("c<sub>p</sub> = c − g<sub>r</sub>"), ccl - gr, QStringLiteral("cm"));
    const QString fs = ec3 ? QStringLiteral("f<sub>y</sub>") : QStringLiteral("R<sub>y</sub>");
    // This step only records R_y in the steps. f already holds fy/1.05 for the SP codes.
    if (!ec3)
        step(x, {"Design strength", "Расчётное сопротивление"}, QStringLiteral("R<sub>y</sub> = R<sub>yn</sub>/γ<sub>m</sub> = 35/1.05"), f,
             QStringLiteral("kN/cm²"));
    // With E = 21000 and ν = 0.3, σE = 9.8696·21000/10.92 ≈ 18980 kN/cm².
    const double sigmaE = step(x, {"EN 1993-1-5 4.4(2), Annex A: σ<sub>cr</sub> = k<sub>σ</sub>·σ<sub>E</sub>·(t/b<sub>p</sub>)², λ<sub>p</sub> = √(" + fs + "/σ<sub>cr</sub>)",
                                   "EN 1993-1-5 4.4(2), прил. A: σ<sub>cr</sub> = k<sub>σ</sub>·σ<sub>E</sub>·(t/b<sub>p</sub>)², λ<sub>p</sub> = √(" + fs + "/σ<sub>cr</sub>)"},
                               QStringLiteral("σ<sub>E</sub> = π²·E/(12·(1 − ν²))"), Pi * Pi * Ec / (12 * (1 - Nu * Nu)), QStringLiteral("kN/cm²"));
    // The lambda combines σcr = k·σE·(t/b)² with λ = √(f/σcr), which equals (b/t)·√(f/(k·σE)) as
    // the captions print it. It captures f, sigmaE and t, so every element is taken at the same
    // stress.
    const auto lambdaP = [&](double b, double k) { return std::sqrt(f / (k * sigmaE * (t / b) * (t / b))); };
    // The web.
    const double lw = step(x, {"Web, internal element, ψ = 1, k<sub>σ</sub> = 4, EN 1993-1-5 4.4(2)",
                               "Стенка, внутренний элемент, ψ = 1, k<sub>σ</sub> = 4, EN 1993-1-5 4.4(2)"},
                           QStringLiteral("λ<sub>p,w</sub> = (h<sub>p</sub>/t)·√(%1/(4·σ<sub>E</sub>))").arg(fs), lambdaP(hp, 4), QString());
    // RhoInternal also covers λ ≤ 0.673 by returning 1; the printed formula is the branch above
    // that limit. For the EC3 web, λ ≈ 131.45·√(35/75920) ≈ 2.82, which gives ρ ≈ (2.82 −
    // 0.22)/2.82² ≈ 0.327.
    const double rw = step(x, {"EN 1993-1-5 (4.2), λ<sub>p</sub> > 0.673", "EN 1993-1-5 (4.2), λ<sub>p</sub> > 0,673"},
                           QStringLiteral("ρ<sub>w</sub> = (λ<sub>p,w</sub> − 0.22)/λ<sub>p,w</sub>²"), RhoInternal(lw), QString());
    // With ψ = 1, the effective width is split equally between the two ends of the web. For the
    // EC3 web this gives 0.5·0.327·19.718 ≈ 3.22 cm each.
    const double he = step(x, {"EN 1993-1-5 Table 4.1: two equal effective parts of the web",
                               "EN 1993-1-5 табл. 4.1: две равные эффективные части стенки"},
                           QStringLiteral("h<sub>e1</sub> = h<sub>e2</sub> = 0.5·ρ<sub>w</sub>·h<sub>p</sub>"), 0.5 * rw * hp, QStringLiteral("cm"));
    // The flanges and the lips, first pass at fy.
    const double lf = step(x, {"Flange, internal element, k<sub>σ</sub> = 4", "Полка, внутренний элемент, k<sub>σ</sub> = 4"},
                           QStringLiteral("λ<sub>p,f</sub> = (b<sub>p</sub>/t)·√(%1/(4·σ<sub>E</sub>))").arg(fs), lambdaP(bp, 4), QString());
    // For the EC3 flange, bp/t ≈ 38.12 gives λ ≈ 0.82 and ρ ≈ 0.893.
    const double rf = step(x, {"EN 1993-1-5 (4.2)", "EN 1993-1-5 (4.2)"},
                           QStringLiteral("ρ<sub>f</sub> = (λ<sub>p,f</sub> − 0.22)/λ<sub>p,f</sub>²"), RhoInternal(lf), QString());
    // be1 and be2 are equal in the first pass. be1, at the web side, keeps this value for good,
    // while be2 is passed to the stiffener and recomputed in the later passes.
    const double be1 = step(x, {"Effective parts of a flange (b<sub>e2</sub> belongs to the edge stiffener)",
                                "Эффективные части полки (b<sub>e2</sub> входит в краевой элемент жёсткости)"},
                            QStringLiteral("b<sub>e1</sub> = b<sub>e2</sub> = 0.5·ρ<sub>f</sub>·b<sub>p</sub>"), 0.5 * rf * bp, QStringLiteral("cm"));
    // Both notional widths are used here, so the ratio already excludes the bends. For the stated
    // channel it is 1.859/5.718 ≈ 0.325.
    const double ratio = cp / bp;
    // Taking the cube root of the square gives (ratio − 0.35)^(2/3). For example, a ratio of 0.5
    // gives 0.5 + 0.83·0.0225^(1/3) ≈ 0.734, while this channel's ratio of 0.325 takes the 0.5
    // branch.
    const double ks = ratio <= 0.35 ? 0.5 : 0.5 + 0.83 * std::cbrt((ratio - 0.35) * (ratio - 0.35));
    // The caption chooses its clause by the same ≤ 0.35 test as ks, so the text always names the
    // branch that produced the value.
    step(x, {ratio <= 0.35 ? QStringLiteral("EN 1993-1-3 (5.13b): k<sub>σ</sub> = 0.5 for c<sub>p</sub>/b<sub>p</sub> ≤ 0.35")
                           : QStringLiteral("EN 1993-1-3 (5.13c): k<sub>σ</sub> = 0.5 + 0.83·∛((c<sub>p</sub>/b<sub>p</sub> − 0.35)²) = ") + n4(ks),
             ratio <= 0.35 ? QStringLiteral("EN 1993-1-3 (5.13b): k<sub>σ</sub> = 0,5 при c<sub>p</sub>/b<sub>p</sub> ≤ 0,35")
                           : QStringLiteral("EN 1993-1-3 (5.13c): k<sub>σ</sub> = 0,5 + 0,83·∛((c<sub>p</sub>/b<sub>p</sub> − 0,35)²) = ") + ru(n4(ks))},
         QStringLiteral("c<sub>p</sub>/b<sub>p</sub>"), ratio, QString());
    // The lip uses ks rather than 4 because it is an outstand. For EC3, λ ≈
    // 12.39·√(35/(0.5·18980)) ≈ 0.753.
    const double ll = step(x, {"Lip, outstand element", "Отгиб, свес"},
                           QStringLiteral("λ<sub>p,c</sub> = (c<sub>p</sub>/t)·√(%1/(k<sub>σ</sub>·σ<sub>E</sub>))").arg(fs), lambdaP(cp, ks), QString());
    const double rl = step(x, {"EN 1993-1-5 (4.3), ρ = 1 when λ<sub>p</sub> ≤ 0.748", "EN 1993-1-5 (4.3), ρ = 1 при λ<sub>p</sub> ≤ 0,748"},
                           QStringLiteral("ρ<sub>c</sub> = (λ<sub>p,c</sub> − 0.188)/λ<sub>p,c</sub>²"), RhoOutstand(ll), QString());
    const double ceff = step(x, {"Effective lip", "Эффективный отгиб"}, QStringLiteral("c<sub>eff</sub> = ρ<sub>c</sub>·c<sub>p</sub>"), rl * cp,
                             QStringLiteral("cm"));
    // The edge stiffener, first pass.
    const double delta = step(x, {"Part of a notional width lying in a bend (the flat part starts r<sub>m</sub> from the crossing of the centre lines)",
                                  "Часть условной ширины, лежащая в гибе (прямой участок начинается в r<sub>m</sub> от пересечения срединных линий)"},
                              QStringLiteral("δ = r<sub>m</sub> − g<sub>r</sub>"), rm - gr, QStringLiteral("cm"));
    // This value is computed here only for the b1 caption. StiffenerPass derives the same value
    // internally.
    const double k = rm * (1 - 2 / Pi);
    // The first pass uses be2 = be1, the even split at full stress, and the lip's ceff at full
    // stress.
    TStiffenerPass s = StiffenerPass(be1, ceff, bcl, hw, rm, delta, Ec, f);
    step(x, {"Area of the edge stiffener, EN 1993-1-3 5.5.3.2(3): flat flange part, bend, flat lip part",
             "Площадь краевого элемента жёсткости, EN 1993-1-3 5.5.3.2(3): прямой участок полки, гиб, прямой участок отгиба"},
         QStringLiteral("A<sub>s</sub> = t·[(b<sub>e2</sub> − δ) + πr<sub>m</sub>/2 + (c<sub>eff</sub> − δ)]"), s.As, QStringLiteral("cm²"));
    step(x, {"Web's centre line to the stiffener's centroid; the centroid of the bend lies k = r<sub>m</sub>·(1 − 2/π) = " + n4(k)
                 + " cm inside the crossing of the centre lines, in both directions",
             "От срединной линии стенки до центра тяжести элемента жёсткости; центр тяжести гиба лежит на k = r<sub>m</sub>·(1 − 2/π) = "
                 + ru(n4(k)) + " см внутрь от пересечения срединных линий по обоим направлениям"},
         QStringLiteral("b<sub>1</sub> = t·[(b<sub>e2</sub> − δ)·(b − r<sub>m</sub> − (b<sub>e2</sub> − δ)/2) + πr<sub>m</sub>/2·(b − k) + (c<sub>eff</sub> − δ)·b]/A<sub>s</sub>"),
         s.b1, QStringLiteral("cm"));
    step(x, {"Stiffener's centroid from the flange's centre line", "Центр тяжести элемента жёсткости от срединной линии полки"},
         QStringLiteral("ȳ = t·[πr<sub>m</sub>/2·k + (c<sub>eff</sub> − δ)·(r<sub>m</sub> + (c<sub>eff</sub> − δ)/2)]/A<sub>s</sub>"), s.ys,
         QStringLiteral("cm"));
    step(x, {"Second moment of the stiffener about its centroid, parallel to the flange (the bend's own term t·r<sub>m</sub>³·(π/4 − 2/π))",
             "Момент инерции элемента жёсткости относительно его центра тяжести, параллельно полке (собственный член гиба t·r<sub>m</sub>³·(π/4 − 2/π))"},
         QStringLiteral("I<sub>s</sub> = t·[(b<sub>e2</sub> − δ)·ȳ² + r<sub>m</sub>³·(π/4 − 2/π) + πr<sub>m</sub>/2·(k − ȳ)² + (c<sub>eff</sub> − δ)³/12 "
                        "+ (c<sub>eff</sub> − δ)·(r<sub>m</sub> + (c<sub>eff</sub> − δ)/2 − ȳ)²]"),
         s.Is, QStringLiteral("cm⁴"));
    step(x, {"Spring stiffness, EN 1993-1-3 (5.10b), both flanges compressed: b<sub>2</sub> = b<sub>1</sub>, k<sub>f</sub> = 1",
             "Жёсткость пружины, EN 1993-1-3 (5.10b), обе полки сжаты: b<sub>2</sub> = b<sub>1</sub>, k<sub>f</sub> = 1"},
         QStringLiteral("K = E·t³/(4·(1 − ν²))/(b<sub>1</sub>²·h<sub>w</sub> + b<sub>1</sub>³ + 0.5·b<sub>1</sub>·b<sub>2</sub>·h<sub>w</sub>·k<sub>f</sub>)"),
         s.K, QStringLiteral("kN/cm²"));
    step(x, {"EN 1993-1-3 (5.15)", "EN 1993-1-3 (5.15)"}, QStringLiteral("σ<sub>cr,s</sub> = 2·√(K·E·I<sub>s</sub>)/A<sub>s</sub>"), s.sigmaCr,
         QStringLiteral("kN/cm²"));
    step(x, {"EN 1993-1-3 (5.12d)", "EN 1993-1-3 (5.12d)"}, QStringLiteral("λ<sub>d</sub> = √(%1/σ<sub>cr,s</sub>)").arg(fs), s.lambdaD, QString());
    const double chi1 = step(x, {"EN 1993-1-3 (5.12b), 0.65 &lt; λ<sub>d</sub> &lt; 1.38: first pass", "EN 1993-1-3 (5.12b), 0,65 &lt; λ<sub>d</sub> &lt; 1,38: первый проход"},
                             QStringLiteral("χ<sub>d</sub> = 1.47 − 0.723·λ<sub>d</sub>"), s.chiD, QString());
    (void)chi1;
    // Further passes, EN 1993-1-3 5.5.3.2(10).
    int passes = 1;
    // history holds each pass's χd in formatted form. The first pass comes first, and each later
    // pass appends one entry, so its length equals passes when the loop ends.
    QStringList history{n4(s.chiD)};
    // Each pass takes the χd of the pass before. It lowers the flange and lip slenderness to
    // λp·√χd and recomputes be2 and c from them, then redoes the whole stiffener. be1 and the web
    // are not recomputed.
    for (;;) {
        const double chi = s.chiD;
        // Because χ ≤ 1, the reduced slenderness never exceeds the first-pass value, so be2 and c
        // can only grow back. For example, χ = 0.7 brings the flange's 0.82 down to about 0.69,
        // where ρ ≈ 0.99.
        const double be2 = 0.5 * std::min(1.0, RhoInternal(lf * std::sqrt(chi))) * bp;
        // The lip keeps the ks found above. Only its slenderness is reduced.
        const double c = RhoOutstand(ll * std::sqrt(chi)) * cp;
        const TStiffenerPass next = StiffenerPass(be2, c, bcl, hw, rm, delta, Ec, f);
        ++passes;
        history << n4(next.chiD);
        // The change is measured relative to the new χd, with a tolerance of 0.1 %, as the note
        // tells the reader.
        const bool settled = std::fabs(next.chiD - chi) / next.chiD < 0.001;
        // s is replaced before the test, so whichever way the loop ends, s holds the last pass
        // computed.
        s = next;
        // passes counts the first pass too. A run that never settles therefore stops after 20
        // passes in all, with the twentieth pass kept.
        if (settled || passes >= 20)
            break;
    }
    step(x, {QStringLiteral("χ<sub>d</sub> of passes 1 to %1 (ρ at λ<sub>p,red</sub> = λ<sub>p</sub>·√χ<sub>d</sub> of the pass before): %2")
                 .arg(passes).arg(history.join(QStringLiteral("; "))),
             QStringLiteral("χ<sub>d</sub> проходов 1–%1 (ρ при λ<sub>p,red</sub> = λ<sub>p</sub>·√χ<sub>d</sub> предыдущего прохода): %2")
                 .arg(passes).arg(ru(history.join(QStringLiteral("; "))))},
         QStringLiteral("b<sub>e2</sub> = %1 cm, c<sub>eff</sub> = %2 cm; χ<sub>d</sub>").arg(n4(s.be2), n4(s.ceff)), s.chiD, QString());
    // This final χd feeds the effective area, the centroid and the comparison with the program.
    const double chiD = s.chiD;
    // Effective area: flats less their parts in the bends, the bends whole;
    // the stiffener (flange part at the lip, lip bend, lip) at χd·t.
    const double arc = Pi / 2 * rm;
    // The factor 2 covers both flanges. At full thickness t are the web's two parts, each losing δ
    // at its bend, the flange parts be1 at the web side, and the two web-side bends whole. At χd·t
    // are the stiffener pieces, which are the flange part be2, the lip bend and the lip, each flat
    // less δ.
    const double Aeff = step(x, {"Effective area, EN 1993-1-3 (5.17): t<sub>red</sub> = χ<sub>d</sub>·t in the stiffeners",
                                 "Эффективная площадь, EN 1993-1-3 (5.17): t<sub>red</sub> = χ<sub>d</sub>·t в элементах жёсткости"},
                             QStringLiteral("A<sub>eff</sub> = t·[2·(h<sub>e1</sub> − δ) + 2·(b<sub>e1</sub> − δ) + 2·πr<sub>m</sub>/2] + "
                                            "2·χ<sub>d</sub>·t·[(b<sub>e2</sub> − δ) + (c<sub>eff</sub> − δ) + πr<sub>m</sub>/2]"),
                             t * (2 * (he - delta) + 2 * (be1 - delta) + 2 * arc) + 2 * chiD * t * ((s.be2 - delta) + (s.ceff - delta) + arc),
                             QStringLiteral("cm²"));
    // Gross area and centroids from the web's centre line (x = 0).
    const double Ag = step(x, {"Gross area (centre line, bends as arcs)", "Площадь брутто (по срединной линии, гибы — дуги)"},
                           QStringLiteral("A = t·[(h<sub>w</sub> − 2r<sub>m</sub>) + 2·(b − 2r<sub>m</sub>) + 2·(c − r<sub>m</sub>) + 4·πr<sub>m</sub>/2]"),
                           t * ((hw - 2 * rm) + 2 * (bcl - 2 * rm) + 2 * (ccl - rm) + 4 * arc), QStringLiteral("cm²"));
    // These are the bend centroids' x positions. The web-side bends lie k inside the web's centre
    // line, and the lip-side bends lie k inside the lips' line x = bcl.
    const double xArcWeb = rm * (1 - 2 / Pi), xArcLip = bcl - rm * (1 - 2 / Pi);
    // This is the gross first moment about the web's centre line, where the web itself contributes
    // nothing. Each flange flat is centred at bcl/2 because it runs from rm to bcl − rm. Each lip
    // lies wholly at x = bcl.
    const double Sg = 2 * t * (bcl - 2 * rm) * (bcl / 2) + 2 * t * (ccl - rm) * bcl + 2 * t * arc * xArcWeb + 2 * t * arc * xArcLip;
    const double xg = step(x, {"Gross centroid from the web's centre line; the centroid of a quarter arc lies r<sub>m</sub>·(1 − 2/π) from its straight ends' line",
                               "Центр тяжести брутто от срединной линии стенки; центр тяжести четверти дуги — на r<sub>m</sub>·(1 − 2/π) от линии её концов"},
                           QStringLiteral("x<sub>c</sub> = 2t·[(b − 2r<sub>m</sub>)·b/2 + (c − r<sub>m</sub>)·b + πr<sub>m</sub>/2·r<sub>m</sub>·(1 − 2/π) + "
                                          "πr<sub>m</sub>/2·(b − r<sub>m</sub>·(1 − 2/π))]/A"),
                           Sg / Ag, QStringLiteral("cm"));
    // This is the same first moment for the effective section. The web-side flange part begins rm
    // from the web's centre line and has length be1 − δ, so its midpoint is at rm + (be1 − δ)/2.
    // The stiffener terms repeat StiffenerPass's b1 geometry, now at χd·t.
    const double Seff = 2 * t * (be1 - delta) * (rm + (be1 - delta) / 2) + 2 * t * arc * xArcWeb
                        + 2 * chiD * t * ((s.be2 - delta) * (bcl - rm - (s.be2 - delta) / 2) + arc * xArcLip + (s.ceff - delta) * bcl);
    const double xe = step(x, {"Effective centroid (the web parts lie on x = 0)", "Центр тяжести эффективного сечения (части стенки на x = 0)"},
                           QStringLiteral("x<sub>c,eff</sub> = {2t·[(b<sub>e1</sub> − δ)·(r<sub>m</sub> + (b<sub>e1</sub> − δ)/2) + πr<sub>m</sub>/2·r<sub>m</sub>·(1 − 2/π)] + "
                                          "2χ<sub>d</sub>t·[(b<sub>e2</sub> − δ)·(b − r<sub>m</sub> − (b<sub>e2</sub> − δ)/2) + πr<sub>m</sub>/2·(b − r<sub>m</sub>·(1 − 2/π)) + "
                                          "(c<sub>eff</sub> − δ)·b]}/A<sub>eff</sub>"),
                           Seff / Aeff, QStringLiteral("cm"));
    // x grows towards the lips, so a positive eN means the effective centroid has moved towards
    // them.
    const double eN = step(x, {"Shift of the centroid towards the lips: a force at the gross centroid acts with the moment N·e<sub>N</sub> "
                               "on the effective section (EN 1993-1-3 6.1.9)",
                               "Смещение центра тяжести в сторону отгибов: сила, приложенная в центре тяжести брутто, действует на "
                               "эффективное сечение с моментом N·e<sub>N</sub> (EN 1993-1-3 6.1.9)"},
                           QStringLiteral("e<sub>N</sub> = x<sub>c,eff</sub> − x<sub>c</sub>"), xe - xg, QStringLiteral("cm"));
    // Each comma-separated assignment runs left to right. Together these lines copy every hand
    // result SectionEffective needs.
    TSlenderHand o;
    o.rm = rm, o.delta = delta, o.hw = hw, o.bcl = bcl, o.ccl = ccl;
    o.he = he, o.be1 = be1, o.be2 = s.be2, o.ceff = s.ceff, o.chiD = chiD;
    o.rw = rw, o.rf = rf, o.rl = rl;
    o.Ag = Ag, o.Aeff = Aeff, o.xg = xg, o.xe = xe, o.eN = eN;
    return o;
}

// The hand steps are written first. For SP 260 the net-section steps follow. Then the program is
// run on the same channel and its results are compared with the hand values. ec3 is true only for
// CodeEC3. The default branch gives the SP 260 id and title to any other code, while the holes
// below depend on CodeSP260 itself.
TVerificationExample SectionEffective(const TEngineProcedures &aEngine, std::uint8_t aNorms)
{
    using namespace slender;
    TVerificationExample x;
    const bool ec3 = aNorms == CodeEC3;
    switch (aNorms) {
    case CodeEC3:
        x.id = QStringLiteral("verify-section-effective-ec3");
        x.title = {"Section, EN 1993-1-3: effective section of a slender lipped channel in uniform compression",
                   "Сечение, EN 1993-1-3: эффективное сечение тонкостенного швеллера с отгибами при равномерном сжатии"};
        break;
    case CodeSP16:
        x.id = QStringLiteral("verify-section-effective-sp16");
        x.title = {"Section, SP 16.13330: effective section of the slender lipped channel in uniform compression at R<sub>y</sub>",
                   "Сечение, СП 16.13330: эффективное сечение тонкостенного швеллера с отгибами при равномерном сжатии напряжением R<sub>y</sub>"};
        break;
    default:
        x.id = QStringLiteral("verify-section-effective-sp260");
        x.title = {"Section, SP 260.1325800: effective section of the slender lipped channel at R<sub>y</sub>, and its net section through web holes",
                   "Сечение, СП 260.1325800: эффективное сечение тонкостенного швеллера с отгибами при напряжении R<sub>y</sub> и его сечение нетто по отверстиям в стенке"};
        break;
    }
    // The numbers here are typed into the text. They are not read from the slender constants the
    // calculation uses.
    const TManualText geometry{
        QStringLiteral("Lipped channel h = 20 cm, b<sub>f1</sub> = b<sub>f2</sub> = 6 cm, c<sub>1</sub> = c<sub>2</sub> = 2 cm, "
                       "t = 0.15 cm, α<sub>1</sub> = α<sub>2</sub> = 90°, inner bend radius r = 0.15 cm, no coating; "
                       "f<sub>y</sub> = R<sub>yn</sub> = 35 kN/cm², f<sub>u</sub> = 42 kN/cm²; ν = 0.3; uniform compression."),
        QStringLiteral("Швеллер с отгибами h = 20 см, b<sub>f1</sub> = b<sub>f2</sub> = 6 см, c<sub>1</sub> = c<sub>2</sub> = 2 см, "
                       "t = 0,15 см, α<sub>1</sub> = α<sub>2</sub> = 90°, внутренний радиус гиба r = 0,15 см, без покрытия; "
                       "f<sub>y</sub> = R<sub>yn</sub> = 35 кН/см², f<sub>u</sub> = 42 кН/см²; ν = 0,3; равномерное сжатие.")};
    // For codes other than SP 260 both texts are empty, so appending them to the inputs adds
    // nothing.
    const TManualText holeInputs = aNorms == CodeSP260
        ? TManualText{QStringLiteral(" Net section: two round holes in the web, d<sub>0</sub> = 1.4 cm, centres 5 cm above and below "
                                     "mid-height (a<sub>1</sub> = 5 cm from the outer face of the first (lower) flange, a<sub>2</sub> = 10 cm between them); no flange holes."),
                      QStringLiteral(" Сечение нетто: два круглых отверстия в стенке, d<sub>0</sub> = 1,4 см, центры на 5 см выше и ниже середины высоты "
                                     "(a<sub>1</sub> = 5 см от наружной грани первой (нижней) полки, a<sub>2</sub> = 10 см между ними); отверстий в полках нет.")}
        : TManualText{};
    // SP 260 fixes γm by Ryn; SP 16 takes the γm of Design Details (its default 1.05).
    const TManualText gammaM = aNorms == CodeSP260
        ? TManualText{QStringLiteral("γ<sub>m</sub> = 1.05 (SP 260: R<sub>yn</sub> ≥ 35 kN/cm²)"),
                      QStringLiteral("γ<sub>m</sub> = 1,05 (СП 260: R<sub>yn</sub> ≥ 35 кН/см²)")}
        : TManualText{QStringLiteral("γ<sub>m</sub> = 1.05 of Design Details (its default)"),
                      QStringLiteral("γ<sub>m</sub> = 1,05 из «Параметров расчёта» (значение по умолчанию)")};
    // For EC3 only the modulus and stress note are appended. The SP codes also get γm, the R_y
    // rule and, for SP 260, the hole inputs.
    x.inputs = ec3 ? TManualText{geometry.en + QStringLiteral(" E = 21000 kN/cm²; the plates at f<sub>y</sub> (γ<sub>M0</sub> = 1.0)."),
                                 geometry.ru + QStringLiteral(" E = 21000 кН/см²; пластины при напряжении f<sub>y</sub> (γ<sub>M0</sub> = 1,0).")}
                   : TManualText{geometry.en + QStringLiteral(" E = 20600 kN/cm²; ") + gammaM.en + QStringLiteral("; the program takes "
                                                              "the effective widths of EN 1993-1-5 4.4 and EN 1993-1-3 5.5.3 with R<sub>y</sub> in place of f<sub>y</sub>.") + holeInputs.en,
                                 geometry.ru + QStringLiteral(" E = 20600 кН/см²; ") + gammaM.ru + QStringLiteral("; программа определяет "
                                                              "эффективные ширины по EN 1993-1-5 4.4 и EN 1993-1-3 5.5.3 с R<sub>y</sub> вместо f<sub>y</sub>.") + holeInputs.ru};
    x.note = {QStringLiteral("Plate widths are the notional widths of EN 1993-1-3 5.1(3), measured between the midpoints of the corners. "
                             "The edge stiffener (Figure 5.8) keeps its bend as the program models it: a quarter circle of centre-line radius "
                             "r<sub>m</sub> = r + t/2, with the part δ of each notional width that lies in the bend taken off the flat parts; "
                             "the effective area keeps the bends likewise. The distortional reduction is iterated by EN 1993-1-3 5.5.3.2(10): "
                             "the first pass is shown step by step, the further passes repeat it with ρ of the flange and the lip at "
                             "λ<sub>p,red</sub> = λ<sub>p</sub>·√χ<sub>d</sub> until χ<sub>d</sub> changes by less than 0.1 % (the program "
                             "iterates to a tighter tolerance, so its χ<sub>d</sub> may differ in the fourth digit)."),
              QStringLiteral("Ширины пластин — условные ширины по EN 1993-1-3 5.1(3), между серединами гибов. Краевой элемент жёсткости "
                             "(рис. 5.8) сохраняет гиб, как в модели программы: четверть окружности радиуса r<sub>m</sub> = r + t/2 по срединной "
                             "линии, а часть δ каждой условной ширины, лежащая в гибе, вычитается из прямых участков; эффективная площадь "
                             "учитывает гибы так же. Понижение по форме потери устойчивости сечения уточняется итерациями по EN 1993-1-3 "
                             "5.5.3.2(10): первый проход показан подробно, следующие повторяют его с ρ полки и отгиба при "
                             "λ<sub>p,red</sub> = λ<sub>p</sub>·√χ<sub>d</sub>, пока χ<sub>d</sub> не изменится менее чем на 0,1 % (программа "
                             "ведёт итерации с меньшим допуском, поэтому её χ<sub>d</sub> может отличаться в четвёртой значащей цифре).")};
    // The SP note is the EC3 note with a prefix. Changing the EC3 note above changes both.
    if (!ec3)
        x.note = {QStringLiteral("SP 16 and SP 260 have no effective-width rules of their own: the program applies those of EN 1993-1-5 4.4 "
                                 "and EN 1993-1-3 5.5.3 with R<sub>y</sub> in place of f<sub>y</sub> and E = 20600 kN/cm², so the steps are "
                                 "those of Example 2 at R<sub>y</sub>. ") + x.note.en,
                  QStringLiteral("В СП 16 и СП 260 нет собственных правил эффективной ширины: программа применяет правила EN 1993-1-5, 4.4, "
                                 "и EN 1993-1-3, 5.5.3, с R<sub>y</sub> вместо f<sub>y</sub> и E = 20600 кН/см², поэтому шаги — те же, что в "
                                 "примере 2, при R<sub>y</sub>. ") + x.note.ru};
    x.drawing = QStringLiteral("drawings/VERIFY_SLENDER_CHANNEL.png");
    // The hand computation runs before the program, so its steps come first in x, ahead of the
    // net-section steps.
    const TSlenderHand sh = SlenderEffectiveByHand(x, ec3);
    const double rm = sh.rm, hw = sh.hw, bcl = sh.bcl, ccl = sh.ccl, Ag = sh.Ag, Aeff = sh.Aeff, eN = sh.eN, chiD = sh.chiD;
    const double rw = sh.rw, rf = sh.rf, rl = sh.rl, be1 = sh.be1;
    // This local pair keeps the names s.be2 and s.ceff used in the comparisons below.
    struct { double be2, ceff; } s{sh.be2, sh.ceff};

    // SP 260: the net section through two web holes.
    const bool holes = aNorms == CodeSP260;
    // These values must match the hole text in holeInputs and the hole arrangement given to the
    // program further down.
    constexpr double d0 = 1.4, yHole = 5; // holes 5 cm above and below mid-height
    double Anet = 0, Ixnet = 0, Ix = 0;
    if (holes) {
        // LippedIxByHand writes its own steps into x and returns the gross Ix that the net section
        // is reduced from.
        Ix = LippedIxByHand(x, hw, bcl, ccl, t, rm);
        // Each hole removes d0·t of the web: 5.252 − 2·1.4·0.15 ≈ 4.832 cm².
        Anet = step(x, {"Net section: two web holes d<sub>0</sub> = 1.4 cm through the thickness t",
                        "Сечение нетто: два отверстия в стенке d<sub>0</sub> = 1,4 см на толщину t"},
                    QStringLiteral("A<sub>n</sub> = A − 2·d<sub>0</sub>·t"), Ag - 2 * d0 * t, QStringLiteral("cm²"));
        // Each hole removes its offset term d0·t·y² plus its own t·d0³/12: 2·(0.21·25 + 0.0343) ≈
        // 10.57 cm⁴ is taken off Ix.
        Ixnet = step(x, {"The holes lie symmetrically about x, so the axis stays; each takes its area at y = ±5 cm and its own d<sub>0</sub>³·t/12",
                         "Отверстия симметричны относительно x, поэтому ось не смещается; каждое вычитает свою площадь на y = ±5 см и собственный d<sub>0</sub>³·t/12"},
                     QStringLiteral("I<sub>x,n</sub> = I<sub>x</sub> − 2·(d<sub>0</sub>·t·y² + t·d<sub>0</sub>³/12)"),
                     Ix - 2 * (d0 * t * yHole * yHole + t * d0 * d0 * d0 / 12), QStringLiteral("cm⁴"));
    }

    // This object gathers the message boxes raised while the program runs. Ran receives them
    // below.
    ScopedScriptedMessages messages;
    // The design code is chosen before the profile is set and applied, and the section is
    // calculated only after both.
    UseDesignCode(aNorms);
    CurrentProfile = SlenderProfile();
    ApplyCurrentProfile();
    // The global hole arrangement is saved here. It is restored right after the run, before Ran,
    // so the example's holes do not remain set after a successful or failed run.
    const TSectionHoleArrangement savedHoles = CurrentHoleArrangement;
    if (holes) {
        CurrentHoleArrangement = {};
        CurrentHoleArrangement.NumberHolesWeb = 2;
        // The first spacing is measured from the lower flange's outer face: 10 − 5 = 5 cm, as a1
        // in the inputs. The second spacing is the 10 cm between the two holes.
        CurrentHoleArrangement.HoleSpacingWeb[0] = hg / 2 - yHole;
        CurrentHoleArrangement.HoleSpacingWeb[1] = 2 * yHole;
        CurrentHoleArrangement.dia0w = d0;
        CurrentHoleArrangement.dia0f = d0;
    }
    // The steel is passed with fy and fu. For SP codes, R_y is left to the program's own γm.
    const bool ran = CalculateSection(TSteel{{}, {}, QStringLiteral("S350"), fy, fu}, UniformCompressionChoice(x.id, holes),
                                      aEngine);
    CurrentHoleArrangement = savedHoles;
    // If the run fails, the example keeps its hand steps but gets no comparisons.
    if (!Ran(x, ran, messages.boxes))
        return x;
    // The copy comes first. InitGeometry4Draw then fills it from the profile, and the centres are
    // placed from the gross and effective properties this run produced.
    if (ec3) { // the drawing of the slender channel, as the Section report makes it
        TGeometry4Draw &drawing = SlenderDrawing();
        drawing = SectionGeometry4Draw;
        InitGeometry4Draw(CurrentProfile, drawing);
        FillGeometryCentres(drawing, SectionGrossProps, SectionEffProps);
    }
    // These refer to the program's global results from the run above, so they must be read before
    // any other calculation replaces them.
    const TEffGeometryLippedChannel &eg = EffGeomLippedChannel;
    const TEffSectionPropertiesSingle &pe = SectionEffProps.Single;
    if (holes) {
        compare(x, QStringLiteral("IIxg"), QStringLiteral("I<sub>x</sub>"), QStringLiteral("cm⁴"), SectionGrossProps.Single.IIxg, Ix);
        compare(x, QStringLiteral("AAnet"), QStringLiteral("A<sub>n</sub>"), QStringLiteral("cm²"), NetPropsLippedChannel.AAnet, Anet);
        compare(x, QStringLiteral("IIxnet"), QStringLiteral("I<sub>x,n</sub>"), QStringLiteral("cm⁴"), NetPropsLippedChannel.IIxnet, Ixnet);
    }
    compare(x, QStringLiteral("AAg"), QStringLiteral("A"), QStringLiteral("cm²"), SectionGrossProps.Single.AAg, Ag);
    // The program stores the two effective parts rather than ρ, so ρw is rebuilt as their sum over
    // the program's own hp.
    compare(x, QStringLiteral("rhoWeb"), QStringLiteral("ρ<sub>w</sub> = (h<sub>e1</sub> + h<sub>e2</sub>)/h<sub>p</sub>"), QString(),
            (eg.he1 + eg.he2) / eg.hp, rw);
    compare(x, QStringLiteral("be1"), QStringLiteral("b<sub>e1</sub>"), QStringLiteral("cm"), eg.b1e1, be1);
    compare(x, QStringLiteral("be2"), QStringLiteral("b<sub>e2</sub>"), QStringLiteral("cm"), eg.b1e2, s.be2);
    compare(x, QStringLiteral("ceff"), QStringLiteral("c<sub>eff</sub>"), QStringLiteral("cm"), eg.c1e, s.ceff);
    // The program stores a reduced thickness, and dividing it by t turns it back into χd.
    compare(x, QStringLiteral("chiD"), QStringLiteral("χ<sub>d</sub> = t<sub>red</sub>/t"), QString(), eg.tred1 / t, chiD);
    compare(x, QStringLiteral("AAeff"), QStringLiteral("A<sub>eff</sub>"), QStringLiteral("cm²"), pe.AAeff, Aeff);
    // Absolute values are compared, so the sign convention of the program's eeNx does not matter.
    compare(x, QStringLiteral("eeNx"), QStringLiteral("e<sub>N</sub>"), QStringLiteral("cm"), std::fabs(pe.eeNx), std::fabs(eN));
    // The third value is the smallest of the plate and distortional reduction factors.
    x.effective = {Ag, Aeff, std::min({rw, rf, rl, chiD})};
    return x;
}

} // namespace verification

namespace verification {

// The slender channel by AISI S100 at F = F_y: web (1.1.1, B2.1), lips as
// unstiffened elements (1.2.1, B3.1) and flanges with the lips as edge
// stiffeners (1.3, B4), on the flat widths between the bends.
TVerificationExample SectionEffectiveAISI(const TEngineProcedures &aEngine)
{
    using namespace slender;
    // This follows the same order as SectionEffective: hand steps, then the program run, then
    // comparisons. It works on flat widths between the bends rather than on notional widths.
    TVerificationExample x;
    x.id = QStringLiteral("verify-section-effective-aisi");
    x.title = {"Section, AISI S100: effective section of the slender lipped channel in uniform compression at F<sub>y</sub>",
               "Сечение, AISI S100: эффективное сечение тонкостенного швеллера с отгибами при равномерном сжатии напряжением F<sub>y</sub>"};
    x.inputs = {QStringLiteral("The channel of Example 2 (h = 20 cm, b<sub>f</sub> = 6 cm, c = D = 2 cm, t = 0.15 cm, r = 0.15 cm, no coating); "
                               "F<sub>y</sub> = 35 kN/cm², E = 20300 kN/cm²; uniform compression at f = F<sub>y</sub>; no holes."),
                QStringLiteral("Швеллер из примера 2 (h = 20 см, b<sub>f</sub> = 6 см, c = D = 2 см, t = 0,15 см, r = 0,15 см, без покрытия); "
                               "F<sub>y</sub> = 35 кН/см², E = 20300 кН/см²; равномерное сжатие напряжением f = F<sub>y</sub>; без отверстий.")};
    x.note = {QStringLiteral("Flat widths are taken between the bends (w = b<sub>f</sub> − 2·(r + t), d = c − (r + t)); the bends, quarter circles of "
                             "centre-line radius r<sub>m</sub> = r + t/2, are fully effective. The effective widths follow "
                             "AISI S100 Appendix 1 at f = F<sub>y</sub>: the web as a uniformly compressed stiffened element, the lips as "
                             "unstiffened elements (k = 0.43), the flanges as elements with a simple lip edge stiffener, whose rule also "
                             "reduces the lip."),
              QStringLiteral("Плоские ширины — между гибами (w = b<sub>f</sub> − 2·(r + t), d = c − (r + t)); гибы — четверти окружности радиуса "
                             "r<sub>m</sub> = r + t/2 по срединной линии — полностью эффективны. Эффективные ширины — "
                             "по приложению 1 AISI S100 при f = F<sub>y</sub>: стенка — равномерно сжатый подкреплённый элемент, отгибы — "
                             "неподкреплённые элементы (k = 0,43), полки — элементы с простым отгибом, правило которых уменьшает и отгиб.")};
    x.drawing = QStringLiteral("drawings/VERIFY_SLENDER_CHANNEL.png");
    const double f = fy;
    // This is Appendix 1's slenderness. It is at stress f = F_y with EAisi, and it captures t from
    // the slender namespace.
    const auto lambda = [&](double aW, double aK) { return 1.052 / std::sqrt(aK) * (aW / t) * std::sqrt(f / EAisi); };
    // (1 − 0.22/λ)/λ equals (λ − 0.22)/λ², the same rule as RhoInternal. It is 1 up to 0.673 and
    // capped at 1.
    const auto rho = [](double l) { return l <= 0.673 ? 1.0 : std::min(1.0, (1 - 0.22 / l) / l); };
    // r + t is taken off at each end, from the outer face to the tangent point: 20 − 2·0.3 = 19.4
    // cm. This equals hw − 2rm above.
    const double h = step(x, {"Flat width of the web", "Плоская ширина стенки"}, QStringLiteral("h = 20 − 2·(r + t)"), hg - 2 * (r + t),
                          QStringLiteral("cm"));
    const double lw = step(x, {"Appendix 1, uniformly compressed stiffened elements: web, k = 4", "Приложение 1, равномерно сжатые подкреплённые элементы: стенка, k = 4"},
                           QStringLiteral("λ = (1.052/√k)·(h/t)·√(f/E)"), lambda(h, 4), QString());
    // For the stated channel, λ ≈ 0.526·129.33·√(35/20300) ≈ 2.82, giving ρ ≈ 0.326 and two parts
    // of about 3.17 cm.
    const double rw = step(x, {"Stiffened elements, λ > 0.673", "Подкреплённые элементы, λ > 0,673"}, QStringLiteral("ρ = (1 − 0.22/λ)/λ"), rho(lw), QString());
    const double he = step(x, {"Effective web, two equal parts at its ends", "Эффективная стенка, две равные части у её краёв"},
                           QStringLiteral("b<sub>1</sub> = b<sub>2</sub> = ρ·h/2"), rw * h / 2, QStringLiteral("cm"));
    // A lip has one bend, so it loses r + t once: 2 − 0.3 = 1.7 cm.
    const double d = step(x, {"Flat width of a lip", "Плоская ширина отгиба"}, QStringLiteral("d = c − (r + t)"), cg - (r + t), QStringLiteral("cm"));
    const double ld = step(x, {"Appendix 1, uniformly compressed unstiffened elements: lip, k = 0.43", "Приложение 1, равномерно сжатые неподкреплённые элементы: отгиб, k = 0,43"},
                           QStringLiteral("λ = (1.052/√0.43)·(d/t)·√(f/E)"), lambda(d, 0.43), QString());
    const double dp = step(x, {"Effective width of the lip, ρ = (1 − 0.22/λ)/λ = " + n4(rho(ld)), "Эффективная ширина отгиба, ρ = (1 − 0,22/λ)/λ = " + ru(n4(rho(ld)))},
                           QStringLiteral("d′<sub>s</sub> = ρ·d"), rho(ld) * d, QStringLiteral("cm"));
    // The flange loses r + t at both ends: 6 − 0.6 = 5.4 cm, so w/t = 36.
    const double w = step(x, {"Flat width of a flange", "Плоская ширина полки"}, QStringLiteral("w = 6 − 2·(r + t)"), bg - 2 * (r + t),
                          QStringLiteral("cm"));
    // For the stated channel, S = 1.28·√(20300/35) ≈ 30.8.
    const double S = step(x, {"Appendix 1, elements with a simple lip edge stiffener", "Приложение 1, элементы с простым отгибом"}, QStringLiteral("S = 1.28·√(E/f)"), 1.28 * std::sqrt(EAisi / f), QString());
    const double wt = w / t;
    const double t4 = t * t * t * t;
    // Only the case w/t > 0.328·S is evaluated. Here w/t = 36 is above 0.328·30.8 ≈ 10.1. The two
    // expressions give about 236·t⁴ and 139·t⁴, so Ia ≈ 139·t⁴ ≈ 0.0705 cm⁴.
    const double Ia = step(x, {"Flange with a lip: w/t = " + n4(wt) + " > 0.328·S, the lip's required second moment is the smaller of the two expressions",
                               "Полка с отгибом: w/t = " + ru(n4(wt)) + " > 0,328·S, требуемый момент инерции отгиба — меньшее из двух выражений"},
                           QStringLiteral("I<sub>a</sub> = min(399·t⁴·(w/t/S − 0.328)³, t⁴·(115·(w/t)/S + 5))"),
                           std::min(399 * t4 * std::pow(wt / S - 0.328, 3), t4 * (115 * wt / S + 5)), QStringLiteral("cm⁴"));
    // With θ = 90°, sin²θ = 1 and is dropped. For d = 1.7 cm this gives 1.7³·0.15/12 ≈ 0.0614 cm⁴.
    const double Is = step(x, {"Full lip about its own axis parallel to the flange, θ = 90°", "Полный отгиб относительно своей оси, параллельной полке, θ = 90°"},
                           QStringLiteral("I<sub>s</sub> = d³·t·sin²θ/12"), d * d * d * t / 12, QStringLiteral("cm⁴"));
    // Here 0.0614/0.0705 ≈ 0.871. When the lip is stiffer than required, the cap keeps RI at 1.
    const double RI = step(x, {"Flange with a lip: the lip's second moment over the required one", "Полка с отгибом: отношение момента инерции отгиба к требуемому"}, QStringLiteral("R<sub>I</sub> = min(I<sub>s</sub>/I<sub>a</sub>, 1)"), std::min(Is / Ia, 1.0), QString());
    // Here 0.582 − 36/123.3 ≈ 0.290, so the floor of 1/3 applies.
    const double n = step(x, {"Flange with a lip: the exponent of R<sub>I</sub>, not less than 1/3", "Полка с отгибом: показатель степени R<sub>I</sub>, не менее 1/3"}, QStringLiteral("n = max(0.582 − (w/t)/(4·S), 1/3)"),
                          std::max(0.582 - wt / (4 * S), 1.0 / 3), QString());
    // D is the full lip length cg, not its flat width d: 2/5.4 ≈ 0.370.
    const double Dw = cg / w;
    // D/w ≤ 0.25 takes 3.57, and larger ratios take 4.82 − 5·D/w. The result is capped at 4. For
    // the stated channel, 2.97·0.871^(1/3) + 0.43 ≈ 3.27.
    const double k = step(x, {"Flange with a lip: buckling coefficient for 0.25 &lt; D/w = " + n4(Dw) + " ≤ 0.8, at most 4",
                              "Полка с отгибом: коэффициент устойчивости при 0,25 &lt; D/w = " + ru(n4(Dw)) + " ≤ 0,8, не более 4"},
                          QStringLiteral("k = (4.82 − 5·D/w)·R<sub>I</sub><sup>n</sup> + 0.43"),
                          std::min(4.0, (Dw <= 0.25 ? 3.57 : 4.82 - 5 * Dw) * std::pow(RI, n) + 0.43), QString());
    const double lf = step(x, {"Appendix 1, stiffened elements, with this k", "Приложение 1, подкреплённые элементы, с этим k"}, QStringLiteral("λ = (1.052/√k)·(w/t)·√(f/E)"), lambda(w, k), QString());
    const double b = step(x, {"Effective width of the flange, ρ = (1 − 0.22/λ)/λ = " + n4(rho(lf)), "Эффективная ширина полки, ρ = (1 − 0,22/λ)/λ = " + ru(n4(rho(lf)))},
                          QStringLiteral("b = ρ·w"), rho(lf) * w, QStringLiteral("cm"));
    // RI divides b unequally between the two parts. A lip that meets the requirement (RI = 1)
    // gives two equal halves, and a weaker one shifts width from the lip side to the web side.
    const double b1 = step(x, {"Flange with a lip: effective part next to the lip", "Полка с отгибом: эффективная часть у отгиба"}, QStringLiteral("b<sub>1</sub> = (b/2)·R<sub>I</sub>"),
                           b / 2 * RI, QStringLiteral("cm"));
    const double b2 = step(x, {"Flange with a lip: effective part next to the web", "Полка с отгибом: эффективная часть у стенки"}, QStringLiteral("b<sub>2</sub> = b − b<sub>1</sub>"), b - b1,
                           QStringLiteral("cm"));
    // The reduced lip is capped at the flat width d.
    const double ds = step(x, {"Flange with a lip: reduced effective width of the lip", "Полка с отгибом: уменьшенная эффективная ширина отгиба"},
                           QStringLiteral("d<sub>s</sub> = d′<sub>s</sub>·R<sub>I</sub>"), std::min(dp * RI, d), QStringLiteral("cm"));
    const double rm = r + t / 2;
    // The four quarter bends together add 2·π·rm of length. The area equals the EN gross area
    // above, since the same flats and bends are used.
    const double Ag = step(x, {"Gross area: the flats and four bends", "Площадь брутто: плоские участки и четыре гиба"},
                           QStringLiteral("A = t·(h + 2w + 2d + 4·πr<sub>m</sub>/2)"), t * (h + 2 * w + 2 * d + 2 * Pi * rm), QStringLiteral("cm²"));
    // 2·he is the web's ρ·h. The bends count at full thickness.
    const double Aeff = step(x, {"Effective area", "Эффективная площадь"},
                             QStringLiteral("A<sub>e</sub> = t·(ρ<sub>w</sub>·h + 2·(b<sub>1</sub> + b<sub>2</sub>) + 2·d<sub>s</sub> + 4·πr<sub>m</sub>/2)"),
                             t * (2 * he + 2 * (b1 + b2) + 2 * ds + 2 * Pi * rm), QStringLiteral("cm²"));
    // Centroids from the web's centre line (x = 0): the flange's centre line
    // at b = bf − t, the lip's at x = b, a quarter arc's centroid
    // rm·(1 − 2/π) from its straight ends' line; the reduced lip keeps its
    // part next to the bend.
    const double bcl = bg - t, arc = Pi / 2 * rm;
    // These are the same bend centroid positions as in the EN example, measured from the web's
    // centre line.
    const double xArcWeb = rm * (1 - 2 / Pi), xArcLip = bcl - rm * (1 - 2 / Pi);
    const double xg = step(x, {"Gross centroid from the web's centre line (flanges' centre line b = b<sub>f</sub> − t, the lips on x = b)",
                               "Центр тяжести брутто от срединной линии стенки (срединная линия полок b = b<sub>f</sub> − t, отгибы на x = b)"},
                           QStringLiteral("x<sub>c</sub> = 2t·[w·b/2 + d·b + πr<sub>m</sub>/2·r<sub>m</sub>·(1 − 2/π) + πr<sub>m</sub>/2·(b − r<sub>m</sub>·(1 − 2/π))]/A"),
                           2 * t * (w * bcl / 2 + d * bcl + arc * xArcWeb + arc * xArcLip) / Ag, QStringLiteral("cm"));
    // b2 starts at the web-side bend's tangent point (x = rm). b1 ends at the lip-side bend (x =
    // bcl − rm). ds lies on the lip's line x = bcl.
    const double xe = step(x, {"Effective centroid: b<sub>2</sub> from the web's bend, b<sub>1</sub> up to the lip's bend, d<sub>s</sub> next to the lip's bend",
                               "Центр тяжести эффективного сечения: b<sub>2</sub> от гиба у стенки, b<sub>1</sub> до гиба у отгиба, d<sub>s</sub> у гиба отгиба"},
                           QStringLiteral("x<sub>c,e</sub> = 2t·[b<sub>2</sub>·(r<sub>m</sub> + b<sub>2</sub>/2) + b<sub>1</sub>·(b − r<sub>m</sub> − b<sub>1</sub>/2) + "
                                          "πr<sub>m</sub>/2·r<sub>m</sub>·(1 − 2/π) + πr<sub>m</sub>/2·(b − r<sub>m</sub>·(1 − 2/π)) + d<sub>s</sub>·b]/A<sub>e</sub>"),
                           2 * t * (b2 * (rm + b2 / 2) + b1 * (bcl - rm - b1 / 2) + arc * xArcWeb + arc * xArcLip + ds * bcl) / Aeff,
                           QStringLiteral("cm"));
    const double eN = step(x, {"Shift of the centroid towards the lips: a force at the gross centroid acts with the moment N·e<sub>N</sub> "
                               "on the effective section",
                               "Смещение центра тяжести в сторону отгибов: сила, приложенная в центре тяжести брутто, действует на "
                               "эффективное сечение с моментом N·e<sub>N</sub>"},
                           QStringLiteral("e<sub>N</sub> = x<sub>c,e</sub> − x<sub>c</sub>"), xe - xg, QStringLiteral("cm"));

    ScopedScriptedMessages messages;
    UseDesignCode(CodeAISI);
    CurrentProfile = SlenderProfile();
    ApplyCurrentProfile();
    if (!Ran(x, CalculateSection(TSteel{{}, {}, QStringLiteral("S350"), fy, fu}, UniformCompressionChoice(x.id), aEngine),
             messages.boxes))
        return x;
    const TEffGeometryLippedChannel &eg = EffGeomLippedChannel;
    compare(x, QStringLiteral("AAg"), QStringLiteral("A"), QStringLiteral("cm²"), SectionGrossProps.Single.AAg, Ag);
    // The names cross between the codes. The program's web-side flange part b1e1 is AISI's b2, and
    // its lip-side part b1e2 is AISI's b1.
    compare(x, QStringLiteral("he1"), TManualText{"web b<sub>1</sub>", "b<sub>1</sub> стенки"}, QStringLiteral("cm"), eg.he1, he);
    compare(x, QStringLiteral("b1e1"), TManualText{"flange b<sub>2</sub> (at the web)", "b<sub>2</sub> полки (у стенки)"}, QStringLiteral("cm"), eg.b1e1, b2);
    compare(x, QStringLiteral("b1e2"), TManualText{"flange b<sub>1</sub> (at the lip)", "b<sub>1</sub> полки (у отгиба)"}, QStringLiteral("cm"), eg.b1e2, b1);
    compare(x, QStringLiteral("c1e"), QStringLiteral("d<sub>s</sub>"), QStringLiteral("cm"), eg.c1e, ds);
    compare(x, QStringLiteral("AAeff"), QStringLiteral("A<sub>e</sub>"), QStringLiteral("cm²"), SectionEffProps.Single.AAeff, Aeff);
    compare(x, QStringLiteral("eeNx"), QStringLiteral("e<sub>N</sub>"), QStringLiteral("cm"), std::fabs(SectionEffProps.Single.eeNx),
            std::fabs(eN));
    // The third value is the smallest of the web's ρ, the flange's ρ and RI.
    x.effective = {Ag, Aeff, std::min({rw, rho(lf), RI})};
    return x;
}

} // namespace verification
