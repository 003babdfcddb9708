// The programs under a decimal-comma locale, as on a Russian desktop: the
// ctest entry puts LANG and LC_ALL = ru_RU.UTF-8 into the environment (the
// locale generated into the build tree, found through LOCPATH) before the
// test main creates the application object and calls the programs' start-up
// function after it. The screen and the files of our own number text follow
// the locale; the workbook's XML, read by spreadsheet applications of every
// locale, holds every number with a decimal point, even when the process's
// C library formats numbers with a comma.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <langinfo.h>
#include <locale.h>
#include <string>

#include <QFile>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "TaskRuns.h"
#include "XlsxReadBack.h"
#include "files/Folders.h"
#include "files/ProgramSettings.h"
#include "files/SectionLibrary.h"
#include "files/SectionLibraryWriter.h"
#include "model/ProgramState.h"

namespace {

// The C library's decimal point under the locale aName ("" is the one the
// environment names), or an empty text when the machine has no such locale.
std::string CLibraryDecimalPoint(const char *aName)
{
    const locale_t locale = newlocale(LC_NUMERIC_MASK, aName, locale_t(0));
    if (!locale)
        return {};
    const std::string point = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    return point;
}

// The process's LC_NUMERIC as the environment names it, as the application
// object leaves it when nothing puts it back, for the object's lifetime.
class EnvironmentNumericLocale {
public:
    EnvironmentNumericLocale() : saved_(std::setlocale(LC_NUMERIC, nullptr)) { std::setlocale(LC_NUMERIC, ""); }
    ~EnvironmentNumericLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
    EnvironmentNumericLocale(const EnvironmentNumericLocale &) = delete;
    EnvironmentNumericLocale &operator=(const EnvironmentNumericLocale &) = delete;

private:
    std::string saved_;
};

// The default QLocale for the object's lifetime (the system's afterwards).
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale &aLocale) { QLocale::setDefault(aLocale); }
    ~DefaultLocale() { QLocale::setDefault(QLocale::system()); }
    DefaultLocale(const DefaultLocale &) = delete;
    DefaultLocale &operator=(const DefaultLocale &) = delete;
};

// What a workbook says about its numbers.
struct BookNumbers {
    QStringList commaNumbers; // texts of the XML (but the cell texts) holding "digit,digit"
    QStringList notCNumbers;  // numbers of the places below not written as the C library writes them
    int fractionalValues = 0; // cell values with a decimal point
    int widths = 0, heights = 0, margins = 0;
    QMap<QString, QString> values; // "sheet1.xml B5" -> the cell's <v> text, for number cells
};

// The numbers of every XML part of aFile but the cell texts a user reads
// (shared strings) and the document properties: every attribute and every
// text is searched for a decimal comma, and the cell values, column widths,
// row heights and page margins of the sheets must be numbers written with a
// decimal point.
BookNumbers ReadBookNumbers(const QString &aFile)
{
    static const QRegularExpression comma(QStringLiteral("\\d,\\d"));
    static const QRegularExpression cNumber(QStringLiteral("^-?\\d+(\\.\\d+)?([eE][-+]?\\d+)?$"));
    BookNumbers out;
    const auto number = [&](const QString &aWhere, const QString &aText) {
        if (!cNumber.match(aText).hasMatch())
            out.notCNumbers << aWhere + QStringLiteral(" \"") + aText + QLatin1Char('"');
    };
    for (const QString &entry : XlsxEntries(aFile)) {
        if (!entry.endsWith(QLatin1String(".xml")) && !entry.endsWith(QLatin1String(".rels")))
            continue;
        if (entry == QLatin1String("xl/sharedStrings.xml") || entry.startsWith(QLatin1String("docProps/")))
            continue;
        const bool sheet = entry.startsWith(QLatin1String("xl/worksheets/sheet"));
        const QString sheetName = entry.section(QLatin1Char('/'), -1);
        QXmlStreamReader xml(XlsxEntry(aFile, entry));
        QString cellRef, cellType;
        bool inValue = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const QString name = xml.name().toString();
                for (const QXmlStreamAttribute &a : xml.attributes()) {
                    const QString where = entry + QLatin1Char(' ') + name + QLatin1Char('@') + a.name().toString();
                    if (comma.match(a.value()).hasMatch())
                        out.commaNumbers << where + QStringLiteral("=\"") + a.value().toString() + QLatin1Char('"');
                    if (!sheet)
                        continue;
                    if (name == QLatin1String("col") && a.name() == QLatin1String("width")) {
                        ++out.widths;
                        number(where, a.value().toString());
                    } else if (name == QLatin1String("row") && a.name() == QLatin1String("ht")) {
                        ++out.heights;
                        number(where, a.value().toString());
                    } else if (name == QLatin1String("pageMargins")) {
                        ++out.margins;
                        number(where, a.value().toString());
                    }
                }
                if (name == QLatin1String("c")) {
                    cellRef = xml.attributes().value(QLatin1String("r")).toString();
                    cellType = xml.attributes().value(QLatin1String("t")).toString();
                }
                inValue = sheet && name == QLatin1String("v");
            } else if (xml.isEndElement()) {
                inValue = false;
            } else if (xml.isCharacters() && !xml.isWhitespace()) {
                const QString text = xml.text().toString();
                if (comma.match(text).hasMatch())
                    out.commaNumbers << entry + QStringLiteral(" text \"") + text + QLatin1Char('"');
                if (inValue && (cellType.isEmpty() || cellType == QLatin1String("n"))) {
                    number(entry + QLatin1Char(' ') + cellRef, text);
                    out.values.insert(sheetName + QLatin1Char(' ') + cellRef, text);
                    if (text.contains(QLatin1Char('.')))
                        ++out.fractionalValues;
                }
            }
        }
        EXPECT_FALSE(xml.hasError()) << entry.toStdString() << ": " << xml.errorString().toStdString();
    }
    return out;
}

// The parts of a workbook as bytes, but its creation time (docProps).
QMap<QString, QString> BookParts(const QString &aFile)
{
    QMap<QString, QString> parts;
    for (const QString &entry : XlsxEntries(aFile))
        if (!entry.startsWith(QLatin1String("docProps/")))
            parts.insert(entry, XlsxEntry(aFile, entry));
    return parts;
}

// Every test runs where it means to, never under a point locale: the
// environment names a locale whose decimal separator is a comma, for Qt and
// for the C library alike.
class DecimalCommaLocale : public ::testing::Test, protected TaskWorkbookState {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Enter(TUnitsSystem::SIunits));
        ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral(","))
            << "run through its ctest entry, which sets LANG and LC_ALL";
        ASSERT_EQ(CLibraryDecimalPoint(""), ",") << "the environment's locale is not installed (LOCPATH)";
    }
    void TearDown() override { Leave(); }
};

} // namespace

// The start-up puts the C library's numbers back to the C locale and leaves
// the rest of the user's locale, and the screen's numbers, as they were.
TEST_F(DecimalCommaLocale, TheStartPutsBackOnlyTheCLibrarysNumbers)
{
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_STRNE(std::setlocale(LC_CTYPE, nullptr), "C") << "only the numbers are put back";
    char text[32];
    std::snprintf(text, sizeof text, "%g", 0.004);
    EXPECT_STREQ(text, "0.004");
    {
        // What the workbook tests below meet when the C library's numbers
        // follow the environment.
        EnvironmentNumericLocale environment;
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");
        std::snprintf(text, sizeof text, "%g", 0.004);
        EXPECT_STREQ(text, "0,004");
    }
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

// The workbook of each task under each code, written in the programs' start-up
// state and again with the process's C library numbers in the environment's
// comma locale (as when nothing put them back): in both, every number of
// every sheet's XML (cell values and attributes: widths, heights, margins,
// picture anchors) stands with a decimal point, the two are the same byte for
// byte, and their cell values are those of the book written with the screen's
// locale the C locale too.
TEST_F(DecimalCommaLocale, EveryTasksWorkbookHoldsItsNumbersWithADecimalPoint)
{
    const TEngineProcedures engine = LoadEngineProcedures();
    int heights = 0; // row heights: only rows made tall for a picture have one
    for (const char *task : Tasks)
        for (const Code &code : Codes) {
            const std::string book = std::string(task) + "_" + code.name;
            SCOPED_TRACE(book);
            QString why;
            const std::optional<TReportRequest> request = RunTask(QLatin1String(task), code, engine, why);
            ASSERT_TRUE(request) << why.toStdString();

            const QString started = WriteWorkbook(*request);
            ASSERT_FALSE(started.isEmpty());
            QString commaC;
            {
                EnvironmentNumericLocale environment;
                commaC = WriteWorkbook(*request);
            }
            ASSERT_FALSE(commaC.isEmpty());
            QString allC;
            {
                DefaultLocale c(QLocale::c());
                allC = WriteWorkbook(*request);
            }
            ASSERT_FALSE(allC.isEmpty());
            const QMap<QString, QString> valuesC = ReadBookNumbers(allC).values;
            ASSERT_FALSE(valuesC.isEmpty());

            for (const QString &file : {started, commaC}) {
                const BookNumbers numbers = ReadBookNumbers(file);
                EXPECT_EQ(numbers.commaNumbers.join(QLatin1Char('\n')).toStdString(), "");
                EXPECT_EQ(numbers.notCNumbers.join(QLatin1Char('\n')).toStdString(), "");
                EXPECT_GT(numbers.fractionalValues, 0);
                EXPECT_GT(numbers.widths, 0);
                heights += numbers.heights;
                EXPECT_GT(numbers.margins, 0);
                EXPECT_EQ(numbers.values, valuesC);
            }
            const QMap<QString, QString> parts = BookParts(started);
            const QMap<QString, QString> commaParts = BookParts(commaC);
            EXPECT_EQ(parts.keys(), commaParts.keys());
            for (auto it = parts.cbegin(); it != parts.cend(); ++it)
                EXPECT_TRUE(it.value() == commaParts.value(it.key())) << it.key().toStdString();
        }
    EXPECT_GT(heights, 0);
}

// A settings file and a section library written under the environment's
// locale hold its comma and read back to the same values under the C locale;
// written under the C locale they hold a point and read back the same under
// the environment's.
TEST_F(DecimalCommaLocale, SettingsAndLibrariesReadBackAcrossTheDecimalSeparator)
{
    QTemporaryDir folders;
    ASSERT_TRUE(folders.isValid());
    qputenv("XDG_CONFIG_HOME", folders.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", folders.filePath(QStringLiteral("data")).toUtf8()); // the test main puts both back
    InitPortableMode({QStringLiteral("test")});

    TProfile favourite;
    favourite.KeyInp = true;
    favourite.Tcoat = 0.004;
    favourite.S = 1.5;
    favourite.ProfileType = TProfileType::LippedChannelFlate;
    favourite.LippedChannelFlate = {20, 0.2, 7, 7, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3};
    TSectionBase library;
    library.ProfileType = SectionCodeLippedChannelFlate;
    library.BaseName = QStringLiteral("PS");
    library.tco = 0.0025;
    library.ProfileName = {QString(), QStringLiteral("C100")};
    library.DimensionMass = {{}, {10, 0.15, 5, 5, 1.5, 1.5, 90, 90, 0.3}};
    library.Dim = 1;
    const QString libraryFile = folders.filePath(QStringLiteral("PS.sct"));

    const struct {
        QLocale writer, reader;
        const char *favouriteData; // as the settings file holds it
        const char *profileLine;   // as the library holds it
    } cases[] = {
        {QLocale::system(), QLocale::c(), "20 0,2 7 7 2 2 90 90 0,3 0,3 0,3 0,3 0 0 0 0 ",
         "\"C100\" 10 0,15 5 5 1,5 1,5 90 90 0,3"},
        {QLocale::c(), QLocale::system(), "20 0.2 7 7 2 2 90 90 0.3 0.3 0.3 0.3 0 0 0 0 ",
         "\"C100\" 10 0.15 5 5 1.5 1.5 90 90 0.3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.writer.name().toStdString());
        {
            DefaultLocale writing(c.writer);
            FavoriteProfile = favourite;
            FavoriteSteel.fy = 24.5;
            FavoriteSteel.fu = 36.5;
            GammaM0 = 1.05;
            SaveProgramSettings();
            ASSERT_TRUE(WriteSectionBaseFile(libraryFile, library));
        }
        QFile settings(GetUserDataDir() + GetIniFileName());
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
        EXPECT_TRUE(settings.readAll().contains(QByteArray("Data=") + c.favouriteData));
        QFile sct(libraryFile);
        ASSERT_TRUE(sct.open(QIODevice::ReadOnly));
        EXPECT_TRUE(sct.readAll().contains(c.profileLine));

        DefaultLocale reading(c.reader);
        FavoriteProfile = TProfile{};
        FavoriteSteel.fy = FavoriteSteel.fu = 0.0;
        GammaM0 = 1.0;
        LoadProgramSettings();
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(FavoriteProfile.data[i], favourite.data[i]) << "[" << i << "]";
        EXPECT_EQ(FavoriteProfile.Tcoat, 0.004);
        EXPECT_EQ(FavoriteProfile.S, 1.5);
        EXPECT_EQ(FavoriteSteel.fy, 24.5);
        EXPECT_EQ(FavoriteSteel.fu, 36.5);
        EXPECT_EQ(GammaM0, 1.05);
        TSectionBase read;
        ASSERT_TRUE(ReadSectionBaseFile(libraryFile, read));
        EXPECT_EQ(read.tco, 0.0025);
        ASSERT_EQ(read.Dim, 1);
        EXPECT_EQ(read.DimensionMass[1], library.DimensionMass[1]);
    }
}
