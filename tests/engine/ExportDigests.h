// One digest per export over the lines of the export recorder
// (ExportRecords.h) that must keep their bits through changes of the AISI
// procedures: every export but the AISI ones, less the SP variants' calls
// with StressMode 1 (their χd passes take another plate rule).
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace korvane::test::exportrecords {

// Whether a recorder line belongs to the kept set. The stress cases' points
// run (section, stress, StressMode, DistFlag), so StressMode = point/2 mod 3.
inline bool kept(const std::string &name, int point)
{
    if (name.find("AISI") != std::string::npos)
        return false;
    const bool sp = name.size() > 3 && name.compare(name.size() - 3, 3, ".SP") == 0;
    return !(sp && (point / 2) % 3 == 1);
}

// name → FNV-1a digest of its kept lines ("point digest outcome"), in order.
inline std::map<std::string, std::string> keptDigests(const std::vector<std::string> &lines)
{
    std::map<std::string, std::uint64_t> sums;
    for (const std::string &line : lines) {
        std::istringstream in(line);
        std::string name;
        int point = 0;
        in >> name >> point;
        if (!kept(name, point))
            continue;
        auto [it, fresh] = sums.try_emplace(name, 1469598103934665603ULL);
        const std::string rest = line.substr(name.size()) + "\n";
        for (unsigned char ch : rest) {
            it->second ^= ch;
            it->second *= 1099511628211ULL;
        }
    }
    std::map<std::string, std::string> out;
    for (const auto &[name, sum] : sums) {
        char digest[17];
        std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(sum));
        out[name] = digest;
    }
    return out;
}

} // namespace korvane::test::exportrecords
