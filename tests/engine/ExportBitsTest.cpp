// The exports that the AISI work must not touch keep their bits: the
// recorder's grid (ExportRecords.h) digested per export and compared with the
// digests recorded from the engine before that work
// (data/ExportDigests.txt). A change meant to move them is recorded anew with
//   build/tests/korvane_export_recorder --digests > tests/engine/data/ExportDigests.txt
// and the line-by-line recorder output, before and after, shows which points
// moved. The digests hold on one platform (its mathematics library).
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "ExportDigests.h"
#include "ExportRecords.h"

namespace {

using namespace korvane::test::exportrecords;

TEST(ExportBits, EveryExportOutsideTheAisiProceduresGivesTheRecordedBits)
{
    std::ifstream file(KORVANE_EXPORT_DIGESTS);
    ASSERT_TRUE(file.is_open()) << KORVANE_EXPORT_DIGESTS;
    std::map<std::string, std::string> recorded;
    std::string name, digest;
    while (file >> name >> digest)
        recorded[name] = digest;
    const std::map<std::string, std::string> now = keptDigests(recordAll());
    ASSERT_GE(now.size(), 30u);
    EXPECT_EQ(now.size(), recorded.size());
    for (const auto &[export_, value] : now) {
        SCOPED_TRACE(export_);
        ASSERT_EQ(recorded.count(export_), 1u);
        EXPECT_EQ(value, recorded[export_]);
    }
}

} // namespace
