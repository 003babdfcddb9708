/*
 * Plain checks on the library folder: its path, the .sct name a typed name becomes, a character
 * filter on names, a listing match that ignores letter case, a base-name clash test, the list
 * order and a device-and-inode test of two paths.
 */
#include "LibraryFiles.h"

#include <sys/stat.h>

#include <QFile>
#include <QStringList>

#include "files/Folders.h"

namespace {
const QString LibraryExtension = QStringLiteral(".sct");
}

QString SectionLibraryDir() { return GetCommonDataDir() + SectionLibraryFolder + QLatin1Char('/'); }

QString LibraryFileNameOf(const QString &aTyped) { return ChangeFileExtForIni(aTyped, LibraryExtension); }

bool IsValidLibraryFileName(const QString &aFileName)
{
    for (const QChar c : aFileName) {
        if (c.unicode() < 32)
            return false;
        if (QStringView(u"\"<>|/\\").contains(c))
            return false;
    }
    if (aFileName.startsWith(QLatin1Char('.')))
        return false; // hidden, or an empty name part such as ".sct"
    // Reached only when no character failed, so an empty name ends here and is refused.
    return !aFileName.isEmpty();
}

bool LibraryFileExists(const QString &aFileName)
{
    QStringList names;
    // The folder listing is matched rather than the file opened, so "ABC.sct" counts as taken by
    // "abc.sct" even on a file system that tells them apart.
    ListFiles(SectionLibraryDir() + QLatin1Char('*') + LibraryExtension, names);
    return names.contains(aFileName, Qt::CaseInsensitive);
}

bool SectionNameExists(const TSectionBase &aBase, const std::vector<TSectionBase> &aBases)
{
    for (const TSectionBase &b : aBases)
        if (b.ProfileType == aBase.ProfileType && b.BaseName == aBase.BaseName)
            return true;
    return false;
}

bool LibraryListLess(const TSectionBase &a, const TSectionBase &b)
{
    if (a.ProfileType != b.ProfileType)
        return a.ProfileType < b.ProfileType;
    // Names are compared only when the type codes are equal.
    return QString::compare(a.BaseName, b.BaseName, Qt::CaseSensitive) < 0;
}

bool IsSameFile(const QString &aPath1, const QString &aPath2)
{
    struct stat s1, s2;
    // stat follows links, so a link and its target count as one file; a path that cannot be
    // examined, such as one not yet created, gives false.
    if (::stat(QFile::encodeName(aPath1).constData(), &s1) != 0 ||
        ::stat(QFile::encodeName(aPath2).constData(), &s2) != 0)
        return false;
    return s1.st_dev == s2.st_dev && s1.st_ino == s2.st_ino;
}
