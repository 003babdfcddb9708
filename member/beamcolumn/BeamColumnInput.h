// The inputs of one beam-column run as the window reads them, and the design
// options it uses, as plain values. Lengths in cm, forces in kN, moments in
// kN·cm, stresses in kN/cm². Validation stores the values it normalises
// (absolute values, lengths from factors) back into the record.
#pragma once

#include <cstdint>

#include <QString>

#include "model/VelmoraTypes.h"

// Load-level codes of a double section: load at the shear centre, at the
// upper flange (+hg/2), at the lower flange (−hg/2).
inline constexpr int LoadLevelShearCentre = 30;
inline constexpr int LoadLevelUpper = 31;
inline constexpr int LoadLevelLower = 32;
// Default load level of a single section.
inline constexpr int LoadLevelSingleDefault = 11;

// Moment-diagram kinds: linear with ψ, general case, and the two diagrams
// whose Cmy,0 follows from N/Ncr alone.
inline constexpr int DiagramLinear = 1;
inline constexpr int DiagramGeneral = 2;
inline constexpr int DiagramTransverse = 3;
inline constexpr int DiagramConcentrated = 4;

// The inputs of the record a check refuses, by their names in it (MxMax:
// "Mxmx", the moment for mx of SP 16): the window focuses the field that
// shows the refused one.
enum class TBeamColumnField {
    None, fy, fu, L, N,
    // SP 260 page.
    Mbuckl, Mstr, Lefx, Lefy, miuX, miuY, LefTT, LcrLT, GammaCsp260com, GammaCsp260strength, McrINP, kEnd, kw, C1,
    C2, C3, SpacingBuildUp,
    // SP 16 page.
    GammaCcom, GammaCstrength, eSingle, MbucklSingle, MeffSingle, MprochnSingle, ei_, M_buckl, M_eff, M_prochn, MxMax,
    // EC3 page.
    MyEd, MysEd, LcrYEC, LcrZEC, ky, kz, LcrT, LambdaUcEC,
    // AISI page.
    M_AISI, KxcAI, KycAI, KtAI, LxAI, LyAI, LtAI, Lm, FastSpacingContBuildUp, CTF, Mmax, MA, MB, MC, CmAISI, DDh, SSh,
    LambdaUcAISI
};

struct TBeamColumnInput {
    QString ElementName;
    QString Commentary;
    double fy = 0.0; // steel grade of the steel frame
    double fu = 0.0;
    double L = 0.0;  // member length
    double N = 0.0;  // axial compression of the current code's page
    // The current profile.
    TProfileType ProfileType = TProfileType::UnknownProfile;
    int SingleDouble = 2;
    double Tcoat = 0.0;
    TGeometryDoubleLippedChannel Geometry{};
    TSectionHoleArrangement Holes{};
    bool HolesPresent = false;

    // EC3 page.
    double MyEd = 0.0;  // moment for buckling
    double MysEd = 0.0; // moment for strength
    bool prPerformStrengthCheckEC = true;
    int prInpBucklLehgthFactor = 1; // 1 lengths, 2 factors
    double LcrYEC = 100, LcrZEC = 100;
    double ky = 1.0, kz = 1.0;
    double LcrT = 100;
    bool prCheckLTB_EC = true; // shared with the SP 260 page
    double LcrLT = 100;
    double kEnd = 1.0, kw = 1.0;
    double C1 = 1.0, C2 = 1.0, C3 = 1.0;
    int MbEdMode = 1, MsEdMode = 1;
    int LoadLevel = LoadLevelUpper;
    double LambdaUcEC = 200;
    int MomentDiagramKind = DiagramConcentrated;
    double MomentDiagramPsi = 0.0;
    double MomentDiagramMoment = 0.0;
    double MomentDiagramDeflection = 0.0;

    // AISI page.
    double M_AISI = 0.0;
    double KxcAI = 1.0, KycAI = 1.0, KtAI = 1.0;
    double LxAI = 100, LyAI = 100, LtAI = 100;
    double Lm = 100;
    bool prContiRestrDistortion = false;
    double FastSpacingContBuildUp = 20;
    double CTF = 1.0;
    double CsAISI = 1.0;
    int CbModeAISI = 1; // 0 calculated, 1 Cb = 1
    double Mmax = 0, MA = 0, MB = 0, MC = 0;
    double CmAISI = 1.0;
    bool prHolesAISI = false;
    THoleDataAISI HoleDataAISI{0, 1.4, 4.0, 50, 0};
    double LambdaUcAISI = 200;

    // SP 16 page (double section values).
    double Lefx = 100, Lefy = 100; // shared with the SP 260 page
    double GammaCcom = 0.8, GammaCstrength = 1.0;
    int TypeOfLoadingSP = 1; // 1 eccentricity, 2 moment
    double ei_ = 0.0;
    double M_buckl = 0.0, M_eff = 0.0, M_prochn = 0.0, Mxmx = 0.0;
    bool MeffEqualsMbuckl = true;    // "Meff = Mbuckl"
    bool prStrengthCheckSP16 = false; // "Check the strength for input moment"
    bool TableD5 = false;             // "Defining mef according to Table D.5"
    double M1 = 0.0, M2 = 0.0;        // end moments of Table D.5
    double Leffib = 100;              // buckling length for φb
    int LimitSlendernessIndexSP16 = 0;
    // SP 16 page, single-section fields (entries with their direction picture).
    double eSingle = 0.0;
    int EccDirectionSP16 = 0;
    double MbucklSingle = 0.0, MeffSingle = 0.0;
    int MomentSignSP16 = 0;
    double MprochnSingle = 0.0;
    int StrengthMomentSignSP16 = 0;

    // SP 260 page.
    double Mbuckl = 0.0, Mstr = 0.0;
    bool prPerformStrengthCheckSP260 = true;
    int prInpBucklLehgthFactorSP260 = 1;
    double miuX = 1.0, miuY = 1.0;
    double LefTT = 100;
    double GammaCsp260com = 0.9, GammaCsp260strength = 0.9;
    double McrINP = 0.0;
    double SpacingBuildUp = 50;
};

struct TBeamColumnOptions {
    std::uint8_t Norms = 1;
    double ModulusE = 21000.0;
    double ModulusG = 21000.0 / 2.6;
    double GammaM0 = 1.0, GammaM1 = 1.0, GammaM2 = 1.25;
    double GammaM = 1.05; // SP 16 γm
    int prCheckBucklingBeamColumnEC = 3; // 1 EN 1993-1-3 6.2.5, 2 EN 1993-1-1 6.3.3, 3 both
    bool prPerformCheckStrengthNetSectionEC = true;
    bool prPerformCheckStrengthNetSectionSP260 = true;
    bool SlendernessLimCheck = true;
    int TypeDvytavrFib = 2;
    int prMethodFe = 1;          // 1 Method (a), 2 Method (b)
    std::uint8_t prASDLRFD = 1;  // 0 ASD, 1 LRFD, 2 LSD
    double GammaCc = 1.0;        // SP 16 γc of a section with holes
    double GammaCc260 = 1.0;     // SP 260 γc of a section with holes
    double FactorNMsp260 = 1.1;
    int DetermMcrSP260 = 1;      // 1 calculated, 2 entered
    int VersionCalcComprSP16 = 2;
};
