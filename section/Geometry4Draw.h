// The drawing input of every cross-section picture: the additional and
// effective drawing geometry of the profile type, the centres to mark and the
// bolt holes. Lengths in cm, angles in degrees, coordinates of one channel:
// x from the web centre line towards the flange tips, y from the centre line
// of flange 1 upwards.
#pragma once

#include <cmath>
#include <limits>

#include "model/VelmoraTypes.h"

// Additional drawing geometry (notional widths, corner corrections); the
// variant is chosen by ProfileType. UnknownProfile: nothing to draw.
struct TGeometryAdd {
    TProfileType ProfileType = TProfileType::UnknownProfile;
    union {
        TGeometrySectionChannelAdd Channel;
        TGeometrySectionLippedChannelAdd LippedChannelFlate;
        TGeometryEffSectionSigmaAdd LippedChannelRif;
        TGeometryEffSectionSigmaAdd SigmaProfileLip;
        TGeometryEffSectionZedAdd LippedZedFlate;
        TGeometrySectionLippedChannelPLUSAdd LippedChannelPLUS;
        TGeometryEffDoubleChannelAdd DoubleChannelFlate;
        TGeometryEffDoubleLippedChannelAdd DoubleLippedChannelFlate;
        TGeometryEffDoubleSigmaLipAdd DoubleLippedChannelRif;
        TGeometryEffDoubleSigmaLipAdd DoubleSigmaPrfLip;
        TGeometrySectionDoubleLippedChannelPLUSAdd DoubleLippedChannelPLUS;
        double data[20];
    };
    TGeometryAdd() : data{} {}
};

// Effective widths and reduced thicknesses; the variant is chosen by ProfileType.
struct TGeometryEff {
    TProfileType ProfileType = TProfileType::UnknownProfile;
    union {
        TGeometryEffSectionChannelUni Channel;
        TGeometryEffSectionLippedChannelUni LippedChannelFlate;
        TGeometryEffSectionSigmaUni LippedChannelRif;
        TGeometryEffSectionSigmaUni SigmaProfileLip;
        TGeometryEffSectionZedUni LippedZedFlate;
        TGeometryEffSectionLippedChannelPLUSuni LippedChannelPLUS;
        TGeometryEffDoubleChanneluni DoubleChannelFlate;
        TGeometryEffDoubleLippedChannelUni DoubleLippedChannelFlate;
        TGeometryEffDoubleSigmaLipUni DoubleLippedChannelRif;
        TGeometryEffDoubleSigmaLipUni DoubleSigmaPrfLip;
        TGeometryEffSectionDoubleLippedChannelPLUSuni DoubleLippedChannelPLUS;
        double data[21];
    };
    TGeometryEff() : data{} {}
};

// Points and angle marked in the pictures, cm and degrees, in the axes of the
// engine's property records: centroids from the origin of the section, the
// shear centre (xxci, yci) relative to the gross centroid. A value that no
// engine computed is unknown (NaN); nothing is drawn through it.
struct TGeometryCenters {
    double xcgg = 0, ycgg = 0;   // gross centroid
    double xxci = 0, yci = 0;    // shear centre, relative to the gross centroid
    double xceff = 0, yceff = 0; // effective centroid
    double xcgnet = 0, ycgnet = 0; // net centroid
    double alfa = 0;             // angle of the principal axes, degrees
};

struct TGeometry4Draw {
    TGeometryAdd Add;
    TGeometryEff Eff;
    TGeometryCenters Centers;
    TSectionHoleArrangement Holes{};
};

inline constexpr double UnknownCentre = std::numeric_limits<double>::quiet_NaN();
inline bool IsKnown(double aValue) { return std::isfinite(aValue); }

// Tags Add and Eff with the profile's type; nothing else changes.
void InitGeometry4Draw(const TProfile &aProfile, TGeometry4Draw &aGeometry);

// Stores the gross centroid, shear centre (relative to the gross centroid),
// effective centroid (cm) and principal angle (degrees); the net centre stays.
void SetGeometryCentres(TGeometry4Draw &aGeometry, double aXcgg, double aYcgg, double aXxci, double aYci,
                        double aXceff, double aYceff, double aAlfa);

// Marks the seven centres of SetGeometryCentres unknown; the net centre stays.
void SetGeometryCentresUnknown(TGeometry4Draw &aGeometry);

// Stores the net centroid (cm); nothing else changes.
void SetNetSectionCentre(TGeometry4Draw &aGeometry, double aXcgnet, double aYcgnet);

// SetGeometryCentres from the property records, by the gross record's tag:
// single and zed records give their centroids, shear centre and angle; double
// records their one-channel centroids with shear centre and angle 0; an
// UnknownProfile record changes nothing.
void FillGeometryCentres(TGeometry4Draw &aGeometry, const TGrossSectionProperties &aGross,
                         const TEffSectionProperties &aEff);
