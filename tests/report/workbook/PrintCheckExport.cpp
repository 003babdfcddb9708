// Writes a Section and a Tension workbook from the shipped templates, every
// place filled (numbers with units, names at their real length, pictures at
// their real size), into the folder VELMORA_PRINT_DIR, for
// scripts/check-workbook-print.sh, which prints them through LibreOffice.
// Without that variable the test is skipped (CI has no office suite).
#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include "DesktopOpen.h"
#include "HTMLfile.h"
#include "LanguageFile.h"
#include "ReportData.h"
#include "ReportForm.h"
#include "ReportTestSupport.h"
#include "TemplateText.h"
#include "model/ProgramState.h"
#include "model/UnitsDataModule.h"
#include "section/Pictures.h"
#include "widgets/MessageBoxes.h"
#include "workbook/ExcelExport.h"
#include "workbook/ExcelTemplate.h"
#include "workbook/ReportProgressForm.h"
#include "workbook/XlsxFile.h"
#include "../../ModelessProgress.h"

namespace {

// A standard name at its real length, in Cyrillic with Greek letters, for the steel places of the
// printed sheets.
const QString LongStandard =
    QStringLiteral("ГОСТ Р 52246-2004 прокат листовой горячеоцинкованный для строительных конструкций (σт, σв)");

// The places the export itself fills on every sheet (the page header).
bool IsHeaderPlace(const QString &aPlace)
{
    // Kept in lower case. Callers pass both raw and already lowered place names, and toLower makes
    // either match.
    static const QStringList header = {QStringLiteral("companyname"), QStringLiteral("companyweb"),
                                       QStringLiteral("companymail"), QStringLiteral("productversion"),
                                       QStringLiteral("date"),        QStringLiteral("norms"),
                                       QStringLiteral("page"),        QStringLiteral("elementname")};
    return header.contains(aPlace.toLower());
}

// Every place of the page: names and commentary as texts, the rest numbers
// with a unit; pictures by their real names where the program has them.
void FillEveryPlace(TReportTemplate &aTemplate, const QStringList &aPlaces, const QStringList &aPictures)
{
    for (const QString &place : aPlaces) {
        const QString n = place.toLower();
        if (IsHeaderPlace(n))
            continue; // the export writes the header
        // "comment" is tested before "name", so a place whose name holds both words gets the
        // commentary text.
        if (n.contains(QStringLiteral("comment")))
            aTemplate.StrAsIs(place, QStringLiteral("Checked for the snow load of the second case; the bolts are of "
                                                    "class 8.8 and the holes are drilled."));
        else if (n.contains(QStringLiteral("name")))
            aTemplate.StrAsIs(place, QStringLiteral("Diagonal D1 of the roof truss between axes 4 and 5"));
        else
            aTemplate.Val(place, 1234.5678, DM->mForses, 1, 0);
    }
    // The picture place named Construction gets CONNECTION2; every other picture place gets
    // TENSIONMEMBERSCHEME.
    for (const QString &picture : aPictures)
        aTemplate.Img(picture, picture == QStringLiteral("Construction") ? QStringLiteral("CONNECTION2")
                                                                          : QStringLiteral("TENSIONMEMBERSCHEME"));
}

// The places of a workbook sheet as the template names them.
void SheetPlaces(const QString &aBook, const QString &aSheet, QStringList &aPlaces, QStringList &aPictures)
{
    // The template comes from the global ResourceLibraryHandle, so this works only after the test
    // has pointed that handle at the registered language file.
    TExcelTemplate t(nullptr, ResourceLibraryHandle);
    QStringList parts = aBook.split(QLatin1Char('_'));
    parts.append(aSheet);
    t.LoadTemplate(parts);
    // Walks the names of the first sheet. "var_" names are value places and "img_" names are
    // pictures, both with the four-letter prefix cut off. Any other name, such as a row block, is
    // ignored.
    for (auto it = t.Workbook().sheets.first().Names().cbegin(); it != t.Workbook().sheets.first().Names().cend(); ++it) {
        if (it.key().startsWith(QStringLiteral("var_")))
            aPlaces << it.key().mid(4);
        else if (it.key().startsWith(QStringLiteral("img_")))
            aPictures << it.key().mid(4);
    }
}

} // namespace

TEST(PrintCheck, WritesSectionAndTensionWorkbooks)
{
    const QString out = qEnvironmentVariable("VELMORA_PRINT_DIR");
    if (out.isEmpty())
        GTEST_SKIP() << "VELMORA_PRINT_DIR not set";
    // DM points at this stack object for the whole test and is reset to nullptr at the end, so it
    // is never left pointing at a destroyed module.
    TDM dataModule;
    DM = &dataModule;
    QTemporaryDir cache;
    // The cache folder is pointed at a temporary directory for the run and unset again at the end.
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    LanguageFile language(QStringLiteral("EN"));
    ASSERT_TRUE(language.ok());
    // The registered file's path becomes the global handle that SheetPlaces and the export both
    // read.
    ResourceLibraryHandle = language.path();
    Lang = QStringLiteral("EN");
    Norms = 1;
    ScopedScriptedMessages messages;
    QStringList opened;
    // Instead of opening the finished workbook, the opener records its path. The last recorded
    // path is the file copied into the output folder.
    SetDesktopOpener([&](const QString &file) { opened.append(file); });
    SetProgressRunner(RunProgressModeless);
    CurrentSteel = {QStringLiteral("ГОСТ"), LongStandard, QStringLiteral("Класс 350"), 35.0, 42.0};
    CurrentHoleArrangement = {};
    // Two holes in the web, with spacings 5 and 10 and diameter 1.4.
    CurrentHoleArrangement.NumberHolesWeb = 2;
    CurrentHoleArrangement.HoleSpacingWeb[0] = 5.0;
    CurrentHoleArrangement.HoleSpacingWeb[1] = 10.0;
    CurrentHoleArrangement.dia0w = 1.4;

    // Per book: the output file name, and the module whose upper-cased name forms the template
    // book (for example "SectionProperties" gives "EN_SECTIONPROPERTIES"). Also the profile type
    // and the report pages to write.
    struct Book {
        const char *file, *module;
        TProfileType type;
        TReportPages pages;
    };
    const Book books[] = {
        {"Section.xlsx", "SectionProperties", TProfileType::LippedChannelFlate,
         {rpGeneralData, rpGrossSection, rpEffSection, rpNetSection}},
        {"Tension.xlsx", "MemberTension", TProfileType::DoubleLippedChannelFlate, {rpGeneralData, rpGrossSection, rpCheck}}};
    for (const Book &b : books) {
        // The profile is reset for each book so nothing carries over from the previous one. The
        // global current names are kept equal to the profile's own fields.
        CurrentProfile = TProfile();
        CurrentProfile.ProfileType = b.type;
        CurrentProfile.ProfileName = QStringLiteral("C200x2");
        CurrentProfile.BaseName = QStringLiteral("Lipped channels C175-C200");
        CurrentProfileType = b.type;
        CurrentProfileName = CurrentProfile.ProfileName;
        CurrentBaseName = CurrentProfile.BaseName;
        CurrentKeyInp = false;
        GeomLippedChannel = {20.0, 0.2, 7.4, 7.4, 2.2, 2.2, 90, 90, 0.3, 0.3, 0.3, 0.3};
        GeomDoubleLippedChannel = {20.0, 0.2, 7.0, 2.0, 0.3, 1.0};
        const QString book = QStringLiteral("EN_") + QString::fromLatin1(b.module).toUpper();
        TReportForm form;
        form.ModuleName = QLatin1String(b.module);
        form.ElementName = QStringLiteral("Diagonal D1");
        form.ReportPages = b.pages;
        // The general data page always fills from the EC3 sheet of the book. The book name is
        // captured by value, so each form keeps its own.
        form.OnGeneralData = [book](TReportTemplate &t) {
            QStringList places, pictures;
            SheetPlaces(book, QStringLiteral("EC3"), places, pictures);
            FillEveryPlace(t, places, pictures);
        };
        if (b.pages.contains(rpCheck)) {
            // n == 0 asks for the MAIN check sheet and any other n for the numbered sheet. For
            // example, n = 3 loads sheet "3" of "EN_MEMBERTENSION_CHECK_EC3".
            form.OnCheck = [book](TReportTemplate &t, int n) {
                QStringList places, pictures;
                SheetPlaces(book + QStringLiteral("_CHECK_EC3"), n == 0 ? QStringLiteral("MAIN") : QString::number(n),
                            places, pictures);
                if (n == 0) {
                    // Entries 1 to 10 are switched on exactly where a numbered check sheet exists
                    // in the resources. Entry 0 and any later entries stay false.
                    CheckPageOn.fill(false);
                    for (int i = 1; i <= 10; ++i)
                        CheckPageOn[std::size_t(i)] = QFile::exists(
                            LanguageResourceRoot + QStringLiteral("/EXCELTEMPLATE/") + book + QStringLiteral("_CHECK_EC3/") + QString::number(i));
                    // On the main sheet, header places are left to the export. Places starting
                    // with lower-case "ok" get the sign for a passed check, and all others a ratio
                    // text for 0.8765.
                    for (const QString &p : places)
                        if (IsHeaderPlace(p))
                            continue;
                        else if (p.startsWith(QStringLiteral("ok")))
                            t.Str(p, CheckSignText(true));
                        else
                            t.Str(p, RatioText(nullptr, 0.8765));
                    // The main sheet returns here, so its pictures are never filled.
                    return;
                }
                FillEveryPlace(t, places, pictures);
            };
        }
        ReportToExcel(form);
        // Any message box shown during the export fails the test, naming the first box's text.
        ASSERT_TRUE(messages.boxes.shown().isEmpty()) << messages.boxes.shown().value(0).text.toStdString();
        ASSERT_FALSE(opened.isEmpty());
        // The old copy is removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(out + QLatin1Char('/') + QLatin1String(b.file));
        ASSERT_TRUE(QFile::copy(opened.last(), out + QLatin1Char('/') + QLatin1String(b.file)));
    }
    // Restores the hooks and globals set above, so later tests start without the opener, runner,
    // handle or data module.
    SetProgressRunner({});
    SetDesktopOpener({});
    ResourceLibraryHandle.clear();
    qunsetenv("XDG_CACHE_HOME");
    DM = nullptr;
}

// The table of texts that XML 1.0 cannot carry or a cell cannot hold, one per
// row in column A (plain) and column B (rich text between a raised "^" and a
// lowered "_"), in the order scripts/check-workbook-texts.py expects; and an
// HTML page whose file name holds a quote, a "#" and a "1" (r"x#1.htm) with a
// picture, for a look in a browser.
TEST(PrintCheck, WritesTheTextTableAndAnAwkwardlyNamedPage)
{
    const QString out = qEnvironmentVariable("VELMORA_PRINT_DIR");
    if (out.isEmpty())
        GTEST_SKIP() << "VELMORA_PRINT_DIR not set";
    QStringList texts;
    // Every control character from 0 to 0x1F between "a" and "b" is added. Then come U+FFFE and
    // U+FFFF, a NUL, lone high and low surrogates, and a plain Cyrillic text. Last come one text
    // at the 32767-character cell limit and one above it. The order must stay as the check script
    // expects.
    for (char16_t c = 0; c < 0x20; ++c)
        texts << QStringLiteral("a") + QChar(c) + QStringLiteral("b");
    texts << QStringLiteral("x") + QChar(0xFFFE) << QStringLiteral("x") + QChar(0xFFFF) + QStringLiteral("y")
          << QStringLiteral("before") + QChar(0) + QStringLiteral("after")
          << QStringLiteral("p") + QChar(0xD800) + QStringLiteral("q") << QStringLiteral("p") + QChar(0xDC00)
          << QStringLiteral("Прим. 1.5 м") << QString(32767, QLatin1Char('y')) << QString(40000, QLatin1Char('z'));
    // The workbook is built by hand without a template. Row i holds texts[i], plain in column 0
    // and rich in column 1.
    TWorkbook book;
    book.sheets.resize(1);
    book.sheets[0].name = QStringLiteral("Texts");
    for (int i = 0; i < texts.size(); ++i) {
        TWorkbookCell plain;
        plain.kind = TWorkbookCell::Text;
        plain.text = texts[i];
        book.sheets[0].Cell(i, 0) = plain;
        TWorkbookCell rich = plain;
        rich.runs = {{QStringLiteral("^"), TRunScript::Super}, {texts[i], TRunScript::Normal},
                     {QStringLiteral("_"), TRunScript::Sub}};
        // The rich cell's text is kept equal to its runs joined together.
        rich.text = QStringLiteral("^") + texts[i] + QStringLiteral("_");
        book.sheets[0].Cell(i, 1) = rich;
    }
    WriteWorkbookXlsx(book, out + QStringLiteral("/Texts.xlsx"));

    // The title and the page caption repeat the awkward name, so it shows in the tab as well as in
    // the file name.
    const QString page = out + QStringLiteral("/r\"x#1.htm");
    THTMLfile html(page);
    ASSERT_TRUE(html.Prepare(true));
    html.SetTitle(QStringLiteral("r\"x#1"));
    html.Page(QStringLiteral("Picture of r\"x#1"));
    html.Image(PictureByName(QStringLiteral("PROFILESINGLE2")));
    html.Save();
}
