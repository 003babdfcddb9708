// The program's pictures (profile sketches, type icons, hole arrangements,
// button glyphs), compiled into the programs and found by name, whatever the
// case. Safe on any thread: every call reads the compiled-in file afresh.
#pragma once

#include <QImage>
#include <QString>

// The picture of that name; an empty image for a name that has none.
QImage ProgramPicture(const QString &aName);

// Names of the pictures asked for by the dialogs and reports.
QString ProfilePictureName(int aSingleDouble, int aLibraryTypeCode); // "PROFILESINGLE2", "PROFILEDOUBLE6"
QString ProfileTypeIconName(int aLibraryTypeCode);                   // "PROFILETYPE0" .. "PROFILETYPE6"
QString WebHolesPictureName(int aNumberOfHoles);                     // "HOLESWEB0" .. "HOLESWEB4"
QString FlangeHolesPictureName(int aItem); // "HOLESFLANGE0" .. "HOLESFLANGE3": none, first, second, both
