// The seam between the reports and the section drawing. The report code
// needs four things of the drawing: the drawing record it carries without
// looking inside (TGeometry4Draw), the drawing kinds and options, a routine
// that paints one section picture into an image, the drawing frame beside
// each page, and the program's pictures by name. Until the section drawing
// is linked in, this file holds stand-ins: the record is empty, a picture is
// the white background, a picture name gives an empty image and the frame
// paints white. The painter and the picture lookup are replaceable, so the
// program (and the tests) can install the real ones.
#pragma once

#include <cstdint>
#include <functional>

#include <QImage>
#include <QString>
#include <QWidget>

#include "model/VelmoraTypes.h"

// Drawing record of one section (stand-in: the section drawing defines it).
struct TGeometry4Draw {
};

enum class TDrawType : std::uint8_t { dtFullSection, dtEffSection, dtNetSection };

enum TDrawSectionOpt : std::uint8_t { dsGrid = 1, dsAxis = 2, dsSCenter = 4, dsAxis2 = 8 };
using TDrawSectionOpts = std::uint8_t; // set of TDrawSectionOpt

// Paints the section into the whole image (its size is the drawing box).
using TSectionPicturePainter = std::function<void(QImage &aImage, const TProfile &aProfile,
                                                  const TGeometry4Draw &aGeometry, TDrawType aDrawType,
                                                  TDrawSectionOpts aOpts)>;
// Installs the painter; an empty function restores the white background.
void SetSectionPicturePainter(TSectionPicturePainter aPainter);
// Fills the image white, then lets the installed painter draw.
void PaintSectionPicture(QImage &aImage, const TProfile &aProfile, const TGeometry4Draw &aGeometry,
                         TDrawType aDrawType, TDrawSectionOpts aOpts);

// The program's pictures ("PROFILESINGLE2"...), looked up by name without
// regard to case; an empty image for an unknown name.
using TPictureLookup = std::function<QImage(const QString &aName)>;
void SetPictureLookup(TPictureLookup aLookup);
QImage PictureByName(const QString &aName);

// The section drawing beside a report page (stand-in of the drawing frame).
class TDrawSectionFrame : public QWidget {
    Q_OBJECT
public:
    explicit TDrawSectionFrame(QWidget *parent = nullptr);
    void Init(TDrawSectionOpts aOpts, TDrawType aDrawType, bool aShowOptsButtons);
    void SetData(const TProfile &aProfile, const TGeometry4Draw &aGeometryData);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TDrawSectionOpts FOpts = 0;
    TDrawType FDrawType = TDrawType::dtFullSection;
    TProfile FProfile;
    TGeometry4Draw FGeometry;
};
