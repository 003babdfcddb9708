// The seam between the reports and the section drawing: the drawing record
// the report code carries without looking inside, the drawing kinds and
// options, the routine that paints one section picture into an image, the
// drawing frame beside each page, and the program's pictures by name. The
// painter and the picture lookup are replaceable, so tests can record what
// the reports ask for; by default they are the section drawing's own.
#pragma once

#include <functional>

#include <QImage>
#include <QString>

#include "model/VelmoraTypes.h"
#include "section/DrawSection.h"
#include "section/DrawSectionFrame.h"
#include "section/DrawSectionOpts.h"
#include "section/Geometry4Draw.h"

// Paints the section into the whole image (its size is the drawing box).
using TSectionPicturePainter = std::function<void(QImage &aImage, const TProfile &aProfile,
                                                  const TGeometry4Draw &aGeometry, TDrawType aDrawType,
                                                  TDrawSectionOpts aOpts)>;
// Installs the painter; an empty function restores the section drawing's own.
void SetSectionPicturePainter(TSectionPicturePainter aPainter);
// Fills the image white, then draws the section (nothing more for a profile
// of unknown type).
void PaintSectionPicture(QImage &aImage, const TProfile &aProfile, const TGeometry4Draw &aGeometry,
                         TDrawType aDrawType, TDrawSectionOpts aOpts);

// The program's pictures ("PROFILESINGLE2"...), looked up by name without
// regard to case; an empty image for an unknown name.
using TPictureLookup = std::function<QImage(const QString &aName)>;
// Installs a lookup; an empty function restores the picture library's own.
void SetPictureLookup(TPictureLookup aLookup);
QImage PictureByName(const QString &aName);
