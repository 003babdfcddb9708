// The row of "Ok", "Cancel" and "Help" buttons that every dialog places at
// its bottom right. Ok has no result of its own (each dialog connects it);
// Cancel rejects the dialog; Help opens the manual at the keyword of the
// nearest enclosing widget that has one, the dialog's own at the latest.
#pragma once

#include <QPushButton>
#include <QWidget>

#include "widgets/HelpKeywords.h"

class TButtonsFrame : public QWidget {
    Q_OBJECT
public:
    explicit TButtonsFrame(QWidget *parent = nullptr);

    QPushButton *btnOk;
    QPushButton *btnCancel;
    QPushButton *btnHelp;

public slots:
    void btnHelpClick();
};
