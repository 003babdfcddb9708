// SP 16.13330 checks of the back-to-back lipped channel in eccentric
// compression (clause 9.2). x is the major axis, y the minor one.
#include <algorithm>
#include <cmath>

#include "beamcolumn/BeamColumnChecks.h"
#include "beamcolumn/BeamColumnTexts.h"
#include "common/LimitSlendernessSP.h"
#include "common/OstrelCalls.h"
#include "common/ReductionFactors.h"
#include "common/ShapeFactorRefusal.h"
#include "UpperLimitOfC.h"
#include "widgets/MessageBoxes.h"

namespace {

using T = BeamColumnTexts;

// Table D.2 gives η for 0.1 ≤ m ≤ 20.
constexpr double MRelMin = 0.1, MRelMax = 20;
// Clause 9.2.2: above mef = 20 the member is designed as a bending member.
constexpr double MefMax = 20;
// Table 32: φ of the limit slenderness above mef = 20.
constexpr double MefLimitSlenderness = 19.9;
// SP 16 4.3.2 Table 3: γc of a section with holes applies up to Ryn = 440 N/mm².
constexpr double RynHoles = 44;
constexpr double LeffibMax = 2000;
// 9.2.6: mx takes at least half the largest moment along the member.
constexpr double MxShareMin = 0.5;

// Eq. (106): (N/A + M/W)/(Ry·γc), with the resistances of its terms
// A·Ry·γc and W·Ry·γc.
TCheckRow strengthRow(double aN, double aM, double aA, double aW, double aStrength)
{
    return RatioRow((aN / aA + aM / aW) / aStrength, {aA * aStrength, aW * aStrength});
}

// Table 32 for one axis; false when the formula gives a negative limit.
bool limitOf(const TBeamColumnContext &x, double aPhi, double aAeff, const char *aName, TBeamColumnResult &r)
{
    const double limit =
        LimitSlendernessSP(x.in.LimitSlendernessIndexSP16, x.in.N / (aPhi * aAeff * x.s.Ry * x.in.GammaCcom));
    if (limit < 0) {
        ShowMessage(T::limitBelowZero());
        return false;
    }
    r.v.set(QString::fromLatin1(aName), limit);
    return true;
}

} // namespace

bool BeamColumnChecksSP16(const TBeamColumnContext &x, const TBeamColumnSection &sec, TBeamColumnResult &r)
{
    const TBeamColumnInput &in = x.in;
    const auto &G = sec.Gross;
    const auto &Ef = sec.Eff;
    const auto &g = in.Geometry;
    const double N = in.N, E = x.o.ModulusE, Ry = x.s.Ry;
    const double Aeff = Ef.AAeff, Wx = Ef.WWxupeff;
    const double gc = in.GammaCcom, gs = in.GammaCstrength;
    const bool moment = in.TypeOfLoadingSP == 2;

    // SP 16 7.1.3: λ = lef/i with the radii of the gross section; the
    // effective section enters the checks through Aeff and Wx,eff alone.
    const double lamX = in.Lefx / G.iiixg, lamY = in.Lefy / G.iiiyg;
    const double lbX = lamX * std::sqrt(Ry / E), lbY = lamY * std::sqrt(Ry / E);
    r.v.set("Aeff", Aeff);
    r.v.set("LambdaX", lamX);
    r.v.set("LambdaY", lamY);
    r.v.set("LambdaFicX", lbX);
    r.v.set("LambdaFicY", lbY);

    // 9.2.2: relative eccentricity m = e·A/Wc.
    const double eN = std::fabs(sec.eNSP);
    double e = moment ? eN + in.M_buckl / N : eN + in.ei_;
    double m = std::fabs(e) * Aeff / Wx;
    // Table D.2 covers 0.1 ≤ m ≤ 20: below, m = 0.1 for η and mef (φe falls
    // as mef grows: the safe side); above, η at m = 20.
    if (m < MRelMin) m = MRelMin;
    double eta = 0;
    std::uint8_t ok = 0;
    const double areaRatio = g.bg * g.tg / (g.hg * g.tg); // Af/Aw
    Ostrel().etaDvytavrStr5(&eta, &ok, lbX, std::min(m, MRelMax), areaRatio);
    if (!ok) {
        ShowMessage(ShapeFactorRefusal(lbX, areaRatio));
        return false;
    }
    double mef = m * eta;
    r.v.set("m", m);
    r.v.set("eta", eta);

    // 9.2.3, Table D.5: mef from the end moments.
    if (moment && in.TableD5) {
        if (in.M1 == 0 && in.M2 == 0) {
            ShowMessage(T::m1m2Zero());
            return false;
        }
        if (!InRange(BeamColumnRange::M1D5, in.M1)) {
            ShowMessage(T::m1Positive());
            return false;
        }
        if (std::fabs(in.M2) > in.M1) {
            ShowMessage(T::m1GeM2());
            return false;
        }
        r.v.set("M1", in.M1);
        r.v.set("M2", in.M2);
        Ostrel().mefD5(&mef, lbX, eta, N, in.M1, in.M2, Aeff, Wx);
    }
    r.v.set("mef", mef);

    // 9.2.2 eq. (109): stability in the plane of the moment.
    double phiE = 0;
    if (mef <= MefMax) {
        phiE = PhiESP16(SectionTypeB, lbX, mef);
        r.v.set("fiEE", phiE);
        r.rows[RowSP16_109] = RatioRow(N / (phiE * Aeff * Ry * gc), {phiE * Aeff * Ry * gc});
    } else {
        ShowMessage(T::mefOver20());
    }

    // 9.2.4 eq. (111): stability out of the plane of the moment.
    if (Ef.IIxeff > Ef.IIyeff) {
        if (moment) {
            const double MxGiven = in.Mxmx;
            if (MxGiven == 0) {
                ShowMessage(T::mxZero());
                return false;
            }
            // 9.2.6: the largest moment in the middle third of the length,
            // not less than half the largest moment along the member.
            if (MxGiven < MxShareMin * in.M_buckl) {
                ShowMessage(T::mxBelowHalf());
                if (x.refusedField) *x.refusedField = TBeamColumnField::MxMax;
                return false;
            }
            e = eN + MxGiven / N;
        }
        // m of the out-of-plane check ("mx"); "m" stays the in-plane one of (109).
        const double mx = std::fabs(e) * Aeff / Wx;
        r.v.set("mx", mx);
        if (!(in.Leffib > 0 && in.Leffib <= LeffibMax)) {
            ShowMessage(T::leffib());
            return false;
        }
        r.v.set("Leffib", in.Leffib);
        const double hw = g.hg - g.tg;
        // The moment of the force about the effective centroid, N·e: cmax of
        // 9.2.5 takes ex = Mx/N, the same eccentricity e as mx under both
        // loadings (with the shift eN).
        const double Mx = N * e;
        double c = 0;
        Ostrel().c111Dvytavr(x.o.TypeDvytavrFib, 2, 2, Mx, N, mx, lamY, E, Ry, hw, g.tg, g.bg, g.S, G.AAg, G.IIxg,
                             G.IIyg, G.IIt, in.Leffib, 1, &c);
        // 9.2.5: the library holds c to cmax above λ̄y = 3.14; the report
        // prints the limit there.
        if (lbY > ostrel::kUpperLimitCSlenderness)
            r.v.set("cmax", ostrel::upperLimitCDoublySymmetric(Mx, N, lamY, hw, G.AAg, G.IIxg, G.IIyg, G.IIt));
        const double phiY = PhiSP16(SectionTypeB, lbY);
        r.v.set("c111", c);
        r.v.set("fiY", phiY);
        r.rows[RowSP16_111] = RatioRow(N / (c * phiY * Aeff * Ry * gc), {c * phiY * Aeff * Ry * gc});
    }

    // 9.2.9 eq. (115): moment about the axis of the larger inertia.
    if (Ef.IIxeff < Ef.IIyeff && lamY > lamX) {
        const double phi = PhiSP16(SectionTypeB, lbY);
        r.v.set("fi115", phi);
        r.rows[RowSP16_115] = RatioRow(N / (phi * Aeff * Ry * gc), {phi * Aeff * Ry * gc});
    }

    // 9.1.1 eq. (106): strength for mef > 20.
    if (mef > MefMax) {
        const double M = std::fabs(e * N);
        r.v.set("Mmef20", M);
        r.v.set("Wmef20", Wx);
        r.rows[RowSP16_106mef20] = strengthRow(N, M, Aeff, Wx, Ry * gs);
    }

    // Eq. (106) on the net section.
    const double gHoles = x.s.Ryn <= RynHoles ? gs * x.o.GammaCc : gs;
    r.v.set("GammaCc", x.s.Ryn <= RynHoles ? x.o.GammaCc : 1.0);
    if (in.HolesPresent) {
        const double Mnet = moment ? std::fabs(in.M_buckl) : std::fabs(N * (eN + in.ei_));
        r.v.set("abs_M_pr", Mnet);
        r.v.set("Anet", sec.Anet);
        r.v.set("Wy_Wx_2", sec.Wnet);
        r.rows[RowSP16_106net_] = strengthRow(N, Mnet, sec.Anet, sec.Wnet, Ry * gHoles);
    }

    // Eq. (106) for the given strength moment.
    if (moment && in.prStrengthCheckSP16) {
        const double M = std::fabs(in.M_prochn);
        r.v.set("abs_M_prochn", M);
        if (in.HolesPresent) {
            r.v.set("Wy_Wx", sec.Wnet);
            r.rows[RowSP16_106net] = strengthRow(N, M, sec.Anet, sec.Wnet, Ry * gHoles);
        } else {
            r.v.set("Wy_Wx", Wx);
            r.rows[RowSP16_106eff] = strengthRow(N, M, Aeff, Wx, Ry * gs);
        }
    }

    // 10.4 Table 32: limit slenderness of compressed members.
    r.SlendernessChecked = x.o.SlendernessLimCheck;
    if (x.o.SlendernessLimCheck) {
        const double phiX = mef < MefMax ? phiE : Ostrel().fie(lbX, MefLimitSlenderness);
        if (!limitOf(x, phiX, Aeff, "LambdaUcX", r)) return false;
        if (!limitOf(x, PhiSP16(SectionTypeB, lbY), Aeff, "LambdaUcY", r)) return false;
        r.rows[RowSP16SlendernessX].performed = true;
        r.rows[RowSP16SlendernessY].performed = true;
    }
    return true;
}
