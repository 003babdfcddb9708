#include "beamcolumn/BeamColumnState.h"

#include "model/ProgramState.h"
#include "section/select/HoleArrangement.h"

TBeamColumnInput BeamColumnInputFromState()
{
    TBeamColumnInput in = BeamColumnRemembered;
    in.fy = CurrentSteel.fy;
    in.fu = CurrentSteel.fu;
    in.L = MemberLength;
    in.N = Nc;
    in.ProfileType = CurrentProfileType;
    in.SingleDouble = CurrentSingleDouble;
    in.Tcoat = CurrentTcoat;
    in.Geometry = GeomDoubleLippedChannel;
    in.Holes = CurrentHoleArrangement;
    in.HolesPresent = HoleArrangementHasHoles(CurrentHoleArrangement);
    in.prPerformStrengthCheckEC = prPerformStrengthCheckEC;
    in.prInpBucklLehgthFactor = prInpBucklLehgthFactor;
    in.prCheckLTB_EC = prCheckLTB_EC;
    in.kEnd = kEnd;
    in.kw = kw;
    in.C1 = C1;
    in.C2 = C2;
    in.C3 = C3;
    in.ky = ky;
    in.kz = kz;
    in.MbEdMode = MbEdMode;
    in.MsEdMode = MsEdMode;
    in.LoadLevel = LoadLevel;
    in.LambdaUcEC = LambdaUcEC;
    in.MomentDiagramKind = MomentDiagramKind;
    in.KxcAI = KxcAI;
    in.KycAI = KycAI;
    in.KtAI = KtAI;
    in.LxAI = LxAI;
    in.LyAI = LyAI;
    in.LtAI = LtAI;
    in.prContiRestrDistortion = prContiRestrDistortion;
    in.FastSpacingContBuildUp = FastSpacingContBuildUp;
    in.CTF = CTF;
    in.CsAISI = CsAISI;
    in.CbModeAISI = CbModeAISI;
    in.prHolesAISI = prHolesAISI;
    in.HoleDataAISI = HoleDataAISI;
    in.LambdaUcAISI = LambdaUcAISI;
    in.Lefx = Lefx;
    in.Lefy = Lefy;
    in.GammaCcom = GammaCcom;
    in.GammaCstrength = GammaCstrength;
    in.TypeOfLoadingSP = TypeOfLoadingSP;
    in.prPerformStrengthCheckSP260 = prPerformStrengthCheckSP260;
    in.prInpBucklLehgthFactorSP260 = prInpBucklLehgthFactorSP260;
    in.miuX = miuX;
    in.miuY = miuY;
    in.GammaCsp260com = GammaCsp260com;
    in.GammaCsp260strength = GammaCsp260strength;
    in.SpacingBuildUp = SpacingBuildUp;
    return in;
}

void StoreBeamColumnInput(const TBeamColumnInput &in)
{
    BeamColumnRemembered = in;
    MemberLength = in.L;
    Nc = in.N;
    prPerformStrengthCheckEC = in.prPerformStrengthCheckEC;
    prInpBucklLehgthFactor = in.prInpBucklLehgthFactor;
    prCheckLTB_EC = in.prCheckLTB_EC;
    kEnd = in.kEnd;
    kw = in.kw;
    C1 = in.C1;
    C2 = in.C2;
    C3 = in.C3;
    ky = in.ky;
    kz = in.kz;
    MbEdMode = in.MbEdMode;
    MsEdMode = in.MsEdMode;
    LoadLevel = in.LoadLevel;
    LambdaUcEC = in.LambdaUcEC;
    MomentDiagramKind = in.MomentDiagramKind;
    KxcAI = in.KxcAI;
    KycAI = in.KycAI;
    KtAI = in.KtAI;
    LxAI = in.LxAI;
    LyAI = in.LyAI;
    LtAI = in.LtAI;
    prContiRestrDistortion = in.prContiRestrDistortion;
    FastSpacingContBuildUp = in.FastSpacingContBuildUp;
    CTF = in.CTF;
    CsAISI = in.CsAISI;
    CbModeAISI = in.CbModeAISI;
    prHolesAISI = in.prHolesAISI;
    HoleDataAISI = in.HoleDataAISI;
    LambdaUcAISI = in.LambdaUcAISI;
    Lefx = in.Lefx;
    Lefy = in.Lefy;
    GammaCcom = in.GammaCcom;
    GammaCstrength = in.GammaCstrength;
    TypeOfLoadingSP = in.TypeOfLoadingSP;
    prPerformStrengthCheckSP260 = in.prPerformStrengthCheckSP260;
    prInpBucklLehgthFactorSP260 = in.prInpBucklLehgthFactorSP260;
    miuX = in.miuX;
    miuY = in.miuY;
    GammaCsp260com = in.GammaCsp260com;
    GammaCsp260strength = in.GammaCsp260strength;
    SpacingBuildUp = in.SpacingBuildUp;
}

TBeamColumnOptions BeamColumnOptionsFromState()
{
    TBeamColumnOptions o;
    o.Norms = Norms;
    o.ModulusE = ModulusE;
    o.ModulusG = ModulusG;
    o.GammaM0 = GammaM0;
    o.GammaM1 = GammaM1;
    o.GammaM2 = GammaM2;
    o.GammaM = GammaM;
    o.prCheckBucklingBeamColumnEC = prCheckBucklingBeamColumnEC;
    o.prPerformCheckStrengthNetSectionEC = prPerformCheckStrengthNetSectionEC;
    o.prPerformCheckStrengthNetSectionSP260 = prPerformCheckStrengthNetSectionSP260;
    o.SlendernessLimCheck = SlendernessLimCheck;
    o.TypeDvytavrFib = TypeDvytavrFib;
    o.prMethodFe = prMethodFe;
    o.prASDLRFD = prASDLRFD;
    o.GammaCc = GammaCc;
    o.GammaCc260 = GammaCc260;
    o.FactorNMsp260 = FactorNMsp260;
    o.DetermMcrSP260 = DetermMcrSP260;
    o.VersionCalcComprSP16 = VersionCalcComprSP16;
    return o;
}
