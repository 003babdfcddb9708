/*
 * Keeps the installed painter and picture lookup in function-local statics, created on first use
 * and shared by every call. Each section picture and each named picture goes through the installed
 * function, or through the section drawing's SectionPicture and ProgramPicture while that function
 * is empty.
 */
#include "SectionDrawingSeam.h"

#include "section/Pictures.h"

namespace {
TSectionPicturePainter &InstalledPainter()
{
    static TSectionPicturePainter painter;
    return painter;
}

TPictureLookup &InstalledLookup()
{
    static TPictureLookup lookup;
    return lookup;
}
} // namespace

void SetSectionPicturePainter(TSectionPicturePainter aPainter) { InstalledPainter() = std::move(aPainter); }

void PaintSectionPicture(QImage &aImage, const TProfile &aProfile, const TGeometry4Draw &aGeometry,
                         TDrawType aDrawType, TDrawSectionOpts aOpts)
{
    aImage.fill(Qt::white);
    if (aProfile.ProfileType == TProfileType::UnknownProfile)
        return;
    if (InstalledPainter()) {
        InstalledPainter()(aImage, aProfile, aGeometry, aDrawType, aOpts);
        return;
    }
    // SectionPicture is asked for an image of the target's size; converting to the target's format
    // keeps aImage's format unchanged after the assignment.
    const QImage picture = SectionPicture(aDrawType, aProfile, aGeometry, aOpts, aImage.width(), aImage.height());
    aImage = picture.convertToFormat(aImage.format());
}

void SetPictureLookup(TPictureLookup aLookup) { InstalledLookup() = std::move(aLookup); }

QImage PictureByName(const QString &aName)
{
    return InstalledLookup() ? InstalledLookup()(aName) : ProgramPicture(aName);
}
