// The coefficient library as the member checks reach it: a table of its
// functions, the loaded library's by default. Tests install a table of their
// own to see which calls are made and to hand back chosen values.
#pragma once

#include "Ostrel.h"

struct TOstrelFunctions {
    decltype(&::FiSP16) FiSP16 = ::FiSP16;
    decltype(&::fie) fie = ::fie;
    decltype(&::etaChannel) etaChannel = ::etaChannel;
    decltype(&::etaDvytavrStr5) etaDvytavrStr5 = ::etaDvytavrStr5;
    decltype(&::mefD5) mefD5 = ::mefD5;
    decltype(&::c111Dvytavr) c111Dvytavr = ::c111Dvytavr;
    decltype(&::hiEC3) hiEC3 = ::hiEC3;
    decltype(&::hiLTEC3GenegalCase) hiLTEC3GenegalCase = ::hiLTEC3GenegalCase;
};

// The table in use: the installed one, else the library's.
const TOstrelFunctions &Ostrel();

// Installs a table (not owned) for tests; nullptr restores the library's.
void SetOstrelFunctions(const TOstrelFunctions *aTable);

class ScopedOstrelFunctions {
public:
    explicit ScopedOstrelFunctions(const TOstrelFunctions &aTable) { SetOstrelFunctions(&aTable); }
    ~ScopedOstrelFunctions() { SetOstrelFunctions(nullptr); }
    ScopedOstrelFunctions(const ScopedOstrelFunctions &) = delete;
    ScopedOstrelFunctions &operator=(const ScopedOstrelFunctions &) = delete;
};
