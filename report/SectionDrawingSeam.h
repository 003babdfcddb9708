// The seam between the reports and the section drawing: the drawing record,
// kinds, options and frame come from the section drawing; a section picture
// is painted by the section drawing unless a test installs a painter of its
// own, and the program's pictures are looked up by name (replaceable too).
#pragma once

#include <cstdint>
#include <functional>

#include <QImage>
#include <QString>
#include <QWidget>

#include "model/VelmoraTypes.h"
#include "section/DrawSection.h"
#include "section/DrawSectionFrame.h"
#include "section/DrawSectionOpts.h"
#include "section/Geometry4Draw.h"

// Paints the section into the whole image (its size is the drawing box).
using TSectionPicturePainter = std::function<void(QImage &aImage, const TProfile &aProfile,
                                                  const TGeometry4Draw &aGeometry, TDrawType aDrawType,
                                                  TDrawSectionOpts aOpts)>;
// Installs a painter; an empty function restores the section drawing.
void SetSectionPicturePainter(TSectionPicturePainter aPainter);
// The section drawing of the kind into the whole image; with an installed
// painter, a white background and that painter.
void PaintSectionPicture(QImage &aImage, const TProfile &aProfile, const TGeometry4Draw &aGeometry,
                         TDrawType aDrawType, TDrawSectionOpts aOpts);

// The program's pictures ("PROFILESINGLE2"...), looked up by name without
// regard to case; an empty image for an unknown name.
using TPictureLookup = std::function<QImage(const QString &aName)>;
void SetPictureLookup(TPictureLookup aLookup);
QImage PictureByName(const QString &aName);
