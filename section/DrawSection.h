// The section drawings: the full section, the effective section and the net
// section with its bolt holes, fitted to scale into a box of pixels on a grid
// of whole centimetres, with the axes through the centroid, the centroid and
// shear-centre marks and, where the principal axes are inclined, those axes.
// Every layout value lives in the call; drawings may run on any thread.
#pragma once

#include <QImage>

#include "DrawSectionOpts.h"
#include "Geometry4Draw.h"
#include "OutlineKit.h"
#include "SectionCanvas.h"
#include "SectionLayout.h"

// Which drawing a frame or a report picture shows.
enum class TDrawType { dtFullSection, dtEffSection, dtNetSection };

// Size of a report picture, px.
inline constexpr int ReportPictureWidth = 340;
inline constexpr int ReportPictureHeight = 490;

// The entry points. They paint no background: the caller fills it first.
void DrawFullSection(TSectionCanvas &aCanvas, int aWidth, int aHeight, const TProfile &aProfile,
                     const TGeometry4Draw &aGeometry, TDrawSectionOpts aOpts);
void DrawEffSection(TSectionCanvas &aCanvas, int aWidth, int aHeight, const TProfile &aProfile,
                    const TGeometry4Draw &aGeometry, TDrawSectionOpts aOpts);
void DrawNetSection(TSectionCanvas &aCanvas, int aWidth, int aHeight, const TProfile &aProfile,
                    const TGeometry4Draw &aGeometry, TDrawSectionOpts aOpts);
// The entry point of aDrawType.
void DrawSection(TSectionCanvas &aCanvas, TDrawType aDrawType, int aWidth, int aHeight, const TProfile &aProfile,
                 const TGeometry4Draw &aGeometry, TDrawSectionOpts aOpts);

// Gradient background of the section frame: light blue at the top to white.
void FillScreenBackground(TSectionCanvas &aCanvas, int aWidth, int aHeight);
// White background of a report picture.
void FillMetafileBackground(TSectionCanvas &aCanvas, int aWidth, int aHeight);

// A report picture: aWidth × aHeight px, white, with the drawing of
// aDrawType. Uses QImage only, so it may be made on a worker thread.
QImage SectionPicture(TDrawType aDrawType, const TProfile &aProfile, const TGeometry4Draw &aGeometry,
                      TDrawSectionOpts aOpts, int aWidth = ReportPictureWidth, int aHeight = ReportPictureHeight);

// Routines of the drawings, also used by the tests.
void DrawSectionGrid(TSectionCanvas &aCanvas, int aLeft, int aBottom, int aCellsX, int aCellsY, double aStep,
                     const TSectionColours &aColours);
void DrawSectionAxes(TSectionCanvas &aCanvas, int aGridLeft, int aGridBottom, int aXc, int aYc, int aCellsX,
                     int aCellsY, double aStep, double aAlfa, TDrawSectionOpts aOpts, const TSectionColours &aColours);
void DrawShearCentre(TSectionCanvas &aCanvas, int aX, int aY, const TSectionColours &aColours);
// Bolt holes of one channel at the origin (aX, aY): the web line moved by
// aShift px and mirrored about aX when aMirror < 0; aFlangeSign −1 for a
// flange 1 that points left (the Zed).
void DrawSectionHoles(TSectionCanvas &aCanvas, int aX, int aY, double aStep, const TSectionHoleArrangement &aHoles,
                      int aShift, int aMirror, int aFlangeSign, double aThickness, double aHeight,
                      const TSectionColours &aColours);
// Pixels from the plane of symmetry to the web centre line of a back-to-back section.
int DoubleWebHoleOffset(double aThickness, double aGap, double aStep);
