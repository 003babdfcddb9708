#include "SectionDrawingSeam.h"

#include <QPainter>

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
    if (InstalledPainter() && aProfile.ProfileType != TProfileType::UnknownProfile)
        InstalledPainter()(aImage, aProfile, aGeometry, aDrawType, aOpts);
}

void SetPictureLookup(TPictureLookup aLookup) { InstalledLookup() = std::move(aLookup); }

QImage PictureByName(const QString &aName)
{
    return InstalledLookup() ? InstalledLookup()(aName) : QImage();
}

TDrawSectionFrame::TDrawSectionFrame(QWidget *parent) : QWidget(parent) {}

void TDrawSectionFrame::Init(TDrawSectionOpts aOpts, TDrawType aDrawType, bool aShowOptsButtons)
{
    FOpts = aOpts;
    FDrawType = aDrawType;
}

void TDrawSectionFrame::SetData(const TProfile &aProfile, const TGeometry4Draw &aGeometryData)
{
    FProfile = aProfile;
    FGeometry = aGeometryData;
    update();
}

void TDrawSectionFrame::paintEvent(QPaintEvent *)
{
    if (width() <= 0 || height() <= 0)
        return;
    QImage picture(width(), height(), QImage::Format_RGB32);
    PaintSectionPicture(picture, FProfile, FGeometry, FDrawType, FOpts);
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}
