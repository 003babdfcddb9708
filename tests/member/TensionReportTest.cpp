// The tension report writers on a recording template, per code and branch:
// which rows they write or remove, and that every name they emit exists in
// the shipped EN and RU templates (grid and workbook) while every place of
// those templates is written by some case.
#include <cmath>
#include <map>

#include <QResource>
#include <QTableWidget>

#include "GridTemplate.h"
#include "ReportData.h"
#include "ReportTestSupport.h"
#include "TensionFixture.h"
#include "common/DesignCodes.h"
#include "section/Pictures.h"
#include "tension/TensionConstruction.h"
#include "tension/TensionReport.h"

using namespace tension_test;

namespace {

// Each case is one branch of one code. It takes a fresh baseInput and baseOptions for its norms
// code, and its change edits both before the run through the given section.
struct Case {
    const char *what;
    std::uint8_t norms;
    std::function<void(TTensionInput &, TTensionOptions &)> change;
};

// Together the cases must reach every place and removable block of every page. expectMatch fails
// if a variable, picture or optional block of a page is touched by none of them, so dropping or
// narrowing a case can break the template test even when the writers are unchanged.
const Case Cases[] = {
    {"EC3 openings, fya, thin sheet", CodeEC3,
     [](TTensionInput &i, TTensionOptions &) { i.OpeningsAlongMember = true; i.Openings = 1; }},
    {"EC3 fy, flange and web lines, thick sheet, no slenderness", CodeEC3,
     [](TTensionInput &i, TTensionOptions &o) {
         // With Tcoat 0 the core thickness equals tg, so the sheet here is 0.3 instead of tg −
         // 0.004.
         i.Connection = 31; i.Geometry.tg = 0.3; i.Tcoat = 0; o.prFyaEC3 = false; o.SlendernessLimCheck = false; }},
    {"AISI LRFD with openings", CodeAISI,
     [](TTensionInput &i, TTensionOptions &) { i.OpeningsAlongMember = true; i.Openings = 2; }},
    {"AISI ASD, Fy, openings", CodeAISI,
     [](TTensionInput &i, TTensionOptions &o) {
         o.prASDLRFD = 0; o.prFyaAISI = false; i.OpeningsAlongMember = true; i.Openings = 1; }},
    {"AISI one row", CodeAISI, [](TTensionInput &i, TTensionOptions &) { i.n = 1; }},
    {"SP16 flange lines, formula (6), Melnikov, openings", CodeSP16,
     [](TTensionInput &i, TTensionOptions &o) {
         i.Connection = 11; i.OpeningsAlongMember = true; i.Openings = 1; o.prCalcTensionFormula_6 = true;
         o.BearingMelnikovInst = true; }},
    {"SP16 Ryn above 44, openings", CodeSP16,
     [](TTensionInput &i, TTensionOptions &) { i.fy = 45; i.fu = 60; i.OpeningsAlongMember = true; i.Openings = 2; }},
    {"SP260 flange lines, 7.7.2.4, Melnikov, openings", CodeSP260,
     [](TTensionInput &i, TTensionOptions &o) {
         i.Connection = 11; i.OpeningsAlongMember = true; i.Openings = 1; o.prCalcTensionSP260_7_7_2_4 = true;
         o.BearingMelnikovInstSP260 = true; }},
    {"SP260 plain, no slenderness", CodeSP260, [](TTensionInput &, TTensionOptions &o) { o.SlendernessLimCheck = false; }},
};

QString codeName(std::uint8_t aNorms)
{
    // The table is indexed directly by the norms code, so codes 1 to 4 must stand in the order
    // EC3, AISI, SP16, SP260. These names form both the page names and the template names loaded
    // later.
    const char *names[] = {"", "EC3", "AISI", "SP16", "SP260"};
    return QString::fromLatin1(names[aNorms]);
}

// A failed run is recorded as a test failure naming the case. A default result is still returned,
// so recording goes on for the other cases.
TTensionResult resultOf(const Case &c)
{
    TTensionInput in = baseInput();
    TTensionOptions o = baseOptions(c.norms);
    c.change(in, o);
    const auto r = run(in, o);
    EXPECT_TRUE(r) << c.what;
    return r.value_or(TTensionResult{});
}

// Page name → the recordings of every case on it.
using Calls = std::vector<RecordedCall>;
using Runs = std::map<QString, std::vector<Calls>>;

// The map key is the page name, so recordings of cases with the same code collect under one key.
// For example, both EC3 cases add to MemberTension_EC3 and MemberTension_Check_EC3_main.
Runs recordAll()
{
    Runs runs;
    for (const Case &c : Cases) {
        const TTensionResult r = resultOf(c);
        const QString code = codeName(c.norms);
        RecordingTemplate general;
        putGeneralData(general, r, ConstructionImage(r.ProfileType, r.Connection, r.Openings));
        runs[QStringLiteral("MemberTension_") + code].push_back(general.calls);
        RecordingTemplate summary;
        putCheck(summary, 0, r);
        runs[QStringLiteral("MemberTension_Check_%1_main").arg(code)].push_back(summary.calls);
        // Detail pages 1 to 10 are recorded only where CheckPageOn marks them on. It is read after
        // this case's summary write, so a case adds recordings only to the detail pages on for its
        // own result.
        for (int i = 1; i <= 10; ++i)
            if (CheckPageOn[std::size_t(i)]) {
                RecordingTemplate detail;
                putCheck(detail, i, r);
                runs[QStringLiteral("MemberTension_Check_%1_%2").arg(code).arg(i)].push_back(detail.calls);
            }
    }
    return runs;
}

// Blocks that the result window itself fills or removes.
bool windowBlock(const QString &aName)
{
    // These blocks are left out of the rule that some case must remove each optional block,
    // because the writers under test never delete them.
    return aName == QStringLiteral("SectionParams") || aName == QStringLiteral("SteelParams") ||
           aName == QStringLiteral("Additionally") || aName == QStringLiteral("checks");
}

// Checks three things over all cases of one page. Each Del names an existing block and each Img or
// other op names an existing picture or variable. Each variable and picture of the page is hit by
// at least one case. Each block whose name is neither a window block nor led by a digit is removed
// by at least one case. Block names are compared in lower case.
void expectMatch(const TTemplatePage &page, const std::vector<Calls> &runs, const QString &context)
{
    std::vector<const TPlace *> hit;
    QStringList blocks;
    for (const Calls &run : runs)
        for (const RecordedCall &c : run) {
            const TPlace *p = nullptr;
            if (c.op == QStringLiteral("Del")) {
                EXPECT_NE(page.FindBlock(c.name), nullptr) << context.toStdString() << ": block " << c.name.toStdString();
                blocks << c.name.toLower();
                continue;
            }
            p = c.op == QStringLiteral("Img") ? page.FindImg(c.name) : page.FindVar(c.name);
            EXPECT_NE(p, nullptr) << context.toStdString() << ": " << c.op.toStdString() << " " << c.name.toStdString();
            hit.push_back(p);
        }
    for (const TPlace &v : page.Vars)
        EXPECT_NE(std::find(hit.begin(), hit.end(), &v), hit.end())
            << context.toStdString() << ": nothing fills " << v.Name.toStdString();
    for (const TPlace &i : page.Imgs)
        EXPECT_NE(std::find(hit.begin(), hit.end(), &i), hit.end())
            << context.toStdString() << ": no picture for " << i.Name.toStdString();
    // Summary rows are blocks named by their number; the rows a code always
    // makes are never removed.
    for (const TBlock &b : page.Blks)
        if (!windowBlock(b.Name) && !b.Name.front().isDigit())
            EXPECT_TRUE(blocks.contains(b.Name.toLower())) << context.toStdString() << ": nothing removes " << b.Name.toStdString();
}


// One case on one detail page: every value place that its removals leave on
// the page is written by that same case (a place left unwritten shows its
// "[name]" marker to the engineer).
void expectNoMarkerLeft(const TTemplatePage &page, const Calls &run, const QString &context)
{
    // Checks one case alone. Each removed block contributes its inclusive row range First..Last,
    // matched without regard to letter case. A variable on a row inside any removed range is
    // exempt; any other variable must be written by this case.
    std::vector<std::pair<int, int>> removed;
    std::vector<const TPlace *> written;
    for (const RecordedCall &c : run) {
        if (c.op == QStringLiteral("Del")) {
            for (const TBlock &b : page.Blks)
                if (b.Name.compare(c.name, Qt::CaseInsensitive) == 0)
                    removed.emplace_back(b.First, b.Last);
        } else if (const TPlace *p = c.op == QStringLiteral("Img") ? page.FindImg(c.name) : page.FindVar(c.name)) {
            written.push_back(p);
        }
    }
    for (const TPlace &v : page.Vars) {
        const bool gone = std::any_of(removed.begin(), removed.end(),
                                      [&](const auto &r) { return v.Row >= r.first && v.Row <= r.second; });
        if (!gone)
            EXPECT_NE(std::find(written.begin(), written.end(), &v), written.end())
                << context.toStdString() << ": [" << v.Name.toStdString() << "] stays on the page";
    }
}

// The suite is parametrized by language. SetUp registers that language's compiled resource file
// under /velmorares, and TearDown unregisters the same path and root, so the runs for EN and RU do
// not share templates.
class TensionTemplatesTest : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        path_ = QStringLiteral(VELMORA_BIN_DIR "/VelmoraRes%1.rcc").arg(QLatin1String(GetParam()));
        ASSERT_TRUE(QResource::registerResource(path_, QStringLiteral("/velmorares")));
    }
    void TearDown() override { QResource::unregisterResource(path_, QStringLiteral("/velmorares")); }
    TTemplatePage load(const QString &aType, const QString &aName) const
    {
        TTemplatePage page;
        // The page is parsed from the template text of the given type and name read from this
        // language's resource file.
        page.ParsePage(ReadTemplateText(path_, aType, aName, {}));
        return page;
    }
    QString path_;
    ScopedDataModule dm_;
    ScopedScriptedMessages messages_;
};

} // namespace

TEST_P(TensionTemplatesTest, EveryNameExistsAndEveryPlaceIsWritten)
{
    const QString lang = QLatin1String(GetParam());
    const Runs runs = recordAll();
    // Every page of every code: 4 general, 4 summaries, 6 + 6 + 6 + 7 details.
    EXPECT_EQ(runs.size(), 33u);
    for (const auto &[name, recordings] : runs) {
        // Grid templates are named by language and page name, for example
        // EN_MemberTension_Check_EC3_4.
        const TTemplatePage grid = load(QStringLiteral("GRIDTEMPLATE"), lang + QLatin1Char('_') + name);
        ASSERT_FALSE(grid.Vars.empty()) << name.toStdString();
        expectMatch(grid, recordings, lang + QStringLiteral(" grid ") + name);
        // Only detail pages get the check for markers left on the page; the general and summary
        // pages are held only to the union check above.
        if (name.contains(QStringLiteral("_Check_")) && !name.endsWith(QStringLiteral("_main")))
            for (std::size_t i = 0; i < recordings.size(); ++i)
                expectNoMarkerLeft(grid, recordings[i], lang + QLatin1Char(' ') + name + QStringLiteral(" case %1").arg(i));
        // The workbook sheet of the same page: book and sheet from the name.
        const int cut = name.lastIndexOf(QLatin1Char('_'));
        // For detail and summary pages the book is the name before its last underscore, and the
        // sheet is what follows. MemberTension_Check_EC3_4 gives EN_MEMBERTENSION_CHECK_EC3/4.
        // General pages instead use EN_MemberTension as the book with the code as the sheet, so
        // MemberTension_EC3 gives EN_MEMBERTENSION/EC3.
        QString book = lang + QLatin1Char('_') + name.left(cut), sheet = name.mid(cut + 1);
        if (!name.contains(QStringLiteral("_Check_"))) {
            book = lang + QStringLiteral("_MemberTension");
            sheet = name.mid(name.indexOf(QLatin1Char('_')) + 1);
        }
        const TTemplatePage workbook = load(QStringLiteral("EXCELTEMPLATE"), book.toUpper() + QLatin1Char('/') + sheet.toUpper());
        // Only grid variables are looked up in the workbook sheet; extra workbook places are not
        // checked.
        for (const TPlace &v : grid.Vars)
            EXPECT_NE(workbook.FindVar(v.Name), nullptr) << name.toStdString() << " workbook " << v.Name.toStdString();
        // Summary sheets must keep the checks block, which expectMatch exempts because the writers
        // never remove it.
        if (name.endsWith(QStringLiteral("_main")))
            EXPECT_NE(workbook.FindBlock(QStringLiteral("checks")), nullptr) << name.toStdString();
    }
}

// The EC3 bearing page as the result window fills it: each bolt's own αb of
// the end and the inner rows and the branch of EN 1993-1-8 3.7(1) that
// governs (the other branch's row removed); the thin-sheet page keeps its
// single αb. t = 0.396, n 3, p1 5, e1 2.5: αb end 2.5/4.2, inner 5/4.2 − 1/4.
TEST_P(TensionTemplatesTest, EC3BearingPagePrintsTheAlphaBAndTheBranch)
{
    const QString lang = QLatin1String(GetParam());
    const struct {
        const char *what;
        double tg;
        int connection, n;
        double p2;
        bool thin, inner, sum;
    } cases[] = {
        {"32 at p2 16.5: the number of bolts", 0.4, 32, 3, 16.5, false, true, false},
        {"2 at p2 17: the sum", 0.4, 2, 3, 17, false, true, true},
        {"one row: no inner row", 0.4, 2, 1, 17, false, false, true},
        {"thin sheet", 0.2, 2, 3, 6, true, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TTensionInput in = baseInput();
        in.Geometry.tg = c.tg;
        in.Connection = c.connection;
        in.n = c.n;
        in.p2 = c.p2;
        in.e1 = 2.5;
        const auto r = run(in, baseOptions(CodeEC3));
        ASSERT_TRUE(r);
        // Which branch of the bearing rule governs comes from the engine. The flag must match the
        // case before the page is judged.
        EXPECT_EQ(r->BearingSumGoverns, c.sum);
        QTableWidget grid;
        grid.resize(760, 900);
        // A real grid template on a sized table is used, so the blocks removed by putCheck can be
        // seen on the loaded page afterwards.
        TGridTemplate t(nullptr, &grid, path_);
        t.LoadTemplate({lang + QStringLiteral("_MemberTension_Check_EC3_4")});
        putCheck(t, 4, *r);
        t.RecalcSize();
        const TTemplatePage &page = t.Page();
        // A block still found after putCheck was kept by the writer. Exactly one of branch_sum and
        // branch_min may remain.
        EXPECT_EQ(page.FindBlock(QStringLiteral("branch_sum")) != nullptr, c.sum);
        EXPECT_EQ(page.FindBlock(QStringLiteral("branch_min")) != nullptr, !c.sum);
        EXPECT_EQ(page.FindBlock(QStringLiteral("ab_end")) != nullptr, !c.thin);
        EXPECT_EQ(page.FindBlock(QStringLiteral("ab_inner")) != nullptr, c.inner);
        // The factors with the decimals of the ratio measure.
        const auto printed = [&](const char *name) {
            // The printed text may carry a comma as its decimal mark; it is turned into a point
            // before parsing.
            return VarText(page, QLatin1String(name)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        };
        // The tolerance is half a step of the ratio decimals. With two decimals, 2.5/4.2 = 0.5952
        // prints as 0.60, and the difference of 0.0048 stays under 0.005.
        const double step = std::pow(10.0, -DM->mRatios->DecPlaces());
        if (!c.thin)
            EXPECT_NEAR(printed("abEnd"), 2.5 / 4.2, step / 2);
        if (c.inner)
            EXPECT_NEAR(printed("abInner"), 5 / 4.2 - 0.25, step / 2);
        // A cell text starting with '[' is an unwritten place's marker, so every variable still on
        // the page must have been written.
        for (const TPlace &v : page.Vars)
            EXPECT_FALSE(page.Cell(v.Col, v.Row).Text.startsWith(QLatin1Char('['))) << v.Name.toStdString();
        // Screenshots are saved only when a shot directory is set. The pointer difference &c −
        // cases numbers the file by case index.
        if (!ShotDir().isEmpty())
            grid.grab().save(ShotDir() + QStringLiteral("/tension_ec3_bearing_%1_%2.png").arg(lang).arg(&c - cases));
    }
}

// Every parametrized test runs once against the EN resources and once against the RU ones.
INSTANTIATE_TEST_SUITE_P(Languages, TensionTemplatesTest, ::testing::Values("EN", "RU"));

TEST(TensionReport, RowsWrittenAndRemovedPerCode)
{
    ScopedDataModule dm;
    ScopedScriptedMessages messages;
    // EC3 without openings: no row 2 and no detail page 2.
    auto r = run(baseInput(), baseOptions(CodeEC3));
    ASSERT_TRUE(r);
    RecordingTemplate summary;
    putCheck(summary, 0, *r);
    // Without openings the EC3 summary deletes its row block named 2.
    EXPECT_TRUE(summary.names("Del").contains("2"));
    EXPECT_FALSE(CheckPageOn[2]);
    EXPECT_TRUE(CheckPageOn[1] && CheckPageOn[3] && CheckPageOn[4] && CheckPageOn[5] && CheckPageOn[6]);
    // The sign and ratio texts are compared with the same helpers the writer is expected to use,
    // so any formatting change applies to both sides.
    EXPECT_EQ(summary.find("Ok1")->text, CheckSignText(true));
    EXPECT_EQ(summary.find("checkEC3136_1")->text, RatioText(DM->mRatios, r->rows[1].value));

    // AISI LSD: the ASD blocks go, the φ factors are written.
    TTensionOptions aisi = baseOptions(CodeAISI);
    // Per the comment above, option value 2 is the LSD variant.
    aisi.prASDLRFD = 2;
    r = run(baseInput(), aisi);
    ASSERT_TRUE(r);
    RecordingTemplate detail;
    putCheck(detail, 4, *r);
    EXPECT_TRUE(detail.names("Del").contains("prASDLRFD_ASD"));
    EXPECT_DOUBLE_EQ(detail.find("RFb")->value, 0.5);
    RecordingTemplate aisiSummary;
    putCheck(aisiSummary, 0, *r);
    // The AISI summary compares the force of 200 with the resistance of row 1.
    EXPECT_EQ(aisiSummary.find("checkPtg")->text, ComparisonText(DM->mForses, 200, r->rows[1].value));

    // SP16 with Ryn = 44: Ry is shown and the block of Ru removed.
    TTensionInput sp = baseInput();
    // Ryn of exactly 44 is not above 44, so the block Ryn_gt_44 is removed and Ry is written.
    sp.fy = 44;
    sp.fu = 60;
    r = run(sp, baseOptions(CodeSP16));
    ASSERT_TRUE(r);
    RecordingTemplate sp16;
    putCheck(sp16, 0, *r);
    RecordingTemplate sp16detail;
    putCheck(sp16detail, 1, *r);
    EXPECT_TRUE(sp16detail.names("Del").contains("Ryn_gt_44"));
    EXPECT_NE(sp16detail.find("Ry", "Val"), nullptr);

    // λmax = λu: SP 260 fails (strict), EC3 passes.
    TTensionInput equal = baseInput();
    // The given section has iiy = 2.9 and L is 300, so 300/2.9 ≈ 103.45. Computed with the same
    // expression, this makes the slenderness equal λu exactly, which tests the strict rule against
    // the non-strict one.
    equal.LambdaU = 300 / 2.9;
    equal.L = 300;
    r = run(equal, baseOptions(CodeSP260));
    ASSERT_TRUE(r);
    RecordingTemplate sp260;
    putCheck(sp260, 0, *r);
    // The slenderness row is Ok7 on the SP 260 summary but Ok6 on the EC3 one, checked at 1077.
    EXPECT_EQ(sp260.find("Ok7")->text, CheckSignText(false));
    EXPECT_EQ(sp260.find("formula1")->text, QStringLiteral("formulaSP260_t_1"));
    EXPECT_TRUE(CheckPageOn[3]); // the net section at the bolts, always
    r = run(equal, baseOptions(CodeEC3));
    ASSERT_TRUE(r);
    RecordingTemplate ec3;
    putCheck(ec3, 0, *r);
    EXPECT_EQ(ec3.find("Ok6")->text, CheckSignText(true));

    // The general page of SP 260 without openings removes their block; the
    // additional methods are never made, so none of their pages exists.
    RecordingTemplate general;
    r = run(baseInput(), baseOptions(CodeSP260));
    ASSERT_TRUE(r);
    // A null image is passed because only the removals of the general page are checked here.
    putGeneralData(general, *r, QImage());
    EXPECT_TRUE(general.names("Del").contains("prOpeningsAlongEltens"));
    EXPECT_FALSE(r->isCheckAdditionally);
    RecordingTemplate additional;
    putCheckAdditionally(additional, 0, *r);
    // With isCheckAdditionally false, the additional writer removes all three of its blocks, A1 to
    // A3, in that order.
    EXPECT_EQ(additional.names("Del"), (QStringList{"A1", "A2", "A3"}));
    const TReportRequest request = TensionReportRequest(*r, TGeometry4Draw{}, QImage());
    EXPECT_FALSE(request.hasCheckAdditionally);
    EXPECT_EQ(request.ModuleName, QStringLiteral("MemberTension"));
    EXPECT_TRUE(request.ReportPages.contains(rpCheck));
}
