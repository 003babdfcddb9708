// The units dialog: the system of units and, per physical quantity, the
// unit and the decimal places in which values are shown.
#pragma once

#include <vector>

#include <QDialog>
#include <QWidget>

#include "model/UnitsDataModule.h"

class QComboBox;
class QLabel;
class QSpinBox;
class QTabWidget;
class TButtonsFrame;
class TMeasure;

// One row: the quantity's caption, its unit list and its decimal places.
class TSetupMeasureFrame : public QWidget {
    Q_OBJECT
public:
    TSetupMeasureFrame(const QString &caption, QWidget *parent = nullptr);

    QLabel *LabelText;
    QComboBox *SymbolList;
    QSpinBox *DecPlaces;

    // Binds the row to a measure and shows its state.
    void SetMeasure(TMeasure *aMeasure);
    // Shows the default decimal places of the unit just chosen; the measure
    // itself stays as it was.
    void SymbolListChange();
    // Writes the row into the measure: the unit first, then the decimals.
    void SaveToMeasure();
    TMeasure *Measure() const { return FMeasure; }

private:
    TMeasure *FMeasure = nullptr;
};

// Sets enabled on every widget under aParent named aName.
void EnableNamedControls(QWidget *aParent, const QString &aName, bool aEnabled);

class TOptionsUnitsForm : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsUnitsForm(QWidget *parent = nullptr);

    QComboBox *lstUnitsSystem;
    QTabWidget *PageControl1;
    TButtonsFrame *ButtonsFrame1;
    TSetupMeasureFrame *frmLengths, *frmAngles, *frmCSDimensions, *frmSectionProperties, *frmWeightPerLength,
        *frmStresses, *frmForses, *frmMoments, *frmLoadLengths, *frmDisplacements, *frmRatios;

    void FormShow();
    void lstUnitsSystemClick();
    void ButtonsFrame1btnOkClick();
    void FormClose();
    void MeasureFramesSetFromMeasures();
    void MeasureFramesSaveToMeasures();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    std::vector<TSetupMeasureFrame *> frames() const;
    TUnitsState openedState_; // units and decimals as the dialog found them
};
