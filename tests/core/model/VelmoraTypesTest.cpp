/*
 * Pins the layout and constant tables of the model types. Offset checks at compile time fix the
 * field order of records that cross the engine boundary. The tests check the typed constant arrays
 * and the profile types offered by the library. They also cover the double-profile predicate, a
 * profile's display name, and how the union alternatives of the profile and section-property
 * records share storage. vec and texts copy the std::array constants into vectors, so a whole
 * table compares in one EXPECT_EQ and prints in full on failure.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "model/VelmoraTypes.h"

// Field order of the records that cross the engine boundary: a field moved
// by one place shifts every later one, so pin a few offsets per record.
static_assert(offsetof(TGeometryFullSectionLippedChannel, Alfa1) == 6 * 8);
// Offsets written as n * 8 count the 8-byte fields before the member: r22 has eleven in front of
// it.
static_assert(offsetof(TGeometryFullSectionLippedChannel, r22) == 11 * 8);
static_assert(offsetof(TGrossSectionPropertiesSingle, zz0g) == 11 * 8);
static_assert(offsetof(TGrossSectionPropertiesSingle, IIt) == 22 * 8);
static_assert(offsetof(TGrossSectionPropertiesSingle, weight) == 32 * 8);
static_assert(offsetof(TGrossSectionPropertiesSingleZed, WWxglip1) == 33 * 8);
static_assert(offsetof(TEffSectionPropertiesSingle, eeNx) == 16 * 8);
static_assert(offsetof(TEffSectionPropertiesSingleZed, WWxefflip1) == 14 * 8);
static_assert(offsetof(TEffGeometryLippedChannel, b1e2) == 3 * 8);
static_assert(offsetof(TEffGeometryLippedChannel, tred1) == 13 * 8);
static_assert(offsetof(TEffGeometryLippedChannel, deltaB) == 15 * 8);
static_assert(offsetof(TEffGeometryLippedChannel, gr22) == 26 * 8);
static_assert(offsetof(TEffGeometryLippedChannelBend, tred2) == 9 * 8);
// The hole records are pinned by byte offset.
static_assert(offsetof(THoleDataAISI, DDh) == 8);
static_assert(offsetof(THoleDataAISI, NumberHoles) == 32);
static_assert(offsetof(TSectionHoleArrangement, prHoleFlange1) == 40);
static_assert(offsetof(TSectionHoleArrangement, bh1) == 48);
static_assert(offsetof(TSectionHoleArrangement, prBigHole) == 80);

namespace {

template <std::size_t N>
std::vector<double> vec(const std::array<double, N> &a) { return {a.begin(), a.end()}; }
template <std::size_t N>
std::vector<QString> texts(const std::array<const char *, N> &a)
{
    std::vector<QString> out;
    for (const char *s : a)
        out.push_back(QString::fromUtf8(s));
    return out;
}

} // namespace

TEST(TypedConstants, HoldTheirListedValues)
{
    struct Row {
        const char *name;
        std::vector<double> actual;
        std::vector<double> expected;
    };
    // Each row carries its name so a failing comparison says which table differs.
    const std::vector<Row> rows = {
        {"TensionLimitSlenderness", vec(TensionLimitSlenderness), {150, 200, 250, 300, 350, 400, 450, 500}},
        {"LimitSlendernessValues", vec(LimitSlendernessValues),
         {100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240, 250}},
        {"PartialFactorValues", vec(PartialFactorValues), {1.0, 1.05, 1.1, 1.15, 1.2, 1.25, 1.3}},
        {"RuptureFactorValues", vec(RuptureFactorValues), {0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1.0}},
        {"GammaMValuesSP", vec(GammaMValuesSP), {1.025, 1.05, 1.1}},
        {"ConditionFactorValues", vec(ConditionFactorValues), {0.75, 0.8, 0.85, 0.9, 0.95, 1.0, 1.05, 1.1, 1.15, 1.2}},
        {"BucklingLengthFactorsSP", vec(BucklingLengthFactorsSP), {0.5, 0.7, 1.0, 2.0}},
        {"BucklingLengthFactorsEC", vec(BucklingLengthFactorsEC), {0.5, 0.7, 1.0}},
        {"EffectiveLengthFactorsAISI", vec(EffectiveLengthFactorsAISI), {0.5, 0.65, 0.7, 0.75, 0.8, 1.0, 1.2, 2.0, 2.1}},
        {"NetSectionConditionFactors", vec(NetSectionConditionFactors), {1.1, 1.0}},
        {"BoltDiameters", vec(BoltDiameters), {1.0, 1.2, 1.25, 1.27, 1.4, 1.6, 1.8, 2.0}},
        {"HoleDiameters", vec(HoleDiameters), {1.1, 1.2, 1.3, 1.4, 1.43, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0, 2.1, 2.2, 2.3}},
        {"BoltClassFub", vec(BoltClassFub), {40, 40, 50, 50, 60, 80, 100}},
        {"CmValues", vec(CmValues), {0.85, 1.0}},
        {"CTFValues", vec(CTFValues), {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2}},
    };
    for (const Row &r : rows)
        EXPECT_EQ(r.actual, r.expected) << r.name;

    // The seven class names pair by index with the seven BoltClassFub values, 4.6 with 40 up to
    // 10.9 with 100.
    EXPECT_EQ(texts(BoltClassNames), (std::vector<QString>{"4.6", "4.8", "5.6", "5.8", "6.8", "8.8", "10.9"}));
    // These 19 texts are more than the 16 LimitSlendernessValues; the first entries are formulas
    // in α, not plain numbers.
    EXPECT_EQ(texts(LimitSlendernessTexts),
              (std::vector<QString>{"180 − 60·α", "120", "210 − 60·α", "220 − 40·α", "220", "200", "150",
                                    "100", "110", "130", "140", "160", "170", "180", "190", "210", "230", "240",
                                    "250"}));
    EXPECT_EQ(texts(LanguageCodes), (std::vector<QString>{"EN", "RU"}));
    EXPECT_EQ(texts(LanguageNames), (std::vector<QString>{"English", QString::fromUtf8("Русский")}));

    // The class a user picks is the class computed: index 5 counted from 0 is 8.8 with fub 80.
    EXPECT_STREQ(BoltClassNames[5], "8.8");
    EXPECT_EQ(BoltClassFub[5], 80.0);

    // Every ordinal below ProfileTypeCount is tried, so the six offered types must be in
    // LibraryProfileTypes and every other type must not be.
    for (int t = 0; t < ProfileTypeCount; ++t) {
        const auto type = TProfileType(t);
        const bool offered = type == TProfileType::Channel || type == TProfileType::LippedChannelFlate ||
                             type == TProfileType::LippedChannelRif || type == TProfileType::SigmaProfileLip ||
                             type == TProfileType::LippedZedFlate || type == TProfileType::LippedChannelPLUS;
        EXPECT_EQ(LibraryProfileTypes.contains(type), offered) << t;
    }
}

TEST(IsDoubleProfile, OverAllTwelveTypes)
{
    // One entry per ordinal, 0 to 11; ordinals 5, 6, 7, 8 and 10 are double profiles.
    const bool expected[ProfileTypeCount] = {false, false, false, false, false, true,
                                             true,  true,  true,  false, true,  false};
    for (int t = 0; t < ProfileTypeCount; ++t)
        EXPECT_EQ(IsDoubleProfile(TProfileType(t)), expected[t]) << "ordinal " << t;
}

TEST(ProfileDisplayName, KeyedInLibraryAndEmptyBase)
{
    TProfile p;
    p.ProfileName = QStringLiteral("C150x50x2");
    p.BaseName = QStringLiteral("Rolled");
    p.KeyInp = true;
    // With KeyInp set, only the profile name is shown. Otherwise the name, a space and the base
    // name are shown, and the space stays when the base name is empty.
    EXPECT_EQ(ProfileDisplayName(p), QStringLiteral("C150x50x2"));
    p.KeyInp = false;
    EXPECT_EQ(ProfileDisplayName(p), QStringLiteral("C150x50x2 Rolled"));
    p.BaseName.clear();
    EXPECT_EQ(ProfileDisplayName(p), QStringLiteral("C150x50x2 "));
    EXPECT_EQ(p.ProfileName, QStringLiteral("C150x50x2")); // the record is not changed
}

TEST(ProfileRecord, AlternativesShareTheSixteenReals)
{
    TProfile a;
    a.ProfileType = TProfileType::LippedChannelFlate;
    // Twelve values fill the shared reals through one alternative. bg2 is the fourth of them (6),
    // data[11] the twelfth (0.3), and DoubleLippedChannelFlate.bg reads the third (7).
    a.LippedChannelFlate = {20, 0.2, 7, 6, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3};
    TProfile b = a;
    EXPECT_EQ(b.LippedChannelFlate.bg2, 6.0);
    EXPECT_EQ(b.data[11], 0.3);
    // Reading another alternative reinterprets the same numbers.
    EXPECT_EQ(b.DoubleLippedChannelFlate.bg, 7.0);
    EXPECT_EQ(b.SigmaProfileLip.hg1, 2.0);

    TEffSectionProperties eff;
    // The effective-properties storage is exactly one double larger than its Zed alternative; the
    // gross storage is strictly larger than its Zed alternative.
    EXPECT_EQ(sizeof(eff.data), sizeof(TEffSectionPropertiesSingleZed) + sizeof(double));
    TGrossSectionProperties gross;
    EXPECT_GT(sizeof(gross.data), sizeof(TGrossSectionPropertiesSingleZed));
}
