/*
 * Reads steel-library files into SteelBases. ReadSteelBaseFile takes two header lines, then one
 * grade per line, and reports problems through the shared load-message list. LoadSteelBasesFrom
 * clears those messages and the old libraries, then reads every "*.stl" file of a folder.
 */
#include "files/SteelLibrary.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "files/Folders.h"
#include "files/LibraryText.h"
#include "files/LoadErrors.h"

namespace {

// Lines before the first grade line.
constexpr int SteelHeaderLines = 2;
// Name, fy and fu.
constexpr int SteelFieldCount = 3;

} // namespace

bool ReadSteelBaseFile(const QString &aPath, TSteelBase &aBase)
{
    QString error;
    const auto read = LoadLibraryLines(aPath, &error);
    if (!read) {
        AddLoadError(QCoreApplication::translate("FileDataBase", "Cannot open file \"%1\". %2").arg(aPath, error));
        return false;
    }
    const QStringList &lines = *read;
    // At least three lines are needed. A file holding only its two header lines is refused rather
    // than loaded with no grades.
    if (lines.size() <= SteelHeaderLines) {
        AddLoadError(QCoreApplication::translate("FileDataBase", "Invalid File Format \"%1\"").arg(aPath));
        return false;
    }
    aBase.FileName = QFileInfo(aPath).fileName();
    aBase.StandardGroup = TrimRight(lines[0]);
    aBase.Standard = TrimRight(lines[1]);
    // Slot 0 is an empty placeholder, so that grades run from index 1 to Dim.
    aBase.Steels.assign(1, TSteelRec{});
    for (qsizetype i = SteelHeaderLines; i < lines.size(); ++i) {
        const QStringList fields = SplitLibraryLine(lines[i]);
        // Blank lines are skipped without being counted as grades. The message still uses i + 1,
        // which is the line number in the file.
        if (fields.isEmpty())
            continue;
        // A wrong field count only adds a message. The line is still stored, taking fy and fu from
        // the first two numbers after the name.
        if (fields.size() != SteelFieldCount)
            AddLoadError(QCoreApplication::translate("FileDataBase", "File \"%1\": Line %2: Invalid fileds count: %3")
                             .arg(aPath)
                             .arg(i + 1)
                             .arg(fields.size()));
        const auto numbers = LibraryNumbersOfFields(fields);
        aBase.Steels.push_back(TSteelRec{LibraryNameOfField(fields[0]), numbers[0], numbers[1]});
    }
    // The placeholder is not counted: three grade lines give a size of 4 and a Dim of 3.
    aBase.Dim = int(aBase.Steels.size()) - 1;
    return true;
}

bool LoadSteelBasesFrom(const QString &aFolder)
{
    ClearLoadErrors();
    ClearSteelBases();
    const bool result = LoadLibraryFolder(aFolder, QStringLiteral("*.stl"), ReadSteelBaseFile, SteelBases);
    // A file that loads but holds one bad grade line still makes this return false, because every
    // message counts.
    return result && LoadErrorCount() == 0;
}

bool LoadSteelBases() { return LoadSteelBasesFrom(GetCommonDataDir() + SteelLibraryFolder + QLatin1Char('/')); }

void ClearSteelBases() { SteelBases.clear(); }
