/*
 * Names the report variables of the tension design checks per design code and row, and gives each
 * code's slenderness row. SetTensionRow stores one performed check both in the row array and in
 * the report values, under a name the caller passes. TensionCheckName looks names up in these
 * tables and does not use SetTensionRow.
 */
#include "tension/TensionResult.h"

#include "common/DesignCodes.h"

namespace {
// Entry k is the name of row k + 1. The last entry of each table is the slenderness row: the sixth
// for EC3, AISI and SP 16, and the seventh for SP 260.
constexpr const char *NamesEC3[] = {"checkEC3136_1", "checkEC3netfar", "checkEC3net", "checkEC3bearing",
                                    "checkEC3183_9", "LambdaMaxEC_comp"};
constexpr const char *NamesAISI[] = {"checkPtg", "checkPtn", "checkPtr", "checkPtb", "checkPtbs", "checkLambda"};
constexpr const char *NamesSP16[] = {"checkSP16_5", "checkSP16_6", "checkSP16_187bearing", "checkSP16_5netfar",
                                     "checkBearingMelnikovInst", "checkLambda"};
constexpr const char *NamesSP260[] = {"checkSP260_772",         "checkSP260_772netAlong", "checkSP260_772net",
                                      "checkSP260_7724",        "checkSP260_1011bearing", "checkBearingMelnikovInst",
                                      "checkLambda"};

template <std::size_t N>
QString nameOf(const char *const (&names)[N], int aRow)
{
    // Rows are 1-based and out-of-range rows give an empty string. For example,
    // TensionCheckName(CodeEC3, 7) is empty because EC3 has six names, while SP 260 gives
    // "checkLambda" for row 7.
    return aRow >= 1 && aRow <= int(N) ? QString::fromLatin1(names[aRow - 1]) : QString();
}
} // namespace

QString TensionCheckName(std::uint8_t aNorms, int aRow)
{
    switch (aNorms) {
    case CodeEC3: return nameOf(NamesEC3, aRow);
    case CodeAISI: return nameOf(NamesAISI, aRow);
    case CodeSP16: return nameOf(NamesSP16, aRow);
    case CodeSP260: return nameOf(NamesSP260, aRow);
    default: return {};
    }
}

// Agrees with the tables above: SP 260 has seven rows and every other code, unknown ones included,
// gets 6.
int TensionSlendernessRow(std::uint8_t aNorms) { return aNorms == CodeSP260 ? 7 : 6; }

void SetTensionRow(TTensionResult &r, int aRow, const char *aName, const TCheckRow &aCheck)
{
    // std::array's operator[] does not check its index, so aRow must lie in 0..TensionRowCount.
    r.rows[std::size_t(aRow)] = aCheck;
    r.v.set(QString::fromLatin1(aName), aCheck.value);
}
