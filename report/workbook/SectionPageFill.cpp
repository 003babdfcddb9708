/*
 * Chooses how one section page of the template gets its values. The request's own callback is used
 * when it is set. Otherwise the built-in Put writer is fed from the request's property record when
 * that record is supplied, and the parameterless writer is used when it is not. The second
 * effective-section page has no parameterless writer. Page kinds other than the four section pages
 * write nothing.
 */
#include "workbook/SectionPageFill.h"

#include "ReportData.h"
#include "model/ProgramState.h"

namespace {

// A record counts as supplied once its profile type is anything but UnknownProfile.
bool Supplied(const auto &aRecord) { return aRecord.ProfileType != TProfileType::UnknownProfile; }

} // namespace

void FillSectionPage(TReportTemplate &t, const TReportRequest &r, TReportPage aKind)
{
    switch (aKind) {
    case rpGrossSection:
        if (r.OnGrossSection)
            r.OnGrossSection(t);
        else if (Supplied(r.GrossSectionProperties))
            PutGrossSectionData(t, CurrentProfile, r.GrossSectionProperties);
        else
            PutGrossSectionData(t);
        break;
    case rpEffSection:
        if (r.OnEffSection)
            r.OnEffSection(t);
        else if (Supplied(r.EffSectionProperties))
            PutEffSectionData(t, CurrentProfile, r.EffSectionProperties);
        else
            PutEffSectionData(t);
        break;
    case rpEffSection2:
        if (r.OnEffSection2)
            r.OnEffSection2(t);
        else if (Supplied(r.EffSectionProperties2))
            PutEffSectionData(t, CurrentProfile, r.EffSectionProperties2);
        break;
    case rpNetSection:
        if (r.OnNetSection)
            r.OnNetSection(t);
        else
            PutNetSectionData(t);
        break;
    default:
        break;
    }
}
