// Exports of major-axis bending of the single lipped channel.
#include "MajorAxisBending.h"
#include "StressCaseExports.h"

extern "C" {
KORVANE_STRESS_CASE_EXPORTS(LippedChannelFullEffSectionBendX, TEffGeometryLippedChannelBend, korvane::lipped::majorAxisBending)
} // extern "C"
