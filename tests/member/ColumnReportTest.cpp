// The column's report writers on a recording template, per code and branch:
// every name they write exists in the shipped English and Russian grid and
// workbook templates, every place of those templates is written by some
// case, and every picture they name is in the program's picture set.
#include <algorithm>
#include <list>
#include <map>

#include <QFile>
#include <QRegularExpression>
#include <QResource>

#include "ColumnFixture.h"
#include "ReportData.h"
#include "ReportTestSupport.h"
#include "column/ColumnReport.h"
#include "report/workbook/RichText.h"
#include "report/workbook/WorkbookTemplates.h"
#include "FormulaPictures.h"
#include "section/Pictures.h"

using namespace column_test;

namespace {

// A run of the checks on a given section, for the writers.
struct Case {
    // Label of the case, streamed into the failure message when its run returns nothing.
    const char *what;
    // Code number handed to baseOptions and used later to group recorded pages by code: 1 EC3, 2
    // AISI, 3 SP16, and any other value SP260, as codeName maps them.
    std::uint8_t norms;
    // Chooses the pair's profile and section fixtures instead of the single channel's.
    bool dbl;
    // Centroid shift given to singleSection for a single channel; a pair takes doubleSection,
    // which ignores it.
    double eN;
    // Edits applied after every default and the given() records are set up, so whatever it writes
    // overrides the fixture, including given() itself.
    void (*change)(TColumnInput &, TColumnOptions &, TColumnProfile &, TColumnSection &);
};

// Change for cases that run the fixture's defaults untouched.
void none(TColumnInput &, TColumnOptions &, TColumnProfile &, TColumnSection &) {}

// Each case runs once before the tests. The templates are checked against everything the cases of
// one code write together, so a place that only one branch fills needs a case here that takes that
// branch; dropping one can leave "nothing fills" failures.
const Case Cases[] = {
    {"EC3 no shift, holes, Mcr entered", 1, false, 0,
     [](TColumnInput &i, TColumnOptions &o, TColumnProfile &p, TColumnSection &) { p.HolesPresent = true, o.DetermMcr = 2, i.McrINP = 500; }},
    {"EC3 fully effective, no slenderness check", 1, false, 0,
     // fully effective: Nc,Rd by EN 1993-1-3 (6.2) takes fya, which a run's
     // section carries (here fya = fy, no gain)
     [](TColumnInput &, TColumnOptions &o, TColumnProfile &, TColumnSection &s) {
         s.Eff.Single.AAeff = 7, o.SlendernessLimCheck = false, s.fya = 35;
     }},
    {"EC3 shift with holes", 1, false, -0.3,
     [](TColumnInput &, TColumnOptions &, TColumnProfile &p, TColumnSection &s) { p.HolesPresent = true, s.Wz1 = 8.2; }},
    {"EC3 double", 1, true, 0, none},
    {"AISI single LRFD, holes along", 2, false, 0,
     [](TColumnInput &i, TColumnOptions &, TColumnProfile &, TColumnSection &) { i.HolesAISI = true, i.DDh = 1, i.SSh = 200; }},
    {"AISI single ASD, restrained", 2, false, 0,
     [](TColumnInput &i, TColumnOptions &o, TColumnProfile &, TColumnSection &) { o.prASDLRFD = 0, i.ContiRestrDistortion = true, o.SlendernessLimCheck = false; }},
    {"AISI shift ASD", 2, false, 0,
     [](TColumnInput &, TColumnOptions &o, TColumnProfile &, TColumnSection &) { o.prASDLRFD = 0, given().eff = singleEff(0.5); }},
    {"AISI shift LSD", 2, false, 0,
     [](TColumnInput &, TColumnOptions &o, TColumnProfile &, TColumnSection &) { o.prASDLRFD = 2, given().eff = singleEff(-0.5); }},
    {"AISI double LRFD", 2, true, 0, none},
    {"AISI double ASD", 2, true, 0,
     [](TColumnInput &, TColumnOptions &o, TColumnProfile &, TColumnSection &) { o.prASDLRFD = 0; }},
    {"SP16 no shift, version 1", 3, false, 0,
     [](TColumnInput &, TColumnOptions &o, TColumnProfile &, TColumnSection &) { o.VersionCalcComprSP16 = 1; }},
    {"SP16 shift, out of plane", 3, false, -0.3,
     [](TColumnInput &i, TColumnOptions &o, TColumnProfile &, TColumnSection &) { i.miuX = 3, i.miuY = 0.9, o.SlendernessLimCheck = false; }},
    {"SP16 double", 3, true, 0, none},
    {"SP16 net area below Aeff", 3, false, 0,
     [](TColumnInput &, TColumnOptions &, TColumnProfile &, TColumnSection &s) { s.S.Anet = 5.0; }},
    {"SP260 single", 4, false, 0,
     [](TColumnInput &i, TColumnOptions &o, TColumnProfile &, TColumnSection &) { o.DetermMcrSP260 = 2, i.McrINP = 400; }},
    {"SP260 shift, flexural x-x governs φmin", 4, false, 0.3,
     [](TColumnInput &i, TColumnOptions &o, TColumnProfile &, TColumnSection &s) {
         s.EffBend.Single = singleEff(0.3); // the moduli of the strength with N·eN
         // With μx = 6 and μy, μTF at 0.01, the x-x slenderness far exceeds the others, so flexure
         // about x-x gives the smallest φ.
         o.DetermMcrSP260 = 2, i.McrINP = 400, i.miuX = 6, i.miuY = 0.01, i.miuTF = 0.01; }},
    {"SP260 shift, torsional-flexural governs φmin", 4, false, 0.3,
     [](TColumnInput &i, TColumnOptions &o, TColumnProfile &, TColumnSection &s) {
         s.EffBend.Single = singleEff(0.3);
         // The mirror of the case above: μTF = 20 makes the torsional-flexural slenderness the
         // largest.
         o.DetermMcrSP260 = 2, i.McrINP = 400, i.miuX = 0.01, i.miuY = 0.01, i.miuTF = 20; }},
    {"SP260 shift", 4, false, 0.3,
     [](TColumnInput &, TColumnOptions &o, TColumnProfile &, TColumnSection &s) { s.EffBend.Single = singleEff(0.3), o.SlendernessLimCheck = false; }},
    {"SP260 double, Aeff below Aefn", 4, true, 0,
     [](TColumnInput &, TColumnOptions &, TColumnProfile &, TColumnSection &s) { s.Aefn = 12; }},
    {"SP260 double, Mcr1 entered", 4, true, 0,
     [](TColumnInput &i, TColumnOptions &o, TColumnProfile &, TColumnSection &) { o.DetermMcrSP260_One = 2, i.McrOneINP = 300; }},
};

// Pages one case wrote: the general page, the summary (page 0) and the detail pages keyed by their
// number.
struct Written {
    std::uint8_t norms;
    RecordingTemplate general;
    RecordingTemplate summary;
    // Holds only the detail pages CheckPageOn flagged after this case ran.
    std::map<int, RecordingTemplate> details;
};

// Names the result window itself fills on these pages, the blocks it
// replaces before the writers run, and the page header's rows, which the
// workbook repeats on every printed page.
const QStringList WindowNames = {"CompanyName", "CompanyWeb", "CompanyMail", "ProductVersion", "Date",
                                 "Norms", "ElementName", "page"};
// Blocks the writers need not delete; they are left out of the "nothing removes" check in
// expectMatch.
const QStringList WindowBlocks = {"SectionParams", "NetSectionParams", "SteelParams", "checks", "PageHeader"};

// The parameter is the language code, which picks the resource file and the first part of every
// template name.
class ColumnReport : public ::testing::TestWithParam<const char *> {
protected:
    // A function-local static so every test of the suite reads the same records; std::list keeps
    // each element at its address as more are appended, so the pointers the test collects into its
    // vectors stay valid.
    static std::list<Written> &written()
    {
        static std::list<Written> all;
        return all;
    }
    // Writers are run here, once, independent of language; each language's test then compares
    // these same recordings with its own templates.
    static void SetUpTestSuite()
    {
        ScopedDataModule dm;
        const TEngineProcedures engine = recordingEngine();
        const TOstrelFunctions ostrel = recordingOstrel();
        ScopedOstrelFunctions scope(ostrel);
        ScopedScriptedMessages messages;
        for (const Case &c : Cases) {
            // Reset so records one case sets, such as the AISI shift cases' given().eff, do not
            // leak into the next.
            given() = GivenRecords{};
            TColumnInput in = baseInput();
            TColumnOptions o = baseOptions(c.norms);
            TColumnProfile p = c.dbl ? doubleProfile() : singleProfile();
            TColumnSection s = c.dbl ? doubleSection() : singleSection(c.eN, 4);
            // The pair records are filled before c.change, so a case can still replace them.
            given().grossDouble = doubleSection().Gross.Double;
            given().effDouble = doubleSection().Eff.Double;
            c.change(in, o, p, s);
            const std::optional<TColumnResult> r = CheckColumn(in, o, p, engine, s);
            // A failing ASSERT returns from SetUpTestSuite, so the cases after it are not recorded
            // at all.
            ASSERT_TRUE(r) << c.what;
            Written &w = written().emplace_back();
            w.norms = c.norms;
            ColumnGeneralData(w.general, *r);
            // Page number 0 is the summary page.
            ColumnCheck(w.summary, 0, *r);
            // CheckPageOn is read right after this case's run and summary, before the next case
            // can change it.
            for (int n = 1; n <= 10; ++n)
                if (CheckPageOn[std::size_t(n)])
                    ColumnCheck(w.details[n], n, *r);
        }
    }
    void SetUp() override
    {
        // One compiled resource file per language, e.g. VelmoraResEN.rcc for "EN", taken from the
        // build directory.
        path_ = QStringLiteral(VELMORA_BIN_DIR "/VelmoraRes%1.rcc").arg(QLatin1String(GetParam()));
        ASSERT_TRUE(QResource::registerResource(path_, QStringLiteral("/velmorares"))) << path_.toStdString();
        lang_ = QLatin1String(GetParam());
    }
    // Unregistered so the next language can register its own file under the same /velmorares root.
    void TearDown() override { QResource::unregisterResource(path_, QStringLiteral("/velmorares")); }

    TTemplatePage grid(const QStringList &parts) const
    {
        TTemplatePage page;
        page.ParsePage(ReadTemplateText(path_, QStringLiteral("GRIDTEMPLATE"), ComposeTemplateName(parts, {}), {}));
        return page;
    }
    TTemplatePage workbook(const QStringList &parts) const
    {
        TTemplatePage page;
        // All parts but the last are joined with '_' into the workbook template's name and the
        // last is passed on its own: {lang, module, "Check", "SP16", "main"} gives
        // lang_module_Check_SP16 and "main".
        page.ParsePage(ReadWorkbookTemplate(path_, parts.mid(0, parts.size() - 1).join(QLatin1Char('_')), parts.last(), {}).lines);
        return page;
    }

    // Checks both directions: each recorded call must name a place the page has, and each place
    // the page has must be written by at least one of the runs. "Del" calls name blocks, "Img"
    // calls picture places and every other op a value.
    static void expectMatch(const TTemplatePage &page, const std::vector<const RecordingTemplate *> &runs,
                            const std::string &context)
    {
        QStringList varsHit, imgsHit, blocksHit;
        for (const RecordingTemplate *run : runs)
            for (const RecordedCall &c : run->calls) {
                if (c.op == QStringLiteral("Del")) {
                    EXPECT_NE(page.FindBlock(c.name), nullptr) << context << ": block " << c.name.toStdString();
                    blocksHit << c.name.toLower();
                } else if (c.op == QStringLiteral("Img")) {
                    EXPECT_NE(page.FindImg(c.name), nullptr) << context << ": picture place " << c.name.toStdString();
                    // The call's text names the picture itself, which must exist among the
                    // program's pictures.
                    EXPECT_FALSE(ProgramPicture(c.text).isNull()) << context << ": picture " << c.text.toStdString();
                    imgsHit << c.name.toLower();
                } else {
                    EXPECT_NE(page.FindVar(c.name), nullptr) << context << ": value " << c.name.toStdString();
                    varsHit << c.name.toLower();
                }
            }
        // Compares only the last dot-separated part, lower-cased: "a.b.Name" becomes "name"; the
        // hit lists are lower-cased to match.
        const auto shortName = [](const QString &n) { return n.section(QLatin1Char('.'), -1).toLower(); };
        for (const TPlace &v : page.Vars)
            if (!WindowNames.contains(shortName(v.Name), Qt::CaseInsensitive))
                EXPECT_TRUE(varsHit.contains(shortName(v.Name))) << context << ": nothing fills " << v.Name.toStdString();
        for (const TPlace &i : page.Imgs)
            if (!i.Name.endsWith(QStringLiteral(":end")))
                EXPECT_TRUE(imgsHit.contains(shortName(i.Name))) << context << ": no picture for " << i.Name.toStdString();
        for (const TBlock &b : page.Blks)
            if (!WindowBlocks.contains(b.Name, Qt::CaseInsensitive) && !QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}.contains(b.Name))
                EXPECT_TRUE(blocksHit.contains(b.Name.toLower())) << context << ": nothing removes " << b.Name.toStdString();
    }

    QString path_;
    QString lang_;
};

QString codeName(std::uint8_t norms)
{
    switch (norms) {
    case 1: return QStringLiteral("EC3");
    case 2: return QStringLiteral("AISI");
    case 3: return QStringLiteral("SP16");
    // Every value other than 1, 2 and 3 is reported as SP260.
    default: return QStringLiteral("SP260");
    }
}

TEST_P(ColumnReport, EveryNameExistsAndEveryPlaceIsWritten)
{
    for (std::uint8_t code = 1; code <= 4; ++code) {
        const QString name = codeName(code);
        std::vector<const RecordingTemplate *> general, summary;
        std::map<int, std::vector<const RecordingTemplate *>> details;
        // Pointers are pooled over all cases of the code, so a place counts as written if any one
        // case writes it.
        for (const Written &w : written())
            if (w.norms == code) {
                general.push_back(&w.general);
                summary.push_back(&w.summary);
                for (const auto &[n, t] : w.details)
                    details[n].push_back(&t);
            }
        const std::string ctx = (lang_ + QLatin1Char(' ') + name).toStdString();
        // Both template forms, the grid text and the workbook, must agree with the same
        // recordings.
        for (const bool book : {false, true}) {
            const auto page = [&](const QStringList &parts) { return book ? workbook(parts) : grid(parts); };
            const std::string where = ctx + (book ? " workbook " : " grid ");
            expectMatch(page({lang_, ColumnModuleName, name}), general, where + "general");
            expectMatch(page({lang_, ColumnModuleName, QStringLiteral("Check"), name, QStringLiteral("main")}), summary,
                        where + "summary");
            // Only detail pages 1 to ColumnSlendernessRow(code) are compared for this code.
            const int rows = ColumnSlendernessRow(code);
            for (int n = 1; n <= rows; ++n) {
                // A detail page no case wrote ends the whole test here, for every later code as
                // well.
                ASSERT_FALSE(details[n].empty()) << ctx << ": no case writes detail " << n;
                expectMatch(page({lang_, ColumnModuleName, QStringLiteral("Check"), name, QString::number(n)}), details[n],
                            where + "detail " + std::to_string(n));
            }
        }
    }
}

// Two instantiations, so every check runs against the English and the Russian templates.
INSTANTIATE_TEST_SUITE_P(Languages, ColumnReport, ::testing::Values("EN", "RU"));

TEST(ColumnReportWriters, SummaryRowsOfTheCodes)
{
    ScopedDataModule dm;
    const TEngineProcedures engine = recordingEngine();
    const TOstrelFunctions ostrel = recordingOstrel();
    ScopedOstrelFunctions scope(ostrel);
    ScopedScriptedMessages messages;
    given() = GivenRecords{};
    // EC3 without holes: rows 2 and 4 deleted with the shifted rows.
    auto r = CheckColumn(baseInput(), baseOptions(1), singleProfile(), engine, singleSection(0, 3));
    ASSERT_TRUE(r);
    RecordingTemplate t;
    ColumnCheck(t, 0, *r);
    // The deleted blocks in the order the writer removed them.
    EXPECT_EQ(t.names(QStringLiteral("Del")), (QStringList{"2", "3", "4", "7"}));
    EXPECT_TRUE(CheckPageOn[1] && CheckPageOn[5] && CheckPageOn[6] && CheckPageOn[8]);
    EXPECT_FALSE(CheckPageOn[2]);
    // The EC3 summary compares the largest slenderness with the limit 200.
    EXPECT_EQ(t.find(QStringLiteral("checkLambda"))->text, ComparisonText(nullptr, r->v["LambdaECMax"], 200));
    // AISI: the force against the design strength.
    r = CheckColumn(baseInput(), baseOptions(2), singleProfile(), engine, singleSection(0, 3));
    ASSERT_TRUE(r);
    RecordingTemplate a;
    ColumnCheck(a, 0, *r);
    // The force 50 against the design strength of row 1, and the sign from the same comparison.
    EXPECT_EQ(a.find(QStringLiteral("checkPcF_FT"))->text, ComparisonText(DM->mForses, 50, r->rows[1].value));
    EXPECT_EQ(a.find(QStringLiteral("Ok1"))->text, CheckSignText(50 <= r->rows[1].value));
    // SP260 double: rows 3 and 4 share the picture k = 3, row 4 in the place ending with "_".
    r = CheckColumn(baseInput(), baseOptions(4), doubleProfile(), engine, doubleSection());
    ASSERT_TRUE(r);
    RecordingTemplate s;
    ColumnCheck(s, 0, *r);
    // Both summary picture places take the same picture name.
    EXPECT_EQ(s.find(QStringLiteral("formula3"))->text, QStringLiteral("formulaSP260_c_3"));
    EXPECT_EQ(s.find(QStringLiteral("formula3_"))->text, QStringLiteral("formulaSP260_c_3"));
    EXPECT_EQ(s.find(QStringLiteral("formula6"))->text, QStringLiteral("formulaSP260_c_6"));
    // The detail of a page not made writes nothing.
    RecordingTemplate d;
    // Page 2 is not made for this run, so the writer must record no call at all.
    ColumnCheck(d, 2, *r);
    EXPECT_TRUE(d.calls.empty());
}

// The summary rows 6 and 7 of the SP 260 pair show one part's force as the
// detail pages compute it, F·0.5·N (F = 1.1): each summary picture reads as
// its detail page's formula line, signs of the notation aside, and the
// shipped picture is the drawing of that formula (its size).
TEST(ColumnReportWriters, SeparatePartSummaryFormulasShowTheForceFactor)
{
    // Both formulas are reduced to the text of their notation runs, so the markup of the notation
    // drops out of the comparison.
    const auto read = [](const QString &aNotation) { return RunsText(NotationRuns(aNotation)); };
    std::map<QString, QString> formulas;
    for (const TPlainFormulaPicture &f : FormulaPictures())
        formulas[f.name] = f.formula;
    // Picture c_5 pairs with detail page 6, c_6 with page 7.
    for (const auto &[picture, detail] : {std::pair{"formulaSP260_c_5", 6}, std::pair{"formulaSP260_c_6", 7}}) {
        SCOPED_TRACE(picture);
        const QString formula = formulas[QLatin1String(picture)];
        ASSERT_FALSE(formula.isEmpty());
        // The force factor has to appear exactly twice in each picture's formula.
        EXPECT_EQ(formula.count(QStringLiteral("F·0.5·N")), 2);
        QFile page(QStringLiteral(VELMORA_SOURCE_DIR "/resources/lang/EN/templates/MemberColumn_Check_SP260_%1.txt").arg(detail));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        // The first "Formula:" line of the English detail page, up to its line end.
        static const QRegularExpression line(QStringLiteral("Formula: ([^\\n]*)"));
        const QRegularExpressionMatch m = line.match(text);
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(read(formula).toStdString(), read(m.captured(1)).toStdString());
        // Equal sizes are taken as the sign that the shipped picture was drawn from this formula.
        EXPECT_EQ(ProgramPicture(QLatin1String(picture)).size(), PlainFormulaPicture(formula).size());
    }
}

// The limit slenderness on the general page: an entered limit (EC3) as
// typed, the limit an SP code computes from Table 32 with the one decimal
// of the slenderness it bounds (not fifteen digits).
TEST(ColumnReportWriters, ComputedLimitSlendernessHasOneDecimal)
{
    ScopedDataModule dm;
    const TEngineProcedures engine = recordingEngine();
    const TOstrelFunctions ostrel = recordingOstrel();
    ScopedOstrelFunctions scope(ostrel);
    ScopedScriptedMessages messages;
    given() = GivenRecords{};
    // AISI is left out; only the EC3 and SP limits are written on this page.
    for (const std::uint8_t code : {std::uint8_t(1), std::uint8_t(3), std::uint8_t(4)}) {
        SCOPED_TRACE(int(code));
        const auto r = CheckColumn(baseInput(), baseOptions(code), singleProfile(), engine, singleSection(0, 3));
        ASSERT_TRUE(r);
        RecordingTemplate t;
        ColumnGeneralData(t, *r);
        // EC3 writes its entered limit into a place of its own.
        const RecordedCall *limit = t.find(code == 1 ? QStringLiteral("LambdaUcEC") : QStringLiteral("LambdaUc"));
        ASSERT_NE(limit, nullptr);
        // The entered EC3 limit is written with no decimals, the computed SP limit with one.
        EXPECT_EQ(limit->decimals, code == 1 ? 0 : 1);
    }
}

// The SP strength row names the area it divides by: SP 16 the smaller of
// A.n. and A.eff.; SP 260 A.n. of a single channel, and for a pair the
// smaller of A.ef,n. and A.eff..
TEST(ColumnReportWriters, StrengthRowNamesTheAreaItTakes)
{
    ScopedDataModule dm;
    const TEngineProcedures engine = recordingEngine();
    const TOstrelFunctions ostrel = recordingOstrel();
    ScopedOstrelFunctions scope(ostrel);
    ScopedScriptedMessages messages;
    struct AreaCase {
        const char *what;
        std::uint8_t norms;
        bool dbl;
        // Zero keeps the fixture's value; only a positive value replaces it.
        double anet, aefn;              // section values (0: the fixture's)
        const char *kept;               // detail block kept
        const char *summaryPlace;       // SP 16: the ratio's place; SP 260: the picture
    };
    // The areas in each label are the fixture's or overridden values; which one is smaller decides
    // the kept block and the summary place.
    const AreaCase cases[] = {
        {"SP16 Aeff 5.6 < Anet 6.5", 3, false, 0, 0, "AreaEff", "checkSP16_5eff"},
        {"SP16 Anet 5 < Aeff 5.6", 3, false, 5.0, 0, "AreaNet", "checkSP16_5"},
        {"SP260 single", 4, false, 0, 0, "AreaNet", "formulaSP260_c_1"},
        {"SP260 pair Aefn 10.5 < Aeff 11.2", 4, true, 0, 0, "AreaEfn", "formulaSP260_c_1efn"},
        {"SP260 pair Aeff 11.2 < Aefn 12", 4, true, 0, 12, "AreaEff", "formulaSP260_c_1eff"},
    };
    for (const AreaCase &c : cases) {
        SCOPED_TRACE(c.what);
        given() = GivenRecords{};
        TColumnSection sec = c.dbl ? doubleSection() : singleSection(0, 3);
        if (c.anet > 0) sec.S.Anet = c.anet;
        if (c.aefn > 0) sec.Aefn = c.aefn;
        const auto r = CheckColumn(baseInput(), baseOptions(c.norms), c.dbl ? doubleProfile() : singleProfile(), engine, sec);
        ASSERT_TRUE(r);
        RecordingTemplate summaryPage, detailPage;
        ColumnCheck(summaryPage, 0, *r);
        ColumnCheck(detailPage, 1, *r);
        const QString place = QString::fromLatin1(c.summaryPlace);
        // SP 16 writes the ratio into its place with a "Str" call and deletes the other summary
        // block: "1eff" when the net area governs, "1" otherwise.
        if (c.norms == 3) {
            EXPECT_NE(summaryPage.find(place, QStringLiteral("Str")), nullptr);
            EXPECT_NE(summaryPage.find(place == QStringLiteral("checkSP16_5") ? QStringLiteral("1eff") : QStringLiteral("1"),
                                       QStringLiteral("Del")),
                      nullptr);
        } else {
            // SP 260 instead names the governing area through the picture it writes into formula1.
            ASSERT_NE(summaryPage.find(QStringLiteral("formula1")), nullptr);
            EXPECT_EQ(summaryPage.find(QStringLiteral("formula1"))->text, place);
        }
        // Of the area blocks on the detail page, exactly the kept one must survive and all the
        // others must be deleted.
        const QStringList deleted = detailPage.names(QStringLiteral("Del"));
        EXPECT_FALSE(deleted.contains(QString::fromLatin1(c.kept)));
        const QStringList areas = c.norms == 3 ? QStringList{"AreaNet", "AreaEff"} : QStringList{"AreaNet", "AreaEfn", "AreaEff"};
        for (const QString &a : areas)
            if (a != QString::fromLatin1(c.kept))
                EXPECT_TRUE(deleted.contains(a)) << a.toStdString();
    }
}

} // namespace
