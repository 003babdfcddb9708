// A temporary program folder of the editor in portable mode: libraries in
// data/Dunmarra/, scripted message boxes, and the modal dialogs answered by
// a script of steps, each filling the dialog it is given.
#pragma once

#include <deque>
#include <functional>

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "ModalRunner.h"
#include "files/Folders.h"
#include "files/SectionLibrary.h"
#include "model/UnitsDataModule.h"
#include "widgets/InfoMessageForm.h"
#include "widgets/MessageBoxes.h"

// Readable failure output for texts.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// Fixture whose SetUp redirects the config folder and portable-mode paths into a temporary folder,
// and whose TearDown resets them, so each test starts with an empty library folder and no dialog
// or message box waits for a user.
class EditorTest : public ::testing::Test {
protected:
    using Step = std::function<int(QDialog &)>;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The old value is kept so TearDown can restore it; a null value means the variable was
        // unset.
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
        SetExeFileForTest(dir.filePath(QStringLiteral("Dunmarra")));
        InitPortableMode({dir.filePath(QStringLiteral("Dunmarra")), QStringLiteral("-p")});
        ASSERT_TRUE(QDir().mkpath(libraryDir()));
        QLocale::setDefault(QLocale::c());
        // DM points at the fixture's own module for the test's length.
        dataModule = new TDM;
        DM = dataModule;
        // Each modal dialog is logged by object name, then answered by the front step, so steps
        // must be queued in the order the dialogs open; an extra dialog fails the test and is
        // rejected.
        SetModalRunner([this](QDialog &dialog) {
            dialogsShown << dialog.objectName();
            if (steps.empty()) {
                ADD_FAILURE() << "no step left for " << dialog.objectName().toStdString();
                return int(QDialog::Rejected);
            }
            Step step = std::move(steps.front());
            steps.pop_front();
            return step(dialog);
        });
        // Info message windows are only counted and rejected, never scripted.
        SetInfoMessageModalRunner([this](TMessageForm &form) {
            ++loadWindowsShown;
            form.reject();
        });
    }
    void TearDown() override
    {
        SetModalRunner(nullptr);
        SetInfoMessageModalRunner(nullptr);
        SectionBases.clear();
        // The global is cleared before the module is deleted, so it never points at freed memory.
        DM = nullptr;
        delete dataModule;
        SetExeFileForTest(QString());
        InitPortableMode({QStringLiteral("test")});
        // qgetenv gives a null array for an unset variable, so the variable is removed rather than
        // set empty.
        if (savedConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfig);
        QLocale::setDefault(QLocale::system());
    }

    // Ends in '/', so a file name can be appended directly.
    QString libraryDir() const { return dir.filePath(QStringLiteral("data/Dunmarra")) + QLatin1Char('/'); }
    void writeLibrary(const QString &name, const QByteArray &bytes)
    {
        QFile f(libraryDir() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readLibrary(const QString &name) const
    {
        QFile f(libraryDir() + name);
        // A missing or unreadable file reads as empty bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Plain files only, sorted by name.
    QStringList libraryFiles() const { return QDir(libraryDir()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir;
    QByteArray savedConfig;
    TDM *dataModule = nullptr;
    ScopedScriptedMessages messages;
    std::deque<Step> steps;
    QStringList dialogsShown;
    int loadWindowsShown = 0;
};
