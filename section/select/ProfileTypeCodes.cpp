/*
 * Converts between profile types and the library's pairs of type code and single/double, and fills
 * in the geometry fields the profile dialog leaves out. ToProfileType and LibraryTypeCode are
 * inverses over the six codes, and SingleDoubleOf supplies the second half of the pair.
 */
#include "ProfileTypeCodes.h"

namespace {

// h2 of every single rib-stiffened channel, cm.
constexpr double RibChannelInnerHeight = 0.2;
// Used as the flange angles Alfa1 and Alfa2.
constexpr double RightAngle = 90.0;

// Works on any geometry record that has r11, r12, r21 and r22: all four radii become r11.
template <typename G> void radiiFromR11(G &g)
{
    g.r12 = g.r11;
    g.r21 = g.r11;
    g.r22 = g.r11;
}

} // namespace

TProfileType ToProfileType(int aCode, int aSingleDouble)
{
    using T = TProfileType;
    // Both tables are indexed by code - 1. Slot 5 of the double table is UnknownProfile because
    // there is no double zed; ToProfileType(3, 2), for example, gives DoubleLippedChannelRif.
    static constexpr T single[] = {T::Channel, T::LippedChannelFlate, T::LippedChannelRif,
                                   T::SigmaProfileLip, T::LippedZedFlate, T::LippedChannelPLUS};
    static constexpr T twin[] = {T::DoubleChannelFlate, T::DoubleLippedChannelFlate, T::DoubleLippedChannelRif,
                                 T::DoubleSigmaPrfLip, T::UnknownProfile, T::DoubleLippedChannelPLUS};
    if (aCode < 1 || aCode > 6)
        return T::UnknownProfile;
    if (aSingleDouble == 1)
        return single[aCode - 1];
    if (aSingleDouble == 2)
        return twin[aCode - 1];
    return T::UnknownProfile;
}

int LibraryTypeCode(TProfileType aType)
{
    using T = TProfileType;
    // A single type and its double share a code; SingleDoubleOf tells them apart.
    switch (aType) {
    case T::Channel:
    case T::DoubleChannelFlate:
        return 1;
    case T::LippedChannelFlate:
    case T::DoubleLippedChannelFlate:
        return 2;
    case T::LippedChannelRif:
    case T::DoubleLippedChannelRif:
        return 3;
    case T::SigmaProfileLip:
    case T::DoubleSigmaPrfLip:
        return 4;
    case T::LippedZedFlate:
        return 5;
    case T::LippedChannelPLUS:
    case T::DoubleLippedChannelPLUS:
        return 6;
    case T::UnknownProfile:
        break;
    }
    return 0;
}

int SingleDoubleOf(TProfileType aType)
{
    if (aType == TProfileType::UnknownProfile)
        return 0;
    return IsDoubleProfile(aType) ? 2 : 1;
}

void NormalizeProfile(TProfile &aProfile)
{
    using T = TProfileType;
    switch (aProfile.ProfileType) {
    case T::LippedChannelFlate:
        radiiFromR11(aProfile.LippedChannelFlate);
        break;
    case T::LippedZedFlate:
        radiiFromR11(aProfile.LippedZedFlate);
        break;
    case T::LippedChannelRif:
        // The rib-stiffened channel sets its inner height and then falls through to the sigma
        // completion, since both use the same geometry record type.
        aProfile.LippedChannelRif.hg2 = RibChannelInnerHeight;
        [[fallthrough]];
    case T::SigmaProfileLip: {
        // Selects the record that belongs to the actual type, so one block serves both cases.
        TGeometryFullSectionSigma &g = aProfile.ProfileType == T::LippedChannelRif ? aProfile.LippedChannelRif
                                                                                    : aProfile.SigmaProfileLip;
        radiiFromR11(g);
        g.r0 = g.r11;
        g.Alfa1 = RightAngle;
        g.Alfa2 = RightAngle;
        break;
    }
    case T::DoubleChannelFlate:
        // The second flange width copies the first, and the gap comes from the profile-wide S.
        aProfile.DoubleChannelFlate.bg2 = aProfile.DoubleChannelFlate.bg1;
        aProfile.DoubleChannelFlate.S = aProfile.S;
        break;
    case T::DoubleLippedChannelFlate:
        aProfile.DoubleLippedChannelFlate.S = aProfile.S;
        break;
    case T::DoubleLippedChannelRif:
        aProfile.DoubleLippedChannelRif.S = aProfile.S;
        break;
    case T::DoubleSigmaPrfLip:
        aProfile.DoubleSigmaPrfLip.S = aProfile.S;
        break;
    case T::DoubleLippedChannelPLUS:
        aProfile.DoubleLippedChannelPLUS.S = aProfile.S;
        break;
    // These types need no completion.
    case T::Channel:
    case T::LippedChannelPLUS:
    case T::UnknownProfile:
        break;
    }
}
