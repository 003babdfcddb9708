/*
 * Tests the writer of section library files. It checks the exact bytes under point and comma
 * decimal separators, that the reader and writer round-trip, and that lines read from a file are
 * written back unchanged while they still match their profile. It also covers an empty library,
 * flattened line breaks, and a failed write that must leave the old file whole. The helpers build
 * a TSectionBase whose entry 0 is blank, append profiles after it and read files back as raw bytes
 * inside the fixture's temporary folder.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../LocaleGuard.h"
#include "files/SectionLibrary.h"
#include "files/SectionLibraryWriter.h"
#include "model/Errors.h"

namespace {

// Builds a library with no profiles. ProfileName and DimensionMass each get one empty slot at
// index 0, so real profiles start at index 1, which is how the tests read them back
// (read.ProfileName[1]).
TSectionBase library(std::int16_t code, const QString &baseName, const QString &comment, double tco)
{
    TSectionBase base;
    base.ProfileType = code;
    base.BaseName = baseName;
    base.Comment = comment;
    base.tco = tco;
    base.ProfileName.assign(1, QString());
    base.DimensionMass.assign(1, {});
    return base;
}

void addProfile(TSectionBase &base, const QString &name, std::vector<double> row)
{
    base.ProfileName.push_back(name);
    base.DimensionMass.push_back(std::move(row));
    // Dim counts the real profiles, not the blank slot. After the first addProfile the size is 2,
    // so Dim is 1; four calls give Dim 4.
    base.Dim = int(base.ProfileName.size()) - 1;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened yields an empty array, so the byte comparison fails with a
    // visible difference instead of stopping the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SectionLibraryWriter : public ::testing::Test {
protected:
    // Stops the test before any write if the temporary folder could not be made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(SectionLibraryWriter, WritesTheFileByteForByteWithTheLocaleSeparator)
{
    TSectionBase base = library(SectionCodeLippedChannelFlate, QStringLiteral("PS"), QString(), 0.0);
    addProfile(base, QStringLiteral("C100"), {10, 0.15, 5, 5, 1.5, 1.5, 90, 90, 0.3});
    const struct {
        QLocale::Language language;
        QByteArray profileLine;
    } cases[] = {
        {PointLocale, "\"C100\" 10 0.15 5 5 1.5 1.5 90 90 0.3"},
        {CommaLocale, "\"C100\" 10 0,15 5 5 1,5 1,5 90 90 0,3"},
    };
    // Both cases write to the same path, so the second write replaces the first file.
    for (const auto &c : cases) {
        LocaleGuard locale(c.language);
        ASSERT_TRUE(WriteSectionBaseFile(path(QStringLiteral("PS.sct")), base));
        // Expected layout: UTF-8 byte order mark, type name, base name, the comment (empty here,
        // hence the blank line), tco written as 0, then one quoted profile line, each line ended
        // by CRLF.
        EXPECT_EQ(fileBytes(path(QStringLiteral("PS.sct"))),
                  QByteArray("\xEF\xBB\xBF" "LippedChannelFlate\r\nPS\r\n\r\n0\r\n") + c.profileLine + "\r\n");
    }
}

TEST_F(SectionLibraryWriter, WhatTheReaderReadBackIsWrittenAgainAsTheSameBytes)
{
    TSectionBase base = library(SectionCodeChannel, QStringLiteral("My range"), QStringLiteral("rolled 2024"), 0.002);
    // 1/3 shows the 15 significant digits written; 5E-5 and 1.5E20 show exponent form; -0.0 is
    // expected back as plain 0.
    addProfile(base, QStringLiteral("C 100 x 50"), {1.0 / 3, 5E-5, 1.5E20, 1E15, -0.0});
    addProfile(base, QStringLiteral("O'Brien 7"), {8, 0.1, 4, 4, 0.2});
    addProfile(base, QStringLiteral("the \"big\" one"), {-2.5, 0, 0, 0, 1});
    addProfile(base, QStringLiteral("\""), {1, 2, 3, 4, 5});
    for (QLocale::Language language : {PointLocale, CommaLocale}) {
        LocaleGuard locale(language);
        const QString file = path(QStringLiteral("range.sct"));
        WriteSectionBaseFile(file, base);
        const QByteArray first = fileBytes(file);
        EXPECT_TRUE(first.contains(language == PointLocale ? "\"C 100 x 50\" 0.333333333333333 5E-5 1.5E20 1E15 0\r\n"
                                                           : "\"C 100 x 50\" 0,333333333333333 5E-5 1,5E20 1E15 0\r\n"));
        // A quote inside a name is doubled inside the surrounding quotes.
        EXPECT_TRUE(first.contains("\"the \"\"big\"\" one\" -2"));

        TSectionBase read;
        ASSERT_TRUE(ReadSectionBaseFile(file, read));
        ASSERT_EQ(read.Dim, 4);
        EXPECT_EQ(read.ProfileName[1], QStringLiteral("C 100 x 50"));
        EXPECT_EQ(read.ProfileName[2], QStringLiteral("O'Brien 7"));
        EXPECT_EQ(read.ProfileName[3], QStringLiteral("the \"big\" one"));
        EXPECT_EQ(read.ProfileName[4], QStringLiteral("\""));
        EXPECT_EQ(read.DimensionMass[3], (std::vector<double>{-2.5, 0, 0, 0, 1}));
        EXPECT_EQ(read.DimensionMass[1][2], 1.5E20);

        // Writing what was read back must reproduce the first file byte for byte under the same
        // separator.
        WriteSectionBaseFile(file, read);
        EXPECT_EQ(fileBytes(file), first);
    }
}

// A library read from a file and written unchanged gives the file's own
// lines again, whatever they hold beside the row the reader takes; a line
// whose profile got another name or value no longer stands for it and the
// profile is written in the program's format.
TEST_F(SectionLibraryWriter, ALineAsReadIsWrittenBackWhileItReadsAsItsProfile)
{
    const QByteArray header = "\xEF\xBB\xBF" "Channel\r\nOdd\r\n\r\n0\r\n";
    // These lines have words and huge numbers in place of values, tabs, a comma decimal, extra
    // columns and single quotes. The reader still accepts each of them, so each is written back
    // exactly as read.
    const QByteArray lines[] = {"\"A\" abc nan inf 1e300 1234567890123456789\r\n",
                                "  B\t8,0   0.100 4 4 0.2 99 \"x y\"  \r\n",
                                "'C D' 8\r\n",
                                "\"E\" 8 0.1 4 4 0.2\r\n"};
    const QString file = path(QStringLiteral("odd.sct"));
    for (QLocale::Language language : {PointLocale, CommaLocale}) {
        LocaleGuard locale(language);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The blank line between A and B is dropped on output, as the first expectation shows.
        f.write(header + lines[0] + "\r\n" + lines[1] + lines[2] + lines[3]); // the blank line is no profile
        f.close();
        TSectionBase read;
        ASSERT_TRUE(ReadSectionBaseFile(file, read));
        ASSERT_EQ(read.Dim, 4);
        EXPECT_EQ(SectionBaseFileBytes(read), header + lines[0] + lines[1] + lines[2] + lines[3]);

        // Renaming A and changing one value of B make their stored lines stale, so both are
        // written in the program's own format.
        read.ProfileName[1] = QStringLiteral("A2");
        read.DimensionMass[2][1] = 0.12;
        // With size 4, indices 0 to 3 keep their stored lines, so E at index 4 has none.
        read.LineAsRead.resize(4); // E as if added by hand
        const bool point = language == PointLocale;
        // A's unreadable values become 0 and its long integer becomes 1.23456789012346E18. B loses
        // its extra columns and "8,0" becomes 8. The unchanged 'C D' line is kept verbatim.
        EXPECT_EQ(SectionBaseFileBytes(read),
                  header +
                      (point ? "\"A2\" 0 0 0 1E300 1.23456789012346E18\r\n" : "\"A2\" 0 0 0 1E300 1,23456789012346E18\r\n") +
                      (point ? "\"B\" 8 0.12 4 4 0.2\r\n" : "\"B\" 8 0,12 4 4 0,2\r\n") + lines[2] +
                      (point ? "\"E\" 8 0.1 4 4 0.2\r\n" : "\"E\" 8 0,1 4 4 0,2\r\n"));
    }
}

TEST_F(SectionLibraryWriter, AnEmptyLibraryReadsBackWithoutProfiles)
{
    LocaleGuard locale(PointLocale);
    const TSectionBase base = library(SectionCodeSigmaProfileLip, QStringLiteral("Empty"), QStringLiteral("none yet"), 0.0);
    const QString file = path(QStringLiteral("empty.sct"));
    WriteSectionBaseFile(file, base);
    // With no profiles the file ends with one empty line after tco.
    EXPECT_EQ(fileBytes(file), QByteArray("\xEF\xBB\xBF" "SigmaProfileLip\r\nEmpty\r\nnone yet\r\n0\r\n\r\n"));
    TSectionBase read;
    ASSERT_TRUE(ReadSectionBaseFile(file, read));
    EXPECT_EQ(read.Dim, 0);
    EXPECT_EQ(read.BaseName, QStringLiteral("Empty"));
}

TEST_F(SectionLibraryWriter, LineBreaksBecomeBlanksSoEachTextKeepsItsLine)
{
    LocaleGuard locale(PointLocale);
    // Each CR or LF character becomes one blank, so "a\r\nb" is written as "a  b" with two blanks.
    TSectionBase base = library(SectionCodeChannel, QStringLiteral("two\nlines"), QStringLiteral("a\r\nb"), 0.0);
    addProfile(base, QStringLiteral("C\r1"), {8, 0.1, 4, 4});
    const QString file = path(QStringLiteral("breaks.sct"));
    WriteSectionBaseFile(file, base);
    EXPECT_EQ(fileBytes(file),
              QByteArray("\xEF\xBB\xBF" "Channel\r\ntwo lines\r\na  b\r\n0\r\n\"C 1\" 8 0.1 4 4 0\r\n"))
        << "a short row is filled up with 0 to the columns of its type";
}

TEST_F(SectionLibraryWriter, AFailedWriteLeavesTheOldFileWhole)
{
    LocaleGuard locale(PointLocale);
    const QString file = path(QStringLiteral("old.sct"));
    TSectionBase base = library(SectionCodeChannel, QStringLiteral("Old"), QString(), 0.0);
    addProfile(base, QStringLiteral("C1"), {8, 0.1, 4, 4, 0.2});
    WriteSectionBaseFile(file, base);
    const QByteArray old = fileBytes(file);
    // Fifty more profiles make the new file far longer than the old size plus 10 bytes.
    for (int i = 0; i < 50; ++i)
        addProfile(base, QStringLiteral("C%1").arg(i + 2), {8, 0.1, 4, 4, 0.2});

    // Room for less than the new file: the write fails half way.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Saved so the limit is restored after the write attempt.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // The limit lets the write start but not finish. Ignoring SIGXFSZ makes the oversized write
    // fail with an error instead of ending the process.
    small.rlim_cur = rlim_t(old.size() + 10);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool thrown = false;
    try {
        WriteSectionBaseFile(file, base);
    } catch (const VelmoraError &e) {
        thrown = true;
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Cannot create file \"%1\".").arg(file))) << e.what();
    }
    // Restored before the checks so that later writes in this process run without the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_TRUE(thrown);
    // After the failure the old file must be unchanged, and no temporary file may remain beside
    // it.
    EXPECT_EQ(fileBytes(file), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.sct")}) << "no temporary file left";

    // Writing into a folder that does not exist must also throw.
    EXPECT_THROW(WriteSectionBaseFile(path(QStringLiteral("missing/new.sct")), base), VelmoraError);
}
