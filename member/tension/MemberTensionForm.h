// The Tension window: member inputs on the page of the current design code,
// the bolted end connection and the openings along the member (two small
// picture dialogs), the construction picture, the profile and the steel.
// "Calculate" reads the inputs into the program-wide values, runs the
// calculation and opens the result window.
#pragma once

#include <QDialog>
#include <QImage>

#include "model/InputRange.h"
#include "tension/TensionInput.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TButtonsFrame;
class TDrawSectionFrame;
class TLabeledMeasureEdit;
class TNumberEdit;
class TSelectSteelFrame;
class TTensionScheme;

class TMemberTensionForm : public QDialog {
    Q_OBJECT
public:
    explicit TMemberTensionForm(QWidget *parent = nullptr);

    QLineEdit *Edit1; // member name
    QTabWidget *ctrlNorms;
    TLabeledMeasureEdit *LabeledMeasureEdit3, *LabeledMeasureEdit5, *LabeledMeasureEdit6, *LabeledMeasureEdit1;
    TLabeledMeasureEdit *LabeledMeasureEdit4;                                            // L
    TLabeledMeasureEdit *LabeledMeasureEdit9, *LabeledMeasureEdit7, *LabeledMeasureEdit8; // p2, e1, p1
    TNumberEdit *Edit3;                                                                  // n, a whole number
    TLabeledMeasureEdit *LabeledMeasureEdit10;                                           // b1
    QComboBox *ComboBox1;                                                                // λu
    TSelectSteelFrame *SelectSteelFrame1;
    QLineEdit *edtProfile;
    QPushButton *btnSelectProfile;
    TDrawSectionFrame *frameGrossSection;
    QLineEdit *Edit2; // commentary
    QLabel *Image2;   // construction picture
    TTensionScheme *Image1; // member scheme with its two spots (connection, openings)
    TButtonsFrame *ButtonsFrame1;

    void FormCreate();
    void FormShow();
    void btnSelectProfileClick();
    // After a profile was chosen: name, drawing, consistency check.
    void ProfileChanged();
    void btnOkClick();
    // The calculation without the result window: true when it completed.
    bool Calculate();
    void ShowReport();
    bool PageControlChanging() const { return false; }
    // The force edit of the current code's page.
    TLabeledMeasureEdit *ForceEdit() const;
    // The field of the input whose range a check refused (nullptr for none).
    QWidget *RangeField(const TInputRange *aRange) const;

    // The two dialogs of the scheme's spots, and what follows their OK.
    void Shape1Click();
    void Shape2Click();
    void ConnectionChosen(int aConnection);
    void OpeningsChosen(int aOpenings, double aDiameter);
    // Messages of the consistency check, then the construction picture redrawn.
    void CheckConstruction();
    // The construction picture of the current profile, connection and openings.
    QImage ConstructionPicture() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TTensionInput ReadInput();
    bool FShown = false;
    int FPage = 0;
};
