// The built shared library exports its procedures by name, and a caller that
// binds them by name gets the engine's results and messages.
#include <dlfcn.h>
#include <elf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "LippedExportCalls.h"

namespace korvane {
namespace {

// The procedures of the single lipped channel (effective sections by every
// code, transforms, net sections) and the message handler.
// The seventeen procedures of the single lipped channel, the message
// handler, and the procedures of the channel with double-bent lips.
const char *const kExports[] = {
    "KorvaneSetMessageHandler",
    "LippedChannelFullEffSectionUniformComp",
    "LippedChannelFullEffSectionUniformCompEC",
    "LippedChannelFullEffSectionUniformCompSP",
    "LippedChannelFullEffSectionBendX",
    "LippedChannelFullEffSectionBendXEC",
    "LippedChannelFullEffSectionBendXSP",
    "LippedChannelFullEffSectionBendYcomprLip",
    "LippedChannelFullEffSectionBendYcomprLipEC",
    "LippedChannelFullEffSectionBendYcomprLipSP",
    "LippedChannelFullEffSectionBendYcomprWeb",
    "LippedChannelFullEffSectionBendYcomprWebEC",
    "LippedChannelFullEffSectionBendYcomprWebSP",
    "LippedChannelFullEffSectionComp",
    "LippedChannelFullEffSectionCompNc",
    "LippedChannelFullEffSectionBendMx",
    "LippedChannelFullEffSectionEM",
    "LippedChannelFullEffSectionEM_EC",
    // AISI effective sections, drawing transforms, net sections.
    "LippedChannelFullEffSectionUniformCompAISI",
    "LippedChannelFullEffSectionBendXAISI",
    "LippedChannelFullEffSectionBendYcomprLipAISI",
    "LippedChannelFullEffSectionBendYcomprWebAISI",
    "LippedChannelFullEffSectionBendYcomprWebAISI_",
    "LippedChannelTransformC",
    "LippedChannelTransformCAISI",
    "LippedChannelTransform",
    "LippedChannelTransformAISI",
    "DoubleLippedChannelTransform",
    "DoubleLippedChannelTransformAISI",
    "LippedChannelNetSectionProperties",
    "LippedChannelEffNetSectionProperties",
    // The double lipped channel: gross, effective (EC, SP, AISI) and net sections.
    "DoubleLippedChannelFullEffSectionUniformComp",
    "DoubleLippedChannelFullEffSectionUniformCompEC",
    "DoubleLippedChannelFullEffSectionUniformCompSP",
    "DoubleLippedChannelFullEffSectionBendX",
    "DoubleLippedChannelFullEffSectionBendXEC",
    "DoubleLippedChannelFullEffSectionBendXSP",
    "DoubleLippedChannelFullEffSectionEM",
    "DoubleLippedChannelFullEffSectionEM_41",
    "DoubleLippedChannelFullEffSectionUniformCompAISI",
    "DoubleLippedChannelFullEffSectionBendXAISI",
    "DoubleLippedChannelNetSectionProperties",
    "DoubleLippedChannelEffNetSectionProperties",
    // ---- The channel with double-bent lips: the stress-driven load cases ----
    "LippedChannelPLUSFullEffSectionUniformComp",
    "LippedChannelPLUSFullEffSectionUniformCompEC",
    "LippedChannelPLUSFullEffSectionUniformCompSP",
    "LippedChannelPLUSFullEffSectionBendX",
    "LippedChannelPLUSFullEffSectionBendXEC",
    "LippedChannelPLUSFullEffSectionBendXSP",
    "LippedChannelPLUSFullEffSectionBendYcomprLip",
    "LippedChannelPLUSFullEffSectionBendYcomprLipEC",
    "LippedChannelPLUSFullEffSectionBendYcomprLipSP",
    "LippedChannelPLUSFullEffSectionBendYcomprWeb",
    "LippedChannelPLUSFullEffSectionBendYcomprWebEC",
    "LippedChannelPLUSFullEffSectionBendYcomprWebSP",
    // ---- The channel with double-bent lips: force cases, drawing records, net sections ----
    "LippedChannelPLUSFullEffSectionComp",
    "LippedChannelPLUSFullEffSectionCompNc",
    "LippedChannelPLUSFullEffSectionBendMx",
    "LippedChannelPLUSFullEffSectionEM",
    "LippedChannelPLUSFullEffSectionEM_EC",
    "LippedChannelPLUStransform",
    "LippedChannelPLUSNetSectionProperties",
    "LippedChannelPLUSEffNetSectionProperties",
    // ---- end of the channel with double-bent lips ----
    // ---- The back-to-back channel with double-bent lips ----
    "DoubleLippedChannelPLUSFullEffSectionUniformComp",
    "DoubleLippedChannelPLUSFullEffSectionUniformCompEC",
    "DoubleLippedChannelPLUSFullEffSectionUniformCompSP",
    "DoubleLippedChannelPLUSFullEffSectionBendX",
    "DoubleLippedChannelPLUSFullEffSectionBendXEC",
    "DoubleLippedChannelPLUSFullEffSectionBendXSP",
    "DoubleLippedChannelPLUSFullEffSectionEM",
    "DoubleLippedChannelPLUSFullEffSectionEM_41",
    "DoubleLippedChannelPLUStransform",
    "DoubleLippedChannelPLUSNetSectionProperties",
    "DoubleLippedChannelPLUSEffNetSectionProperties",
    // ---- end of the back-to-back channel with double-bent lips ----
};

// What Korvane.h documents besides them: the type information of
// korvane::ArithmeticError, so that C++ callers can catch it by type.
const char *const kArithmeticErrorTypeInfo[] = {
    "_ZTIN7korvane15ArithmeticErrorE", // typeinfo
    "_ZTSN7korvane15ArithmeticErrorE", // typeinfo name
    "_ZTVN7korvane15ArithmeticErrorE", // vtable
};

// The names of the symbols that a shared library defines in its dynamic
// symbol table (global or weak, not undefined), read from its ELF file.
std::set<std::string> definedDynamicSymbols(const char *path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::set<std::string> names;
    if (bytes.size() < sizeof(Elf64_Ehdr) || std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0
        || bytes[EI_CLASS] != ELFCLASS64)
        return names;
    Elf64_Ehdr header;
    std::memcpy(&header, bytes.data(), sizeof header);
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    for (std::size_t i = 0; i < sections.size(); ++i)
        std::memcpy(&sections[i], bytes.data() + header.e_shoff + i * header.e_shentsize, sizeof(Elf64_Shdr));
    for (const Elf64_Shdr &section : sections) {
        if (section.sh_type != SHT_DYNSYM)
            continue;
        const Elf64_Shdr &strings = sections.at(section.sh_link);
        for (std::size_t offset = section.sh_entsize; offset < section.sh_size; offset += section.sh_entsize) {
            Elf64_Sym symbol;
            std::memcpy(&symbol, bytes.data() + section.sh_offset + offset, sizeof symbol);
            const int binding = ELF64_ST_BIND(symbol.st_info);
            if (symbol.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK))
                continue;
            names.insert(bytes.data() + strings.sh_offset + symbol.st_name);
        }
    }
    return names;
}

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

TEST(KorvaneExports, NothingElseIsExported)
{
    std::set<std::string> expected(std::begin(kExports), std::end(kExports));
    expected.insert(std::begin(kArithmeticErrorTypeInfo), std::end(kArithmeticErrorTypeInfo));
    const std::set<std::string> defined = definedDynamicSymbols(KORVANE_LIBRARY_PATH);
    ASSERT_FALSE(defined.empty());
    std::vector<std::string> extra, missing;
    std::set_difference(defined.begin(), defined.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    std::set_difference(expected.begin(), expected.end(), defined.begin(), defined.end(), std::back_inserter(missing));
    EXPECT_TRUE(extra.empty()) << "exported beyond the interface: " << ::testing::PrintToString(extra);
    EXPECT_TRUE(missing.empty()) << "not exported: " << ::testing::PrintToString(missing);
}

TEST(KorvaneExports, EveryProcedureIsFoundByName)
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

// The procedures of the force and moment cases bound by name give the bits
// of the linked ones, and the arithmetic error crosses the boundary as the
// type that the header declares.
TEST(KorvaneExports, ForceProceduresBoundByNameComputeAndThrow)
{
    SharedLibrary library;
    ASSERT_NE(library.handle(), nullptr) << dlerror();
    const auto compNc = library.symbol<decltype(&LippedChannelFullEffSectionCompNc)>("LippedChannelFullEffSectionCompNc");
    const auto emEC = library.symbol<decltype(&LippedChannelFullEffSectionEM_EC)>("LippedChannelFullEffSectionEM_EC");
    const auto lipsEC =
        library.symbol<decltype(&LippedChannelFullEffSectionBendYcomprLipEC)>("LippedChannelFullEffSectionBendYcomprLipEC");
    ASSERT_TRUE(compNc && emEC && lipsEC);

    test::ActionInputs in;
    in.geometry = test::slenderChannel();
    in.N = 20.0;
    test::UniformOutputs viaLibrary;
    compNc(&in.geometry, in.DistFlag, &viaLibrary.gross, in.E, in.Nu, in.N, in.Fy, in.GammaM0, in.Tcoat,
           &viaLibrary.geom, &viaLibrary.fullyEffective, &viaLibrary.eff);
    EXPECT_TRUE(test::sameBits(viaLibrary, test::axialForce(test::Interface::Record, in)));

    test::UniformOutputs lips;
    test::callRecord(lipsEC, test::slenderInputs(), lips);
    EXPECT_TRUE(test::sameBits(lips, test::minorAxisBendingLips(test::Variant::EC, test::slenderInputs())));

    in.Fy = 0.0; // no input check here: the division by zero is the caller's error
    test::UniformOutputs out;
    EXPECT_THROW(emEC(&in.geometry, in.DistFlag, &out.gross, in.E, in.Nu, in.N, in.Ecc, in.M, in.Fy, in.GammaM0,
                      in.Tcoat, &out.geom, &out.fullyEffective, &out.eff),
                 ArithmeticError);
}

} // namespace
} // namespace korvane
