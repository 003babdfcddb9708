#include "MessageSink.h"

#include <cstdio>
#include <mutex>

namespace korvane {
namespace {

void defaultHandler(const char *text, int32_t icon, void *)
{
    std::fprintf(stderr, "Korvane %s: %s\n", icon == KorvaneIconWarning ? "warning" : "error", text);
}

struct Sink {
    KorvaneMessageHandler handler = defaultHandler;
    void *context = nullptr;
};

// Handler and context change together; the engine keeps no other state.
std::mutex sinkMutex;
Sink sink;

} // namespace

void reportMessage(const std::string &textUtf8, MessageIcon icon)
{
    Sink current;
    {
        std::lock_guard lock(sinkMutex);
        current = sink;
    }
    current.handler(textUtf8.c_str(), static_cast<int32_t>(icon), current.context);
}

} // namespace korvane

extern "C" KORVANE_API void KorvaneSetMessageHandler(KorvaneMessageHandler handler, void *context)
{
    using namespace korvane;
    std::lock_guard lock(sinkMutex);
    sink = handler ? Sink{handler, context} : Sink{};
}
