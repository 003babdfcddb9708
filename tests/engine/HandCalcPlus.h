// Hand calculation of the channel with double-bent lips (a lipped channel whose lips end
// in a second return), EN 1993-1-3 with EN 1993-1-5, written out step by step with the
// clause beside each step. It includes nothing of the engine: the section is built in
// global coordinates from its corner arcs and flat parts (the arcs integrated
// numerically), and every property is summed from those pieces.
//
// Section (cm, kN/cm²): hg 20, tg 0.1, bg1 7, bg2 6, cg1 = cg2 = 2, dg1 1.2, dg2 1.0,
// Alfa3 90 (return 1 parallel to flange 1), Alfa4 110 (return 2 leaning 20° towards
// mid-depth), r 0, Tcoat 0; fy 35, E 21000, nu 0.3, gamma_M0 1; EC rules, StressMode 0.
//
// Axes: origin where the midlines of the web and of flange 1 meet; x along flange 1
// towards the lips, y along the web towards flange 2.
//
// Where the calculation follows the system's stated rules rather than plain EN:
// - corners keep the midline radius rc = r + tg/2 = 0.05 even with r = 0, and notional
//   widths are measured to the corner midpoints (EN 1993-1-3 5.1(3), Figure 5.1);
// - the plate slenderness is (1.052/sqrt(k_sigma)) (b/t) sqrt(fy/E) (EN 1993-1-5 4.4(2)
//   with sqrt(12(1 - nu²))/pi rounded to 1.052 for nu = 0.3: -0.012 % on lambda_p);
// - the edge stiffeners are refined one after the other, stiffener 2 with the final lever
//   of stiffener 1 (EN 1993-1-3 5.5.3.2(10) leaves the order open); plainEnChi2 below
//   refines stiffener 2 with the first lever of stiffener 1, as when both iterate together;
// - a right-angled corner enters the system's element model with the arc length 1.5708 rc
//   and own second moment 0.149 rc³ t; here every arc is integrated exactly (the two differ
//   by 3.7e-6 rc in length and 0.8 % of a corner's tiny own term).
// - In major-axis bending the system places the neutral axis from midline lengths with
//   whole projected return lengths as lever arms; here it is the centroid of the effective
//   pieces (EN 1993-1-3 5.5.2 with the web fully effective in the first step).
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace handcalc_plus {

inline constexpr double kPi = 3.14159265358979323846;

struct Input {
    double hg = 20.0, tg = 0.1, bg1 = 7.0, bg2 = 6.0, cg1 = 2.0, cg2 = 2.0, dg1 = 1.2, dg2 = 1.0;
    double Alfa3 = 90.0, Alfa4 = 110.0, r = 0.0, Tcoat = 0.0;
    double fy = 35.0, E = 21000.0, nu = 0.3, gammaM0 = 1.0;
};

// One piece of the section: area, centroid, own second moments about axes through its
// centroid parallel to x and y.
struct Piece {
    double A = 0, x = 0, y = 0, Ix = 0, Iy = 0;
};

struct Sums {
    double A = 0, xc = 0, yc = 0, Ix = 0, Iy = 0;
};

inline Sums sum(const std::vector<Piece> &pieces)
{
    Sums s;
    double Sx = 0, Sy = 0, Ixo = 0, Iyo = 0;
    for (const Piece &p : pieces) {
        s.A += p.A;
        Sx += p.A * p.y;
        Sy += p.A * p.x;
        Ixo += p.A * p.y * p.y + p.Ix;
        Iyo += p.A * p.x * p.x + p.Iy;
    }
    s.xc = Sy / s.A;
    s.yc = Sx / s.A;
    s.Ix = Ixo - s.A * s.yc * s.yc;
    s.Iy = Iyo - s.A * s.xc * s.xc;
    return s;
}

// A straight part of length len and thickness th from point (x0, y0) in direction
// (dx, dy) (unit vector): centroid at mid-length; own moments of a thin strip,
// th·len³/12 along its direction, len·th³/12 across it.
inline Piece strip(double x0, double y0, double dx, double dy, double len, double th)
{
    const double along = th * len * len * len / 12.0, across = len * th * th * th / 12.0;
    return {len * th, x0 + dx * len / 2.0, y0 + dy * len / 2.0, along * dy * dy + across * dx * dx,
            along * dx * dx + across * dy * dy};
}

// A circular arc of midline radius rc around (cx, cy) from angle a0 through the signed
// angle sweep, thickness th: integrated over 4000 slices.
inline Piece arc(double cx, double cy, double rc, double a0, double sweep, double th)
{
    const int n = 4000;
    std::vector<Piece> slices;
    slices.reserve(n);
    const double ds = rc * std::fabs(sweep) / n;
    for (int i = 0; i < n; ++i) {
        const double a = a0 + sweep * (i + 0.5) / n;
        slices.push_back({ds * th, cx + rc * std::cos(a), cy + rc * std::sin(a), 0, 0});
    }
    const Sums s = sum(slices);
    return {s.A, s.xc, s.yc, s.Ix, s.Iy};
}

// --- Geometry, EN 1993-1-3 5.1(3) -----------------------------------------------------
struct SideGeometry {
    double bm, cm, dm;      // midline lengths between intersection points (flange, lip, return)
    double theta, u;        // bend of the lip-return corner; inclination of the return
    double T;               // tangent length rc tan(theta/2) of that corner
    double gr, deltaB;      // corner width rc(tan - sin)(theta/2); tangent point beyond the notional point
    double bp, dp;          // notional widths of flange and return
    double cf, df;          // flat lengths of lip and return
};

struct Geometry {
    double t, rc, hm, gr11, deltaB11, hp, hf;
    SideGeometry s1, s2;
};

inline SideGeometry sideGeometry(const Input &in, double bg, double cg, double dg, double alfa, double rc,
                                 double gr11)
{
    SideGeometry g;
    g.theta = kPi - alfa * kPi / 180.0;
    g.u = alfa * kPi / 180.0 - kPi / 2.0;
    const double half = g.theta / 2.0;
    g.T = rc * std::tan(half);
    g.gr = rc * (std::tan(half) - std::sin(half));                // EN 1993-1-3 (5.1d)
    g.deltaB = g.T - g.gr;
    g.bm = bg - in.tg;                                            // outer face of the web to lip midline
    g.cm = cg - in.tg / 2.0 - std::tan(half) * in.tg / 2.0;       // flange midline to return-midline meet
    g.dm = dg - std::tan(half) * in.tg / 2.0;                     // lip midline to the free edge
    g.bp = g.bm - 2.0 * gr11;
    g.dp = g.dm - g.gr;
    g.cf = g.cm - rc - g.T;
    g.df = g.dm - g.T;
    return g;
}

inline Geometry geometry(const Input &in)
{
    Geometry g;
    g.t = in.tg - in.Tcoat;
    g.rc = in.r + in.tg / 2.0;
    g.hm = in.hg - in.tg;
    g.gr11 = g.rc * (1.0 - std::sin(kPi / 4.0));                  // right-angled corner, tan 45° = 1
    g.deltaB11 = g.rc - g.gr11;
    g.hp = g.hm - 2.0 * g.gr11;
    g.hf = g.hm - 2.0 * g.rc;
    g.s1 = sideGeometry(in, in.bg1, in.cg1, in.dg1, in.Alfa3, g.rc, g.gr11);
    g.s2 = sideGeometry(in, in.bg2, in.cg2, in.dg2, in.Alfa4, g.rc, g.gr11);
    return g;
}

// --- The pieces of one side ----------------------------------------------------------
// Side 1 is built at the bottom; side 2 is the mirror image about y = hm/2 of a side
// built with its own dimensions (mirror = true).
struct SideWidths {
    double atWeb, atLip, ret; // effective notional widths: flange at the web, at the lip; return
    double tred;              // thickness of the stiffener pieces
};

inline Piece mirrored(Piece p, double hm) { return {p.A, p.x, hm - p.y, p.Ix, p.Iy}; }

// The stiffener: return part, lip-return corner, lip, flange-lip corner, flange part at
// the lip, all at tred.
inline std::vector<Piece> stiffenerPieces(const Geometry &g, const SideGeometry &s, double atLip, double ret,
                                          double th, bool mirror)
{
    const double rc = g.rc, bm = s.bm;
    std::vector<Piece> p;
    // Return: from its tangent point (lip-return intersection + T along the return).
    const double dx = -std::cos(s.u), dy = std::sin(s.u);
    const double x0 = bm + dx * s.T, y0 = s.cm + dy * s.T;
    p.push_back(strip(x0, y0, dx, dy, ret - s.deltaB, th));
    // Lip-return corner: centre rc inside the lip, at the lip's tangent point.
    p.push_back(arc(bm - rc, s.cm - s.T, rc, 0.0, s.theta, th));
    // Lip, from the flange-lip tangent point up to the lip-return tangent point.
    p.push_back(strip(bm, rc, 0.0, 1.0, s.cf, th));
    // Flange-lip corner, a quarter circle.
    p.push_back(arc(bm - rc, rc, rc, -kPi / 2.0, kPi / 2.0, th));
    // Flange part ending at the flange-lip tangent point.
    p.push_back(strip(bm - rc, 0.0, -1.0, 0.0, atLip - g.deltaB11, th));
    if (mirror)
        for (Piece &q : p)
            q = mirrored(q, g.hm);
    return p;
}

// Flange part at the web (at t) and the web-flange corner.
inline std::vector<Piece> webSidePieces(const Geometry &g, double atWeb, bool mirror)
{
    std::vector<Piece> p{strip(g.rc, 0.0, 1.0, 0.0, atWeb - g.deltaB11, g.t),
                         arc(g.rc, g.rc, g.rc, kPi, kPi / 2.0, g.t)};
    if (mirror)
        for (Piece &q : p)
            q = mirrored(q, g.hm);
    return p;
}

// The effective section: both sides and web parts of lengths web1 from flange 1 and
// web2 from flange 2 (flat lengths).
inline std::vector<Piece> section(const Geometry &g, const SideWidths &w1, const SideWidths &w2, double web1,
                                  double web2)
{
    std::vector<Piece> all;
    auto add = [&all](const std::vector<Piece> &p) { all.insert(all.end(), p.begin(), p.end()); };
    add(stiffenerPieces(g, g.s1, w1.atLip, w1.ret, w1.tred, false));
    add(webSidePieces(g, w1.atWeb, false));
    all.push_back(strip(0.0, g.rc, 0.0, 1.0, web1, g.t));
    all.push_back(strip(0.0, g.hm - g.rc, 0.0, -1.0, web2, g.t));
    add(webSidePieces(g, w2.atWeb, true));
    add(stiffenerPieces(g, g.s2, w2.atLip, w2.ret, w2.tred, true));
    return all;
}

inline SideWidths wholeSide(const SideGeometry &s, double t) { return {s.bp / 2.0, s.bp / 2.0, s.dp, t}; }

// --- Plates, EN 1993-1-5 4.4 ---------------------------------------------------------
inline double lambdaP(double b, double t, double kSigma, double fy, double E)
{
    return 1.052 / std::sqrt(kSigma) * (b / t) * std::sqrt(fy / E); // 4.4(2)
}
inline double rhoInternal(double lp, double psi, double limit)
{
    return lp <= limit ? 1.0 : std::min(1.0, (lp - 0.055 * (3.0 + psi)) / (lp * lp)); // (4.2)
}
inline double rhoOutstand(double lp) { return lp <= 0.748 ? 1.0 : std::min(1.0, (lp - 0.188) / (lp * lp)); } // (4.3)

// --- Edge stiffener, EN 1993-1-3 5.5.3.2 ----------------------------------------------
struct Stiffener {
    double As, Is, b; // area, second moment about its own axis parallel to the flange, lever from the web
    double K, sigmaCr, lambdaD, chi;
};

inline double chiD(double ld) { return ld <= 0.65 ? 1.0 : ld < 1.38 ? 1.47 - 0.723 * ld : 0.66 / ld; } // (5.12)

inline Stiffener stiffener(const Input &in, const Geometry &g, const SideGeometry &s, double atLip, double ret,
                           double otherB, double kf)
{
    const Sums p = sum(stiffenerPieces(g, s, atLip, ret, g.t, false));
    Stiffener st;
    st.As = p.A;
    st.Is = p.Ix;
    st.b = p.xc;                                                              // Figure 5.8: b1
    st.K = in.E * g.t * g.t * g.t / (4.0 * (1.0 - in.nu * in.nu))
        / (st.b * st.b * g.hm + st.b * st.b * st.b + 0.5 * st.b * otherB * g.hm * kf); // (5.10b)
    st.sigmaCr = 2.0 * std::sqrt(st.K * in.E * st.Is) / st.As;               // (5.15)
    st.lambdaD = std::sqrt(in.fy / in.gammaM0 / st.sigmaCr);                 // (5.12d)
    st.chi = chiD(st.lambdaD);
    return st;
}

// 5.5.3.2(10): the flange part at the lip and the return again at chi·fy; the flange part
// at the web keeps its first value.
struct Refined {
    Stiffener first, last;
    double atLip, ret;
};

inline Refined refine(const Input &in, const Geometry &g, const SideGeometry &s, double atWeb, double atLip,
                      double ret, double lpFlange, double lpReturn, double otherB, double kf)
{
    Refined r;
    r.first = stiffener(in, g, s, atLip, ret, otherB, kf);
    r.last = r.first;
    r.atLip = atLip;
    r.ret = ret;
    if (r.first.chi >= 1.0)
        return r;
    double previous;
    int passes = 0;
    do {
        previous = r.last.chi;
        const double root = std::sqrt(r.last.chi);
        r.atLip = std::min(0.5 * rhoInternal(lpFlange * root, 1.0, 0.673) * s.bp, s.bp - atWeb);
        r.ret = rhoOutstand(lpReturn * root) * s.dp;
        r.last = stiffener(in, g, s, r.atLip, r.ret, otherB, kf);
    } while (++passes < 50 && std::fabs(previous - r.last.chi) / r.last.chi >= 0.001);
    return r;
}

// 5.5.3.2(12): tred = t·chi (chi at most 1).
inline double tred(const Geometry &g, const Refined &r) { return g.t * std::min(1.0, r.last.chi); }

// --- Case 1: uniform compression ----------------------------------------------------
struct UniformCompression {
    double b1e, b2e, d1e_first, d2e_first, he;           // first-pass widths (each flange half, returns, web half)
    Refined st1, st2;
    double plainEnChi2;                                  // stiffener 2 refined with the first lever of 1
    double tred1, tred2;
    Sums eff, gross;
};

inline UniformCompression uniformCompression(const Input &in = Input{})
{
    const Geometry g = geometry(in);
    UniformCompression u;
    const double lpF1 = lambdaP(g.s1.bp, g.t, 4.0, in.fy, in.E), lpF2 = lambdaP(g.s2.bp, g.t, 4.0, in.fy, in.E);
    const double lpD1 = lambdaP(g.s1.dp, g.t, 0.43, in.fy, in.E), lpD2 = lambdaP(g.s2.dp, g.t, 0.43, in.fy, in.E);
    u.b1e = 0.5 * rhoInternal(lpF1, 1.0, 0.673) * g.s1.bp; // EN 1993-1-5 Table 4.1, psi = 1
    u.b2e = 0.5 * rhoInternal(lpF2, 1.0, 0.673) * g.s2.bp;
    u.d1e_first = rhoOutstand(lpD1) * g.s1.dp;              // Table 4.2, k_sigma 0.43
    u.d2e_first = rhoOutstand(lpD2) * g.s2.dp;
    // 5.5.3.2(3)-(7): both stiffeners first, kf = As2/As1 and As1/As2 (5.10b).
    const Stiffener a = stiffener(in, g, g.s1, u.b1e, u.d1e_first, 0.0, 0.0);
    const Stiffener b = stiffener(in, g, g.s2, u.b2e, u.d2e_first, 0.0, 0.0);
    const double kf1 = b.As / a.As, kf2 = a.As / b.As;
    u.st1 = refine(in, g, g.s1, u.b1e, u.b1e, u.d1e_first, lpF1, lpD1, b.b, kf1);
    u.st2 = refine(in, g, g.s2, u.b2e, u.b2e, u.d2e_first, lpF2, lpD2, u.st1.last.b, kf2);
    u.plainEnChi2 = refine(in, g, g.s2, u.b2e, u.b2e, u.d2e_first, lpF2, lpD2, a.b, kf2).last.chi;
    u.tred1 = tred(g, u.st1);
    u.tred2 = tred(g, u.st2);
    const double lpW = lambdaP(g.hp, g.t, 4.0, in.fy, in.E);
    u.he = 0.5 * rhoInternal(lpW, 1.0, 0.673) * g.hp;
    u.eff = sum(section(g, {u.b1e, u.st1.atLip, u.st1.ret, u.tred1}, {u.b2e, u.st2.atLip, u.st2.ret, u.tred2},
                        u.he - g.deltaB11, u.he - g.deltaB11));
    u.gross = sum(section(g, wholeSide(g.s1, g.t), wholeSide(g.s2, g.t), g.hf / 2.0, g.hf / 2.0));
    return u;
}

// --- Case 2: major-axis bending, flange 2 compressed ---------------------------------
struct MajorAxisBending {
    double b2e, d2e_first;
    Refined st2;       // kf = 0: flange 1 in tension (5.10b with one compressed flange)
    double tred2;
    double yc;         // neutral axis from the midline of flange 2, web fully effective
    double psi, kSigma, rho, he1, he2, hi;
    Sums eff;
    double Wup, Wdown; // Ieff over the distances to the outer faces of flange 2 and flange 1
};

inline MajorAxisBending majorAxisBending(const Input &in = Input{})
{
    const Geometry g = geometry(in);
    MajorAxisBending m;
    const double lpF2 = lambdaP(g.s2.bp, g.t, 4.0, in.fy, in.E), lpD2 = lambdaP(g.s2.dp, g.t, 0.43, in.fy, in.E);
    m.b2e = 0.5 * rhoInternal(lpF2, 1.0, 0.673) * g.s2.bp;
    m.d2e_first = rhoOutstand(lpD2) * g.s2.dp;
    m.st2 = refine(in, g, g.s2, m.b2e, m.b2e, m.d2e_first, lpF2, lpD2, 0.0, 0.0);
    m.tred2 = tred(g, m.st2);
    const SideWidths tension = wholeSide(g.s1, g.t);
    const SideWidths compressed{m.b2e, m.st2.atLip, m.st2.ret, m.tred2};
    // EN 1993-1-3 5.5.2: the neutral axis of the section with the compressed flange
    // reduced and the web whole.
    const Sums first = sum(section(g, tension, compressed, g.hf / 2.0, g.hf / 2.0));
    m.yc = g.hm - first.yc;
    // EN 1993-1-5 Table 4.1: psi < 0; k_sigma row K4 down to psi = -1.
    m.psi = (m.yc - g.hm) / m.yc;
    m.kSigma = m.psi >= -1.0 ? 7.81 - 6.29 * m.psi + 9.78 * m.psi * m.psi : 5.98 * (1 - m.psi) * (1 - m.psi);
    const double lpW = lambdaP(g.hp, g.t, m.kSigma, in.fy, in.E);
    m.rho = rhoInternal(lpW, m.psi, 0.5 + std::sqrt(0.085 - 0.055 * m.psi));
    const double bc = m.yc - g.gr11;
    m.he1 = 0.6 * m.rho * bc; // at the neutral axis
    m.he2 = 0.4 * m.rho * bc; // at flange 2
    m.hi = bc - m.he1 - m.he2;
    m.eff = sum(section(g, tension, compressed, g.hp - m.he2 - m.hi - g.deltaB11, m.he2 - g.deltaB11));
    m.Wup = m.eff.Ix / ((in.hg - in.Tcoat) - (g.t / 2.0 + m.eff.yc));
    m.Wdown = m.eff.Ix / (g.t / 2.0 + m.eff.yc);
    return m;
}

// --- Case 3: axial force N at the gross centroid, with the shift of the effective centroid
// EN 1993-1-3 6.1.3(3), EN 1993-1-5 4.3(3): the effective centroid moves by e_N, and N
// acting at the gross centroid bends the effective section about its minor axis by N·e_N.
// The fibre stresses follow from the effective section of the previous step; the flanges
// carry a linear stress from the web-side fibre to the lip-side fibre, the returns and lips
// the lip-side stress, the web the web-side stress. Iterated to a fixed point of the
// centroid.
// Where the calculation follows the system's stated rules rather than plain EN:
// - the flange split 2·beff/(5 - psi) always next to the web, and the refinement renews
//   only the part at the lip;
// - the stiffener's spring takes both flanges as equal (kf = 1, the other lever its own);
// - the stiffener is checked at one stress sigma_d (5.5.3.2(3) with the stress varying
//   across the section), the larger of the lip-side fibre stress and the linear stress
//   sigma_s at its own centroid: lambda_d = sqrt(sigma_d / sigma_cr,s) (5.12d) in the
//   first evaluation and in every pass of 5.5.3.2(10) (sigma_s from that pass's
//   centroid), and the reduced area chi_d·As·sigma_d/sigma_s, at most As (5.17). Where the
//   web side is the more compressed, sigma_d = sigma_s and As,red = chi_d(sigma_s)·As;
// - the lip-side fibre lies at the farther lip midline plus (tred1 + tred2)/4 from the web
//   midline;
// - a fibre in tension is taken as 0.001 kN/cm².
struct AxialForceStep {
    double A, xc, eN; // effective area, centroid, shift from the gross centroid
};

struct AxialForce {
    AxialForceStep first, converged;
    int steps;
};

struct StiffenerAtStress {
    double As, b, chi;
    double sigmaD, sigmaS; // the stress of its check and the stress at its centroid
};

// 5.5.3.2: the stiffener of widths atLip, ret, both flanges equal, checked at the larger
// of the lip-side stress sigmaLip and the stress stressAt(b) at its centroid.
template <class StressAt>
StiffenerAtStress stiffenerAtStress(const Input &in, const Geometry &g, const SideGeometry &s, double atLip,
                                    double ret, double sigmaLip, StressAt &&stressAt)
{
    const Sums p = sum(stiffenerPieces(g, s, atLip, ret, g.t, false));
    const double b = p.xc;
    const double K = in.E * g.t * g.t * g.t / (4.0 * (1.0 - in.nu * in.nu))
        / (b * b * g.hm + b * b * b + 0.5 * b * b * g.hm * 1.0);      // (5.10b), kf = 1, b2 = b1
    const double sigmaCr = 2.0 * std::sqrt(K * in.E * p.Ix) / p.A;    // (5.15)
    const double sigmaS = stressAt(b);
    const double sigmaD = std::max(sigmaLip, sigmaS);
    return {p.A, b, chiD(std::sqrt(sigmaD / sigmaCr)), sigmaD, sigmaS}; // (5.12d)
}

inline AxialForce axialForce(double N, bool distortional, const Input &in = Input{})
{
    const Geometry g = geometry(in);
    const Sums gross = sum(section(g, wholeSide(g.s1, g.t), wholeSide(g.s2, g.t), g.hf / 2.0, g.hf / 2.0));
    const double xLip = std::max(g.s1.bm, g.s2.bm);
    const double fy0 = in.fy / in.gammaM0;
    AxialForce out{};
    Sums cur = gross;
    double tredMean = g.t;
    for (int step = 0; step < 500; ++step) {
        const double left = g.t / 2.0 + cur.xc, right = xLip - cur.xc + tredMean / 2.0;
        const double eN = cur.xc - gross.xc;
        const double sN = N / cur.A;
        const double sw0 = sN + eN * N / (cur.Iy / left), sl0 = sN - eN * N / (cur.Iy / right);
        // The stress along x, from the web-side fibre (x = -t/2) to the lip-side fibre.
        auto stressAt = [&](double x) { return sw0 + (sl0 - sw0) * (x + g.t / 2.0) / (left + right); };
        double sw = sw0, sl = sl0, psi, smax;
        if (sw >= sl) {
            sl = sl < 0 ? 0.001 : sl;
            psi = sl / sw;
            smax = sw;
        } else {
            sw = sw < 0 ? 0.001 : sw;
            psi = sw / sl;
            smax = sl;
        }
        SideWidths w[2];
        const SideGeometry *sides[2] = {&g.s1, &g.s2};
        for (int i = 0; i < 2; ++i) {
            const SideGeometry &s = *sides[i];
            const double kSigma = 8.2 / (1.05 + psi);                     // Table 4.1
            const double lpF = lambdaP(s.bp, g.t, kSigma, in.fy, in.E);
            const double limit = 0.5 + std::sqrt(0.085 - 0.055 * psi);
            const double beff = rhoInternal(lpF * std::sqrt(smax / fy0), psi, limit) * s.bp; // 4.4(4)
            w[i].atWeb = 2.0 * beff / (5.0 - psi);
            w[i].atLip = beff - w[i].atWeb;
            const double lpD = lambdaP(s.dp, g.t, 0.43, in.fy, in.E);
            w[i].ret = rhoOutstand(lpD * std::sqrt(sl / fy0)) * s.dp;     // Table 4.2
            w[i].tred = g.t;
            if (!distortional)
                continue;
            StiffenerAtStress st = stiffenerAtStress(in, g, s, w[i].atLip, w[i].ret, sl, stressAt);
            if (st.chi < 1.0) {
                double previous;
                int passes = 0;
                do { // 5.5.3.2(10)
                    previous = st.chi;
                    const double root = std::sqrt(st.chi);
                    const double b2 = std::min(rhoInternal(lpF * std::sqrt(smax / fy0) * root, psi, limit) * s.bp, s.bp);
                    w[i].atLip = b2 - 2.0 * b2 / (5.0 - psi);
                    w[i].ret = std::min(rhoOutstand(lpD * std::sqrt(sl / fy0) * root) * s.dp, s.dp);
                    st = stiffenerAtStress(in, g, s, w[i].atLip, w[i].ret, sl, stressAt);
                } while (++passes < 50 && std::fabs(previous - st.chi) / st.chi >= 0.001);
            }
            if (st.sigmaS > 0.0)                                           // 5.5.3.2(12), (5.17)
                w[i].tred = g.t * std::min(1.0, st.chi * st.sigmaD / st.sigmaS);
        }
        const double he = 0.5 * rhoInternal(lambdaP(g.hp, g.t, 4.0, in.fy, in.E) * std::sqrt(sw / fy0), 1.0, 0.673)
            * g.hp;
        const Sums next = sum(section(g, w[0], w[1], he - g.deltaB11, he - g.deltaB11));
        tredMean = (w[0].tred + w[1].tred) / 2.0;
        const AxialForceStep result{next.A, next.xc, next.xc - gross.xc};
        if (step == 0)
            out.first = result;
        out.converged = result;
        out.steps = step + 1;
        const bool settled = std::fabs(next.xc - cur.xc) < 1e-10 && std::fabs(next.A - cur.A) < 1e-10;
        cur = next;
        if (settled)
            break;
    }
    return out;
}

} // namespace handcalc_plus
