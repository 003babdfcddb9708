// Program-wide state of the current design: settings with their initial
// values, the current selection, the geometry work records handed to the
// engine, the engine results kept between calls and the design options.
// One instance each for the life of the program; the settings code loads and
// stores them and the tasks read and write them on the user-interface thread.
#pragma once

#include <cstdint>

#include <QString>

#include "VelmoraTypes.h"

// Initialised settings.
inline QString Lang = QStringLiteral("EN");
inline double koefDrawSection = 1.0;
inline bool ExportToHTML = false;
inline bool HTMLExportAllPages = false;
// Design code: 1 EC3, 2 AISI, 3 SP16, 4 SP260.
inline std::uint8_t Norms = 1;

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

// Material and working values (kN/cm²).
inline double ModulusE = 21000.0;
inline double ModulusG = 21000.0 / 2.6;
inline double SteelFy = 0.0;
inline double SteelFu = 0.0;
inline double SteelFya = 0.0;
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
