// The Transverse Load Level dialog of the beam-column: the load-level codes
// of single sections (10..13, 21..23) and of double sections (30..32).
#pragma once

#include <QDialog>
#include <QImage>

class QListWidget;
class QStackedWidget;
class TButtonsFrame;

class TMBCLoadLevelForm : public QDialog {
    Q_OBJECT
public:
    explicit TMBCLoadLevelForm(QWidget *parent = nullptr);

    QStackedWidget *PageControl1;
    QListWidget *ListView1; // single sections
    QListWidget *ListView2; // double sections
    TButtonsFrame *ButtonsFrame1;

    // The list of the current single/double kind.
    QListWidget *CurrentList() const;
    // The last item of aList whose code is aCode; 0 when none.
    static int ListIndexByVal(const QListWidget *aList, int aCode);
    // The picture of the item found by ListIndexByVal in the list of the kind.
    QImage ImageByVal(int aSingleDouble, int aCode) const;

public slots:
    void FormShow();
    void ListView1SelectItem();
    void ButtonsFrame1btnOkClick();

protected:
    void showEvent(QShowEvent *aEvent) override;
};
