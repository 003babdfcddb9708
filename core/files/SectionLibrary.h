// Section-library files (".sct") in the folder "Dunmarra/" under the common
// data folder: one library per file, read afresh each time the profile
// selection opens. Layout of a file, one record per line:
//   1  type keyword ("LippedChannelFlate", …; letter case ignored)
//   2  library name
//   3  comment
//   4  coating thickness, cm
//   5… one profile per line: name (quoted when it holds blanks), then the
//      dimension numbers of the type in cm and degrees
// Numbers may be written with either decimal separator.
#pragma once

#include <cstdint>
#include <vector>

#include <QString>

// One loaded section-library file. ProfileName and DimensionMass are used
// from index 1 to Dim; index 0 stays empty.
struct TSectionBase {
    QString FileName;                  // without folder
    std::int16_t ProfileType = 0;      // library type code 1..6
    QString BaseName;
    QString Comment;
    int Dim = 0;                       // number of profiles
    std::vector<QString> ProfileName;
    std::vector<std::vector<double>> DimensionMass; // ColumnsOfType entries per row
    double tco = 0.0;                  // coating thickness of every profile, cm
    // The profile lines as the file held them (index 1 to Dim, the text
    // between the line breaks); empty for a profile that no file gave. The
    // writer puts a line back unchanged while it still reads as the
    // profile's name and row.
    std::vector<QString> LineAsRead;
};

// The loaded libraries, in file-name order.
inline std::vector<TSectionBase> SectionBases;

// Library type codes.
inline constexpr std::int16_t SectionCodeChannel = 1;
inline constexpr std::int16_t SectionCodeLippedChannelFlate = 2;
inline constexpr std::int16_t SectionCodeLippedChannelRif = 3;
inline constexpr std::int16_t SectionCodeSigmaProfileLip = 4;
inline constexpr std::int16_t SectionCodeLippedZedFlate = 5;
inline constexpr std::int16_t SectionCodeLippedChannelPLUS = 6;

// True and the code 1..6 when aText is a type keyword, letter case ignored.
bool ProfileTypeByKeyword(const QString &aText, std::int16_t &aCode);
// The keyword of a code 1..6 (as the editor writes it); empty otherwise.
QString ProfileTypeKeyword(int aCode);
// Numbers per row of codes 1..6; 0 for any other code.
int ColumnsOfType(int aCode);
// Caption of codes 0..6 ("Unknown", "Channel", "C-section", …); empty otherwise.
QString ProfileTypeCaption(int aCode);

// Reads one file into aBase. False, with one load message, when the first
// line is no type keyword, when the file has four lines or fewer, is empty
// or cannot be read.
bool ReadSectionBaseFile(const QString &aPath, TSectionBase &aBase);
// Reloads SectionBases from the common data folder; false when a file was
// left out (its message is held for TakeLoadErrors).
bool LoadSectionBases();
// The same from a given folder (with its trailing '/').
bool LoadSectionBasesFrom(const QString &aFolder);
void ClearSectionBases();
