// The result record of one column run: the inputs and options it ran with,
// the section step, every value by the name of its report variable, and the
// rows of the design checks of the run's code with their performed flags.
#pragma once

#include <array>

#include <QString>

#include "column/ColumnInput.h"
#include "column/ColumnSection.h"
#include "common/AisiFactors.h"
#include "common/CheckRow.h"
#include "common/ReportValues.h"

// Rows of the design checks, numbered as the report numbers them (EC3 and
// SP260 have 8 with the slenderness row, SP16 7, AISI 5). A ratio row keeps
// its ratio; the AISI rows 1 to 3 keep the design strength (kN) compared
// with the force.
inline constexpr int ColumnRowCount = 8;

// The area of the SP strength row (SP 16 7.1.1, SP 260 7.7.2): the net
// area, the effective net area of a pair, or the effective area where it is
// the smaller one.
enum class TStrengthArea { Net, EffectiveNet, Effective };

struct TColumnResult {
    TColumnInput in;
    TColumnOptions o;
    TProfileType Type = TProfileType::UnknownProfile;
    bool Double = false;
    bool HolesPresent = false;
    TColumnSection sec;
    TReportValues v;
    std::array<TCheckRow, ColumnRowCount + 1> rows{}; // index 0 unused
    TAisiMethod AisiMethod = TAisiMethod::LRFD;
    bool EtaAtLowerBound = false; // SP 16: m below 0.1 taken as 0.1 for η and mef
    TStrengthArea StrengthArea = TStrengthArea::Net; // SP 16 and SP 260 row 1
    double McrLT = 0;             // the elastic critical moment of this run (EC3, SP260 single)
    bool McrComputed = false;
    bool HoleFlagAISI = false;    // AISI: the holes along the member count
    THoleDataAISI HoleDataAISI{}; // AISI: the holes as the run used them
};

// The slenderness row of a code: EC3 8, AISI 5, SP16 7, SP260 8.
int ColumnSlendernessRow(std::uint8_t aNorms);
// The report variables of the summary rows' values per code and row
// (1-based); empty where the code has no such row. (The name a user reads
// is the row's Check text of the summary, SummaryCheckText.)
QString ColumnCheckName(std::uint8_t aNorms, int aRow);
// The slenderness and its limit that the slenderness row compares.
double ColumnSlenderness(const TColumnResult &aResult);
double ColumnSlendernessLimit(const TColumnResult &aResult);
