// "Type of Connection": the seven bolt layouts of the end connection as
// pictures; OK is enabled only while one is selected.
#pragma once

#include <QDialog>

class QListWidget;
class TButtonsFrame;

class TMTTypeOfConnectForm : public QDialog {
    Q_OBJECT
public:
    explicit TMTTypeOfConnectForm(QWidget *parent = nullptr);

    QListWidget *ListView1;
    TButtonsFrame *ButtonsFrame1;

    // Selects the item of a connection code (none for an unknown code).
    void SelectConnection(int aConnection);
    // The code of the selected item; 0 when none is selected.
    int SelectedConnection() const;
    void ListView1SelectItem();
};
