// The Section calculation through a recording engine table: the procedures
// and arguments of every code, load condition and family, the refusals in
// their order, the net section, and cleared results. Then the real engine.
#include <gtest/gtest.h>

#include <cstring>

#include "RecordingEngine.h"
#include "SectionCalculation.h"
#include "SectionStateGuard.h"
#include "model/CurrentProfileWork.h"
#include "widgets/EngineMessages.h"
#include "widgets/MessageBoxes.h"

namespace {

const QString combinationRefused =
    QStringLiteral("The combination of this type of cross-section and entered loading condition is not implemented");
const QString noHoles = QStringLiteral("Information about holes is not entered");
const QString aisiRefused = QStringLiteral("Do not implemented");
const QString notAvailable = QStringLiteral("The calculation of this type of cross-section is not available in this version");

// Steel and design values of the cases, chosen so that every role differs.
constexpr double Fy = 35.0, Fu = 45.0;
constexpr double E = 20000.0, GM0 = 1.1, GM = 1.2, Tcoat = 0.004;

TProfile lippedChannel()
{
    TProfile p;
    p.ProfileType = TProfileType::LippedChannelFlate;
    p.SingleDouble = 1;
    p.Tcoat = Tcoat;
    p.LippedChannelFlate = {20, 0.2, 6, 6, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3};
    return p;
}

TProfile doubleLippedChannel()
{
    TProfile p;
    p.ProfileType = TProfileType::DoubleLippedChannelFlate;
    p.SingleDouble = 2;
    p.Tcoat = Tcoat;
    p.DoubleLippedChannelFlate = {20, 0.2, 6, 2, 0.3, 1};
    p.S = 1;
    return p;
}

TProfile ofType(TProfileType type)
{
    TProfile p = lippedChannel();
    p.ProfileType = type;
    p.SingleDouble = std::int16_t(IsDoubleProfile(type) ? 2 : 1);
    return p;
}

class SectionCalculationTest : public ::testing::Test {
protected:
    SectionStateGuard guard;
    ScopedScriptedMessages messages;
    TEngineProcedures engine = RecordingEngineProcedures();
    double savedE = ModulusE, savedGM0 = GammaM0, savedGM = GammaM;
    bool savedNet = prNetSection, savedEff = prEffSection, savedGross = prGrossSection;
    int savedLc = SectionLoadCondition;

    void SetUp() override
    {
        ModulusE = E;
        GammaM0 = GM0;
        GammaM = GM;
        Hole = 1.4;
        CurrentHoleArrangement = TSectionHoleArrangement{};
        HolesPresent = false;
        select(lippedChannel());
        RecordedCalls().clear();
    }
    void TearDown() override
    {
        ModulusE = savedE;
        GammaM0 = savedGM0;
        GammaM = savedGM;
        prNetSection = savedNet;
        prEffSection = savedEff;
        prGrossSection = savedGross;
        SectionLoadCondition = savedLc;
    }
    void select(const TProfile &p)
    {
        CurrentProfile = p;
        ApplyCurrentProfile();
    }
    bool calculate(std::uint8_t norms, int lc, bool net = false, bool eff = true, double fy = Fy)
    {
        Norms = norms;
        RecordedCalls().clear();
        messages.boxes.clear();
        TSectionChoice choice;
        choice.effective = eff;
        choice.net = net;
        choice.loadCondition = lc;
        return CalculateSection(TSteel{"g", "s", "n", fy, Fu}, choice, engine);
    }
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const MessageRequest &r : messages.boxes.shown())
            texts << r.text;
        return texts;
    }
    void webHole(double a1)
    {
        CurrentHoleArrangement.NumberHolesWeb = 1;
        CurrentHoleArrangement.HoleSpacingWeb[0] = a1;
        CurrentHoleArrangement.dia0w = 1.6;
        CurrentHoleArrangement.dia0f = 1.8;
        HolesPresent = true;
    }
};

TEST_F(SectionCalculationTest, ProcedureAndRolesPerCodeLoadConditionAndFamily)
{
    // Roles by hand: EC3 fy and γM0; SP16 Ry = fy/γm with γm the option 1.2;
    // SP260 at Ryn = 35 γm = 1.05 and σcom,Ed = Ry; AISI fy alone.
    const double ry16 = Fy / GM, ry260 = Fy / 1.05;
    struct Row {
        std::uint8_t norms;
        int lc;
        bool twin;
        const char *effective; // nullptr: refused before any call
        const char *transform;
    };
    const Row rows[] = {
        {1, 1, false, "LippedChannelFullEffSectionUniformCompEC", "LippedChannelTransformC"},
        {1, 2, false, "LippedChannelFullEffSectionBendXEC", "LippedChannelTransform"},
        {1, 3, false, "LippedChannelFullEffSectionBendYcomprWebEC", "LippedChannelTransformC"},
        {1, 4, false, "LippedChannelFullEffSectionBendYcomprLipEC", "LippedChannelTransformC"},
        {2, 1, false, "LippedChannelFullEffSectionUniformCompAISI", "LippedChannelTransformCAISI"},
        {2, 2, false, "LippedChannelFullEffSectionBendXAISI", "LippedChannelTransformAISI"},
        {2, 3, false, "LippedChannelFullEffSectionBendYcomprWebAISI", "LippedChannelTransformCAISI"},
        {2, 4, false, "LippedChannelFullEffSectionBendYcomprLipAISI", "LippedChannelTransformCAISI"},
        {3, 1, false, "LippedChannelFullEffSectionUniformCompSP", "LippedChannelTransformC"},
        {3, 2, false, "LippedChannelFullEffSectionBendXSP", "LippedChannelTransform"},
        {3, 3, false, "LippedChannelFullEffSectionBendYcomprWebSP", "LippedChannelTransformC"},
        {3, 4, false, "LippedChannelFullEffSectionBendYcomprLipSP", "LippedChannelTransformC"},
        {4, 1, false, "LippedChannelFullEffSectionUniformCompSP", "LippedChannelTransformC"},
        {4, 2, false, "LippedChannelFullEffSectionBendXSP", "LippedChannelTransform"},
        {4, 3, false, "LippedChannelFullEffSectionBendYcomprWebSP", "LippedChannelTransformC"},
        {4, 4, false, "LippedChannelFullEffSectionBendYcomprLipSP", "LippedChannelTransformC"},
        {1, 1, true, "DoubleLippedChannelFullEffSectionUniformCompEC", "DoubleLippedChannelTransform"},
        {1, 2, true, "DoubleLippedChannelFullEffSectionBendXEC", "DoubleLippedChannelTransform"},
        {2, 1, true, "DoubleLippedChannelFullEffSectionUniformCompAISI", "DoubleLippedChannelTransformAISI"},
        {2, 2, true, "DoubleLippedChannelFullEffSectionBendXAISI", "DoubleLippedChannelTransformAISI"},
        {3, 1, true, "DoubleLippedChannelFullEffSectionUniformCompSP", "DoubleLippedChannelTransform"},
        {3, 2, true, "DoubleLippedChannelFullEffSectionBendXSP", "DoubleLippedChannelTransform"},
        {4, 1, true, "DoubleLippedChannelFullEffSectionUniformCompSP", "DoubleLippedChannelTransform"},
        {4, 2, true, "DoubleLippedChannelFullEffSectionBendXSP", "DoubleLippedChannelTransform"},
    };
    for (const Row &row : rows) {
        select(row.twin ? doubleLippedChannel() : lippedChannel());
        const std::string what = std::to_string(row.norms) + "/" + std::to_string(row.lc) + (row.twin ? " double" : "");
        ASSERT_TRUE(calculate(row.norms, row.lc)) << what;
        ASSERT_EQ(RecordedCalls().size(), 2u) << what;
        const RecordedCall &eff = RecordedCalls()[0];
        const RecordedCall &tr = RecordedCalls()[1];
        EXPECT_EQ(eff.name, row.effective) << what;
        EXPECT_EQ(tr.name, row.transform) << what;

        const void *geometry = row.twin ? static_cast<const void *>(&GeomDoubleLippedChannel) : &GeomLippedChannel;
        const void *gross = row.twin ? static_cast<const void *>(&SectionGrossProps.Double) : &SectionGrossProps.Single;
        const void *effective = row.twin ? static_cast<const void *>(&SectionEffProps.Double) : &SectionEffProps.Single;
        const bool bendSingle = !row.twin && row.lc == 2;
        const void *effGeom = row.twin ? static_cast<const void *>(&EffGeomDoubleLippedChannel)
                              : bendSingle ? static_cast<const void *>(&EffGeomLippedChannelBend)
                                           : &EffGeomLippedChannel;
        if (row.norms == 2) {
            // Geometry, [Mode,] hole flag, holes, E, ν, F = fy, coating.
            std::vector<double> scalars = {0, E, 0.3, Fy, Tcoat};
            if (row.lc == 2)
                scalars.insert(scalars.begin(), 1.0);
            EXPECT_EQ(eff.scalars, scalars) << what;
            const std::vector<const void *> records =
                row.twin ? std::vector<const void *>{geometry, &HoleDataAISI, effGeom, gross, &FullyEffective, effective}
                         : std::vector<const void *>{geometry, &HoleDataAISI, gross, effGeom, &FullyEffective, effective};
            EXPECT_EQ(eff.records, records) << what;
        } else {
            const double fy = row.norms == 1 ? Fy : row.norms == 3 ? ry16 : ry260;
            const double gamma = row.norms == 1 ? GM0 : row.norms == 3 ? GM : 1.05;
            const double sigma = row.norms == 4 ? ry260 : 1.0;
            EXPECT_EQ(eff.scalars, (std::vector<double>{1, 0, E, 0.3, fy, gamma, sigma, Tcoat})) << what;
            EXPECT_EQ(eff.records, (std::vector<const void *>{geometry, gross, effGeom, &FullyEffective, effective}))
                << what;
        }
        // The transform reads the engine's effective geometry (the single
        // major-axis ones the geometry first) and writes the variant parts of Eff,
        // then of Add.
        std::vector<const void *> trRecords{effGeom, &SectionGeometry4Draw.Eff.data, &SectionGeometry4Draw.Add.data};
        if (bendSingle)
            trRecords.insert(trRecords.begin(), &GeomLippedChannel);
        EXPECT_EQ(tr.records, trRecords) << what;
        EXPECT_EQ(SectionGrossProps.ProfileType, CurrentProfileType) << what;
        EXPECT_EQ(SectionEffProps.ProfileType, CurrentProfileType) << what;
    }
    // A double section in minor-axis bending is refused before any call.
    select(doubleLippedChannel());
    for (int lc : {3, 4}) {
        EXPECT_FALSE(calculate(1, lc));
        EXPECT_TRUE(RecordedCalls().empty());
        EXPECT_EQ(shownTexts(), QStringList{combinationRefused});
    }
}

TEST_F(SectionCalculationTest, Sp260MaterialFactorAtTheLimit)
{
    const struct {
        std::uint8_t norms;
        double ryn;
        double gamma;
        double sigma;
    } cases[] = {{4, 35.0, 1.05, 35.0 / 1.05}, {4, 34.9, 1.025, 34.9 / 1.025}, {3, 35.0, GM, 1.0}};
    for (const auto &c : cases) {
        ASSERT_TRUE(calculate(c.norms, 1, false, true, c.ryn));
        EXPECT_DOUBLE_EQ(GammaMspSection, c.gamma) << c.ryn;
        EXPECT_DOUBLE_EQ(Ry, c.ryn / c.gamma) << c.ryn;
        EXPECT_DOUBLE_EQ(Ru, Fu / c.gamma) << c.ryn;
        EXPECT_DOUBLE_EQ(SigmaComEd, c.sigma) << c.ryn;
    }
}

TEST_F(SectionCalculationTest, RefusalsComeInOrder)
{
    // A zed in minor-axis bending, net section without holes, AISI effective:
    // each refusal is shown alone, and removing its cause shows the next.
    select(ofType(TProfileType::LippedZedFlate));
    EXPECT_FALSE(calculate(2, 3, true));
    EXPECT_EQ(shownTexts(), QStringList{combinationRefused});
    EXPECT_FALSE(calculate(2, 1, true));
    EXPECT_EQ(shownTexts(), QStringList{noHoles});
    webHole(0.5); // too near the flange for this profile
    EXPECT_FALSE(calculate(2, 1, true));
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(shownTexts()[0].startsWith(QStringLiteral("Distance \" a1 \" is very small: the least value is ")));
    webHole(5);
    EXPECT_FALSE(calculate(2, 1, true));
    EXPECT_EQ(shownTexts(), QStringList{aisiRefused});
    // AISI with the gross section alone passes the refusals; the zed is not
    // computed by this version.
    EXPECT_FALSE(calculate(2, 1, true, false));
    EXPECT_EQ(shownTexts(), QStringList{notAvailable});
    EXPECT_TRUE(RecordedCalls().empty());
    // The choice is stored even when refused.
    EXPECT_EQ(SectionLoadCondition, 1);
    EXPECT_TRUE(prNetSection);
}

TEST_F(SectionCalculationTest, EveryOtherTypeAndAMissingExportAreNotAvailable)
{
    for (TProfileType type : {TProfileType::Channel, TProfileType::LippedChannelRif, TProfileType::SigmaProfileLip,
                              TProfileType::LippedChannelPLUS, TProfileType::DoubleChannelFlate,
                              TProfileType::DoubleLippedChannelPLUS}) {
        select(ofType(type));
        EXPECT_FALSE(calculate(1, 1)) << int(type);
        EXPECT_EQ(shownTexts(), QStringList{notAvailable}) << int(type);
        EXPECT_TRUE(RecordedCalls().empty()) << int(type);
    }
    select(lippedChannel());
    engine.LippedChannelFullEffSectionBendXEC = nullptr;
    EXPECT_FALSE(calculate(1, 2));
    EXPECT_EQ(shownTexts(), QStringList{notAvailable});
    EXPECT_TRUE(RecordedCalls().empty());
    // A missing net procedure matters only when the net section is asked for.
    engine = RecordingEngineProcedures();
    engine.LippedChannelNetSectionProperties = nullptr;
    webHole(5);
    EXPECT_TRUE(calculate(1, 1, false));
    EXPECT_FALSE(calculate(1, 1, true));
    EXPECT_EQ(shownTexts(), QStringList{notAvailable});
}

// No profile picked yet: the message asks for one, before any other
// refusal (holes asked for but not entered, a bending the type refuses).
TEST_F(SectionCalculationTest, NoProfilePickedAsksForOne)
{
    const QStringList pickOne{QStringLiteral("No profile is selected. Select a profile to calculate its section")};
    select(ofType(TProfileType::UnknownProfile));
    EXPECT_FALSE(calculate(1, 1));
    EXPECT_EQ(shownTexts(), pickOne);
    EXPECT_FALSE(calculate(1, 3, true));
    EXPECT_EQ(shownTexts(), pickOne);
    EXPECT_TRUE(RecordedCalls().empty());
}

TEST_F(SectionCalculationTest, NetSectionOfTheProfilesOwnFamilyWithTheArrangementsDiameters)
{
    webHole(5);
    CurrentHoleArrangement.prHoleFlange1 = 1;
    CurrentHoleArrangement.bh1 = 3;
    for (bool twin : {false, true}) {
        select(twin ? doubleLippedChannel() : lippedChannel());
        ASSERT_TRUE(calculate(1, 1, true)) << shownTexts().join(' ').toStdString();
        ASSERT_EQ(RecordedCalls().size(), 3u);
        const RecordedCall &net = RecordedCalls()[2];
        EXPECT_EQ(net.name, twin ? "DoubleLippedChannelNetSectionProperties" : "LippedChannelNetSectionProperties");
        EXPECT_EQ(net.scalars, (std::vector<double>{1.6, 1.8, Tcoat}));
        const void *geometry = twin ? static_cast<const void *>(&GeomDoubleLippedChannel) : &GeomLippedChannel;
        const void *record = twin ? static_cast<const void *>(&NetPropsDoubleLippedChannel) : &NetPropsLippedChannel;
        EXPECT_EQ(net.records, (std::vector<const void *>{geometry, &CurrentHoleArrangement, record}));
    }
}

TEST_F(SectionCalculationTest, HolesBrokenByAProfileChangeAreRefusedWithTheirRule)
{
    webHole(17); // fits a 20 cm web: 17 + 0.8 <= 20 - 0.3 - 0.2
    ASSERT_TRUE(calculate(1, 1, true));
    TProfile lower = lippedChannel();
    lower.LippedChannelFlate.hg = 15;
    select(lower);
    EXPECT_FALSE(calculate(1, 1, true));
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("The sum of the distances \" a \" exceeds a permissible value")});
    EXPECT_TRUE(RecordedCalls().empty());
}

TEST_F(SectionCalculationTest, ResultsAreClearedBeforeEachCall)
{
    SectionGrossProps.Single.AAg = 99;
    SectionEffProps.Single.AAeff = 99;
    EffGeomLippedChannel.hi = 99;
    NetPropsLippedChannel.IIxnet = 99;
    FullyEffective = 7;
    webHole(5);
    ASSERT_TRUE(calculate(1, 1, true));
    // The recording engine writes nothing: nothing of before may show.
    EXPECT_EQ(SectionGrossProps.Single.AAg, 0.0);
    EXPECT_EQ(SectionEffProps.Single.AAeff, 0.0);
    EXPECT_EQ(EffGeomLippedChannel.hi, 0.0);
    EXPECT_EQ(NetPropsLippedChannel.IIxnet, 0.0);
    EXPECT_EQ(FullyEffective, 0);
}

TEST_F(SectionCalculationTest, NoCheckBoxTickedComputesTheGrossSection)
{
    TSectionChoice choice;
    choice.gross = choice.effective = choice.net = false;
    choice.loadCondition = 0; // none selected: the stored condition stays
    SectionLoadCondition = 2;
    Norms = 1;
    ASSERT_TRUE(CalculateSection(TSteel{"", "", "", Fy, Fu}, choice, engine));
    EXPECT_TRUE(prGrossSection);
    EXPECT_EQ(SectionLoadCondition, 2);
    EXPECT_EQ(RecordedCalls()[0].name, "LippedChannelFullEffSectionBendXEC");
}

// ------------------------------------------------------------- real engine

TEST_F(SectionCalculationTest, RealEngineRecordsEqualADirectCall)
{
    InstallEngineMessageHandler();
    engine = LoadEngineProcedures();
    ASSERT_NE(engine.LippedChannelFullEffSectionUniformCompEC, nullptr);
    ASSERT_TRUE(calculate(1, 1));
    TGrossSectionPropertiesSingle gross{};
    TEffGeometryLippedChannel effGeom{};
    int32_t fullyEffective = -1;
    TEffSectionPropertiesSingle eff{};
    LippedChannelFullEffSectionUniformCompEC(&GeomLippedChannel, 1, 0, E, 0.3, Fy, GM0, 1.0, Tcoat, &gross, &effGeom,
                                             &fullyEffective, &eff);
    EXPECT_EQ(std::memcmp(&gross, &SectionGrossProps.Single, sizeof gross), 0);
    EXPECT_EQ(std::memcmp(&eff, &SectionEffProps.Single, sizeof eff), 0);
    EXPECT_EQ(std::memcmp(&effGeom, &EffGeomLippedChannel, sizeof effGeom), 0);
    EXPECT_EQ(fullyEffective, FullyEffective);
    EXPECT_GT(SectionGrossProps.Single.AAg, 0.0);
}

TEST_F(SectionCalculationTest, RealEngineRefusalStopsTheCalculation)
{
    InstallEngineMessageHandler();
    engine = LoadEngineProcedures();
    SectionGeometry4Draw.Eff.LippedChannelFlate.he1 = -1; // the transform must not run
    EXPECT_FALSE(calculate(1, 1, false, true, 0.0));       // a yield strength of zero
    EXPECT_EQ(messages.boxes.shown().size(), 1);
    EXPECT_EQ(SectionGeometry4Draw.Eff.LippedChannelFlate.he1, -1.0);
}

} // namespace

namespace {

// AISI with a lip beyond the edge-stiffener range of S100 B4 (D/w > 0.8):
// the engine's refusal is shown once, naming the limit, and the calculation
// ends without a result; minor-axis bending, which applies no edge-stiffener
// rule, computes the same section.
TEST_F(SectionCalculationTest, RealEngineAisiRefusalOfADeepLipIsShownAndEndsTheCalculation)
{
    InstallEngineMessageHandler();
    engine = LoadEngineProcedures();
    TProfile single = lippedChannel();
    single.LippedChannelFlate = {30, 0.2, 7.5, 7.5, 6.9, 6.9, 90, 90, 0.3, 0.3, 0.3, 0.3};
    TProfile pair = doubleLippedChannel();
    pair.DoubleLippedChannelFlate = {30, 0.2, 7.5, 6.9, 0.3, 1};
    struct Case {
        const char *what;
        TProfile profile;
        int lc;
    };
    const Case refused[] = {{"single, uniform compression", single, lcUniformCompression},
                            {"single, major-axis bending", single, lcBendingX},
                            {"pair, uniform compression", pair, lcUniformCompression},
                            {"pair, major-axis bending", pair, lcBendingX}};
    for (const Case &c : refused) {
        SCOPED_TRACE(c.what);
        select(c.profile);
        SectionEffProps.Single.AAeff = -1;
        EXPECT_FALSE(calculate(2, c.lc));
        ASSERT_EQ(shownTexts().size(), 1);
        EXPECT_TRUE(shownTexts().front().contains(QStringLiteral("D/w > 0.8"))) << shownTexts().front().toStdString();
        EXPECT_TRUE(EngineRefused());
    }
    select(single);
    EXPECT_TRUE(calculate(2, lcBendingYLipsCompressed));
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_GT(SectionEffProps.Single.AAeff, 0.0);
}

} // namespace

namespace {

// A stored current profile with a plate of no flat part (the pair's lip at
// cg = r + t, the single channel's lip shorter than its corner) is refused
// before any engine call under every code, with the message naming the part
// and its limit; nothing is computed and no result stays. The real engine
// refuses the same sections on its own (FlatLengthRefusal tests of the engine).
TEST_F(SectionCalculationTest, AStoredProfileWithAPlateOfNoFlatPartIsRefusedBeforeAnyCall)
{
    TProfile single = lippedChannel();
    single.LippedChannelFlate = {20, 0.4, 7.5, 7.5, 0.5, 0.5, 90, 90, 0.5, 0.5, 0.5, 0.5};
    TProfile pair = doubleLippedChannel();
    pair.DoubleLippedChannelFlate = {20, 0.3, 7.5, 0.5, 0.2, 1};
    const struct {
        const char *what;
        TProfile profile;
        const char *part;
    } cases[] = {{"single", single, "lip 1"}, {"pair", pair, "the lip"}};
    for (const auto &c : cases)
        for (std::uint8_t norms = 1; norms <= 4; ++norms) {
            SCOPED_TRACE(std::string(c.what) + " code " + std::to_string(norms));
            select(c.profile);
            SectionEffProps.Single.AAeff = -1;
            SectionGrossProps.Single.AAg = -1;
            EXPECT_FALSE(calculate(norms, lcUniformCompression));
            ASSERT_EQ(shownTexts().size(), 1);
            const QString text = shownTexts().front();
            EXPECT_TRUE(text.contains(QStringLiteral("the flat part of %1 has zero or negative length").arg(c.part)))
                << text.toStdString();
            EXPECT_TRUE(RecordedCalls().empty());
            EXPECT_EQ(SectionEffProps.Single.AAeff, -1.0);
            EXPECT_EQ(SectionGrossProps.Single.AAg, -1.0);
        }
}


// A stored single channel whose 60° lip runs back through the web (each
// plate with a flat part) is refused the same way, with the lip and the
// length it must stay below: (3.10599 − 0.288929·(1 + sin 60°))/cos 60° =
// 5.133682 cm.
TEST_F(SectionCalculationTest, AStoredProfileWhoseLipReachesTheWebIsRefusedBeforeAnyCall)
{
    TProfile single = lippedChannel();
    single.LippedChannelFlate = {41.5432, 0.288929, 3.10599, 3.10599, 13.758, 11.228, 60, 60,
                                 0.686,   0.686,    0.686,   0.686};
    for (std::uint8_t norms = 1; norms <= 4; ++norms) {
        SCOPED_TRACE("code " + std::to_string(norms));
        select(single);
        SectionEffProps.Single.AAeff = -1;
        EXPECT_FALSE(calculate(norms, lcUniformCompression));
        ASSERT_EQ(shownTexts().size(), 1);
        const QString text = shownTexts().front();
        EXPECT_TRUE(text.contains(QStringLiteral("has no section: the tip of lip 1 reaches the web, its dimension "
                                                 "must be less than 5.133682")))
            << text.toStdString();
        EXPECT_TRUE(RecordedCalls().empty());
        EXPECT_EQ(SectionEffProps.Single.AAeff, -1.0);
    }
}

} // namespace
