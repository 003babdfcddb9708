// A temporary program folder in portable mode: the program file, its
// language resource files and siblings as a test wants them, settings and
// libraries in its data folder; the config folder (language overrides) inside it too.
// The design-details dialog's remembered page and the default locale are put
// back when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTabWidget>
#include <QTemporaryDir>

#include "OptionsDesignDetailsForm.h"
#include "files/Folders.h"
#include "widgets/MessageBoxes.h"
#include "model/UnitsDataModule.h"

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("data"))); // settings and libraries
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
        SetExeFileForTest(exe(QStringLiteral("Velmora")));
        InitPortableMode({exe(QStringLiteral("Velmora")), QStringLiteral("-p")});
        savedLocale = QLocale();
        QLocale::setDefault(QLocale::c());
        dataModule = new TDM;
        DM = dataModule;
        UnitsSystem = TUnitsSystem::SIunits;
    }
    void TearDown() override
    {
        RestoreDesignDetailsPage(savedPage);
        DM = nullptr;
        delete dataModule;
        SetExeFileForTest(QString());
        InitPortableMode({QStringLiteral("test")});
        if (savedConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfig);
        QLocale::setDefault(savedLocale);
    }
    // The design-details dialog opens on the page it was last closed on: a
    // dialog closed on that page puts it back (its measure edits need the
    // units data module, so before it goes).
    static void RestoreDesignDetailsPage(int aPage)
    {
        if (TOptionsDesignDetailsForm::RememberedPage() == aPage)
            return;
        TOptionsDesignDetailsForm form;
        form.PageControl1->setTabVisible(aPage, true);
        form.PageControl1->setCurrentIndex(aPage);
        form.reject();
    }
    QString exe(const QString &name) const { return dir.filePath(name); }
    void writeFile(const QString &name, const QByteArray &bytes, bool executable = false)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        if (executable)
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    // A language resource file as the build makes it.
    void addResourceLibrary(const QString &lang)
    {
        QFile::copy(QStringLiteral(VELMORA_BIN_DIR "/VelmoraRes%1.rcc").arg(lang),
                    dir.filePath(QStringLiteral("VelmoraRes%1.rcc").arg(lang)));
    }
    QByteArray readFile(const QString &name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QByteArray savedConfig;
    QLocale savedLocale;
    int savedPage = TOptionsDesignDetailsForm::RememberedPage();
    TDM *dataModule = nullptr;
    ScopedScriptedMessages messages;
};
