// The Moment Diagram dialog of the beam-column: four diagrams, ψ of the
// linear one or the largest moment and deflection of the general case.
#pragma once

#include <QDialog>

class QListWidget;
class QStackedWidget;
class TButtonsFrame;
class TLabeledMeasureEdit;
class TNumberEdit;

class TMBCMomentDiagramForm : public QDialog {
    Q_OBJECT
public:
    explicit TMBCMomentDiagramForm(QWidget *parent = nullptr);

    QListWidget *ListView1;
    QStackedWidget *PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3;
    TNumberEdit *NumberEdit1;             // ψ
    TLabeledMeasureEdit *LabeledMeasureEdit1; // largest moment M(x)
    TLabeledMeasureEdit *LabeledMeasureEdit2; // largest deflection
    TButtonsFrame *ButtonsFrame1;

    // The picture of a diagram (0..3), for the window's picture.
    QImage DiagramImage(int aItem) const;

public slots:
    void FormShow();
    void ListView1SelectItem();
    void ButtonsFrame1btnOkClick();

protected:
    void showEvent(QShowEvent *aEvent) override;
};
