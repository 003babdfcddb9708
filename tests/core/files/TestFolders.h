// Test fixture: the per-user and common folders in a temporary folder
// (XDG_CONFIG_HOME, XDG_DATA_HOME), portable mode off, the decimal point
// of the default locale restored afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "files/Folders.h"

class TempFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        // The previous values are kept for TearDown. A null array means the variable was unset.
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        savedData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_CONFIG_HOME", temp.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", temp.filePath(QStringLiteral("data")).toLocal8Bit());
        InitPortableMode({QStringLiteral("test")});
        // The C locale makes the default decimal separator a point until a test changes it.
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override
    {
        restore("XDG_CONFIG_HOME", savedConfig);
        restore("XDG_DATA_HOME", savedData);
        // The default locale goes back to the system one, not to whatever default was set before
        // SetUp.
        QLocale::setDefault(QLocale::system());
    }
    static void restore(const char *name, const QByteArray &value)
    {
        // An unset variable is removed again rather than left set to an empty value.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        // Failing to open the file stops only this helper, and the calling test continues.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(bytes);
    }

    QTemporaryDir temp;
    QByteArray savedConfig;
    QByteArray savedData;
};
