/*
 * Locates, checks, registers and unregisters the language resource file. The path returned by
 * LoadResourceLibrary serves as the handle that FreeResourceLibrary later unregisters under the
 * same root.
 */
#include "ResourceLibrary.h"

#include <QFileInfo>
#include <QResource>

QString ResourceLibraryPath(const QString &exeDir, const QString &aLang)
{
    // No separator is added, so exeDir must end with one: "/opt/app/" with "DE" gives
    // "/opt/app/VelmoraResDE.rcc".
    return exeDir + QStringLiteral("VelmoraRes%1.rcc").arg(aLang);
}

bool ResourceLibraryExists(const QString &exeDir, const QString &aLang)
{
    return QFileInfo(ResourceLibraryPath(exeDir, aLang)).isFile();
}

QString LoadResourceLibrary(const QString &exeDir, const QString &aLang)
{
    const QString path = ResourceLibraryPath(exeDir, aLang);
    // The file check comes first, so a missing file and a failed registration both return empty.
    if (!QFileInfo(path).isFile() || !QResource::registerResource(path, ResourceLibraryRoot))
        return QString();
    return path;
}

void FreeResourceLibrary(const QString &handle)
{
    // An empty handle, as a failed load returns, is skipped.
    if (!handle.isEmpty())
        QResource::unregisterResource(handle, ResourceLibraryRoot);
}
