// The dialog "Profile Selection": a row of a section-library file (type,
// base, profile) or a profile whose dimensions the user keys in, single or
// double. The section library is read when the dialog is prepared and
// released when it closes. OK accepts only dimensions within the limits of
// the profile type (ValidateDimensions).
#pragma once

#include <array>
#include <vector>

#include <QDialog>

#include "model/VelmoraTypes.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class TButtonsFrame;
class TCheckNumberHelper;
class TLabeledMeasureEdit;
class TMeasureEdit;

class TSelectProfileForm : public QDialog {
    Q_OBJECT
public:
    explicit TSelectProfileForm(QWidget *parent = nullptr);
    ~TSelectProfileForm() override;

    // Reads the section library from this folder (with its trailing '/')
    // instead of the common data folder.
    void SetLibraryFolder(const QString &aFolder) { FLibraryFolder = aFolder; }

    // Loads a profile into the dialog; an empty set of types means
    // LibraryProfileTypes. Called before the dialog is shown.
    void SetProfile(const TProfile &AProfile, TProfileTypes AProfileTypes);
    // The profile after OK, completed by NormalizeProfile.
    void GetProfile(TProfile &AProfile);
    // True when every dimension is within the limits of the profile type;
    // otherwise the balloons show at the edits out of range (the focus goes to
    // the first, or the message "Any fields is not in range" when it cannot)
    // and the result is false.
    bool ValidateDimensions();

    // Handlers.
    void Init();
    void ChangeState();
    void btnSingleClick();
    void cbProfileTypesClick();
    void lbBasesClick();
    void lbProfileNamesClick();
    void btnEditClick();
    void btnOkClick();
    // Ctrl+1 and Ctrl+2: single and double; true when the key was used.
    bool FormKeyDown(int aKey, Qt::KeyboardModifiers aModifiers);

    // The edit of the active dimension page whose field index is aIndex.
    TLabeledMeasureEdit *DimensionEditByIndex(int aIndex) const;
    // The edits of the active dimension page.
    const std::vector<TLabeledMeasureEdit *> &ActiveDimensionEdits() const;

    TProfileTypes ProfileTypes;
    TProfile FProfile;
    int FSingleDouble = 1;
    bool hasInit = false;
    bool hasProgramEvent = false;
    // For each position of the base list, the index of that base in SectionBases.
    std::vector<int> nnSectionBases;
    int nProfileType = -1;
    int nBase = -1;
    int nProfile = -1;
    TCheckNumberHelper *Balloons;

    QToolButton *btnSingle;
    QToolButton *btnDouble;
    QComboBox *cbProfileTypes;
    QComboBox *lbBases;
    QListWidget *lbProfileNames;
    QPushButton *btnEdit;
    QStackedWidget *ctrlNumbersGroup;
    QStackedWidget *ctrlNumbers1;
    QStackedWidget *ctrlNumbers2;
    QLabel *imgProfilePicture;
    QLineEdit *edtProfileName;
    TLabeledMeasureEdit *edtTcoat;
    TLabeledMeasureEdit *edtS;
    QPlainTextEdit *txtComment;
    TButtonsFrame *ButtonsFrame1;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int r) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *BuildDimensionPage(int aSingleDouble, int aCode);
    void LoadProfilePicture();
    void DeselectBases();
    void DeselectProfiles();
    void ShowLibraryProfile();
    void ShowKeyedProfile();
    void EnableDimensionEdits();
    void ClearDimensionEdits();
    void ReadDimensionEdits();
    void SelectProfileRow(int aRow);

    std::array<std::array<std::vector<TLabeledMeasureEdit *>, 7>, 2> FPageEdits;
    QString FLibraryFolder;
    bool FListChanging = false;
};

// Runs the dialog on CurrentProfile with the allowed types; on OK the
// choice becomes CurrentProfile and the work values follow
// (ApplyCurrentProfile). True when the user chose OK.
bool SelectCurrentProfile(TProfileTypes aProfileTypes);
// What follows an OK of the dialog: GetProfile into CurrentProfile, then
// ApplyCurrentProfile.
void TakeSelectedProfile(TSelectProfileForm &aForm);
