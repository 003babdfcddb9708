// Exports of uniform compression of the single lipped channel.
#include "UniformCompression.h"
#include "StressCaseExports.h"

extern "C" {
KORVANE_STRESS_CASE_EXPORTS(LippedChannelFullEffSectionUniformComp, TEffGeometryLippedChannel, korvane::lipped::uniformCompression)
} // extern "C"
