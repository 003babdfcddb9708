// A back-to-back lipped channel 200×70×20×2 (cm: hg 20, bg 7, cg 2, tg 0.2,
// r 0.3, no coating) with a gross and an effective section worked out by
// hand (rounded values, consistent with each other), the inputs of a run
// per code, and a recording engine table whose procedures write the given
// sections and note their names and arguments in call order.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "beamcolumn/BeamColumnCalculation.h"
#include "beamcolumn/BeamColumnChecks.h"
#include "beamcolumn/BeamColumnSection.h"
#include "common/DesignCodes.h"
#include "widgets/EngineMessages.h"
#include "widgets/MessageBoxes.h"

namespace bc_test {

inline constexpr double Pi = 3.14159265359;
inline constexpr double hg = 20, tg = 0.2, bg = 7, cg = 2, rr = 0.3;

// The hand-worked pair: A = 2·(20 + 2·7 + 2·2)·0.2 ≈ 15.2 cm² less corners.
inline TGrossSectionPropertiesDouble gross()
{
    TGrossSectionPropertiesDouble g{};
    g.AAg = 14.8;
    g.YYcgg = 9.9;
    g.IIxg = 900;
    g.IIyg = 190;
    g.iiixg = std::sqrt(900 / 14.8);
    g.iiiyg = std::sqrt(190 / 14.8);
    g.YYdown = 10;
    g.YYup = 10;
    g.WWxg = 90;
    g.WWyg = 27;
    g.IIt = 0.197;
    g.IIw = 15000;
    return g;
}

// Effective section in uniform compression (EC3, SP 260) or at the force
// and moment (SP 16).
inline TEffSectionPropertiesDouble effective()
{
    TEffSectionPropertiesDouble e{};
    e.AAeff = 12.4;
    e.IIxeff = 820;
    e.IIyeff = 170;
    e.iiixeff = std::sqrt(820 / 12.4);
    e.iiiyeff = std::sqrt(170 / 12.4);
    e.YYdowneff = 9.6;
    e.YYupeff = 10.4;
    e.WWxdowneff = 820 / 9.6;
    e.WWxupeff = 820 / 10.4;
    e.eeNy = -0.35;
    return e;
}

// Effective section in major-axis bending.
inline TEffSectionPropertiesDouble bending()
{
    TEffSectionPropertiesDouble e{};
    e.AAeff = 13.6;
    e.IIxeff = 860;
    e.IIyeff = 182;
    e.YYdowneff = 9.4;
    e.YYupeff = 10.6;
    e.WWxdowneff = 860 / 9.4;
    e.WWxupeff = 860 / 10.6;
    return e;
}

inline TBeamColumnSection section()
{
    TBeamColumnSection s;
    s.Gross = gross();
    s.Eff = effective();
    s.Eff2 = bending();
    s.SectionClassEC = 4;
    s.Ae = s.Eff.AAeff;
    s.Weff = s.Eff2.WWxupeff;
    s.Wxgross = s.Gross.WWxg;
    s.Wxeff = s.Eff2.WWxupeff;
    s.Anet = 13.4;
    s.Wnet = 82;
    s.AeffNet = 11.5;
    s.eNSP = s.Eff.eeNy;
    // One channel: effective radius about its own minor axis, centroid 2.1 cm
    // from its web, moduli of the branch.
    s.iy1 = 2.2;
    s.e1 = 0 / 2 + 2.1;
    s.ComponentEff2.WWxupeff = 40;
    s.ComponentEff3.WWylefteff = 11;
    s.rx1 = 7.7;
    s.ry1 = 2.35;
    return s;
}

inline TBeamColumnInput baseInput()
{
    TBeamColumnInput in;
    in.ElementName = QStringLiteral("Column C3");
    in.Commentary = QStringLiteral("grid A/4");
    in.fy = 35;
    in.fu = 45;
    in.L = 300;
    in.N = 60;
    in.ProfileType = TProfileType::DoubleLippedChannelFlate;
    in.SingleDouble = 2;
    in.Geometry = {hg, tg, bg, cg, rr, 0.0};
    // EC3
    in.MyEd = 400;
    in.MysEd = 350;
    in.LcrYEC = 300;
    in.LcrZEC = 150;
    in.LcrT = 150;
    in.LcrLT = 150;
    in.kEnd = 1;
    in.kw = 1;
    in.C1 = 1.13;
    in.C2 = 0.45;
    in.LoadLevel = LoadLevelUpper;
    // AISI
    in.M_AISI = 400;
    in.LxAI = 300;
    in.LyAI = 150;
    in.LtAI = 150;
    in.Lm = 150;
    in.FastSpacingContBuildUp = 30;
    // SP 16
    in.Lefx = 300;
    in.Lefy = 150;
    in.GammaCcom = 1;
    in.GammaCstrength = 1;
    in.ei_ = 4;
    in.M_buckl = 300;
    in.Mxmx = 300;
    in.Leffib = 150;
    // SP 260
    in.Mbuckl = 400;
    in.Mstr = 350;
    in.LefTT = 150;
    in.GammaCsp260com = 1;
    in.GammaCsp260strength = 1;
    in.SpacingBuildUp = 50;
    return in;
}

inline TBeamColumnOptions baseOptions(std::uint8_t aNorms)
{
    TBeamColumnOptions o;
    o.Norms = aNorms;
    o.ModulusE = aNorms == CodeEC3 ? 21000 : aNorms == CodeAISI ? 20300 : 20600;
    o.ModulusG = o.ModulusE / 2.6;
    return o;
}

// ---- the recording engine table --------------------------------------------
struct EngineCall {
    std::string name;
    std::vector<double> args; // the scalar arguments in order
};

struct Recorder {
    std::vector<EngineCall> calls;
    TGrossSectionPropertiesDouble gross = bc_test::gross();
    TEffSectionPropertiesDouble eff = effective();
    TEffSectionPropertiesDouble bend = bending();
    TNetSectionPropertiesDouble net{13.4, 0, 9.9, 860, 180, 10, 10, 0, 0, 86, 84, 26};
    // AISI bending: the effective modulus by the stress of the call.
    double SeAtFc = 80, SeyAtFy = 88;
    bool refuse = false; // the first call reports a refused input
    int uniformFullyEffective = 0; // EC3 uniform compression fully effective (class 3 with bending)
    std::vector<std::string> names() const
    {
        std::vector<std::string> n;
        for (const auto &c : calls) n.push_back(c.name);
        return n;
    }
};

Recorder &recorder();

// Every procedure of the beam-column run; aMissing leaves one out by name.
TEngineProcedures recordingEngine(const std::string &aMissing = {});

} // namespace bc_test
