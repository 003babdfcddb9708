// Pictures the editor shows: the sketch of a profile type ("PROFILESINGLE1"
// … "PROFILESINGLE6") and the small icon of a type code in the list.
#pragma once

#include <QImage>
#include <QString>

// The picture of that name; an empty image while the program carries no
// picture of that name (the forms then show none).
QImage EditorPicture(const QString &aName);

// The name of the sketch of a library type code.
QString ProfileSketchName(int aCode);
// The name of the list icon of a library type code.
QString ProfileTypeIconName(int aCode);
