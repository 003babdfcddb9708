// The report exports of a test: their temporary files go into a private
// cache folder, Excel counts as absent, and the files the desktop would
// open are recorded instead of opened. All of it is put back at the end.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "DesktopOpen.h"
#include "ExcelAvailable.h"

class ScopedExportCapture {
public:
    ScopedExportCapture() : savedCache_(qgetenv("XDG_CACHE_HOME"))
    {
        qputenv("XDG_CACHE_HOME", cache_.path().toUtf8());
        SetExcelAvailableForTest(false);
        SetDesktopOpener([this](const QString &f) { opened << f; });
    }
    ~ScopedExportCapture()
    {
        SetDesktopOpener(nullptr);
        SetExcelAvailableForTest(std::nullopt);
        if (savedCache_.isNull())
            qunsetenv("XDG_CACHE_HOME");
        else
            qputenv("XDG_CACHE_HOME", savedCache_);
    }
    ScopedExportCapture(const ScopedExportCapture &) = delete;
    ScopedExportCapture &operator=(const ScopedExportCapture &) = delete;

    // A written file as UTF-8 text.
    static QString ReadText(const QString &aPath)
    {
        QFile f(aPath);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }

    QStringList opened; // the files the desktop was asked to open, in order

private:
    QTemporaryDir cache_;
    QByteArray savedCache_;
};
