// The built shared library exports its procedures by name, and a caller that
// binds them by name gets the engine's results and messages.
#include <dlfcn.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "LippedExportCalls.h"

namespace korvane {
namespace {

// The exports built so far.
const char *const kExports[] = {
    "KorvaneSetMessageHandler",
    "LippedChannelFullEffSectionUniformComp",
    "LippedChannelFullEffSectionUniformCompEC",
    "LippedChannelFullEffSectionUniformCompSP",
    "LippedChannelFullEffSectionBendX",
    "LippedChannelFullEffSectionBendXEC",
    "LippedChannelFullEffSectionBendXSP",
};

class SharedLibrary {
public:
    SharedLibrary() : handle_(dlopen(KORVANE_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL)) {}
    ~SharedLibrary()
    {
        if (handle_)
            dlclose(handle_);
    }
    SharedLibrary(const SharedLibrary &) = delete;
    SharedLibrary &operator=(const SharedLibrary &) = delete;

    void *handle() const { return handle_; }
    template <class F>
    F symbol(const char *name) const
    {
        return reinterpret_cast<F>(dlsym(handle_, name));
    }

private:
    void *handle_;
};

TEST(KorvaneExports, EveryBuiltProcedureIsFoundByName)
{
    SharedLibrary library;
    ASSERT_NE(library.handle(), nullptr) << dlerror();
    for (const char *name : kExports)
        EXPECT_NE(dlsym(library.handle(), name), nullptr) << name;
    // The engine's internals stay hidden: the chain of uniform compression,
    // korvane::lipped::uniformCompression, is not to be found by its name.
    EXPECT_EQ(dlsym(library.handle(), "_ZN7korvane6lipped18uniformCompressionENS_11DesignRulesERKNS0_19StressCase"
                                      "ArgumentsER29TGrossSectionPropertiesSingleR25TEffGeometryLippedChannelRiR27"
                                      "TEffSectionPropertiesSinglePNS0_23UniformCompressionTraceE"),
              nullptr);
}

void recordMessage(const char *text, int32_t icon, void *context)
{
    static_cast<std::string *>(context)->assign(std::to_string(icon) + ":" + text);
}

TEST(KorvaneExports, BoundByNameTheyComputeAndReport)
{
    SharedLibrary library;
    ASSERT_NE(library.handle(), nullptr) << dlerror();
    const auto uniformEC = library.symbol<decltype(&LippedChannelFullEffSectionUniformCompEC)>(
        "LippedChannelFullEffSectionUniformCompEC");
    const auto bendSP = library.symbol<decltype(&LippedChannelFullEffSectionBendXSP)>("LippedChannelFullEffSectionBendXSP");
    const auto setHandler = library.symbol<decltype(&KorvaneSetMessageHandler)>("KorvaneSetMessageHandler");
    ASSERT_TRUE(uniformEC && bendSP && setHandler);

    const test::CaseInputs in = test::slenderInputs();
    test::UniformOutputs viaLibrary;
    test::callRecord(uniformEC, in, viaLibrary);
    const test::UniformOutputs linked = test::uniformCompression(test::Variant::EC, in);
    EXPECT_TRUE(test::sameBits(viaLibrary, linked));

    // The library has its own message sink.
    std::string message;
    setHandler(&recordMessage, &message);
    test::CaseInputs refused = in;
    refused.Fy = 0.0;
    test::BendOutputs out;
    test::callRecord(bendSP, refused, out);
    setHandler(nullptr, nullptr);
    EXPECT_EQ(message.rfind("0:Lipped Channel. Yield strength is equal to zero.", 0), 0u) << message;
    EXPECT_EQ(out.fullyEffective, test::kSentinelFlag);
}

} // namespace
} // namespace korvane
