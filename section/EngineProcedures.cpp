#include "EngineProcedures.h"

#include <atomic>

#include <dlfcn.h>

namespace {

std::atomic<const TEngineProcedures *> installed{nullptr};

// The handle of the libKorvane.so that is already loaded with this program:
// the object that holds one of its exports.
void *loadedEngine()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&KorvaneSetMessageHandler), &info) == 0 || !info.dli_fname)
        return nullptr;
    return dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
}

} // namespace

TEngineProcedures LoadEngineProcedures()
{
    TEngineProcedures table;
    void *engine = loadedEngine();
    if (!engine)
        return table;
#define VELMORA_ENGINE_BIND(name) table.name = reinterpret_cast<decltype(table.name)>(dlsym(engine, #name));
    VELMORA_SECTION_ENGINE_PROCEDURES(VELMORA_ENGINE_BIND)
    VELMORA_COLUMN_ENGINE_PROCEDURES(VELMORA_ENGINE_BIND)
    VELMORA_BEAMCOLUMN_ENGINE_PROCEDURES(VELMORA_ENGINE_BIND)
#undef VELMORA_ENGINE_BIND
    dlclose(engine); // drops the reference taken above; the library stays loaded
    return table;
}

const TEngineProcedures &EngineProcedures()
{
    if (const TEngineProcedures *table = installed.load())
        return *table;
    static const TEngineProcedures loaded = LoadEngineProcedures();
    return loaded;
}

void SetEngineProcedures(const TEngineProcedures *aTable) { installed.store(aTable); }
