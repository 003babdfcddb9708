/*
 * Runs the main window of the library editor. The tree lists every loaded section library, and
 * each action runs the name dialog, the edit dialog or both through RunModal, writes or removes
 * the file, and then reloads the list. Each tree item stores in Qt::UserRole its index into
 * SectionBases, which is how a selection maps back to a record. InitLibraryList reloads
 * SectionBases, so callers keep a file name or a row position to reselect afterwards instead of
 * relying on indices or references taken before it. Each name dialog loops until its entry passes
 * every check or the user cancels.
 */
#include "LibrarySectionMainForm.h"

#include <algorithm>
#include <numeric>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QTreeWidget>

#include "section/Pictures.h"
#include "LibraryEditFrame.h"
#include "LibraryFiles.h"
#include "LibrarySectionEditForm.h"
#include "LibrarySectionNameForm.h"
#include "ModalRunner.h"
#include "files/CommonSettings.h"
#include "files/Folders.h"
#include "files/LoadErrors.h"
#include "files/SectionLibraryWriter.h"
#include "model/Errors.h"
#include "model/ProgramState.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/HelpModule.h"
#include "widgets/InfoMessageForm.h"
#include "widgets/MessageBoxes.h"

namespace {

// The type codes offered in the type combo; the combo index is the code minus 1.
constexpr int ProfileTypeCodes = 6;
// The tree column that shows base.Dim, right-aligned.
constexpr int SizeColumn = 3;

// completeBaseName drops the folder and only the last suffix, so "a.b.c" gives "a.b".
QString WithoutExtension(const QString &aFileName) { return QFileInfo(aFileName).completeBaseName(); }

// Sorting comes before removeDuplicates, which keeps the first of each run; names that differ only
// in letter case both stay, as separate choices.
QStringList SortedUnique(QStringList aList)
{
    aList.sort(Qt::CaseSensitive);
    aList.removeDuplicates();
    return aList;
}

} // namespace

TLibrarySectionMainForm::TLibrarySectionMainForm(QWidget *parent) : QMainWindow(parent)
{
    FormCreationScope creating(this);
    setObjectName(QStringLiteral("LibrarySectionMainForm"));
    setWindowTitle(tr("Dunmarra"));
    SetHelpKeyword(this, QStringLiteral("LibrarySectionEditor"));
    LibraryEditFrame = new TLibraryEditFrame(this);
    setCentralWidget(LibraryEditFrame);
    resize(900, 420); // the shipped base and file names in full beside the type
    NameForm = new TLibrarySectionNameForm(this);
    EditForm = new TLibrarySectionEditForm(this);

    connect(LibraryEditFrame->actCreate, &QAction::triggered, this, &TLibrarySectionMainForm::LibraryEditFrameactCreateExecute);
    connect(LibraryEditFrame->actDuplicate, &QAction::triggered, this,
            &TLibrarySectionMainForm::LibraryEditFrameactDuplicateExecute);
    connect(LibraryEditFrame->actEdit, &QAction::triggered, this, &TLibrarySectionMainForm::LibraryEditFrameactEditExecute);
    connect(LibraryEditFrame->actRename, &QAction::triggered, this, &TLibrarySectionMainForm::LibraryEditFrameactRenameExecute);
    connect(LibraryEditFrame->actDelete, &QAction::triggered, this, &TLibrarySectionMainForm::LibraryEditFrameactDeleteExecute);

    InitLibraryList();
    LoadEditorCommonSettings();
    HelpDM().InitHelp(QStringLiteral("help") + Lang + QStringLiteral(".pdf"));
}

void TLibrarySectionMainForm::InitLibraryList()
{
    // On a failed load the messages are shown, and the list is still built from whatever
    // SectionBases then holds.
    if (!LoadSectionBases()) {
        QStringList lines;
        TakeLoadErrors(lines);
        ShowInfoMessage(this, tr("Warning"), tr("In loaded Dunmarra occured follow errors:"), lines, false);
    }
    QTreeWidget *list = LibraryEditFrame->lstBase;
    list->clear();
    // The sort runs over a list of indices, not over SectionBases itself, so each item's UserRole
    // stays its record's position in SectionBases. stable_sort keeps the load order among entries
    // that compare equal.
    std::vector<int> order(SectionBases.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [](int a, int b) { return LibraryListLess(SectionBases[std::size_t(a)], SectionBases[std::size_t(b)]); });
    for (int index : order) {
        const TSectionBase &base = SectionBases[std::size_t(index)];
        auto *item = new QTreeWidgetItem(list, {ProfileTypeCaption(base.ProfileType), base.BaseName,
                                                WithoutExtension(base.FileName), QString::number(base.Dim)});
        item->setTextAlignment(SizeColumn, Qt::AlignRight | Qt::AlignVCenter);
        // A type without a picture leaves its item without an icon.
        const QImage icon = ProgramPicture(ProfileTypeIconName(base.ProfileType));
        if (!icon.isNull())
            item->setIcon(0, QIcon(QPixmap::fromImage(icon)));
        item->setData(0, Qt::UserRole, index);
    }
    LibraryEditFrame->Init();
}

int TLibrarySectionMainForm::SelectedBaseIndex() const
{
    const auto selected = LibraryEditFrame->lstBase->selectedItems();
    // Only the first selected item counts.
    return selected.isEmpty() ? -1 : selected.first()->data(0, Qt::UserRole).toInt();
}

void TLibrarySectionMainForm::SelectPosition(int aRow)
{
    QTreeWidget *list = LibraryEditFrame->lstBase;
    // topLevelItem gives null for a row out of range, -1 included, so nothing is selected then.
    if (QTreeWidgetItem *item = list->topLevelItem(aRow)) {
        list->setCurrentItem(item);
        item->setSelected(true);
    }
}

void TLibrarySectionMainForm::SelectLibraryFile(const QString &aFileName)
{
    QTreeWidget *list = LibraryEditFrame->lstBase;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = list->topLevelItem(row);
        const int index = item->data(0, Qt::UserRole).toInt();
        // The stored index is checked against SectionBases before it is used.
        if (index >= 0 && std::size_t(index) < SectionBases.size() && SectionBases[std::size_t(index)].FileName == aFileName) {
            list->setCurrentItem(item);
            item->setSelected(true);
            list->scrollToItem(item);
            return;
        }
    }
}

// Every loaded base and file name is offered as a choice in the editable combos, with aBase's own
// names as the starting text.
void TLibrarySectionMainForm::FillNameForm(const TSectionBase &aBase)
{
    QStringList baseNames, fileNames;
    for (const TSectionBase &b : SectionBases) {
        baseNames << b.BaseName;
        fileNames << WithoutExtension(b.FileName);
    }
    NameForm->edtProfileType->clear();
    for (int code = 1; code <= ProfileTypeCodes; ++code)
        NameForm->edtProfileType->addItem(ProfileTypeCaption(code));
    NameForm->edtProfileType->setCurrentIndex(aBase.ProfileType - 1); // -1: none for code 0
    NameForm->edtBaseName->clear();
    NameForm->edtBaseName->addItems(SortedUnique(baseNames));
    NameForm->edtBaseName->setEditText(aBase.BaseName);
    NameForm->edtFileName->clear();
    NameForm->edtFileName->addItems(SortedUnique(fileNames));
    // A new record has no file name yet, so the field starts empty.
    NameForm->edtFileName->setEditText(aBase.FileName.isEmpty() ? QString() : WithoutExtension(aBase.FileName));
}

void TLibrarySectionMainForm::ReadNameForm(TSectionBase &aBase) const
{
    // No type selected gives currentIndex -1 and so code 0, which Create refuses.
    aBase.ProfileType = std::int16_t(NameForm->edtProfileType->currentIndex() + 1);
    aBase.BaseName = NameForm->edtBaseName->currentText();
    aBase.FileName = LibraryFileNameOf(NameForm->edtFileName->currentText());
}

// Both the folder creation and the write can throw VelmoraError; the message is shown here and the
// caller gets false.
bool TLibrarySectionMainForm::WriteLibrary(const TSectionBase &aBase)
{
    try {
        EnsureDir(SectionLibraryDir());
        return WriteSectionBaseFile(SectionLibraryDir() + aBase.FileName, aBase);
    } catch (const VelmoraError &e) {
        MessageDlg(e.message(), MsgIcon::Error, mbOK);
        return false;
    }
}

bool TLibrarySectionMainForm::FileNameRefused(const TSectionBase &aBase, bool aCheckExistence)
{
    // The name's validity is checked first; existence is checked only when the caller asks, which
    // a rename that changes only letter case does not.
    if (!IsValidLibraryFileName(aBase.FileName)) {
        ShowMessage(tr("Invalid File Name: %1").arg(aBase.FileName));
        return true;
    }
    if (aCheckExistence && LibraryFileExists(aBase.FileName)) {
        ShowMessage(tr("File already exists: %1").arg(aBase.FileName));
        return true;
    }
    return false;
}

void TLibrarySectionMainForm::EditSectionBase(TSectionBase &aBase, const QString &aCaption)
{
    QTreeWidget *list = LibraryEditFrame->lstBase;
    // The row, not the record, is what gets reselected after the reload; the sort may place the
    // edited record elsewhere. With no current item the row is -1, and SelectPosition then does
    // nothing.
    const int position = list->currentItem() ? list->indexOfTopLevelItem(list->currentItem()) : -1;
    EditForm->setWindowTitle(aCaption);
    EditForm->SetBase(aBase);
    // This must follow SetBase, because it names the profiles of the library SetBase was handed.
    EditForm->NameProfilesOutsideLimits();
    // A write that fails (a folder without write access, a full disk) has
    // shown its message: the form opens again with every profile typed, to
    // save again or cancel. The record changes only when its file is written.
    for (;;) {
        if (RunModal(*EditForm) != QDialog::Accepted)
            return;
        TSectionBase edited = aBase;
        // GetBase fills only the profiles, the comment and the coating; the type and both names
        // come from aBase.
        EditForm->GetBase(edited);
        if (WriteLibrary(edited)) {
            aBase = edited;
            break;
        }
    }
    // A cancelled form returned above without reloading the list.
    InitLibraryList();
    SelectPosition(position);
}

void TLibrarySectionMainForm::LibraryEditFrameactCreateExecute()
{
    TSectionBase base;
    FillNameForm(base);
    // Only Create lets the type be chosen; Duplicate and Rename keep the type of the source.
    NameForm->edtProfileType->setEnabled(true);
    NameForm->setWindowTitle(LibraryEditFrame->actCreate->text());
    for (;;) {
        if (RunModal(*NameForm) != QDialog::Accepted)
            return;
        ReadNameForm(base);
        // A missing type or an empty base name reopens the dialog without a message.
        if (base.ProfileType < 1 || base.BaseName.isEmpty())
            continue;
        if (SectionNameExists(base)) {
            ShowMessage(tr("Section Name of this Type already exists: %1").arg(base.BaseName));
            continue;
        }
        if (!FileNameRefused(base, true))
            break;
    }
    // Profile rows are read from index 1 up to Dim, so a new library starts with no profiles and
    // only the empty placeholder at index 0.
    base.Dim = 0;
    base.ProfileName.assign(1, QString());
    base.DimensionMass.assign(1, {});
    base.Comment.clear();
    base.tco = 0.0;
    // Cancel in the edit form writes nothing, so no file exists for the new library.
    EditSectionBase(base, LibraryEditFrame->actCreate->text());
}

void TLibrarySectionMainForm::LibraryEditFrameactDuplicateExecute()
{
    const int index = SelectedBaseIndex();
    if (index < 0)
        return;
    FillNameForm(SectionBases[std::size_t(index)]);
    NameForm->edtProfileType->setEnabled(false);
    NameForm->setWindowTitle(LibraryEditFrame->actDuplicate->text());
    TSectionBase copy;
    for (;;) {
        if (RunModal(*NameForm) != QDialog::Accepted)
            return;
        // The disabled type combo still shows the source's type, so the copy reads the same type
        // code.
        ReadNameForm(copy);
        if (SectionNameExists(copy)) {
            ShowMessage(tr("Section Name of this Type already exists: %1").arg(copy.BaseName));
            continue;
        }
        if (!FileNameRefused(copy, true))
            break;
    }
    // The reference is taken after the dialogs; SectionBases has not been reloaded in the
    // meantime.
    const TSectionBase &source = SectionBases[std::size_t(index)];
    copy.tco = source.tco;
    copy.Comment = source.Comment;
    copy.Dim = source.Dim;
    copy.ProfileName = source.ProfileName;
    copy.DimensionMass = source.DimensionMass;
    // The lines as read go along with the rows, so the copy's file keeps the source's lines.
    copy.LineAsRead = source.LineAsRead;
    if (WriteLibrary(copy)) {
        InitLibraryList();
        // The copy is reselected by its file name, because its place in the sorted list is not
        // known beforehand.
        SelectLibraryFile(copy.FileName);
    }
}

void TLibrarySectionMainForm::LibraryEditFrameactEditExecute()
{
    const int index = SelectedBaseIndex();
    // The record is edited in place; EditSectionBase assigns to it only after a successful write.
    if (index >= 0)
        EditSectionBase(SectionBases[std::size_t(index)], LibraryEditFrame->actEdit->text());
}

void TLibrarySectionMainForm::LibraryEditFrameactRenameExecute()
{
    const int index = SelectedBaseIndex();
    if (index < 0)
        return;
    TSectionBase &base = SectionBases[std::size_t(index)];
    FillNameForm(base);
    NameForm->edtProfileType->setEnabled(false);
    NameForm->setWindowTitle(LibraryEditFrame->actRename->text());
    // The old names serve both to compare against in the checks and to roll back a failed write.
    const QString oldBaseName = base.BaseName;
    const QString oldFileName = base.FileName;
    TSectionBase scratch;
    for (;;) {
        if (RunModal(*NameForm) != QDialog::Accepted)
            return;
        // scratch is reset from the record on every pass, so a refused entry does not carry over
        // into the next try.
        scratch = base;
        ReadNameForm(scratch);
        // A base name left unchanged skips the duplicate check, which would otherwise match the
        // record itself.
        if (scratch.BaseName != oldBaseName && SectionNameExists(scratch)) {
            ShowMessage(tr("Section Name of this Type already exists: %1").arg(scratch.BaseName));
            continue;
        }
        // A change of letter case only keeps the file, unless another file
        // has exactly the new name (on a file system that tells them apart).
        const QString newPath = SectionLibraryDir() + scratch.FileName;
        // For example, renaming "c100.x" to "C100.x" on a file system that ignores letter case:
        // the names compare equal without case, the new path exists, and IsSameFile holds, so the
        // existence check is skipped. A file name left unchanged also counts as case only.
        const bool caseOnly = scratch.FileName.compare(oldFileName, Qt::CaseInsensitive) == 0 &&
                              (scratch.FileName == oldFileName || !QFileInfo::exists(newPath) ||
                               IsSameFile(newPath, SectionLibraryDir() + oldFileName));
        if (!FileNameRefused(scratch, !caseOnly))
            break;
    }
    base.BaseName = scratch.BaseName;
    base.FileName = scratch.FileName;
    // The file is first written under the new name; if that fails, the names are restored in
    // memory and the old file stays as it was.
    if (!WriteLibrary(base)) {
        base.BaseName = oldBaseName;
        base.FileName = oldFileName;
        return;
    }
    // One file remains, under the new name, also after a change of letter case only.
    const QString oldPath = SectionLibraryDir() + oldFileName;
    const QString newPath = SectionLibraryDir() + base.FileName;
    // When the old and new paths resolve to the same file, removing the old path would delete the
    // file just written.
    if (oldPath != newPath && !IsSameFile(oldPath, newPath))
        QFile::remove(oldPath);
    const QString renamed = base.FileName; // the list reloads the records
    InitLibraryList();
    SelectLibraryFile(renamed);
}

void TLibrarySectionMainForm::LibraryEditFrameactDeleteExecute()
{
    const int index = SelectedBaseIndex();
    if (index < 0)
        return;
    const QString fileName = SectionBases[std::size_t(index)].FileName;
    MessageRequest question;
    question.text = tr("Do you really want to delete %1 ?").arg(fileName);
    question.icon = MsgIcon::Question;
    question.buttons = mbYes | mbNo;
    // No is the default, so pressing Enter does not delete the file.
    question.defaultButton = mbNo;
    if (Messages().show(question) != MsgResult::Yes)
        return;
    // A failed remove leaves the list as it was.
    if (QFile::remove(SectionLibraryDir() + fileName))
        InitLibraryList();
    else
        ShowMessage(tr("Error on Delete File: %1").arg(fileName));
}
