// Every help keyword that the code of both programs declares is a named
// destination of both manuals, and the ids of each joined manual are unique.
// The keywords are read from the sources: every call that sets or opens a
// keyword must be readable here, so a new kind of call fails this test until
// it is taught to read it. Keywords built with NormsName() take every code
// name from the code's own function.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include "ReportData.h"
#include "model/ProgramState.h"

namespace {

struct Declared {
    QSet<QString> keywords;
    QStringList unreadable; // file:line of calls whose keyword could not be read
};

QString literal(const QString &aExpression)
{
    static const QRegularExpression re(QStringLiteral(R"re(^QStringLiteral\("([^"]*)"\)$)re"));
    const auto m = re.match(aExpression.trimmed());
    return m.hasMatch() ? m.captured(1) : QString();
}

// The keyword values of one argument expression; empty when unreadable.
QStringList resolve(const QString &aExpression, const QString &aFileText, bool *aParameter)
{
    QString e = aExpression.trimmed();
    *aParameter = false;
    static const QRegularExpression withCode(QStringLiteral(R"re(^(.*)\+\s*NormsName\(\)$)re"));
    if (const auto m = withCode.match(e); m.hasMatch()) {
        const QString base = literal(m.captured(1));
        if (base.isEmpty())
            return {};
        QStringList out;
        const std::uint8_t saved = Norms;
        for (std::uint8_t code = 1; code <= 4; ++code) {
            Norms = code;
            out << base + NormsName();
        }
        Norms = saved;
        return out;
    }
    if (const QString l = literal(e); !l.isEmpty())
        return {l};
    // A request that passes on a keyword set elsewhere (Help buttons, F1).
    static const QRegularExpression forwarded(QStringLiteral(R"re(^HelpKeyword(Of|For)\([^()]*\)$)re"));
    if (forwarded.match(e).hasMatch()) {
        *aParameter = true;
        return {};
    }
    static const QRegularExpression identifier(QStringLiteral(R"re(^[A-Za-z_]\w*$)re"));
    if (!identifier.match(e).hasMatch())
        return {};
    const QRegularExpression local(QStringLiteral(R"re(QString\s+%1\s*=\s*(QStringLiteral\("[^"]*"\)))re").arg(e));
    if (const auto m = local.match(aFileText); m.hasMatch())
        return {literal(m.captured(1))};
    // A parameter of the wrapper HelpButton: its callers are read below.
    const QRegularExpression parameter(QStringLiteral(R"re(HelpButton\(const QString &%1\b)re").arg(e));
    if (parameter.match(aFileText).hasMatch()) {
        *aParameter = true;
        return {};
    }
    return {};
}

Declared DeclaredKeywords()
{
    Declared d;
    const QString root = QStringLiteral(VELMORA_SOURCE_DIR);
    // Calls that set a keyword (second argument), open one (first argument),
    // or make a small help button (first argument).
    static const QRegularExpression calls(QStringLiteral(
        R"re((?:SetHelpKeyword\(\s*[^,()]+(?:\(\))?\s*,\s*(?<set>[^;]+?)\)\s*;)|(?:\.HelpKeyword\(\s*(?<open>[^;]+?)\)\s*;)|(?:[^A-Za-z_]HelpButton\(\s*(?<button>(?:QStringLiteral\("[^"]*"\)|[A-Za-z_]\w*))\s*,))re"));
    for (const QString &room : {"app", "core", "section", "member", "report", "editor"}) {
        QDirIterator it(root + QLatin1Char('/') + room, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QLatin1String("widgets/HelpKeywords.cpp")) || path.endsWith(QLatin1String("widgets/HelpKeywords.h")))
                continue; // the definitions themselves
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            const QStringList lines = text.split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                const QString line = lines[i].trimmed();
                if (line.startsWith(QLatin1String("//")))
                    continue;
                auto m = calls.globalMatch(lines[i]);
                while (m.hasNext()) {
                    const auto c = m.next();
                    QString arg = c.captured(QStringLiteral("set"));
                    if (arg.isEmpty())
                        arg = c.captured(QStringLiteral("open"));
                    if (arg.isEmpty())
                        arg = c.captured(QStringLiteral("button"));
                    bool parameter = false;
                    const QStringList values = resolve(arg, text, &parameter);
                    if (values.isEmpty() && !parameter)
                        d.unreadable << QStringLiteral("%1:%2: %3").arg(path).arg(i + 1).arg(line);
                    for (const QString &v : values)
                        d.keywords.insert(v);
                }
            }
        }
    }
    return d;
}

QSet<QString> NamedDestinations(const QString &aPdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-dests"), aPdf});
    EXPECT_TRUE(p.waitForFinished(60000)) << "pdfinfo " << aPdf.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QSet<QString> names;
    static const QRegularExpression quoted(QStringLiteral(R"re("([^"]*)"\s*$)re"));
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (const auto m = quoted.match(line); m.hasMatch())
            names.insert(m.captured(1));
    return names;
}

} // namespace

TEST(ManualKeywords, EveryKeywordOfBothProgramsIsANamedDestinationOfBothManuals)
{
    const Declared d = DeclaredKeywords();
    EXPECT_TRUE(d.unreadable.isEmpty()) << "help keywords this test cannot read:\n"
                                        << d.unreadable.join(QLatin1Char('\n')).toStdString();
    // The scan finds the windows of both programs, the per-code pages and the small buttons.
    for (const char *known : {"MainForm", "SectionPropertyForm", "MemberComprFormSP260", "MemberBeamColumnMABC",
                              "MemberComprFormkT", "OptionsDesignDetailsFMcrECCS", "LibrarySectionEditor"})
        EXPECT_TRUE(d.keywords.contains(QLatin1String(known))) << known;
    for (const char *lang : {"EN", "RU"}) {
        const QString pdf = QStringLiteral(VELMORA_BIN_DIR "/help%1.pdf").arg(QLatin1String(lang));
        ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
        const QSet<QString> dests = NamedDestinations(pdf);
        QStringList missing;
        for (const QString &k : d.keywords)
            if (!dests.contains(k))
                missing << k;
        missing.sort();
        EXPECT_TRUE(missing.isEmpty()) << pdf.toStdString() << " lacks the named destinations: "
                                       << missing.join(QStringLiteral(", ")).toStdString();
        for (const char *chapter : {"limits", "limits-LippedChannelFlate", "limits-DoubleLippedChannelFlate", "limits-inputs",
                                    "limits-inputs-tension", "limits-inputs-column", "limits-inputs-beamcolumn", "verification"})
            EXPECT_TRUE(dests.contains(QLatin1String(chapter))) << lang << " " << chapter;
    }
}

// Ids are unique (a keyword must name one place) and every picture the
// manual shows is there (WeasyPrint would only warn and leave a gap).
TEST(ManualKeywords, IdsOfEachJoinedManualAreUniqueAndEveryPictureExists)
{
    static const QRegularExpression id(QStringLiteral(R"re(\sid\s*=\s*"([^"]*)")re"));
    static const QRegularExpression src(QStringLiteral(R"re(<img[^>]*\ssrc\s*=\s*"([^"]*)")re"));
    for (const char *lang : {"EN", "RU"}) {
        QFile f(QStringLiteral(VELMORA_MANUAL_DIR "/help%1.html").arg(QLatin1String(lang)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        const QString html = QString::fromUtf8(f.readAll());
        QStringList missing;
        for (auto p = src.globalMatch(html); p.hasNext();) {
            const QString file = p.next().captured(1);
            if (!QFile::exists(QStringLiteral(VELMORA_MANUAL_DIR "/") + file))
                missing << file;
        }
        EXPECT_TRUE(missing.isEmpty()) << lang << ": pictures not found: " << missing.join(QStringLiteral(", ")).toStdString();
        QSet<QString> seen;
        QStringList twice;
        auto m = id.globalMatch(html);
        while (m.hasNext()) {
            const QString name = m.next().captured(1);
            if (seen.contains(name))
                twice << name;
            seen.insert(name);
        }
        EXPECT_TRUE(twice.isEmpty()) << lang << ": ids used more than once: " << twice.join(QStringLiteral(", ")).toStdString();
    }
}
