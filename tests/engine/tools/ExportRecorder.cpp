// Records what the engine's effective-section exports return on a grid of
// sections and loads (ExportRecords.h), one line per call. Run before and
// after a change of the engine and compare the two files (diff) to see which
// exports and points changed their bits:
//   build/tests/korvane_export_recorder > before.txt
// With --digests it prints instead one digest per export over the exports
// that ExportBitsTest keeps (tests/engine/data/ExportDigests.txt).
#include <cstdio>
#include <cstring>

#include "ExportRecords.h"
#include "ExportDigests.h"

int main(int argc, char **argv)
{
    const std::vector<std::string> lines = korvane::test::exportrecords::recordAll();
    if (argc > 1 && std::strcmp(argv[1], "--digests") == 0) {
        for (const auto &[name, digest] : korvane::test::exportrecords::keptDigests(lines))
            std::printf("%s %s\n", name.c_str(), digest.c_str());
        return 0;
    }
    for (const std::string &line : lines)
        std::printf("%s\n", line.c_str());
    return 0;
}
