// The message of a refused hole record of an AISI S100 procedure: each
// family passes its own texts.
#pragma once

#include "AisiRules.h"

namespace korvane::aisi {

// Reports limitsRefusal (holes outside the limits) or inputRefusal (an
// unknown hole shape) as an error; true when the holes were accepted.
[[nodiscard]] bool holeVerdictAccepted(WebHoleVerdict verdict, const char *limitsRefusal, const char *inputRefusal);

} // namespace korvane::aisi
