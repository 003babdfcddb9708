// The section step of a column run: the engine's gross, effective and net
// sections that the design code needs (single lipped channel or two back to
// back), the derived dimensions of the checks and the working section values.
// Lengths cm, areas cm², moduli cm³, second moments cm⁴, Iw cm⁶.
#pragma once

#include "Korvane.h"
#include "column/ColumnInput.h"
#include "common/ComponentChannel.h"
#include "common/DesignStrengths.h"
#include "section/Geometry4Draw.h"

struct TEngineProcedures;

// The derived dimensions kept for the checks.
struct TColumnDimensions {
    double hw = 0, bm = 0, cm = 0;       // web, mean flange, mean lip (midline)
    double b = 0, c = 0;                 // widths of b/t and c/t
    double hflat = 0, bflat = 0, cflat = 0; // AISI flat widths
    double rm = 0;                       // mean inner corner radius
    double bpmax = 0;                    // largest notional flat width of the effective geometry
    int bends = 4;                       // number of 90° bends (per component of a double)
    int curveY = 3, curveZ = 3, curveT = 3; // EN 1993-1-1 curves (1 a0 .. 5 d)
    int sp16Type = 3;                    // SP 16 section type (1 a, 2 b, 3 c)
    int sp260TypeX = 2, sp260TypeY = 2;  // SP 260 section types about x and y
    // SP 16 shape values of the single channel.
    double bPrime = 0, alpha = 0, omega = 0, rho = 0, AwAf = 0;
};

// The working section values of the checks (ComprSection).
struct TComprSection {
    double Ag = 0, Ix = 0, Iy = 0, ix = 0, iy = 0, Wyleft = 0, Wyright = 0, xci = 0, yci = 0, It = 0, Iw = 0;
    double Anet = 0;
    double Aeff = 0, Ixeff = 0, Iyeff = 0, ixeff = 0, iyeff = 0;
    double Wxdowneff = 0, Wxupeff = 0, Wylefteff = 0, Wyrighteff = 0;
};

struct TColumnSection {
    bool Double = false;
    TProfileType Type = TProfileType::UnknownProfile;
    TGrossSectionProperties Gross;   // ComprGrossProps
    TEffSectionProperties Eff;       // ComprEffProps
    TEffSectionProperties EffWork;   // ComprEffWork
    TEffSectionProperties EffBend;   // ComprEffBend
    TEffGeometryLippedChannel EffGeomSingle{};
    TEffGeometryDoubleLippedChannel EffGeomDouble{};
    TNetSectionPropertiesSingle NetSingle{};
    TNetSectionPropertiesDouble NetDouble{};
    TGeometry4Draw Draw;             // ComprGeometry4Draw (Eff and Add parts)
    int FullyEffective = 0;
    double SigmaComEd = 1.0;
    double eN = 0;                   // shift of the effective centroid (single EC, SP)
    int eNCase = 3;
    double Wz1 = 0, Wz2 = 0;         // EC3 minor-axis moduli of the eccentric strength check
    double Aefn = 0;                 // SP 260 effective net area
    double fya = 0;                  // EC3 average yield strength
    // The component channel of a double section.
    TGeometryFullSectionLippedChannel Component{};
    TGrossSectionPropertiesSingle ComponentGross{};
    double rx1 = 0, ry1 = 0;         // AISI radii of gyration of the component
    double e1 = 0;                   // SP 260 eccentricity of the half force on a component
    TComponentMidline Part;          // SP 260 midline dimensions of the component
    TColumnDimensions Dim;
    TComprSection S;
};

// True when the table holds every procedure the code and the family need.
bool HasColumnProcedures(const TEngineProcedures &aEngine, std::uint8_t aNorms, bool aDouble,
                         int aVersionCalcComprSP16);

// Tables E and F, step 9 and step 10 through aEngine. False when the engine
// refused (its message has been shown); an arithmetic error of the engine
// escapes as its exception.
bool ColumnSections(const TEngineProcedures &aEngine, const TColumnInput &aInput, const TColumnOptions &aOptions,
                    const TColumnProfile &aProfile, const TDesignStrengths &aStrengths, TColumnSection &aSection);

// EN 1993-1-3 eq. (3.1): fya = fyb + (fu − fyb)·k·n·t²/Ag, not more than
// (fu + fyb)/2, not less than fyb.
double AverageYieldEC3(double aFy, double aFu, double aT, double aK, int aBends, double aAg);

// Step 9 from the geometry and the effective geometry; step 10 from the
// records (both public so that a test can feed a section worked by hand).
void ColumnDimensions(const TColumnProfile &aProfile, TColumnSection &aSection);
void ColumnWorkingValues(TColumnSection &aSection);
