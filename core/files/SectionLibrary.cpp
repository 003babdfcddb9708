#include "files/SectionLibrary.h"

#include <array>

#include <QCoreApplication>
#include <QFileInfo>

#include "files/Folders.h"
#include "files/LibraryText.h"
#include "files/LoadErrors.h"

namespace {

struct SectionTypeInfo {
    const char *keyword;
    int columns;
};

// Codes 1..6: keyword and the number of dimension columns (the fields of
// the single full-section record that a library row holds).
constexpr std::array<SectionTypeInfo, 6> SectionTypes{{
    {"Channel", 5},            // hg, tg, bg1, bg2, r
    {"LippedChannelFlate", 9}, // hg, tg, bg1, bg2, cg1, cg2, Alfa1, Alfa2, r11
    {"LippedChannelRif", 12},  // hg, tg, bg1, bg2, hg1, hg2, dg, cg1, cg2, Alfa1, Alfa2, r11
    {"SigmaProfileLip", 12},   // as LippedChannelRif
    {"LippedZedFlate", 9},     // as LippedChannelFlate
    {"LippedChannelPLUS", 11}, // hg, tg, bg1, bg2, cg1, cg2, dg1, dg2, Alfa3, Alfa4, r
}};

// Lines before the first profile line.
constexpr int SectionHeaderLines = 4;

QString InvalidFileFormat(const QString &aPath) { return QCoreApplication::translate("FileDataBase", "Invalid File Format \"%1\"").arg(aPath); }

} // namespace

bool ProfileTypeByKeyword(const QString &aText, std::int16_t &aCode)
{
    for (std::size_t i = 0; i < SectionTypes.size(); ++i)
        if (aText.compare(QLatin1String(SectionTypes[i].keyword), Qt::CaseInsensitive) == 0) {
            aCode = std::int16_t(i + 1);
            return true;
        }
    return false;
}

QString ProfileTypeKeyword(int aCode)
{
    if (aCode < 1 || aCode > int(SectionTypes.size()))
        return QString();
    return QLatin1String(SectionTypes[std::size_t(aCode - 1)].keyword);
}

int ColumnsOfType(int aCode)
{
    if (aCode < 1 || aCode > int(SectionTypes.size()))
        return 0;
    return SectionTypes[std::size_t(aCode - 1)].columns;
}

QString ProfileTypeCaption(int aCode)
{
    switch (aCode) {
    // Code 0 has a caption here but no keyword and no columns.
    case 0:
        return QCoreApplication::translate("FileDataBase", "Unknown");
    case 1:
        return QCoreApplication::translate("FileDataBase", "Channel");
    case 2:
        return QCoreApplication::translate("FileDataBase", "C-section");
    case 3:
        return QCoreApplication::translate("FileDataBase", "C-section Rif");
    case 4:
        return QCoreApplication::translate("FileDataBase", "Sigma");
    case 5:
        return QCoreApplication::translate("FileDataBase", "Zed");
    case 6:
        return QCoreApplication::translate("FileDataBase", "C-section+");
    default:
        return QString();
    }
}

bool ReadSectionBaseFile(const QString &aPath, TSectionBase &aBase)
{
    QString error;
    const auto read = LoadLibraryLines(aPath, &error);
    if (!read) {
        AddLoadError(QCoreApplication::translate("FileDataBase", "Cannot open file \"%1\". %2").arg(aPath, error));
        return false;
    }
    const QStringList &lines = *read;
    if (lines.isEmpty()) {
        AddLoadError(InvalidFileFormat(aPath));
        return false;
    }
    std::int16_t code = 0;
    if (!ProfileTypeByKeyword(TrimRight(lines[0]), code)) {
        AddLoadError(QCoreApplication::translate("FileDataBase", "Unknown Profile Type on Base File \"%1\"").arg(aPath));
        return false;
    }
    aBase.ProfileType = code;
    // The header plus at least one more line is required. aBase.ProfileType is already set when
    // this check fails.
    if (lines.size() <= SectionHeaderLines) {
        AddLoadError(InvalidFileFormat(aPath));
        return false;
    }
    aBase.FileName = QFileInfo(aPath).fileName();
    aBase.BaseName = TrimRight(lines[1]);
    aBase.Comment = TrimRight(lines[2]);
    // A header value that is no number reads as 0.
    aBase.tco = LibraryNumber(TrimRight(lines[3]));
    const int columns = ColumnsOfType(code);
    // Slot 0 of these three parallel vectors is an empty placeholder, so profile rows start at
    // index 1.
    aBase.ProfileName.assign(1, QString());
    aBase.DimensionMass.assign(1, std::vector<double>(std::size_t(columns), 0.0));
    aBase.LineAsRead.assign(1, QString());
    for (qsizetype i = SectionHeaderLines; i < lines.size(); ++i) {
        const QStringList fields = SplitLibraryLine(lines[i]);
        if (fields.isEmpty())
            continue; // blank lines leave no gap
        const auto numbers = LibraryNumbersOfFields(fields);
        aBase.ProfileName.push_back(LibraryNameOfField(fields[0]));
        // Only the type's column count of numbers is kept: a Channel row keeps 5 of the 20 read.
        aBase.DimensionMass.emplace_back(numbers.begin(), numbers.begin() + columns);
        aBase.LineAsRead.push_back(lines[i]);
    }
    // Dim is the profile count. For example, a header, 3 profile lines and one blank line give
    // vectors of size 4 and Dim 3.
    aBase.Dim = int(aBase.ProfileName.size()) - 1;
    return true;
}

bool LoadSectionBasesFrom(const QString &aFolder)
{
    ClearLoadErrors();
    // Both lists are emptied first, so a reload replaces the bases instead of appending to them.
    ClearSectionBases();
    return LoadLibraryFolder(aFolder, QStringLiteral("*.sct"), ReadSectionBaseFile, SectionBases);
}

bool LoadSectionBases() { return LoadSectionBasesFrom(GetCommonDataDir() + SectionLibraryFolder + QLatin1Char('/')); }

void ClearSectionBases() { SectionBases.clear(); }
