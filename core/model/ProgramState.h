// Program-wide state of the current design: settings with their initial
// values, the current selection, the geometry work records handed to the
// engine, the engine results kept between calls and the design options.
// One instance each for the life of the program; the settings code loads and
// stores them and the tasks read and write them on the user-interface thread.
#pragma once

#include <cstdint>

#include <QString>

#include "model/VelmoraTypes.h"

// Initialised settings. Lang is the language this run started with: its
// report templates, its resource file and the names it writes; it does not
// change until the program restarts.
inline QString Lang = QStringLiteral("EN");
// The language Program Options chose for the next start; empty while that
// is Lang. The settings file stores it, so the next start takes it.
inline QString LangNextStart;
// The language the settings hold: the next start's.
[[nodiscard]] inline QString SettingsLanguage() { return LangNextStart.isEmpty() ? Lang : LangNextStart; }
inline double koefDrawSection = 1.0;
inline bool ExportToHTML = false;
inline bool HTMLExportAllPages = false;
// Design code: 1 EC3, 2 AISI, 3 SP16, 4 SP260.
inline std::uint8_t Norms = 1;
// The manual's viewer, kept in the common settings file and edited in the
// program options: whether the chosen viewer is used, and its program file
// (a bare name means the program folder).
inline bool UseSumatraPDF = false;
inline QString ExeSumatraPDF = QStringLiteral("SumatraPDF");

// Path of the registered language resource file; empty when none is loaded.
inline QString ResourceLibraryHandle;

// Current selection and favourites.
inline TProfileType CurrentProfileType = TProfileType::UnknownProfile;
inline TSteel FavoriteSteel;

// Geometry work records: copies of the current profile's geometry for the engine.
inline TGeometryFullSectionChannel GeomChannel{};
inline TGeometryFullSectionLippedChannel GeomLippedChannel{};
inline TGeometryFullSectionSigma GeomSigma{};
inline TGeometryFullSectionZed GeomZed{};
inline TGeometryFullSectionLippedChannelPLUS GeomLippedChannelPLUS{};
inline TGeometryDoubleChannel GeomDoubleChannel{};
inline TGeometryDoubleLippedChannel GeomDoubleLippedChannel{};
inline TGeometryDoubleSigmaLip GeomDoubleSigmaLip{};
inline TGeometryDoubleLippedChannelPLUS GeomDoubleLippedChannelPLUS{};

// Engine results kept between calls.
inline TEffGeometryLippedChannelBend EffGeomLippedChannelBend{};
inline TEffGeometryLippedChannel EffGeomLippedChannel{};
inline TEffGeometryLippedChannel EffGeomLippedChannel2{};
inline TEffGeometryDoubleLippedChannel EffGeomDoubleLippedChannel{};
inline TEffGeometryDoubleLippedChannel EffGeomDoubleLippedChannel2{};
// Net sections of the single and the back-to-back lipped channel.
inline TNetSectionPropertiesSingle NetPropsLippedChannel{};
inline TNetSectionPropertiesDouble NetPropsDoubleLippedChannel{};
// Output of the engine's effective-section calls: not 0 when the effective
// section equals the gross one.
inline std::int32_t FullyEffective = 0;
// The hole flag of the AISI calls (holes along the member in the web).
inline bool HoleFlagAISI = false;

// Material and working values (kN/cm²).
inline double ModulusE = 21000.0;
inline double ModulusG = 21000.0 / 2.6;
inline double SteelFy = 0.0;
inline double SteelFu = 0.0;
inline double SteelFya = 0.0;
// Normative and design strengths (SP16, SP260) of the running calculation.
inline double Ryn = 0.0;
inline double Run = 0.0;
inline double Ry = 0.0;
inline double Ru = 0.0;
// The design compressive stress of the EC and SP calls, kN/cm².
inline double SigmaComEd = 1.0;
inline double BoltFub = 0.0;
inline QString BoltClassName;
// Index into BoltClassNames, counted from 0; 5 is "8.8".
inline int BoltClassARRAYindex = 5;
inline double GammaMspMember = 1.025;
inline double GammaMspSection = 1.05;
// 0: plate slenderness from the yield strength; 1: from the design stress.
inline int StressMode = 0;
inline int BendXAISIMode = 1;
inline double eN = 0.0;     // shift of the effective centroid under axial force, cm
// Centres of the current section (cm, degrees): gross centroid, shear centre
// (relative to the gross centroid), effective centroid, principal angle.
inline double Xcgg = 0.0;
inline double Ycgg = 0.0;
inline double Xxci = 0.0;
inline double Yci = 0.0;
inline double Xceff = 0.0;
inline double Yceff = 0.0;
inline double Alfa = 0.0;
inline int eNCase = 3;

// Design options.
inline int TypeOfForming = 1; // 1 roll forming, 2 other methods
inline double GammaM0 = 1.0;
inline double GammaM1 = 1.0;
inline double GammaM2 = 1.25;
inline double alphaLT_a = 0.21;
inline double alphaLT_b = 0.34;
inline double alphaLT_c = 0.49;
inline double alphaLT_d = 0.76;
inline double Lambda_LT0 = 0.4;
inline double Beta_LT = 0.75;
inline bool AnnexD = false;
inline bool prFyaEC3 = true;
inline bool HiLTmod = false;
inline int MethodBeamColumnEC = 1;
inline QString LTbucklCurveEC = QStringLiteral("cl6322");
inline std::uint8_t prASDLRFD = 1; // 0 ASD, 1 LRFD, 2 LSD
inline bool prAdd2mmToDhole = false;
inline bool prBoltTwoWashers = true;
inline bool prFyaAISI = true;
inline int prMethodFe = 1;
inline double GammaM = 1.05;
inline int VersionCalcComprSP16 = 2;
inline int TypeDvytavrFib = 2;

// ---------------------------------------------------------------------------
// Current and favourite profile and steel, and the working copies of the
// current profile that the tasks read (refreshed by ApplyCurrentProfile).
// ---------------------------------------------------------------------------
inline TProfile FavoriteProfile;
inline TProfile CurrentProfile;
inline TSteel CurrentSteel;
inline QString CurrentBaseName;
inline QString CurrentProfileName;
inline int CurrentSingleDouble = 1; // 1 single, 2 double section
inline double CurrentTcoat = 0.0;   // coating thickness, cm
inline bool CurrentKeyInp = false;
inline TSectionHoleArrangement CurrentHoleArrangement{};
inline bool HolesPresent = false;

// ---------------------------------------------------------------------------
// General and tension options.
// ---------------------------------------------------------------------------
inline bool SlendernessLimCheck = true;
inline double Bolt = 1.2; // bolt diameter d, cm
// Hole diameter d0 as the user entered it (design details, settings), cm.
inline double HoleEntered = 1.4;
// Working hole diameter d0 of the calculations, cm: HoleEntered, plus 2 mm
// when prAdd2mmToDhole is set (derived by InitDesignDetails2).
inline double Hole = 1.4;
inline bool KulakAndWu = false;
inline bool Pan = false;
inline bool TechAndGilbert = false;
inline double KulakAndWuFactor_0 = 1.1;
inline double KulakAndWuFactor_1 = 1.25;
inline double PanFactor = 0.65;
inline double TechAndGilbertFactor = 0.65;

// ---------------------------------------------------------------------------
// EC3 options and remembered inputs.
// ---------------------------------------------------------------------------
inline int DetermMcr = 1;              // 1 by ECCS 119, 2 entered
inline int prInpBucklLehgthFactor = 1; // 1 lengths entered, 2 factors entered
inline bool prPerformCheckStrengthNetSectionEC = true;
inline double LambdaUcECfavor = 200;
inline double LambdaUcEC = 200;
inline int prCheckBucklingBeamColumnEC = 3; // 1 EN 1993-1-3 6.2.5, 2 EN 1993-1-1 6.3.3, 3 both
inline bool prPerformStrengthCheckEC = true;
inline bool prCheckLTB_EC = true;
inline double C1 = 1.0;
inline double C2 = 1.0;
inline double C3 = 1.0;
inline double ky = 1.0;
inline double kz = 1.0;
inline double kw = 1.0;
inline double kT = 1.0;
inline double kEnd = 1.0;

// ---------------------------------------------------------------------------
// AISI options and remembered inputs.
// ---------------------------------------------------------------------------
inline bool prPerformCheckStrengthNetSectionAISI = true;
inline double LambdaUcAISIfavor = 200;
inline double LambdaUcAISI = 200;
inline double LxAI = 100; // unbraced lengths, cm
inline double LyAI = 100;
inline double LtAI = 100;
inline double KxcAI = 1.0;
inline double KycAI = 1.0;
inline double KtAI = 1.0;
inline THoleDataAISI HoleDataAISI{0, 1.4, 4.0, 50, 0};
inline bool prHolesAISI = false;
inline bool prContiRestrDistortion = false;
inline double FastSpacingContBuildUp = 20; // cm
inline double CTF = 1.0;
inline double CsAISI = 1.0;  // +1 or -1
inline int CbModeAISI = 1;   // 0 calculated Cb, 1 Cb = 1

// ---------------------------------------------------------------------------
// SP16 and SP260 options and remembered inputs.
// ---------------------------------------------------------------------------
inline double GammaCten = 1.0;
inline double GammaCcomFavor = 0.8;
inline double GammaCcom = 0.8;
inline double GammaCstrength = 1.0;
inline double GammaCc = 1.0;
inline bool BearingMelnikovInst = false;
inline bool prCalcTensionFormula_6 = false;
inline int TypeOfLoadingSP = 1; // 1 compression with eccentricity, 2 with moment
inline double miuX = 1.0;
inline double miuY = 1.0;
inline double GammaCsp260ten = 1.0;
inline double GammaCt = 1.1;
inline double GammaCsp260comFavor = 0.9;
inline double GammaCsp260com = 0.9;
inline double GammaCsp260strengthFavor = 0.9;
inline double GammaCsp260strength = 0.9;
inline double GammaCc260 = 1.0;
inline double FactorNMsp260 = 1.1;
inline int DetermMcrSP260 = 1;     // 1 calculated, 2 entered
inline int DetermMcrSP260_One = 1; // 1 calculated, 2 entered
inline int prInpBucklLehgthFactorSP260 = 1;
inline bool prPerformCheckStrengthNetSectionSP260 = true;
inline bool prPerformStrengthCheckSP260 = true;
inline int prCheckBucklingBeamColumnSP260 = 3; // 1 SP 260 7.7.10.3, 2 7.7.10.5, 3 both
inline bool prCalcTensionSP260_7_7_2_4 = false;
inline bool BearingMelnikovInstSP260 = false;
inline double SpacingBuildUp = 50; // cm

// ---------------------------------------------------------------------------
// Remembered member and section inputs (kept until the program ends).
// ---------------------------------------------------------------------------
inline double MemberLength = 100; // cm
inline double Lefx = 100;
inline double Lefy = 100;
inline double TensionE1 = 4.0;
inline double TensionP1 = 5.0;
inline double TensionP2 = 6.0;
inline double TensionB1 = 2.5;
inline int TensionRows = 2;
inline int LoadLevel = 31;
inline int MbEdMode = 1;
inline int MsEdMode = 1;
inline int MomentDiagramKind = 4;
inline bool prGrossSection = true;
inline bool prEffSection = false;
inline bool prNetSection = false;
inline int SectionLoadCondition = 1; // 1 compression, 2 bending x, 3 y web compressed, 4 y lips compressed

// ---- Column inputs and results (kept until the program ends) --------------
inline QString ElementNameCompr;
inline QString CommentaryCompr;
inline double Nc = 10.0;    // compression force of the column, kN
inline double miuTF = 1.0;  // SP 260 torsional buckling length factor
inline double McrLT = 0.0;  // elastic critical moment of the last column run, kN·cm
// ---- end of the column inputs ----------------------------------------------

// ---------------------------------------------------------------------------
// Working values derived from the options by InitDesignDetails2.
// ---------------------------------------------------------------------------
inline int kFya = 7;                  // k of the average yield strength, EN 1993-1-3 (3.1)
inline double TensionLambdaU = 300;   // limit slenderness of tension members
inline double HoleDiaFar = 1.4;       // diameter of openings along the member, cm

// ---------------------------------------------------------------------------
// Section scalars of the current section, base units (cm, cm², cm³, cm⁴, cm⁶,
// kg/m, degrees), 0 until a calculation writes them; the report pages read
// them when no property record is handed over. The centre values (Xcgg,
// Ycgg, Xxci, Yci, Xceff, Yceff, Alfa) belong to the section geometry code.
// ---------------------------------------------------------------------------
// Gross section.
inline double Ag = 0.0;
inline double Ixg = 0.0;
inline double Iyg = 0.0;
inline double Ixy = 0.0;
inline double iixg = 0.0;
inline double iiyg = 0.0;
inline double z0g = 0.0;     // outer face of the web to the centroid
inline double Wxdown = 0.0;
inline double Wxup = 0.0;
inline double Wyweb = 0.0;
inline double Wylip1 = 0.0;
inline double Wylip2 = 0.0;
inline double Wyleft = 0.0;  // zed
inline double Wyright = 0.0; // zed
inline double It = 0.0;
inline double Iw = 0.0;
inline double Wxg = 0.0;     // double sections
inline double Wyg = 0.0;     // double sections
inline double Ydown = 0.0;   // centroid to the outer face of flange 1, without the half coating
inline double Imax = 0.0;
inline double Imin = 0.0;
inline double iimax = 0.0;
inline double iimin = 0.0;
inline double Wugdown = 0.0; // zed, principal axes
inline double Wugup = 0.0;
inline double Wvgleft = 0.0;
inline double Wvgright = 0.0;
inline double WeightPerMeter = 0.0;
// Effective section.
inline double Aeff = 0.0;
inline double Ixeff = 0.0;
inline double Iyeff = 0.0;
inline double Ydowneff = 0.0;
inline double iixeff = 0.0;
inline double iiyeff = 0.0;
inline double z0eff = 0.0;
inline double Wxdowneff = 0.0;
inline double Wxupeff = 0.0;
inline double Wywebeff = 0.0;
inline double Wylipeff1 = 0.0;
inline double Wylipeff2 = 0.0;
inline double Wylefteff = 0.0;
inline double Wyrighteff = 0.0;
inline double Wyeff = 0.0;
