// The templates shipped in the language resource files: every writer, per
// profile type and design code, fills every place of its template and names
// nothing the template lacks.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QResource>

#include "CellNotation.h"
#include "ReportData.h"
#include "ReportTestSupport.h"
#include "TemplatePage.h"
#include "TemplateText.h"
#include "widgets/SignText.h"
#include "model/ProgramState.h"

namespace {

constexpr TProfileType CalculatedTypes[] = {
    TProfileType::Channel,           TProfileType::LippedChannelFlate,    TProfileType::LippedChannelRif,
    TProfileType::SigmaProfileLip,   TProfileType::LippedZedFlate,        TProfileType::DoubleChannelFlate,
    TProfileType::DoubleLippedChannelFlate, TProfileType::DoubleLippedChannelRif, TProfileType::DoubleSigmaPrfLip,
    TProfileType::LippedChannelPLUS, TProfileType::DoubleLippedChannelPLUS};

class ShippedTemplatesTest : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        path_ = QStringLiteral(VELMORA_BIN_DIR "/VelmoraRes%1.rcc").arg(QLatin1String(GetParam()));
        ASSERT_TRUE(QResource::registerResource(path_, QStringLiteral("/velmorares"))) << path_.toStdString();
        savedLang_ = Lang;
        Lang = QLatin1String(GetParam());
    }
    void TearDown() override
    {
        QResource::unregisterResource(path_, QStringLiteral("/velmorares"));
        Lang = savedLang_;
    }

    TTemplatePage Load(const QStringList &parts) const
    {
        TTemplatePage page;
        page.ParsePage(ReadTemplateText(path_, QStringLiteral("GRIDTEMPLATE"), ComposeTemplateName(parts, {}), {}));
        return page;
    }

    // Every call names a place or block of the page; every place and block
    // is reached by some call of some run.
    static void ExpectMatch(const TTemplatePage &page, const std::vector<RecordingTemplate> &runs,
                            const QString &context)
    {
        std::vector<const TPlace *> varsHit, imgsHit;
        QStringList blocksHit;
        for (const RecordingTemplate &run : runs) {
            for (const RecordedCall &c : run.calls) {
                if (c.op == QStringLiteral("Del")) {
                    EXPECT_NE(page.FindBlock(c.name), nullptr) << context.toStdString() << ": block " << c.name.toStdString();
                    blocksHit << c.name.toLower();
                } else if (c.op == QStringLiteral("Img")) {
                    const TPlace *p = page.FindImg(c.name);
                    EXPECT_NE(p, nullptr) << context.toStdString() << ": picture " << c.name.toStdString();
                    imgsHit.push_back(p);
                } else {
                    const TPlace *p = page.FindVar(c.name);
                    EXPECT_NE(p, nullptr) << context.toStdString() << ": value " << c.name.toStdString();
                    varsHit.push_back(p);
                }
            }
        }
        for (const TPlace &v : page.Vars)
            EXPECT_NE(std::find(varsHit.begin(), varsHit.end(), &v), varsHit.end())
                << context.toStdString() << ": nothing fills " << v.Name.toStdString();
        for (const TPlace &i : page.Imgs)
            if (!i.Name.endsWith(QStringLiteral(":end")))
                EXPECT_NE(std::find(imgsHit.begin(), imgsHit.end(), &i), imgsHit.end())
                    << context.toStdString() << ": no picture for " << i.Name.toStdString();
        for (const TBlock &b : page.Blks)
            EXPECT_TRUE(blocksHit.contains(b.Name.toLower()))
                << context.toStdString() << ": nothing removes " << b.Name.toStdString();
    }

    QString path_;
    QString savedLang_;
};

void SetType(TProfileType aType, bool aKeyInp)
{
    CurrentProfile = TProfile();
    CurrentProfile.ProfileType = aType;
    CurrentProfileType = aType;
    CurrentKeyInp = aKeyInp;
}

} // namespace

TEST_P(ShippedTemplatesTest, SectionParametersOfEveryType)
{
    ScopedDataModule dm;
    for (TProfileType type : CalculatedTypes) {
        std::vector<RecordingTemplate> runs(2);
        SetType(type, false);
        PutProfileData(runs[0]);
        SetType(type, true);
        PutProfileData(runs[1]);
        ExpectMatch(Load({QStringLiteral("SectionParams"), ProfileTypeName(type)}), runs, ProfileTypeName(type));
    }
}

TEST_P(ShippedTemplatesTest, HolesAndSteelOfEveryCode)
{
    ScopedDataModule dm;
    std::vector<RecordingTemplate> runs(4);
    CurrentHoleArrangement = {};
    CurrentHoleArrangement.NumberHolesWeb = 4;
    CurrentHoleArrangement.prHoleFlange1 = CurrentHoleArrangement.prHoleFlange2 = 1;
    PutHoleData(runs[0]);
    CurrentHoleArrangement.NumberHolesWeb = 0;
    CurrentHoleArrangement.prHoleFlange2 = 0;
    PutHoleData(runs[1]);
    CurrentHoleArrangement.NumberHolesWeb = 1;
    CurrentHoleArrangement.prHoleFlange1 = 0;
    PutHoleData(runs[2]);
    CurrentHoleArrangement = {};
    PutHoleData(runs[3]);
    ExpectMatch(Load({Lang, QStringLiteral("NetSectionParams"), QStringLiteral("All")}), runs,
                QStringLiteral("NetSectionParams"));

    const std::uint8_t saved = Norms;
    for (std::uint8_t code = 1; code <= 4; ++code) {
        Norms = code;
        std::vector<RecordingTemplate> steel(1);
        PutSteelData(steel[0]);
        ExpectMatch(Load({Lang, QStringLiteral("SteelParams"), NormsName()}), steel, NormsName());
    }
    Norms = saved;
}

TEST_P(ShippedTemplatesTest, SectionPropertyPagesOfEveryTypeAndCode)
{
    ScopedDataModule dm;
    const std::uint8_t saved = Norms;
    for (std::uint8_t code = 1; code <= 4; ++code) {
        Norms = code;
        for (TProfileType type : CalculatedTypes) {
            SetType(type, false);
            const QString context = NormsName() + QLatin1Char(' ') + ProfileTypeName(type);
            std::vector<RecordingTemplate> gross(3);
            TGrossSectionProperties g;
            g.ProfileType = type;
            PutGrossSectionData(gross[0], CurrentProfile, g); // principal axes along x and y
            g.Single.AlfaGRADUS = 5.0;
            g.SingleZed.AlfaGRADUS = 5.0;
            PutGrossSectionData(gross[1], CurrentProfile, g);
            PutGrossSectionData(gross[2]);
            ExpectMatch(Load({Lang, QStringLiteral("geomfull"), NormsName(), SingleDoubleName()}), gross,
                        QStringLiteral("geomfull ") + context);

            std::vector<RecordingTemplate> eff(2);
            TEffSectionProperties e;
            e.ProfileType = type;
            PutEffSectionData(eff[0], CurrentProfile, e);
            PutEffSectionData(eff[1]);
            ExpectMatch(Load({Lang, QStringLiteral("geomeff"), NormsName(), SingleDoubleName()}), eff,
                        QStringLiteral("geomeff ") + context);

            std::vector<RecordingTemplate> net(1);
            PutNetSectionData(net[0]);
            ExpectMatch(Load({Lang, QStringLiteral("geomnet"), NormsName(), SingleDoubleName()}), net,
                        QStringLiteral("geomnet ") + context);
        }
    }
    Norms = saved;
}

// In a column drawn in the sub/superscript notation (title and header rows
// are plain text) a sign opens a run only
// before the run's text: a sentence stop followed by a blank ("axis. Web")
// would set the rest of the sentence as a subscript on the page and in the
// workbook.
TEST_P(ShippedTemplatesTest, NoSentenceInTheNotationOpensARun)
{
    const TExtentedDrawParams signs = ReportCellNotation();
    int checked = 0;
    QDirIterator it(QStringLiteral(":/velmorares/GRIDTEMPLATE"), QDir::Files);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).fileName();
        TTemplatePage page;
        page.ParsePage(ReadTemplateText(path_, QStringLiteral("GRIDTEMPLATE"), name, {}));
        ++checked;
        for (int col = 0; col < page.ColCount(); ++col) {
            if (!(page.StyleCols[std::size_t(col)] & StyleBit(gsExtentedDraw)))
                continue;
            for (int row = 0; row < page.RowCount(); ++row) {
                const TGridCellStyle rowStyle = page.StyleRows[std::size_t(row)];
                if (HasStyle(rowStyle, gsTitle) || HasStyle(rowStyle, gsHeader))
                    continue; // drawn as plain text
                const QString text = page.Cell(col, row).Text;
                // A table number after a letter ("Table Д.5") would lose its
                // point to a subscript: it is written "Д\.5".
                static const QRegularExpression table(
                    QStringLiteral("(Table|таблица|Annex|приложение) \\p{Lu}\\.\\d"));
                EXPECT_FALSE(table.match(text).hasMatch())
                    << name.toStdString() << " row " << row + 2 << ": " << text.toStdString();
                bool sub = false, sup = false;
                for (qsizetype i = 0; i < text.size(); ++i) {
                    const QChar ch = text[i];
                    // The signs the notation takes as signs (not a point
                    // between digits nor an escaped one).
                    const bool sign = (ch == signs.SubSign || ch == signs.SupSign) && FindSign(text, ch, i, signs) == i;
                    const bool opens = sign && ((ch == signs.SubSign && !sub) || (ch == signs.SupSign && !sup));
                    if (opens)
                        EXPECT_FALSE(i + 1 == text.size() || text[i + 1].isSpace())
                            << name.toStdString() << " row " << row + 2 << ": " << text.toStdString();
                    // A run never takes in a blank: "λ.max ≤ λ.u" would set
                    // "max ≤ λ" low; the sign was meant to close first.
                    if ((sub || sup) && ch.isSpace())
                        ADD_FAILURE() << name.toStdString() << " row " << row + 2 << ", open run: " << text.toStdString();
                    if (sign && ch == signs.SubSign)
                        sub = !sub;
                    else if (sign && ch == signs.SupSign)
                        sup = !sup;
                }
            }
        }
    }
    EXPECT_GT(checked, 20);
}

// Every text of the report and workbook templates writes numbers, clause
// and table names with the real full stop and Latin or Cyrillic letters as
// the code prints them, so that a search for "H1.2" or "6.1" finds them: no
// look-alike of the full stop (one dot leader, small or fullwidth full stop,
// Armenian or Syriac points) and no word that mixes Latin and Cyrillic
// letters ("Н1.2" with a Cyrillic Н, "М.x." with a Cyrillic М).
TEST_P(ShippedTemplatesTest, TextsUseTheRealFullStopAndOneAlphabetPerWord)
{
    static const QRegularExpression lookAlike(
        QStringLiteral("[\\x{2024}\\x{FE52}\\x{FF0E}\\x{0589}\\x{0701}\\x{0702}\\x{A4F8}\\x{2E31}]"));
    static const QRegularExpression mixed(
        QStringLiteral("\\p{Latin}[\\p{L}\\d.]*\\p{Cyrillic}|\\p{Cyrillic}[\\p{L}\\d.]*\\p{Latin}"));
    int texts = 0;
    for (const QString type : {QStringLiteral("GRIDTEMPLATE"), QStringLiteral("EXCELTEMPLATE")}) {
        QDirIterator it(QStringLiteral(":/velmorares/") + type, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            ++texts;
            for (int line = 0; line < lines.size(); ++line) {
                const QRegularExpressionMatch dot = lookAlike.match(lines[line]);
                EXPECT_FALSE(dot.hasMatch()) << path.toStdString() << ":" << line + 1 << ": U+"
                                             << QString::number(dot.captured().isEmpty() ? 0 : dot.captured().at(0).unicode(), 16)
                                                    .toUpper().toStdString()
                                             << " in " << lines[line].toStdString();
                const QRegularExpressionMatch word = mixed.match(lines[line]);
                EXPECT_FALSE(word.hasMatch()) << path.toStdString() << ":" << line + 1 << ": " << word.captured().toStdString();
            }
        }
    }
    EXPECT_GT(texts, 100);
}

// Title rows are drawn as plain text on the page, in the HTML and in the
// workbook: a subscript written in the notation there ("A.g.·F.y.") shows
// its dots. A full stop ends a word before a blank; points of clause
// numbers stand between digits.
TEST_P(ShippedTemplatesTest, TitleRowsCarryNoNotation)
{
    static const QRegularExpression notation(QStringLiteral("[^\\s\\d(][.^]\\S"));
    int titles = 0;
    QDirIterator it(QStringLiteral(":/velmorares/GRIDTEMPLATE"), QDir::Files);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).fileName();
        TTemplatePage page;
        page.ParsePage(ReadTemplateText(path_, QStringLiteral("GRIDTEMPLATE"), name, {}));
        for (int row = 0; row < page.RowCount(); ++row)
            if (HasStyle(page.StyleRows[std::size_t(row)], gsTitle) && page.ColCount() > 0) {
                ++titles;
                const QString text = page.Cell(0, row).Text;
                EXPECT_FALSE(notation.match(text).hasMatch()) << name.toStdString() << ": " << text.toStdString();
            }
    }
    EXPECT_GT(titles, 20);
}

// The AISI pages cite the clauses of one edition, S100-16, and call the
// standard "AISI S100": no number that exists only in the 2012 edition
// (its chapters A7, B1–B3, C1–C6, D1.x, "D2 (a)/(b)") and no descriptive title.
TEST_P(ShippedTemplatesTest, AisiPagesCiteOneEdition)
{
    static const QRegularExpression old(
        QStringLiteral("(?<![\\w.])(A7\\.\\d|B[1-3]\\.\\d|C[1-6]\\.\\d|D1\\.\\d|D2 \\([ab]\\))|Specification|"
                       "North American|[Сс]пецификац"));
    int pages = 0;
    QDirIterator it(QStringLiteral(":/velmorares/GRIDTEMPLATE"), QDir::Files);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).fileName();
        if (!name.contains(QStringLiteral("AISI")))
            continue;
        ++pages;
        TTemplatePage page;
        page.ParsePage(ReadTemplateText(path_, QStringLiteral("GRIDTEMPLATE"), name, {}));
        for (int row = 0; row < page.RowCount(); ++row)
            for (int col = 0; col < page.ColCount(); ++col) {
                QString text = page.Cell(col, row).Text;
                const QRegularExpressionMatch m = old.match(text);
                EXPECT_FALSE(m.hasMatch()) << name.toStdString() << " row " << row + 2 << ": "
                                           << m.captured().toStdString() << " in " << text.toStdString();
            }
    }
    EXPECT_GE(pages, 20); // tension, column and beam-column pages, steel and section pages
}

// The steel rows name the strengths with the symbols of the code the inputs use.
TEST_P(ShippedTemplatesTest, SteelStrengthSymbolsFollowTheCode)
{
    struct Case {
        const char *code, *fy, *fu;
    };
    for (const Case c : {Case{"EC3", "f.y.", "f.u."}, Case{"AISI", "F.y.", "F.u."}, Case{"SP16", "R.yn.", "R.un."},
                         Case{"SP260", "R.yn.", "R.un."}}) {
        const TTemplatePage page = Load({Lang, QStringLiteral("SteelParams"), QLatin1String(c.code)});
        for (const auto &[name, symbol] : {std::pair{"fy", c.fy}, std::pair{"fu", c.fu}}) {
            const TPlace *p = page.FindVar(QLatin1String(name));
            ASSERT_NE(p, nullptr) << c.code;
            EXPECT_TRUE(page.Cell(p->Col - 1, p->Row).Text.endsWith(QLatin1Char(' ') + QLatin1String(symbol)))
                << c.code << " " << page.Cell(p->Col - 1, p->Row).Text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTemplatesTest, ::testing::Values("EN", "RU"));
