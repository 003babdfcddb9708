// The verification chapter of the manual: every worked example runs the
// program's tasks to a result, each program value agrees with its hand
// calculation within the tolerance the chapter states, and the values
// printed in both languages are exactly what the tasks compute now.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include "section/OutlineKit.h"
#include "ReportData.h"
#include "section/SectionLayout.h"
#include "VerificationExamples.h"
#include "VerificationKit.h"

namespace {

// example id → (key → printed program value) of a generated chapter.
QMap<QString, QMap<QString, double>> PrintedValues(const QString &aPath)
{
    QFile f(aPath);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << aPath.toStdString();
    const QString html = QString::fromUtf8(f.readAll());
    QMap<QString, QMap<QString, double>> out;
    static const QRegularExpression example(QStringLiteral(R"re(<section class="example" id="([^"]+)">(.*?)</section>)re"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral(R"re(data-key="([^"]+)" data-program="([^"]+)")re"));
    auto e = example.globalMatch(html);
    while (e.hasNext()) {
        const auto m = e.next();
        auto c = cell.globalMatch(m.captured(2));
        while (c.hasNext()) {
            const auto v = c.next();
            out[m.captured(1)][v.captured(1)] = v.captured(2).toDouble();
        }
    }
    return out;
}

} // namespace

TEST(VerificationChapter, ProgramValuesAgreeWithTheHandCalculationsAndThePrintedChapter)
{
    const std::vector<TVerificationExample> examples = RunVerificationExamples();
    const auto en = PrintedValues(QStringLiteral(VELMORA_MANUAL_DIR "/generated/en/90-verification.html"));
    const auto ru = PrintedValues(QStringLiteral(VELMORA_MANUAL_DIR "/generated/ru/90-verification.html"));
    // One or more examples per task and code.
    QStringList ids;
    for (const TVerificationExample &x : examples)
        ids << x.id;
    for (const char *id : {"verify-section-ec3", "verify-section-effective-ec3", "verify-section-effective-aisi",
                           "verify-section-effective-sp16", "verify-section-effective-sp260",
                           "verify-tension-ec3", "verify-tension-aisi", "verify-tension-sp16", "verify-tension-sp260",
                           "verify-column-ec3", "verify-column-aisi", "verify-column-sp16", "verify-column-sp260",
                           "verify-column-eccentric-ec3",
                           "verify-beamcolumn-ec3", "verify-beamcolumn-aisi", "verify-beamcolumn-sp16",
                           "verify-beamcolumn-sp260"})
        EXPECT_TRUE(ids.contains(QLatin1String(id))) << id;
    for (const TVerificationExample &x : examples) {
        SCOPED_TRACE(x.id.toStdString());
        EXPECT_TRUE(x.ran) << x.failure.toStdString();
        EXPECT_FALSE(x.values.empty());
        for (const TVerifiedValue &v : x.values) {
            SCOPED_TRACE(v.key.toStdString());
            EXPECT_GT(std::abs(v.hand), 0.0);
            EXPECT_LE(RelativeDifference(v.program, v.hand), VerificationTolerance)
                << "program " << v.program << ", hand " << v.hand;
            ASSERT_TRUE(en.contains(x.id) && en[x.id].contains(v.key)) << "not printed in English";
            ASSERT_TRUE(ru.contains(x.id) && ru[x.id].contains(v.key)) << "not printed in Russian";
            EXPECT_EQ(en[x.id][v.key], v.program);
            EXPECT_EQ(ru[x.id][v.key], v.program);
        }
    }
}

// Every member example carries its hand calculation to the check that governs
// its run: the row it names is the run's row with the largest ratio of
// required to available (AISI strength rows divided into the force), and
// the hand ratio of that row agrees with the program's within the tolerance.
TEST(VerificationChapter, EveryMemberExampleEndsWithTheRowThatGovernsItsRun)
{
    const std::vector<TVerificationExample> examples = RunVerificationExamples();
    int members = 0;
    for (const TVerificationExample &x : examples) {
        if (!x.id.startsWith(QLatin1String("verify-tension")) && !x.id.startsWith(QLatin1String("verify-column"))
            && !x.id.startsWith(QLatin1String("verify-beamcolumn")))
            continue;
        ++members;
        SCOPED_TRACE(x.id.toStdString());
        const TRunRow *run = GoverningRunRow(x);
        ASSERT_NE(run, nullptr) << "the run performed no check";
        ASSERT_GT(x.governingRow, 0) << "the hand calculation names no governing row";
        EXPECT_EQ(run->row, x.governingRow) << "the run is governed by row " << run->row;
        EXPECT_LE(RelativeDifference(run->ratio, x.governingHand), VerificationTolerance)
            << "program " << run->ratio << ", hand " << x.governingHand;
        EXPECT_FALSE(x.governingName.en.isEmpty());
        EXPECT_FALSE(x.governingName.ru.isEmpty());
    }
    EXPECT_EQ(members, 13);
}

// A hand step never prints a false equality: no "= <number> = <number>" (a
// number, perhaps with its unit or a remark in brackets, set equal to another
// number), in either language of the chapter.
TEST(VerificationChapter, HandStepsPrintNoChainOfEqualNumbers)
{
    const QRegularExpression chain(QStringLiteral("=\\s*[−-]?\\d+(?:[.,]\\d+)?(?:\\s+[A-Za-zА-Яа-я²³⁴⁶/]+)?(?:\\s*\\([^()]*\\))?\\s*=\\s*[−-]?\\d"));
    const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    for (const char *lang : {"en", "ru"}) {
        QFile f(QStringLiteral(VELMORA_MANUAL_DIR "/generated/%1/90-verification.html").arg(QLatin1String(lang)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        static const QRegularExpression hand(QStringLiteral(R"re(<table class="hand">(.*?)</table>)re"),
                                             QRegularExpression::DotMatchesEverythingOption);
        int tables = 0;
        auto m = hand.globalMatch(html);
        while (m.hasNext()) {
            ++tables;
            // Cell by cell: what a step is, and its formula with the value.
            const QStringList cells = m.next().captured(1).split(QStringLiteral("</td>"));
            for (QString cell : cells) {
                cell.replace(tags, QString());
                EXPECT_FALSE(chain.match(cell).hasMatch()) << lang << ": " << cell.simplified().toStdString();
            }
        }
        EXPECT_EQ(tables, 18) << lang;
    }
}

namespace {

// The blocks of every example of a generated chapter, in order: its title,
// its inputs, its note, each hand step, the governing sentence and each row
// of the comparison table (and, under the key "intro", the paragraphs before
// the first example); each block as the multiset of the numbers it prints
// (decimal comma read as a point, tags dropped, so that sub- and
// superscripts count as the digits they are).
QMap<QString, QList<QStringList>> NumbersByBlock(const QString &aLanguage)
{
    QFile f(QStringLiteral(VELMORA_MANUAL_DIR "/generated/%1/90-verification.html").arg(aLanguage));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << aLanguage.toStdString();
    const QString html = QString::fromUtf8(f.readAll());
    static const QRegularExpression example(QStringLiteral(R"re(<section class="example" id="([^"]+)">(.*?)</section>)re"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression block(QStringLiteral(R"re(<h2>.*?</h2>|<p class="(?:inputs|note|governing)"[^>]*>.*?</p>|<tr>.*?</tr>)re"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression intro(QStringLiteral(R"re(<p>.*?</p>)re"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>|data-[a-z]+=\"[^\"]*\""));
    static const QRegularExpression number(QStringLiteral("−?\\d+(?:[.,]\\d+)*"));
    QMap<QString, QList<QStringList>> out;
    const auto collect = [&](const QString &aKey, const QString &aHtml, const QRegularExpression &aBlock) {
        QList<QStringList> &blocks = out[aKey];
        auto b = aBlock.globalMatch(aHtml);
        while (b.hasNext()) {
            QString text = b.next().captured(0);
            text.replace(tags, QStringLiteral(" "));
            QStringList numbers;
            auto n = number.globalMatch(text);
            while (n.hasNext())
                numbers << n.next().captured(0).replace(QLatin1Char(','), QLatin1Char('.'));
            numbers.sort();
            blocks << numbers;
        }
    };
    collect(QStringLiteral("intro"), html.left(html.indexOf(QStringLiteral("<section class=\"example\""))), intro);
    auto e = example.globalMatch(html);
    while (e.hasNext()) {
        const auto m = e.next();
        collect(m.captured(1), m.captured(2), block);
    }
    return out;
}

} // namespace

// The two languages print the same numbers: every block of every example
// (inputs, note, each hand step, the governing sentence, each compared
// quantity) holds the same numbers in English and in Russian, so a label
// that takes a wrong value in one language cannot hide.
TEST(VerificationChapter, EnglishAndRussianPrintTheSameNumbersInEveryBlock)
{
    const auto en = NumbersByBlock(QStringLiteral("en"));
    const auto ru = NumbersByBlock(QStringLiteral("ru"));
    ASSERT_FALSE(en.isEmpty());
    EXPECT_EQ(en.keys(), ru.keys());
    for (auto it = en.cbegin(); it != en.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QList<QStringList> &r = ru[it.key()];
        ASSERT_EQ(it.value().size(), r.size()) << "blocks";
        for (qsizetype i = 0; i < r.size(); ++i)
            EXPECT_EQ(it.value()[i].join(QLatin1Char(' ')).toStdString(), r[i].join(QLatin1Char(' ')).toStdString())
                << "block " << i << " (en, ru)";
    }
}

// The sentence under the hand calculation names the row the hand calculation
// governs by and the row the run's largest ratio is in, in both languages.
TEST(VerificationChapter, TheChapterNamesTheGoverningRow)
{
    for (const char *lang : {"en", "ru"}) {
        QFile f(QStringLiteral(VELMORA_MANUAL_DIR "/generated/%1/90-verification.html").arg(QLatin1String(lang)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        static const QRegularExpression governing(QStringLiteral(R"re(<p class="governing" data-row="(\d+)"[^>]*>(.*?)</p>)re"));
        int n = 0;
        auto m = governing.globalMatch(html);
        while (m.hasNext()) {
            const auto g = m.next();
            ++n;
            EXPECT_TRUE(g.captured(2).contains(QStringLiteral(" %1 ").arg(g.captured(1)))) << g.captured(2).toStdString();
        }
        EXPECT_EQ(n, 13) << lang;
    }
}

// The effective-section examples reduce the section in their hand steps:
// A_eff below A with a ρ or χd below 1 (the plates or the edge stiffeners
// buckle locally or distortionally), and the program agrees with each step
// that the chapter compares.
TEST(VerificationChapter, FourEffectiveSectionExamplesReduceTheSectionByHand)
{
    int reduced = 0;
    for (const TVerificationExample &x : RunVerificationExamples()) {
        if (x.effective.Aeff <= 0.0)
            continue;
        SCOPED_TRACE(x.id.toStdString());
        EXPECT_LT(x.effective.Aeff, 0.9 * x.effective.Ag);
        EXPECT_LT(x.effective.minReduction, 1.0);
        if (x.effective.Aeff < x.effective.Ag && x.effective.minReduction < 1.0)
            ++reduced;
    }
    EXPECT_GE(reduced, 4);
}

// The drawing of the single channel (Examples 1 and 10–13) marks the centroid
// where the hand calculation puts it: its records hold the computed centroid
// (x<sub>c</sub> from the web's centre line, h/2 above flange 1's), and the
// picture's two dash-dot axes run through that point, not through the corner
// of the web and flange 1 (the origin of the drawing).
TEST(VerificationChapter, TheChannelDrawingMarksTheCentroidAtTheComputedPoint)
{
    RunVerificationExamples();
    const TGeometry4Draw &g = VerificationSingleDrawing();
    TVerificationExample scratch;
    const verification::TStockyHand hand = verification::StockyGrossByHand(scratch);
    const double yc = verification::stocky::h / 2;
    EXPECT_NEAR(g.Centers.xcgg, hand.xc, 0.005 * hand.xc);
    EXPECT_NEAR(g.Centers.ycgg, yc, 0.005 * yc);

    const TProfile profile = VerificationSingleProfile();
    const QImage image = DrawSectionMetafile(profile, g, TDrawType::dtFullSection);
    const TSectionLayout l = PrepareSectionScale(image.width(), image.height(), profile, g);
    const QColor axes = SectionColours[scAxes];
    const auto isAxis = [&](int x, int y) {
        if (!image.rect().contains(x, y))
            return false;
        const QColor c = image.pixelColor(x, y);
        return std::abs(c.red() - axes.red()) + std::abs(c.green() - axes.green()) + std::abs(c.blue() - axes.blue()) < 24;
    };
    // Share of the pixels along a line that belong to an axis (within a pixel
    // across it): a dash-dot line fills well over half.
    const auto column = [&](int x) {
        int hits = 0, n = 0;
        for (int y = l.GridBottom - l.GridCellsY * int(l.GridStep) + 4; y < l.GridBottom - 4; ++y, ++n)
            hits += isAxis(x - 1, y) || isAxis(x, y) || isAxis(x + 1, y);
        return double(hits) / std::max(n, 1);
    };
    const auto row = [&](int y) {
        int hits = 0, n = 0;
        for (int x = l.GridLeft + 4; x < l.GridLeft + l.GridCellsX * int(l.GridStep) - 4; ++x, ++n)
            hits += isAxis(x, y - 1) || isAxis(x, y) || isAxis(x, y + 1);
        return double(hits) / std::max(n, 1);
    };
    const int xPx = RoundPx(l.OriginX + hand.xc * l.GridStep), yPx = RoundPx(l.OriginY - yc * l.GridStep);
    EXPECT_GT(column(xPx), 0.5) << "no vertical axis through the centroid at x = " << xPx;
    EXPECT_GT(row(yPx), 0.5) << "no horizontal axis through the centroid at y = " << yPx;
    EXPECT_LT(row(l.OriginY), 0.2) << "an axis runs along flange 1";
    EXPECT_LT(column(l.OriginX + 3), 0.2) << "an axis runs along the web";
}

// The N·e<sub>N</sub> path is verified too: one member example has a slender
// section whose effective centroid is shifted (e<sub>N</sub> ≠ 0), its run takes
// the eccentric rows instead of the centric ones, and the hand calculation,
// which works the effective section, the buckling resistances and the
// moment resistance out itself, reaches the run's governing row within the
// chapter's tolerance.
TEST(VerificationChapter, TheEccentricColumnIsCarriedByHandToItsGoverningRow)
{
    const std::vector<TVerificationExample> examples = RunVerificationExamples();
    const auto it = std::find_if(examples.begin(), examples.end(),
                                 [](const TVerificationExample &x) { return x.id == QLatin1String("verify-column-eccentric-ec3"); });
    ASSERT_NE(it, examples.end());
    const TVerificationExample &x = *it;
    ASSERT_TRUE(x.ran) << x.failure.toStdString();
    QList<int> rows;
    for (const TRunRow &r : x.runRows)
        rows << r.row;
    EXPECT_TRUE(rows.contains(3) && rows.contains(7)) << "the rows with the moment N·eN";
    for (const int centric : {1, 5, 6})
        EXPECT_FALSE(rows.contains(centric)) << "centric row " << centric << " performed";
    const auto eN = std::find_if(x.values.begin(), x.values.end(), [](const TVerifiedValue &v) { return v.key == QLatin1String("eN"); });
    ASSERT_NE(eN, x.values.end());
    EXPECT_GT(eN->hand, 0.1) << "the centroid does not shift";
    const TRunRow *run = GoverningRunRow(x);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->row, 7);
    EXPECT_EQ(x.governingRow, 7);
    EXPECT_LE(RelativeDifference(run->ratio, x.governingHand), 0.005) << "program " << run->ratio << ", hand " << x.governingHand;
}
