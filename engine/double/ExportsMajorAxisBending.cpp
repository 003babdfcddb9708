// Exports of major-axis bending of the double lipped channel.
#include "MajorAxisBending.h"
#include "common/DoubleStressCaseExports.h"

extern "C" {
KORVANE_DOUBLE_STRESS_CASE_EXPORTS_OF(DoubleLippedChannelFullEffSectionBendX, TGeometryDoubleLippedChannel,
                                      korvane::doublelipped::StressCaseArguments, TEffGeometryDoubleLippedChannel,
                                      korvane::doublelipped::majorAxisBending, ALL)
} // extern "C"
