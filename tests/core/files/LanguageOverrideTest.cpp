/*
 * Checks the per-program language override store. WriteLocaleOverride keeps one value per program
 * path under the "Overrides" section of an INI file, ReadLocaleOverride returns that value, and
 * InterfaceLanguageFor maps it to a two-letter interface language. TempFoldersTest supplies the
 * temporary config folder these functions use. The portable-mode test moves the file into the
 * program's own folder and resets that mode when it ends.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "files/IniFile.h"
#include "files/LanguageOverride.h"
#include "TestFolders.h"

using LanguageOverride = TempFoldersTest;

TEST_F(LanguageOverride, WrittenPerProgramAndReadBack)
{
    // Outside portable mode the file sits in a subfolder of the temporary config folder.
    EXPECT_EQ(LanguageOverridesFileName(), temp.filePath(QStringLiteral("config")) + "/Velmora/LanguageOverrides.ini");
    const QString velmora = QStringLiteral("/opt/velmora bin/Velmora");
    const QString editor = QStringLiteral("/opt/velmora bin/Dunmarra");
    // A path with no entry reads as an empty string.
    EXPECT_EQ(ReadLocaleOverride(velmora), QString());
    ASSERT_TRUE(WriteLocaleOverride(velmora, QStringLiteral("RUS")));
    ASSERT_TRUE(WriteLocaleOverride(editor, QStringLiteral("en-US")));
    EXPECT_EQ(ReadLocaleOverride(velmora), QStringLiteral("RUS"));
    // Both the three-letter "RUS" and the tag "en-US" reduce to the two-letter codes "RU" and
    // "EN".
    EXPECT_EQ(InterfaceLanguageFor(velmora), QStringLiteral("RU"));
    EXPECT_EQ(InterfaceLanguageFor(editor), QStringLiteral("EN"));
}

TEST_F(LanguageOverride, KeysHoldingEqualsOrPercentReadBackWithoutStaleLines)
{
    const QString paths[] = {
        QStringLiteral("/home/u/build=release/Velmora"),
        QStringLiteral("/home/u/100%/Velmora"),
        QStringLiteral("/home/u/a%3Db/Velmora"), // looks encoded already: must stay apart from "a=b"
        QStringLiteral("/home/u/a=b/Velmora"),
    };
    // Each path is written twice, first "en-US" and then "RUS", to show that the second write
    // replaces the entry instead of adding a stale line.
    for (int round = 0; round < 2; ++round)
        for (const QString &p : paths)
            ASSERT_TRUE(WriteLocaleOverride(p, round == 0 ? QStringLiteral("en-US") : QStringLiteral("RUS")));
    for (const QString &p : paths)
        EXPECT_EQ(ReadLocaleOverride(p), QStringLiteral("RUS")) << p.toStdString();
    const QStringList keys = IniFile(LanguageOverridesFileName()).keys(QStringLiteral("Overrides"));
    // Keys are escaped: '=' becomes "%3D" and '%' becomes "%25". So "a%3Db" is stored as "a%253Db"
    // and stays apart from "a=b", which is stored as "a%3Db".
    EXPECT_EQ(keys, (QStringList{"/home/u/build%3Drelease/Velmora", "/home/u/100%25/Velmora",
                                 "/home/u/a%253Db/Velmora", "/home/u/a%3Db/Velmora"}));
}

TEST_F(LanguageOverride, PortableModeKeepsTheFileInTheProgramFolderKeyedByFileName)
{
    QTemporaryDir programFolder;
    const QString exe = programFolder.filePath(QStringLiteral("Velmora"));
    SetExeFileForTest(exe);
    InitPortableMode({exe, QStringLiteral("-p")});

    EXPECT_EQ(LanguageOverridesFileName(), programFolder.filePath(QStringLiteral("data/LanguageOverrides.ini")));
    ASSERT_TRUE(WriteLocaleOverride(exe, QStringLiteral("RUS")));
    // In portable mode the key is the program's bare file name, not its full path, and no config
    // folder is created.
    EXPECT_EQ(IniFile(LanguageOverridesFileName()).keys(QStringLiteral("Overrides")), QStringList{"Velmora"});
    EXPECT_FALSE(QDir(temp.filePath(QStringLiteral("config"))).exists());

    // The folder moved elsewhere keeps its language.
    QTemporaryDir moved;
    QDir().mkpath(moved.filePath(QStringLiteral("data")));
    QFile::copy(LanguageOverridesFileName(), moved.filePath(QStringLiteral("data/LanguageOverrides.ini")));
    SetExeFileForTest(moved.filePath(QStringLiteral("Velmora")));
    // The copy in the moved folder is found through the new program path because the key holds
    // only the file name.
    EXPECT_EQ(InterfaceLanguageFor(moved.filePath(QStringLiteral("Velmora"))), QStringLiteral("RU"));

    // Resetting the program path and portable mode sends later tests back to the normal config
    // folder.
    SetExeFileForTest(QString());
    InitPortableMode({QStringLiteral("test")});
}
