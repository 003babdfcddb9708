// Steel-library files (".stl") in the folder "Quenlith/" under the common
// data folder, read afresh each time a steel frame is initialised. Layout:
//   1  group of standards
//   2  standard
//   3… one grade per line: name (quoted when it holds blanks), fy, fu in kN/cm²
#pragma once

#include <vector>

#include <QString>

// One steel grade.
struct TSteelRec {
    QString Name;
    double fy = 0.0; // yield strength, kN/cm²
    double fu = 0.0; // tensile strength, kN/cm²
};

// One loaded steel-library file; Steels is used from index 1 to Dim.
struct TSteelBase {
    QString FileName; // without folder
    QString StandardGroup;
    QString Standard;
    int Dim = 0;
    std::vector<TSteelRec> Steels;
};

inline std::vector<TSteelBase> SteelBases;

// Reads one file into aBase. False, with one load message, when the file has
// two lines or fewer or cannot be read. A grade line with other than three
// fields adds a message and is kept with what it holds.
bool ReadSteelBaseFile(const QString &aPath, TSteelBase &aBase);
// Reloads SteelBases from the common data folder; false when a file was left
// out or any load message is held.
bool LoadSteelBases();
// The same from a given folder (with its trailing '/').
bool LoadSteelBasesFrom(const QString &aFolder);
void ClearSteelBases();
