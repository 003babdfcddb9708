/*
 * Checks that a portable start keeps every write inside the temporary program folder. The fixture
 * points HOME and the XDG folders at a separate temporary host folder, so anything written to the
 * usual per-user places would appear there. The test starts with -p, changes the language, saves
 * every settings group, and then expects the host folder to be empty and the files to be in data/.
 */
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QPushButton>

#include "files/CommonSettings.h"
#include "files/LanguageOverride.h"
#include "files/ProgramSettings.h"
#include "model/ProgramState.h"
#include "MainForm.h"
#include "OptionsProgramForm.h"
#include "ProgramFolderFixture.h"
#include "StartUp.h"
#include "widgets/ButtonsFrame.h"

namespace {

// Home and XDG folders of the host, outside the program folder.
class PortableStartTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        ASSERT_TRUE(host.isValid());
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            saved.append({name, qgetenv(name)});
            qputenv(name, host.filePath(QString::fromLatin1(name)).toLocal8Bit());
        }
    }
    void TearDown() override
    {
        for (const auto &[name, value] : saved)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
        ProgramFolderTest::TearDown();
    }
    // Lists everything under the host folder, hidden entries included and recursively; an empty
    // list means nothing was written there.
    QStringList hostEntries() const
    {
        QStringList entries;
        QDirIterator it(host.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            entries << it.next();
        return entries;
    }

    QTemporaryDir host;
    QList<std::pair<const char *, QByteArray>> saved;
};

} // namespace

// A portable start, a change of language and every settings save leave
// nothing on the host: all of it lands in the program folder's data/.
TEST_F(PortableStartTest, WritesNothingOutsideTheProgramFolder)
{
    addResourceLibrary(QStringLiteral("EN"));
    addResourceLibrary(QStringLiteral("RU"));
    writeFile(QStringLiteral("Dunmarra"), "#!/bin/sh\n", true);
    // A section library is put in libraries/Dunmarra and data/ is deleted, so the start must
    // create data/ itself; the later check for data/Dunmarra/Sample.sct expects the library there.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("libraries/Dunmarra")));
    writeFile(QStringLiteral("libraries/Dunmarra/Sample.sct"), "Channel\nSample\n\n0\n\"C1\" 10 0.2 4 4 0.3\n");
    ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("data"))).removeRecursively());

    // The start-up path runs with the -p argument, which must turn on portable mode.
    PrepareStart(*qApp, {exe(QStringLiteral("Velmora")), QStringLiteral("-p")});
    ASSERT_TRUE(PortableMode());
    {
        TMainForm form;
        form.show();
        TOptionsProgramForm options;
        options.show();
        options.lstLang->setCurrentIndex(options.lstLang->findData(QStringLiteral("RU")));
        options.ButtonsFrame1->btnOk->click();
        // Each settings group is saved explicitly, so that every kind of write is covered.
        SaveCommonSettings();
        SaveUnitsSettings();
        SaveProgramSettings();
    }
    Lang = QStringLiteral("EN");

    EXPECT_EQ(hostEntries(), QStringList{});
    for (const char *file : {"LanguageOverrides.ini", "VelmoraCommon.INI", "Velmora.INI", "Dunmarra/Sample.sct"})
        EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("data/") + QLatin1String(file)))) << file;
    // The sibling's override reads back as RUS for the RU chosen in the dialog.
    EXPECT_EQ(ReadLocaleOverride(exe(QStringLiteral("Dunmarra"))), QStringLiteral("RUS"));
}
