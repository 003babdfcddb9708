// The HTML file: a golden page, the markup of the notation, the private
// export folders and write errors.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QRegularExpression>
#include <QTableWidget>

#include "HTMLfile.h"
#include "DesktopOpen.h"
#include "ReportData.h"
#include "ReportTestSupport.h"
#include "model/Errors.h"

namespace {

// The fixture template, one row per line with tab-separated cells. Square brackets name the string
// slots that Str fills below, and braces name the picture slots that Img fills. {P:beg} and
// {P:end} mark where picture P begins and ends, and {One} is a one-cell picture. The cell texts
// carry <, & and the point and caret notation, so the golden page checks both escaping and
// sub/superscript markup.
const char *const FixturePage = "x\tLE\tR\tCS\tL\tL\tL\n"
                                "Title\tSection <A & B>\n"
                                "Header\tName\tValue\tCheck\tP1\tP2\tP3\n"
                                " \tW.y,eff.\t[w]\t[s1]\t{P:beg}\n"
                                " \ta<b & c\t[v]\t[s2]\n"
                                " \tcm^4\t[x]\t[s3]\t\t\t{P:end}\n"
                                " \tsingle\t\t\t{One}\n";

// Reads the whole file as UTF-8. A file that cannot be opened gives an empty string, so the
// comparison that uses it fails.
QString ReadAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// A scoped per-user cache folder.
class ScopedCacheHome {
public:
    // The old XDG_CACHE_HOME value is captured before the variable is pointed at the temporary
    // folder. The destructor puts that value back.
    ScopedCacheHome() : saved_(qgetenv("XDG_CACHE_HOME")) { qputenv("XDG_CACHE_HOME", dir_.path().toUtf8()); }
    ~ScopedCacheHome() { qputenv("XDG_CACHE_HOME", saved_); }
    QString path() const { return dir_.path(); }

private:
    // Declared before saved_, so the folder exists before the constructor body reads its path. It
    // is removed only after the destructor has restored the variable.
    QTemporaryDir dir_;
    QByteArray saved_;
};

} // namespace

TEST(HTMLfileTest, GoldenPage)
{
    TemplateFolder folder;
    folder.add(QStringLiteral("Fixture"), QString::fromUtf8(FixturePage));
    QTableWidget grid;
    // The template is bound to the grid and to the folder's handle so that LoadTemplate can find
    // "Fixture".
    THTMLGridTemplate t(nullptr, &grid, folder.handle());
    t.LoadTemplate({QStringLiteral("Fixture")});
    t.Str(QStringLiteral("w"), QStringLiteral("1.5"));
    t.Str(QStringLiteral("v"), QStringLiteral("x<y"));
    // These give the tick and cross signs (U+00FC and U+00FB). s3 gets an empty string, so the
    // page also shows how an empty cell is written.
    t.Str(QStringLiteral("s1"), CheckSignText(true));
    t.Str(QStringLiteral("s2"), CheckSignText(false));
    t.Str(QStringLiteral("s3"), QString());
    // The stored picture is later checked against this 90 × 120 size, so the export must write the
    // image unscaled.
    QImage big(90, 120, QImage::Format_RGB32);
    big.fill(Qt::blue);
    t.Img(QStringLiteral("P"), big);
    t.Img(QStringLiteral("One"), QImage(10, 10, QImage::Format_RGB32));

    QTemporaryDir out;
    THTMLfile html(out.path() + QStringLiteral("/report.htm"));
    // true forces preparation. The folder test shows that Prepare(false) refuses a file that
    // already exists.
    ASSERT_TRUE(html.Prepare(true));
    html.SetTitle(QStringLiteral("Beam <B1>"));
    html.Page(QStringLiteral("General & data"));
    t.ExportToHTML(html);
    html.Save();

    QFile file(out.path() + QStringLiteral("/report.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // The page starts with the UTF-8 byte order mark. It is stripped so that only the text is
    // compared.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    bytes.remove(0, 3);
    // When the counts are equal, no bare LF remains.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')); // every line ends with CR LF
    EXPECT_TRUE(bytes.endsWith("</BODY></HTML>\r\n"));
    QString text = QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Picture names are eight random letters or digits. Masking them keeps the golden text stable
    // from run to run.
    const QRegularExpression pictureName(QStringLiteral("report_files/[0-9A-Za-z]{8}\\.PNG"));
    text.replace(pictureName, QStringLiteral("report_files/XXXXXXXX.PNG"));
    EXPECT_EQ(text.toStdString(), ReadAll(QStringLiteral(VELMORA_TEST_DATA_DIR "/golden_page.htm")).toStdString());

    const QStringList pictures = QDir(out.path() + QStringLiteral("/report_files")).entryList(QDir::Files);
    // Exactly two files: one for P, which spans several cells, and one for One.
    ASSERT_EQ(pictures.size(), 2);
    for (const QString &p : pictures) {
        const QImage stored(out.path() + QStringLiteral("/report_files/") + p);
        EXPECT_TRUE(stored.size() == big.size() || stored.size() == QSize(10, 10)) << p.toStdString();
    }
}

TEST(HTMLfileTest, MarkupOfTheNotationEscapesEveryRun)
{
    // A point opens a subscript that runs to the next point. A caret opens a superscript that runs
    // to the next caret or to the end. A backslash makes the point after it plain text. Trace
    // "h.1.-2d": the subscript covers "1", then "-2d" stays plain.
    const std::pair<const char *, const char *> cases[] = {
        {"W.y,eff.", "W<SUB>y,eff</SUB>"},
        {"cm^4", "cm<SUP>4</SUP>"},
        {"x.1", "x<SUB>1</SUB>"},
        {"plain", "plain"},
        {"a<b", "a&lt;b"},
        {"h.1.-2d", "h<SUB>1</SUB>-2d"},
        {"b.f1", "b<SUB>f1</SUB>"},
        {"N.<&>.^2", "N<SUB>&lt;&amp;&gt;</SUB><SUP>2</SUP>"},
        {"", ""},
        // Points between digits and escaped signs are text, as on the grid.
        {"EN 1993-1-3 (6.1)", "EN 1993-1-3 (6.1)"},
        {"(N.Ed./N.b,Rd.)^0.8^", "(N<SUB>Ed</SUB>/N<SUB>b,Rd</SUB>)<SUP>0.8</SUP>"},
        {"M.1. (Table Д\\.5)", "M<SUB>1</SUB> (Table Д.5)"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(MarkupSubSup(QString::fromUtf8(in)).toStdString(), out) << in;
    // No length limit.
    const QString longText = QString(300, QLatin1Char('a')) + QStringLiteral(".end");
    // 300 letters followed by ".end" still get their subscript.
    EXPECT_EQ(MarkupSubSup(longText), QString(300, QLatin1Char('a')) + QStringLiteral("<SUB>end</SUB>"));
}

TEST(HTMLfileTest, EachExportGetsItsOwnPrivateFolder)
{
    ScopedCacheHome cache;
    const QString velmora = cache.path() + QStringLiteral("/Velmora");
    // A file from another export in the shared report_files folder must survive the new exports.
    QDir().mkpath(velmora + QStringLiteral("/report_files"));
    QFile neighbour(velmora + QStringLiteral("/report_files/keep.PNG"));
    ASSERT_TRUE(neighbour.open(QIODevice::WriteOnly));
    neighbour.close();

    QStringList opened;
    // The recorder stands in for the desktop, so Show records the path instead of launching a
    // viewer.
    SetDesktopOpener([&](const QString &f) { opened << f; });
    THTMLfile first, second;
    ASSERT_TRUE(first.Prepare(true));
    ASSERT_TRUE(second.Prepare(true));
    const QFileInfo a(first.TargetFile), b(second.TargetFile);
    EXPECT_TRUE(a.absolutePath().startsWith(velmora + QLatin1Char('/')));
    EXPECT_NE(a.absolutePath(), b.absolutePath());
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(a.absolutePath()).constData(), &st), 0);
    // Only the permission bits are compared: the folder must be private to its owner.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    first.Image(QImage(4, 4, QImage::Format_RGB32));
    first.Save();
    first.Show();
    // The opener is reset before the checks, so a failing check does not leave it installed.
    SetDesktopOpener(nullptr);
    EXPECT_EQ(opened, QStringList{first.TargetFile});
    EXPECT_TRUE(QFileInfo::exists(neighbour.fileName()));

    // Preparing the same target again empties its picture folder.
    THTMLfile again(first.TargetFile);
    // Preparing with force clears the pictures that the first Save left there.
    ASSERT_TRUE(again.Prepare(true));
    EXPECT_TRUE(QDir(again.basedir + again.dir_files).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(THTMLfile(first.TargetFile).Prepare(false)); // an existing file without force
}

TEST(HTMLfileTest, WriteErrorsRaiseInsteadOfReportingSuccess)
{
    QTemporaryDir out;
    // The target is a folder: the file cannot be written.
    const QString target = out.path() + QStringLiteral("/taken.htm");
    // Making the target a folder lets Prepare succeed while Save must fail.
    QDir().mkpath(target);
    THTMLfile html(target);
    ASSERT_TRUE(html.Prepare(true));
    try {
        html.Save();
        FAIL() << "no error";
    } catch (const VelmoraError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Error processing file \"") + target));
        // The system's reason, not a placeholder.
        EXPECT_FALSE(e.message().contains(QStringLiteral("Unknown error"))) << e.message().toStdString();
        // The system's reason follows the first line of the message.
        EXPECT_FALSE(e.message().section(QLatin1Char('\n'), 1).trimmed().isEmpty()) << e.message().toStdString();
    }
    // The picture folder is a file: preparing fails and says so.
    QFile blocker(out.path() + QStringLiteral("/other_files"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    THTMLfile other(out.path() + QStringLiteral("/other.htm"));
    EXPECT_FALSE(other.Prepare(true));
    // With no usable folder, writing a picture throws.
    EXPECT_THROW(other.Image(QImage(2, 2, QImage::Format_RGB32)), VelmoraError);
}

// A file name with a quote, a "#" and a "%": the picture link names the
// picture folder percent-encoded inside a well-quoted attribute.
TEST(HTMLfileTest, PictureLinksOfAwkwardFileNames)
{
    QTemporaryDir out;
    const QString target = out.path() + QStringLiteral("/r\"x#1 50%.htm");
    THTMLfile html(target);
    ASSERT_TRUE(html.Prepare(true));
    html.Image(QImage(2, 2, QImage::Format_RGB32));
    html.Save();
    const QString text = ReadAll(target);
    // The quote, "#", space and "%" appear as %22, %23, %20 and %25 inside the double-quoted SRC.
    const QRegularExpression img(QStringLiteral("<IMG SRC=\"r%22x%231%2050%25_files/([0-9A-Za-z]{8}\\.PNG)\"/>"));
    const QRegularExpressionMatch m = img.match(text);
    ASSERT_TRUE(m.hasMatch()) << text.toStdString();
    EXPECT_TRUE(QFile::exists(out.path() + QStringLiteral("/r\"x#1 50%_files/") + m.captured(1)));
    // &, < and > are encoded, but the slash stays a path separator.
    EXPECT_EQ(PictureLink(QStringLiteral("a&b<c>/d.PNG")), QStringLiteral("a%26b%3Cc%3E/d.PNG"));
}
