// The result record of one beam-column run: every value by the name of its
// report variable, the rows of the design checks of the run's code with
// their performed flags, the choices the report pages branch on, the
// sections for the pages and the window's pictures as they were when the
// calculation ended. The writers read nothing else.
#pragma once

#include <array>
#include <cstdint>

#include <QImage>
#include <QString>

#include "section/Geometry4Draw.h"
#include "beamcolumn/BeamColumnInput.h"
#include "common/AisiFactors.h"
#include "common/CheckRow.h"
#include "common/ReportValues.h"

// Rows of the design checks, numbered as the report numbers them (1-based).
inline constexpr int BeamColumnRowCount = 10;

// EC3 rows.
enum : int { RowEC3Strength = 1, RowEC3StrengthNet, RowEC3_625, RowEC3_661, RowEC3_662, RowEC3Slenderness };
// AISI rows.
enum : int { RowAISI_H12 = 1, RowAISISlenderness };
// SP 16 rows.
enum : int {
    RowSP16_106mef20 = 1, RowSP16_106net_, RowSP16_106net, RowSP16_106eff, RowSP16_109, RowSP16_111, RowSP16_115,
    RowSP16Slenderness, RowSP16SlendernessX, RowSP16SlendernessY
};
// SP 260 rows.
enum : int { RowSP260_777 = 1, RowSP260_777net, RowSP260_OneStrength, RowSP260_7101 };

struct TBeamColumnResult {
    std::uint8_t Norms = 1;
    int SingleDouble = 2;
    TProfileType ProfileType = TProfileType::UnknownProfile;
    QString ElementName;
    QString Commentary;
    // The inputs as validated (the report's general data).
    TBeamColumnInput In;
    TBeamColumnOptions Options;
    // Values by report variable (base units).
    TReportValues v;
    // rows[1..10]; index 0 unused. A ratio in value.
    std::array<TCheckRow, BeamColumnRowCount + 1> rows{};
    bool SlendernessChecked = false;
    // Branch choices of the pages.
    TAisiMethod AisiMethod = TAisiMethod::LRFD;
    bool DistortionalBending = false; // AISI: Mnd computed
    bool HasLips = true;
    int SectionClassEC = 3;
    double ChiLT = 1.0;               // EC3: the χLT of the run
    double C1 = 1.0;                  // SP 260: the C1 the run used (reduced when C2 = 0 and K ≤ 1)
    double Lm = 0.0;                  // AISI: Lm as reported (Lcr when continuously restrained)
    bool HoleFlagAISI = false;        // AISI: holes along the member enter the sections
    int NumberHoles = 0;
    // Sections for the pages and their pictures.
    TGrossSectionProperties Gross;
    TEffSectionProperties Eff, Eff2;
    TGeometry4Draw Draw1, Draw2;
    TNetSectionPropertiesDouble Net{};
    bool HolesPresent = false;
    TSectionHoleArrangement Holes{};
    // The window's pictures when the calculation ended.
    QImage MbEd, MsEd, TransverseLoadLevel, MomentDiagram;
};

// Name of the summary row's ratio variable per code and row; empty where the
// code has no such row.
QString BeamColumnCheckName(std::uint8_t aNorms, int aRow);
