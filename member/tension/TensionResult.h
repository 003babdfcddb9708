// The result record of one tension run: every value by the name of its
// report variable, the rows of the design checks of the run's code with
// their performed flags, and what the report pages need besides.
#pragma once

#include <array>
#include <cstdint>

#include <QString>

#include "common/AisiFactors.h"
#include "common/CheckRow.h"
#include "common/ReportValues.h"
#include "model/VelmoraTypes.h"

// Rows of the design checks, numbered as the report numbers them.
inline constexpr int TensionRowCount = 7;

struct TTensionResult {
    std::uint8_t Norms = 1;
    int Connection = 0;
    int Openings = 0;
    bool OpeningsAlongMember = false;
    TProfileType ProfileType = TProfileType::UnknownProfile;
    QString ElementName;
    QString Commentary;
    // Options the pages branch on.
    bool prFyaEC3 = true;
    bool prFyaAISI = true;
    TAisiMethod AisiMethod = TAisiMethod::LRFD;
    bool RuGoverns = false;     // SP 16: Ryn > 44 kN/cm², Ru/1.3 in place of Ry
    bool ThinBearing = false;   // EC3: t < 0.3 cm, EN 1993-1-3 Table 8.4
    bool BearingInnerRows = false;  // EC3, t ≥ 0.3 cm: the bolts have inner rows with their own αb
    bool BearingSumGoverns = false; // EC3: the sum of the bearing resistances, EN 1993-1-8 3.7(1)
    // Values by report variable (base units).
    TReportValues v;
    // rows[1..6] (SP 260: [1..7], the slenderness last); index 0 unused.
    std::array<TCheckRow, TensionRowCount + 1> rows{};
    bool SlendernessChecked = false;
    // Sections of the run for the gross-section page and the pictures.
    TGrossSectionProperties Gross;
    TEffSectionProperties Eff;
    // Section scalars (cm, degrees).
    double Ag = 0, Xcgg = 0, Ycgg = 0, Xceff = 0, Yceff = 0, Alfa = 0, iixg = 0, iiyg = 0, Xxci = 0, Yci = 0, eN = 0;
    double BoltFub = 0; // EC3, t ≥ 0.3 cm: fub of the bolt class
    double SteelFya = 0;
    // The additional net-section methods need plain channels: never made here.
    bool isCheckAdditionally = false;
    std::array<TCheckRow, 4> additional{};
};

// Row aRow performed: its value (a ratio; under AISI the available strength)
// under its report name aName, with the resistance the ratio divides by (a
// strength row under AISI).
void SetTensionRow(TTensionResult &aResult, int aRow, const char *aName, const TCheckRow &aCheck);

// The report variables of the summary rows' values per code and row
// (1-based); empty where the code has no such row. (The name a user reads
// is the row's Check text of the summary, SummaryCheckText.)
QString TensionCheckName(std::uint8_t aNorms, int aRow);
// The slenderness row of a code: 6, for SP 260 7.
int TensionSlendernessRow(std::uint8_t aNorms);
