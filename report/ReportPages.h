// What a calculation task hands to the result window: the page kinds, the
// callbacks that write its own rows, the property and drawing records, and
// the switches of the detail pages of its design checks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include <QString>

#include "SectionDrawingSeam.h"
#include "model/VelmoraTypes.h"

class TReportTemplate;

// Page kinds, in the order of the result window's tabs.
enum TReportPage : std::uint8_t {
    rpGeneralData = 1,
    rpGrossSection = 2,
    rpEffSection = 3,
    rpEffSection2 = 4, // effective section in bending
    rpNetSection = 5,
    rpCheck = 6,       // design results
};

class TReportPages {
public:
    constexpr TReportPages() = default;
    constexpr TReportPages(std::initializer_list<TReportPage> pages)
    {
        for (TReportPage p : pages)
            include(p);
    }
    constexpr bool contains(TReportPage p) const { return (bits_ & (1u << p)) != 0; }
    constexpr void include(TReportPage p) { bits_ = std::uint8_t(bits_ | (1u << p)); }
    constexpr void exclude(TReportPage p) { bits_ = std::uint8_t(bits_ & ~(1u << p)); }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr bool operator==(const TReportPages &) const = default;

private:
    std::uint8_t bits_ = 0;
};

// Fills one page.
using TPutSimpleData = std::function<void(TReportTemplate &aTemplate)>;
// Fills the design results: n = 0 the summary, n = 1 to 10 the detail of check n.
using TPutMultiData = std::function<void(TReportTemplate &aTemplate, int n)>;

// Tab index of each page kind (kinds 1 to 6).
inline constexpr std::array<int, 6> ReportPageIndex{0, 1, 2, 3, 4, 5};

// Entry i (1 to 10) is True when check i has a detail page. A task's OnCheck
// with n = 0 first sets all ten False, then sets i for each summary row i
// that has a detail; CheckPageOnA likewise for the additional checks.
inline std::array<bool, 11> CheckPageOn{};
inline std::array<bool, 11> CheckPageOnA{};

// The report a task window asks for. The window's properties of the same
// names; records whose ProfileType is UnknownProfile count as not supplied.
struct TReportRequest {
    TReportPages ReportPages;       // empty: general data and gross section
    QString ModuleName;             // "SectionProperties", "MemberTension", ...
    TPutSimpleData OnGeneralData;
    TPutSimpleData OnGrossSection;  // set: fills the gross page instead of the built-in writer
    TPutSimpleData OnEffSection;
    TPutSimpleData OnEffSection2;
    TPutSimpleData OnNetSection;
    TPutMultiData OnCheck;          // without it there is no design-results page
    TPutMultiData OnCheckA;         // additional checks
    bool hasCheckAdditionally = false;
    TGeometry4Draw GeometryData;    // general, gross, effective and net pages
    TGeometry4Draw GeometryData2;   // effective section in bending
    TGrossSectionProperties GrossSectionProperties;
    TEffSectionProperties EffSectionProperties;
    TEffSectionProperties EffSectionProperties2;
    QString ElementName;            // the member's name: title of the HTML file
};
