/*
 * Checks every profile row against the library editor's rule set for the library's type, reading
 * fields by column, and collects the failing rows together with their names and failures.
 */
#include "ProfilesOutsideLimits.h"

#include <optional>

std::vector<TProfileOutsideLimits> ProfilesOutsideLimits(const TSectionBase &aBase)
{
    std::vector<TProfileOutsideLimits> outside;
    const TProfileType type = ProfileTypeOfLibraryCode(aBase.ProfileType);
    if (type == TProfileType::UnknownProfile)
        return outside;
    // Row 0 is skipped. The loop also ends at the end of DimensionMass when Dim counts more rows
    // than it holds.
    for (int i = 1; i <= aBase.Dim && std::size_t(i) < aBase.DimensionMass.size(); ++i) {
        const std::vector<double> &row = aBase.DimensionMass[std::size_t(i)];
        // A rule's field of a single type is its column in the row.
        const TDimensionReader read = [&row](int field) -> std::optional<double> {
            // A column beyond the row's end is reported to the rule check as absent.
            if (field < 0 || std::size_t(field) >= row.size())
                return std::nullopt;
            return row[std::size_t(field)];
        };
        std::vector<TDimensionFailure> failures = CheckDimensions(type, TDimensionRuleSet::LibraryEditor, read);
        if (failures.empty())
            continue;
        // A row without a name is reported with an empty one.
        const QString name = std::size_t(i) < aBase.ProfileName.size() ? aBase.ProfileName[std::size_t(i)] : QString();
        outside.push_back({i, name, std::move(failures)});
    }
    return outside;
}
