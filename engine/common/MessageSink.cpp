/*
 * Holds one process-wide handler and its context under a mutex. KorvaneSetMessageHandler replaces
 * the pair, and reportMessage copies it under the lock. The handler is then called outside the
 * lock, with the floating-point environment saved before the call and restored after it.
 */
#include "MessageSink.h"

#include <cfenv>
#include <cstdio>
#include <mutex>

#include "ArithmeticGuard.h"

namespace korvane {
namespace {

void defaultHandler(const char *text, int32_t icon, void *)
{
    // Any icon other than the warning value is labelled as an error.
    std::fprintf(stderr, "Korvane %s: %s\n", icon == KorvaneIconWarning ? "warning" : "error", text);
}

struct Sink {
    KorvaneMessageHandler handler = defaultHandler;
    void *context = nullptr;
};

// Handler and context change together; the engine keeps no other state.
std::mutex sinkMutex;
Sink sink;

// Keeps the engine's floating-point environment across the handler's call.
class EnvironmentKeeper {
public:
    EnvironmentKeeper() { std::fegetenv(&environment_); }
    ~EnvironmentKeeper() { std::fesetenv(&environment_); }
    EnvironmentKeeper(const EnvironmentKeeper &) = delete;
    EnvironmentKeeper &operator=(const EnvironmentKeeper &) = delete;

private:
    std::fenv_t environment_;
};

} // namespace

void reportMessage(const std::string &textUtf8, MessageIcon icon)
{
    // Pending arithmetic faults are checked before any text leaves the engine.
    checkArithmeticFaults();
    Sink current;
    {
        std::lock_guard lock(sinkMutex);
        // The pair is copied under the lock and called after it is released. A handler that
        // installs another handler therefore does not relock the same std::mutex.
        current = sink;
    }
    // The keeper is constructed before the call and destroyed on return, so it restores the
    // environment after the handler.
    EnvironmentKeeper keeper;
    current.handler(textUtf8.c_str(), static_cast<int32_t>(icon), current.context);
}

} // namespace korvane

extern "C" KORVANE_API void KorvaneSetMessageHandler(KorvaneMessageHandler handler, void *context)
{
    using namespace korvane;
    std::lock_guard lock(sinkMutex);
    // A null handler restores the standard-error default and a null context.
    sink = handler ? Sink{handler, context} : Sink{};
}
