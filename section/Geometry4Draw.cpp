/*
 * Writes the drawing input that the section pictures read: the profile-type tags of the additional
 * and effective geometry, and the centres to mark. FillGeometryCentres picks the property-record
 * variant by the gross record's tag and passes it to SetGeometryCentres. The net centroid is set
 * only through SetNetSectionCentre, so it survives both the filling and the unknown marking.
 */
#include "Geometry4Draw.h"

void InitGeometry4Draw(const TProfile &aProfile, TGeometry4Draw &aGeometry)
{
    // Only the tags change; the union contents stay as they are.
    aGeometry.Add.ProfileType = aProfile.ProfileType;
    aGeometry.Eff.ProfileType = aProfile.ProfileType;
}

void SetGeometryCentres(TGeometry4Draw &aGeometry, double aXcgg, double aYcgg, double aXxci, double aYci,
                        double aXceff, double aYceff, double aAlfa)
{
    TGeometryCenters &c = aGeometry.Centers;
    c.xcgg = aXcgg;
    c.ycgg = aYcgg;
    c.xxci = aXxci;
    c.yci = aYci;
    c.xceff = aXceff;
    c.yceff = aYceff;
    c.alfa = aAlfa;
}

void SetGeometryCentresUnknown(TGeometry4Draw &aGeometry)
{
    // NaN makes IsKnown false for each of the seven values, so nothing is drawn through them.
    SetGeometryCentres(aGeometry, UnknownCentre, UnknownCentre, UnknownCentre, UnknownCentre, UnknownCentre,
                       UnknownCentre, UnknownCentre);
}

void SetNetSectionCentre(TGeometry4Draw &aGeometry, double aXcgnet, double aYcgnet)
{
    aGeometry.Centers.xcgnet = aXcgnet;
    aGeometry.Centers.ycgnet = aYcgnet;
}

void FillGeometryCentres(TGeometry4Draw &aGeometry, const TGrossSectionProperties &aGross,
                         const TEffSectionProperties &aEff)
{
    // aEff is read through the same variant as aGross, so both records are expected to carry the
    // same profile type.
    switch (aGross.ProfileType) {
    case TProfileType::Channel:
    case TProfileType::LippedChannelFlate:
    case TProfileType::LippedChannelRif:
    case TProfileType::SigmaProfileLip:
    case TProfileType::LippedChannelPLUS: {
        const auto &g = aGross.Single;
        const auto &e = aEff.Single;
        SetGeometryCentres(aGeometry, g.XXcgg, g.YYcgg, g.XXci, g.YYci, e.XXceff, e.YYceff, g.AlfaGRADUS);
        break;
    }
    case TProfileType::LippedZedFlate: {
        const auto &g = aGross.SingleZed;
        const auto &e = aEff.SingleZed;
        SetGeometryCentres(aGeometry, g.XXcgg, g.YYcgg, g.XXci, g.YYci, e.XXceff, e.YYceff, g.AlfaGRADUS);
        break;
    }
    case TProfileType::DoubleChannelFlate:
    case TProfileType::DoubleLippedChannelFlate:
    case TProfileType::DoubleLippedChannelRif:
    case TProfileType::DoubleSigmaPrfLip:
    case TProfileType::DoubleLippedChannelPLUS:
        SetGeometryCentres(aGeometry, aGross.Double.XXcggSingl, aGross.Double.YYcgg, 0, 0,
                           aEff.Double.XXceffSingl, aEff.Double.YYceff, 0);
        break;
    // The centres set earlier remain.
    case TProfileType::UnknownProfile:
        break;
    }
}
