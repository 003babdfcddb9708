// A stored profile whose plate has no flat part (web, flange, lip or return
// not longer than the outer width its corners take), or whose inward lip
// reaches the web, has no section: where such a profile is drawn or
// calculated, this message stands instead of a picture or a number.
#pragma once

#include <QString>

#include "model/VelmoraTypes.h"

// Empty when every plate of the profile has a flat part and every lip stays
// clear of the web (or its type has no such rule); otherwise the message
// naming the first such plate or lip and the limit of its dimension in the
// unit of cross-section dimensions.
QString FlatLengthRefusalText(const TProfile &aProfile);
