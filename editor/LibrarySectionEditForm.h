// The editor of one section-library file: its comment, its coating
// thickness and its profiles, each a name and one row of dimensions. A row
// enters the list only when it keeps the dimension rules of the library's
// type; the fields that break a rule get balloons.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QDialog>
#include <QListWidgetItem>

#include "files/SectionLibrary.h"
#include "model/VelmoraTypes.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class TButtonsFrame;
class TCheckNumberHelper;
class TLabeledMeasureEdit;

// One profile of the list: its name and its row, indexed from 0 by column.
// LineAsRead is the profile's line in the file it came from (empty for a
// profile added here); the file keeps that line while the name and row are
// those it reads as.
struct TProfileRec {
    QString Name;
    std::array<double, 16> Mass{};
    QString LineAsRead;
};

// A list entry owning its profile.
class TProfileObject : public QListWidgetItem {
public:
    explicit TProfileObject(const QString &aName) : QListWidgetItem(aName) { Data.Name = aName; }
    TProfileRec Data;
};

class TLibrarySectionEditForm : public QDialog {
    Q_OBJECT
public:
    explicit TLibrarySectionEditForm(QWidget *parent = nullptr);
    ~TLibrarySectionEditForm() override;

    // Shows the library: type, base name, comment, coating and its profiles.
    void SetBase(const TSectionBase &aBase);
    // The lines that name every profile of the handed library outside the
    // limits of its type, one failed rule a line ("C100: t: Numeric value
    // must be from 0.07 cm to 0.4 cm"); empty when every row keeps them.
    QStringList ProfilesOutsideLimitsLines() const;
    // Names those profiles in the information window, shown once the form
    // is; such rows stay as read until the user edits or deletes them.
    void NameProfilesOutsideLimits();
    // Profiles (with the lines they were read from), comment and coating
    // into aBase; type, base name and file name stay as they are.
    void GetBase(TSectionBase &aBase) const;

    std::int16_t ProfileType = 0;
    int nFields = 0;
    TProfile FProfile;
    TCheckNumberHelper *Balloons;

    QLineEdit *edtBaseName;
    QLineEdit *edtComment;
    QListWidget *lbProfileNames;
    QPushButton *btnUp;
    QPushButton *btnDown;
    QPushButton *btnDelete;
    QLineEdit *edtProfileName;
    QPushButton *btnChange;
    QPushButton *btnAdd;
    QLineEdit *edtProfileType;
    QLabel *imgProfilePicture;
    TLabeledMeasureEdit *edtTcoat;
    QStackedWidget *ctrlNumbers1;
    TButtonsFrame *EditControlFrame1;

    // The field of a column on the page of the current type code.
    TLabeledMeasureEdit *DimensionEditByIndex(int aIndex) const;

    void lbProfileNamesClick();
    void btnAddClick();
    void btnChangeClick();
    void btnDeleteClick();
    void btnUpClick();
    void btnDownClick();
    void EditControlFrame1btnOkClick();

    // Every rule of the type holds; otherwise balloons at the failing
    // fields, the focus at the first, a beep, and false.
    bool ValidateDimensions();
    // The list is not empty and the coating is in range.
    bool ValidateBeforeSave();
    // The record GetBase would give differs from the one SetBase was handed
    // (profiles added, changed, deleted or reordered, commentary, coating).
    bool Modified() const;

    // Esc, Cancel and the window's close button: with the record modified,
    // asks whether to save it (Yes saves with Save's checks, No discards,
    // Cancel goes on editing).
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void GetNumberError(QObject *sender, bool &Reset);
    TProfileObject *SelectedEntry() const;
    // True when an entry other than aEntry is named aName (the comparison is
    // exact, letter case included, as the profile lists show the names).
    bool NameTaken(const QString &aName, const TProfileObject *aEntry) const;
    // A name of the field that another entry already has (aEntry being the
    // one renamed, nullptr for a new one): a balloon at the name, the focus
    // there, a beep, and true.
    bool RefuseTakenName(const TProfileObject *aEntry);
    void SelectRow(int aRow);
    void ShowProfileRow();
    void StoreProfileRow(TProfileObject *aEntry);
    void ClearDimensionEdits();
    void LoadProfilePicture();
    void BuildPage(int aCode);

    // Per type code 1..6 (index code - 1): the fields by column.
    std::array<std::vector<TLabeledMeasureEdit *>, 6> FPages;
    bool FUpdatingList = false;
    // The handed record as GetBase gives it back untouched.
    TSectionBase FHanded;
};
