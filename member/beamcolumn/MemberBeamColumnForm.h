// The Beam-Column window: one input page per design code (each with a page
// for a single and one for a double section), the current profile and its
// drawing, the steel frame, the holes, the member name and commentary. Its
// Calculate button reads the controls into a plain input record, runs the
// calculation and opens the result window with a copy of the result.
#pragma once

#include <memory>

#include <QDialog>
#include <QImage>
#include <QList>

#include "beamcolumn/BeamColumnInput.h"
#include "beamcolumn/BeamColumnResult.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TButtonsFrame;
class TDrawSectionFrame;
class TLabeledMeasureEdit;
class TMBCLoadLevelForm;
class TMBCMomentDiagramForm;
class TNumberEdit;
class TSelectSteelFrame;

class TMemberBeamColumnForm : public QDialog {
    Q_OBJECT
public:
    explicit TMemberBeamColumnForm(QWidget *parent = nullptr);
    ~TMemberBeamColumnForm() override;

    // Member, section, steel, holes.
    QLineEdit *Edit1, *Edit2, *edtProfile;
    QGroupBox *boxL, *boxWeakening;
    TLabeledMeasureEdit *LabeledMeasureEdit1;
    QPushButton *btnSelectProfile, *Button1;
    QWidget *panelWeakeningData;
    TDrawSectionFrame *frameGrossSection;
    TSelectSteelFrame *SelectSteelFrame1;
    TButtonsFrame *ButtonsFrame1;
    // Code pages and their single/double pages.
    QTabWidget *ctrlNorms, *PageControl1, *PageControl2, *PageControl3, *PageControl4;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet10;
    QWidget *TabSheet4, *TabSheet5, *TabSheet6, *TabSheet7, *TabSheet8, *TabSheet9, *TabSheet11, *TabSheet12;
    // EC3.
    TLabeledMeasureEdit *LabeledMeasureEdit3, *LabeledMeasureEdit28, *LabeledMeasureEdit30, *LabeledMeasureEdit24,
        *LabeledMeasureEdit25, *LabeledMeasureEdit26, *LabeledMeasureEdit27;
    QCheckBox *CheckBox4, *CheckBox5;
    QRadioButton *RadioButton7, *RadioButton8, *RadioButton9, *RadioButton10, *RadioButton11, *RadioButton12;
    TNumberEdit *NumberEdit5, *NumberEdit7, *NumberEdit9, *NumberEdit10, *NumberEdit11, *NumberEdit3, *NumberEdit4,
        *NumberEdit12, *NumberEdit13, *NumberEdit6, *NumberEdit2;
    QPushButton *Button2, *Button3, *Button4;
    QLabel *Image7, *Image8, *Image12;
    QWidget *Panel12;
    QComboBox *ComboBox2;
    // AISI.
    TLabeledMeasureEdit *LabeledMeasureEdit5, *LabeledMeasureEdit19, *LabeledMeasureEdit29, *LabeledMeasureEdit31,
        *LabeledMeasureEdit32, *LabeledMeasureEdit34, *LabeledMeasureEdit37, *LabeledMeasureEdit38,
        *LabeledMeasureEdit39, *LabeledMeasureEdit40, *LabeledMeasureEdit33, *LabeledMeasureEdit35,
        *LabeledMeasureEdit36;
    TNumberEdit *NumberEdit14, *NumberEdit15, *NumberEdit16, *NumberEdit17;
    QComboBox *ComboBox3, *ComboBox4;
    QLabel *LabelCmNote; // C.m is not used by the pair's check
    QRadioButton *RadioButton15, *RadioButton16, *RadioButton17, *RadioButton18;
    QCheckBox *CheckBox6, *CheckBox7;
    // SP16.
    TLabeledMeasureEdit *LabeledMeasureEdit6, *LabeledMeasureEdit2, *LabeledMeasureEdit4, *LabeledMeasureEdit7,
        *LabeledMeasureEdit8, *LabeledMeasureEdit9, *LabeledMeasureEdit10, *LabeledMeasureEdit11,
        *LabeledMeasureEdit12, *LabeledMeasureEdit13, *LabeledMeasureEdit14, *LabeledMeasureEdit15,
        *LabeledMeasureEdit16, *LabeledMeasureEdit17, *LabeledMeasureEdit18, *LabeledMeasureEdit22,
        *LabeledMeasureEdit20, *LabeledMeasureEdit21, *LabeledMeasureEdit23;
    TNumberEdit *NumberEdit8, *NumberEdit1;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6,
        *RadioButton13, *RadioButton14;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
    QGroupBox *groupEccentricity, *groupMoment;
    QComboBox *ComboBox1;
    // SP260.
    TLabeledMeasureEdit *LabeledMeasureEdit43, *LabeledMeasureEdit44, *LabeledMeasureEdit47, *LabeledMeasureEdit42,
        *LabeledMeasureEdit41, *LabeledMeasureEdit45, *LabeledMeasureEdit46, *LabeledMeasureEdit52,
        *LabeledMeasureEdit48;
    QCheckBox *CheckBox8, *CheckBox9;
    QRadioButton *RadioButton19, *RadioButton20, *RadioButton21, *RadioButton22, *RadioButton23, *RadioButton24;
    TNumberEdit *NumberEdit27, *NumberEdit28, *NumberEdit29, *NumberEdit30, *NumberEdit20, *NumberEdit21,
        *NumberEdit22, *NumberEdit18, *NumberEdit19, *NumberEdit25, *NumberEdit26, *NumberEdit23, *NumberEdit24;
    QPushButton *Button5, *Button6;
    QLabel *Image23, *Image26;
    QWidget *Panel16;

    // The help buttons of the pages, each with its keyword.
    QList<QToolButton *> HelpButtons;

    TMBCLoadLevelForm *LoadLevelForm;
    TMBCMomentDiagramForm *MomentDiagramForm;

    // The record of the current code's page (the other pages' values as
    // remembered); a text that is no number raises the conversion error.
    TBeamColumnInput ReadInput();
    // The result of the last calculation that reached its end.
    std::shared_ptr<const TBeamColumnResult> LastResult() const { return FLastResult; }

public slots:
    void FormShow();
    void ButtonsFrame1btnOkClick();
    // The calculation without the result window: true when it reached its end.
    bool Calculate();
    void ShowReport();
    void btnSelectProfileClick();
    // The window after a profile change; true when the holes no longer fit
    // and the engineer chose to edit them (the Hole Arrangement dialog is due).
    bool AfterProfileChange(int aOldSingleDouble);
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void AfterLoadLevel();
    void AfterMomentDiagram();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void ComboBox1Select();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();
    void RadioButton8Click();
    void RadioButton24Click();
    void RadioButton13Click();
    void RadioButton14Click();
    void LabeledMeasureEdit28Change();
    void LabeledMeasureEdit44Change();
    void CalcSectionProp();
    // A number edit whose text is no number takes the focus.
    // A help button of a page: the manual at the button's keyword.
    void SpeedButton3Click();
    void TransLoadLevelImage();
    void MomentDiagramImage();

protected:
    void showEvent(QShowEvent *aEvent) override;

private:
    void BuildEC3();
    void BuildAISI();
    void BuildSP16();
    void BuildSP260();
    void ShowKindPages();
    // The field that shows input aField on the current code's and kind's
    // page (nullptr for None).
    QWidget *FieldOf(TBeamColumnField aField) const;
    void SetSP16Loading(int aLoading);
    QToolButton *HelpButton(const QString &aKeyword, QWidget *aControl);
    // The holes after a profile change: true when the engineer keeps them to edit them.
    bool AskHoleReset();
    QImage FLoadLevelImage, FMomentDiagramImage;
    std::shared_ptr<const TBeamColumnResult> FLastResult;
    bool FShown = false;
};

// The window while the main window shows it.
inline TMemberBeamColumnForm *MemberBeamColumnForm = nullptr;
