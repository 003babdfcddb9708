// Typical profiles of every type and the sketches drawn from them.
#pragma once

#include <QImage>

#include "model/VelmoraTypes.h"

// A typical profile of the type, cm.
TProfile SampleProfile(TProfileType aType);

// The dialog sketch of a profile type (210 × 264): the section drawn by the
// outline code and dimensioned with the dialog's labels. UnknownProfile: the
// empty sketch.
QImage ProfileSketch(TProfileType aType);

QImage ProfileTypeIcon(int aLibraryTypeCode);
QImage WebHolesPicture(int aNumberOfHoles);
QImage FlangeHolesPicture(int aItem);
QImage ButtonGlyph(const QString &aName);
