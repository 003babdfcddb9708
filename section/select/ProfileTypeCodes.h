// Profile types and the section-library type codes 1..6, and the completion
// of the geometry fields that the profile dialog does not show.
#pragma once

#include <cstdint>

#include "model/VelmoraTypes.h"

// The profile type of a library code 1..6 taken single (1) or double (2);
// UnknownProfile for every other pair, the double zed included.
TProfileType ToProfileType(int aCode, int aSingleDouble);
// The library code 1..6 of a profile type; 0 for UnknownProfile.
int LibraryTypeCode(TProfileType aType);
// 2 for the double types, 0 for UnknownProfile, else 1.
int SingleDoubleOf(TProfileType aType);

// Fills the geometry fields of aProfile's type that the dialog does not
// show: the further radii from r11 of lipped and zed sections, h2 = 0.2 cm and
// right-angled flanges of the single rib-stiffened channel, right-angled
// flanges of the single sigma, the second flange of a double channel, and the
// gap of every double section's record from aProfile.S.
void NormalizeProfile(TProfile &aProfile);
