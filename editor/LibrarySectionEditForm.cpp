/*
 * A dialog that edits one section library: its comment, coating thickness and an ordered list of
 * named profiles, each holding the dimension values of the library's type code. SetBase loads a
 * library and records in FHanded what GetBase reads back, so Modified compares like with like.
 * Picking a row fills the edits. Add and Apply check the name and dimensions, then copy the edits
 * into a row. FUpdatingList is raised around list changes made in code, so the row signal does not
 * refill the edits. Save checks the list and coating; closing otherwise may ask to save.
 */
#include "LibrarySectionEditForm.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "section/Pictures.h"
#include "LibraryColumns.h"
#include "ProfilesOutsideLimits.h"
#include "model/DimensionRules.h"
#include "model/UnitsDataModule.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/CheckNumberHelper.h"
#include "widgets/InfoMessageForm.h"
#include "widgets/MeasureEdit.h"
#include "widgets/MessageBoxes.h"
#include "widgets/SignLabel.h"
#include "widgets/TextFromStart.h"

namespace {

constexpr int PictureWidth = 210;
constexpr int PictureHeight = 264;
constexpr int NumberEditWidth = 90;
constexpr int UnitLabelRoom = 40;

TSignLabel *SignLabel(const QString &text, QWidget *parent)
{
    auto *label = new TSignLabel(parent);
    label->setText(text);
    return label;
}

} // namespace

TLibrarySectionEditForm::TLibrarySectionEditForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LibrarySectionEditForm"));
    SetHelpKeyword(this, QStringLiteral("LibrarySectionEditor"));
    // Holds the error notes shown beside edits; each check clears the old notes first.
    Balloons = new TCheckNumberHelper(this);

    edtBaseName = new QLineEdit(this);
    edtBaseName->setReadOnly(true);
    edtComment = new QLineEdit(this);
    auto *lblComment = new QLabel(tr("&Commentary"), this);
    lblComment->setBuddy(edtComment);

    lbProfileNames = new QListWidget(this);
    lbProfileNames->setMinimumWidth(180);
    auto *lblProfiles = new QLabel(tr("&Profiles"), this);
    lblProfiles->setBuddy(lbProfileNames);
    btnUp = new QPushButton(tr("Up"), this);
    btnDown = new QPushButton(tr("Down"), this);
    btnDelete = new QPushButton(tr("&Delete"), this);

    edtProfileName = new QLineEdit(this);
    auto *lblProfileName = new QLabel(tr("Profile &Name"), this);
    lblProfileName->setBuddy(edtProfileName);
    btnChange = new QPushButton(tr("Apply"), this);
    btnAdd = new QPushButton(tr("&Add"), this);

    edtProfileType = new QLineEdit(this);
    edtProfileType->setReadOnly(true);
    imgProfilePicture = new QLabel(this);
    imgProfilePicture->setFixedSize(PictureWidth, PictureHeight);
    imgProfilePicture->setAlignment(Qt::AlignCenter);
    imgProfilePicture->setFrameShape(QFrame::StyledPanel);

    edtTcoat = new TLabeledMeasureEdit(this);
    edtTcoat->setObjectName(QStringLiteral("edtTcoat"));
    edtTcoat->SetMeasure(DM->mCSDimensions);
    edtTcoat->setFixedWidth(NumberEditWidth);
    // An edit that cannot take its text gets the focus back; the reset flag is left as the edit
    // set it.
    edtTcoat->OnGetNumberError = [this](QObject *sender, bool &reset) { GetNumberError(sender, reset); };

    ctrlNumbers1 = new QStackedWidget(this);
    // One page per code 1..6, added in order, so a page's index is its code minus 1.
    for (int code = 1; code <= 6; ++code)
        BuildPage(code);

    EditControlFrame1 = new TButtonsFrame(this);
    EditControlFrame1->btnOk->setText(tr("&Save"));

    // Left: the profiles; middle: the row being edited; right: the type.
    auto *left = new QVBoxLayout;
    left->addWidget(lblProfiles);
    left->addWidget(lbProfileNames, 1);
    auto *moveRow = new QHBoxLayout;
    moveRow->addWidget(btnUp);
    moveRow->addWidget(btnDown);
    moveRow->addWidget(btnDelete);
    left->addLayout(moveRow);

    auto *middle = new QVBoxLayout;
    middle->addWidget(lblProfileName);
    middle->addWidget(edtProfileName);
    middle->addWidget(ctrlNumbers1, 1);
    auto *applyRow = new QHBoxLayout;
    applyRow->addStretch(1);
    applyRow->addWidget(btnChange);
    applyRow->addWidget(btnAdd);
    middle->addLayout(applyRow);

    auto *right = new QVBoxLayout;
    right->addWidget(edtProfileType);
    right->addWidget(imgProfilePicture);
    auto *coatRow = new QHBoxLayout;
    coatRow->addWidget(SignLabel(QStringLiteral("t.coat"), this));
    coatRow->addWidget(edtTcoat);
    coatRow->addSpacing(UnitLabelRoom);
    coatRow->addStretch(1);
    right->addLayout(coatRow);
    right->addStretch(1);

    auto *head = new QGridLayout;
    head->addWidget(new QLabel(tr("Base Name"), this), 0, 0);
    head->addWidget(edtBaseName, 0, 1);
    head->addWidget(lblComment, 1, 0);
    head->addWidget(edtComment, 1, 1);

    auto *body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(middle, 1);
    body->addLayout(right);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(body, 1);
    layout->addWidget(EditControlFrame1);

    // Row changes made by the code itself raise FUpdatingList and skip this, so only the user's
    // picks refill the edits.
    connect(lbProfileNames, &QListWidget::currentRowChanged, this, [this] {
        if (!FUpdatingList)
            lbProfileNamesClick();
    });
    connect(btnAdd, &QPushButton::clicked, this, &TLibrarySectionEditForm::btnAddClick);
    connect(btnChange, &QPushButton::clicked, this, &TLibrarySectionEditForm::btnChangeClick);
    connect(btnDelete, &QPushButton::clicked, this, &TLibrarySectionEditForm::btnDeleteClick);
    connect(btnUp, &QPushButton::clicked, this, &TLibrarySectionEditForm::btnUpClick);
    connect(btnDown, &QPushButton::clicked, this, &TLibrarySectionEditForm::btnDownClick);
    connect(EditControlFrame1->btnOk, &QPushButton::clicked, this, &TLibrarySectionEditForm::EditControlFrame1btnOkClick);
    GetBase(FHanded); // nothing handed yet: nothing to lose
}

TLibrarySectionEditForm::~TLibrarySectionEditForm() = default;

void TLibrarySectionEditForm::BuildPage(int aCode)
{
    auto *page = new QWidget(ctrlNumbers1);
    auto *group = new QGroupBox(tr("Dimensions"), page);
    auto *grid = new QGridLayout(group);
    // FPages keeps every edit of a page in column order, hidden ones too, so a field index from
    // the rules or the file picks its edit directly.
    auto &fields = FPages[std::size_t(aCode - 1)];
    const auto &columns = LibraryColumns(aCode);
    int row = 0;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        auto *edit = new TLabeledMeasureEdit(group);
        edit->setObjectName(QStringLiteral("edtDim%1_%2").arg(aCode).arg(column));
        // Angle columns take the angle measure; all others take section dimensions.
        edit->SetMeasure(columns[column].angle ? DM->mAngles : DM->mCSDimensions);
        edit->setFixedWidth(NumberEditWidth);
        edit->OnGetNumberError = [this](QObject *sender, bool &reset) { GetNumberError(sender, reset); };
        fields.push_back(edit);
        if (columns[column].label.isEmpty()) {
            // A column the file keeps but the form does not show.
            edit->setVisible(false);
            continue;
        }
        // Only shown columns take a grid row, so row counts labels, not columns: type 3's twelve
        // columns fill eleven rows.
        grid->addWidget(SignLabel(columns[column].label, group), row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    }
    // An empty third column of UnitLabelRoom width, matching the spacing after the coating edit.
    grid->setColumnMinimumWidth(2, UnitLabelRoom);
    // The stretch below the last row keeps the fields at the top of the group.
    grid->setRowStretch(row, 1);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    // Tab order follows the columns.
    for (std::size_t i = 1; i < fields.size(); ++i)
        setTabOrder(fields[i - 1], fields[i]);
    ctrlNumbers1->addWidget(page);
}

TLabeledMeasureEdit *TLibrarySectionEditForm::DimensionEditByIndex(int aIndex) const
{
    // Null while no code 1..6 is loaded, or for an index past the page's fields.
    if (ProfileType < 1 || ProfileType > 6)
        return nullptr;
    const auto &fields = FPages[std::size_t(ProfileType - 1)];
    return aIndex >= 0 && std::size_t(aIndex) < fields.size() ? fields[std::size_t(aIndex)] : nullptr;
}

void TLibrarySectionEditForm::SetBase(const TSectionBase &aBase)
{
    Balloons->Clear();
    ProfileType = aBase.ProfileType;
    // nFields is the column count of the code; it bounds every loop over row values and the copy
    // in GetBase.
    nFields = ColumnsOfType(ProfileType);
    FProfile = TProfile{};
    // FProfile keeps the profile type that this code maps to and, on Save, the coating.
    FProfile.ProfileType = ProfileTypeOfLibraryCode(ProfileType);
    if (ProfileType >= 1 && ProfileType <= 6)
        ctrlNumbers1->setCurrentIndex(ProfileType - 1);
    edtProfileType->setText(ProfileTypeCaption(ProfileType));
    edtBaseName->setText(aBase.BaseName);
    LoadProfilePicture();

    // The list is refilled with the row signal muted, so clearing and adding rows pushes nothing
    // into the edits.
    FUpdatingList = true;
    lbProfileNames->clear();
    ClearDimensionEdits();
    // The edits start at 0, so no values of an earlier library show until a row is picked.
    edtTcoat->SetNumber(0.0);
    edtProfileName->clear();
    // Library rows are 1-based with index 0 unused, and rows past Dim or past the name list are
    // not loaded: Dim 3 with five names loads rows 1..3.
    for (int i = 1; i <= aBase.Dim && std::size_t(i) < aBase.ProfileName.size(); ++i) {
        auto *entry = new TProfileObject(aBase.ProfileName[std::size_t(i)]);
        if (std::size_t(i) < aBase.DimensionMass.size()) {
            const auto &row = aBase.DimensionMass[std::size_t(i)];
            // Values are copied up to the shorter of the file row and the entry, so a short file
            // row leaves the rest at the entry's start values.
            for (std::size_t k = 0; k < row.size() && k < entry->Data.Mass.size(); ++k)
                entry->Data.Mass[k] = row[k];
        }
        if (std::size_t(i) < aBase.LineAsRead.size())
            entry->Data.LineAsRead = aBase.LineAsRead[std::size_t(i)];
        lbProfileNames->addItem(entry);
    }
    FUpdatingList = false;
    SetTextFromStart(edtComment, aBase.Comment);
    edtTcoat->SetNumber(aBase.tco);
    // FHanded takes the library and is then passed through GetBase, so it holds exactly what the
    // form gives back, such as rows cut to nFields values; Modified then differs only after an
    // edit.
    FHanded = aBase;
    GetBase(FHanded);
}

QStringList TLibrarySectionEditForm::ProfilesOutsideLimitsLines() const
{
    // Plain text: the notation of a label or bound ("b.f1", "b.1./4") as read.
    const auto plain = [](QString aNotation) {
        // Dots and carets are dropped: "b.f1" becomes "bf1".
        return aNotation.remove(QLatin1Char('.')).remove(QLatin1Char('^'));
    };
    QStringList lines;
    const auto &columns = LibraryColumns(ProfileType);
    // The failures come from the library as handed, not from the edits, so the lines name profiles
    // that were read outside the limits.
    for (const TProfileOutsideLimits &profile : ProfilesOutsideLimits(FHanded)) {
        for (const TDimensionFailure &f : profile.failures) {
            TLabeledMeasureEdit *edit = DimensionEditByIndex(f.field);
            // For a field index past the columns, the field text is empty.
            const QString field = std::size_t(f.field) < columns.size() ? plain(columns[std::size_t(f.field)].label)
                                                                        : QString();
            TDimensionFailure shown = f;
            shown.lowerText = plain(f.lowerText);
            shown.upperText = plain(f.upperText);
            // One line per failure: the profile name, the field label and the message for that
            // failure.
            lines << tr("%1: %2: %3").arg(profile.name, field, DimensionFailureMessage(edit, shown));
        }
    }
    return lines;
}

void TLibrarySectionEditForm::NameProfilesOutsideLimits()
{
    const QStringList lines = ProfilesOutsideLimitsLines();
    // Nothing is shown when every profile lies within the limits.
    if (!lines.isEmpty())
        ShowInfoMessage(this, tr("Warning"),
                        tr("Profiles outside the limits of their type (kept as read until you edit or delete them):"),
                        lines, false);
}

void TLibrarySectionEditForm::GetBase(TSectionBase &aBase) const
{
    // Rows are written 1-based with index 0 left empty, as SetBase reads them.
    aBase.Dim = lbProfileNames->count();
    aBase.ProfileName.assign(std::size_t(aBase.Dim + 1), QString());
    aBase.DimensionMass.assign(std::size_t(aBase.Dim + 1), {});
    aBase.LineAsRead.assign(std::size_t(aBase.Dim + 1), QString());
    for (int i = 1; i <= aBase.Dim; ++i) {
        const auto *entry = static_cast<const TProfileObject *>(lbProfileNames->item(i - 1));
        aBase.ProfileName[std::size_t(i)] = entry->Data.Name;
        // Only the first nFields values of each row are kept, so each entry's Mass must hold at
        // least that many.
        aBase.DimensionMass[std::size_t(i)].assign(entry->Data.Mass.begin(), entry->Data.Mass.begin() + nFields);
        aBase.LineAsRead[std::size_t(i)] = entry->Data.LineAsRead;
    }
    aBase.Comment = edtComment->text();
    // Number can throw on text that is no number; Modified catches that.
    aBase.tco = edtTcoat->Number();
}

void TLibrarySectionEditForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The first row is selected with the signal muted and then shown, so the edits hold it when
    // the dialog opens.
    if (lbProfileNames->count() > 0) {
        SelectRow(0);
        ShowProfileRow();
    }
    edtProfileName->setFocus();
}

void TLibrarySectionEditForm::GetNumberError(QObject *sender, bool &Reset)
{
    Q_UNUSED(Reset);
    // The sender is the edit that rejected its text; focus goes back to it.
    if (auto *edit = qobject_cast<QWidget *>(sender))
        edit->setFocus();
}

TProfileObject *TLibrarySectionEditForm::SelectedEntry() const
{
    return static_cast<TProfileObject *>(lbProfileNames->currentItem());
}

void TLibrarySectionEditForm::SelectRow(int aRow)
{
    FUpdatingList = true;
    // The row changes with the signal muted; callers show the row themselves when they need to.
    lbProfileNames->setCurrentRow(aRow);
    FUpdatingList = false;
}

void TLibrarySectionEditForm::lbProfileNamesClick()
{
    // With no current row, the edits keep what they hold.
    if (SelectedEntry())
        ShowProfileRow();
}

void TLibrarySectionEditForm::ShowProfileRow()
{
    // Old notes go first, so none stays beside values of another row.
    Balloons->Clear();
    const TProfileObject *entry = SelectedEntry();
    if (!entry)
        return;
    edtProfileName->setText(entry->Data.Name);
    // Needs a code 1..6 loaded, so that the page holds nFields edits.
    for (int i = 0; i < nFields; ++i)
        DimensionEditByIndex(i)->SetNumber(entry->Data.Mass[std::size_t(i)]);
}

void TLibrarySectionEditForm::StoreProfileRow(TProfileObject *aEntry)
{
    // The list text is not changed here; Apply sets it afterwards.
    aEntry->Data.Name = edtProfileName->text();
    for (int i = 0; i < nFields; ++i)
        aEntry->Data.Mass[std::size_t(i)] = DimensionEditByIndex(i)->Number();
}

void TLibrarySectionEditForm::ClearDimensionEdits()
{
    // Every page is zeroed, not only the current one.
    for (const auto &page : FPages)
        for (TLabeledMeasureEdit *edit : page)
            edit->SetNumber(0.0);
}

void TLibrarySectionEditForm::LoadProfilePicture()
{
    const QImage picture = ProgramPicture(ProfilePictureName(1, ProfileType));
    // An empty image clears the label; otherwise the picture is scaled to the label, keeping its
    // proportions.
    if (picture.isNull())
        imgProfilePicture->clear();
    else
        imgProfilePicture->setPixmap(QPixmap::fromImage(picture).scaled(
            imgProfilePicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

bool TLibrarySectionEditForm::ValidateDimensions()
{
    Balloons->Clear();
    // The rules of FProfile's type, the one SetBase mapped from the code, are checked against the
    // current page; a field whose text is no number is handed over as no value.
    const auto failures = CheckDimensions(FProfile.ProfileType, TDimensionRuleSet::LibraryEditor,
                                          [this](int field) -> std::optional<double> {
                                              try {
                                                  return DimensionEditByIndex(field)->Number();
                                              } catch (const std::exception &) {
                                                  return std::nullopt;
                                              }
                                          });
    // Each failure puts a note on its edit; focus then goes to the first note and the form beeps.
    for (const TDimensionFailure &f : failures)
        Balloons->AddDimensionFailure(DimensionEditByIndex(f.field), f);
    if (failures.empty())
        return true;
    Balloons->SetFocusToFirst();
    QApplication::beep();
    return false;
}

bool TLibrarySectionEditForm::ValidateBeforeSave()
{
    Balloons->Clear();
    // Checked first, so the coating is not looked at for an empty list.
    if (lbProfileNames->count() == 0) {
        // A library of no profiles is not written: the form says so.
        Balloons->Add(edtProfileName, tr("The library has no profiles. Add a profile before saving"), false);
        Balloons->SetFocusToFirst();
        QApplication::beep();
        return false;
    }
    // The coating must lie between 0 and MaxCoatingThickness.
    if (Balloons->Check(edtTcoat, 0.0, MaxCoatingThickness))
        return true;
    edtTcoat->setFocus();
    QApplication::beep();
    return false;
}

bool TLibrarySectionEditForm::NameTaken(const QString &aName, const TProfileObject *aEntry) const
{
    for (int i = 0; i < lbProfileNames->count(); ++i) {
        const auto *other = static_cast<const TProfileObject *>(lbProfileNames->item(i));
        // Names must match exactly, letter case counted; aEntry itself is skipped.
        if (other != aEntry && other->Data.Name == aName)
            return true;
    }
    return false;
}

bool TLibrarySectionEditForm::RefuseTakenName(const TProfileObject *aEntry)
{
    const QString name = edtProfileName->text();
    // Renaming a profile to its own name (also one of twins that a file
    // already holds) is no new twin.
    if ((aEntry && aEntry->Data.Name == name) || !NameTaken(name, aEntry))
        return false;
    Balloons->Clear();
    // Plain text: a name such as "C100.15" is no sub/superscript notation.
    Balloons->Add(edtProfileName, tr("The library already holds a profile named %1").arg(name), false);
    Balloons->SetFocusToFirst();
    QApplication::beep();
    return true;
}

void TLibrarySectionEditForm::btnAddClick()
{
    // An empty name is ignored without a note; the name is checked before the dimensions.
    if (edtProfileName->text().isEmpty() || RefuseTakenName(nullptr) || !ValidateDimensions())
        return;
    auto *entry = new TProfileObject(edtProfileName->text());
    // The new row goes right after the selected one, or at the end when none is selected: with
    // rows 0..4 and row 1 selected, it lands at 2.
    const int row = lbProfileNames->currentRow() >= 0 ? lbProfileNames->currentRow() + 1 : lbProfileNames->count();
    FUpdatingList = true;
    lbProfileNames->insertItem(row, entry);
    // Selecting it with the signal muted keeps the edits as typed; StoreProfileRow then copies
    // them into the new entry.
    lbProfileNames->setCurrentRow(row);
    FUpdatingList = false;
    StoreProfileRow(entry);
    edtProfileName->setFocus();
}

void TLibrarySectionEditForm::btnChangeClick()
{
    TProfileObject *entry = SelectedEntry();
    // With nothing selected, Apply acts as Add.
    if (!entry) {
        btnAddClick();
        return;
    }
    // An empty name would come back from the file as two quote characters.
    if (edtProfileName->text().isEmpty() || RefuseTakenName(entry) || !ValidateDimensions())
        return;
    StoreProfileRow(entry);
    // Only now does the list show the new name.
    entry->setText(entry->Data.Name);
    lbProfileNames->setFocus();
}

void TLibrarySectionEditForm::btnDeleteClick()
{
    const int row = lbProfileNames->currentRow();
    if (row < 0)
        return;
    FUpdatingList = true;
    // takeItem removes the row from the list, and delete then frees it.
    delete lbProfileNames->takeItem(row);
    FUpdatingList = false;
    if (lbProfileNames->count() > 0) {
        // The same index stays selected, or the last row when the deleted row was last: deleting
        // row 4 of rows 0..4 selects row 3; an emptied list leaves the edits as they were.
        SelectRow(std::min(row, lbProfileNames->count() - 1));
        ShowProfileRow();
    }
}

void TLibrarySectionEditForm::btnUpClick()
{
    const int row = lbProfileNames->currentRow();
    // Row 0 cannot move up, and -1 means no selection.
    if (row <= 0)
        return;
    FUpdatingList = true;
    QListWidgetItem *item = lbProfileNames->takeItem(row);
    lbProfileNames->insertItem(row - 1, item);
    // The moved row stays current; the signal is muted since the same entry is still shown.
    lbProfileNames->setCurrentRow(row - 1);
    FUpdatingList = false;
}

void TLibrarySectionEditForm::btnDownClick()
{
    const int row = lbProfileNames->currentRow();
    // Neither the last row nor an unselected list moves: with 5 rows, row 4 stays put.
    if (row < 0 || row >= lbProfileNames->count() - 1)
        return;
    FUpdatingList = true;
    QListWidgetItem *item = lbProfileNames->takeItem(row);
    lbProfileNames->insertItem(row + 1, item);
    lbProfileNames->setCurrentRow(row + 1);
    FUpdatingList = false;
}

bool TLibrarySectionEditForm::Modified() const
{
    // A copy of FHanded is filled from the form, so fields that GetBase does not touch keep their
    // handed values and do not count.
    TSectionBase now = FHanded;
    try {
        GetBase(now);
    } catch (const std::exception &) {
        return true; // a coating that is no number was typed
    }
    // The lines as read are not compared.
    return now.Dim != FHanded.Dim || now.ProfileName != FHanded.ProfileName ||
           now.DimensionMass != FHanded.DimensionMass || now.Comment != FHanded.Comment || now.tco != FHanded.tco;
}

void TLibrarySectionEditForm::reject()
{
    // Yes saves, No discards, and Cancel or closing the question keeps the dialog open.
    if (Modified()) {
        MessageRequest question;
        question.text = tr("The library has been changed. Save the changes?");
        question.icon = MsgIcon::Question;
        question.buttons = mbYes | mbNo | mbCancel;
        question.defaultButton = mbYes;
        switch (Messages().show(question)) {
        case MsgResult::Yes:
            EditControlFrame1btnOkClick(); // closes only when its checks pass
            return;
        case MsgResult::No:
            break;
        default:
            return; // the edits stay
        }
    }
    QDialog::reject();
}

void TLibrarySectionEditForm::EditControlFrame1btnOkClick()
{
    if (!ValidateBeforeSave())
        return;
    // The coating goes into FProfile, and the dialog is accepted, only after the checks pass.
    FProfile.Tcoat = edtTcoat->Number();
    accept();
}
