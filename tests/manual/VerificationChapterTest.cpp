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
    for (const char *id : {"verify-section-ec3", "verify-section-aisi", "verify-section-sp16", "verify-section-sp260",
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
