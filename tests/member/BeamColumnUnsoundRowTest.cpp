// A beam-column summary row whose term rests on an infinite resistance (a
// partial factor of 0 from a damaged settings file, or a section record of
// the engine with an infinite modulus or area) would read 0 and pass with
// ✔: the run is refused, naming the row as the summary shows it, in the
// interface language.
#include <limits>

#include <QCoreApplication>
#include <QTranslator>

#include "BeamColumnFixture.h"
#include "model/ProgramState.h"
#include "../RestoreOnExit.h"
#include "../report/workbook/LanguageFile.h"

using namespace bc_test;

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

struct Case {
    const char *what;
    std::uint8_t norms;
    void (*change)(TBeamColumnOptions &, Recorder &);
    const char *lang;
    const char *start; // the refusal's beginning: the row and its Check text
};

const Case Cases[] = {
    {"EC3, γM0 = 0: Nc,Rd and Mc,Rd infinite", CodeEC3, [](TBeamColumnOptions &o, Recorder &) { o.GammaM0 = 0; },
     "EN",
     "Check 1 \"Cross-section resistance (EN 1993-1-3 6.1.9)\" gives no finite, non-negative number (value 0, "
     "resistances INF; INF): the calculation is refused."},
    {"EC3 in Russian", CodeEC3, [](TBeamColumnOptions &o, Recorder &) { o.GammaM0 = 0; }, "RU",
     "Проверка 1 «Прочность сечения (EN 1993-1-3, 6.1.9)» не даёт конечного неотрицательного числа (значение 0, "
     "несущие способности INF; INF): расчёт не выполняется."},
    // N/(Ae·Ry·γc) = 60/(12.4·35/1.05) = 0.145161290322581 and Ae·Ry·γc =
    // 413.333333333333 kN; the moment's term M/(Weff·Ry·γc) reads 0.
    {"SP 260, infinite modulus of the bending section", CodeSP260,
     [](TBeamColumnOptions &, Recorder &r) { r.bend.WWxupeff = Inf; }, "EN",
     "Check 1 \"Strength (SP 260 7.7.7 (7.77))\" gives no finite, non-negative number (value 0.145161290322581, "
     "resistances 413.333333333333; INF)"},
    {"SP 16 with a hole, infinite moduli of the net section", CodeSP16,
     [](TBeamColumnOptions &, Recorder &r) { r.net.WWxdownnet = r.net.WWxupnet = Inf; }, "EN",
     "Check 2 \"Net-section strength (SP 16 (106))\" gives no finite, non-negative number (value 0."},
};

} // namespace

TEST(BeamColumnUnsoundRow, ARowWithAnInfiniteResistanceRefusesTheRunNamingTheRow)
{
    const RestoreOnExit<QString, QString> restore(Lang, ResourceLibraryHandle);
    for (const Case &c : Cases) {
        SCOPED_TRACE(c.what);
        LanguageFile language{QLatin1String(c.lang)};
        ASSERT_TRUE(language.ok());
        ResourceLibraryHandle = language.path();
        Lang = QLatin1String(c.lang);
        QTranslator translator;
        if (Lang == QLatin1String("RU")) {
            ASSERT_TRUE(translator.load(QStringLiteral(VELMORA_RU_QM)));
            QCoreApplication::installTranslator(&translator);
        }
        recorder() = Recorder{};
        ScopedScriptedMessages msgs;
        for (int i = 0; i < 8; ++i)
            msgs.boxes.enqueue(MsgResult::Yes);
        TBeamColumnInput in = baseInput();
        if (c.norms == CodeSP16) { // a hole: the net-section row
            in.HolesPresent = true;
            in.Holes.NumberHolesWeb = 1;
            in.Holes.HoleSpacingWeb[0] = 10;
            in.Holes.dia0w = 1.4;
        }
        TBeamColumnOptions o = baseOptions(c.norms);
        c.change(o, recorder());
        EXPECT_FALSE(CalculateBeamColumn(in, o, recordingEngine()).has_value());
        ASSERT_FALSE(msgs.boxes.shown().isEmpty());
        const QString text = msgs.boxes.shown().last().text;
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.start))) << text.toStdString();
        QCoreApplication::removeTranslator(&translator);
    }
}
