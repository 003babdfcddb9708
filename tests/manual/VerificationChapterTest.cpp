// The verification chapter of the manual: every worked example runs the
// program's tasks to a result, each program value agrees with its hand
// calculation within the tolerance the chapter states, and the values
// printed in both languages are exactly what the tasks compute now.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include "VerificationExamples.h"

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
    EXPECT_EQ(members, 12);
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
        EXPECT_EQ(tables, 17) << lang;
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
        EXPECT_EQ(n, 12) << lang;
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
