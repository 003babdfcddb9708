/*
 * Tests the folder and file-name helpers: the portable switch, short versions, INI file names, the
 * data folders under the XDG variables or beside the program, file listing, and installing the
 * sample libraries. The portable mode is global state that InitPortableMode sets from the command
 * line and that GetUserDataDir and GetCommonDataDir read. Tests that turn it on therefore turn it
 * off again at the end, so later tests get the normal folders. Each test that writes files derives
 * from TempFoldersTest and works under its temporary folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "files/Folders.h"
#include "model/ProductNames.h"
#include "TestFolders.h"
#include "model/VersionInfo.h"

namespace {

// The major.minor folder of this build, from the generated version numbers.
QString VersionFolder()
{
    // Built from the same version macros as the program, so the expected folder follows each new
    // version without edits here.
    return QString::number(VELMORA_VERSION_MAJOR) + QLatin1Char('.') + QString::number(VELMORA_VERSION_MINOR);
}

} // namespace

TEST(PortableSwitch, OnlyDashOrSlashPInEitherCase)
{
    // A switch is exactly two characters: '-' or '/' followed by p in either case. Longer forms,
    // padded forms and a bare prefix do not count.
    for (const char *on : {"-p", "/p", "-P", "/P"})
        EXPECT_TRUE(IsPortableSwitch(QLatin1String(on))) << on;
    for (const char *off : {"p", "P", "/portable", "-portable", "--p", "-pp", "/p ", " -p", "", "-", "/"})
        EXPECT_FALSE(IsPortableSwitch(QLatin1String(off))) << off;

    // The program name itself does not count; any later parameter does.
    InitPortableMode({QStringLiteral("/P")});
    EXPECT_FALSE(PortableMode());
    InitPortableMode({QStringLiteral("/opt/Velmora"), QStringLiteral("file.dat"), QStringLiteral("/P")});
    EXPECT_TRUE(PortableMode());
    // The last call turns portable mode off, which later tests rely on.
    InitPortableMode({QStringLiteral("/opt/Velmora"), QStringLiteral("/portable")});
    EXPECT_FALSE(PortableMode());
}

TEST(ShortVersion, CutToMajorMinor)
{
    const struct {
        const char *version;
        const char *expected;
    } cases[] = {
        {"4.1.0.40", "4.1"}, {"4.1 beta", "4.1"}, {"4.1", "4.1"},  {"12.05.3", "12.05"},
        {"4", "4"},          {".4.1", ".4.1"},    {"", ""},        {"1.0.0", "1.0"},
    };
    // The table fixes the cutting rule in cases: the text after the major.minor part is dropped, a
    // leading zero in the minor number stays, and a text with a leading dot or no dot at all is
    // returned unchanged.
    for (const auto &c : cases)
        EXPECT_EQ(ShortVersionOf(QLatin1String(c.version)), QLatin1String(c.expected)) << c.version;
    EXPECT_EQ(GetShortVersion(), VersionFolder());
}

TEST(IniFileNames, ExtensionReplacedOrAdded)
{
    // An empty extension gives upper-case INI. A given extension is used with or without its dot,
    // and it replaces an existing extension.
    EXPECT_EQ(ChangeFileExtForIni(QStringLiteral("Velmora"), QString()), QStringLiteral("Velmora.INI"));
    EXPECT_EQ(ChangeFileExtForIni(QStringLiteral("Velmora"), QStringLiteral("ini")), QStringLiteral("Velmora.ini"));
    EXPECT_EQ(ChangeFileExtForIni(QStringLiteral("Velmora.exe"), QStringLiteral(".cfg")), QStringLiteral("Velmora.cfg"));
    // The dot in a folder name is not taken as the start of an extension.
    EXPECT_EQ(ChangeFileExtForIni(QStringLiteral("/opt/v1.2/Velmora"), QString()), QStringLiteral("/opt/v1.2/Velmora.INI"));
    EXPECT_EQ(GetIniFileName(), QFileInfo(GetExeFile()).fileName() + QStringLiteral(".INI"));
    EXPECT_EQ(GetCommonIniFileName(), QStringLiteral("VelmoraCommon.INI"));
}

using DataFolders = TempFoldersTest;

TEST_F(DataFolders, XdgFoldersWithProductAndVersionOrProgramFolderWhenPortable)
{
    const QString sub = QStringLiteral("/Velmora/") + VersionFolder() + QLatin1Char('/');
    EXPECT_EQ(GetDataSubPath(), sub);
    // The fixture points the XDG config and data variables to its "config" and "data" folders.
    EXPECT_EQ(GetUserDataDir(), temp.filePath(QStringLiteral("config")) + sub);
    EXPECT_EQ(GetCommonDataDir(), temp.filePath(QStringLiteral("data")) + sub);

    // A relative or empty XDG variable counts as unset: the home defaults.
    const QByteArray home = qgetenv("HOME");
    // HOME is set to the temporary folder, so the default folders are predictable. It is restored
    // afterwards.
    qputenv("HOME", temp.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", "relative/config");
    qputenv("XDG_DATA_HOME", "");
    EXPECT_EQ(GetUserDataDir(), temp.path() + QStringLiteral("/.config") + sub);
    EXPECT_EQ(GetCommonDataDir(), temp.path() + QStringLiteral("/.local/share") + sub);
    qputenv("HOME", home);

    InitPortableMode({QStringLiteral("Velmora"), QStringLiteral("-p")});
    // GetExeDir ends with '/', so the data folder name is appended directly.
    EXPECT_TRUE(GetExeDir().endsWith(QLatin1Char('/')));
    // Inside the program folder, beside (not in the way of) the program files.
    EXPECT_EQ(GetUserDataDir(), GetExeDir() + QStringLiteral("data/"));
    EXPECT_EQ(GetCommonDataDir(), GetExeDir() + QStringLiteral("data/"));
    EXPECT_EQ(GetExeDir(), QFileInfo(GetExeFile()).absolutePath() + QLatin1Char('/'));
    // Turns portable mode off again for the tests that follow.
    InitPortableMode({QStringLiteral("Velmora")});
}

TEST_F(DataFolders, ListFilesMatchesRegularFilesOnlyAndKeepsTheListWhenTheFolderIsMissing)
{
    const QString dir = temp.filePath(QStringLiteral("libs"));
    // Creates both the libs folder and a folder whose name matches the pattern, which must not be
    // listed.
    EnsureDir(dir + QStringLiteral("/sub.sct")); // a folder, with its parent
    for (const char *name : {"b.sct", "A.SCT", ".hidden.sct", "c.txt", "d.sct.bak"})
        writeFile(dir + QLatin1Char('/') + QLatin1String(name), "x");

    QStringList list{QStringLiteral("kept")};
    // Matches are appended after the existing entry. The match ignores case, and the folder, the
    // hidden file and the names that only contain the pattern are left out.
    ListFiles(dir + QStringLiteral("/*.sct"), list);
    EXPECT_EQ(list, (QStringList{"kept", "A.SCT", "b.sct"}));

    // A missing folder adds nothing and keeps the three entries.
    ListFiles(temp.filePath(QStringLiteral("missing/*.sct")), list);
    EXPECT_EQ(list.size(), 3);
}

TEST_F(DataFolders, SampleLibrariesFillMissingFoldersOnlyAndNeverOverwrite)
{
    const QString shipped = temp.filePath(QStringLiteral("bin/libraries/"));
    EnsureDir(shipped + QStringLiteral("Dunmarra"));
    EnsureDir(shipped + QStringLiteral("Quenlith"));
    writeFile(shipped + QStringLiteral("Dunmarra/C.sct"), "shipped section");
    writeFile(shipped + QStringLiteral("Quenlith/S.stl"), "shipped steel");
    // The shipped file is made read-only; the copy must still be writable by its owner.
    QFile::setPermissions(shipped + QStringLiteral("Dunmarra/C.sct"), QFileDevice::ReadOwner);

    InstallSampleLibraries(shipped);
    const QString common = GetCommonDataDir();
    EXPECT_EQ(readFile(common + QStringLiteral("Dunmarra/C.sct")), QByteArray("shipped section"));
    EXPECT_EQ(readFile(common + QStringLiteral("Quenlith/S.stl")), QByteArray("shipped steel"));
    EXPECT_TRUE(QFileInfo(common + QStringLiteral("Dunmarra/C.sct")).permissions() & QFileDevice::WriteOwner);

    // The user's edits stay; a file the user deleted is not brought back.
    writeFile(common + QStringLiteral("Dunmarra/C.sct"), "edited");
    QFile::remove(common + QStringLiteral("Quenlith/S.stl"));
    // Both folders already exist, so the second install neither overwrites the edited file nor
    // restores the deleted one.
    InstallSampleLibraries(shipped);
    EXPECT_EQ(readFile(common + QStringLiteral("Dunmarra/C.sct")), QByteArray("edited"));
    EXPECT_FALSE(QFileInfo::exists(common + QStringLiteral("Quenlith/S.stl")));
}

TEST(Names, DesignCodesAndUnitSystems)
{
    EXPECT_EQ(DesignCodeName(1), QStringLiteral("EC3"));
    EXPECT_EQ(DesignCodeName(2), QStringLiteral("AISI"));
    EXPECT_EQ(DesignCodeName(3), QString::fromUtf8("\xD0\xA1\xD0\x9F" "16"));  // Cyrillic СП
    EXPECT_EQ(DesignCodeName(4), QString::fromUtf8("\xD0\xA1\xD0\x9F" "260"));
    // What the user reads: Latin letters in English, the stored names in Russian.
    const struct { std::uint8_t code; const char *en, *ru; } captions[] = {
        {1, "EC3", "EC3"}, {2, "AISI", "AISI"}, {3, "SP16", "\xD0\xA1\xD0\x9F" "16"}, {4, "SP260", "\xD0\xA1\xD0\x9F" "260"}};
    for (const auto &c : captions) {
        EXPECT_EQ(DesignCodeCaption(c.code, QStringLiteral("EN")), QString::fromUtf8(c.en));
        EXPECT_EQ(DesignCodeCaption(c.code, QStringLiteral("RU")), QString::fromUtf8(c.ru));
    }
    // Index 0 is SI and 1 is US, the same order as TUnitsSystem.
    EXPECT_EQ(UnitsSystemName(0), QStringLiteral("SI"));
    EXPECT_EQ(UnitsSystemName(1), QStringLiteral("US"));
    EXPECT_EQ(UnitsSystemCaption(0), QStringLiteral("International System of Units (SI)"));
    EXPECT_EQ(UnitsSystemCaption(1), QStringLiteral("United States customary units"));

    EXPECT_EQ(ProductInfoText(piProductName), QStringLiteral("Velmora"));
    EXPECT_EQ(ProductInfoText(piProductVersion), QStringLiteral(VELMORA_VERSION));
    EXPECT_TRUE(ProductInfoText(piCompanyMail).startsWith(QStringLiteral("mailto:")));
    // The user name has no text here, and an index with no entry gives an empty text.
    EXPECT_TRUE(ProductInfoText(piUserName).isEmpty());
    EXPECT_TRUE(ProductInfoText(7).isEmpty());
}
