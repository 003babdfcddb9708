/*
 * Exercises IniFile as a round-trip store: each test writes raw bytes or values, loads or reads
 * them, and checks what load, the typed readers and writers, save and the section and key lists
 * return. The helpers readAll and writeAll move bytes unchanged, so checks can see the exact file
 * contents, including the BOM and line ends. Each QTemporaryDir gives a fresh folder that is
 * removed when the test ends. The locale test puts back the default locale it changed before its
 * last checks.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "files/IniFile.h"

namespace {

// Returns an empty array when the file cannot be opened, so a comparison with expected bytes fails
// instead of crashing.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper returns only from the helper, so a failed open does not stop
// the calling test; the later load or read then fails instead.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(IniFile, ReadsBackWhatItWroteWithOrderAndUnknownKeysKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VelmoraCommon.INI"));
    // A file written by someone else: BOM, CRLF, a comment, an unknown key,
    // keys with '/' and blanks, non-ASCII text.
    writeAll(path, QByteArray("\xEF\xBB\xBF; kept comment\r\n[Units]\r\nLength=mm\r\nUnknownKey=keep me\r\n"
                              "[Overrides]\r\n/opt/velmora/bin/Dunmarra=RUS\r\nkey with blanks = x=y\r\n"
                              "[Favorites]\r\nSteel=") + QString::fromUtf8("С245").toUtf8() + "\r\n");
    IniFile ini;
    ASSERT_TRUE(ini.load(path));
    EXPECT_EQ(ini.readString("units", "LENGTH", "?"), QStringLiteral("mm")); // names without letter case
    EXPECT_EQ(ini.readString("Overrides", "/opt/velmora/bin/Dunmarra", "?"), QStringLiteral("RUS"));
    // Only the first '=' splits the line, and only the key is trimmed: "key with blanks = x=y"
    // gives key "key with blanks" and value " x=y", with its leading blank kept.
    EXPECT_EQ(ini.readString("Overrides", "key with blanks", "?"), QStringLiteral(" x=y"));
    // The value is non-ASCII UTF-8 and must come back as the same QString, so the file is read as
    // UTF-8.
    EXPECT_EQ(ini.readString("Favorites", "Steel", "?"), QString::fromUtf8("С245"));

    ini.writeString("Units", "Force", "kN");          // new key after the last one
    ini.writeString("Units", "Length", "cm");         // changed in place
    ini.writeString("Common", "Lang", "RU");          // new section at the end
    ASSERT_TRUE(ini.save(path));

    // The constructor that takes a path loads that file, so this reads back exactly what save
    // wrote.
    IniFile again(path);
    // The original section order is kept and a new section goes last; a new key goes after the
    // last key of its section, so Units becomes Length, UnknownKey, Force.
    EXPECT_EQ(again.sections(), (QStringList{"Units", "Overrides", "Favorites", "Common"}));
    EXPECT_EQ(again.keys("Units"), (QStringList{"Length", "UnknownKey", "Force"}));
    EXPECT_EQ(again.readString("Units", "Length", "?"), QStringLiteral("cm"));
    EXPECT_EQ(again.readString("Units", "UnknownKey", "?"), QStringLiteral("keep me"));
    // toText drops the BOM and writes LF line ends, and keeps the comment line in front of the
    // first section.
    EXPECT_TRUE(again.toText().startsWith(QStringLiteral("; kept comment\n[Units]\n")));
    EXPECT_FALSE(readAll(path).startsWith("\xEF\xBB\xBF"));

    // Loading and saving again changes nothing: no blank lines pile up.
    const QByteArray first = readAll(path);
    ASSERT_TRUE(IniFile(path).save(path));
    EXPECT_EQ(readAll(path), first);
}

TEST(IniFile, TypedValuesAndDefaults)
{
    // A default-constructed QLocale copies the current default, so setDefault(saved) below can put
    // it back.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));
    IniFile ini;
    ini.writeFloat("Design", "GammaM0", 1.05);
    ini.writeInteger("Design", "Norms", 3);
    ini.writeBool("Design", "AnnexD", true);
    // Under the German locale writeFloat uses ',' as the decimal separator, so 1.05 is stored as
    // "1,05".
    EXPECT_EQ(ini.readString("Design", "GammaM0", ""), QStringLiteral("1,05"));
    EXPECT_DOUBLE_EQ(ini.readFloat("Design", "GammaM0", 1.0), 1.05);
    EXPECT_EQ(ini.readInteger("Design", "Norms", 1), 3);
    EXPECT_TRUE(ini.readBool("Design", "AnnexD", false));

    // The other separator reads too; garbage and missing values give the defaults.
    ini.writeString("Design", "GammaM1", "1.1");
    ini.writeString("Design", "Bad", "x7");
    EXPECT_DOUBLE_EQ(ini.readFloat("Design", "GammaM1", 1.0), 1.1);
    EXPECT_DOUBLE_EQ(ini.readFloat("Design", "Bad", 1.0), 1.0);
    EXPECT_EQ(ini.readInteger("Design", "Bad", 4), 4);
    // Each reader falls back to its own default on "x7": 1.0 for readFloat, 4 for readInteger and
    // true for readBool.
    EXPECT_EQ(ini.readBool("Design", "Bad", true), true);
    EXPECT_EQ(ini.readString("Nowhere", "Key", "dflt"), QStringLiteral("dflt"));
    QLocale::setDefault(saved);

    ini.deleteKey("Design", "Bad");
    EXPECT_FALSE(ini.valueExists("Design", "Bad"));
    // "design" matches the section written as "Design", so the whole section goes, together with
    // any keys still in it.
    ini.eraseSection("design");
    EXPECT_FALSE(ini.sectionExists("Design"));
}

TEST(IniFile, LinesBeforeTheFirstSectionAndCarriageReturnRunsSurviveASave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VelmoraCommon.INI"));
    writeAll(path, "Lang=RU\r\nnote=[Units]\r\n; comment\r\n[Common]\r\nLang=EN\r\r\nExe=/opt/viewer\r\r\r\n");
    IniFile ini(path);
    // Only a line that is just a bracketed name opens a section. The keys above [Common] belong to
    // no section and are not listed.
    EXPECT_EQ(ini.sections(), QStringList{"Common"}); // "note=[Units]" is no section
    EXPECT_EQ(ini.readString("Common", "Lang", ""), QStringLiteral("EN"));
    EXPECT_EQ(ini.readString("Common", "Exe", ""), QStringLiteral("/opt/viewer"));
    ASSERT_TRUE(ini.save(path));
    // Lines before the first section are written back in place. "Lang=EN\r\r\n" saves as one LF
    // line, while the final "\r\r\r\n" saves as the line plus one empty line.
    EXPECT_EQ(readAll(path), QByteArray("Lang=RU\nnote=[Units]\n; comment\n[Common]\nLang=EN\nExe=/opt/viewer\n\n"));
    // Reloading the saved text still finds only [Common], so "note=[Units]" is still read as a
    // value.
    EXPECT_EQ(IniFile(path).sections(), QStringList{"Common"});
}

TEST(IniFile, MissingFileIsEmpty)
{
    QTemporaryDir dir;
    IniFile ini;
    // load returns false for a missing file and leaves the object with no sections.
    EXPECT_FALSE(ini.load(dir.filePath("none.ini")));
    EXPECT_TRUE(ini.sections().isEmpty());
}

TEST(IniFile, FailedWriteLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velmora.INI"));
    const QByteArray old("[Common]\nLang=EN\n");
    writeAll(path, old);

    // Two hundred keys with 40-character values make the text thousands of bytes long, far above
    // the 64-byte limit set below.
    IniFile big;
    for (int i = 0; i < 200; ++i)
        big.writeString("Section", QStringLiteral("Key%1").arg(i), QString(40, QChar('x')));

    // Let the file system refuse everything past 64 bytes (even for root),
    // so the write fails part-way.
    struct rlimit savedLimit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &savedLimit), 0);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignoring the
    // signal makes the write fail with an error instead.
    auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = savedLimit;
    // Only the soft limit is lowered, so the saved limits can be restored afterwards.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = big.save(path);
    // The limit and the handler are restored before any check, so a failing expectation cannot
    // leave the process limited.
    setrlimit(RLIMIT_FSIZE, &savedLimit);
    std::signal(SIGXFSZ, savedHandler);

    EXPECT_FALSE(saved);
    // The old bytes are unchanged and the folder holds only the target file, so a failed save
    // neither damages the file nor leaves a second file behind.
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Velmora.INI"}); // no temporary left

    // A file in a folder that does not exist cannot be written either.
    EXPECT_FALSE(big.save(dir.filePath("missing/Velmora.INI")));
}
