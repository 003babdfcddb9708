// Exports of the stress-driven load cases of the channel with double-bent
// lips: uniform compression, major-axis bending and minor-axis bending
// either way, each in its detailed, EC and SP variant.
#include "LoadCases.h"
#include "common/StressCaseExports.h"

#define KORVANE_PLUS_STRESS_CASE_EXPORTS(ExportName, caseFunction)                                              \
    KORVANE_STRESS_CASE_EXPORTS_OF(ExportName, TGeometryFullSectionLippedChannelPLUS,                           \
                                   korvane::plus::StressCaseArguments, TEffGeometryLippedChannelPLUS, caseFunction)

extern "C" {
KORVANE_PLUS_STRESS_CASE_EXPORTS(LippedChannelPLUSFullEffSectionUniformComp, korvane::plus::uniformCompression)
KORVANE_PLUS_STRESS_CASE_EXPORTS(LippedChannelPLUSFullEffSectionBendX, korvane::plus::majorAxisBending)
KORVANE_PLUS_STRESS_CASE_EXPORTS(LippedChannelPLUSFullEffSectionBendYcomprLip, korvane::plus::minorAxisBendingLips)
KORVANE_PLUS_STRESS_CASE_EXPORTS(LippedChannelPLUSFullEffSectionBendYcomprWeb, korvane::plus::minorAxisBendingWeb)
} // extern "C"
