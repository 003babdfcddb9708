// The library exports its eight functions by name, and nothing else.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

// Both tests use this list, and the second demands that the exported symbols equal exactly these
// names, so any new export must be added here.
const std::array<const char*, 8> kExports = {"FiSP16", "fie", "etaChannel", "etaDvytavrStr5",
                                             "mefD5", "c111Dvytavr", "hiEC3", "hiLTEC3GenegalCase"};

TEST(OstrelExports, EveryFunctionIsFoundByNameInTheBuiltLibrary)
{
    // RTLD_NOW binds every symbol at load, so an unresolved dependency fails here with dlerror's
    // message rather than at a later call.
    void* library = dlopen(OSTREL_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const char* name : kExports)
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    // Called through the symbol, as the program binds it.
    using FiSP16Function = double (*)(int32_t, double);
    // The cast assumes FiSP16 takes an int32_t and a double and returns a double; at zero
    // slenderness it must give 1.
    auto fiSP16 = reinterpret_cast<FiSP16Function>(dlsym(library, "FiSP16"));
    ASSERT_NE(fiSP16, nullptr);
    EXPECT_DOUBLE_EQ(fiSP16(2, 0.0), 1.0);
    dlclose(library);
}

TEST(OstrelExports, NothingElseIsExported)
{
    const std::string command = std::string("nm -D --defined-only '") + OSTREL_LIBRARY_PATH + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        output += buffer.data();
    const int status = pclose(pipe);
    // A nonzero exit status or empty output is taken as nm being unavailable, so the test is
    // skipped rather than failed.
    if (status != 0 || output.empty())
        GTEST_SKIP() << "nm is not available";

    std::set<std::string> exported;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string address, kind, name;
        fields >> address >> kind >> name;
        if (name.empty()) // "kind name" lines without an address
            name = kind;
        exported.insert(name);
    }
    const std::set<std::string> expected(kExports.begin(), kExports.end());
    EXPECT_EQ(exported, expected);
}

} // namespace
