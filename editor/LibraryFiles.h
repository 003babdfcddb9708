// The library folder as the section-library editor sees it: file names the
// name dialog may give, existence checks, base-name clashes and the list
// order. Plain functions, no widgets.
#pragma once

#include <vector>

#include <QString>

#include "files/SectionLibrary.h"

// The section-library folder under the common data folder, with its '/'.
QString SectionLibraryDir();

// A typed file name with its extension replaced by (or extended with)
// ".sct": "abc.txt" gives "abc.sct", "abc" gives "abc.sct".
QString LibraryFileNameOf(const QString &aTyped);

// A file name the editor may write in the library folder: no control
// character, none of " < > | / \, not hidden (no leading '.') and with a
// name before its extension. So nothing is written outside the folder.
bool IsValidLibraryFileName(const QString &aFileName);

// Whether the library folder holds a file of this name, letter case
// ignored, as the library listing matches them.
bool LibraryFileExists(const QString &aFileName);

// True when a loaded library of the same type code has exactly this base
// name (letter case counts).
bool SectionNameExists(const TSectionBase &aBase, const std::vector<TSectionBase> &aBases = SectionBases);

// The order of the list: type code first, then the base name compared
// ordinally with letter case ("Ab" before "ab"). True when a comes first.
bool LibraryListLess(const TSectionBase &a, const TSectionBase &b);

// Whether two paths name one file (also when they differ in letter case on
// a file system that ignores it).
bool IsSameFile(const QString &aPath1, const QString &aPath2);
