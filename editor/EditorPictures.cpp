#include "EditorPictures.h"

QImage EditorPicture(const QString &aName)
{
    // The pictures are compiled in with the section pictures; until the
    // editor links them every name gives an empty image.
    Q_UNUSED(aName);
    return QImage();
}

QString ProfileSketchName(int aCode) { return QStringLiteral("PROFILESINGLE%1").arg(aCode); }

QString ProfileTypeIconName(int aCode) { return QStringLiteral("PROFILETYPE%1").arg(aCode); }
