// The pictures of the selection dialogs (profile sketches, hole
// arrangements), found by name through the program's picture lookup. The
// dialogs link no drawing code: the program installs the lookup at start.
#pragma once

#include <functional>

#include <QImage>
#include <QSize>
#include <QString>

using TSelectionPictureLookup = std::function<QImage(const QString &aName)>;

// Installs the lookup; an empty function gives empty images.
void SetSelectionPictureLookup(TSelectionPictureLookup aLookup);
// The picture of that name; an empty image when none is installed or found.
QImage SelectionPicture(const QString &aName);

// "PROFILESINGLE2", "PROFILEDOUBLE6": the sketch of a library type code.
// Every sketch is drawn at ProfileSketchSize (pixels).
inline constexpr QSize ProfileSketchSize{210, 264};
QString ProfileSketchName(int aSingleDouble, int aCode);
