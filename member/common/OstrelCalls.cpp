/*
 * Keeps the coefficient-function table that the checks call through. It holds an atomic pointer to
 * a table installed for tests and falls back to a static default bound to the library.
 */
#include "common/OstrelCalls.h"

#include <atomic>

namespace {
std::atomic<const TOstrelFunctions *> installed{nullptr};
} // namespace

const TOstrelFunctions &Ostrel()
{
    if (const TOstrelFunctions *table = installed.load())
        return *table;
    // Built on the first call that finds no installed table.
    static const TOstrelFunctions library;
    return library;
}

void SetOstrelFunctions(const TOstrelFunctions *aTable) { installed.store(aTable); }
