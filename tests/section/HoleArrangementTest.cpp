// The geometric check of bolt holes against the current profile, the
// arrangement built from the dialog's entries and the accepted OK.
#include <gtest/gtest.h>

#include "HoleArrangement.h"
#include "SectionStateGuard.h"

namespace {

// a1 below its least value, which the message names (no data module: in cm).
QString a1SmallAt(const char *aLeast)
{
    // The least value is passed in as text so it appears exactly as the message prints it, in cm
    // when there is no data module.
    return QStringLiteral("Distance \" a1 \" is very small: the least value is %1 cm").arg(QLatin1String(aLeast));
}
const QString a1Small = a1SmallAt("1.2"); // the lipped channel below, d0 = 1.4
const QString sumTooLarge = QStringLiteral("The sum of the distances \" a \" exceeds a permissible value");
const QString mismatch = QStringLiteral("The mismatch between the location of the hole and the section type");
const QString spacingSmall = QStringLiteral("Distance between holes is very small");
const QString b1Small = QStringLiteral("Distance \" b1 \" is very small");
const QString b1Large = QStringLiteral("Distance \" b1 \" exceeds a permissible value");
const QString b2Small = QStringLiteral("Distance \" b2 \" is very small");
const QString b2Large = QStringLiteral("Distance \" b2 \" exceeds a permissible value");

// The spacings fill HoleSpacingWeb from index 0 in order, NumberHolesWeb becomes their count, and
// both diameters get the same value.
TSectionHoleArrangement web(std::initializer_list<double> spacings, double dia = 1.4)
{
    TSectionHoleArrangement a{};
    int k = 0;
    for (double s : spacings)
        a.HoleSpacingWeb[k++] = s;
    a.NumberHolesWeb = k;
    a.dia0w = a.dia0f = dia;
    return a;
}

// Builds flange holes alone, with no web holes; the b values are kept even for a flange without a
// hole.
TSectionHoleArrangement flanges(bool first, double b1, bool second, double b2, double dia = 1.4)
{
    TSectionHoleArrangement a{};
    a.prHoleFlange1 = first;
    a.prHoleFlange2 = second;
    a.bh1 = b1;
    a.bh2 = b2;
    a.dia0w = a.dia0f = dia;
    return a;
}

struct HoleCase {
    const char *what;
    TSectionHoleArrangement holes;
    // An empty message means the case must be accepted.
    QString message; // empty: accepted
};

class HoleArrangementTest : public ::testing::Test {
protected:
    SectionStateGuard guard;

    // Hole is the design diameter; the cases below show that a web or flange diameter smaller than
    // Hole is checked at Hole's size.
    void SetUp() override { Hole = 1.4; }

    // h = 20, t = 0.2, b = 8 and 7, every radius 0.3: the first web hole
    // needs a1 >= 0.3 + 0.2 + 1.4/2 = 1.2; sum(a) + 0.7 <= 20 - 0.3 - 0.2.
    void lippedChannel()
    {
        CurrentProfileType = TProfileType::LippedChannelFlate;
        GeomLippedChannel = {20, 0.2, 8, 7, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3};
    }
    // Sigma: h = 20, h1 = 6, r0 = 0.3, so L0 = 10 - 3 - 0.3 = 6.7 and
    // L1 = 6.3; with d0 = 1.4 the web holes keep out of (6.0, 13.7).
    void sigma(TProfileType type = TProfileType::SigmaProfileLip)
    {
        CurrentProfileType = type;
        GeomSigma = {20, 0.2, 8, 8, 6, 4, 1, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3, 0.3};
    }

    // message starts as "untouched", so each case also checks that an accepted arrangement leaves
    // it as it was and that a refused one sets exactly the expected text.
    void expectCases(const std::vector<HoleCase> &cases)
    {
        for (const HoleCase &c : cases) {
            QString message = QStringLiteral("untouched");
            const bool ok = CheckHoleArrangement(c.holes, message);
            EXPECT_EQ(ok, c.message.isEmpty()) << c.what;
            EXPECT_EQ(message, c.message.isEmpty() ? QStringLiteral("untouched") : c.message) << c.what;
        }
    }
};

TEST_F(HoleArrangementTest, LippedChannelWebAndFlangeBoundaries)
{
    // Sum limit: 1.2 + 8 + 9.6 + 0.7 = 19.5, which equals 20 − 0.3 − 0.2 and passes, while 9.61
    // fails. Flange ends are strict: 6.79 + 0.7 = 7.49 passes and 6.8 + 0.7 = 7.5 fails; for b2,
    // 5.8 + 0.7 = 6.5 fails. When both flanges are wrong, flange 1 is reported.
    lippedChannel();
    // Far end of flange 1: 8 - 0.3 - 0.2 = 7.5, so b1 + 0.7 must stay below it;
    // of flange 2: 7 - 0.5 = 6.5.
    expectCases({
        {"a1 at its least", web({1.2}), {}},
        {"a1 just below", web({1.19}), a1Small},
        {"sum at its most", web({1.2, 8, 9.6}), {}},
        {"sum beyond", web({1.2, 8, 9.61}), sumTooLarge},
        {"fourth spacing counts in the sum", web({1.2, 8, 8, 1.61}), sumTooLarge},
        {"spacing equal to d0", web({2, 1.4}), {}},
        {"spacing below d0", web({2, 1.39}), spacingSmall},
        {"last of four spacings below d0", web({2, 3, 3, 1.3}), spacingSmall},
        {"b1 at its least", flanges(true, 1.2, false, 0), {}},
        {"b1 too small", flanges(true, 1.19, false, 0), b1Small},
        {"b1 just short of the end", flanges(true, 6.79, false, 0), {}},
        {"b1 reaching the end", flanges(true, 6.8, false, 0), b1Large},
        {"b2 reaching its own end", flanges(false, 0, true, 5.8), b2Large},
        {"b2 too small", flanges(false, 0, true, 1.0), b2Small},
        {"flange 1 first", flanges(true, 1.0, true, 1.0), b1Small},
    });
}

TEST_F(HoleArrangementTest, PlainChannelFlangeEndsLoseHalfTheHole)
{
    // A plain channel has no lip or corner to subtract, so the flange end is its full width of 8.
    CurrentProfileType = TProfileType::Channel;
    GeomChannel = {20, 0.2, 8, 8, 0.3};
    // b1 + d0/2 must stay below bg1 - d0/2: b1 + 1.4 < 8.
    expectCases({
        {"b1 + d0 below the width", flanges(true, 6.59, false, 0), {}},
        {"b1 + d0 equal to the width", flanges(true, 6.6, false, 0), b1Large},
    });
}

TEST_F(HoleArrangementTest, StiffenedWebBand)
{
    // Hole positions are the running sums of the spacings: 3 then 15 straddles the band, 3 then
    // 6.5 falls inside it, 2, 6.1 is just above the 6.0 edge, and 2, 5, 13.6 is just below 13.7.
    sigma();
    expectCases({
        {"three holes always refused", web({2, 10, 2}), mismatch},
        {"one hole below the band", web({6.0}), {}},
        {"one hole in the band", web({6.01}), mismatch},
        {"one hole above the band", web({13.7}), {}},
        {"two holes straddling the band", web({3, 12}), {}},
        {"second of two holes in the band", web({3, 3.5}), mismatch},
        {"two below, two above", web({2, 3, 9, 3}), {}},
        {"second hole too near the band", web({2, 4.1, 8, 3}), mismatch},
        {"third hole too near the band", web({2, 3, 8.6, 3}), mismatch},
    });
    // The rib-stiffened channel shares the sigma's ban on three web holes.
    sigma(TProfileType::LippedChannelRif);
    expectCases({{"rib-stiffened: three holes", web({2, 10, 2}), mismatch}});
}

TEST_F(HoleArrangementTest, LargerOwnDiameterIsCheckedAtItsSize)
{
    lippedChannel();
    // With d0 = 2.0 the first hole needs 0.3 + 0.2 + 1.0 = 1.5 and the spacing 2.0.
    expectCases({
        {"fits with Hole", web({1.2}, 1.4), {}},
        {"web hole of 2.0", web({1.2}, 2.0), a1SmallAt("1.5")},
        {"spacing below the larger hole", web({1.5, 1.9}, 2.0), spacingSmall},
        {"flange hole of 2.0", flanges(true, 1.4, false, 0, 2.0), b1Small},
        {"smaller own hole: Hole rules", web({1.19}, 1.0), a1Small},
    });
}

TEST_F(HoleArrangementTest, DoubleProfilesAndUnknown)
{
    CurrentProfileType = TProfileType::DoubleLippedChannelFlate;
    // Both flanges are 6 wide here, so b2 + 0.7 must stay below 5.5: 4.79 passes and 4.8 is
    // refused.
    GeomDoubleLippedChannel = {20, 0.2, 6, 2, 0.3, 1};
    // Both flange ends 6 - 0.3 - 0.2 = 5.5.
    expectCases({
        {"b2 short of the end", flanges(false, 0, true, 4.79), {}},
        {"b2 at the end", flanges(false, 0, true, 4.8), b2Large},
    });
    CurrentProfileType = TProfileType::UnknownProfile;
    // For an unknown profile the check accepts any arrangement, even spacings below the diameter.
    expectCases({{"unknown accepts anything", web({0.1, 0.1, 0.1}), {}}});
}

TEST_F(HoleArrangementTest, ResetEmptiesAndTakesTheDesignHole)
{
    Hole = 1.6;
    TSectionHoleArrangement a = web({2, 3, 4}, 2.0);
    a.prHoleFlange1 = a.prHoleFlange2 = 1;
    a.bh1 = a.bh2 = 3;
    a.prBigHole = 1;
    HolesPresent = true;
    // Reset clears every hole and spacing and sets both diameters to Hole, but prBigHole keeps its
    // value.
    ResetHoleArrangement(a);
    EXPECT_EQ(a.NumberHolesWeb, 0);
    for (double s : a.HoleSpacingWeb)
        EXPECT_EQ(s, 0.0);
    EXPECT_FALSE(a.prHoleFlange1 || a.prHoleFlange2);
    EXPECT_EQ(a.bh1, 0.0);
    EXPECT_EQ(a.bh2, 0.0);
    EXPECT_EQ(a.dia0w, 1.6);
    EXPECT_EQ(a.dia0f, 1.6);
    EXPECT_EQ(a.prBigHole, 1);
    EXPECT_FALSE(HolesPresent);
}

TEST_F(HoleArrangementTest, BuildFromTheDialogEntries)
{
    THoleArrangementInput in;
    in.spacings = {2, 3, 4, 5};
    in.b1 = 3;
    in.b2 = 4;
    in.dia0w = 1.4;
    in.dia0f = 1.6;
    in.serviceHoleDiameter = 5;

    // webItem is the number of web holes taken from the spacings, so only the first two are kept
    // and the rest read 0.
    in.webItem = 2;
    // flangeItem 2 selects flange 2 alone: b2 is copied and b1 is zeroed.
    in.flangeItem = 2;
    TSectionHoleArrangement a = BuildHoleArrangement(in);
    EXPECT_EQ(a.NumberHolesWeb, 2);
    EXPECT_EQ(a.HoleSpacingWeb[1], 3.0);
    EXPECT_EQ(a.HoleSpacingWeb[2], 0.0);
    EXPECT_EQ(a.HoleSpacingWeb[3], 0.0);
    EXPECT_FALSE(a.prHoleFlange1);
    EXPECT_TRUE(a.prHoleFlange2);
    EXPECT_EQ(a.bh1, 0.0);
    EXPECT_EQ(a.bh2, 4.0);
    EXPECT_EQ(a.dia0w, 1.4);
    EXPECT_EQ(a.dia0f, 1.6);

    // A service hole gives its diameter to the web hole.
    in.webItem = 1;
    in.serviceHole = true;
    in.flangeItem = 0;
    a = BuildHoleArrangement(in);
    EXPECT_EQ(a.NumberHolesWeb, 1);
    // With the service hole, the web diameter comes from serviceHoleDiameter and prBigHole is set.
    EXPECT_EQ(a.dia0w, 5.0);
    EXPECT_EQ(a.prBigHole, 1);
    // An input left at its defaults produces no holes.
    EXPECT_FALSE(HoleArrangementHasHoles(BuildHoleArrangement({})) );

    // Nothing selected in either list: no holes there.
    in.webItem = -1;
    in.flangeItem = -1;
    a = BuildHoleArrangement(in);
    EXPECT_EQ(a.NumberHolesWeb, 0);
    EXPECT_EQ(a.HoleSpacingWeb[0], 0.0);
    EXPECT_FALSE(HoleArrangementHasHoles(a));
}

TEST_F(HoleArrangementTest, RefusedOkChangesNeitherArrangementNorFlag)
{
    lippedChannel();
    CurrentHoleArrangement = TSectionHoleArrangement{};
    HolesPresent = false;
    QString message;
    // A refused arrangement returns the check's message and leaves the current arrangement and
    // HolesPresent unchanged.
    EXPECT_FALSE(AcceptHoleArrangement(web({0.5}), message));
    EXPECT_EQ(message, a1Small);
    EXPECT_EQ(CurrentHoleArrangement.NumberHolesWeb, 0);
    EXPECT_FALSE(HolesPresent);

    // An accepted arrangement becomes the current one and sets HolesPresent because it has a
    // flange hole.
    EXPECT_TRUE(AcceptHoleArrangement(flanges(true, 2, false, 0), message));
    EXPECT_TRUE(CurrentHoleArrangement.prHoleFlange1);
    EXPECT_TRUE(HolesPresent);

    // Accepting an arrangement with no holes clears HolesPresent.
    EXPECT_TRUE(AcceptHoleArrangement(web({}), message));
    EXPECT_FALSE(HolesPresent);
}

} // namespace
