// The dialog "Hole Arrangement": bolt holes in the web (up to four, or one
// service hole) and in the flanges of the current section. It edits the
// program-wide CurrentHoleArrangement; its OK takes the arrangement only
// when it fits the current profile.
#pragma once

#include <QDialog>

#include "HoleArrangement.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QWidget;
class TButtonsFrame;
class TLabeledMeasureEdit;
class TMeasureEdit;
class TNumberDropDownBox;

class THoleArrangementForm : public QDialog {
    Q_OBJECT
public:
    explicit THoleArrangementForm(QWidget *parent = nullptr);

    // The dialog's entries as a plain value (raises the conversion error of
    // an edit whose text is no number).
    THoleArrangementInput ReadInput() const;

    void FormCreate();
    void ListView1SelectItem();
    void ListView2SelectItem();
    void CheckBox1Click();
    void ButtonsFrame1btnOkClick();
    void btnResetClick();

    QGroupBox *GroupBox1;
    QListWidget *ListView1;
    TLabeledMeasureEdit *LabeledMeasureEdit1, *LabeledMeasureEdit2, *LabeledMeasureEdit3, *LabeledMeasureEdit4;
    QCheckBox *CheckBox1;
    TLabeledMeasureEdit *LabeledMeasureEdit7;
    QWidget *panelDia0w;
    TMeasureEdit *edtDia0w;
    TNumberDropDownBox *ddDia0w;
    QGroupBox *GroupBox2;
    QListWidget *ListView2;
    TLabeledMeasureEdit *LabeledMeasureEdit5, *LabeledMeasureEdit6;
    QWidget *panelDia0f;
    TMeasureEdit *edtDia0f;
    TNumberDropDownBox *ddDia0f;
    QPushButton *btnReset;
    TButtonsFrame *ButtonsFrame1;

private:
    TLabeledMeasureEdit *spacingEdit(int i) const;
};

// The program-wide dialog while it is shown.
inline THoleArrangementForm *HoleArrangementForm = nullptr;
