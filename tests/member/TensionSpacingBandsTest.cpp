// SP 16.13330 Table 41 (with SP 260.1325800 10.1.1) and the least bolt
// spacings of both codes, with e1 and p1 typed exactly at a limit: every hole
// diameter d0 from 0.60 to 3.50 cm in steps of 0.01, the spacings written as
// the decimal text a user types and read by the program's number reader, in
// a '.' and a ',' locale. A spacing at a band's limit takes the band's
// value; below a code's least spacing the code's own refusal comes first.
// The expected values are the code's formulas with the exact factor of the
// limit (e1/d0 = 1.5 by hand, however the quotient of the typed values
// rounds).
#include <algorithm>
#include <optional>

#include <QStringList>

#include "../core/LocaleGuard.h"
#include "TensionFixture.h"
#include "common/DesignCodes.h"
#include "model/NumberText.h"
#include "tension/TensionChecks.h"
#include "tension/TensionTexts.h"

using namespace tension_test;

namespace {

// A length of aThousandths/1000 cm as a user types it: "2.34", "1.5", "3".
QString typed(int aThousandths)
{
    QString text = QString::number(aThousandths / 1000);
    if (const int rest = aThousandths % 1000) {
        QString decimals = QStringLiteral("%1").arg(rest, 3, 10, QLatin1Char('0'));
        while (decimals.endsWith(QLatin1Char('0')))
            decimals.chop(1);
        text += numtext::DecimalSeparator() + decimals;
    }
    return text;
}

// The number reader of the edits and settings.
double read(int aThousandths) { return numtext::StrToFloat(typed(aThousandths)); }

struct Steel {
    double fy, fu;
};

// SP 16 Table 41: γb of one bolt by e1/d0 = e and p1/d0 = p, for the
// strength band of Ryn (kN/cm²).
double tableGammaB(double Ryn, double e, double p)
{
    const bool eBand = 1.5 <= e && e <= 2, pBand = 2 <= p && p <= 2.5;
    if (Ryn < 28.5)
        return std::min(eBand ? 0.4 * e + 0.2 : 1.0, pBand ? 0.4 * p : 1.0);
    if (Ryn <= 37.5)
        return std::min(eBand ? 0.5 * e : 1.0, pBand ? 0.5 * p - 0.25 : 1.0);
    return 1.0;
}

// The refusal a code gives to e1 = fe·d0, p1 = fp·d0 before any check (the
// spacing rules: e1, then p1), or nothing. SP 260 asks below its
// recommended spacings (the test answers Yes) and refuses below the least.
std::optional<QString> refusal(std::uint8_t aCode, double Ryn, double fe, double fp)
{
    const bool high = Ryn > 37.5;
    if (aCode == CodeSP16) {
        if (fe < (high ? 2.5 : 2.0)) return TensionTexts::spE1();
        if (fp < (high ? 3.0 : 2.5)) return TensionTexts::spP1();
        return std::nullopt;
    }
    if (fe < (high ? 2.5 : 1.5)) return TensionTexts::sp260e1Least();
    if (fp < (high ? 3.0 : 2.0)) return TensionTexts::sp260p1Least();
    return std::nullopt;
}

} // namespace

TEST(TensionSpacingBands, SpacingsTypedAtEveryLimitTakeTheBandOrTheCodesRefusal)
{
    // Ryn below 28.5, from 28.5 to 37.5 and above 37.5 kN/cm².
    const Steel steels[] = {{24, 37}, {30, 45}, {40, 52}};
    // e1/d0 and p1/d0 in tenths: each limit of a band or of a least spacing,
    // with the other spacing clear of every limit (3.5·d0, 3·d0).
    const struct {
        int e, p;
    } limits[] = {{15, 35}, {20, 35}, {25, 35}, {30, 35}, {30, 20}, {30, 25}, {30, 30}, {15, 20}, {20, 25}};
    for (const QLocale::Language language : {PointLocale, CommaLocale}) {
        LocaleGuard locale(language);
        ScopedScriptedMessages messages;
        for (const std::uint8_t code : {CodeSP16, CodeSP260}) {
            for (const Steel &steel : steels) {
                for (int k = 60; k <= 350; ++k) {
                    const double d0 = read(10 * k);
                    for (const auto &limit : limits) {
                        const double fe = limit.e / 10.0, fp = limit.p / 10.0;
                        TTensionInput in = baseInput();
                        in.Connection = 1; // one web line: no p2
                        in.fy = steel.fy;
                        in.fu = steel.fu;
                        in.N = 100;
                        in.e1 = read(limit.e * k);
                        in.p1 = read(limit.p * k);
                        TTensionOptions o = baseOptions(code);
                        o.Hole = d0;
                        o.Bolt = 1.2;
                        o.GammaM = 1.05;
                        o.BearingMelnikovInst = o.BearingMelnikovInstSP260 = true;
                        SCOPED_TRACE(QStringLiteral("code %1, fy %2, d0 %3, e1 %4, p1 %5")
                                         .arg(code).arg(steel.fy).arg(typed(10 * k), typed(limit.e * k),
                                                                             typed(limit.p * k))
                                         .toStdString());
                        messages.boxes.clear();
                        const auto r = run(in, o);
                        if (const auto refused = refusal(code, steel.fy, fe, fp)) {
                            ASSERT_FALSE(r);
                            ASSERT_FALSE(messages.boxes.shown().isEmpty());
                            EXPECT_TRUE(messages.boxes.shown().last().text.startsWith(*refused));
                            continue;
                        }
                        ASSERT_TRUE(r);
                        const double nbolt = 3; // connection 1: n bolts
                        const double gammaB = tableGammaB(steel.fy, fe, fp);
                        const double Run = steel.fu;
                        if (code == CodeSP16) {
                            // SP 16 eq. (187), γb × 0.9 for more than one bolt (Table 41 note 1).
                            const double Ru = Run / 1.05;
                            EXPECT_NEAR(r->v["GammaBTable"], gammaB, 1e-12);
                            EXPECT_NEAR(r->rows[3].value / (100 / (1.35 * Ru * 1.2 * 2 * t * gammaB * 0.9 * nbolt)), 1,
                                        1e-12);
                        } else {
                            // SP 260 10.1.1: (d/1.13)·Ru·t·γb·γc, γb × 0.9 at most 1; γm 1.025 below 35.
                            const double Ru = Run / (steel.fy < 35 ? 1.025 : 1.05);
                            const double g = std::min(0.9 * gammaB, 1.0);
                            EXPECT_NEAR(r->v["GammaBsp16"], g, 1e-12);
                            EXPECT_NEAR(r->rows[5].value / (100 / ((1.2 / 1.13) * Ru * 2 * t * g * nbolt)), 1, 1e-12);
                        }
                        // The Melnikov Institute bearing: Rbp' = 1.17·Run below e1 = 2·d0, 1.48·Run from it.
                        EXPECT_NEAR(r->v["Rbp_"], (fe < 2 ? 1.17 : 1.48) * Run, 1e-12);
                    }
                }
            }
        }
    }
}

// SP 16 formula (6), one row: α = 0.65 below e1 = 1.5·d0, 0.85 at it.
TEST(TensionSpacingBands, FlangeConnectionFactorAtTheLeastEndDistance)
{
    LocaleGuard locale(PointLocale);
    for (int k = 60; k <= 350; ++k) {
        const double d0 = read(10 * k), e1 = read(15 * k);
        SCOPED_TRACE(typed(10 * k).toStdString());
        EXPECT_NEAR(FlangeConnectionFactorSP(1, e1, d0, 1.0, 2.0), (1.7 * 0.5 + 0.05) * 0.85, 1e-12);
        EXPECT_NEAR(FlangeConnectionFactorSP(1, read(20 * k), d0, 1.0, 2.0), 1.7 * 0.5 + 0.05, 1e-12);
    }
}

// The library pair C200×75×20×2.0 (hg 20, tg 0.2, bg 7.5, cg 2, r 0.3,
// coating 0.004: t = 0.196), SP 260, fy 24, fu 37, connection 2, n 3,
// d 1.36, d0 1.56, e1 2.34 = 1.5·d0, p1 6, N 100:
//   γm = 1.025 (Ryn < 35), Ru = 37/1.025 = 36.0976
//   e1/d0 = 1.5 in the band: γb = min(0.4·1.5 + 0.2, 1) = 0.8; × 0.9 = 0.72
//   N/((d/1.13)·Ru·2t·γb·γc·nbolt) = 100/(1.20354·36.0976·0.392·0.72·1·6) = 1.359
TEST(TensionSpacingBands, PairAtTheLeastEndDistanceOfSP260)
{
    LocaleGuard locale(PointLocale);
    ScopedScriptedMessages messages;
    TTensionInput in = baseInput();
    in.Geometry = {20, 0.2, 7.5, 2, 0.3, 0.0};
    in.fy = 24;
    in.fu = 37;
    in.Connection = 2;
    in.n = 3;
    in.N = 100;
    in.e1 = numtext::StrToFloat(QStringLiteral("2.34"));
    in.p1 = numtext::StrToFloat(QStringLiteral("6"));
    TTensionOptions o = baseOptions(CodeSP260);
    o.Bolt = numtext::StrToFloat(QStringLiteral("1.36"));
    o.Hole = numtext::StrToFloat(QStringLiteral("1.56"));
    messages.boxes.enqueue(MsgResult::Yes); // e1 below the recommended 2·d0
    const auto r = run(in, o);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->v["GammaBsp16"], 0.72, 1e-12);
    const double Ru = 37 / 1.025;
    EXPECT_NEAR(r->rows[5].value, 100 / ((1.36 / 1.13) * Ru * 2 * 0.196 * 0.72 * 6), 1e-9);
    EXPECT_NEAR(r->rows[5].value, 1.359, 5e-4);
}
