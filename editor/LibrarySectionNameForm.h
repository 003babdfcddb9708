// The small dialog that asks for a library's type, base name and file name
// (Create, Duplicate, Rename).
#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

class TLibrarySectionNameForm : public QDialog {
    Q_OBJECT
public:
    explicit TLibrarySectionNameForm(QWidget *parent = nullptr);

    QComboBox *edtProfileType;
    QComboBox *edtBaseName;
    QComboBox *edtFileName;
    QPushButton *btnOk;
    QPushButton *btnCancel;
};
