// The inputs of one column run, the design options it reads and the current
// profile, as plain values. Lengths in cm, forces kN, moments kN·cm,
// stresses kN/cm².
#pragma once

#include <cstdint>

#include <QString>

#include "model/VelmoraTypes.h"

struct TColumnInput {
    QString ElementName;
    QString Commentary;
    double fy = 0.0, fu = 0.0; // steel grade of the steel frame
    double L = 100.0;          // member length
    double N = 10.0;           // compression force (the force edit of the code's page)
    // EC3 page.
    double ky = 1.0, kz = 1.0, kT = 1.0;
    double McrINP = 0.0;
    // AISI page.
    double Kx = 1.0, Ky = 1.0, Kt = 1.0;
    double Lx = 100.0, Ly = 100.0, Lt = 100.0;
    double Lm = 0.0;
    bool ContiRestrDistortion = false;
    bool HolesAISI = false;
    double DDh = 1.4, SSh = 50.0;
    double FastSpacing = 20.0; // intermediate fastener spacing a of a built-up member
    // SP16 and SP260 pages.
    double miuX = 1.0, miuY = 1.0, miuTF = 1.0;
    double GammaCcom = 0.8, GammaCstrength = 1.0;
    double GammaCsp260com = 0.9, GammaCsp260strength = 0.9;
    double McrOneINP = 0.0;
    double SpacingBuildUp = 50.0;
    double LefXone = 0.0, LefYone = 0.0;
    // Slenderness limitation.
    double LambdaUcEC = 200.0, LambdaUcAISI = 200.0;
    int LimitSlendernessRowSP = 0; // row 0..18 of LimitSlendernessTexts
};

// The inputs of the record a range rule refuses, by their names in it: the
// window focuses the field that shows the refused one.
enum class TColumnField {
    None, fy, fu, L, N, ky, kz, kT, McrINP, Kx, Ky, Kt, Lx, Ly, Lt, Lm, DDh, SSh, FastSpacing, miuX, miuY, miuTF,
    GammaCcom, GammaCstrength, GammaCsp260com, GammaCsp260strength, McrOneINP, SpacingBuildUp, LefXone, LefYone,
    LambdaUcEC, LambdaUcAISI
};

struct TColumnOptions {
    std::uint8_t Norms = 1;
    double ModulusE = 21000.0, ModulusG = 21000.0 / 2.6;
    double GammaM = 1.05;          // SP 16 γm
    double GammaM0 = 1.0, GammaM1 = 1.0, GammaM2 = 1.25;
    double GammaMspSection = 1.05; // γm of the SP section call
    int StressMode = 0;
    int VersionCalcComprSP16 = 2;
    int kFya = 7;
    int DetermMcr = 1, DetermMcrSP260 = 1, DetermMcrSP260_One = 1;
    bool SlendernessLimCheck = true;
    bool prPerformCheckStrengthNetSectionEC = true;
    std::uint8_t prASDLRFD = 1;
    double GammaCc = 1.0;
    double FactorNMsp260 = 1.1;
    int TypeHole = 0; // AISI holes along the member: 0 circular, 1 non-circular
    double LLh = 0.0; // length of a non-circular hole
};

// The current profile as the column reads it.
struct TColumnProfile {
    TProfile Profile;   // for the drawing records and the type
    TProfileType Type = TProfileType::UnknownProfile;
    int SingleDouble = 1;
    double Tcoat = 0.0;
    TGeometryFullSectionLippedChannel Single{};
    TGeometryDoubleLippedChannel Double{};
    TSectionHoleArrangement Holes{};
    bool HolesPresent = false;
};
