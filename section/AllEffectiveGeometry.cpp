/*
 * Fills aGeometry with the flat widths of the plate parts of a cold-formed profile and with a
 * first set of effective widths. FillAllEffectiveGeometry first calls InitGeometry4Draw and then
 * switches on the profile type. For each corner, CornerCorrection gives gr, the length cut from
 * each plate end at the fold, and deltaB. A flat width is the centre-line length of a part minus
 * gr at each folded end, with faceShift taking the lip angle into account. The effective parts
 * start equal to the flat parts: each part between two folds is split into two equal halves, each
 * part with a free edge is taken whole, and the reduced thickness is the plate thickness.
 */
#include "AllEffectiveGeometry.h"

#include <cmath>

namespace {

using Real = long double;
// Kept as long double so the angle and tangent arithmetic below runs at that precision before
// results are narrowed to double.
constexpr Real Pi = 3.141592653589793238462643383279502884L;
// The bend of a web-to-flange corner, which these profiles all take as a right angle.
constexpr double QuarterTurn = static_cast<double>(Pi / 2);

// Turns the angle between flange and lip into the bend of the fold, π − α in radians. Example: 90°
// gives π/2 and 135° gives π/4.
double bendOfLip(double aAlfaDegrees) { return static_cast<double>(Pi - aAlfaDegrees * Pi / 180.0L); }

// Shift of a centre-line intersection from the outer face along a plate:
// tan(φ/2)·t/2 (t/2 at a right angle).
Real faceShift(double aBend, double tg) { return std::tan(static_cast<Real>(aBend) / 2.0L) * tg / 2.0L; }

// Flat widths (c lips, b flanges, h web), the corner lengths gr of the four folds, and the deltaB
// of the first web corner and of the two lip corners.
struct LippedAdd {
    double cp1, bp1, hp, bp2, cp2, deltaB, deltaB12, deltaB22, gr11, gr12, gr21, gr22;
};

// Web, two flanges and two lips at angles Alfa1, Alfa2 (degrees).
LippedAdd lippedAdd(double hg, double tg, double bg1, double bg2, double cg1, double cg2, double Alfa1,
                    double Alfa2, double r11, double r12, double r21, double r22)
{
    // Corners 11 and 21 join the web to the flanges at a right angle; corners 12 and 22 join the
    // flanges to the lips at their own bends.
    const double bend12 = bendOfLip(Alfa1), bend22 = bendOfLip(Alfa2);
    const TCornerCorrection c11 = CornerCorrection(r11, tg, QuarterTurn);
    const TCornerCorrection c12 = CornerCorrection(r12, tg, bend12);
    const TCornerCorrection c21 = CornerCorrection(r21, tg, QuarterTurn);
    const TCornerCorrection c22 = CornerCorrection(r22, tg, bend22);
    LippedAdd a{};
    a.gr11 = c11.gr;
    a.gr12 = c12.gr;
    a.gr21 = c21.gr;
    a.gr22 = c22.gr;
    a.deltaB = c11.deltaB;
    a.deltaB12 = c12.deltaB;
    a.deltaB22 = c22.deltaB;
    // The flange's centre-line length runs from the web's centre-line to the centre-line
    // intersection with the lip. Example: bg 60 and tg 2 with a right-angle lip give 60 − 1 − 1 =
    // 58.
    const Real xP12 = static_cast<double>(bg1 - tg / 2.0L - faceShift(bend12, tg));
    const Real xP22 = static_cast<double>(bg2 - tg / 2.0L - faceShift(bend22, tg));
    const Real L1p = static_cast<double>(cg1 - faceShift(bend12, tg));
    const Real L2p = static_cast<double>(cg2 - faceShift(bend22, tg));
    // The web's centre-line length, between the two flange centre-lines.
    const Real B = static_cast<double>(static_cast<Real>(hg) - tg);
    // Each flange loses gr at the web corner and at the lip corner, and the web loses gr at both
    // flange corners.
    a.bp1 = static_cast<double>(xP12 - a.gr11 - a.gr12);
    a.bp2 = static_cast<double>(xP22 - a.gr21 - a.gr22);
    a.hp = static_cast<double>(B - a.gr11 - a.gr21);
    // A lip has a fold at one end only, so it loses only its own lip corner.
    a.cp1 = static_cast<double>(L1p - a.gr12);
    a.cp2 = static_cast<double>(L2p - a.gr22);
    return a;
}

// Web stiffener of the sigma profiles: folds of radius r0 between the web and
// the inclined parts and between those and the stiffener part at x = dg; the
// inclined parts rise (hg1 − hg2)/2 over dg.
struct WebStiffener {
    double hpdn, hpmd, hpup, gr01, gr02, deltaB01, deltaB02, Alfa0;
};

WebStiffener webStiffener(double hg, double tg, double hg1, double hg2, double dg, double r0, double gr11,
                          double gr21)
{
    // The bend of the stiffener folds comes from the run dg over the rise (hg1 − hg2)/2. Example:
    // dg 10, hg1 40 and hg2 20 give atan2(10, 10) = π/4, so Alfa0 is 45°.
    const double bend = std::atan2(dg, (hg1 - hg2) / 2.0);
    const TCornerCorrection c0 = CornerCorrection(r0, tg, bend);
    WebStiffener w{};
    w.gr01 = w.gr02 = c0.gr;
    w.deltaB01 = w.deltaB02 = c0.deltaB;
    w.Alfa0 = bend * 180.0 / static_cast<double>(Pi);
    const double H = hg - tg;
    // The stiffener is centred on the web's centre-line length H. Example: H 198 and hg1 60 put
    // the folds at 69 and 129.
    const double lowFold = H / 2 - hg1 / 2, highFold = H / 2 + hg1 / 2;
    // The lower and upper web parts each lose a flange corner and a stiffener corner. In the
    // example, with all gr equal to 1, hpdn = 69 − 2 = 67 and hpup = 198 − 129 − 2 = 67.
    w.hpdn = lowFold - gr11 - w.gr01;
    // The middle part of height hg2 loses a stiffener corner at each end.
    w.hpmd = hg2 - 2 * w.gr02;
    w.hpup = H - highFold - gr21 - w.gr01;
    return w;
}

// Add takes the lipped values in lip, flange, web, flange, lip order. The two flanges and the web
// are each split into two effective halves, and the lips are taken whole.
void fillLipped(const TGeometryFullSectionLippedChannel &g, TGeometrySectionLippedChannelAdd &add,
                TGeometryEffSectionLippedChannelUni &eff)
{
    const LippedAdd a = lippedAdd(g.hg, g.tg, g.bg1, g.bg2, g.cg1, g.cg2, g.Alfa1, g.Alfa2, g.r11, g.r12, g.r21, g.r22);
    add = {a.cp1, a.bp1, a.hp, a.bp2, a.cp2, a.deltaB, a.deltaB12, a.deltaB22, a.gr11, a.gr12, a.gr21, a.gr22};
    eff = {};
    eff.c1e = a.cp1;
    eff.b1e1 = eff.b1e2 = a.bp1 / 2;
    eff.he1 = eff.he2 = a.hp / 2;
    eff.b2e1 = eff.b2e2 = a.bp2 / 2;
    eff.c2e = a.cp2;
    eff.tred1 = eff.tred2 = g.tg;
}

// The same lipped computation as fillLipped. Only the order in which Add's members take the values
// differs.
void fillZed(const TGeometryFullSectionZed &g, TGeometryEffSectionZedAdd &add, TGeometryEffSectionZedUni &eff)
{
    const LippedAdd a = lippedAdd(g.hg, g.tg, g.bg1, g.bg2, g.cg1, g.cg2, g.Alfa1, g.Alfa2, g.r11, g.r12, g.r21, g.r22);
    add = {a.bp1, a.bp2, a.hp, a.cp1, a.cp2, a.gr11, a.gr12, a.gr21, a.gr22, a.deltaB, a.deltaB12, a.deltaB22};
    eff = {};
    eff.he1 = eff.he2 = a.hp / 2;
    eff.b1e1 = eff.b1e2 = a.bp1 / 2;
    eff.c1e = a.cp1;
    eff.b2e1 = eff.b2e2 = a.bp2 / 2;
    eff.c2e = a.cp2;
    eff.tred1 = eff.tred2 = g.tg;
}

// The web is split at the stiffener into three parts, each halved for the effective widths. The
// one stiffener angle Alfa0 fills both angle members of Add.
void fillSigma(const TGeometryFullSectionSigma &g, TGeometryEffSectionSigmaAdd &add, TGeometryEffSectionSigmaUni &eff)
{
    const LippedAdd a = lippedAdd(g.hg, g.tg, g.bg1, g.bg2, g.cg1, g.cg2, g.Alfa1, g.Alfa2, g.r11, g.r12, g.r21, g.r22);
    const WebStiffener w = webStiffener(g.hg, g.tg, g.hg1, g.hg2, g.dg, g.r0, a.gr11, a.gr21);
    add = {a.cp1, a.bp1, w.hpdn, w.hpmd, w.hpup, a.bp2, a.cp2, a.gr11, a.gr12, a.gr21, a.gr22, w.gr01, w.gr02,
           a.deltaB, a.deltaB12, a.deltaB22, w.Alfa0, w.Alfa0, w.deltaB01, w.deltaB02};
    eff = {};
    eff.c1e = a.cp1;
    eff.b1e1 = eff.b1e2 = a.bp1 / 2;
    eff.hdne1 = eff.hdne2 = w.hpdn / 2;
    eff.hmde1 = eff.hmde2 = w.hpmd / 2;
    eff.hupe1 = eff.hupe2 = w.hpup / 2;
    eff.b2e1 = eff.b2e2 = a.bp2 / 2;
    eff.c2e = a.cp2;
    eff.tred1 = eff.tred2 = g.tg;
}

// Plain channel: one radius, flanges to their free edges.
struct ChannelAdd {
    double bp1, bp2, hp, deltaB, gr;
};

// Each flange runs from the web's centre-line to its free edge, so it loses one corner; the web
// loses two.
ChannelAdd channelAdd(double hg, double tg, double bg1, double bg2, double r)
{
    const TCornerCorrection c = CornerCorrection(r, tg, QuarterTurn);
    return {bg1 - tg / 2 - c.gr, bg2 - tg / 2 - c.gr, hg - tg - 2 * c.gr, c.deltaB, c.gr};
}

} // namespace

// Computes in long double and returns doubles. rm is the radius to the plate's mid-line. Example:
// a right angle with r 2 and tg 1 gives rm 2.5 and gr = 2.5 × (1 − 0.7071) ≈ 0.732, then deltaB =
// 1 × 3 − 0.5 − 0.732 ≈ 1.768.
TCornerCorrection CornerCorrection(double r, double tg, double aBend)
{
    const double rm = static_cast<double>(r + tg / 2.0L);
    const double half = static_cast<double>(aBend / 2.0L);
    const Real tanHalf = std::tan(static_cast<Real>(half));
    TCornerCorrection c;
    c.gr = static_cast<double>(rm * (tanHalf - std::sin(static_cast<Real>(half))));
    c.deltaB = static_cast<double>(tanHalf * (r + tg) - tanHalf * tg / 2.0L - c.gr);
    return c;
}

void FillAllEffectiveGeometry(const TProfile &aProfile, TGeometry4Draw &aGeometry)
{
    // Runs first, so a profile type without a case here, such as UnknownProfile, keeps Add and Eff
    // as InitGeometry4Draw left them.
    InitGeometry4Draw(aProfile, aGeometry);
    TGeometryAdd &add = aGeometry.Add;
    TGeometryEff &eff = aGeometry.Eff;
    switch (aProfile.ProfileType) {
    case TProfileType::Channel: {
        const auto &g = aProfile.Channel;
        const ChannelAdd a = channelAdd(g.hg, g.tg, g.bg1, g.bg2, g.r);
        add.Channel = {a.bp1, a.hp, a.bp2, a.deltaB, a.gr};
        eff.Channel = {};
        eff.Channel.b1e = a.bp1;
        eff.Channel.he1 = eff.Channel.he2 = a.hp / 2;
        eff.Channel.b2e = a.bp2;
        eff.Channel.tred1 = eff.Channel.tred2 = g.tg;
        break;
    }
    case TProfileType::LippedChannelFlate:
        fillLipped(aProfile.LippedChannelFlate, add.LippedChannelFlate, eff.LippedChannelFlate);
        break;
    case TProfileType::LippedChannelRif:
    // Both types read their dimensions from aProfile.SigmaProfileLip and write into the
    // SigmaProfileLip members of Add and Eff.
    case TProfileType::SigmaProfileLip:
        fillSigma(aProfile.SigmaProfileLip, add.SigmaProfileLip, eff.SigmaProfileLip);
        break;
    case TProfileType::LippedZedFlate:
        fillZed(aProfile.LippedZedFlate, add.LippedZedFlate, eff.LippedZedFlate);
        break;
    // A single radius r serves all the folds: right-angle corners at both ends of the flanges and
    // the web, and the angled returns at Alfa3 and Alfa4. The part c lies between a right-angle
    // corner and a return, so it loses both corner lengths. The return d has a free edge and loses
    // only its fold.
    case TProfileType::LippedChannelPLUS: {
        const auto &g = aProfile.LippedChannelPLUS;
        const TCornerCorrection c11 = CornerCorrection(g.r, g.tg, QuarterTurn);
        const double bend13 = bendOfLip(g.Alfa3), bend24 = bendOfLip(g.Alfa4);
        const TCornerCorrection c13 = CornerCorrection(g.r, g.tg, bend13);
        const TCornerCorrection c24 = CornerCorrection(g.r, g.tg, bend24);
        auto &a = add.LippedChannelPLUS;
        a = {};
        a.gr11 = c11.gr;
        a.gr13 = c13.gr;
        a.gr24 = c24.gr;
        a.deltaB11 = c11.deltaB;
        a.deltaB13 = c13.deltaB;
        a.deltaB24 = c24.deltaB;
        a.bp1 = g.bg1 - g.tg - 2 * c11.gr;
        a.bp2 = g.bg2 - g.tg - 2 * c11.gr;
        a.hp = g.hg - g.tg - 2 * c11.gr;
        a.cp1 = static_cast<double>(g.cg1 - g.tg / 2.0L - faceShift(bend13, g.tg)) - c11.gr - c13.gr;
        a.cp2 = static_cast<double>(g.cg2 - g.tg / 2.0L - faceShift(bend24, g.tg)) - c11.gr - c24.gr;
        a.dp1 = g.dg1 - g.tg / 2 - c13.gr;
        a.dp2 = g.dg2 - g.tg / 2 - c24.gr;
        // rc is the radius to the plate's mid-line, and t is the thickness without the coating.
        // Unlike the other profile types, the effective parts take t rather than tg.
        a.rc = g.r + g.tg / 2;
        a.t = g.tg - aProfile.Tcoat;
        auto &e = eff.LippedChannelPLUS;
        e = {};
        e.d1e = a.dp1;
        e.b1e1 = e.b1e2 = a.bp1 / 2;
        e.he1 = e.he2 = a.hp / 2;
        e.b2e1 = e.b2e2 = a.bp2 / 2;
        e.d2e = a.dp2;
        e.tred1 = e.tred2 = a.t;
        break;
    }
    case TProfileType::DoubleChannelFlate: {
        const auto &g = aProfile.DoubleChannelFlate;
        // Uses the same single-radius channel widths as the plain channel; only the member order
        // of Add differs.
        const ChannelAdd a = channelAdd(g.hg, g.tg, g.bg1, g.bg2, g.r);
        add.DoubleChannelFlate = {a.bp1, a.bp2, a.hp, a.deltaB, a.gr};
        auto &e = eff.DoubleChannelFlate;
        e = {};
        e.b1e = a.bp1;
        e.b2e = a.bp2;
        e.he1 = e.he2 = a.hp / 2;
        e.tred1 = e.tred2 = g.tg;
        break;
    }
    case TProfileType::DoubleLippedChannelFlate: {
        const auto &g = aProfile.DoubleLippedChannelFlate;
        // One right-angle correction serves every fold. The flange has a fold at each end, the lip
        // only one.
        const TCornerCorrection c = CornerCorrection(g.r, g.tg, QuarterTurn);
        auto &a = add.DoubleLippedChannelFlate;
        a.bp = g.bg - g.tg - 2 * c.gr;
        a.hp = g.hg - g.tg - 2 * c.gr;
        a.cp = g.cg - g.tg / 2 - c.gr;
        a.deltaB = c.deltaB;
        a.gr = c.gr;
        auto &e = eff.DoubleLippedChannelFlate;
        e = {};
        e.b1e1 = e.b1e2 = e.b2e1 = e.b2e2 = a.bp / 2;
        e.he1 = e.he2 = a.hp / 2;
        e.c1e = e.c2e = a.cp;
        e.tred1 = e.tred2 = g.tg;
        break;
    }
    case TProfileType::DoubleLippedChannelRif:
    // Both types read DoubleSigmaPrfLip. The corner radius r also serves as the stiffener fold
    // radius, and the web-to-flange corner c.gr stands for both flange corners.
    case TProfileType::DoubleSigmaPrfLip: {
        const auto &g = aProfile.DoubleSigmaPrfLip;
        const TCornerCorrection c = CornerCorrection(g.r, g.tg, QuarterTurn);
        const WebStiffener w = webStiffener(g.hg, g.tg, g.hg1, g.hg2, g.dg, g.r, c.gr, c.gr);
        auto &a = add.DoubleSigmaPrfLip;
        a = {g.cg - g.tg / 2 - c.gr, g.bg - g.tg - 2 * c.gr, w.hpdn, w.hpmd, w.hpup, c.gr, w.gr01, w.gr02,
             c.deltaB, w.deltaB01, w.deltaB02, w.Alfa0, w.Alfa0};
        auto &e = eff.DoubleSigmaPrfLip;
        e = {};
        e.b1e1 = e.b1e2 = e.b2e1 = e.b2e2 = a.bp / 2;
        e.hdne1 = e.hdne2 = w.hpdn / 2;
        e.hmde1 = e.hmde2 = w.hpmd / 2;
        e.hupe1 = e.hupe2 = w.hpup / 2;
        e.c1e = e.c2e = a.cp;
        e.tred1 = e.tred2 = g.tg;
        break;
    }
    case TProfileType::DoubleLippedChannelPLUS: {
        const auto &g = aProfile.DoubleLippedChannelPLUS;
        const TCornerCorrection c11 = CornerCorrection(g.r, g.tg, QuarterTurn);
        // Only one return angle, Alfa3, is read, and it serves both sides of this symmetric
        // section.
        const double bend13 = bendOfLip(g.Alfa3);
        const TCornerCorrection c13 = CornerCorrection(g.r, g.tg, bend13);
        auto &a = add.DoubleLippedChannelPLUS;
        a.bp = g.bg - g.tg - 2 * c11.gr;
        a.hp = g.hg - g.tg - 2 * c11.gr;
        a.cp = static_cast<double>(g.cg - g.tg / 2.0L - faceShift(bend13, g.tg)) - c11.gr - c13.gr;
        a.dp = g.dg - g.tg / 2 - c13.gr;
        a.gr11 = c11.gr;
        a.gr13 = c13.gr;
        a.deltaB11 = c11.deltaB;
        a.deltaB13 = c13.deltaB;
        auto &e = eff.DoubleLippedChannelPLUS;
        e = {};
        e.d1e = e.d2e = a.dp;
        e.b1e1 = e.b1e2 = e.b2e1 = e.b2e2 = a.bp / 2;
        e.he1 = e.he2 = a.hp / 2;
        e.tred1 = e.tred2 = g.tg;
        break;
    }
    case TProfileType::UnknownProfile:
        break;
    }
}
