/*
 * Maps a design code to the summary-row names and to the slenderness values it reports.
 * ColumnCheckName picks the name by 1-based row from a fixed table per code. The slenderness
 * functions read the value from the result's report values under a name that depends on the code.
 * The limit comes from the input for EC3 and AISI, and from the report values otherwise.
 */
#include "column/ColumnResult.h"

#include "common/DesignCodes.h"

// EC3, SP260 and any unrecognised code all fall to row 8.
int ColumnSlendernessRow(std::uint8_t aNorms)
{
    switch (aNorms) {
    case CodeAISI: return 5;
    case CodeSP16: return 7;
    default: return 8;
    }
}

QString ColumnCheckName(std::uint8_t aNorms, int aRow)
{
    static const char *const ec3[] = {"checkEC313_6_1_3", "checkEC313_6_1_3net", "checkEC313_6_1_9",
                                      "checkEC313_6_1_9net", "checkEC311_6_46_flex", "checkEC311_6_46_torsflex",
                                      "checkEC313_6_2_5", "checkLambda"};
    static const char *const aisi[] = {"checkPcF_FT", "checkPcF_T", "checkPd", "checkAISI_H1_2", "checkLambda"};
    static const char *const sp16[] = {"checkSP16_5",  "checkSP16_106", "checkSP16_7", "checkSP16_10",
                                       "checkSP16_109", "checkSP16_115", "CheckLambda"};
    static const char *const sp260[] = {"checkSP260_772",   "checkSP260_7_77",        "checkSP260_7_87",
                                        "checkSP260_7784",  "checkSP260_7_101",       "checkSP260_OneStrength",
                                        "checkSP260_7787",  "checkLambda"};
    // The row is checked against the table's own length, so a valid row of one code can return
    // empty for another: row 8 gives a name for EC3 but an empty string for AISI, which has 5
    // rows; row 0 is empty for every code.
    const auto pick = [aRow](const char *const *aNames, int aCount) {
        return aRow >= 1 && aRow <= aCount ? QString::fromLatin1(aNames[aRow - 1]) : QString();
    };
    switch (aNorms) {
    case CodeEC3: return pick(ec3, 8);
    case CodeAISI: return pick(aisi, 5);
    case CodeSP16: return pick(sp16, 7);
    case CodeSP260: return pick(sp260, 8);
    default: return QString();
    }
}

double ColumnSlenderness(const TColumnResult &aResult)
{
    switch (aResult.o.Norms) {
    case CodeEC3: return aResult.v[QStringLiteral("LambdaECMax")];
    case CodeAISI: return aResult.v[QStringLiteral("LambdaMax")];
    // SP16, SP260 and any other code read the same variable, LambdaMaxSP.
    default: return aResult.v[QStringLiteral("LambdaMaxSP")];
    }
}

double ColumnSlendernessLimit(const TColumnResult &aResult)
{
    switch (aResult.o.Norms) {
    case CodeEC3: return aResult.in.LambdaUcEC;
    case CodeAISI: return aResult.in.LambdaUcAISI;
    // The limit for SP codes is a computed report value rather than an input, unlike the EC3 and
    // AISI limits above.
    default: return aResult.v[QStringLiteral("LambdaUc")];
    }
}
