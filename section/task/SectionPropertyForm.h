// The Section window: a profile, a steel and bolt holes, one of four load
// conditions, and "Calculate" for the gross, effective and net section
// properties under the current design code. The calculation itself lives in
// SectionCalculation; the window reads its controls into a TSectionChoice.
#pragma once

#include <QDialog>

#include "SectionCalculation.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TButtonsFrame;
class TDrawSectionFrame;
class TSelectSteelFrame;

class TSectionPropertyForm : public QDialog {
    Q_OBJECT
public:
    explicit TSectionPropertyForm(QWidget *parent = nullptr);

    // The controls' choice for the calculation.
    TSectionChoice ReadChoice() const;

    void FormCreate();
    void FormShow();
    // The drawing geometry of the current profile into SectionGeometry4Draw.
    void CalcSectionProp();
    // Profile selection (modal), then ProfileSelected; opens the hole dialog
    // when the user asks for it.
    void btnSelectProfileClick();
    // After the profile dialog closed, also when cancelled: the name, the
    // geometry and the picture of the current profile; holes that no longer
    // fit bring the question "Reset Hole Arrangement?" (Yes resets them).
    // True when the hole dialog is to be opened (the answer No).
    bool ProfileSelected();
    // The hole dialog (modal), then the hole-data panel rebuilt.
    void Button1Click();
    void ShowHoleArrangement();
    // "Calculate": steel values, calculation, result window.
    void ButtonsFrame1btnOkClick();
    // "Calculate" without showing the result window: true when it is due.
    bool Calculate();

    QLineEdit *Edit1;
    QGroupBox *groupProperties;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
    QGroupBox *groupLoadCondition;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    QGroupBox *groupSection;
    TDrawSectionFrame *frameGrossSection;
    QPushButton *btnSelectProfile;
    QLineEdit *edtProfile;
    QGroupBox *boxWeakening;
    QPushButton *Button1;
    QWidget *panelWeakeningData;
    QLineEdit *Edit2;
    TSelectSteelFrame *SelectSteelFrame1;
    TButtonsFrame *ButtonsFrame1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QRadioButton *loadConditionButton(int aNumber) const;
    bool FShown = false;
};
