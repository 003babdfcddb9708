/*
 * Runs the Profile Selection dialog, which has two ways to set a profile. In the first, the user
 * picks a profile type, then a base of the section library, then a profile row, and the library
 * values fill the active dimension page. In the second, Edit unlocks the edits so the dimensions
 * are keyed in. Each step of the cascade clears the steps below it and, unless hasProgramEvent
 * marks a change made by code, selects the first entry below. SetProfile runs Init (library load,
 * type list) and then drives the same handlers to restore a stored profile. OK validates the
 * active page, copies the edits into FProfile and accepts, and done clears the library and hasInit
 * again.
 */
#include "SelectProfileForm.h"

#include <cmath>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "DimensionPages.h"
#include "MeasureField.h"
#include "ProfileTypeCodes.h"
#include "SelectionPictures.h"
#include "files/LoadErrors.h"
#include "files/SectionLibrary.h"
#include "model/CurrentProfileWork.h"
#include "model/DimensionRules.h"
#include "model/NumberText.h"
#include "model/ProgramState.h"
#include "model/UnitsDataModule.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/CheckNumberHelper.h"
#include "widgets/HelpKeywords.h"
#include "widgets/InfoMessageForm.h"
#include "widgets/MessageBoxes.h"
#include "widgets/TextFromStart.h"
#include "widgets/ScrollPage.h"


TSelectProfileForm::TSelectProfileForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SelectProfileForm"));
    setWindowTitle(tr("Profile Selection"));
    SetHelpKeyword(this, QStringLiteral("SelectProfileForm"));
    Balloons = new TCheckNumberHelper(this);

    // Group "Section Library".
    auto *library = new QGroupBox(tr("Section Library"), this);
    btnSingle = new QToolButton(library);
    btnSingle->setText(tr("Single"));
    btnSingle->setToolTip(tr("Single (Ctrl-1)"));
    btnDouble = new QToolButton(library);
    btnDouble->setText(tr("Double"));
    btnDouble->setToolTip(tr("Double (Ctrl-2)"));
    auto *group = new QButtonGroup(this);
    // The QButtonGroup is exclusive by default, so checking one of Single or Double unchecks the
    // other.
    for (QToolButton *b : {btnSingle, btnDouble}) {
        b->setCheckable(true);
        group->addButton(b);
    }
    btnSingle->setChecked(true);
    cbProfileTypes = new QComboBox(library);
    lbBases = new QComboBox(library);
    lbBases->setMinimumWidth(220);
    auto *libraryGrid = new QGridLayout(library);
    auto *singleDouble = new QHBoxLayout;
    singleDouble->addWidget(btnSingle);
    singleDouble->addWidget(btnDouble);
    singleDouble->addStretch();
    libraryGrid->addLayout(singleDouble, 0, 0, 1, 2);
    auto *typeLabel = new QLabel(tr("Profile &Type"), library);
    typeLabel->setBuddy(cbProfileTypes);
    libraryGrid->addWidget(typeLabel, 1, 0);
    libraryGrid->addWidget(cbProfileTypes, 1, 1);
    auto *baseLabel = new QLabel(tr("Profile &Base"), library);
    baseLabel->setBuddy(lbBases);
    libraryGrid->addWidget(baseLabel, 2, 0);
    libraryGrid->addWidget(lbBases, 2, 1);

    // Group "Section".
    auto *section = new QGroupBox(tr("Section"), this);
    lbProfileNames = new QListWidget(section);
    lbProfileNames->setMinimumWidth(140);
    btnEdit = new QPushButton(tr("&Edit"), section);
    ctrlNumbersGroup = new QStackedWidget(section);
    ctrlNumbers1 = new QStackedWidget(ctrlNumbersGroup);
    ctrlNumbers2 = new QStackedWidget(ctrlNumbersGroup);
    ctrlNumbersGroup->addWidget(ctrlNumbers1);
    ctrlNumbersGroup->addWidget(ctrlNumbers2);
    // Each stack gets one page per code from 0 to 6, so a stack's page index equals the type code.
    // Init shows page 0 before any type is chosen, and cbProfileTypesClick later sets the index to
    // the chosen code.
    for (int code = 0; code <= 6; ++code) {
        ctrlNumbers1->addWidget(BuildDimensionPage(1, code));
        ctrlNumbers2->addWidget(BuildDimensionPage(2, code));
    }
    imgProfilePicture = new QLabel(section);
    imgProfilePicture->setFixedSize(ProfileSketchSize); // the whole sketch with its dimension marks
    imgProfilePicture->setAlignment(Qt::AlignCenter);
    edtProfileName = new QLineEdit(section);
    auto *extras = new QGridLayout;
    edtTcoat = AddMeasureField(section, extras, 0, 0, QStringLiteral("t.coat"), DM->mCSDimensions);
    edtS = AddMeasureField(section, extras, 1, 0, QStringLiteral("S"), DM->mCSDimensions);
    auto *profiles = new QVBoxLayout;
    auto *profilesLabel = new QLabel(tr("&Profiles"), section);
    profilesLabel->setBuddy(lbProfileNames);
    profiles->addWidget(profilesLabel);
    profiles->addWidget(lbProfileNames, 1);
    profiles->addWidget(btnEdit);
    auto *picture = new QVBoxLayout;
    picture->addWidget(imgProfilePicture);
    picture->addWidget(edtProfileName);
    picture->addLayout(extras);
    picture->addStretch();
    auto *sectionRow = new QHBoxLayout(section);
    sectionRow->addLayout(profiles);
    sectionRow->addWidget(ctrlNumbersGroup, 1);
    sectionRow->addLayout(picture);

    txtComment = new QPlainTextEdit(this);
    txtComment->setReadOnly(true);
    txtComment->setFixedHeight(48);
    ButtonsFrame1 = new TButtonsFrame(this);

    auto *body = new QWidget;
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(library);
    bodyLayout->addWidget(section, 1);
    auto *commentLabel = new QLabel(tr("&Commentary"), this);
    commentLabel->setBuddy(txtComment);
    bodyLayout->addWidget(commentLabel);
    bodyLayout->addWidget(txtComment);
    auto *main = new QVBoxLayout(this);
    main->addWidget(new TScrollPage(body, this), 1);
    main->addWidget(ButtonsFrame1);

    connect(btnSingle, &QToolButton::clicked, this, &TSelectProfileForm::btnSingleClick);
    // Both buttons share one handler, which reads btnDouble's checked state rather than the
    // sender.
    connect(btnDouble, &QToolButton::clicked, this, &TSelectProfileForm::btnSingleClick);
    connect(cbProfileTypes, &QComboBox::activated, this, &TSelectProfileForm::cbProfileTypesClick);
    connect(lbBases, &QComboBox::activated, this, &TSelectProfileForm::lbBasesClick);
    // currentRowChanged also fires on clear() and setCurrentRow() made by code. FListChanging is
    // raised around those calls, so only the user's own row changes reach lbProfileNamesClick.
    connect(lbProfileNames, &QListWidget::currentRowChanged, this, [this] {
        if (!FListChanging)
            lbProfileNamesClick();
    });
    connect(btnEdit, &QPushButton::clicked, this, &TSelectProfileForm::btnEditClick);
    connect(ButtonsFrame1->btnOk, &QPushButton::clicked, this, &TSelectProfileForm::btnOkClick);

    // The form sees Ctrl+1 and Ctrl+2 before its controls do.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    FitWindowToScreen(this);
}

TSelectProfileForm::~TSelectProfileForm()
{
    // The library is cleared here only while it is loaded: done() has already cleared it and reset
    // hasInit when the dialog was closed.
    if (hasInit)
        ClearSectionBases();
}

// Builds one page from DimensionPageEdits. Each edit carries two properties: "column", the index
// into a library row in DimensionMass, and "field", the index into FProfile.data. A spec with an
// empty label still gets an edit, kept out of the grid and hidden, so it is read and written like
// the others but never seen. Only labelled edits advance the grid row.
QWidget *TSelectProfileForm::BuildDimensionPage(int aSingleDouble, int aCode)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *box = new QGroupBox(tr("Dimensions"), page);
    layout->addWidget(box);
    auto *grid = new QGridLayout(box);
    if (aSingleDouble == 2 && aCode == 5) {
        auto *note = new QLabel(tr("Double Z-sections are not calculated."), box);
        note->setWordWrap(true);
        grid->addWidget(note, 0, 0);
    }
    int row = 0;
    for (const TDimensionEditSpec &spec : DimensionPageEdits(aSingleDouble, aCode)) {
        const QString label = QString::fromUtf8(spec.label);
        TLabeledMeasureEdit *edit = AddMeasureField(box, label.isEmpty() ? nullptr : grid, row, 0, label,
                                                    spec.angle ? DM->mAngles : DM->mCSDimensions);
        edit->setProperty("column", spec.column);
        edit->setProperty("field", spec.field);
        if (label.isEmpty())
            edit->hide();
        else
            ++row;
        // FPageEdits is indexed [single/double − 1][code], the same order as the two stacks and
        // their pages.
        FPageEdits[std::size_t(aSingleDouble - 1)][std::size_t(aCode)].push_back(edit);
    }
    layout->addStretch();
    return page;
}

const std::vector<TLabeledMeasureEdit *> &TSelectProfileForm::ActiveDimensionEdits() const
{
    const auto *pages = FSingleDouble == 2 ? ctrlNumbers2 : ctrlNumbers1;
    // The clamp covers a stack with no current page: currentIndex −1 falls back to page 0.
    return FPageEdits[FSingleDouble == 2 ? 1 : 0][std::size_t(std::clamp(pages->currentIndex(), 0, 6))];
}

TLabeledMeasureEdit *TSelectProfileForm::DimensionEditByIndex(int aIndex) const
{
    // Scans every edit without stopping, so if two edits share a field index the last one is
    // returned. A missing field gives nullptr, which ValidateDimensions turns into an absent
    // value.
    TLabeledMeasureEdit *found = nullptr;
    for (TLabeledMeasureEdit *e : ActiveDimensionEdits())
        if (e->property("field").toInt() == aIndex)
            found = e;
    return found;
}

void TSelectProfileForm::Init()
{
    // The flag stays raised through the whole of Init. This keeps btnSingleClick and the combo
    // handlers from showing a library profile or choosing a first entry by themselves.
    hasProgramEvent = true;
    // An empty folder means the common loader; SetLibraryFolder redirects the load.
    const bool loaded = FLibraryFolder.isEmpty() ? LoadSectionBases() : LoadSectionBasesFrom(FLibraryFolder);
    if (!loaded) {
        QStringList lines;
        TakeLoadErrors(lines);
        ShowInfoMessage(this, tr("Warning"), tr("On loaded Section Library occured follow errors:"), lines, true);
    }
    // Makes FSingleDouble and the visible stack match the checked button before the pages are
    // reset.
    btnSingleClick();
    ctrlNumbersGroup->setCurrentIndex(0);
    ctrlNumbers1->setCurrentIndex(0);
    ctrlNumbers2->setCurrentIndex(0);
    cbProfileTypes->clear();
    // Lists only the codes 1 to 6 that at least one loaded base uses and whose single form
    // ProfileTypes allows. The code is kept as item data, the value cbProfileTypesClick reads.
    for (int code = 1; code <= 6; ++code) {
        const bool present = std::any_of(SectionBases.begin(), SectionBases.end(),
                                         [code](const TSectionBase &b) { return b.ProfileType == code; });
        if (present && ProfileTypes.contains(ToProfileType(code, 1)))
            cbProfileTypes->addItem(QIcon(QPixmap::fromImage(SelectionPicture(QStringLiteral("PROFILETYPE%1").arg(code)))),
                                    ProfileTypeCaption(code), code);
    }
    // No type is left selected, so the first activation, by the user or by SetProfile, always runs
    // cbProfileTypesClick. nProfileType still holds −1, so that call never returns early.
    cbProfileTypes->setCurrentIndex(-1);
    ChangeState();
    hasInit = true;
    hasProgramEvent = false;
}

void TSelectProfileForm::ChangeState()
{
    // OK needs either a selected library row or a keyed-in profile.
    ButtonsFrame1->btnOk->setEnabled(lbProfileNames->currentRow() >= 0 || FProfile.KeyInp);
}

void TSelectProfileForm::showEvent(QShowEvent *event)
{
    if (!hasInit)
        Init();
    QDialog::showEvent(event);
    if (nProfileType != -1 && nProfile != -1)
        lbProfileNames->setFocus();
    // This runs after the list focus, so a keyed-in profile ends with focus on its first
    // dimension.
    if (FProfile.KeyInp && !ActiveDimensionEdits().empty())
        ActiveDimensionEdits().front()->setFocus();
}

void TSelectProfileForm::done(int r)
{
    // done serves both accept and reject. Clearing hasInit makes a later show or SetProfile load
    // the library again through Init.
    ClearSectionBases();
    hasInit = false;
    QDialog::done(r);
}

bool TSelectProfileForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The filter sits on every child, which the constructor set up. A key press is consumed
        // only when FormKeyDown used it; all other keys pass on unchanged.
        if (FormKeyDown(key->key(), key->modifiers()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TSelectProfileForm::FormKeyDown(int aKey, Qt::KeyboardModifiers aModifiers)
{
    // Exactly Ctrl is required, so Ctrl+Shift+1 and similar combinations are ignored.
    if (aModifiers != Qt::ControlModifier || (aKey != Qt::Key_1 && aKey != Qt::Key_2))
        return false;
    (aKey == Qt::Key_1 ? btnSingle : btnDouble)->setChecked(true);
    btnSingleClick();
    return true;
}

void TSelectProfileForm::LoadProfilePicture()
{
    imgProfilePicture->setPixmap(QPixmap::fromImage(SelectionPicture(ProfileSketchName(FSingleDouble, nProfileType))));
}

void TSelectProfileForm::btnSingleClick()
{
    FSingleDouble = btnDouble->isChecked() ? 2 : 1;
    ctrlNumbersGroup->setCurrentIndex(FSingleDouble - 1);
    // The gap S between the two profiles only applies to a double profile.
    edtS->setVisible(FSingleDouble == 2);
    // Once a type is chosen, the profile type and sketch follow the new single/double state. On a
    // user switch, a keyed profile only unlocks the newly shown page. A library profile is
    // refilled, because the double page has its own edits.
    if (nProfileType > 0) {
        FProfile.ProfileType = ToProfileType(nProfileType, FSingleDouble);
        LoadProfilePicture();
        if (!hasProgramEvent) {
            if (FProfile.KeyInp)
                EnableDimensionEdits();
            else
                ShowLibraryProfile();
        }
    }
}

void TSelectProfileForm::cbProfileTypesClick()
{
    const int code = cbProfileTypes->currentData().toInt();
    // Activating the type already shown keeps the chosen base and profile.
    if (code == nProfileType)
        return;
    nProfileType = code;
    DeselectBases();
    // nnSectionBases maps each combo position to a SectionBases index. For example, bases of types
    // 1, 2, 1 with code 1 give two entries that map to indices 0 and 2.
    nnSectionBases.clear();
    for (std::size_t i = 0; i < SectionBases.size(); ++i)
        if (SectionBases[i].ProfileType == code) {
            lbBases->addItem(SectionBases[i].BaseName);
            nnSectionBases.push_back(int(i));
        }
    lbBases->setCurrentIndex(-1);
    FProfile.ProfileType = ToProfileType(code, FSingleDouble);
    // Both stacks follow the code, so a later switch between single and double lands on the same
    // type's page.
    ctrlNumbers1->setCurrentIndex(code);
    ctrlNumbers2->setCurrentIndex(code);
    LoadProfilePicture();
    // Only a change made by the user selects the first base; SetProfile chooses the base itself.
    if (!hasProgramEvent && lbBases->count() > 0) {
        lbBases->setCurrentIndex(0);
        lbBasesClick();
    }
}

void TSelectProfileForm::lbBasesClick()
{
    const int position = lbBases->currentIndex();
    // Position −1 (nothing chosen) or a position past the mapping is ignored, as is activating the
    // base already loaded.
    if (position < 0 || position >= int(nnSectionBases.size()))
        return;
    const int base = nnSectionBases[std::size_t(position)];
    if (base == nBase)
        return;
    nBase = base;
    DeselectProfiles();
    const TSectionBase &b = SectionBases[std::size_t(base)];
    {
        const QScopedValueRollback guard(FListChanging, true);
        // Profile names are 1-based: list row r holds ProfileName[r+1] and entry 0 is skipped. The
        // loop stops at Dim or at the end of the vector, whichever comes first.
        for (int k = 1; k <= b.Dim && k < int(b.ProfileName.size()); ++k)
            lbProfileNames->addItem(b.ProfileName[std::size_t(k)]);
        lbProfileNames->setCurrentRow(-1);
    }
    txtComment->setPlainText(b.Comment);
    // The coating thickness comes from the base, not from the profile row.
    edtTcoat->SetNumber(b.tco);
    FProfile.BaseName = b.BaseName;
    if (!hasProgramEvent && lbProfileNames->count() > 0)
        SelectProfileRow(0);
}

void TSelectProfileForm::SelectProfileRow(int aRow)
{
    {
        // The row is set quietly and the handler is then called once directly, so it runs exactly
        // once whatever signals setCurrentRow emits.
        const QScopedValueRollback guard(FListChanging, true);
        lbProfileNames->setCurrentRow(aRow);
    }
    lbProfileNamesClick();
}

void TSelectProfileForm::lbProfileNamesClick()
{
    const int position = lbProfileNames->currentRow();
    // nProfile is the row plus one, matching the 1-based rows of DimensionMass. Picking the same
    // row again does nothing.
    if (position < 0 || position + 1 == nProfile)
        return;
    nProfile = position + 1;
    FProfile.ProfileName = lbProfileNames->item(position)->text();
    ShowLibraryProfile();
    // Choosing a library row ends keyed input. ShowLibraryProfile has already locked the edits.
    FProfile.KeyInp = false;
    ChangeState();
}

void TSelectProfileForm::DeselectBases()
{
    lbBases->clear();
    DeselectProfiles();
    nBase = -1;
}

void TSelectProfileForm::DeselectProfiles()
{
    {
        const QScopedValueRollback guard(FListChanging, true);
        // Clearing the list quietly keeps currentRowChanged(−1) from reaching the handler.
        // ClearDimensionEdits below then zeroes the active page.
        lbProfileNames->clear();
    }
    txtComment->clear();
    ClearDimensionEdits();
    nProfile = -1;
    ChangeState();
}

void TSelectProfileForm::btnEditClick()
{
    // The values shown stay as the starting point for keyed input.
    EnableDimensionEdits();
    FProfile.KeyInp = true;
    edtProfileName->setEnabled(true);
    edtProfileName->clear();
    // With nProfile at −1, clicking the previous row again reloads its library values instead of
    // being ignored.
    nProfile = -1;
    {
        const QScopedValueRollback guard(FListChanging, true);
        lbProfileNames->setCurrentRow(-1);
        lbProfileNames->clearSelection();
    }
    ChangeState();
}

void TSelectProfileForm::btnOkClick()
{
    // On failure the dialog stays open, with balloons at the edits out of range.
    if (!ValidateDimensions())
        return;
    ReadDimensionEdits();
    accept();
}

void TSelectProfileForm::ShowLibraryProfile()
{
    // Needs a loaded base and a profile, and the row must exist in DimensionMass.
    if (nBase < 0 || nProfile < 1)
        return;
    const TSectionBase &b = SectionBases[std::size_t(nBase)];
    if (nProfile >= int(b.DimensionMass.size()))
        return;
    const std::vector<double> &row = b.DimensionMass[std::size_t(nProfile)];
    for (TLabeledMeasureEdit *e : ActiveDimensionEdits()) {
        const int column = e->property("column").toInt();
        // Each edit takes the value at its column. A column past the row's end shows 0; for
        // example, column 4 of a 3-value row gives 0.0. The edits are locked because library
        // values are fixed.
        e->SetNumber(column < int(row.size()) ? row[std::size_t(column)] : 0.0);
        e->setEnabled(false);
    }
    edtTcoat->SetNumber(b.tco);
    edtTcoat->setEnabled(false);
    // The name shown is profile and base joined by a space.
    SetTextFromStart(edtProfileName, FProfile.ProfileName + QLatin1Char(' ') + FProfile.BaseName);
    edtProfileName->setEnabled(false);
}

void TSelectProfileForm::ShowKeyedProfile()
{
    for (TLabeledMeasureEdit *e : ActiveDimensionEdits()) {
        // Keyed values come from FProfile.data by each edit's field index, and the edits stay
        // editable.
        e->SetNumber(FProfile.data[e->property("field").toInt()]);
        e->setEnabled(true);
    }
    edtS->SetNumber(FProfile.S);
    edtTcoat->SetNumber(FProfile.Tcoat);
    edtTcoat->setEnabled(true);
    SetTextFromStart(edtProfileName, FProfile.ProfileName);
    edtProfileName->setEnabled(true);
}

void TSelectProfileForm::EnableDimensionEdits()
{
    for (TLabeledMeasureEdit *e : ActiveDimensionEdits())
        e->setEnabled(true);
    edtTcoat->setEnabled(true);
}

void TSelectProfileForm::ClearDimensionEdits()
{
    // Only the active page is zeroed; pages not shown keep their values.
    for (TLabeledMeasureEdit *e : ActiveDimensionEdits()) {
        e->SetNumber(0);
        e->setEnabled(false);
    }
    edtTcoat->SetNumber(0);
    edtS->SetNumber(0);
    edtProfileName->clear();
}

void TSelectProfileForm::ReadDimensionEdits()
{
    FProfile.SingleDouble = std::int16_t(FSingleDouble);
    // Writes just the fields of the active page, so other entries of FProfile.data keep what they
    // held.
    for (TLabeledMeasureEdit *e : ActiveDimensionEdits())
        FProfile.data[e->property("field").toInt()] = e->Number();
    FProfile.S = edtS->Number();
    FProfile.Tcoat = edtTcoat->Number();
}

bool TSelectProfileForm::ValidateDimensions()
{
    Balloons->Clear();
    // Returns no value when the edit is missing or its text fails to convert (Number throws).
    // CheckProfileRules then receives an empty optional instead of an exception.
    const auto number = [](TLabeledMeasureEdit *edit) -> std::optional<double> {
        if (!edit)
            return std::nullopt;
        try {
            return edit->Number();
        } catch (const std::exception &) {
            return std::nullopt;
        }
    };
    const auto read = [&](int field) { return number(DimensionEditByIndex(field)); };
    // The same rules read a stored favourite profile at start-up.
    const bool isDouble = FSingleDouble == 2;
    const TProfileRuleFailures failures =
        CheckProfileRules(FProfile.ProfileType, isDouble, number(edtTcoat), number(edtS), read);
    const auto addRange = [this](TLabeledMeasureEdit *edit, double lower, double upper) {
        // A rule failure on the coating or the gap becomes a balloon with the allowed range from 0
        // to the limit.
        Balloons->Add(edit, lower, upper, RangeBoundText(edit, lower, {}), RangeBoundText(edit, upper, {}));
    };
    if (failures.coating)
        addRange(edtTcoat, 0.0, MaxCoatingThickness);
    for (const TDimensionFailure &f : failures.dimensions)
        if (TLabeledMeasureEdit *edit = DimensionEditByIndex(f.field))
            Balloons->AddDimensionFailure(edit, f);
    if (failures.gap)
        addRange(edtS, 0.0, MaxDoubleProfileGap);
    if (Balloons->isEmpty())
        return true;
    // Beeps when a balloon could take the focus; otherwise it falls back to a message.
    if (Balloons->SetFocusToFirst())
        QApplication::beep();
    else
        ShowMessage(tr("Any fields is not in range"));
    return false;
}

void TSelectProfileForm::SetProfile(const TProfile &AProfile, TProfileTypes AProfileTypes)
{
    // An empty set of types means LibraryProfileTypes.
    ProfileTypes = AProfileTypes == TProfileTypes{} ? LibraryProfileTypes : AProfileTypes;
    if (!hasInit)
        Init();
    hasProgramEvent = true;
    // Every return below goes through finish, so hasProgramEvent never stays raised after
    // SetProfile.
    const auto finish = [this] { hasProgramEvent = false; };

    FProfile = AProfile;
    FSingleDouble = SingleDoubleOf(AProfile.ProfileType);
    (FSingleDouble == 2 ? btnDouble : btnSingle)->setChecked(true);
    btnSingleClick();

    // The type combo stores library codes, so the profile type is mapped before the search. A type
    // the combo lacks leaves a library profile unshown.
    const int typeItem = cbProfileTypes->findData(LibraryTypeCode(AProfile.ProfileType));
    if (typeItem < 0) {
        // A keyed-in profile of a type that the library lacks still shows its
        // own dimensions, so that they are seen and checked.
        if (FProfile.KeyInp) {
            ctrlNumbers1->setCurrentIndex(LibraryTypeCode(AProfile.ProfileType));
            ctrlNumbers2->setCurrentIndex(LibraryTypeCode(AProfile.ProfileType));
            ShowKeyedProfile();
            ChangeState();
        }
        return finish();
    }
    cbProfileTypes->setCurrentIndex(typeItem);
    cbProfileTypesClick();

    // The base is matched by exact, case-sensitive name. A library profile whose base is missing
    // stops after the type. A keyed profile goes on and shows its own values.
    const int baseItem = lbBases->findText(FProfile.BaseName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (baseItem >= 0) {
        lbBases->setCurrentIndex(baseItem);
        lbBasesClick();
    } else if (!FProfile.KeyInp) {
        return finish();
    }

    if (FProfile.KeyInp) {
        ShowKeyedProfile();
    } else {
        const auto rows = lbProfileNames->findItems(FProfile.ProfileName, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!rows.isEmpty())
            SelectProfileRow(lbProfileNames->row(rows.front()));
        lbProfileNames->setFocus();
    }
    // Set last, because lbBasesClick clears the dimension edits (edtS to 0 among them) through
    // DeselectProfiles.
    edtS->SetNumber(FProfile.S);
    ChangeState();
    finish();
}

void TSelectProfileForm::GetProfile(TProfile &AProfile)
{
    // Reads the edits again so the result matches what is shown, even when OK did not run. A
    // library profile keeps the name taken from the list.
    ReadDimensionEdits();
    if (FProfile.KeyInp)
        FProfile.ProfileName = edtProfileName->text();
    AProfile = FProfile;
    NormalizeProfile(AProfile);
}

void TakeSelectedProfile(TSelectProfileForm &aForm)
{
    aForm.GetProfile(CurrentProfile);
    ApplyCurrentProfile();
}

bool SelectCurrentProfile(TProfileTypes aProfileTypes)
{
    // The dialog lives on the stack with the active window as parent. SetProfile must come before
    // exec, since it loads the library and fills the lists.
    TSelectProfileForm form(QApplication::activeWindow());
    form.SetProfile(CurrentProfile, aProfileTypes);
    if (form.exec() != QDialog::Accepted)
        return false;
    TakeSelectedProfile(form);
    return true;
}
