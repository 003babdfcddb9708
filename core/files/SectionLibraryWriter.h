// Writing section-library files (".sct"), the counterpart of the reader in
// SectionLibrary.h: only the section-library editor writes them.
// A file as written: UTF-8 with a byte-order mark, every line ended by CR LF
//   1  type keyword (ProfileTypeKeyword)
//   2  library name
//   3  comment
//   4  coating thickness, cm
//   5… one profile per line: the name in double quotes (a quote inside it
//      doubled), then ColumnsOfType numbers, each after one blank
// Numbers in the general format with 15 significant digits and the locale's
// decimal separator; the reader takes either separator. A profile whose line
// as read (LineAsRead) still reads as its name and row gets that line back
// unchanged, so a library opened and saved keeps every profile nobody
// edited as its file held it; only new and changed profiles are written in
// the format above. A library without
// profiles gets one empty fifth line, since the reader refuses files of four
// lines. Line breaks inside a name, the library name or the comment become
// blanks, so that each stays on its line.
#pragma once

#include <QByteArray>
#include <QString>

#include "files/SectionLibrary.h"

// The bytes of the file of aBase (its FileName is not written).
// aBase.ProfileType must be a code 1..6.
QByteArray SectionBaseFileBytes(const TSectionBase &aBase);

// A profile name as it stands on its line: between double quotes, a quote
// inside doubled, line breaks made blanks.
QString QuotedProfileName(const QString &aName);

// Writes aBase to aFileName, replacing the file whole or not at all.
// Returns true; throws VelmoraError "Cannot create file \"%1\". %2" when the
// file cannot be written, the old file then being left as it was.
bool WriteSectionBaseFile(const QString &aFileName, const TSectionBase &aBase);
