// A lipped channel 200×70×15×2 (cm: hg 20, bg 7, cg 1.5, tg 0.2, r 0.3, no
// coating) and the back-to-back pair of two of them, with section records
// given by hand in place of the engine's, a recording engine table that
// hands those records back, and a coefficient table that records its calls.
#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "column/ColumnCalculation.h"
#include "column/ColumnSection.h"
#include "common/OstrelCalls.h"
#include "section/EngineProcedures.h"
#include "widgets/MessageBoxes.h"

namespace column_test {

inline constexpr double Pi = std::numbers::pi;
inline constexpr double E = 21000.0, G = 21000.0 / 2.6;
inline constexpr double hg = 20, tg = 0.2, bg = 7, cg = 1.5, r = 0.3;

// EN 1993-1-1 (6.49), written out here: χ of a curve with imperfection α.
inline double chiByHand(double alpha, double lambda)
{
    if (lambda <= 0.2)
        return 1.0;
    const double phi = 0.5 * (1 + alpha * (lambda - 0.2) + lambda * lambda);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

inline TColumnProfile singleProfile()
{
    TColumnProfile p;
    p.Type = TProfileType::LippedChannelFlate;
    p.Profile.ProfileType = p.Type;
    p.Profile.SingleDouble = 1;
    p.SingleDouble = 1;
    p.Single = {hg, tg, bg, bg, cg, cg, 90, 90, r, r, r, r};
    p.Holes.dia0w = p.Holes.dia0f = 1.4;
    return p;
}

inline TColumnProfile doubleProfile()
{
    TColumnProfile p;
    p.Type = TProfileType::DoubleLippedChannelFlate;
    p.Profile.ProfileType = p.Type;
    p.Profile.SingleDouble = 2;
    p.SingleDouble = 2;
    p.Double = {hg, tg, bg, cg, r, 1.0};
    p.Holes.dia0w = p.Holes.dia0f = 1.4;
    return p;
}

// The single channel's records (cm, cm², cm³, cm⁴, cm⁶), given by hand.
inline TGrossSectionPropertiesSingle singleGross()
{
    TGrossSectionPropertiesSingle g{};
    g.AAg = 7.0;
    g.IIxg = 420;
    g.IIyg = 45;
    g.iiixg = std::sqrt(420 / 7.0);
    g.iiiyg = std::sqrt(45 / 7.0);
    g.WWygleft = 20;
    g.WWygright = 9;
    g.XXci = -5.5;
    g.YYci = 0;
    g.IIt = 0.0933;
    g.IIw = 3600;
    return g;
}

inline TEffSectionPropertiesSingle singleEff(double eN)
{
    TEffSectionPropertiesSingle e{};
    e.AAeff = 5.6;
    e.IIxeff = 380;
    e.IIyeff = 40;
    e.iiixeff = std::sqrt(380 / 5.6);
    e.iiiyeff = std::sqrt(40 / 5.6);
    e.WWxdowneff = 36;
    e.WWxupeff = 36;
    e.WWylefteff = 18;
    e.WWyrighteff = 8;
    e.XXceff = 2.0;
    e.eeNx = eN;
    return e;
}

inline TNetSectionPropertiesSingle singleNet()
{
    TNetSectionPropertiesSingle n{};
    n.AAnet = 6.5;
    n.WWyleftnet = 19;
    n.WWyrightnet = 8.5;
    return n;
}

// The section of the single channel as the section step leaves it.
inline TColumnSection singleSection(double eN, int eNCase)
{
    TColumnSection s;
    s.Type = TProfileType::LippedChannelFlate;
    s.Gross.ProfileType = s.Eff.ProfileType = s.EffWork.ProfileType = s.EffBend.ProfileType = s.Type;
    s.Gross.Single = singleGross();
    s.Eff.Single = s.EffWork.Single = singleEff(eN);
    s.NetSingle = singleNet();
    s.S.Anet = 6.5;
    s.eN = eN;
    s.eNCase = eNCase;
    s.EffGeomSingle.bp1 = s.EffGeomSingle.bp2 = 6.8;
    s.EffGeomSingle.hp = 19.8;
    ColumnDimensions(singleProfile(), s);
    ColumnWorkingValues(s);
    return s;
}

// The pair's records: twice the channel, webs 1 cm apart.
inline TColumnSection doubleSection()
{
    TColumnSection s;
    s.Double = true;
    s.Type = TProfileType::DoubleLippedChannelFlate;
    s.Gross.ProfileType = s.Eff.ProfileType = s.EffWork.ProfileType = s.EffBend.ProfileType = s.Type;
    TGrossSectionPropertiesDouble &g = s.Gross.Double;
    g.AAg = 14.0;
    g.IIxg = 840;
    g.IIyg = 400;
    g.iiixg = std::sqrt(840 / 14.0);
    g.iiiyg = std::sqrt(400 / 14.0);
    g.IIt = 0.1866;
    g.IIw = 9000;
    TEffSectionPropertiesDouble &e = s.Eff.Double;
    e.AAeff = 11.2;
    e.IIxeff = 760;
    e.IIyeff = 360;
    e.iiixeff = std::sqrt(760 / 11.2);
    e.iiiyeff = std::sqrt(360 / 11.2);
    s.NetDouble.AAnet = 13.0;
    s.S.Anet = 13.0;
    s.Aefn = 10.5;
    s.FullyEffective = 0;
    s.eNCase = 4;
    s.EffGeomDouble.bp = 6.8;
    s.EffGeomDouble.hp = 19.8;
    s.Component = ComponentChannel(doubleProfile().Double);
    s.ComponentGross = singleGross();
    s.EffBend.Single = singleEff(0.4);
    s.rx1 = s.ComponentGross.iiixg;
    s.ry1 = s.ComponentGross.iiiyg;
    s.e1 = ComponentEccentricity(1.0, 2.0, 0.0);
    s.Part = ComponentMidline(doubleProfile().Double);
    ColumnDimensions(doubleProfile(), s);
    ColumnWorkingValues(s);
    return s;
}

inline TColumnInput baseInput()
{
    TColumnInput in;
    in.ElementName = QStringLiteral("Column C1");
    in.fy = 35;
    in.fu = 51;
    in.L = 300;
    in.N = 50;
    in.Lx = in.Ly = in.Lt = 300;
    in.Lm = 50;
    in.LefXone = in.LefYone = 60;
    in.SpacingBuildUp = 60;
    in.FastSpacing = 40;
    return in;
}

inline TColumnOptions baseOptions(std::uint8_t aNorms)
{
    TColumnOptions o;
    o.Norms = aNorms;
    return o;
}

// The engine procedures called, by name, in order.
inline std::vector<std::string> &engineCalls()
{
    static std::vector<std::string> calls;
    return calls;
}

// What the recording engine hands back from every effective-section call of
// the single channel (and of the pair).
struct GivenRecords {
    TGrossSectionPropertiesSingle gross = singleGross();
    TEffSectionPropertiesSingle eff = singleEff(0);
    TEffSectionPropertiesSingle bend = singleEff(0);
    TGrossSectionPropertiesDouble grossDouble{};
    TEffSectionPropertiesDouble effDouble{};
    std::vector<double> stresses; // F or SigmaComEd of each call, in order
};
inline GivenRecords &given()
{
    static GivenRecords g;
    return g;
}

// A table in which every procedure records its name and hands back the given
// records.
TEngineProcedures recordingEngine();

// A coefficient table that records (function, first argument, λ̄) and
// returns fixed values: φ 0.8, φe 0.7, χ and χLT by the EN formula, η 1.5
// (ok unless etaOk is false).
struct OstrelCall {
    std::string function;
    int type;
    double lambda;
    double extra; // m of etaChannel, mef of fie
};
std::vector<OstrelCall> &ostrelCalls();
inline bool etaOk = true;
TOstrelFunctions recordingOstrel();

} // namespace column_test
