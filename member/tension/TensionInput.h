// The inputs of one tension-member run and the design options it reads, as
// plain values. Lengths in cm, forces in kN, stresses in kN/cm².
#pragma once

#include <cstdint>

#include <QString>

#include "model/VelmoraTypes.h"

// Connection codes: bolts through the webs (1, 2, 3, 5), through the flanges
// (11), through the flanges and the webs (31, 32).
enum TensionConnection : int {
    ConnWebOneLine = 1,
    ConnWebTwoLines = 2,
    ConnWebStaggered = 3,
    ConnWebThreeLines = 5,
    ConnFlanges = 11,
    ConnFlangesWebOneLine = 31,
    ConnFlangesWebTwoLines = 32,
};
// The connection codes in the order of the connection dialog.
inline constexpr int TensionConnectionCodes[] = {1, 2, 3, 5, 11, 31, 32};

struct TTensionInput {
    QString ElementName;
    QString Commentary;
    double fy = 0.0; // steel grade of the steel frame
    double fu = 0.0;
    double N = 0.0;  // design tension force
    double L = 0.0;  // member length
    double e1 = 0.0; // end distance
    double p1 = 0.0; // spacing of the bolt rows along the member
    double p2 = 0.0; // spacing of the bolt lines across the member
    double b1 = 0.0; // flange bolt line from the web (connections 11, 31, 32)
    int n = 0;       // number of bolt rows
    double LambdaU = 0.0;     // limit slenderness
    int Connection = 2;       // TensionConnection
    int Openings = 0;         // 0 none, 1 one opening per web, 2 two openings per web
    double HoleDiaFar = 0.0;  // diameter of the openings along the member
    bool OpeningsAlongMember = false;
    // The current profile.
    TProfileType ProfileType = TProfileType::UnknownProfile;
    int SingleDouble = 1;
    double Tcoat = 0.0;
    TGeometryDoubleLippedChannel Geometry{}; // the back-to-back lipped channel
    // hg of the current type's geometry record (the p2 limit); false for
    // "UnknownProfile", which has no limit.
    bool HasHeight = false;
    double Height = 0.0;
};

struct TTensionOptions {
    std::uint8_t Norms = 1;
    double Bolt = 1.2; // d
    double Hole = 1.4; // d0 (working value, 2 mm added when asked)
    double GammaM = 1.05;          // SP 16 γm
    double GammaMspSection = 1.05; // γm of the section call
    double ModulusE = 21000.0;
    int kFya = 7;
    double GammaM0 = 1.0;
    double GammaM2 = 1.25;
    bool prFyaEC3 = true;
    int BoltClassARRAYindex = 5;
    std::uint8_t prASDLRFD = 1;
    bool prFyaAISI = true;
    bool prBoltTwoWashers = true;
    double GammaCten = 1.0;      // SP 16 γc
    double GammaCsp260ten = 1.0; // SP 260 γc
    double GammaCt = 1.1;        // SP 260 γct
    bool prCalcTensionFormula_6 = false;
    bool BearingMelnikovInst = false;
    bool prCalcTensionSP260_7_7_2_4 = false;
    bool BearingMelnikovInstSP260 = false;
    bool SlendernessLimCheck = true;
};
