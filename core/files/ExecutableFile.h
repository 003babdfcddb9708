#pragma once

#include <QFileInfo>
#include <QString>

// Whether a regular file exists at aPath and may be executed.
inline bool IsExecutableFile(const QString &aPath)
{
    const QFileInfo info(aPath);
    return info.isFile() && info.isExecutable();
}
