// Layout of one section drawing: the extent of the profile, the grid of
// whole centimetres, the scale and the pixel position of the section origin
// in a box of given size. Computed per drawing; pixel conversions round
// halves to the even neighbour.
#pragma once

#include "Geometry4Draw.h"

// Nearest integer, halves to even; 0 for a value that is not finite.
int RoundPx(double aValue);

struct TSectionLayout {
    double SectionWidth = 0, SectionHeight = 0, SectionThickness = 0; // cm
    double ShearCentreShift = 0; // cm: min(xcgg + xxci, xceff + xxci), 0 when unknown
    int GridCellsX = 0, GridCellsY = 0;
    int MarginX = 0, MarginY = 0; // px
    double GridStep = 0;          // px per cm
    int GridLeft = 0, GridBottom = 0; // px
    int OriginX = 0, OriginY = 0;     // px: web centre line × centre line of flange 1;
                                      // double sections: OriginX on the plane of symmetry
    // The step is a positive finite number: the section can be drawn.
    bool Drawable() const;
};

// Distance (cm) from the section origin to the web centre line of a Zed.
double ZedWebOffset(const TGeometryFullSectionZed &aFull);

// SectionWidth, SectionHeight (hg), SectionThickness (tg); zero for UnknownProfile.
void ComputeSectionExtents(const TProfile &aProfile, TSectionLayout &aLayout);
// ShearCentreShift, GridCellsX, GridCellsY (each at least 1).
void ComputeGridCounts(const TGeometryCenters &aCenters, bool aDouble, TSectionLayout &aLayout);
// MarginX, MarginY and GridStep for a box of aWidth × aHeight pixels; at
// fewer than 14 px per cell both counts grow by one and the limiting side
// is fitted again.
void FitGridStep(int aWidth, int aHeight, TSectionLayout &aLayout);
// GridLeft, GridBottom, OriginX, OriginY.
void ComputeSectionOrigin(int aWidth, int aHeight, bool aDouble, TSectionLayout &aLayout);
// All of the above.
TSectionLayout PrepareSectionScale(int aWidth, int aHeight, const TProfile &aProfile,
                                   const TGeometry4Draw &aGeometry);

// Pen widths (px) of the full plate and of the two edge stiffeners, from the
// thicknesses t, tred1, tred2 (cm, times koefDrawSection) at aStep px/cm. A
// reduced thickness below 0.9·t is drawn at least two pixels thinner than the
// full plate; 0 or at least 0.9·t draws as the full plate.
void ComputePenWidths(int &aFull, int &aRed1, int &aRed2, double t, double tred1, double tred2, double aStep);
