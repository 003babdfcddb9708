// The "Design Details" dialog: the design options every task reads, on a
// general page and one page per design code (only the page of the chosen
// code shows). OK checks the values and closes; any other close puts back
// every value that the dialog, its immediate handlers or "Default" changed.
// The dialog never saves: the main window does on OK.
#pragma once

#include <memory>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QToolButton;
class QWidget;
class TButtonsFrame;
class TCheckNumberHelper;
class TDesignOptionsSnapshot;
struct TDesignDetailsChanges;
class TLabeledMeasureEdit;
class TNumberDropDownBox;
class TNumberEdit;
class TSelectSteelFrame;

// The track bar position of a thickness coefficient 1.0 .. 2.0:
// 10·trunc(k − 1) + (n mod 10), n the integer nearest to 10·k (halves to even).
int DrawCoefficientPosition(double aKoef);

class TOptionsDesignDetailsForm : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsDesignDetailsForm(QWidget *parent = nullptr);
    ~TOptionsDesignDetailsForm() override;

    QTabWidget *PageControl1;
    QWidget *TabGeneral, *TabEC3, *TabAISI, *TabSP16, *tabSP260;
    TButtonsFrame *ButtonsFrame1;
    QPushButton *Button1; // "Default"

    // General page.
    QComboBox *lstNorms;
    QLineEdit *edtDefaultProfile;
    QPushButton *btnSelectProfile;
    TSelectSteelFrame *SelectSteelFrame1;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox6;
    TNumberEdit *NumberEdit4, *NumberEdit5, *NumberEdit6, *NumberEdit7;
    QToolButton *SpeedButton1;
    QRadioButton *RadioButton1, *RadioButton2;
    TLabeledMeasureEdit *LabeledMeasureEdit1, *LabeledMeasureEdit2;
    QLabel *LabelBoltClass;
    QComboBox *ComboBox12;
    QSlider *tbKoefDrawSection;
    TNumberEdit *edtKoefDrawSection;

    // EC3 page.
    QRadioButton *RadioButton9, *RadioButton10;
    TNumberEdit *NumberEdit1, *NumberEdit2, *NumberEdit3;
    QCheckBox *CheckBox8;
    QComboBox *ComboBox1;
    QRadioButton *RadioButton24, *RadioButton25, *RadioButton7, *RadioButton8, *RadioButton15, *RadioButton16;
    QToolButton *SpeedButton2;
    QRadioButton *RadioButton19, *RadioButton20, *RadioButton17, *RadioButton18;
    QCheckBox *CheckBox10;
    TNumberEdit *NumberEdit12, *NumberEdit13, *NumberEdit14, *NumberEdit15, *NumberEdit16, *NumberEdit17;
    QRadioButton *RadioButton21, *RadioButton22, *RadioButton23;

    // AISI page.
    QRadioButton *RadioButton5, *RadioButton6, *RadioButton30, *RadioButton11, *RadioButton12;
    QCheckBox *CheckBox4, *CheckBox9;
    QRadioButton *RadioButton13, *RadioButton14;
    QComboBox *ComboBox2;
    QRadioButton *RadioButton28, *RadioButton29;

    // СП16 page.
    TNumberEdit *NumberEdit8, *NumberEdit9, *NumberEdit10, *NumberEdit11;
    QCheckBox *CheckBox5, *CheckBox7;
    QGroupBox *RadioGroup2;
    QRadioButton *RadioGroup2Item0, *RadioGroup2Item1;
    QRadioButton *RadioButton3, *RadioButton4;

    // СП260 page.
    TNumberEdit *NumberEdit19, *NumberEdit22, *NumberEdit20, *NumberEdit21, *NumberEdit18;
    QCheckBox *CheckBox11, *CheckBox12, *CheckBox13;
    QRadioButton *RadioButton34, *RadioButton33, *RadioButton26, *RadioButton27;
    QRadioButton *RadioButton35, *RadioButton36, *RadioButton37;

    TNumberDropDownBox *NumberDropDownBox[20]; // 1..19 used

    // The notes under the options no check reads (greyed, values kept).
    QLabel *LabelTensionMethodsNote, *LabelAnnexDNote, *LabelLtbNote, *LabelAisiNetNote, *LabelSp260InteractionNote;
    // Under the bolt class, shown where the code checks no bolt shear.
    QLabel *LabelBoltClassNote;
    QLabel *LabelKijNote; // under the interaction factors kij, which no one may choose

    TCheckNumberHelper *CheckHelper;
    bool Ok = false;

    void FormCreate();
    void SetParams();
    void FormShow();
    void lstNormsChange();
    void btnSelectProfileClick();
    void tbKoefDrawSectionChange();
    void SpeedButton1Click(QToolButton *aSender);
    void RadioButton17Click();
    void RadioButton18Click();
    void RadioGroup2Click();
    void Button1Click();
    void btnOkClick();
    // A favourite chosen in the profile selection dialog.
    void FavoriteProfileSelected(const struct TProfile &aProfile);

    // The page whose index is remembered for the next opening.
    static int RememberedPage();
    // What this dialog changed since it opened (read after OK).
    TDesignDetailsChanges Changes() const;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int r) override;

private:
    void buildGeneralPage();
    void buildEC3Page();
    void buildAISIPage();
    void buildSP16Page();
    void buildSP260Page();
    std::unique_ptr<TDesignOptionsSnapshot> FSnapshot;
    bool FShown = false;
};
