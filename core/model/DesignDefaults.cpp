#include "model/DesignDefaults.h"

#include "model/CurrentProfileWork.h"
#include "model/ProgramState.h"

namespace {

// Design codes of Norms.
constexpr int CodeEC3 = 1;
constexpr int CodeAISI = 2;
constexpr int CodeSP16 = 3;
constexpr int CodeSP260 = 4;

// Moduli of elasticity, kN/cm²: EN 1993-1-1 3.2.6(1) E = 210000 N/mm²;
// AISI S100 E = 29500 ksi ≈ 203000 N/mm²; SP 16.13330 E = 2.06·10^5 N/mm².
constexpr double ModulusEC3 = 21000.0;
constexpr double ModulusAISI = 20300.0;
constexpr double ModulusSP = 20600.0;
// 2 (1 + ν) with Poisson's ratio ν = 0.3, EN 1993-1-1 3.2.6(1).
constexpr long double ShearDivisor = 2.6L;

// Limit slenderness of tension members: 300 for EC3 and AISI, 400 for
// SP16 and SP260.
constexpr double TensionLambdaUEcAisi = 300;
constexpr double TensionLambdaUSp = 400;

// k of the average yield strength, EN 1993-1-3 3.2.2(3) eq. (3.1):
// 7 for roll forming, 5 for other forming methods.
constexpr int kFyaRollForming = 7;
constexpr int kFyaOtherForming = 5;
constexpr int RollForming = 1;

// The optional addition to the bolt-hole diameter, cm.
constexpr double HoleAddition = 0.2;


} // namespace

double ModulusOfElasticity(int aNorms)
{
    switch (aNorms) {
    case CodeEC3:
        return ModulusEC3;
    case CodeAISI:
        return ModulusAISI;
    case CodeSP16:
    case CodeSP260:
        return ModulusSP;
    default:
        return 0.0;
    }
}

// G = E / (2 (1 + ν)), EN 1993-1-1 3.2.6(1), in extended precision.
double ShearModulus(double aModulusE) { return double((long double)aModulusE / ShearDivisor); }

void InitDesignDetails()
{
    // General and tension.
    TypeOfForming = 1;
    SlendernessLimCheck = true;
    StressMode = 0;
    Bolt = 1.2;
    HoleEntered = 1.4;
    Hole = 1.4;
    BoltClassARRAYindex = 5; // "8.8"
    KulakAndWu = false;
    Pan = false;
    TechAndGilbert = false;
    KulakAndWuFactor_0 = 1.1;
    KulakAndWuFactor_1 = 1.25;
    PanFactor = 0.65;
    TechAndGilbertFactor = 0.65;

    // EC3.
    AnnexD = false;
    prFyaEC3 = true;
    GammaM0 = 1.0;
    GammaM1 = 1.0;
    GammaM2 = 1.25;
    alphaLT_a = 0.21;
    alphaLT_b = 0.34;
    alphaLT_c = 0.49;
    alphaLT_d = 0.76;
    Lambda_LT0 = 0.4;
    Beta_LT = 0.75;
    LTbucklCurveEC = QStringLiteral("cl6322");
    HiLTmod = false;
    MethodBeamColumnEC = 1;
    DetermMcr = 1;
    prInpBucklLehgthFactor = 1;
    prPerformCheckStrengthNetSectionEC = true;
    LambdaUcECfavor = 200;
    LambdaUcEC = 200;
    prCheckBucklingBeamColumnEC = 3;
    prPerformStrengthCheckEC = true;
    prCheckLTB_EC = true;
    C1 = C2 = C3 = 1.0;
    ky = kz = kw = kT = kEnd = 1.0;

    // AISI.
    prASDLRFD = 1;
    prAdd2mmToDhole = false;
    prBoltTwoWashers = true;
    prFyaAISI = true;
    prPerformCheckStrengthNetSectionAISI = true;
    LambdaUcAISIfavor = 200;
    LambdaUcAISI = 200;
    prMethodFe = 1;
    LxAI = LyAI = LtAI = 100;
    KxcAI = KycAI = KtAI = 1.0;
    HoleDataAISI.TypeHole = 0;
    HoleDataAISI.DDh = 1.4;
    HoleDataAISI.LLh = 4.0;
    HoleDataAISI.SSh = 50;
    prHolesAISI = false;
    prContiRestrDistortion = false;
    FastSpacingContBuildUp = 20;
    CTF = 1.0;
    CsAISI = 1.0;
    CbModeAISI = 1;

    // SP16 and SP260.
    GammaM = 1.05;
    GammaMspSection = 1.05;
    VersionCalcComprSP16 = 2;
    TypeDvytavrFib = 2;
    GammaCten = 1.0;
    GammaCcomFavor = 0.8;
    GammaCcom = 0.8;
    GammaCstrength = 1.0;
    GammaCc = 1.0;
    BearingMelnikovInst = false;
    prCalcTensionFormula_6 = false;
    TypeOfLoadingSP = 1;
    miuX = miuY = 1.0;
    GammaCsp260ten = 1.0;
    GammaCt = 1.1;
    GammaCsp260comFavor = 0.9;
    GammaCsp260com = 0.9;
    GammaCsp260strengthFavor = 0.9;
    GammaCsp260strength = 0.9;
    GammaCc260 = 1.0;
    FactorNMsp260 = 1.1;
    DetermMcrSP260 = 1;
    DetermMcrSP260_One = 1;
    prInpBucklLehgthFactorSP260 = 1;
    prPerformCheckStrengthNetSectionSP260 = true;
    prPerformStrengthCheckSP260 = true;
    prCheckBucklingBeamColumnSP260 = 3;
    prCalcTensionSP260_7_7_2_4 = false;
    BearingMelnikovInstSP260 = false;
    SpacingBuildUp = 50;

    // Remembered member and section inputs.
    MemberLength = 100;
    Lefx = MemberLength;
    Lefy = MemberLength;
    TensionE1 = 4.0;
    TensionP1 = 5.0;
    TensionP2 = 6.0;
    TensionB1 = 2.5;
    TensionRows = 2;
    LoadLevel = 31;
    MbEdMode = 1;
    MsEdMode = 1;
    MomentDiagramKind = 4;
    CurrentSingleDouble = 1;
    // No holes; the diameters and the service-hole flag are left as they are.
    CurrentHoleArrangement.NumberHolesWeb = 0;
    for (double &a : CurrentHoleArrangement.HoleSpacingWeb)
        a = 0;
    CurrentHoleArrangement.prHoleFlange1 = 0;
    CurrentHoleArrangement.prHoleFlange2 = 0;
    CurrentHoleArrangement.bh1 = 0;
    CurrentHoleArrangement.bh2 = 0;
    HolesPresent = false;
    prGrossSection = true;
    prEffSection = false;
    prNetSection = false;
    SectionLoadCondition = 1;
}

void InitUSunits()
{
    if (Norms != CodeAISI)
        return;
    // Values in cm, the inch and foot values they stand for in brackets.
    MemberLength = LxAI = LyAI = LtAI = 121.92; // 48 in
    Bolt = 1.27;                                // 1/2 in
    HoleEntered = 1.43;                         // 9/16 in, rounded
    Hole = HoleEntered;
    TensionP1 = 3.81;  // 1 1/2 in
    TensionE1 = 1.905; // 3/4 in
    TensionP2 = 3.81;  // 1 1/2 in
    TensionB1 = 2.54;  // 1 in
    HoleDataAISI.DDh = 1.43; // 9/16 in
    HoleDataAISI.SSh = 25.4; // 10 in
    HoleDataAISI.LLh = 4.0;
    FastSpacingContBuildUp = 30.48; // 1 ft
}

void InitDesignDetails2(const TDesignDetailsChanges &aChanged)
{
    // A new code takes every favourite (steel grades and factors differ by
    // code); otherwise only a favourite changed now replaces its working value.
    const auto take = [&aChanged](bool aFavouriteChanged) { return aChanged.Code || aFavouriteChanged; };
    if (take(aChanged.Profile) && FavoriteProfile.ProfileType != TProfileType::UnknownProfile) {
        CurrentProfile = FavoriteProfile;
        ApplyCurrentProfile();
    }
    if (take(aChanged.Steel))
        CurrentSteel = FavoriteSteel;

    if (take(aChanged.GammaCcom))
        GammaCcom = GammaCcomFavor;
    if (take(aChanged.GammaCsp260com))
        GammaCsp260com = GammaCsp260comFavor;
    if (take(aChanged.GammaCsp260strength))
        GammaCsp260strength = GammaCsp260strengthFavor;
    if (take(aChanged.LambdaUcEC))
        LambdaUcEC = LambdaUcECfavor;
    if (take(aChanged.LambdaUcAISI))
        LambdaUcAISI = LambdaUcAISIfavor;

    // The entered diameter; the calculations' Hole adds the 2 mm when asked,
    // always from the entered value, so repeated runs never add it twice.
    if (take(aChanged.Hole)) {
        HoleDiaFar = HoleEntered;
        CurrentHoleArrangement.dia0w = HoleEntered;
        CurrentHoleArrangement.dia0f = HoleEntered;
    }
    Hole = HoleEntered + (prAdd2mmToDhole ? HoleAddition : 0.0);

    if (aChanged.Code) {
        if (Norms == CodeEC3 || Norms == CodeAISI)
            TensionLambdaU = TensionLambdaUEcAisi;
        else if (Norms == CodeSP16 || Norms == CodeSP260)
            TensionLambdaU = TensionLambdaUSp;
    }

    if (const double e = ModulusOfElasticity(Norms); e > 0)
        ModulusE = e;
    ModulusG = ShearModulus(ModulusE);
    kFya = TypeOfForming == RollForming ? kFyaRollForming : kFyaOtherForming;
}
