#include "AisiStress.h"

#include <cmath>

#include "AisiRules.h"
#include "MessageSink.h"

namespace korvane {

// AISI S100 B2.1: f, the stress in the compression element.
std::optional<AisiStress> aisiStress(double F, double E, double Nu, const char *zeroStressMessage)
{
    AisiStress s;
    s.f = std::fabs(static_cast<Real>(F));
    if (s.f < kAisiZeroStressLimit) {
        reportMessage(zeroStressMessage, MessageIcon::Error);
        return std::nullopt;
    }
    s.E = E;
    s.K = aisi::plateConstant(E, Nu);
    return s;
}

} // namespace korvane
