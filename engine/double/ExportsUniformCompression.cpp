// Exports of uniform compression of the double lipped channel.
#include "UniformCompression.h"
#include "common/DoubleStressCaseExports.h"

extern "C" {
KORVANE_DOUBLE_STRESS_CASE_EXPORTS_OF(DoubleLippedChannelFullEffSectionUniformComp, TGeometryDoubleLippedChannel,
                                      korvane::doublelipped::StressCaseArguments, TEffGeometryDoubleLippedChannel,
                                      korvane::doublelipped::uniformCompression, UNIFORM)
} // extern "C"
