/*
 * Checks the readers for section libraries (.sct) and steel libraries (.stl), and the text helpers
 * they share. LoadSectionBasesFrom and LoadSteelBasesFrom fill the global SectionBases and
 * SteelBases lists from a folder, while ReadSectionBaseFile and ReadSteelBaseFile read a single
 * file. Each problem is recorded as a message that TakeLoadErrors hands over and LoadErrorCount
 * counts. A folder load reports failure when it recorded any message. Sample files come from the
 * test data folder, and files made during a test go into TempFoldersTest's temporary folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QStringEncoder>

#include "files/LibraryText.h"
#include "files/LoadErrors.h"
#include "files/SectionLibrary.h"
#include "files/SteelLibrary.h"
#include "TestFolders.h"

namespace {

const QString DataDir = QStringLiteral(VELMORA_TEST_DATA_DIR);
// The trailing '/' matters because file names are appended directly, as in SectionsDir +
// "lipped.sct".
const QString SectionsDir = DataDir + QStringLiteral("/sections/");
const QString SteelsDir = DataDir + QStringLiteral("/steels/");

// Finds a loaded library by file name, or returns nullptr, so the checks do not depend on list
// positions.
const TSectionBase *findBase(const QString &fileName)
{
    for (const TSectionBase &b : SectionBases)
        if (b.FileName == fileName)
            return &b;
    return nullptr;
}

// Collects the recorded load messages into a list that can be compared as a whole.
QStringList takeErrors()
{
    QStringList errors;
    TakeLoadErrors(errors);
    return errors;
}

} // namespace

class LibraryReaders : public TempFoldersTest {};

TEST_F(LibraryReaders, SectionFolderLoadsGoodFilesAndReportsEachBadOne)
{
    // The same folder is loaded under the '.' and the ',' separator; neither the results nor the
    // messages may depend on the locale.
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::German)}) {
        QLocale::setDefault(locale);
        // The folder holds bad files, so the load returns false but still lists the readable
        // libraries.
        EXPECT_FALSE(LoadSectionBasesFrom(SectionsDir));
        ASSERT_EQ(SectionBases.size(), 2u) << "only the readable libraries are listed";
        EXPECT_EQ(SectionBases[0].FileName, QStringLiteral("channel.sct")); // file-name order
        // There is one message per bad file, in file-name order, each carrying the folder path
        // joined to the file name.
        EXPECT_EQ(takeErrors(), (QStringList{
                                    QStringLiteral("Invalid File Format \"%1empty.sct\"").arg(SectionsDir),
                                    QStringLiteral("Invalid File Format \"%1four_lines.sct\"").arg(SectionsDir),
                                    QStringLiteral("Unknown Profile Type on Base File \"%1unknown_type.sct\"").arg(SectionsDir),
                                }));

        // Keyword in lower case with trailing blanks, BOM, comma decimals,
        // TAB and runs of blanks, a tenth number dropped, blank lines closing up.
        const TSectionBase *lipped = findBase(QStringLiteral("lipped.sct"));
        ASSERT_TRUE(lipped);
        EXPECT_EQ(lipped->ProfileType, SectionCodeLippedChannelFlate);
        EXPECT_EQ(lipped->BaseName, QStringLiteral("Test library"));
        EXPECT_EQ(lipped->Comment, QStringLiteral("Comment with trailing blanks"));
        EXPECT_DOUBLE_EQ(lipped->tco, 0.004);
        // Dim counts the profiles, and the vectors hold Dim + 1 entries because index 0 stays
        // empty and profiles start at 1.
        ASSERT_EQ(lipped->Dim, 3);
        ASSERT_EQ(lipped->ProfileName.size(), 4u);
        ASSERT_EQ(lipped->DimensionMass.size(), 4u);
        EXPECT_TRUE(lipped->ProfileName[0].isEmpty());
        EXPECT_EQ(lipped->ProfileName[1], QStringLiteral("C 100x50"));
        // A row holds exactly ColumnsOfType for the type, nine here, whatever number of values the
        // line gave.
        EXPECT_EQ(lipped->DimensionMass[1], (std::vector<double>{10, 0.15, 5, 5, 1.5, 1.5, 90, 90, 0.3}));
        EXPECT_EQ(lipped->ProfileName[2], QStringLiteral("Only name"));
        // A line that gives only a name yields a row of nine zeros.
        EXPECT_EQ(lipped->DimensionMass[2], std::vector<double>(9, 0.0));
        EXPECT_EQ(lipped->ProfileName[3], QStringLiteral("Bad \"quoted\" name"));
        // A malformed number reads as 0.
        EXPECT_EQ(lipped->DimensionMass[3], (std::vector<double>{20, 0.2, 7, 7, 2, 2, 0, 90, 0.3}));

        // No BOM, LF and lone CR line ends, missing columns filled with 0,
        // quoted stretches kept in the name, an unclosed quote to the line end.
        const TSectionBase *channel = findBase(QStringLiteral("channel.sct"));
        ASSERT_TRUE(channel);
        EXPECT_EQ(channel->ProfileType, SectionCodeChannel);
        EXPECT_TRUE(channel->Comment.isEmpty());
        // Channel rows hold five numbers; "U1" gave three, so the last two are 0.
        ASSERT_EQ(channel->Dim, 4);
        EXPECT_EQ(channel->ProfileName[1], QStringLiteral("U1"));
        EXPECT_EQ(channel->DimensionMass[1], (std::vector<double>{10, 0.2, 4, 0, 0}));
        // Single quotes stay part of the name, and an empty double-quoted name keeps its two quote
        // characters.
        EXPECT_EQ(channel->ProfileName[2], QStringLiteral("'U 2'"));
        EXPECT_EQ(channel->DimensionMass[2], (std::vector<double>{12, 0.3, 5, 5, 0.4}));
        EXPECT_EQ(channel->ProfileName[3], QStringLiteral("\"\""));
        EXPECT_EQ(channel->DimensionMass[3], (std::vector<double>{1, 2, 3, 4, 5}));
        // With an unclosed quote the rest of the line becomes the name, its numbers included, so
        // the row is all zeros.
        EXPECT_EQ(channel->ProfileName[4], QStringLiteral("Open quote 14 0.3"));
        EXPECT_EQ(channel->DimensionMass[4], std::vector<double>(5, 0.0));
    }
}

TEST_F(LibraryReaders, UnicodeByteOrderMarksAndOldEightBitFiles)
{
    // A channel library: keyword, library name, an empty comment line, the coating with a ','
    // separator, then one quoted profile whose numbers mix ',' and '.'.
    const QString text = QStringLiteral("Channel\r\n\u0411\u0430\u0437\u0430\r\n\r\n0,004\r\n\"\u0428 1\" 10 0.2 4 4 0,3\r\n");
    const struct {
        QStringConverter::Encoding encoding;
        const char *file;
    } encodings[] = {{QStringConverter::Utf16LE, "le.sct"},
                     {QStringConverter::Utf16BE, "be.sct"},
                     {QStringConverter::Utf32LE, "le32.sct"}};
    for (const auto &e : encodings) {
        // WriteBom puts the byte-order mark in front; that mark is all that tells the reader the
        // encoding.
        QStringEncoder encoder(e.encoding, QStringEncoder::Flag::WriteBom);
        const QString path = temp.filePath(QLatin1String(e.file));
        writeFile(path, encoder.encode(text));
        TSectionBase base;
        ASSERT_TRUE(ReadSectionBaseFile(path, base)) << e.file;
        EXPECT_EQ(base.BaseName, QStringLiteral("\u0411\u0430\u0437\u0430")) << e.file;
        ASSERT_EQ(base.Dim, 1);
        EXPECT_EQ(base.ProfileName[1], QStringLiteral("\u0428 1"));
        EXPECT_EQ(base.DimensionMass[1], (std::vector<double>{10, 0.2, 4, 4, 0.3}));
    }
    // Bytes that are no UTF-8 (an 8-bit code page) still give the numbers.
    const QString path = temp.filePath(QStringLiteral("ansi.sct"));
    writeFile(path, QByteArray("Channel\r\nLib \xC4\xE5\r\n\r\n0\r\n\"U \xE4\" 10 0,2 4 4 0.3\r\n"));
    TSectionBase base;
    ASSERT_TRUE(ReadSectionBaseFile(path, base));
    ASSERT_EQ(base.Dim, 1);
    // Only the numbers are checked here, read with both separators; the name is left unchecked.
    EXPECT_EQ(base.DimensionMass[1], (std::vector<double>{10, 0.2, 4, 4, 0.3}));
}

// Without a byte-order mark a file is UTF-8 only when all of it is: an
// unfinished sequence at its end makes it Latin-1, its last byte included.
TEST_F(LibraryReaders, UnfinishedUtf8SequenceAtTheEndReadsAsLatin1)
{
    // In the first two cases the file ends in an incomplete sequence, so each byte maps to the
    // character with the same code, as the expected strings show. The third case is complete and
    // decodes as UTF-8.
    const struct {
        QByteArray bytes;
        QString lastLine;
    } cases[] = {
        {QByteArray("Channel\r\nLib\r\nC\r\n0\r\nProfil\xC4"), QStringLiteral("Profil\u00C4")},
        {QByteArray("Channel\r\nLib\r\nC\r\n0\r\nProfil\xE2\x82"), QStringLiteral("Profil\u00E2\u0082")},
        {QByteArray("Channel\r\nLib\r\nC\r\n0\r\nProfil\xC3\x84"), QStringLiteral("Profil\u00C4")}, // finished: UTF-8
    };
    for (const auto &c : cases) {
        const QString path = temp.filePath(QStringLiteral("tail.sct"));
        writeFile(path, c.bytes);
        // The optional is empty only when the file cannot be read. Five lines are expected,
        // because the last line has no line end.
        const auto lines = LoadLibraryLines(path);
        ASSERT_TRUE(lines.has_value());
        ASSERT_EQ(lines->size(), 5);
        EXPECT_EQ(lines->last(), c.lastLine) << c.bytes.toHex().toStdString();
    }
}

TEST_F(LibraryReaders, FileThatCannotBeReadGetsItsOwnMessage)
{
    TSectionBase section;
    const QString missing = temp.filePath(QStringLiteral("gone.sct"));
    // A missing file makes each reader return false and record a "Cannot open file" message
    // instead of a format message.
    EXPECT_FALSE(ReadSectionBaseFile(missing, section));
    TSteelBase steel;
    EXPECT_FALSE(ReadSteelBaseFile(temp.filePath(QStringLiteral("gone.stl")), steel));
    const QStringList errors = takeErrors();
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Cannot open file \"%1\".").arg(missing)));
    EXPECT_EQ(LoadErrorCount(), 0);
}

TEST_F(LibraryReaders, SteelGradesWithFieldCountMessagesAreStillListed)
{
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_FALSE(LoadSteelBasesFrom(SteelsDir)) << "a field-count message makes the load report failure";
    ASSERT_EQ(SteelBases.size(), 1u);
    const TSteelBase &b = SteelBases[0];
    const QString path = SteelsDir + QStringLiteral("grades.stl");
    // Lines with the wrong field count are reported with file and line number, and the file is
    // still listed. two_lines.stl is refused as a format error.
    EXPECT_EQ(takeErrors(), (QStringList{
                                QStringLiteral("File \"%1\": Line 3: Invalid fileds count: 2").arg(path),
                                QStringLiteral("File \"%1\": Line 6: Invalid fileds count: 4").arg(path),
                                QStringLiteral("Invalid File Format \"%1two_lines.stl\"").arg(SteelsDir),
                            }));
    EXPECT_EQ(b.FileName, QStringLiteral("grades.stl"));
    // The first line of a steel file gives StandardGroup and the second gives Standard, as also in
    // en.stl further down.
    EXPECT_EQ(b.StandardGroup, QStringLiteral("\u0413\u041E\u0421\u0422"));
    EXPECT_EQ(b.Standard, QStringLiteral("\u0413\u041E\u0421\u0422 27772-2015"));
    ASSERT_EQ(b.Dim, 4);
    // Steels has Dim + 1 entries, with the grades starting at index 1, like the section rows.
    ASSERT_EQ(b.Steels.size(), 5u);
    const struct {
        QString name;
        double fy, fu;
    } expected[] = {{QStringLiteral("S235"), 23.5, 0.0},
                    {QStringLiteral("\u0421245 (t = 2-20 \u043C\u043C)"), 24.5, 37.0},
                    {QStringLiteral("S 355"), 35.5, 47.0},
                    {QStringLiteral("C390"), 39.0, 51.0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(b.Steels[std::size_t(i + 1)].Name, expected[i].name);
        EXPECT_DOUBLE_EQ(b.Steels[std::size_t(i + 1)].fy, expected[i].fy);
        EXPECT_DOUBLE_EQ(b.Steels[std::size_t(i + 1)].fu, expected[i].fu);
    }
}

TEST_F(LibraryReaders, AtMostTwelveMessagesAndAFreshLoadClearsThem)
{
    const QString dir = temp.filePath(QStringLiteral("bad/"));
    EnsureDir(dir);
    // Thirteen bad files, one more than the twelve the count stops at, so the limit is reached and
    // exceeded.
    for (int i = 0; i < 13; ++i)
        writeFile(dir + QStringLiteral("bad%1.sct").arg(i, 2, 10, QLatin1Char('0')), "NoKeyword\r\n");
    EXPECT_FALSE(LoadSectionBasesFrom(dir));
    EXPECT_EQ(LoadErrorCount(), MaxLoadErrors);
    // A file without a known keyword yields no library, so nothing is listed.
    EXPECT_TRUE(SectionBases.empty());

    // A missing folder: nothing listed, no message, success.
    EXPECT_TRUE(LoadSectionBasesFrom(temp.filePath(QStringLiteral("none/"))));
    EXPECT_EQ(LoadErrorCount(), 0);
}

TEST_F(LibraryReaders, LibrariesAreReadFromTheCommonDataFolder)
{
    const QString sections = GetCommonDataDir() + QStringLiteral("Dunmarra/");
    const QString steels = GetCommonDataDir() + QStringLiteral("Quenlith/");
    EnsureDir(sections);
    EnsureDir(steels);
    QFile::copy(SectionsDir + QStringLiteral("lipped.sct"), sections + QStringLiteral("lipped.sct"));
    writeFile(steels + QStringLiteral("en.stl"), "EN\r\nEN 10346\r\nS350GD 35 42\r\n");
    // With no argument the loaders read the subfolders prepared above inside the common data
    // folder.
    EXPECT_TRUE(LoadSectionBases());
    ASSERT_EQ(SectionBases.size(), 1u);
    EXPECT_EQ(SectionBases[0].Dim, 3);
    EXPECT_TRUE(LoadSteelBases());
    ASSERT_EQ(SteelBases.size(), 1u);
    EXPECT_EQ(SteelBases[0].Steels[1].Name, QStringLiteral("S350GD"));
    // The Clear functions empty the global lists that the loaders filled.
    ClearSectionBases();
    ClearSteelBases();
    EXPECT_TRUE(SectionBases.empty());
    EXPECT_TRUE(SteelBases.empty());
}

TEST_F(LibraryReaders, ShippedSampleLibrariesReadWithoutMessages)
{
    // The shipped libraries are reached four folder levels above the test data folder.
    const QString shipped = QStringLiteral(VELMORA_TEST_DATA_DIR "/../../../../resources/libraries/");
    EXPECT_TRUE(LoadSectionBasesFrom(shipped + QStringLiteral("Dunmarra/")));
    EXPECT_GE(SectionBases.size(), 3u);
    for (const TSectionBase &b : SectionBases) {
        EXPECT_EQ(b.ProfileType, SectionCodeLippedChannelFlate) << b.FileName.toStdString();
        EXPECT_GT(b.Dim, 0);
        // Rows run from 1 to Dim; index 0 is unused.
        for (int i = 1; i <= b.Dim; ++i) {
            const std::vector<double> &row = b.DimensionMass[std::size_t(i)];
            // Depth 10..30 cm, thickness 0.1..0.3 cm, right-angled lips.
            EXPECT_GE(row[0], 10.0);
            EXPECT_LE(row[0], 30.0);
            EXPECT_GE(row[1], 0.1);
            EXPECT_LE(row[1], 0.3);
            EXPECT_EQ(row[6], 90.0);
        }
    }
    EXPECT_TRUE(LoadSteelBasesFrom(shipped + QStringLiteral("Quenlith/")));
    EXPECT_GE(SteelBases.size(), 4u);
    // Each shipped grade must have fu strictly above fy.
    for (const TSteelBase &b : SteelBases)
        for (int i = 1; i <= b.Dim; ++i)
            EXPECT_GT(b.Steels[std::size_t(i)].fu, b.Steels[std::size_t(i)].fy) << b.Steels[std::size_t(i)].Name.toStdString();
}

TEST(LibraryText, FieldsAndNames)
{
    // Blanks and tabs split fields, except inside a quoted stretch; the quotes stay in the field,
    // and leading and trailing blanks give no empty fields.
    EXPECT_EQ(SplitLibraryLine(QStringLiteral("  \"a b\"\t 1  2 ")), (QStringList{"\"a b\"", "1", "2"}));
    // Single quotes also group text in the middle of a field, so "x'y z'w" stays one field.
    EXPECT_EQ(SplitLibraryLine(QStringLiteral("x'y z'w 3")), (QStringList{"x'y z'w", "3"}));
    EXPECT_EQ(SplitLibraryLine(QStringLiteral(" \t ")), QStringList());
    // The name is the text between the outer double quotes; what follows the closing quote is
    // dropped, and a doubled quote inside stands for one quote.
    EXPECT_EQ(LibraryNameOfField(QStringLiteral("\"C 1\"tail")), QStringLiteral("C 1"));
    EXPECT_EQ(LibraryNameOfField(QStringLiteral("\"a \"\"b\"\"\"")), QStringLiteral("a \"b\""));
    // An empty quoted name comes back as its two quote characters, and single quotes are never
    // stripped.
    EXPECT_EQ(LibraryNameOfField(QStringLiteral("\"\"")), QStringLiteral("\"\""));
    EXPECT_EQ(LibraryNameOfField(QStringLiteral("O'Neil")), QStringLiteral("O'Neil"));
    // CRLF, CR and LF each end a line. An empty line in between is kept, but the final line end
    // adds no empty entry.
    EXPECT_EQ(SplitLibraryText(QStringLiteral("a\r\nb\rc\n\nd\n")), (QStringList{"a", "b", "c", "", "d"}));

    // At most twenty numbers follow the name.
    QStringList fields{QStringLiteral("n")};
    for (int i = 1; i <= 22; ++i)
        fields << QString::number(i);
    // Field 0 is the name, so the numbers are fields 1 to 20; fields 21 and 22 are dropped.
    const auto numbers = LibraryNumbersOfFields(fields);
    EXPECT_EQ(numbers.front(), 1.0);
    EXPECT_EQ(numbers.back(), 20.0);
}

TEST(LibraryTypes, KeywordsColumnsAndCaptions)
{
    const struct {
        const char *keyword;
        int code;
        int columns;
        const char *caption;
    } table[] = {{"Channel", 1, 5, "Channel"},           {"LippedChannelFlate", 2, 9, "C-section"},
                 {"LippedChannelRif", 3, 12, "C-section Rif"}, {"SigmaProfileLip", 4, 12, "Sigma"},
                 {"LippedZedFlate", 5, 9, "Zed"},        {"LippedChannelPLUS", 6, 11, "C-section+"}};
    for (const auto &t : table) {
        std::int16_t code = 0;
        // Keywords are matched in upper case, so a file may spell them in any letter case.
        EXPECT_TRUE(ProfileTypeByKeyword(QString::fromLatin1(t.keyword).toUpper(), code)) << t.keyword;
        EXPECT_EQ(code, t.code);
        // The column count is the row width a reader fills for the type, for example nine for code
        // 2, as in lipped.sct.
        EXPECT_EQ(ColumnsOfType(t.code), t.columns);
        EXPECT_EQ(ProfileTypeCaption(t.code), QLatin1String(t.caption));
    }
    std::int16_t code = 0;
    // A keyword not in the table is refused, and code 0 has the caption "Unknown".
    EXPECT_FALSE(ProfileTypeByKeyword(QStringLiteral("DoubleLippedChannelFlate"), code));
    EXPECT_EQ(ProfileTypeCaption(0), QStringLiteral("Unknown"));
}
