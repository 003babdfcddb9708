// Reading the plain-text library files: lines, fields, names and numbers.
// Shared by the section and steel readers; the section-library editor
// writes what these read.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "files/Folders.h"

// The lines of a library file. A byte-order mark of UTF-8, UTF-16 or UTF-32
// chooses that encoding; a file without one is read as UTF-8 when it is
// valid UTF-8 (an unfinished sequence at its end is not) and byte for byte
// as Latin-1 otherwise (so the numbers of an old 8-bit file still read). CR LF, a lone CR and a lone LF each end a
// line; a line end at the end of the file adds no empty line.
// No value when the file cannot be opened; *aError then says why.
std::optional<QStringList> LoadLibraryLines(const QString &aPath, QString *aError = nullptr);
QStringList SplitLibraryText(const QString &aText);

// The text without trailing blanks and control characters.
QString TrimRight(const QString &aText);

// The fields of a profile or grade line: separated by runs of blanks and
// TABs; a double or single quote starts a stretch up to the next quote of
// the same kind (to the end of the line when none) in which separators do
// not split, and the quotes stay part of the field.
QStringList SplitLibraryLine(const QString &aLine);

// The name of a line's first field: a field that begins with a double quote
// gives the text up to the closing quote, a doubled quote inside standing
// for one and the rest of the field dropped; when that leaves nothing the
// field is kept as it is (so "" stays two quote characters). Any other field
// is the name as it stands.
QString LibraryNameOfField(const QString &aField);

// At most this many numbers follow the name on a line.
inline constexpr int MaxLibraryNumbers = 20;
// The numbers after the name (fields 1..20), either decimal separator; a
// missing field, and a field that is no number, read as 0.
std::array<double, MaxLibraryNumbers> LibraryNumbersOfFields(const QStringList &aFields);
// One number field, either decimal separator; 0 when it is no number.
double LibraryNumber(const QString &aText);

// Reads every library file of aFolder matching aMask (such as "*.sct") with
// aRead into aBases, in the order ListFiles gives; a file that fails to read
// is left out. False when any file failed.
template <class TBase, class TReader>
bool LoadLibraryFolder(const QString &aFolder, const QString &aMask, TReader aRead, std::vector<TBase> &aBases)
{
    bool result = true;
    QStringList names;
    ListFiles(aFolder + aMask, names);
    aBases.reserve(std::size_t(names.size()));
    for (const QString &name : names) {
        TBase base;
        if (aRead(aFolder + name, base))
            aBases.push_back(std::move(base));
        else
            result = false;
    }
    return result;
}
