/*
 * Maps a design code and a 1-based summary row to the name of that row's ratio variable, using one
 * fixed name table per code whose order follows the row enums of the result header.
 */
#include "beamcolumn/BeamColumnResult.h"

#include "common/DesignCodes.h"

QString BeamColumnCheckName(std::uint8_t aNorms, int aRow)
{
    static const char *const ec3[] = {"checkEC313_6_1_9", "checkEC313_6_1_9net", "checkEC313_6_2_5",
                                      "checkEC311_6_61", "checkEC311_6_62", "checkLambda"};
    static const char *const aisi[] = {"checkAISI_H1_2", "checkLambda"};
    static const char *const sp16[] = {"checkSP16_106mef20", "checkSP16_106net_", "checkSP16_106net",
                                       "checkSP16_106eff", "checkSP16_109", "checkSP16_111", "checkSP16_115",
                                       "checkLambda", "checkLambdaX", "checkLambdaY"};
    static const char *const sp260[] = {"checkSP260_7_77", "checkSP260_7_77net", "checkSP260_OneStrength",
                                        "checkSP260_7_101"};
    // pick yields an empty string for row 0, negative rows or rows past the table's length; row 3
    // under AISI (two names) is empty, while row 1 under EC3 gives the first EC3 name.
    auto pick = [aRow](const char *const *aNames, int aCount) {
        return aRow >= 1 && aRow <= aCount ? QString::fromLatin1(aNames[aRow - 1]) : QString();
    };
    switch (aNorms) {
    case CodeEC3: return pick(ec3, 6);
    case CodeAISI: return pick(aisi, 2);
    case CodeSP16: return pick(sp16, 10);
    case CodeSP260: return pick(sp260, 4);
    // Any code other than the four listed has no rows, so every row gives an empty name.
    default: return {};
    }
}
