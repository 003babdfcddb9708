/*
 * Finds the program file: a test override first, then Qt's application path, then /proc/self/exe
 * when no application object exists yet.
 */
#include "model/ProgramFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
QString exeFileForTest;
}

void SetExeFileForTest(const QString &aPath) { exeFileForTest = aPath; }

QString GetExeFile()
{
    if (!exeFileForTest.isEmpty())
        return exeFileForTest;
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString GetExeDir()
{
    const QString dir = QFileInfo(GetExeFile()).absolutePath();
    // Appends '/' only when absent, as for a root folder.
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}
