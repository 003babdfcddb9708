// The Column window: one input page per design code (only the current code's
// page is shown), the current profile with its drawing, the steel frame, the
// holes of the section, the member length, the slenderness limitation and
// the member's name. "Calculate" reads the controls into a TColumnInput,
// stores it, runs CalculateColumn and shows the result window.
#pragma once

#include <functional>

#include <QDialog>

#include "column/ColumnResult.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TButtonsFrame;
class TDrawSectionFrame;
class TLabeledMeasureEdit;
class TNumberDropDownBox;
class TNumberEdit;
class TSelectSteelFrame;

class TMemberComprForm : public QDialog {
    Q_OBJECT
public:
    explicit TMemberComprForm(QWidget *parent = nullptr);

    void FormCreate();
    void FormShow();
    void ButtonsFrame1btnOkClick();
    void ButtonsFrame1btnCancelClick();
    // Profile selection (modal), then ProfileChanged.
    void btnSelectProfileClick();
    // After a new current profile: its name, drawing, separate-part panel and
    // the hole check (Yes resets the holes, No opens the hole dialog).
    void ProfileChanged();
    void Button1Click();
    void ComboBox1Select(int aIndex);
    void ComboBox5Select(int aIndex);
    void SpeedButton1Click();
    void SpeedButton3Click();
    void CalcSectionProp();
    void RebuildHolePanel();

    // The controls read into an input record (steel not included); a text
    // that is no number raises its conversion error.
    TColumnInput ReadInput();
    // How the hole dialog opens after No to the reset question (tests replace it).
    std::function<void()> OpenHoleArrangement;

    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QWidget *boxL;
    TLabeledMeasureEdit *LabeledMeasureEdit1;
    QPushButton *btnSelectProfile;
    QLineEdit *edtProfile;
    TDrawSectionFrame *frameGrossSection;
    TSelectSteelFrame *SelectSteelFrame1;
    QGroupBox *boxWeakening;
    QWidget *panelWeakeningData;
    QPushButton *Button1;
    QTabWidget *ctrlNorms;
    QTabWidget *PageControl1;
    QComboBox *ComboBox1; // SP16 limit slenderness
    QComboBox *ComboBox2; // EC3
    QComboBox *ComboBox3; // AISI
    QComboBox *ComboBox5; // SP260
    // EC3 page.
    TLabeledMeasureEdit *LabeledMeasureEdit2;
    TNumberEdit *NumberEdit3, *NumberEdit4, *NumberEdit6;
    TLabeledMeasureEdit *LabeledMeasureEdit5;
    QToolButton *SpeedButton1, *SpeedButton3;
    // AISI page.
    TLabeledMeasureEdit *LabeledMeasureEdit3;
    TNumberEdit *NumberEdit5, *NumberEdit9, *NumberEdit10;
    TLabeledMeasureEdit *LabeledMeasureEdit7, *LabeledMeasureEdit8, *LabeledMeasureEdit9, *LabeledMeasureEdit10;
    QCheckBox *CheckBox1, *CheckBox2;
    TLabeledMeasureEdit *LabeledMeasureEdit12, *LabeledMeasureEdit11;
    QWidget *Panel3;
    TLabeledMeasureEdit *LabeledMeasureEdit6;
    // SP16 page.
    TLabeledMeasureEdit *LabeledMeasureEdit4;
    TNumberEdit *NumberEdit1, *NumberEdit2, *NumberEdit8, *NumberEdit7;
    // SP260 page.
    TLabeledMeasureEdit *LabeledMeasureEdit14;
    TNumberEdit *NumberEdit13, *NumberEdit12, *NumberEdit11, *NumberEdit15, *NumberEdit14;
    TLabeledMeasureEdit *LabeledMeasureEdit15;
    QWidget *Panel4;
    TLabeledMeasureEdit *LabeledMeasureEdit13, *LabeledMeasureEdit16, *LabeledMeasureEdit17, *LabeledMeasureEdit18;
    TButtonsFrame *ButtonsFrame1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BuildMemberBox(QWidget *aParent);
    QWidget *BuildEC3Page();
    QWidget *BuildAISIPage();
    QWidget *BuildSP16Page();
    QWidget *BuildSP260Page();
    void PageControlChanging(int aIndex);
    int CodePage() const;
    // The field that shows input aField on the current code's page
    // (nullptr for an input the page does not show).
    QWidget *FieldOf(TColumnField aField) const;
    bool FShown = false;
};

// The current profile, steel-less, as the column reads it from the program state.
TColumnProfile CurrentColumnProfile();
// The design options of the column from the program state.
TColumnOptions CurrentColumnOptions();
// Writes a run's inputs into the program-wide and module values (before the
// range rules are applied, so a refused value is shown again).
void StoreColumnInput(const TColumnInput &aInput);
// Writes what a successful run leaves program-wide (the Mcr, the engine
// records, the AISI holes).
void StoreColumnResult(const TColumnResult &aResult);
