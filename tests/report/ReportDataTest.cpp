// The built-in writers against a template that records every call.
#include <gtest/gtest.h>

#include "ReportData.h"
#include "ReportTestSupport.h"
#include "core/LocaleGuard.h"
#include "model/ProgramState.h"

namespace {

// Fills both the CurrentProfile record and the separate Current* globals, so writers that read
// either see the same profile. Resetting the record first drops fields left over from an earlier
// case.
void SetCurrent(TProfileType aType, double aTcoat = 0.0, bool aKeyInp = false)
{
    CurrentProfile = TProfile();
    CurrentProfile.ProfileType = aType;
    CurrentProfile.ProfileName = QStringLiteral("P1");
    CurrentProfile.BaseName = QStringLiteral("Base");
    CurrentProfile.KeyInp = aKeyInp;
    CurrentProfile.Tcoat = aTcoat;
    CurrentProfileType = aType;
    CurrentProfileName = QStringLiteral("P1");
    CurrentBaseName = QStringLiteral("Base");
    CurrentKeyInp = aKeyInp;
    CurrentTcoat = aTcoat;
}

// Returns -999 when no Val call was recorded under that name, so a missing value fails the
// equality check instead of passing by chance.
double ValueOf(const RecordingTemplate &t, const char *name)
{
    const RecordedCall *c = t.find(QLatin1String(name), QStringLiteral("Val"));
    return c ? c->value : -999.0;
}

} // namespace

TEST(ReportDataTest, ProfileNamesCoatingAndThePlusDimensions)
{
    ScopedDataModule dm;
    SetCurrent(TProfileType::LippedChannelPLUS, 0.004);
    // The seventh to tenth entries come back below as dg1, dg2, alfa1 and alfa2.
    GeomLippedChannelPLUS = {20, 0.2, 7, 6.5, 2.2, 2.1, 1.1, 1.2, 80, 95, 0.3};
    DM->mCSDimensions->SetDecPlaces(2);
    RecordingTemplate t;
    PutProfileData(t);
    EXPECT_EQ(t.find(QStringLiteral("BaseName"))->text, QStringLiteral("Base"));
    // For a profile that is not keyed, BaseName is written with Str and its row is kept.
    EXPECT_EQ(t.find(QStringLiteral("BaseName"), QStringLiteral("Del")), nullptr);
    // The coating gets four decimals, although the dimensions were set to two.
    EXPECT_EQ(t.find(QStringLiteral("tcoat"))->decimals, 4);
    EXPECT_DOUBLE_EQ(ValueOf(t, "dg1"), 1.1);
    EXPECT_DOUBLE_EQ(ValueOf(t, "dg2"), 1.2);
    EXPECT_DOUBLE_EQ(ValueOf(t, "alfa1"), 80.0);
    EXPECT_DOUBLE_EQ(ValueOf(t, "alfa2"), 95.0);
    EXPECT_EQ(t.find(QStringLiteral("alfa1"))->measure, DM->mAngles);
    EXPECT_EQ(t.find(QStringLiteral("hg"))->measure, DM->mCSDimensions);
    EXPECT_EQ(t.find(QStringLiteral("SectionDraft"))->text, QStringLiteral("PROFILESINGLE6"));

    // With KeyInp set, BaseName is written empty and deleted with Del, and the double sigma sketch
    // is PROFILEDOUBLE4.
    SetCurrent(TProfileType::DoubleSigmaPrfLip, 0.0, true);
    RecordingTemplate keyed;
    PutProfileData(keyed);
    EXPECT_EQ(keyed.find(QStringLiteral("BaseName"), QStringLiteral("Str"))->text, QString());
    EXPECT_NE(keyed.find(QStringLiteral("BaseName"), QStringLiteral("Del")), nullptr);
    EXPECT_EQ(keyed.find(QStringLiteral("SectionDraft"))->text, QStringLiteral("PROFILEDOUBLE4"));

    SetCurrent(TProfileType::UnknownProfile);
    RecordingTemplate unknown;
    PutProfileData(unknown);
    // An unknown profile still writes its coating, but no dimension and no picture.
    EXPECT_EQ(unknown.names(QStringLiteral("Val")), QStringList{QStringLiteral("tcoat")});
    EXPECT_TRUE(unknown.names(QStringLiteral("Img")).isEmpty());
}

TEST(ReportDataTest, GrossPrincipalAxesCoatingAndLipModuli)
{
    ScopedDataModule dm;
    DM->mSectionProperties->SetDecPlaces(3);
    // An angle of 0.00005 counts as no rotation. An angle of -0.0002, negative as it is, counts as
    // rotated. Only then are the six principal-axis entries written; otherwise the alfa0001 block
    // is deleted.
    for (const auto &[angle, principal] : {std::pair{0.00005, false}, std::pair{-0.0002, true}}) {
        SetCurrent(TProfileType::LippedChannelFlate, 0.004);
        Alfa = angle;
        Ydown = 10.0;
        Wylip1 = 11.0;
        Wylip2 = 22.0;
        RecordingTemplate t;
        PutGrossSectionData(t);
        const QStringList six = {"Alfa", "Imax", "iimax", "Imin", "iimin", "Ixy"};
        for (const QString &name : six)
            EXPECT_EQ(t.find(name) != nullptr, principal) << name.toStdString() << " at " << angle;
        EXPECT_EQ(t.find(QStringLiteral("alfa0001"), QStringLiteral("Del")) != nullptr, !principal);
        // Half the 0.004 coating is added: 10 + 0.002 = 10.002.
        EXPECT_DOUBLE_EQ(ValueOf(t, "Ydown"), 10.002);
        EXPECT_DOUBLE_EQ(ValueOf(t, "Wylip"), 11.0); // lipped channel: the lip-1 modulus
        // It is written with six decimals and Iw with power six, whatever decimals the section
        // properties were set to.
        EXPECT_EQ(t.find(QStringLiteral("It"))->decimals, 6);
        EXPECT_EQ(t.find(QStringLiteral("Iw"))->power, 6);
        EXPECT_EQ(t.find(QStringLiteral("WeightPerMeter"))->measure, DM->mWeightPerLength);
    }
    SetCurrent(TProfileType::Channel);
    RecordingTemplate channel;
    PutGrossSectionData(channel);
    // The same globals give the lip-2 modulus for a plain channel but the lip-1 modulus for a
    // lipped one.
    EXPECT_DOUBLE_EQ(ValueOf(channel, "Wylip"), 22.0); // a plain channel: the lip-2 modulus

    // The record form reads the record's fields and names the profile.
    TGrossSectionProperties p;
    p.ProfileType = TProfileType::LippedChannelFlate;
    p.Single.WWygleft = 3.0;
    p.Single.WWygright = 4.0;
    p.Single.zz0g = 2.0;
    SetCurrent(TProfileType::LippedChannelFlate, 0.004);
    RecordingTemplate record;
    // The record form reads the record's fields, not the globals. WWygleft becomes Wyweb,
    // WWygright becomes Wylip, and z0g gets the half coating: 2 + 0.002. ProfileName joins the
    // name and base with a space.
    PutGrossSectionData(record, CurrentProfile, p);
    EXPECT_EQ(record.find(QStringLiteral("ProfileName"))->text, QStringLiteral("P1 Base"));
    EXPECT_DOUBLE_EQ(ValueOf(record, "Wyweb"), 3.0);
    EXPECT_DOUBLE_EQ(ValueOf(record, "Wylip"), 4.0);
    EXPECT_DOUBLE_EQ(ValueOf(record, "z0g"), 2.002);
    EXPECT_NE(record.find(QStringLiteral("alfa0001"), QStringLiteral("Del")), nullptr);

    TGrossSectionProperties none;
    RecordingTemplate nothing;
    // A default record makes the writer emit the name and nothing else.
    PutGrossSectionData(nothing, CurrentProfile, none);
    ASSERT_EQ(nothing.calls.size(), 1u); // only the profile's name
}

TEST(ReportDataTest, NetSectionOfTheZedKeepsItsDistanceWithoutHalfTheCoating)
{
    ScopedDataModule dm;
    NetPropsLippedChannel = {};
    NetPropsLippedChannel.zz0net = 1.5;
    NetPropsLippedChannel.YYdownnet = 9.0;
    SetCurrent(TProfileType::LippedZedFlate, 0.004);
    RecordingTemplate zed;
    PutNetSectionData(zed);
    // For the Zed, z0net stays at 1.5 while Ydownnet gains the half coating. The lipped channel
    // below shifts z0net to 1.502.
    EXPECT_DOUBLE_EQ(ValueOf(zed, "z0net"), 1.5);
    EXPECT_DOUBLE_EQ(ValueOf(zed, "Ydownnet"), 9.002);
    SetCurrent(TProfileType::LippedChannelFlate, 0.004);
    RecordingTemplate channel;
    PutNetSectionData(channel);
    EXPECT_DOUBLE_EQ(ValueOf(channel, "z0net"), 1.502);
    SetCurrent(TProfileType::DoubleLippedChannelFlate);
    NetPropsDoubleLippedChannel = {};
    NetPropsDoubleLippedChannel.WWynet = 7.0;
    RecordingTemplate twin;
    PutNetSectionData(twin);
    EXPECT_DOUBLE_EQ(ValueOf(twin, "Wynet"), 7.0);
    // The double lipped channel writes Wynet unchanged and no z0net at all.
    EXPECT_EQ(twin.find(QStringLiteral("z0net")), nullptr);
}

TEST(ReportDataTest, HoleBlocksFollowTheArrangement)
{
    ScopedDataModule dm;
    CurrentHoleArrangement = {};
    CurrentHoleArrangement.prHoleFlange2 = 1;
    CurrentHoleArrangement.bh2 = 3.0;
    CurrentHoleArrangement.dia0f = 1.3;
    RecordingTemplate flange;
    PutHoleData(flange);
    // Flange holes only: the flange-2 width and flange diameter are written. All web entries, the
    // web title and the unused flange-1 width are deleted.
    EXPECT_EQ(flange.names(QStringLiteral("Val")), (QStringList{"b2", "dia0f"}));
    EXPECT_EQ(flange.names(QStringLiteral("Del")), (QStringList{"a1", "a2", "a3", "a4", "dia0w", "title_web", "b1"}));

    CurrentHoleArrangement = {};
    CurrentHoleArrangement.NumberHolesWeb = 2;
    CurrentHoleArrangement.HoleSpacingWeb[0] = 4.0;
    CurrentHoleArrangement.HoleSpacingWeb[1] = 12.0;
    RecordingTemplate web;
    PutHoleData(web);
    // Two web holes give a1, a2 and the web diameter. The spacings beyond the count are deleted,
    // and so are all flange entries.
    EXPECT_EQ(web.names(QStringLiteral("Val")), (QStringList{"a1", "a2", "dia0w"}));
    EXPECT_DOUBLE_EQ(ValueOf(web, "a2"), 12.0);
    EXPECT_EQ(web.names(QStringLiteral("Del")), (QStringList{"a3", "a4", "b1", "b2", "dia0f", "title_flange"}));

    CurrentHoleArrangement = {};
    RecordingTemplate none;
    PutHoleData(none);
    // With no holes, the whole NetSectionParams block is deleted in a single call.
    ASSERT_EQ(none.calls.size(), 1u);
    EXPECT_EQ(none.calls[0].op, QStringLiteral("Del"));
    EXPECT_EQ(none.calls[0].name, QStringLiteral("NetSectionParams"));
}

TEST(ReportDataTest, CheckTextsAndNameParts)
{
    ScopedDataModule dm;
    // Sets a locale that uses a point as the decimal separator, so the expected texts do not
    // depend on the host locale.
    LocaleGuard locale(PointLocale);
    // The sign compares the unrounded ratio. 0.9996 shows as 1.00 at two decimals yet is written
    // "< 1".
    EXPECT_EQ(RatioText(DM->mStresses, 0.9996), QStringLiteral("1.00 < 1"));
    EXPECT_EQ(RatioText(DM->mStresses, 1.0), QStringLiteral("1.00 = 1"));
    EXPECT_EQ(RatioText(nullptr, 1.0004), QStringLiteral("1 > 1")); // mRatios: 3 decimals
    EXPECT_EQ(ComparisonText(nullptr, 12.5, 10.0), QStringLiteral("12.5 > 10"));
    EXPECT_EQ(ComparisonText(DM->mStresses, 2.0, 2.0), QStringLiteral("2.00 = 2.00"));
    EXPECT_EQ(CheckSignText(true), QString(QChar(0x00FC)));
    EXPECT_EQ(CheckSignText(false), QString(QChar(0x00FB)));
    // Codes 1 to 4 each have a name, and the unlisted code 9 falls back to SP16. The global Norms
    // is restored after the loop.
    const std::pair<std::uint8_t, const char *> codes[] = {{1, "EC3"}, {2, "AISI"}, {3, "SP16"}, {4, "SP260"}, {9, "SP16"}};
    const std::uint8_t saved = Norms;
    for (const auto &[code, name] : codes) {
        Norms = code;
        EXPECT_EQ(NormsName(), QLatin1String(name));
    }
    Norms = saved;
    EXPECT_EQ(SingleDoubleName(TProfileType::UnknownProfile), QString());
    EXPECT_EQ(SingleDoubleName(TProfileType::LippedZedFlate), QStringLiteral("SingleZed"));
    EXPECT_EQ(SingleDoubleName(TProfileType::DoubleLippedChannelPLUS), QStringLiteral("Double"));
    EXPECT_EQ(ProfileTypeName(TProfileType::UnknownProfile), QString());
    EXPECT_EQ(ProfileTypeName(TProfileType::DoubleSigmaPrfLip), QStringLiteral("DoubleSigmaPrfLip"));
}

TEST(ReportDataTest, SectionPictureIsTheStandardSizeOnWhite)
{
    TProfile p;
    p.ProfileType = TProfileType::LippedChannelFlate;
    TDrawType seen = TDrawType::dtNetSection;
    TDrawSectionOpts opts;
    // The painter is replaced by a recorder, so the test sees the draw type and options without
    // drawing.
    SetSectionPicturePainter([&](QImage &, const TProfile &, const TGeometry4Draw &, TDrawType type,
                                 TDrawSectionOpts o) {
        seen = type;
        opts = o;
    });
    const QImage image = DrawSectionMetafile(p, TGeometry4Draw{}, TDrawType::dtFullSection);
    SetSectionPicturePainter(nullptr);
    // The recorder draws nothing, so the corner pixel shows the white fill of the 340 × 490 image.
    EXPECT_EQ(image.size(), QSize(340, 490));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(seen, TDrawType::dtFullSection);
    EXPECT_EQ(opts, (TDrawSectionOpts{dsGrid, dsAxis, dsSCenter, dsAxis2}));
    RecordingTemplate t;
    // The picture reaches the template as an Img call named Picture.
    PutSectionPicture(t, p, TGeometry4Draw{}, TDrawType::dtEffSection);
    EXPECT_NE(t.find(QStringLiteral("Picture"), QStringLiteral("Img")), nullptr);
}
