/*
 * Copies the selected profile into the program-wide working variables that the calculations read.
 * ApplyCurrentProfile has to be called again after every change to CurrentProfile. Each call
 * overwrites the names, flags and coating, and it overwrites exactly one geometry record, the one
 * chosen by the profile type.
 */
#include "model/CurrentProfileWork.h"

#include "model/ProgramState.h"

void ApplyCurrentProfile()
{
    const TProfile &p = CurrentProfile;
    CurrentProfileType = p.ProfileType;
    CurrentBaseName = p.BaseName;
    CurrentProfileName = p.ProfileName;
    CurrentSingleDouble = p.SingleDouble;
    CurrentTcoat = p.Tcoat;
    CurrentKeyInp = p.KeyInp;
    switch (p.ProfileType) {
    case TProfileType::Channel:
        GeomChannel = p.Channel;
        break;
    case TProfileType::LippedChannelFlate:
        GeomLippedChannel = p.LippedChannelFlate;
        break;
    case TProfileType::LippedChannelRif:
        // LippedChannelRif and SigmaProfileLip share GeomSigma, so applying either one replaces
        // what the other left there.
        GeomSigma = p.LippedChannelRif;
        break;
    case TProfileType::SigmaProfileLip:
        GeomSigma = p.SigmaProfileLip;
        break;
    case TProfileType::LippedZedFlate:
        GeomZed = p.LippedZedFlate;
        break;
    case TProfileType::DoubleChannelFlate:
        GeomDoubleChannel = p.DoubleChannelFlate;
        break;
    case TProfileType::DoubleLippedChannelFlate:
        GeomDoubleLippedChannel = p.DoubleLippedChannelFlate;
        break;
    case TProfileType::DoubleLippedChannelRif:
        // The two double sigma types likewise share GeomDoubleSigmaLip.
        GeomDoubleSigmaLip = p.DoubleLippedChannelRif;
        break;
    case TProfileType::DoubleSigmaPrfLip:
        GeomDoubleSigmaLip = p.DoubleSigmaPrfLip;
        break;
    case TProfileType::LippedChannelPLUS:
        GeomLippedChannelPLUS = p.LippedChannelPLUS;
        break;
    case TProfileType::DoubleLippedChannelPLUS:
        GeomDoubleLippedChannelPLUS = p.DoubleLippedChannelPLUS;
        break;
    // An unknown type leaves every geometry record holding whatever an earlier call put there.
    case TProfileType::UnknownProfile:
        break;
    }
}
