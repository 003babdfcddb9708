/*
 * Builds the Section report request from the stored results: the page set from the ticked boxes
 * and the holes, the drawing geometry with its centres, and putGeneralData to fill the
 * general-data template.
 */
#include "SectionReport.h"

#include "ReportForm.h"
#include "ReportTemplate.h"
#include "SectionCalculation.h"
#include "model/ProgramState.h"

TReportPages SectionReportPages()
{
    TReportPages pages{rpGeneralData, rpGrossSection};
    if (prEffSection)
        pages.include(rpEffSection);
    // The net page needs holes as well as the ticked box.
    if (HolesPresent && prNetSection)
        pages.include(rpNetSection);
    return pages;
}

TReportRequest SectionReportRequest()
{
    InitGeometry4Draw(CurrentProfile, SectionGeometry4Draw);
    FillGeometryCentres(SectionGeometry4Draw, SectionGrossProps, SectionEffProps);
    // SingleDouble 1 takes the single channel's net centre; any other value takes the double
    // record's XXcnetSingl.
    if (CurrentProfile.SingleDouble == 1)
        SetNetSectionCentre(SectionGeometry4Draw, NetPropsLippedChannel.XXcnet, NetPropsLippedChannel.YYcnet);
    else
        SetNetSectionCentre(SectionGeometry4Draw, NetPropsDoubleLippedChannel.XXcnetSingl,
                            NetPropsDoubleLippedChannel.YYcnet);
    TReportRequest request;
    request.ModuleName = SectionModuleName;
    request.ReportPages = SectionReportPages();
    // Holes go into the drawing geometry only when the net page is printed.
    if (request.ReportPages.contains(rpNetSection))
        SectionGeometry4Draw.Holes = CurrentHoleArrangement;
    request.OnGeneralData = putGeneralData;
    request.GrossSectionProperties = SectionGrossProps;
    request.EffSectionProperties = SectionEffProps;
    request.GeometryData = SectionGeometry4Draw;
    request.ElementName = SectionCalculationName;
    return request;
}

void putGeneralData(TReportTemplate &aTemplate)
{
    aTemplate.StrAsIs(QStringLiteral("SectionCalculationName"), SectionCalculationName);
    // Deletes the template parts of the conditions not calculated; for example, condition 2 keeps
    // only SectionLoadCondition2.
    for (int i = 1; i <= 4; ++i)
        if (i != SectionLoadCondition)
            aTemplate.Del(QStringLiteral("SectionLoadCondition%1").arg(i));
    // EC prints γM0, and any code other than AISI prints GammaMspSection. AISI prints no factor
    // and drops the prEffSection part when no effective section was asked for.
    switch (Norms) {
    case 1:
        aTemplate.Val(QStringLiteral("gammaM0"), GammaM0, nullptr, 0, 0);
        break;
    case 2:
        if (!prEffSection)
            aTemplate.Del(QStringLiteral("prEffSection"));
        break;
    default:
        aTemplate.Val(QStringLiteral("GammaMsp"), GammaMspSection, nullptr, 0, 0);
        break;
    }
    aTemplate.StrAsIs(QStringLiteral("SectionCalculationCommentary"), SectionCalculationCommentary);
}

void ShowSectionReport(QWidget *aOwner) { ShowReport(aOwner, SectionReportRequest()); }
