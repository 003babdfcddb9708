// The writers of the beam-column report on a recording template, per code
// and branch: every name they write is a place (value or picture) of the
// shipped EN and RU template of its page, every block they delete is a
// block there (the single-section blocks are not shipped), every place of a
// shipped page is written by some case, every picture named resolves, and
// the templates serve the grid and the workbook from one file.
#include <functional>
#include <map>
#include <set>

#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QRegularExpression>

#include "BeamColumnFixture.h"
#include "../report/ReportTestSupport.h"
#include "../section/DataModuleFixture.h"
#include "beamcolumn/BeamColumnReport.h"
#include "report/ReportData.h"
#include "report/GridTemplate.h"
#include "report/TemplatePage.h"
#include "section/Pictures.h"

using namespace bc_test;

namespace {

const QString LangDir = QStringLiteral(BC_LANG_DIR);

// Blocks of single sections, which the double-section run deletes and the
// shipped templates do not carry.
const std::set<QString> SingleSectionBlocks = {
    QStringLiteral("prLTB_1"), QStringLiteral("prLTB_3"), QStringLiteral("Single_MsEd"), QStringLiteral("Single"),
    QStringLiteral("CS_line"), QStringLiteral("SlendernessLimCheck_Single"), QStringLiteral("single"),
    QStringLiteral("single1"), QStringLiteral("single2")};

struct PageCalls {
    std::set<QString> places; // Val, Str, Img
    std::set<QString> deleted;
    std::set<QString> pictures; // Img by picture name
};

using Pages = std::map<QString, PageCalls>; // page name -> calls

void record(const RecordingTemplate &t, PageCalls &p)
{
    for (const RecordedCall &c : t.calls) {
        if (c.op == QLatin1String("Del")) p.deleted.insert(c.name);
        else p.places.insert(c.name);
        if (c.op == QLatin1String("Img") && !c.text.isEmpty()) p.pictures.insert(c.text);
    }
}

QString codeName(std::uint8_t aNorms)
{
    switch (aNorms) {
    case CodeEC3: return QStringLiteral("EC3");
    case CodeAISI: return QStringLiteral("AISI");
    case CodeSP16: return QStringLiteral("SP16");
    default: return QStringLiteral("SP260");
    }
}

void writeAll(const TBeamColumnResult &r, Pages &pages)
{
    const QString code = codeName(r.Norms);
    RecordingTemplate general;
    BeamColumnPutGeneralData(r, general);
    record(general, pages[code]);
    RecordingTemplate summary;
    BeamColumnPutCheck(r, summary, 0);
    record(summary, pages[QStringLiteral("Check_%1_main").arg(code)]);
    for (int n = 1; n <= 10; ++n) {
        if (!CheckPageOn[std::size_t(n)]) continue;
        RecordingTemplate detail;
        BeamColumnPutCheck(r, detail, n);
        record(detail, pages[QStringLiteral("Check_%1_%2").arg(code).arg(n)]);
    }
}

// The runs of every code and branch.
Pages allCases()
{
    Pages pages;
    const auto run = [&](std::uint8_t norms, const std::function<void(TBeamColumnInput &, TBeamColumnOptions &)> &change) {
        recorder() = Recorder{};
        ScopedScriptedMessages msgs;
        for (int i = 0; i < 8; ++i) msgs.boxes.enqueue(MsgResult::Yes);
        TBeamColumnInput in = baseInput();
        TBeamColumnOptions o = baseOptions(norms);
        change(in, o);
        const auto r = CalculateBeamColumn(in, o, recordingEngine());
        EXPECT_TRUE(r.has_value()) << codeName(norms).toStdString();
        if (r) writeAll(*r, pages);
    };
    const auto holes = [](TBeamColumnInput &in) {
        in.HolesPresent = true;
        in.Holes.NumberHolesWeb = 1;
        in.Holes.HoleSpacingWeb[0] = 10;
        in.Holes.dia0w = 1.4;
    };
    // EC3: class 4 with LTB; then holes, factors, no LTB, no slenderness row.
    run(CodeEC3, [](auto &, auto &) {});
    run(CodeEC3, [](auto &in, auto &) { // a linear diagram: ψ on the pages
        in.MomentDiagramKind = DiagramLinear;
        in.MomentDiagramPsi = -0.5;
    });
    run(CodeEC3, [&](auto &in, auto &o) {
        holes(in);
        in.prInpBucklLehgthFactor = 2;
        in.prCheckLTB_EC = false;
        o.SlendernessLimCheck = false;
    });
    run(CodeEC3, [](auto &, auto &) { recorder().uniformFullyEffective = 1; }); // class 3
    // AISI: ASD, Cb calculated, holes along the member; LRFD restrained.
    run(CodeAISI, [](auto &in, auto &o) {
        o.prASDLRFD = 0;
        in.CbModeAISI = 0;
        in.Mmax = 400;
        in.MA = in.MB = in.MC = 300;
        in.prHolesAISI = true;
        in.HoleDataAISI.DDh = 1;
        in.HoleDataAISI.SSh = 50;
    });
    run(CodeAISI, [](auto &in, auto &o) {
        in.prContiRestrDistortion = true;
        o.SlendernessLimCheck = false;
    });
    // SP16: eccentricity with holes; moment with Table D.5 and strength;
    // mx between 5 and 10 (the φb length shown); mef above 20.
    run(CodeSP16, [&](auto &in, auto &) { holes(in); });
    run(CodeSP16, [](auto &in, auto &) {
        in.TypeOfLoadingSP = 2;
        in.TableD5 = true;
        in.M1 = 300;
        in.prStrengthCheckSP16 = true;
        in.M_prochn = 320;
    });
    run(CodeSP16, [&](auto &in, auto &) {
        holes(in);
        in.TypeOfLoadingSP = 2;
        in.Mxmx = 3000;
        in.prStrengthCheckSP16 = true;
        in.M_prochn = 320;
    });
    run(CodeSP16, [](auto &in, auto &o) {
        in.ei_ = 100;
        in.Leffib = 150;
        o.SlendernessLimCheck = false;
        recorder().eff.AAeff = 14; // m larger, mef above 20
    });
    run(CodeSP16, [](auto &, auto &) {
        recorder().eff.IIxeff = 150; // moment about the axis of the larger inertia
        recorder().gross.iiixg = 4;  // λx < λy with the gross radii
        recorder().gross.iiiyg = 1.8;
    });
    // λ̄y above 3.14: the (111) page shows cmax.
    run(CodeSP16, [](auto &in, auto &) { in.Lefy = in.Leffib = 500; });
    // SP260: strength without holes; holes with the net row, factors, no LTB, Mcr entered.
    run(CodeSP260, [](auto &, auto &) {});
    run(CodeSP260, [&](auto &in, auto &o) {
        holes(in);
        in.prInpBucklLehgthFactorSP260 = 2;
        in.prCheckLTB_EC = false;
        o.DetermMcrSP260 = 2;
        in.McrINP = 5000;
    });
    return pages;
}

TTemplatePage loadPage(const QString &aLang, const QString &aPage)
{
    QFile f(LangDir + QStringLiteral("/%1/templates/MemberBeamColumn_%2.txt").arg(aLang, aPage));
    TTemplatePage page;
    if (!f.open(QIODevice::ReadOnly)) return page;
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    page.ParsePage(lines);
    return page;
}

QString shortName(const QString &aName) { return aName.section(QLatin1Char('.'), -1); }

} // namespace

TEST(BeamColumnReport, EveryNameInEveryShippedTemplateAndBack)
{
    DataModuleScope dm;
    const Pages pages = allCases();
    recorder() = Recorder{};
    ASSERT_GE(pages.size(), 20u);
    for (const QString lang : {QStringLiteral("EN"), QStringLiteral("RU")}) {
        for (const auto &[name, calls] : pages) {
            SCOPED_TRACE((lang + QLatin1Char('/') + name).toStdString());
            const TTemplatePage page = loadPage(lang, name);
            ASSERT_TRUE(page.Loaded());
            for (const QString &place : calls.places)
                EXPECT_TRUE(page.FindVar(place) || page.FindImg(place)) << place.toStdString();
            for (const QString &block : calls.deleted)
                EXPECT_TRUE(page.FindBlock(block) || SingleSectionBlocks.count(block)) << block.toStdString();
            for (const QString &block : SingleSectionBlocks) EXPECT_FALSE(page.FindBlock(block)) << block.toStdString();
            for (const TPlace &v : page.Vars) EXPECT_TRUE(calls.places.count(shortName(v.Name))) << v.Name.toStdString();
            for (const TPlace &v : page.Imgs) EXPECT_TRUE(calls.places.count(shortName(v.Name))) << v.Name.toStdString();
        }
    }
    // Every shipped page is written by some case.
    for (const QString lang : {QStringLiteral("EN"), QStringLiteral("RU")}) {
        const QStringList files = QDir(LangDir + QLatin1Char('/') + lang + QStringLiteral("/templates"))
                                      .entryList({QStringLiteral("MemberBeamColumn_*.txt")});
        for (const QString &f : files) {
            const QString page = f.mid(QStringLiteral("MemberBeamColumn_").size()).chopped(4);
            EXPECT_TRUE(pages.count(page)) << page.toStdString();
        }
    }
}

TEST(BeamColumnReport, PicturesResolveAndTemplatesServeGridAndWorkbook)
{
    DataModuleScope dm;
    const Pages pages = allCases();
    recorder() = Recorder{};
    for (const auto &[name, calls] : pages)
        for (const QString &picture : calls.pictures)
            EXPECT_FALSE(ProgramPicture(picture).isNull()) << picture.toStdString();
    // The resource lists made at configure time: the grid reads the page's
    // template, the workbook the same file or the sheet made from it (the
    // page header before its rows).
    for (const QString lang : {QStringLiteral("EN"), QStringLiteral("RU")}) {
        QFile qrc(QStringLiteral(BC_LANG_BUILD_DIR "/%1/VelmoraRes%1Member.qrc").arg(lang));
        ASSERT_TRUE(qrc.open(QIODevice::ReadOnly)) << qrc.fileName().toStdString();
        const QString text = QString::fromUtf8(qrc.readAll());
        for (const auto &[name, calls] : pages) {
            const QString file = QStringLiteral("%1/%2/templates/MemberBeamColumn_%3.txt").arg(LangDir, lang, name);
            const QString made = QStringLiteral(BC_LANG_BUILD_DIR "/%1/member/MemberBeamColumn_%2.txt").arg(lang, name);
            const QString full = QStringLiteral("%1_MemberBeamColumn_%2").arg(lang, name).toUpper();
            const QString book = full.section(QLatin1Char('_'), 0, -2), sheet = full.section(QLatin1Char('_'), -1);
            EXPECT_TRUE(text.contains(QStringLiteral("\"GRIDTEMPLATE/%1\">%2<").arg(full, file))) << full.toStdString();
            const bool detail = !name.endsWith(QStringLiteral("_main")) && name.startsWith(QStringLiteral("Check_"));
            EXPECT_TRUE(text.contains(QStringLiteral("\"EXCELTEMPLATE/%1/%2\">%3<").arg(book, sheet, detail ? file : made)))
                << full.toStdString();
        }
    }
}

// The AISI input page has unbraced lengths only: its general data shows no
// member length (a value another task left would be printed there); the
// other codes print the member length they take.
TEST(BeamColumnReport, MemberLengthOnTheGeneralDataOfEveryCodeButAisi)
{
    DataModuleScope dm;
    for (const std::uint8_t norms : {CodeEC3, CodeAISI, CodeSP16, CodeSP260}) {
        SCOPED_TRACE(codeName(norms).toStdString());
        TBeamColumnResult r;
        r.Norms = norms;
        r.In.L = 300;
        RecordingTemplate general;
        BeamColumnPutGeneralData(r, general);
        const bool shown = norms != CodeAISI;
        EXPECT_EQ(general.find(QStringLiteral("L")) != nullptr, shown);
        for (const QString lang : {QStringLiteral("EN"), QStringLiteral("RU")})
            EXPECT_EQ(loadPage(lang, codeName(norms)).FindVar(QStringLiteral("L")) != nullptr, shown) << lang.toStdString();
    }
}

// Summary texts: " = 1" passes; a slenderness row compares two numbers.
TEST(BeamColumnReport, SummaryRatioTextsAndDetailSwitches)
{
    DataModuleScope dm;
    TBeamColumnResult r;
    r.Norms = CodeEC3;
    r.rows[RowEC3_625] = {true, 1.0};
    r.rows[RowEC3Slenderness] = {true, 0};
    r.v.set("LambdaECMax", 120);
    r.v.set("LambdaUcEC", 200);
    RecordingTemplate t;
    BeamColumnPutCheck(r, t, 0);
    ASSERT_NE(t.find(QStringLiteral("checkEC313_6_2_5")), nullptr);
    EXPECT_TRUE(t.find(QStringLiteral("checkEC313_6_2_5"))->text.endsWith(QStringLiteral(" = 1")));
    EXPECT_EQ(t.find(QStringLiteral("Ok3"))->text, CheckSignText(true));
    EXPECT_TRUE(t.find(QStringLiteral("checkLambda"))->text.contains(QStringLiteral(" < ")));
    EXPECT_NE(t.find(QStringLiteral("4"), QStringLiteral("Del")), nullptr);
    EXPECT_FALSE(CheckPageOn[4]);
    EXPECT_TRUE(CheckPageOn[3]);
    // χLT = 1: no Mcr on detail 3.
    RecordingTemplate d;
    BeamColumnPutCheck(r, d, 3);
    EXPECT_NE(d.find(QStringLiteral("hiLT_LT_1"), QStringLiteral("Del")), nullptr);
    EXPECT_EQ(d.find(QStringLiteral("Mcr")), nullptr);
}

// The (111) page prints cmax of SP 16 9.2.5 beside c where it limits c
// (λ̄y > 3.14), and deletes its row below.
TEST(BeamColumnReport, OutOfPlanePageShowsTheUpperLimitOfCAboveThePlateau)
{
    DataModuleScope dm;
    for (const double lefy : {150.0, 500.0}) {
        SCOPED_TRACE(lefy);
        recorder() = Recorder{};
        ScopedScriptedMessages msgs;
        TBeamColumnInput in = baseInput();
        in.Lefy = in.Leffib = lefy;
        const auto r = CalculateBeamColumn(in, baseOptions(CodeSP16), recordingEngine());
        ASSERT_TRUE(r.has_value());
        RecordingTemplate summary;
        BeamColumnPutCheck(*r, summary, 0);
        ASSERT_TRUE(CheckPageOn[RowSP16_111]);
        RecordingTemplate page;
        BeamColumnPutCheck(*r, page, RowSP16_111);
        // λ̄y = lef,y/√(190/14.8)·√(Ry/E): 1.68 at 150 cm, 5.61 at 500 cm.
        const bool above = lefy / std::sqrt(190 / 14.8) * std::sqrt(35 / 1.05 / 20600) > 3.14;
        EXPECT_EQ(above, lefy == 500.0);
        const RecordedCall *cmax = page.find(QStringLiteral("cmax"));
        if (above) {
            ASSERT_NE(cmax, nullptr);
            EXPECT_EQ(cmax->value, r->v["cmax"]);
            EXPECT_LE(r->v["c111"], r->v["cmax"]);
            EXPECT_EQ(page.find(QStringLiteral("cmax_applies"), QStringLiteral("Del")), nullptr);
        } else {
            EXPECT_EQ(cmax, nullptr);
            EXPECT_NE(page.find(QStringLiteral("cmax_applies"), QStringLiteral("Del")), nullptr);
        }
    }
    recorder() = Recorder{};
}

// The net page shows this run's net section: the program-wide records that
// a column run (or none) left behind are not read.
TEST(BeamColumnReport, NetPageWritesTheRunsOwnNetSection)
{
    DataModuleScope dm;
    const TNetSectionPropertiesDouble saved = NetPropsDoubleLippedChannel;
    NetPropsDoubleLippedChannel = {};
    NetPropsDoubleLippedChannel.AAnet = 99; // a stale record of another task
    auto r = std::make_shared<TBeamColumnResult>();
    r->Norms = CodeEC3;
    r->HolesPresent = true;
    r->Net.AAnet = 13.61;
    r->Net.IIxnet = 889.9;
    r->Net.WWynet = 23.5;
    const TReportRequest q = BeamColumnReportRequest(r);
    ASSERT_TRUE(q.ReportPages.contains(rpNetSection));
    ASSERT_TRUE(q.OnNetSection);
    RecordingTemplate t;
    q.OnNetSection(t);
    ASSERT_NE(t.find(QStringLiteral("Anett")), nullptr);
    EXPECT_DOUBLE_EQ(t.find(QStringLiteral("Anett"))->value, 13.61);
    EXPECT_DOUBLE_EQ(t.find(QStringLiteral("Ixnet"))->value, 889.9);
    EXPECT_DOUBLE_EQ(t.find(QStringLiteral("Wynet"))->value, 23.5);
    NetPropsDoubleLippedChannel = saved;
}

// The EC3 interaction pages print what Annex A makes k of; a hand
// calculation of EN 1993-1-1 Annex A (method 1, class 3 and 4 sections:
// C.yy = C.zy = 1) from the printed values alone gives the printed kyy and
// kzy, and ψ stands on the general page.
TEST(BeamColumnReport, AnnexAValuesOfTheInteractionPagesReproduceKyyAndKzy)
{
    DataModuleScope dm;
    recorder() = Recorder{};
    ScopedScriptedMessages msgs;
    for (int i = 0; i < 8; ++i) msgs.boxes.enqueue(MsgResult::Yes);
    TBeamColumnInput in = baseInput();
    in.MomentDiagramKind = DiagramLinear;
    in.MomentDiagramPsi = -0.5;
    const auto r = CalculateBeamColumn(in, baseOptions(CodeEC3), recordingEngine());
    ASSERT_TRUE(r.has_value());

    RecordingTemplate general;
    BeamColumnPutGeneralData(*r, general);
    ASSERT_NE(general.find(QStringLiteral("psi"), QStringLiteral("Val")), nullptr);
    EXPECT_EQ(general.find(QStringLiteral("psi"), QStringLiteral("Val"))->value, -0.5);

    RecordingTemplate summary, p4, p5;
    BeamColumnPutCheck(*r, summary, 0); // the summary switches the detail pages on
    BeamColumnPutCheck(*r, p4, RowEC3_661);
    BeamColumnPutCheck(*r, p5, RowEC3_662);
    const auto printed = [](const RecordingTemplate &t, const char *name) {
        const RecordedCall *c = t.find(QLatin1String(name), QStringLiteral("Val"));
        EXPECT_NE(c, nullptr) << name;
        return c ? c->value : std::nan("");
    };
    for (const RecordingTemplate *t : {&p4, &p5})
        for (const char *name : {"NcrY", "NcrZ", "NcrT", "muY", "muZ", "aLT", "epsY", "Mcr0", "Lambda0",
                                 "Lambda0lim", "psi", "Cmy0", "Cmy", "CmLT"})
            EXPECT_NE(t->find(QLatin1String(name), QStringLiteral("Val")), nullptr) << name;

    const double N = printed(p4, "Nc"), My = printed(p4, "MyEd");
    const double NcrY = printed(p4, "NcrY"), NcrZ = printed(p4, "NcrZ"), NcrT = printed(p4, "NcrT");
    const double chiY = printed(p4, "hi_4"), chiZ = printed(p5, "hi_5");
    const double psi = printed(p4, "psi"), aLT = printed(p4, "aLT"), epsY = printed(p4, "epsY");
    const double lam0 = printed(p4, "Lambda0"), lam0lim = printed(p4, "Lambda0lim");
    EXPECT_EQ(psi, -0.5);
    // Table A.1: aLT = 1 − It/Iy; εy = My,Ed/NEd · A/Wel,y with the section of the class (4: effective).
    EXPECT_NEAR(aLT, 1 - gross().IIt / gross().IIxg, 1e-12);
    EXPECT_NEAR(epsY, My / N * printed(p4, "Ae") / printed(p4, "W_min"), 1e-9 * epsY);
    // Table A.2, linear diagram: Cmy,0 = 0.79 + 0.21ψ + 0.36(ψ − 0.33)·NEd/Ncr,y.
    const double cmy0 = 0.79 + 0.21 * psi + 0.36 * (psi - 0.33) * N / NcrY;
    EXPECT_NEAR(printed(p4, "Cmy0"), cmy0, 1e-12);
    // Table A.1: with λ̄0 above its limit, Cmy and CmLT take εy and aLT.
    ASSERT_GT(lam0, lam0lim);
    const double root = std::sqrt(epsY) * aLT;
    const double cmy = cmy0 + (1 - cmy0) * root / (1 + root);
    const double cmLT = std::max(1.0, cmy * cmy * aLT / std::sqrt((1 - N / NcrZ) * (1 - N / NcrT)));
    EXPECT_NEAR(printed(p4, "Cmy"), cmy, 1e-12);
    EXPECT_NEAR(printed(p4, "CmLT"), cmLT, 1e-12);
    // μy = (1 − NEd/Ncr,y)/(1 − χy·NEd/Ncr,y), μz likewise.
    const double muY = (1 - N / NcrY) / (1 - chiY * N / NcrY);
    const double muZ = (1 - N / NcrZ) / (1 - chiZ * N / NcrZ);
    EXPECT_NEAR(printed(p4, "muY"), muY, 1e-12);
    EXPECT_NEAR(printed(p5, "muZ"), muZ, 1e-12);
    // kyy = Cmy·CmLT·μy/(1 − NEd/Ncr,y); kzy = Cmy·CmLT·μz/(1 − NEd/Ncr,y).
    EXPECT_NEAR(printed(p4, "k__4"), cmy * cmLT * muY / (1 - N / NcrY), 1e-9);
    EXPECT_NEAR(printed(p5, "k__5"), cmy * cmLT * muZ / (1 - N / NcrY), 1e-9);

    // For a look: the page as the result window shows it.
    if (!ShotDir().isEmpty()) {
        for (const QString lang : {QStringLiteral("EN"), QStringLiteral("RU")}) {
            QFile source(LangDir + QLatin1Char('/') + lang + QStringLiteral("/templates/MemberBeamColumn_Check_EC3_4.txt"));
            ASSERT_TRUE(source.open(QIODevice::ReadOnly));
            TemplateFolder folder;
            folder.add(QStringLiteral("PAGE"), QString::fromUtf8(source.readAll()));
            QTableWidget grid;
            grid.resize(700, 900);
            TGridTemplate t(nullptr, &grid, folder.handle());
            t.LoadTemplate({QStringLiteral("PAGE")});
            BeamColumnPutCheck(*r, t, RowEC3_661);
            t.RecalcSize();
            grid.grab().save(ShotDir() + QStringLiteral("/ec3_annexA_%1.png").arg(lang));
        }
    }
}
