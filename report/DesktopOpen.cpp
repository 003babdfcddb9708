#include "DesktopOpen.h"
#include "ExcelAvailable.h"

#include <cstdlib>

#include <QDesktopServices>
#include <QDir>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QUrl>

namespace {
std::function<bool(const QString &)> &InstalledOpener()
{
    static std::function<bool(const QString &)> opener;
    return opener;
}
} // namespace

bool OpenWithDesktop(const QString &aFile)
{
    if (InstalledOpener())
        return InstalledOpener()(aFile);
    // The desktop starts its opener and answers at once; a file type without
    // an application is caught by asking first.
    const QString type = QMimeDatabase().mimeTypeForFile(aFile, QMimeDatabase::MatchExtension).name();
    if (!DesktopHasApplicationFor(type).value_or(true))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(aFile));
}

void SetDesktopOpener(TDesktopOpener aOpener)
{
    if (!aOpener) {
        InstalledOpener() = nullptr;
        return;
    }
    InstalledOpener() = [opener = std::move(aOpener)](const QString &aFile) {
        opener(aFile);
        return true;
    };
}

void SetDesktopOpenerWithAnswer(std::function<bool(const QString &)> aOpener) { InstalledOpener() = std::move(aOpener); }

QString NewPrivateExportFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString root = cache + QStringLiteral("/Velmora");
    if (cache.isEmpty() || !QDir().mkpath(root))
        return QString();
    QByteArray pattern = QFile::encodeName(root + QStringLiteral("/report-XXXXXX"));
    // mkdtemp makes the folder with mode 0700 under a name nobody else holds.
    if (!mkdtemp(pattern.data()))
        return QString();
    return QFile::decodeName(pattern) + QLatin1Char('/');
}
