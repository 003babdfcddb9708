// "Type of Opening along the Member": none, one or two openings per web, and
// the diameter of the openings (0.6 .. 3 cm, tested also without openings).
#pragma once

#include <QDialog>

class QListWidget;
class TButtonsFrame;
class TLabeledMeasureEdit;

class TMTTypeOfOpeningsForm : public QDialog {
    Q_OBJECT
public:
    explicit TMTTypeOfOpeningsForm(QWidget *parent = nullptr);

    QListWidget *ListView1;
    TLabeledMeasureEdit *LabeledMeasureEdit1;
    TButtonsFrame *ButtonsFrame1;

    void ListView1SelectItem();
    // Validates the diameter and closes with OK, or shows why not.
    void ButtonsFrame1btnOkClick();
};
