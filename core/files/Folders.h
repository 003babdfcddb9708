// Where settings and libraries live. Outside portable mode the per-user data
// folder is $XDG_CONFIG_HOME/Velmora/<major.minor>/ and the common data folder
// $XDG_DATA_HOME/Velmora/<major.minor>/ (defaults ~/.config and
// ~/.local/share); in portable mode both are the folder "data/" inside the
// program folder (PortableDataDir). Both
// programs carry the same product name and version, so they find the same
// folders. Every folder name returned here ends with '/'.
#pragma once

#include <QString>
#include <QStringList>

#include "model/ProgramFile.h"

// Shell-folder identifiers understood by GetSpecialFolder.
inline constexpr int CSIDL_APPDATA = 26;        // per-user application data
inline constexpr int CSIDL_COMMON_APPDATA = 35; // shared application data

// True when a command-line parameter is the portable switch: "-p", "/p",
// "-P" or "/P" exactly.
bool IsPortableSwitch(const QString &aParam);

// Portable mode: fixed from the command line before any window exists.
// Unless InitPortableMode was called, the process's own command line is read
// at the first query.
bool PortableMode();
// Sets portable mode from a command line (the program name first, as argv).
void InitPortableMode(const QStringList &aArguments);

// The cached product name and product version of the version block.
QString GetProductName();
QString GetShortVersion();
// The product version cut to major.minor: "4.1.0.40" and "4.1 beta" give
// "4.1", "4.1" stays "4.1", "12.05.3" gives "12.05"; a text without a point
// in its second place or later is returned unchanged.
QString ShortVersionOf(const QString &aVersion);

// The folder of a shell-folder identifier without a trailing '/', empty for
// an identifier it does not know. A relative or empty XDG variable counts as
// unset.
QString GetSpecialFolder(int aCsidl);
// Settings and libraries in portable mode: the program folder + "data/".
QString PortableDataDir();
QString GetUserDataDir();
QString GetCommonDataDir();
// "/" + product name + "/" + major.minor + "/".
QString GetDataSubPath();
QString GetTempDir();

// The program file's name with its extension replaced by aExt (".INI" when
// aExt is empty; a '.' is put in front when aExt has none).
QString GetIniFileName(const QString &aExt = QString());
// The same rule for any file name.
QString ChangeFileExtForIni(const QString &aFileName, const QString &aExt);
// The common settings file's name.
QString GetCommonIniFileName();

// Creates aDir with all missing parents; a failure is not reported.
void EnsureDir(const QString &aDir);

// Appends to aList the names (without folder) of the regular files that
// match aMask, a folder and a name with wild cards ("…/Dunmarra/*.sct").
// Hidden files and folders are not listed; names come sorted without regard
// to letter case, and the wild cards match without regard to letter case
// (a library copied as "LIB.SCT" is found). A missing folder adds nothing.
void ListFiles(const QString &aMask, QStringList &aList);

// Folder names of the section and steel libraries under the common folder.
inline const QString SectionLibraryFolder = QStringLiteral("Dunmarra");
inline const QString SteelLibraryFolder = QStringLiteral("Quenlith");

// The libraries shipped with the program: the program folder + "libraries/".
QString ShippedLibrariesDir();
// First start: each library folder missing under the common folder is
// created and filled with the shipped files of the same name; an existing
// folder is left alone and no file is ever overwritten.
void InstallSampleLibraries(const QString &aShippedDir = ShippedLibrariesDir());
