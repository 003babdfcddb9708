// The frame that shows a section picture on a form: a paint box drawing the
// profile with the section drawings, and a row of buttons switching the grid,
// the axes, the shear-centre mark and the principal axes of this frame.
#pragma once

#include <functional>

#include <QWidget>

#include "DrawSection.h"

class QToolButton;

class TDrawSectionFrame : public QWidget {
    Q_OBJECT
public:
    explicit TDrawSectionFrame(QWidget *aParent = nullptr);

    // Drawing kind and starting options; hides the buttons of options not in
    // aOpts and the whole row when aShowOptsButtons is false. Hidden controls
    // stay hidden.
    void Init(TDrawSectionOpts aOpts, TDrawType aDrawType, bool aShowOptsButtons);
    // Copies the profile and its drawing geometry and schedules a repaint.
    void SetData(const TProfile &aProfile, const TGeometry4Draw &aGeometryData);
    // Toggles one option of this frame and repaints at once.
    void SwitchOpt(TDrawSectionOpt aOpt);

    void btnGridClick();
    void btnAxisClick();
    void btnCenterClick();
    void btnAxis2Click();

    TDrawType DrawType = TDrawType::dtFullSection;
    TDrawSectionOpts Opts;
    TProfile TheProfile;
    TGeometry4Draw TheGeometry;

    QWidget *panelSection = nullptr;
    QWidget *pntDrawSection = nullptr;
    QWidget *panelButtons = nullptr;
    QToolButton *btnAxis = nullptr;
    QToolButton *btnCenter = nullptr;
    QToolButton *btnAxis2 = nullptr;
    QToolButton *btnGrid = nullptr;

private:
    void pntDrawSectionPaint(QWidget *aSender);
};
