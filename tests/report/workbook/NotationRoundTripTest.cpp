// Texts the program does not author (names and commentary the user typed,
// library names, header texts) never pass through the sub/superscript
// notation: written into every value place of every shipped template that
// receives them, they read back unchanged on screen, in HTML and in the
// workbook; and the built-in writers hand them over as such.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTableWidget>
#include <QTemporaryDir>

#include "GridTemplate.h"
#include "HTMLfile.h"
#include "LanguageFile.h"
#include "ReportData.h"
#include "ReportTestSupport.h"
#include "TemplateText.h"
#include "XlsxReadBack.h"
#include "model/ProgramState.h"
#include "workbook/ExcelTemplate.h"
#include "workbook/XlsxFile.h"

namespace {

// A subscript run, a superscript run, markup and an entity, Cyrillic.
const QString Tricky = QStringLiteral("Прим. 1.5 м, x^2 <b>&amp; a.b.");

// The value places that receive user, library or header text.
const QStringList AsIsPlaces = {
    QStringLiteral("CompanyName"), QStringLiteral("CompanyWeb"), QStringLiteral("CompanyMail"),
    QStringLiteral("ProductVersion"), QStringLiteral("Date"), QStringLiteral("Norms"), QStringLiteral("page"),
    QStringLiteral("ElementName"), QStringLiteral("ProfileName"), QStringLiteral("BaseName"),
    QStringLiteral("StandardGroup"), QStringLiteral("Standard"), QStringLiteral("Steel"),
    QStringLiteral("ElementNameTension"), QStringLiteral("CommentaryTension"), QStringLiteral("ElementNameCompr"),
    QStringLiteral("CommentaryCompr"), QStringLiteral("ElementNameBendCompr"), QStringLiteral("CommentaryBendCompr"),
    QStringLiteral("SectionCalculationName"), QStringLiteral("SectionCalculationCommentary")};

// Both language files are checked in turn. Each is registered only for one pass of the loop,
// because the LanguageFile destructor unregisters it before the next language loads.
const QStringList Languages = {QStringLiteral("EN"), QStringLiteral("RU")};

// Reads the whole file as UTF-8. A file that cannot be opened gives an empty string, which then
// matches no expected line, so the count check below fails instead of the test crashing.
QString ReadAll(const QString &aFile)
{
    QFile f(aFile);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(NotationRoundTrip, EveryGridTemplateShowsAndExportsTheTextAsTyped)
{
    // Sums the written places over both languages and all templates. The final check needs more
    // than 40, so if the loops find almost no places the test fails instead of passing with
    // nothing checked.
    int placesSeen = 0;
    for (const QString &lang : Languages) {
        LanguageFile file(lang);
        ASSERT_TRUE(file.ok()) << file.path().toStdString();
        // The folder is read while the language file is registered. Each file in it is loaded as a
        // template of its own name.
        const QStringList names = QDir(LanguageResourceRoot + QStringLiteral("/GRIDTEMPLATE")).entryList(QDir::Files);
        ASSERT_FALSE(names.isEmpty());
        for (const QString &name : names) {
            QTableWidget grid;
            TGridTemplate t(nullptr, &grid, file.path());
            t.LoadTemplate({name});
            int written = 0;
            // A variable matches a place when its name equals the place or ends in "." plus the
            // place, ignoring case. For the place Steel, both "steel" and "Net.Steel" match. Each
            // matching variable is written and counted separately, so written counts variables,
            // not places.
            for (const QString &place : AsIsPlaces)
                for (const TPlace &v : t.Page().Vars)
                    if (v.Name.compare(place, Qt::CaseInsensitive) == 0
                        || v.Name.endsWith(QLatin1Char('.') + place, Qt::CaseInsensitive)) {
                        t.StrAsIs(v.Name, Tricky);
                        ++written;
                    }
            // Templates that have none of these places are skipped and add nothing to placesSeen.
            if (written == 0)
                continue;
            placesSeen += written;
            const std::string what = (lang + QLatin1Char('/') + name).toStdString();
            // On screen: the cell holds the text and is drawn as it stands.
            int cells = 0;
            // Scans every cell of the page. The number of cells holding exactly Tricky must equal
            // written. A value that the notation changed, or that appears in more or fewer cells,
            // makes the counts differ.
            for (int r = 0; r < t.Page().RowCount(); ++r)
                for (int c = 0; c < t.Page().ColCount(); ++c)
                    if (t.Page().Cell(c, r).Text == Tricky) {
                        EXPECT_TRUE(t.Page().Cell(c, r).AsIs) << what;
                        ++cells;
                    }
            EXPECT_EQ(cells, written) << what;
            // In HTML: the escaped text, whole, as a cell's content.
            QTemporaryDir dir;
            THTMLfile html(dir.filePath(QStringLiteral("page.htm")));
            ASSERT_TRUE(html.Prepare(true));
            html.Table(t);
            html.Save();
            // The page is split at CRLF. Each written value must be a whole line of its own: "<"
            // and ">" escaped once, and the typed "&amp;" escaped again to "&amp;amp;". The "^"
            // and "." stay as plain characters.
            const QStringList lines = ReadAll(dir.filePath(QStringLiteral("page.htm"))).split(QStringLiteral("\r\n"));
            EXPECT_EQ(lines.count(QStringLiteral("Прим. 1.5 м, x^2 &lt;b&gt;&amp;amp; a.b.")), written) << what;
        }
    }
    EXPECT_GT(placesSeen, 40);
}

// The grid draws a text written as it stands in a notation column exactly as
// the same text in a plain column.
TEST(NotationRoundTrip, ANotationColumnDrawsATextAsItStandsPlainly)
{
    // Builds a one-column page whose style line is passed in, writes a value as it stands and
    // paints cell (0,0) through the grid's delegate into an image of fixed width. Both calls then
    // differ only in the style.
    const auto draw = [](const QString &aStyleLine) {
        TemplateFolder folder;
        folder.add(QStringLiteral("PAGE"), QStringLiteral(" \t") + aStyleLine + QStringLiteral("\tA\n \t[v]\n"));
        QTableWidget grid;
        grid.resize(400, 100);
        TGridTemplate t(nullptr, &grid, folder.handle());
        t.LoadTemplate({QStringLiteral("PAGE")});
        // The text contains both a "." and a "^", which the notation would lower and raise if it
        // were applied.
        t.StrAsIs(QStringLiteral("v"), QStringLiteral("W.y,eff. cm^4"));
        grid.setColumnWidth(0, 200);
        grid.setSpan(0, 0, 1, 1);
        QImage image(200, grid.rowHeight(0), QImage::Format_RGB32);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.initFrom(&grid);
        option.rect = image.rect();
        option.font = grid.font();
        grid.itemDelegate()->paint(&painter, option, grid.model()->index(0, 0));
        return image;
    };
    // The styles "LE" and "L" differ only by the E. The two images must match pixel for pixel.
    const QImage notation = draw(QStringLiteral("LE"));
    const QImage plain = draw(QStringLiteral("L"));
    EXPECT_EQ(notation, plain);
}

TEST(NotationRoundTrip, EveryWorkbookSheetKeepsTheTextAsTyped)
{
    int placesSeen = 0;
    for (const QString &lang : Languages) {
        LanguageFile file(lang);
        ASSERT_TRUE(file.ok());
        const QString root = LanguageResourceRoot + QStringLiteral("/EXCELTEMPLATE");
        // Each subfolder of EXCELTEMPLATE is a book. Its name split at "_", plus the sheet file
        // name, is the path handed to LoadTemplate. For example, book "EN_SECTIONPROPERTIES" with
        // sheet "EC3" gives {"EN", "SECTIONPROPERTIES", "EC3"}.
        for (const QString &book : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            for (const QString &sheet : QDir(root + QLatin1Char('/') + book).entryList(QDir::Files)) {
                TExcelTemplate t(nullptr, file.path());
                QStringList parts = book.split(QLatin1Char('_'));
                parts.append(sheet);
                t.LoadTemplate(parts);
                int written = 0;
                for (const QString &place : AsIsPlaces) {
                    // A value place exists on the sheet as a name prefixed "var_". A null result
                    // means the sheet lacks that place.
                    const TSheetName *n = t.Workbook().sheets.first().Name(QStringLiteral("var_") + place);
                    if (!n)
                        continue;
                    t.StrAsIs(place, Tricky);
                    // One StrAsIs fills every cell the name refers to, so the expected count grows
                    // by the number of refs, not by one.
                    written += int(n->refs.size());
                }
                if (written == 0)
                    continue;
                placesSeen += written;
                const std::string what = (lang + QLatin1Char('/') + book + QLatin1Char('/') + sheet).toStdString();
                QTemporaryDir dir;
                const QString xlsx = dir.filePath(QStringLiteral("book.xlsx"));
                WriteWorkbookXlsx(t.Workbook(), xlsx);
                int found = 0;
                for (const ReadCell &cell : XlsxCells(xlsx, 1)) {
                    // Only cells whose whole value equals Tricky count. A run with any vertical
                    // alignment would mean part of the text was raised or lowered.
                    if (cell.value != Tricky)
                        continue;
                    ++found;
                    for (const ReadRun &run : cell.runs)
                        EXPECT_TRUE(run.vertAlign.isEmpty()) << what;
                }
                EXPECT_EQ(found, written) << what;
            }
        }
    }
    EXPECT_GT(placesSeen, 40);
}

// The built-in writers hand library and header texts over as they stand.
TEST(NotationRoundTrip, TheWritersHandLibraryAndHeaderTextsOverAsTheyStand)
{
    ScopedDataModule units;
    CurrentProfileName = Tricky;
    CurrentBaseName = Tricky;
    CurrentKeyInp = false;
    CurrentSteel.StandardGroup = Tricky;
    CurrentSteel.Standard = Tricky;
    CurrentSteel.SteelName = Tricky;
    // The recording template keeps every call the writers make. Each header, profile and steel
    // place must have been written with Str and flagged asIs. Only how the values are handed over
    // is checked, not the values themselves.
    RecordingTemplate t;
    PutReportHeader(t);
    PutProfileData(t);
    PutSteelData(t);
    for (const QString name : {QStringLiteral("CompanyName"), QStringLiteral("CompanyWeb"),
                               QStringLiteral("CompanyMail"), QStringLiteral("ProductVersion"), QStringLiteral("Date"),
                               QStringLiteral("Norms"), QStringLiteral("ProfileName"), QStringLiteral("BaseName"),
                               QStringLiteral("StandardGroup"), QStringLiteral("Standard"), QStringLiteral("Steel")}) {
        const RecordedCall *c = t.find(name, QStringLiteral("Str"));
        ASSERT_NE(c, nullptr) << name.toStdString();
        EXPECT_TRUE(c->asIs) << name.toStdString();
    }
}
