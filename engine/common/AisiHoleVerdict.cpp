/*
 * Turns a web-hole verdict into yes or no, reporting the caller's own refusal text as an error
 * when the holes are outside the limits or of unknown shape.
 */
#include "AisiHoleVerdict.h"

#include "MessageSink.h"

namespace korvane::aisi {

bool holeVerdictAccepted(WebHoleVerdict verdict, const char *limitsRefusal, const char *inputRefusal)
{
    switch (verdict) {
    case WebHoleVerdict::Accepted:
        return true;
    case WebHoleVerdict::OutsideLimits:
        reportMessage(limitsRefusal, MessageIcon::Error);
        return false;
    case WebHoleVerdict::UnknownShape:
        reportMessage(inputRefusal, MessageIcon::Error);
        return false;
    }
    // Reached only by a value outside the three enumerators, which is refused without any message.
    return false;
}

} // namespace korvane::aisi
