/*
 * Works out where settings and libraries live. Portable mode is decided once from the command line
 * and kept in a function-local optional; it picks the program folder's "data/", otherwise an XDG
 * base folder plus product name and short version from the cached version block. Also derives INI
 * names, lists files by mask and copies the shipped libraries at first start.
 */
#include "files/Folders.h"

#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "model/ProductVersionInfo.h"

namespace {

// The process's own command line, read from the kernel so that it is known
// before the application object exists.
QStringList ProcessArguments()
{
    // The kernel separates and ends the arguments with NUL bytes; if the file cannot be opened the
    // list stays empty and portable mode reads as off.
    QFile f(QStringLiteral("/proc/self/cmdline"));
    QStringList args;
    if (!f.open(QIODevice::ReadOnly))
        return args;
    const QByteArray all = f.readAll();
    for (const QByteArray &a : all.split('\0'))
        args << QString::fromLocal8Bit(a);
    // The NUL ending the last argument leaves one empty piece: "prog\0-p\0" splits into "prog",
    // "-p", "".
    if (!args.isEmpty() && args.last().isEmpty())
        args.removeLast();
    return args;
}

bool PortableSwitchIn(const QStringList &aArguments)
{
    // Index 0 is the program name, so a program called "-p" does not switch portable mode on.
    for (qsizetype i = 1; i < aArguments.size(); ++i)
        if (IsPortableSwitch(aArguments[i]))
            return true;
    return false;
}

std::optional<bool> &PortableFlag()
{
    // Empty until the first query fills it from /proc; InitPortableMode sets it whether or not it
    // was already filled.
    static std::optional<bool> flag;
    return flag;
}

// Product strings of the version block, read at the first request.
struct ProductStrings {
    QString ProductName;
    QString ProductVersion;
    QString FileVersion;
};

const ProductStrings &CachedProductStrings()
{
    // Reads the version block once, on the first call; later calls return the same strings.
    static const ProductStrings strings = [] {
        TrpVersionInfo info;
        return ProductStrings{info.ProductName(), info.ProductVersion(), info.FileVersion()};
    }();
    return strings;
}

QString WithSlash(const QString &aDir) { return aDir.endsWith(QLatin1Char('/')) ? aDir : aDir + QLatin1Char('/'); }

// An XDG base folder: the variable when it holds an absolute path, else the
// default below the home folder.
QString XdgFolder(const char *aVariable, const QString &aDefaultBelowHome)
{
    const QString value = qEnvironmentVariable(aVariable);
    // An empty or relative value counts as unset and the home-folder default is used.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + aDefaultBelowHome);
}

} // namespace

bool IsPortableSwitch(const QString &aParam)
{
    return aParam == QLatin1String("-p") || aParam == QLatin1String("/p") || aParam == QLatin1String("-P") ||
           aParam == QLatin1String("/P");
}

bool PortableMode()
{
    std::optional<bool> &flag = PortableFlag();
    if (!flag)
        flag = PortableSwitchIn(ProcessArguments());
    return *flag;
}

void InitPortableMode(const QStringList &aArguments) { PortableFlag() = PortableSwitchIn(aArguments); }

QString GetProductName() { return CachedProductStrings().ProductName; }

QString GetShortVersion() { return ShortVersionOf(CachedProductStrings().ProductVersion); }

QString ShortVersionOf(const QString &aVersion)
{
    // Positions as in the text, counted from 1.
    const qsizetype p1 = aVersion.indexOf(QLatin1Char('.')) + 1;
    // p1 is 0 when there is no point and 1 when the text starts with one; both return the text as
    // it is.
    if (p1 < 2)
        return aVersion;
    qsizetype p2 = aVersion.indexOf(QLatin1Char('.'), p1) + 1;
    if (p2 == 0) {
        p2 = aVersion.indexOf(QLatin1Char(' ')) + 1;
        if (p2 == 0)
            return aVersion;
    }
    return aVersion.left(p2 - 1);
}

QString GetSpecialFolder(int aCsidl)
{
    switch (aCsidl) {
    case CSIDL_APPDATA:
        return XdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
    case CSIDL_COMMON_APPDATA:
        return XdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
    default:
        return QString();
    }
}


QString GetDataSubPath()
{
    // Both slashes are needed because GetSpecialFolder returns no trailing '/': "~/.config"
    // becomes "~/.config/<product>/<major.minor>/".
    return QLatin1Char('/') + GetProductName() + QLatin1Char('/') + GetShortVersion() + QLatin1Char('/');
}

// Portable mode keeps settings and libraries inside the program folder, in
// a folder of their own: the library folders "Dunmarra/" and "Quenlith/"
// cannot stand beside the program files of the same names, which have no
// extension here.
QString PortableDataDir() { return GetExeDir() + QStringLiteral("data/"); }

QString GetUserDataDir()
{
    // In portable mode the per-user and common folders are the same folder.
    if (PortableMode())
        return PortableDataDir();
    return GetSpecialFolder(CSIDL_APPDATA) + GetDataSubPath();
}

QString GetCommonDataDir()
{
    if (PortableMode())
        return PortableDataDir();
    return GetSpecialFolder(CSIDL_COMMON_APPDATA) + GetDataSubPath();
}

QString GetTempDir() { return WithSlash(QDir::tempPath()); }

QString ChangeFileExtForIni(const QString &aFileName, const QString &aExt)
{
    QString ext = aExt.isEmpty() ? QStringLiteral(".INI") : aExt;
    if (!ext.startsWith(QLatin1Char('.')))
        ext.prepend(QLatin1Char('.'));
    const qsizetype slash = aFileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = aFileName.lastIndexOf(QLatin1Char('.'));
    // A dot counts only after the last '/': "prog.exe" gives "prog.INI", while "dir.v2/prog" keeps
    // its name whole and gives "dir.v2/prog.INI".
    const QString stem = dot > slash ? aFileName.left(dot) : aFileName;
    return stem + ext;
}

// Only the program file's name is used, so the result has no folder.
QString GetIniFileName(const QString &aExt) { return ChangeFileExtForIni(QFileInfo(GetExeFile()).fileName(), aExt); }

QString GetCommonIniFileName() { return QStringLiteral("VelmoraCommon.INI"); }

void EnsureDir(const QString &aDir)
{
    if (!aDir.isEmpty())
        QDir().mkpath(aDir);
}

void ListFiles(const QString &aMask, QStringList &aList)
{
    const QFileInfo mask(aMask);
    const QDir dir(mask.path());
    if (!dir.exists())
        return;
    // Without QDir::Hidden hidden files are left out; without QDir::CaseSensitive the wild cards
    // match regardless of letter case.
    aList << dir.entryList({mask.fileName()}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString ShippedLibrariesDir() { return GetExeDir() + QStringLiteral("libraries/"); }

void InstallSampleLibraries(const QString &aShippedDir)
{
    for (const QString &folder : {SectionLibraryFolder, SteelLibraryFolder}) {
        const QString target = GetCommonDataDir() + folder + QLatin1Char('/');
        // An existing target folder, even an empty one, is skipped, so a later start never refills
        // it.
        if (QFileInfo::exists(target))
            continue;
        const QDir source(WithSlash(aShippedDir) + folder);
        if (!source.exists())
            continue;
        EnsureDir(target);
        // Only files are copied, not subfolders; a copy that fails is skipped silently.
        for (const QString &name : source.entryList(QDir::Files)) {
            const QString destination = target + name;
            // The copy is the user's to edit, even when the shipped file is read-only.
            if (!QFileInfo::exists(destination) && QFile::copy(source.filePath(name), destination))
                QFile::setPermissions(destination, QFile::permissions(destination) | QFileDevice::WriteOwner);
        }
    }
}
