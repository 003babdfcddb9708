#include <gtest/gtest.h>

#include "files/CommonSettings.h"
#include "model/DesignDefaults.h"
#include "files/ProgramSettings.h"
#include "model/ProgramState.h"
#include "TestFolders.h"

namespace {

// The main window's start-up order of the settings.
void StartUp(TDM &dm, TReplacedSettings *aReplaced = nullptr)
{
    FavoriteProfile = TProfile{};
    CurrentProfile = TProfile{};
    InitDesignDetails();
    LoadUnitsSettings(&dm);
    LoadProgramSettings(aReplaced);
    if (Norms < 1 || Norms > 4)
        Norms = 1;
    LoadCommonSettings();
    if (UnitsSystem == TUnitsSystem::USunits)
        InitUSunits();
    InitDesignDetails2();
}

} // namespace

class StartupSettings : public TempFoldersTest {
protected:
    void SetUp() override
    {
        TempFoldersTest::SetUp();
        Norms = 1;
        UnitsSystem = TUnitsSystem::SIunits;
        Lang = QStringLiteral("EN");
        FavoriteSteel = TSteel{};
        EnsureDir(GetUserDataDir());
    }
    void writeCommon(const QByteArray &text) { writeFile(GetUserDataDir() + GetCommonIniFileName(), text); }
    void writeProgram(const QByteArray &text) { writeFile(GetUserDataDir() + GetIniFileName(), text); }
};

TEST_F(StartupSettings, FreshStartWithoutFiles)
{
    TDM dm;
    StartUp(dm);
    EXPECT_EQ(Norms, 1);
    EXPECT_EQ(ModulusE, 21000);
    EXPECT_DOUBLE_EQ(ModulusG, 21000 / 2.6);
    EXPECT_EQ(kFya, 7);
    EXPECT_EQ(TensionLambdaU, 300);
    EXPECT_EQ(HoleDiaFar, 1.4);
    EXPECT_EQ(Lang, QStringLiteral("EN"));
    EXPECT_EQ(CurrentProfileType, TProfileType::UnknownProfile);
    EXPECT_EQ(dm.mLengths->Symbol(), QStringLiteral("m"));
}

TEST_F(StartupSettings, DesignCodeFromTheCommonFileAndRepairOfAnUnknownName)
{
    writeCommon(QStringLiteral("[Norms]\nNorms=\u0421\u041F16\n").toUtf8());
    TDM dm;
    StartUp(dm);
    EXPECT_EQ(Norms, 3);
    EXPECT_EQ(ModulusE, 20600);
    EXPECT_EQ(TensionLambdaU, 400);

    writeCommon("[Norms]\nNorms=SP16\n[TypeOfForming]\nTypeOfForming=2\n");
    TDM again;
    StartUp(again);
    EXPECT_EQ(Norms, 1);
    EXPECT_EQ(ModulusE, 21000);
    EXPECT_EQ(kFya, 5);
}

TEST_F(StartupSettings, USUnitsWithAISIReplaceTheStoredDiametersOtherCodesKeepThem)
{
    writeProgram("[Diameters]\nBolt=2\nHole=2.2\n");
    writeCommon("[Units]\nUnitsSystem=US\n[Norms]\nNorms=AISI\n");
    TDM us;
    StartUp(us);
    EXPECT_EQ(MemberLength, 121.92);
    EXPECT_EQ(Bolt, 1.27);
    EXPECT_EQ(Hole, 1.43);
    EXPECT_EQ(us.mLengths->Symbol(), QStringLiteral("ft"));

    writeCommon("[Units]\nUnitsSystem=US\n[Norms]\nNorms=EC3\n");
    TDM ec3;
    StartUp(ec3);
    EXPECT_EQ(MemberLength, 100);
    EXPECT_EQ(Bolt, 2.0);
    EXPECT_EQ(Hole, 2.2);
}

TEST_F(StartupSettings, SavedOptionsComeBackAfterARestart)
{
    TDM dm;
    StartUp(dm);
    // What the design-details dialog may change, then its OK.
    TypeOfForming = 2;
    DetermMcrSP260_One = 2;
    prAdd2mmToDhole = true;
    HoleEntered = 1.8;
    FavoriteSteel = TSteel{QStringLiteral("\u0413\u041E\u0421\u0422"), QStringLiteral("\u0413\u041E\u0421\u0422 27772-2015"),
                           QStringLiteral("\u0421245"), 24.5, 37};
    TProfile p;
    p.BaseName = QStringLiteral("Lipped channels C100-C150");
    p.ProfileName = QStringLiteral("C150x65x20x2.0");
    p.ProfileType = TProfileType::LippedChannelFlate;
    p.Tcoat = 0.004;
    p.LippedChannelFlate = {15, 0.2, 6.5, 6.5, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3};
    FavoriteProfile = p;
    InitDesignDetails2();
    SaveProgramSettings();
    EXPECT_DOUBLE_EQ(Hole, 2.0);

    TDM restarted;
    StartUp(restarted);
    EXPECT_EQ(TypeOfForming, 2);
    EXPECT_EQ(DetermMcrSP260_One, 2);
    EXPECT_EQ(HoleEntered, 1.8);
    EXPECT_DOUBLE_EQ(Hole, 2.0) << "the 2 mm are added to the entered diameter once";
    EXPECT_EQ(HoleDiaFar, 1.8);
    EXPECT_EQ(CurrentSteel.SteelName, QStringLiteral("\u0421245"));
    EXPECT_EQ(CurrentSteel.fu, 37);
    EXPECT_EQ(CurrentProfile.ProfileName, QStringLiteral("C150x65x20x2.0"));
    EXPECT_EQ(CurrentProfileType, TProfileType::LippedChannelFlate);
    EXPECT_EQ(CurrentTcoat, 0.004);
    EXPECT_EQ(CurrentSingleDouble, 1);
    EXPECT_EQ(GeomLippedChannel.hg, 15);
    EXPECT_EQ(GeomLippedChannel.bg1, 6.5);
    EXPECT_EQ(GeomLippedChannel.r22, 0.3);
}

// Values edited by hand out of the ranges of their Design Details fields, or
// no number at all, take their defaults; the start-up names each of them
// with the file, the text stored and the value used; every other value is
// read, and nothing is written to the files.
TEST_F(StartupSettings, StoredValuesOutOfRangeOrUnreadableTakeTheirDefaults)
{
    const QByteArray common = "[Norms]\nNorms=EC3\n\n[EC3]\nGammaM0=0\nGammaM2=1.3\nMethodBeamColumnEC=7\n\n"
                              "[SP]\nGammaM=1.1\n\n[Mine]\nKey=kept\n";
    const QByteArray program = "[Diameters]\nBolt=1.6\nHole=-5\n\n[EC3]\nLambdaUcECfavor=abc\n\n"
                               "[SP]\nGammaCten=0.95\nGammaCcomFavor=3.5\nBearingMelnikovInst=yes\n";
    writeCommon(common);
    writeProgram(program);
    TDM dm;
    TReplacedSettings replaced;
    StartUp(dm, &replaced);
    // The defaults: γM0 1.0, d0 1.4 (with it d = 1.6 is no longer smaller:
    // the pair keeps both defaults), λu 200, γc 0.8, kij Method 1, no
    // additional bearing check.
    EXPECT_EQ(GammaM0, 1.0);
    EXPECT_EQ(Bolt, 1.2);
    EXPECT_EQ(HoleEntered, 1.4);
    EXPECT_EQ(Hole, 1.4);
    EXPECT_EQ(HoleDiaFar, 1.4);
    EXPECT_EQ(LambdaUcECfavor, 200);
    EXPECT_EQ(LambdaUcEC, 200);
    EXPECT_EQ(GammaCcomFavor, 0.8);
    EXPECT_EQ(MethodBeamColumnEC, 1);
    EXPECT_FALSE(BearingMelnikovInst);
    // The values within their ranges are read.
    EXPECT_EQ(GammaM2, 1.3);
    EXPECT_EQ(GammaM, 1.1);
    EXPECT_EQ(GammaCten, 0.95);
    QStringList lines;
    for (const TReplacedSetting &r : replaced)
        lines << QStringLiteral("%1 [%2] %3 = %4 → %5").arg(r.file, r.section, r.key, r.stored, r.used);
    const QString c = GetCommonIniFileName(), p = GetIniFileName();
    EXPECT_EQ(lines, (QStringList{c + QStringLiteral(" [EC3] GammaM0 = 0 → 1"),
                                  c + QStringLiteral(" [EC3] MethodBeamColumnEC = 7 → 1"),
                                  p + QStringLiteral(" [Diameters] Hole = -5 → 1.4"),
                                  p + QStringLiteral(" [SP] BearingMelnikovInst = yes → 0"),
                                  p + QStringLiteral(" [SP] GammaCcomFavor = 3.5 → 0.8"),
                                  p + QStringLiteral(" [EC3] LambdaUcECfavor = abc → 200"),
                                  p + QStringLiteral(" [Diameters] Bolt = 1.6 → 1.2")}));
    const QString message = ReplacedSettingsText(replaced);
    for (const QString &line : lines)
        EXPECT_TRUE(message.contains(line)) << line.toStdString();
    EXPECT_EQ(readFile(GetUserDataDir() + GetCommonIniFileName()), common);
    EXPECT_EQ(readFile(GetUserDataDir() + GetIniFileName()), program);

    // Files within every range: nothing is named.
    writeCommon("[EC3]\nGammaM0=1.5\n");
    writeProgram("[Diameters]\nBolt=0.6\nHole=0.61\n");
    TDM again;
    replaced.clear();
    StartUp(again, &replaced);
    EXPECT_TRUE(replaced.empty());
    EXPECT_EQ(GammaM0, 1.5);
    EXPECT_EQ(HoleEntered, 0.61);
}
