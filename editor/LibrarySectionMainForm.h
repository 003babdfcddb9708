// The main window of the section-library editor: every library file of the
// library folder, and the actions that create, duplicate, edit, rename and
// delete them.
#pragma once

#include <QMainWindow>

#include "files/SectionLibrary.h"

class TLibraryEditFrame;
class TLibrarySectionEditForm;
class TLibrarySectionNameForm;

class TLibrarySectionMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Loads the list, then the units and the section "Common" of the common
    // settings, then the help file of the language.
    explicit TLibrarySectionMainForm(QWidget *parent = nullptr);

    TLibraryEditFrame *LibraryEditFrame;
    TLibrarySectionNameForm *NameForm;
    TLibrarySectionEditForm *EditForm;

    // Reloads the libraries (showing the messages of files that failed),
    // refills the list and disables the item actions.
    void InitLibraryList();
    void FillNameForm(const TSectionBase &aBase);
    void ReadNameForm(TSectionBase &aBase) const;
    // The editor form on aBase; on Save the file is written and the list
    // reloaded with the same position selected. A failed write shows the form
    // again with its entries; aBase changes only when the file was written.
    void EditSectionBase(TSectionBase &aBase, const QString &aCaption);

    void LibraryEditFrameactCreateExecute();
    void LibraryEditFrameactDuplicateExecute();
    void LibraryEditFrameactEditExecute();
    void LibraryEditFrameactRenameExecute();
    void LibraryEditFrameactDeleteExecute();

    // The index in SectionBases of the selected item; -1 when none.
    int SelectedBaseIndex() const;
    // Selects the item at a list position, when there is one.
    void SelectPosition(int aRow);
    // Selects (and scrolls to) the library written to aFileName; nothing when
    // the list has none.
    void SelectLibraryFile(const QString &aFileName);

private:
    // Writes a library into the library folder; a failure is shown and
    // gives false, the old file being left whole.
    bool WriteLibrary(const TSectionBase &aBase);
    // The messages of a refused name; false when the name may be used.
    bool FileNameRefused(const TSectionBase &aBase, bool aCheckExistence);
};
