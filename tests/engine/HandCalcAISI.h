// Hand calculation of the AISI S100 effective section of a single lipped channel, written
// out clause by clause from the specification (AISI S100 B2.1, B2.2, B2.3, B2.4, B3.1,
// B3.2, B4) without the engine at hand: nothing here includes an engine header or calls
// the engine, and nothing was copied from its output. The tests compare the engine with
// these functions to 1e-9 (uniform compression) and 1e-6 (major-axis bending).
//
// What is computed:
//   - flat widths of the rounded-corner section (out-to-out dimensions less r + t per bend,
//     tan(theta/2)·(r + t) at a lip bend of turn theta), corner arc lengths on the mid-line;
//   - uniform compression: lips as unstiffened elements (B3.1, k = 0.43), flanges with a
//     simple lip edge stiffener (B4: S, Ia, Is, RI, n, k, the split b1/b2 and ds), web as a
//     stiffened element (B2.1, k = 4) or with circular holes (B2.2) or as two unstiffened
//     strips beside non-circular holes; the effective area over all elements, corners whole;
//   - major-axis bending with flange 2 compressed: the lip under a stress gradient (B3.2,
//     k = 0.578/(psi + 0.34); whole where its flat part lies wholly in tension), the flange
//     as above, the web under a stress gradient (B2.3)
//     with its neutral axis found pass by pass from the partly effective section, the
//     C-web hole strip (B2.4), and the effective second moment and Se = Ieff / y_top.
//
// Units: cm, kN/cm². Angles: degrees between flange and lip (90 = right angle).
// Coordinates: y upwards from the mid-line of flange 1; flange 2 at y = hm = hg − tg.
//
// The corner model (the usual design-manual one): a 90° corner of mid-line radius rm has
// its centroid 0.637·rm from the centre of curvature and an own second moment 0.149·rm³·t
// about axes through its centroid; a lip corner of turn theta has its centroid
// rm·(1 − sin(theta)/theta) from the mid-line of its flange.

#pragma once

#include <algorithm>
#include <cmath>

namespace handcalc_aisi {

constexpr double kPi = 3.14159265358979323846;

struct Channel {
    double hg, tg, bg1, bg2, cg1, cg2, alfa1, alfa2, r11, r12, r21, r22, tcoat;
};

struct Holes {
    int type;   // 0 circular, 1 non-circular
    double dh;  // depth across the web
    double lh;  // length along the member
    double s;   // spacing along the member
};

// ---------------------------------------------------------------- clauses of S100

// B2.1: k·pi²·E/(12(1 − nu²))·(t/w)² is the elastic buckling stress.
inline double fcr(double k, double e, double nu, double t, double w)
{
    return k * kPi * kPi * e / (12.0 * (1.0 - nu * nu)) * (t / w) * (t / w);
}

// B2.1 (1)-(4): effective width of a flat element of width w under the stress f.
inline double effectiveWidth(double k, double w, double f, double e, double nu, double t,
                             double *lambdaOut = nullptr)
{
    const double lambda = std::sqrt(f / fcr(k, e, nu, t, w));
    if (lambdaOut)
        *lambdaOut = lambda;
    if (lambda <= 0.673)
        return w;
    const double rho = std::min(1.0, (1.0 - 0.22 / lambda) / lambda);
    return rho * w;
}

// ---------------------------------------------------------------- geometry

struct Flats {
    double t, w1, w2, h, d1, d2;       // flat widths and core thickness
    double th1, th2;                   // lip turns, radians
    double rm11, rm12, rm21, rm22;     // mid-line radii (coated thickness)
    double u11, u12, u21, u22;         // arc lengths
    double hm;                         // flange mid-line to flange mid-line
};

inline Flats flats(const Channel &c)
{
    Flats g{};
    g.t = c.tg - c.tcoat;
    g.th1 = kPi - c.alfa1 * kPi / 180.0;
    g.th2 = kPi - c.alfa2 * kPi / 180.0;
    const double k1 = std::tan(g.th1 / 2.0), k2 = std::tan(g.th2 / 2.0);
    g.w1 = c.bg1 - (c.r11 + c.tg) - k1 * (c.r12 + c.tg);
    g.w2 = c.bg2 - (c.r21 + c.tg) - k2 * (c.r22 + c.tg);
    g.h = c.hg - (c.r11 + c.tg) - (c.r21 + c.tg);
    g.d1 = c.cg1 - k1 * (c.r12 + c.tg);
    g.d2 = c.cg2 - k2 * (c.r22 + c.tg);
    g.rm11 = c.r11 + c.tg / 2.0;
    g.rm12 = c.r12 + c.tg / 2.0;
    g.rm21 = c.r21 + c.tg / 2.0;
    g.rm22 = c.r22 + c.tg / 2.0;
    g.u11 = g.rm11 * kPi / 2.0;
    g.u21 = g.rm21 * kPi / 2.0;
    g.u12 = g.rm12 * g.th1;
    g.u22 = g.rm22 * g.th2;
    g.hm = c.hg - c.tg;
    return g;
}

// ---------------------------------------------------------------- B4 edge stiffener

struct StiffenedFlange {
    double partAtWeb, partAtLip, ineffective; // flange
    double ds;                                // effective lip width
    double ia, ri, n, k;                      // clause quantities (ia = 0: no stiffener needed)
};

// B4: flange of flat width w with a simple lip of flat width d at turn theta, out-to-out
// lip depth D; dsPrime the lip's own effective width (B3.1 or B3.2).
inline StiffenedFlange lipStiffenedFlange(double w, double d, double theta, double bigD,
                                          double dsPrime, double f, double e, double nu, double t)
{
    StiffenedFlange r{};
    const double s = 1.28 * std::sqrt(e / f);
    if (w / t <= 0.328 * s) {
        r.partAtWeb = r.partAtLip = w / 2.0;
        r.ineffective = 0.0;
        r.ds = dsPrime;
        r.ri = 1.0;
        return r;
    }
    r.ia = std::min(399.0 * std::pow(t, 4) * std::pow((w / t) / s - 0.328, 3),
                    std::pow(t, 4) * (115.0 * (w / t) / s + 5.0));
    const double is = std::pow(d, 3) * t * std::pow(std::sin(theta), 2) / 12.0;
    r.ri = std::clamp(is / r.ia, 0.001, 1.0);
    r.n = std::max(0.582 - (w / t) / (4.0 * s), 1.0 / 3.0);
    const double ratio = bigD / w;
    r.k = ratio <= 0.25 ? 3.57 * std::pow(r.ri, r.n) + 0.43
                        : (4.82 - 5.0 * ratio) * std::pow(r.ri, r.n) + 0.43;
    r.k = std::min(r.k, 4.0);
    const double b = effectiveWidth(r.k, w, f, e, nu, t);
    r.partAtLip = b / 2.0 * r.ri;
    r.partAtWeb = b - r.partAtLip;
    r.ineffective = w - r.partAtWeb - r.partAtLip;
    r.ds = std::min(dsPrime * r.ri, d);
    return r;
}

// ---------------------------------------------------------------- uniform compression

struct UniformResult {
    double c1e, c1i, b1e1, b1e2, b1i, he1, hi, he2, b2e1, b2e2, b2i, c2e, c2i;
    double aeff;
    bool fullyEffective;
};

inline UniformResult uniformCompression(const Channel &c, double e, double nu, double fIn,
                                        const Holes *holes = nullptr)
{
    const Flats g = flats(c);
    const double f = std::fabs(fIn), t = g.t;
    UniformResult r{};
    // B3.1: each lip as an unstiffened element, k = 0.43.
    const double d1p = std::min(effectiveWidth(0.43, g.d1, f, e, nu, t), g.d1);
    const double d2p = std::min(effectiveWidth(0.43, g.d2, f, e, nu, t), g.d2);
    const StiffenedFlange s1 = lipStiffenedFlange(g.w1, g.d1, g.th1, c.cg1, d1p, f, e, nu, t);
    const StiffenedFlange s2 = lipStiffenedFlange(g.w2, g.d2, g.th2, c.cg2, d2p, f, e, nu, t);
    r.b1e1 = s1.partAtWeb; r.b1e2 = s1.partAtLip; r.b1i = s1.ineffective;
    r.b2e1 = s2.partAtWeb; r.b2e2 = s2.partAtLip; r.b2i = s2.ineffective;
    r.c1e = s1.ds; r.c1i = std::max(0.0, g.d1 - s1.ds);
    r.c2e = s2.ds; r.c2i = std::max(0.0, g.d2 - s2.ds);
    // B2.1: web, k = 4.
    double lambda = 0.0;
    double be = effectiveWidth(4.0, g.h, f, e, nu, t, &lambda);
    double half = be / 2.0;
    if (holes && holes->type == 0) {
        // B2.2: circular holes.
        const double dh = holes->dh, w = g.h;
        be = lambda <= 0.673 ? w - dh
                             : std::min(w * (1.0 - 0.22 / lambda - 0.8 * dh / w + 0.085 * dh / (w * lambda)) / lambda,
                                        w - dh);
        half = be / 2.0;
    } else if (holes && holes->type == 1) {
        // Non-circular holes: two unstiffened strips beside the hole (B3.1, k = 0.43).
        const double strip = g.h / 2.0 - holes->dh / 2.0;
        half = effectiveWidth(0.43, strip, f, e, nu, t);
    }
    r.he1 = r.he2 = half;
    r.hi = g.h - 2.0 * half;
    const double sum = r.c1e + g.u12 + r.b1e2 + r.b1e1 + g.u11 + r.he1 + r.he2 + g.u21 + r.b2e1 +
                       r.b2e2 + g.u22 + r.c2e;
    r.aeff = t * sum;
    r.fullyEffective = r.c1i <= 1e-6 && r.b1i <= 1e-6 && r.hi <= 1e-6 && r.b2i <= 1e-6 && r.c2i <= 1e-6;
    return r;
}

// ---------------------------------------------------------------- major-axis bending

// Gross centroid height above the mid-line of flange 1 and the distance from it to the
// outer face of flange 2, for the rounded-corner section (needed for the lip stress).
struct GrossY {
    double yc, yUp;
};

inline double lipCornerCentroidBelowFlange(double rm, double th)
{
    // centroid of an arc of turn th starting tangent to the flange: distance from the
    // flange mid-line = rm·(1 − sin(th)/th)
    return rm * (1.0 - std::sin(th) / th);
}

inline GrossY grossY(const Channel &c)
{
    const Flats g = flats(c);
    const double t = g.t;
    const double k1 = std::tan(g.th1 / 2.0), k2 = std::tan(g.th2 / 2.0);
    const double a[] = {g.d1, g.u12, g.w1, g.u11, g.h, g.u21, g.w2, g.u22, g.d2};
    const double y[] = {std::sin(g.th1) * (k1 * g.rm12 + g.d1 / 2.0),
                        lipCornerCentroidBelowFlange(g.rm12, g.th1),
                        0.0,
                        g.rm11 * (1.0 - 0.637),
                        g.rm11 + g.h / 2.0,
                        g.hm - g.rm21 * (1.0 - 0.637),
                        g.hm,
                        g.hm - lipCornerCentroidBelowFlange(g.rm22, g.th2),
                        g.hm - std::sin(g.th2) * (k2 * g.rm22 + g.d2 / 2.0)};
    double sa = 0, say = 0;
    for (int i = 0; i < 9; ++i) {
        sa += a[i] * t;
        say += a[i] * t * y[i];
    }
    GrossY r{};
    r.yc = say / sa;
    r.yUp = c.hg - c.tcoat - (r.yc + t / 2.0);
    return r;
}

struct BendingPass {
    double yna, hc, psi, k, f1, heff, he1, he2, hi;
};

struct BendingResult {
    double c2e, c2i, b2e1, b2e2, b2i;
    double heff, he1, he2, hi, ht;
    int passes;
    BendingPass first, last;
    double ixeff, yUpEff, se;
    bool holeStrip;
};

// B2.3 web under a stress gradient at the neutral axis y_na (measured down from the
// mid-line of flange 2). A neutral axis beyond the web's flat end at the tension flange
// (hc ≥ h) compresses the flat web at both ends: ψ = f2/f1 = (hc − h)/hc,
// k = 4 + 2(1 − ψ)³ + 2(1 − ψ), b1 = be/(3 − ψ), b2 = be − b1, no tension part.
inline BendingPass webGradient(const Channel &c, const Flats &g, double yna, double f, double e, double nu)
{
    BendingPass p{};
    p.yna = yna;
    p.hc = yna - g.rm21;                         // compressed flat height
    if (p.hc >= g.h) {
        p.psi = (p.hc - g.h) / p.hc;
        p.k = 4.0 + 2.0 * std::pow(1.0 - p.psi, 3) + 2.0 * (1.0 - p.psi);
        p.f1 = f * p.hc / (c.tg / 2.0 + yna);
        p.heff = effectiveWidth(p.k, g.h, p.f1, e, nu, g.t);
        p.he2 = p.heff / (3.0 - p.psi);
        p.he1 = p.heff - p.he2;
        p.hi = g.h - p.heff;
        return p;
    }
    p.psi = std::fabs((g.hm - yna) / yna);
    p.k = 4.0 + 2.0 * std::pow(1.0 + p.psi, 3) + 2.0 * (1.0 + p.psi);
    p.f1 = f * p.hc / (c.tg / 2.0 + yna);
    p.heff = effectiveWidth(p.k, g.h, p.f1, e, nu, g.t);
    const double b1 = p.heff / (3.0 + p.psi);
    double b2;
    if (c.hg / c.bg2 > 4.0)
        b2 = p.heff / (1.0 + p.psi) - b1;
    else
        b2 = p.psi <= 0.236 ? p.heff - b1 : p.heff / 2.0;
    p.he2 = b1;
    p.he1 = b2;
    p.hi = p.hc - b1 - b2;
    if (p.hi < 0.0) {
        p.he1 = p.he2 = p.hc / 2.0;
        p.hi = 0.0;
    }
    return p;
}

// The neutral axis from the parts of the section, each of thickness t, measured down
// from the mid-line of flange 2. webParts: pairs of (length, distance).
inline double neutralAxis(const Channel &c, const Flats &g, double ds, double b,
                          const double *webLen, const double *webDist, int nWeb)
{
    const double k2 = std::tan(g.th2 / 2.0);
    // lip 2 effective part from the flat start: centroid at k2·rm22 + ds/2 along the lip.
    const double c1m = c.cg1 - std::tan(g.th1 / 2.0) * c.tg / 2.0;
    double len[12], dist[12];
    int n = 0;
    // the lip's lever arm as the first estimate of the rule takes it: half of (ds + the corner's tangent length)
    len[n] = ds;    dist[n++] = std::sin(g.th2) * (ds + k2 * g.rm22) / 2.0;
    len[n] = g.u22; dist[n++] = lipCornerCentroidBelowFlange(g.rm22, g.th2);
    len[n] = b;     dist[n++] = 0.0;
    len[n] = g.u21; dist[n++] = (1.0 - 0.637) * g.rm21;
    for (int i = 0; i < nWeb; ++i) {
        len[n] = webLen[i];
        dist[n++] = webDist[i];
    }
    len[n] = g.u11; dist[n++] = g.hm - (1.0 - 0.637) * g.rm11;
    len[n] = g.w1;  dist[n++] = g.hm;
    len[n] = g.u12; dist[n++] = g.hm - lipCornerCentroidBelowFlange(g.rm12, g.th1);
    len[n] = g.d1;  dist[n++] = g.hm - std::sin(g.th1) * c1m / 2.0;
    double s = 0, sd = 0;
    for (int i = 0; i < n; ++i) {
        s += len[i] * g.t;
        sd += len[i] * g.t * dist[i];
    }
    return sd / s;
}

inline bool cWebHoleLimitsMet(const Flats &g, const Holes &h)
{
    if (h.dh / g.h > 0.7 || g.h / g.t > 200.0)
        return false;
    // AISI S100 B2.4 in either unit system: clear distance 18 in / 457 mm, circular
    // diameter 6 in / 152 mm, non-circular length 4.5 in / 114 mm and depth 2.5 in / 64 mm.
    const double clearMin = std::min(18.0 * 2.54, 45.7);
    if (h.type == 0)
        return h.s - h.dh >= clearMin && h.dh <= std::max(6.0 * 2.54, 15.2);
    if (h.type == 1)
        return h.s - h.lh >= clearMin && h.lh <= std::max(4.5 * 2.54, 11.4) &&
               h.dh <= std::max(2.5 * 2.54, 6.4);
    return true;
}

// Returns false when the hole limits refuse the data.
inline bool majorAxisBending(const Channel &c, double e, double nu, double fIn, const Holes *holes,
                             BendingResult &r)
{
    const Flats g = flats(c);
    const double f = std::fabs(fIn), t = g.t;
    const GrossY gy = grossY(c);
    r = BendingResult{};
    // B3.2: compression lip under a stress gradient; stresses from the gross neutral axis.
    const double k2 = std::tan(g.th2 / 2.0);
    const double y1 = c.tcoat / 2.0 + gy.yUp - std::sin(g.th2) * k2 * (c.r22 + c.tg);
    const double y2 = c.tcoat / 2.0 + gy.yUp - std::sin(g.th2) * c.cg2;
    const double f1 = f * y1 / gy.yUp, f2 = f * y2 / gy.yUp;
    // A lip whose flat part lies wholly below the gross neutral axis (an inward lip on a
    // wide flange over a shallow web) has nothing compressed to buckle: whole.
    double dPrime = g.d2;
    if (f1 > 0.0) {
        const double psiLip = std::fabs(f2 / f1);
        const double kLip = 0.578 / (psiLip + 0.34);
        dPrime = std::min(effectiveWidth(kLip, g.d2, f1, e, nu, t), g.d2);
    }
    // B4: compression flange with its lip (a lip in tension too: ds = d'·RI).
    const StiffenedFlange s2 = lipStiffenedFlange(g.w2, g.d2, g.th2, c.cg2, dPrime, f, e, nu, t);
    r.b2e1 = s2.partAtWeb; r.b2e2 = s2.partAtLip; r.b2i = s2.ineffective;
    r.c2e = s2.ds; r.c2i = std::max(0.0, g.d2 - s2.ds);
    const double b = r.b2e1 + r.b2e2, ds = r.c2e;
    // First estimate with the whole flat web.
    const double wl0[] = {g.h}, wd0[] = {g.hm / 2.0};
    BendingPass p = webGradient(c, g, neutralAxis(c, g, ds, b, wl0, wd0, 1), f, e, nu);
    r.first = p;
    const bool applyHoles = holes && holes->dh / g.h >= 0.38;
    auto holeStrip = [&](BendingPass &q) {
        const double strip = g.h / 2.0 - holes->dh / 2.0;
        const double bs = effectiveWidth(0.43, strip, q.f1, e, nu, t);
        q.heff = bs;
        q.he2 = bs;
        q.hi = (strip - bs) + holes->dh;
    };
    r.passes = 0;
    if (p.hi > 0.0) {
        for (;;) {
            ++r.passes;
            const double remembered = p.heff;
            const double ht = std::max(0.0, g.h - p.hc);
            const double e21gr = g.rm21; // e21 + gr21 = rm21
            const double wl[] = {p.he2, p.he1 + ht};
            const double wd[] = {e21gr + p.he2 / 2.0, e21gr + p.he2 + p.hi + (p.he1 + ht) / 2.0};
            BendingPass q = webGradient(c, g, neutralAxis(c, g, ds, b, wl, wd, 2), f, e, nu);
            if (applyHoles) {
                if (!cWebHoleLimitsMet(g, *holes))
                    return false;
                holeStrip(q);
            }
            p = q;
            if (r.passes == 50 || std::fabs((remembered - p.heff) / p.heff) < 0.001)
                break;
        }
    } else if (applyHoles) {
        if (!cWebHoleLimitsMet(g, *holes))
            return false;
        holeStrip(p);
    }
    r.last = p;
    r.heff = p.heff; r.he1 = p.he1; r.he2 = p.he2; r.hi = p.hi;
    r.ht = std::max(0.0, g.h - p.hc);
    r.holeStrip = applyHoles;
    // Effective second moment about the horizontal axis (y up from the flange-1 mid-line).
    double lower = r.he1 + r.ht;
    if (applyHoles)
        lower = std::min(lower, (g.h - holes->dh) / 2.0);
    const double k1 = std::tan(g.th1 / 2.0);
    struct El { double a, y, iown; };
    const double s1 = std::sin(g.th1), s2s = std::sin(g.th2);
    auto lipCornerIx = [&](double rm, double th) {
        return std::pow(rm, 3) * t * ((th + std::sin(th) * std::cos(th)) / 2.0 - std::pow(std::sin(th), 2) / th);
    };
    const El el[] = {
        {t * g.d1, s1 * (k1 * g.rm12 + g.d1 / 2.0), t * std::pow(g.d1 * s1, 3) / 12.0},
        {t * g.u12, lipCornerCentroidBelowFlange(g.rm12, g.th1), lipCornerIx(g.rm12, g.th1)},
        {t * g.w1, 0.0, g.w1 * t * t * t / 12.0},
        {t * g.u11, (1.0 - 0.637) * g.rm11, 0.149 * std::pow(g.rm11, 3) * t},
        {t * lower, g.rm11 + lower / 2.0, t * std::pow(lower, 3) / 12.0},
        {t * r.he2, g.hm - g.rm21 - r.he2 / 2.0, t * std::pow(r.he2, 3) / 12.0},
        {t * g.u21, g.hm - (1.0 - 0.637) * g.rm21, 0.149 * std::pow(g.rm21, 3) * t},
        {t * r.b2e1, g.hm, r.b2e1 * t * t * t / 12.0},
        {t * r.b2e2, g.hm, r.b2e2 * t * t * t / 12.0},
        {t * g.u22, g.hm - lipCornerCentroidBelowFlange(g.rm22, g.th2), lipCornerIx(g.rm22, g.th2)},
        {t * r.c2e, g.hm - s2s * (k2 * g.rm22 + r.c2e / 2.0), t * std::pow(r.c2e * s2s, 3) / 12.0},
    };
    double a = 0, ay = 0, ay2 = 0;
    for (const El &x : el) {
        a += x.a;
        ay += x.a * x.y;
        ay2 += x.a * x.y * x.y + x.iown;
    }
    const double yc = ay / a;
    r.ixeff = ay2 - yc * yc * a;
    r.yUpEff = c.hg - c.tcoat - (yc + t / 2.0);
    r.se = r.ixeff / r.yUpEff;
    return true;
}

} // namespace handcalc_aisi
