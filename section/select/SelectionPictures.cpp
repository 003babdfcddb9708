/*
 * Keeps one installed picture lookup in a function-local static: SetSelectionPictureLookup
 * replaces it, SelectionPicture calls it or gives a null image, and ProfileSketchName builds
 * sketch names.
 */
#include "SelectionPictures.h"

namespace {
TSelectionPictureLookup &lookup()
{
    static TSelectionPictureLookup installed;
    return installed;
}
} // namespace

void SetSelectionPictureLookup(TSelectionPictureLookup aLookup) { lookup() = std::move(aLookup); }

QImage SelectionPicture(const QString &aName) { return lookup() ? lookup()(aName) : QImage(); }

QString ProfileSketchName(int aSingleDouble, int aCode)
{
    return (aSingleDouble == 2 ? QStringLiteral("PROFILEDOUBLE") : QStringLiteral("PROFILESINGLE")) +
           QString::number(aCode);
}
