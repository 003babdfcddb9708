/*
 * Helpers over profile records: recognising the double profile types and building the name shown
 * to users.
 */
#include "model/VelmoraTypes.h"

bool IsDoubleProfile(TProfileType aType)
{
    switch (aType) {
    case TProfileType::DoubleChannelFlate:
    case TProfileType::DoubleLippedChannelFlate:
    case TProfileType::DoubleLippedChannelRif:
    case TProfileType::DoubleSigmaPrfLip:
    case TProfileType::DoubleLippedChannelPLUS:
        return true;
    default:
        return false;
    }
}

QString ProfileDisplayName(const TProfile &aProfile)
{
    if (aProfile.KeyInp)
        return aProfile.ProfileName;
    // E.g. ProfileName "C100" with BaseName "Lib" gives "C100 Lib".
    return aProfile.ProfileName + QLatin1Char(' ') + aProfile.BaseName;
}
