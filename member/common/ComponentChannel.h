// One channel of a back-to-back lipped channel as a single lipped channel:
// (hg, tg, bg, bg, cg, cg, 90°, 90°, r, r, r, r), cm and degrees.
#pragma once

#include "Korvane.h"

TGeometryFullSectionLippedChannel ComponentChannel(const TGeometryDoubleLippedChannel &aDouble);
