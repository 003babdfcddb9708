// The list of the section-library files with the buttons of its actions.
#pragma once

#include <QWidget>

class QAction;
class QTreeWidget;

class TLibraryEditFrame : public QWidget {
    Q_OBJECT
public:
    explicit TLibraryEditFrame(QWidget *parent = nullptr);

    QTreeWidget *lstBase;
    QAction *actCreate;
    QAction *actDuplicate;
    QAction *actEdit;
    QAction *actRename;
    QAction *actDelete;
    QAction *actHelp;

    // The item actions start disabled.
    void Init();
    // Duplicate, Edit, Rename and Delete together.
    void SetItemActionsEnabled(bool aEnabled);
    // The item actions follow the selection.
    void lstBaseSelectItem();
    // Help at the keyword of the nearest control that has one.
    void actHelpExecute();
};
