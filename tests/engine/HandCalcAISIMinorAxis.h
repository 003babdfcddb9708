// Hand calculation of the AISI S100 effective section of a single lipped channel bent
// about its minor axis (the axis parallel to the web), written clause by clause without
// the engine at hand: nothing here includes an engine header or calls the engine.
//
// The three cases:
//   - lips compressed: F is the stress at the outer face of the lips; the lips are
//     unstiffened elements in uniform compression (B3.1, k = 0.43, stress F); the web is in
//     tension and whole (less the hole depth when the web has holes); each flange is a
//     stiffened element under a stress gradient (B2.3) compressed at its lip end;
//   - web compressed: F is the stress at the outer face of the lips (tension side); the
//     web is a stiffened element in uniform compression (B2.1, k = 4) at the stress of its
//     outer face, f·(t/2 + x̄)/(x_F − x̄), x_F the lip-side extreme fibre (the lip face
//     of the wider flange, or an outward-leaning lip's tip), recomputed at every neutral
//     axis (from the gross section, f·(XXcgg + t/2)/XXgright, before the first one); the
//     lips are in tension and whole; each flange is B2.3 compressed at its web end, its
//     stress from F at that same fibre, and whole when λ ≤ 0.673;
//   - web compressed at the given stress: F is the web's own stress (B2.1 at F once); the
//     flanges are B2.3 compressed at their web end as in the web-compressed case, their
//     stress from F at the web's outer face, f·lw/(t/2 + x̄).
//
// B2.3 on a flange of flat width w whose flat ends lie la (lip end) and lw (web end) from
// the neutral axis (both less half the coating), F acting at D from it: the outer face of
// the lip, t/2 + bm − x̄ (lips compressed), the lip-side extreme fibre (web compressed) or
// the web's outer face, t/2 + x̄ (web at the given stress); a flange wholly on the tension
// side is whole:
//   compressed end stress f1 = f·la/D (lip end) or f·lw/D (web end);
//   other end in tension: ψ = |f2/f1| = lw/la or la/lw;  k = 4 + 2(1 + ψ)³ + 2(1 + ψ);
//   be by B2.1 on w at f1; b1 = be/(3 + ψ) at the compressed end; b2 = be − b1
//   (ψ ≤ 0.236) or be/2 (ψ > 0.236) next to the neutral axis, joined by the whole tension
//   length (lw or la); what is left of w is ineffective, none when b1 + b2 + tension length
//   reach w (then b2 takes w − b1);
//   both ends compressed (the other end beyond the axis on the compressed side; its lip
//   compressed too and taken as the edge support): ψ = f2/f1 = |la|/lw or |lw|/la, at most 1,
//   k = 4 + 2(1 − ψ)³ + 2(1 − ψ) (4 at ψ = 1, uniform compression), b1 = be/(3 − ψ),
//   b2 = be − b1, no tension length.
// The neutral axis x̄ is that of the effective section, found by repeating the flange (and,
// web compressed, the web) rule at the last x̄ until it moves by less than 1e-6 of itself,
// at most 50 times; the first x̄ is that of the section with both flanges whole. The fixed
// point itself (minorAxisFixedPoint) runs the same passes to 1e-12; where they never settle
// (a cycle near a switch of the rules) it is the cycle's state of the smallest modulus at
// the fibre where F acts.
//
// Section model as HandCalcAISI.h (flat widths between the bends, mid-line arcs for the
// corners, 0.637·rm and 0.149·rm³·t for the 90° corners). x from the web mid-line towards
// the lips; the lip bend of flange i (turn θ, mid-line radius rm) ends at
// bm − tan(θ/2)·rm, bm = bg − tg/2 − tan(θ/2)·tg/2.

#pragma once

#include <algorithm>
#include <cmath>

#include "HandCalcAISI.h"

namespace handcalc_aisi {

enum class MinorCase { LipsCompressed, WebCompressed, WebAtStress };

struct MinorResult {
    double c1e, c1i, b1e1, b1e2, b1i, he1, hi, he2, b2e1, b2e2, b2i, c2e, c2i;
    double aeff, xc, iy, xLeft, xRight, seLeft, seRight;
    int passes;
    double lastChange; // |x̄ before − x̄ after| / x̄ after, of the last pass
    bool fullyEffective;
};

// x of the flange–lip mid-line intersection.
inline double flangeTip(const Channel &c, double bg, double th)
{
    return bg - c.tg / 2.0 - std::tan(th / 2.0) * c.tg / 2.0;
}

// Own second moment of a lip bend of turn th about the axis through its centroid
// parallel to the web: ∫(rm·sin φ)²·rm·t dφ less the area times the centroid's offset².
inline double lipBendIy(double rm, double t, double th)
{
    return std::pow(rm, 3) * t * ((th - std::sin(th) * std::cos(th)) / 2.0 - std::pow(1.0 - std::cos(th), 2) / th);
}

struct MinorWidths {
    double c1e, b1e2, b1e1, he1, he2, b2e1, b2e2, c2e;
};

struct MinorSums {
    double a, xc, iy;
};

// The twelve parts: lips, lip bends, flange parts (at the lip end and at the web end),
// web bends, web parts; all at thickness t.
inline MinorSums minorSums(const Channel &c, const Flats &g, const MinorWidths &w)
{
    const double t = g.t;
    const double b1m = flangeTip(c, c.bg1, g.th1), b2m = flangeTip(c, c.bg2, g.th2);
    const double k1 = std::tan(g.th1 / 2.0), k2 = std::tan(g.th2 / 2.0);
    struct Part { double len, x, iown; };
    const Part parts[] = {
        {w.c1e, b1m + std::cos(g.th1) * (k1 * g.rm12 + w.c1e / 2.0), t * std::pow(w.c1e * std::fabs(std::cos(g.th1)), 3) / 12.0},
        {g.u12, g.rm11 + g.w1 + g.rm12 * (1.0 - std::cos(g.th1)) / g.th1, lipBendIy(g.rm12, t, g.th1)},
        {w.b1e2, b1m - k1 * g.rm12 - w.b1e2 / 2.0, t * std::pow(w.b1e2, 3) / 12.0},
        {w.b1e1, g.rm11 + w.b1e1 / 2.0, t * std::pow(w.b1e1, 3) / 12.0},
        {g.u11, (1.0 - 0.637) * g.rm11, 0.149 * std::pow(g.rm11, 3) * t},
        {w.he1, 0.0, std::pow(t, 3) * w.he1 / 12.0},
        {w.he2, 0.0, std::pow(t, 3) * w.he2 / 12.0},
        {g.u21, (1.0 - 0.637) * g.rm21, 0.149 * std::pow(g.rm21, 3) * t},
        {w.b2e1, g.rm21 + w.b2e1 / 2.0, t * std::pow(w.b2e1, 3) / 12.0},
        {w.b2e2, b2m - k2 * g.rm22 - w.b2e2 / 2.0, t * std::pow(w.b2e2, 3) / 12.0},
        {g.u22, g.rm21 + g.w2 + g.rm22 * (1.0 - std::cos(g.th2)) / g.th2, lipBendIy(g.rm22, t, g.th2)},
        {w.c2e, b2m + std::cos(g.th2) * (k2 * g.rm22 + w.c2e / 2.0), t * std::pow(w.c2e * std::fabs(std::cos(g.th2)), 3) / 12.0},
    };
    double a = 0, ax = 0, ax2 = 0;
    for (const Part &p : parts) {
        a += t * p.len;
        ax += t * p.len * p.x;
        ax2 += t * p.len * p.x * p.x + p.iown;
    }
    const double xc = ax / a;
    return {a, xc, ax2 - xc * xc * a};
}

struct FlangeParts {
    double atWeb, atLip, ineffective;
};

// The farthest x of the outline on side i: the outer face of the lip bend (radius rm + t/2
// about its centre, which lies above the end of the flat flange, at rm(web) + w; past a
// quarter turn, a lip leaning inwards, that face runs parallel to the web at the centre
// + rm + t/2) or the outer corner of the lip's tip, whichever lies further out.
inline double outlineFarthest(const Channel &c, const Flats &g, int side)
{
    const double th = side == 1 ? g.th1 : g.th2, bg = side == 1 ? c.bg1 : c.bg2, cg = side == 1 ? c.cg1 : c.cg2;
    const double rmLip = side == 1 ? g.rm12 : g.rm22;
    const double centre = (side == 1 ? g.rm11 + g.w1 : g.rm21 + g.w2);
    const double bendFace = centre + (rmLip + g.t / 2.0) * (th >= kPi / 2.0 ? 1.0 : std::sin(th));
    const double cm = cg - std::tan(th / 2.0) * c.tg / 2.0;
    const double tip = flangeTip(c, bg, th) + std::cos(th) * cm + std::sin(th) * g.t / 2.0;
    return std::max(bendFace, tip);
}

// Where F of the web-compressed case acts: the lip-side extreme fibre, the farther of the
// two sides'. A side with its lip at 90° takes the outer face of the lip (x = bm + t/2 for
// the flanges' rule, bg − t/2 for the web's); a lip leaning outwards (above 90°) its tip
// where that lies beyond the face; a lip leaning inwards (below 90°) the farthest point of
// its outline, the outer face of its bend, its tip lying inside.
inline double sideFibre(const Channel &c, const Flats &g, int side, double face)
{
    const double alfa = side == 1 ? c.alfa1 : c.alfa2;
    if (alfa < 90.0)
        return outlineFarthest(c, g, side);
    return alfa > 90.0 ? std::max(face, outlineFarthest(c, g, side)) : face;
}
inline double lipFibreForFlanges(const Channel &c, const Flats &g)
{
    return std::max(sideFibre(c, g, 1, g.t / 2.0 + flangeTip(c, c.bg1, g.th1)),
                    sideFibre(c, g, 2, g.t / 2.0 + flangeTip(c, c.bg2, g.th2)));
}
inline double lipFaceForWeb(const Channel &c, const Flats &g)
{
    return std::max(sideFibre(c, g, 1, c.bg1 - g.t / 2.0), sideFibre(c, g, 2, c.bg2 - g.t / 2.0));
}
// F of the lips-compressed case at a flange's own lip face, bm + t/2, or at the outer face of its bend where its lip leans inwards.
inline double ownLipFace(const Channel &c, const Flats &g, int side, double bm)
{
    return (side == 1 ? c.alfa1 : c.alfa2) < 90.0 ? outlineFarthest(c, g, side) : g.t / 2.0 + bm;
}

// B2.3 on flange i at the neutral axis xBar.
inline FlangeParts gradientFlange(const Channel &c, const Flats &g, int side, MinorCase which, double xBar, double f,
                                  double e, double nu)
{
    const double t = g.t;
    const double w = side == 1 ? g.w1 : g.w2;
    const double th = side == 1 ? g.th1 : g.th2;
    const double bm = flangeTip(c, side == 1 ? c.bg1 : c.bg2, th);
    const double rWeb = side == 1 ? c.r11 : c.r21;
    // The flat flange runs on the mid-line from x = rm(web) to rm(web) + w; both of its ends
    // are measured from the neutral axis less half the coating (lw: t/2 + x̄ − (r + tg)).
    const double rmWeb = rWeb + c.tg / 2.0;
    const double la = rmWeb + w - xBar - (c.tg - t) / 2.0;
    const double lw = t / 2.0 + xBar - (rWeb + c.tg);
    // A flange wholly on the tension side of the neutral axis is whole.
    if ((which == MinorCase::LipsCompressed ? la : lw) <= 0.0)
        return {w / 2.0, w / 2.0, 0.0};
    // With the web compressed the web end is the more compressed one, the lip end in
    // tension (la > 0) or compressed too (la ≤ 0).
    const bool bothCompressed = which != MinorCase::LipsCompressed && la <= 0.0;
    const bool webEnd = which != MinorCase::LipsCompressed; // the end whose stress is used
    const bool splitAtWeb = webEnd;                         // the end the split starts from
    // F at the lip face of this flange (lips compressed), at the lip-side extreme fibre (web
    // compressed), or at the web (web at the given stress).
    double outer = ownLipFace(c, g, side, bm) - xBar;
    if (which == MinorCase::WebCompressed)
        outer = lipFibreForFlanges(c, g) - xBar;
    else if (which == MinorCase::WebAtStress)
        outer = t / 2.0 + xBar;
    const double f1 = f * (webEnd ? lw : la) / outer;
    // Both ends compressed: the lips-compressed flange with lw ≤ 0, or the web-side one.
    const bool farEndCompressed = bothCompressed || (which == MinorCase::LipsCompressed && lw <= 0.0);
    // ψ = f2/f1 with compression positive: negative where the far end is in tension; a
    // compressed far end is never the more compressed one (a coating can leave la + lw a
    // little below 0 on a vanishing flat flange).
    const double ratio = std::fabs(webEnd ? la / lw : lw / la);
    const double psi = farEndCompressed ? std::min(1.0, ratio) : -ratio;
    const double k = 4.0 + 2.0 * std::pow(1.0 - psi, 3) + 2.0 * (1.0 - psi);
    double lambda = 0.0;
    const double be = effectiveWidth(k, w, f1, e, nu, t, &lambda);
    if (which == MinorCase::WebCompressed && lambda <= 0.673)
        return {w / 2.0, w / 2.0, 0.0};
    // b1 + b2 within the compressed part: the tension length joins b2; a flange wholly on
    // the compressed side has none.
    const double b1 = be / (3.0 - psi);
    double b2 = (psi >= -0.236 ? be - b1 : be / 2.0) + std::max(0.0, splitAtWeb ? la : lw);
    double off = w - b1 - b2;
    if (off < 0.0) {
        off = 0.0;
        b2 = w - b1;
    }
    return splitAtWeb ? FlangeParts{b1, b2, off} : FlangeParts{b2, b1, off};
}

// The web in uniform compression at fw (B2.1, k = 4; B2.2 circular holes; strips beside
// non-circular holes): he1 = he2, hi.
inline void compressedWeb(const Flats &g, double fw, double e, double nu, const Holes *holes, double &he, double &hi)
{
    double lambda = 0.0;
    const double be = effectiveWidth(4.0, g.h, fw, e, nu, g.t, &lambda);
    he = be / 2.0;
    hi = g.h - be;
    if (!holes)
        return;
    if (holes->type == 0) {
        const double w = g.h, dh = holes->dh;
        const double b = lambda <= 0.673 ? w - dh
                                         : std::min(w * (1.0 - 0.22 / lambda - 0.8 * dh / w + 0.085 * dh / (w * lambda)) / lambda,
                                                    w - dh);
        he = b / 2.0;
        hi = g.h - b;
    } else {
        he = effectiveWidth(0.43, g.h / 2.0 - holes->dh / 2.0, fw, e, nu, g.t);
        hi = g.h - 2.0 * he;
    }
}

// The passes of one procedure: start() gives the first x̄ (lips, web and both flanges
// whole), pass(x̄) the next one from the widths at x̄, result() the section of the last
// pass.
class MinorPasses {
public:
    MinorPasses(const Channel &c, MinorCase which, double e, double nu, double fIn, const Holes *holes)
        : c_(c), g_(flats(c)), which_(which), e_(e), nu_(nu), f_(std::fabs(fIn)), holes_(holes)
    {
    }

    double start()
    {
        const double t = g_.t;
        // Lips.
        if (which_ == MinorCase::LipsCompressed) {
            w_.c1e = std::min(effectiveWidth(0.43, g_.d1, f_, e_, nu_, t), g_.d1);
            w_.c2e = std::min(effectiveWidth(0.43, g_.d2, f_, e_, nu_, t), g_.d2);
        } else {
            w_.c1e = g_.d1;
            w_.c2e = g_.d2;
        }
        // Web before the first neutral axis.
        he_ = g_.h / 2.0;
        hi_ = 0.0;
        if (which_ == MinorCase::LipsCompressed) {
            if (holes_) {
                he_ = g_.h / 2.0 - holes_->dh / 2.0;
                hi_ = holes_->dh;
            }
        } else {
            double fw = f_;
            if (which_ == MinorCase::WebCompressed) {
                // Gross centroid and the lip-side extreme fibre, nine parts at full width.
                const MinorSums gross = minorSums(c_, g_, {g_.d1, g_.w1 / 2.0, g_.w1 / 2.0, g_.h / 2.0, g_.h / 2.0,
                                                           g_.w2 / 2.0, g_.w2 / 2.0, g_.d2});
                const double right = std::max(outlineFarthest(c_, g_, 1), outlineFarthest(c_, g_, 2)) - gross.xc;
                const double left = gross.xc + t / 2.0;
                if (right > left)
                    fw = f_ * left / right;
            }
            compressedWeb(g_, fw, e_, nu_, holes_, he_, hi_);
        }
        w_.he1 = w_.he2 = he_;
        w_.b1e1 = w_.b1e2 = g_.w1 / 2.0;
        w_.b2e1 = w_.b2e2 = g_.w2 / 2.0;
        p1_ = {g_.w1 / 2.0, g_.w1 / 2.0, 0.0};
        p2_ = {g_.w2 / 2.0, g_.w2 / 2.0, 0.0};
        return minorSums(c_, g_, w_).xc;
    }

    double pass(double xBar)
    {
        p1_ = gradientFlange(c_, g_, 1, which_, xBar, f_, e_, nu_);
        p2_ = gradientFlange(c_, g_, 2, which_, xBar, f_, e_, nu_);
        if (which_ == MinorCase::WebCompressed) {
            compressedWeb(g_, f_ * (g_.t / 2.0 + xBar) / (lipFaceForWeb(c_, g_) - xBar), e_, nu_, holes_, he_, hi_);
            w_.he1 = w_.he2 = he_;
        }
        w_.b1e1 = p1_.atWeb;
        w_.b1e2 = p1_.atLip;
        w_.b2e1 = p2_.atWeb;
        w_.b2e2 = p2_.atLip;
        return minorSums(c_, g_, w_).xc;
    }

    MinorResult result() const
    {
        const double t = g_.t;
        MinorResult r{};
        r.c1e = w_.c1e;
        r.c2e = w_.c2e;
        r.c1i = std::max(0.0, g_.d1 - w_.c1e);
        r.c2i = std::max(0.0, g_.d2 - w_.c2e);
        r.b1e1 = p1_.atWeb; r.b1e2 = p1_.atLip; r.b1i = p1_.ineffective;
        r.b2e1 = p2_.atWeb; r.b2e2 = p2_.atLip; r.b2i = p2_.ineffective;
        r.he1 = r.he2 = he_;
        r.hi = hi_;
        const MinorSums s = minorSums(c_, g_, w_);
        r.aeff = s.a;
        r.xc = s.xc;
        r.iy = s.iy;
        r.xLeft = s.xc + t / 2.0;
        // The lip side's fibre: the far end of the farther effective lip part, t/2 beyond its
        // mid-line; where a lip leans inwards, the outer face of its bend (always effective).
        const double k1 = std::tan(g_.th1 / 2.0), k2 = std::tan(g_.th2 / 2.0);
        const double lipEnd1 = c_.alfa1 < 90.0 ? outlineFarthest(c_, g_, 1)
                                               : flangeTip(c_, c_.bg1, g_.th1) + std::cos(g_.th1) * (k1 * g_.rm12 + w_.c1e) + t / 2.0;
        const double lipEnd2 = c_.alfa2 < 90.0 ? outlineFarthest(c_, g_, 2)
                                               : flangeTip(c_, c_.bg2, g_.th2) + std::cos(g_.th2) * (k2 * g_.rm22 + w_.c2e) + t / 2.0;
        r.xRight = std::max(lipEnd1, lipEnd2) - s.xc;
        r.seLeft = r.iy / r.xLeft;
        r.seRight = r.iy / r.xRight;
        r.fullyEffective = r.b1i <= 1e-6 && r.b2i <= 1e-6;
        return r;
    }

private:
    Channel c_;
    Flats g_;
    MinorCase which_;
    double e_, nu_, f_;
    const Holes *holes_;
    MinorWidths w_{};
    FlangeParts p1_{}, p2_{};
    double he_ = 0.0, hi_ = 0.0;
};

// The modulus at the fibre where F acts: the lip side (lips compressed; web compressed,
// F at the lip-side fibre) or the web (F the web's own stress).
inline double stressedFibreModulus(const MinorResult &r, MinorCase which)
{
    return which == MinorCase::WebAtStress ? r.seLeft : r.seRight;
}

// maxPasses: the cap of the neutral-axis passes (50 in the rule; other values let a test
// see the passes around the cap).
inline MinorResult minorAxisBending(const Channel &c, MinorCase which, double e, double nu, double fIn,
                                    const Holes *holes = nullptr, int maxPasses = 50, double tolerance = 1e-6)
{
    MinorPasses passes(c, which, e, nu, fIn, holes);
    double xBar = passes.start();
    int n = 0;
    double change = 0.0;
    for (n = 1;; ++n) {
        const double before = xBar;
        xBar = passes.pass(before);
        change = std::fabs((before - xBar) / xBar);
        if (n == maxPasses || change < tolerance)
            break;
    }
    MinorResult r = passes.result();
    r.passes = n;
    r.lastChange = change;
    return r;
}

// The fixed point of the passes, run to 1e-12 of x̄; passes that have not settled by
// then cycle (or wander), and the state of their last ones with the smallest modulus at
// the stressed fibre stands, over one period of the cycle when x̄ repeats. settled tells
// which; period is 0 for a fixed point or where no period up to kWindow shows.
struct MinorFixedPoint {
    MinorResult state;
    bool settled = false;
    int period = 0;
};

inline MinorFixedPoint minorAxisFixedPoint(const Channel &c, MinorCase which, double e, double nu, double fIn,
                                           const Holes *holes = nullptr)
{
    constexpr int kCap = 600, kWindow = 60;
    MinorPasses passes(c, which, e, nu, fIn, holes);
    double xBar = passes.start();
    MinorFixedPoint out;
    double xs[kWindow];
    MinorResult states[kWindow];
    for (int n = 1; n <= kCap; ++n) {
        const double before = xBar;
        xBar = passes.pass(before);
        if (std::fabs((before - xBar) / xBar) < 1e-12) {
            out.state = passes.result();
            out.state.passes = n;
            out.settled = true;
            return out;
        }
        if (n > kCap - kWindow) {
            const int i = n - (kCap - kWindow) - 1;
            xs[i] = xBar;
            states[i] = passes.result();
        }
    }
    int from = 0;
    for (int p = 1; p < kWindow && out.period == 0; ++p)
        if (std::fabs(xs[kWindow - 1 - p] - xs[kWindow - 1]) <= 1e-9 * std::fabs(xs[kWindow - 1])) {
            out.period = p;
            from = kWindow - p;
        }
    out.state = states[from];
    for (int i = from; i < kWindow; ++i)
        if (stressedFibreModulus(states[i], which) < stressedFibreModulus(out.state, which))
            out.state = states[i];
    out.state.passes = kCap;
    return out;
}

} // namespace handcalc_aisi
