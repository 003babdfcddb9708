// The main window: loads the settings at start in a fixed order, derives
// the working values, opens the help and the language resources, and then
// only starts the task dialogs and the sibling programs.
#pragma once

#include <cstdint>

#include <QMainWindow>

#include "files/SettingsFile.h"
#include "model/DesignDefaults.h"

class QAction;
class QLabel;
class QMenu;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    QMenu *mnuFile;
    QMenu *mnuMember;
    QMenu *mnuStructure;
    QMenu *mnuOptions;
    QMenu *mnuHelp;
    QAction *FileExit1;
    QAction *HelpContents1;
    QAction *HelpOnHelp1;
    QAction *actLibrarySectionEdit;
    QAction *actLibrarySteelEdit;
    QAction *actSectionProperty;
    QAction *actMemberTension;
    QAction *actMemberColumn;
    QAction *actMemberBeamColumn;
    QAction *actBeam;
    QAction *actPurlin;
    QAction *actTruss;
    QAction *actFrame;
    QAction *actDesignDetails;
    QAction *actUnits;
    QAction *actProgramOptions;
    QLabel *Image1;

    void FormCreate();
    void FormShow();
    void FormDestroy();

    static void CorrectNorms(std::uint8_t &aNorms);
    void CorrectMenuMember();
    void CorrectMenuFile();

    void actSectionPropertyExecute();
    void actMemberTensionExecute();
    void actMemberColumnExecute();
    void actMemberBeamColumnExecute();
    void actTrussExecute();
    void actDesignDetailsExecute();
    void actUnitsExecute();
    void actProgramOptionsExecute();
    void actLibrarySectionEditExecute();
    void actLibrarySteelEditExecute();
    void HelpOnHelp1Execute();
    void HelpContents1Execute();

    // What follows the options dialogs: their group of settings is saved on OK only.
    void UnitsDialogClosed(int result);
    void ProgramOptionsClosed(int result);
    // OK of the design details: working values derived, the design options
    // of both settings files saved, the member tasks enabled.
    // After the design-details dialog: on OK the working values that aChanged
    // names are derived again, then the program settings are saved.
    void DesignDetailsClosed(int result, const TDesignDetailsChanges &aChanged = {});

    // The command-line arguments a sibling program is started with.
    QStringList SiblingCommandArguments() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createActions();
    bool shownOnce_ = false;
    // The stored settings that start-up did not take, named once when the
    // window is first shown.
    TReplacedSettings FReplacedSettings;
};

// The main window of the program, set while it exists.
extern TMainForm *MainForm;
