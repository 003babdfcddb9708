// Exports of minor-axis bending with the lips in compression of the single lipped channel.
#include "MinorAxisBendingLips.h"
#include "StressCaseExports.h"

extern "C" {
KORVANE_STRESS_CASE_EXPORTS(LippedChannelFullEffSectionBendYcomprLip, TEffGeometryLippedChannel, korvane::lipped::minorAxisBendingLips)
} // extern "C"
