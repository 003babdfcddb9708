/*
 * Copies the program-wide design settings into the option record of a run, one field per setting.
 * It also writes a finished run's strengths, thickness and section scalars back to program-wide
 * values. Which strengths StoreTensionResult writes depends on the design code of the result; the
 * thickness and section scalars are written for every code.
 */
#include "tension/TensionOptions.h"

#include "common/DesignCodes.h"
#include "model/ProgramState.h"
#include "tension/TensionState.h"

TTensionOptions TensionOptionsFromState()
{
    TTensionOptions o;
    o.Norms = Norms;
    o.Bolt = Bolt;
    o.Hole = Hole;
    o.GammaM = GammaM;
    o.GammaMspSection = GammaMspSection;
    o.ModulusE = ModulusE;
    o.kFya = kFya;
    o.GammaM0 = GammaM0;
    o.GammaM2 = GammaM2;
    o.prFyaEC3 = prFyaEC3;
    o.BoltClassARRAYindex = BoltClassARRAYindex;
    o.prASDLRFD = prASDLRFD;
    o.prFyaAISI = prFyaAISI;
    o.prBoltTwoWashers = prBoltTwoWashers;
    o.GammaCten = GammaCten;
    o.GammaCsp260ten = GammaCsp260ten;
    o.GammaCt = GammaCt;
    o.prCalcTensionFormula_6 = prCalcTensionFormula_6;
    o.BearingMelnikovInst = BearingMelnikovInst;
    o.prCalcTensionSP260_7_7_2_4 = prCalcTensionSP260_7_7_2_4;
    o.BearingMelnikovInstSP260 = BearingMelnikovInstSP260;
    o.SlendernessLimCheck = SlendernessLimCheck;
    return o;
}

void StoreTensionResult(const TTensionResult &r)
{
    TensionResult = r;
    SteelFy = r.v["fy"];
    SteelFu = r.v["fu"];
    // Ryn and Run take the same values as SteelFy and SteelFu whatever the code.
    Ryn = SteelFy;
    Run = SteelFu;
    // SteelFya is written only for EC3 and AISI, and Ry and Ru only for the SP codes. The values
    // for the other codes keep what they held before.
    if (r.Norms == CodeEC3 || r.Norms == CodeAISI)
        SteelFya = r.SteelFya;
    if (r.Norms == CodeSP16 || r.Norms == CodeSP260) {
        Ry = r.v["Ry"];
        Ru = r.v["Ru"];
    }
    if (r.Norms == CodeSP260)
        GammaMspMember = r.v["GammaMsp"];
    // The bolt strength is stored only by an EC3 run that produced a positive value. A zero leaves
    // the program-wide value unchanged.
    if (r.Norms == CodeEC3 && r.BoltFub > 0)
        BoltFub = r.BoltFub;
    tDesign = r.v["t"];
    Ag = r.Ag;
    Xcgg = r.Xcgg;
    Ycgg = r.Ycgg;
    Xceff = r.Xceff;
    Yceff = r.Yceff;
    Alfa = r.Alfa;
    iixg = r.iixg;
    iiyg = r.iiyg;
    Xxci = r.Xxci;
    Yci = r.Yci;
    eN = r.eN;
}
