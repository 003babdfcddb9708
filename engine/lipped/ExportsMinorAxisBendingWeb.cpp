// Exports of minor-axis bending with the web in compression of the single lipped channel.
#include "MinorAxisBendingWeb.h"
#include "StressCaseExports.h"

extern "C" {
KORVANE_STRESS_CASE_EXPORTS(LippedChannelFullEffSectionBendYcomprWeb, TEffGeometryLippedChannel, korvane::lipped::minorAxisBendingWeb)
} // extern "C"
