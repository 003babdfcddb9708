#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>

#include "../LocaleGuard.h"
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
    LoadUnitsSettings(&dm, aReplaced);
    LoadProgramSettings(aReplaced);
    if (Norms < 1 || Norms > 4)
        Norms = 1;
    LoadCommonSettings(aReplaced);
    if (UnitsSystem == TUnitsSystem::USunits)
        InitUSunits();
    InitDesignDetails2();
}

// The replaced settings as the message writes them, one line each.
QStringList Lines(const TReplacedSettings &aReplaced)
{
    QStringList lines;
    for (const TReplacedSetting &r : aReplaced)
        lines << QStringLiteral("%1 [%2] %3 = %4 → %5").arg(r.file, r.section, r.key, r.stored, r.used);
    return lines;
}

// A text of the settings files with the default locale's decimal separator.
QByteArray InLocale(const char *aText)
{
    return QString::fromUtf8(aText).replace(u'.', QLocale().decimalPoint()).toUtf8();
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

// A favourite steel whose strengths Tension refuses (fy 14–60, fu 27–80
// kN/cm², fy below fu) gives the blank favourite of a fresh installation,
// name and standard included, and both stored strengths are named; a pair at
// the bounds is kept, and so is the blank 0/0 (no steel chosen yet).
TEST_F(StartupSettings, FavouriteSteelOutsideTheTensionRangeGivesTheBlankFavourite)
{
    struct Case {
        const char *fy, *fu;
        bool kept;
    } cases[] = {{"1E300", "51", false}, {"-5", "51", false},  {"99", "51", false}, {"35.5", "510", false},
                 {"35.5", "30", false},  {"36", "36", false},  {"abc", "51", false},
                 {"14", "27", true},     {"60", "80", true},   {"59.9", "60", true}, {"0", "0", true}};
    for (const QLocale::Language locale : {PointLocale, CommaLocale}) {
        const LocaleGuard guard(locale);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.fy) + " / " + c.fu + (locale == CommaLocale ? " under ','" : " under '.'"));
            const QByteArray common = "[FavoriteSteel]\nStandardGroup=EN\nStandard=EN 10346\nSteel=S350GD\nfy=" +
                                      InLocale(c.fy) + "\nfu=" + InLocale(c.fu) + "\n";
            writeCommon(common);
            TDM dm;
            TReplacedSettings replaced;
            StartUp(dm, &replaced);
            EXPECT_EQ(readFile(GetUserDataDir() + GetCommonIniFileName()), common);
            if (c.kept) {
                EXPECT_TRUE(replaced.empty()) << Lines(replaced).join(u'\n').toStdString();
                EXPECT_EQ(FavoriteSteel.SteelName, QStringLiteral("S350GD"));
                EXPECT_EQ(CurrentSteel.SteelName, QStringLiteral("S350GD"));
                continue;
            }
            EXPECT_EQ(FavoriteSteel.StandardGroup, QString());
            EXPECT_EQ(FavoriteSteel.Standard, QString());
            EXPECT_EQ(FavoriteSteel.SteelName, QString());
            EXPECT_EQ(FavoriteSteel.fy, 0.0);
            EXPECT_EQ(FavoriteSteel.fu, 0.0);
            EXPECT_EQ(CurrentSteel.SteelName, QString());
            EXPECT_EQ(CurrentSteel.fy, 0.0);
            const QString file = GetCommonIniFileName();
            EXPECT_EQ(Lines(replaced),
                      (QStringList{file + QStringLiteral(" [FavoriteSteel] fy = ") + QString::fromUtf8(InLocale(c.fy)) +
                                       QStringLiteral(" → 0"),
                                   file + QStringLiteral(" [FavoriteSteel] fu = ") + QString::fromUtf8(InLocale(c.fu)) +
                                       QStringLiteral(" → 0")}));
        }
    }
}

// The favourite profile is read through the rules of the profile selection
// window's OK: a favourite that breaks one gives the blank favourite of a
// fresh installation (no profile chosen, so every task starts without a
// section), the keys that broke a rule are named, and the file keeps them.
// A lipped channel at the edges of its rules, and a double one with the
// largest gap, are kept.
TEST_F(StartupSettings, FavouriteProfileOutsideTheProfileWindowRulesGivesTheBlankFavourite)
{
    // C200×75×20×2.0: h, t, b1, b2, c1, c2, α1, α2, r11, r12, r21, r22.
    const char *const channel = "20 0.2 7.5 7.5 2 2 90 90 0.3 0.3 0.3 0.3 0 0 0 0 ";
    struct Case {
        const char *what;
        int type; // 1 lipped channel, 6 double lipped channel
        const char *tcoat, *gap, *data;
        QStringList refused; // empty: kept
    } cases[] = {
        {"coating −1 cm", 1, "-1", "0", channel, {"Tcoat"}},
        {"coating 0.03 cm", 1, "0.03", "0", channel, {"Tcoat"}},
        {"coating no number", 1, "abc", "0", channel, {"Tcoat"}},
        {"radius −0.3 cm", 1, "0.004", "0", "20 0.2 7.5 7.5 2 2 90 90 -0.3 0.3 0.3 0.3 0 0 0 0 ", {"Data"}},
        // At 60° the lip's cut end reaches the web when c ≥ (b − t·(1 + sin 60°))/cos 60°
        // = (7.5 − 0.2·1.8660)/0.5 = 14.254 cm; c = 14.3 cm ≤ h/3 = 15 cm.
        {"lip reaching the web", 1, "0.004", "0", "45 0.2 7.5 7.5 14.3 2 60 90 0.3 0.3 0.3 0.3 0 0 0 0 ", {"Data"}},
        {"gap −5 cm of a single profile", 1, "0.004", "-5", channel, {"S"}},
        {"gap 41 cm of a double profile", 6, "0.004", "41", "20 0.2 7.5 2 0.3 0 0 0 0 0 0 0 0 0 0 0 ", {"S"}},
        {"thickness 0", 1, "0.004", "0", "20 0 7.5 7.5 2 2 90 90 0.3 0.3 0.3 0.3 0 0 0 0 ", {"Data"}},
        {"thickness NaN", 1, "0.004", "0", "20 nan 7.5 7.5 2 2 90 90 0.3 0.3 0.3 0.3 0 0 0 0 ", {"Data"}},
        {"thickness 1E300", 1, "0.004", "0", "20 1E300 7.5 7.5 2 2 90 90 0.3 0.3 0.3 0.3 0 0 0 0 ", {"Data"}},
        {"type beyond the list", 12, "0.004", "0", channel, {"Type"}},
        {"coating and radius", 1, "-1", "0", "20 0.2 7.5 7.5 2 2 90 90 -0.3 0.3 0.3 0.3 0 0 0 0 ", {"Tcoat", "Data"}},
        // Every row at a bound: h 45, t 0.07, b 3 and 20, c 0.5 and h/3, α 60
        // and 120, r 0.05; coating 0.02 cm. Flat parts and lip reach by hand:
        // (r + t) = 0.12 cm, lip 1 flat beyond 0.12·tan 60° = 0.21 cm, flange 1
        // beyond 0.12·(1 + tan 60°) = 0.33 cm, lip 1 below (3 − 0.07·1.866)/0.5 = 5.74 cm.
        {"lipped channel at its bounds", 1, "0.02", "0", "45 0.07 3 20 0.5 15 60 120 0.05 0.05 0.05 0.05 0 0 0 0 ", {}},
        {"double lipped channel with the largest gap", 6, "0", "40", "20 0.2 7.5 2 0.3 0 0 0 0 0 0 0 0 0 0 0 ", {}},
    };
    for (const QLocale::Language locale : {PointLocale, CommaLocale}) {
        const LocaleGuard guard(locale);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (locale == CommaLocale ? " under ','" : " under '.'"));
            const QByteArray program = "[FavoriteProfile]\nType=" + QByteArray::number(c.type) +
                                       "\nBaseName=Mine\nProfileName=P1\nTcoat=" + InLocale(c.tcoat) +
                                       "\nS=" + InLocale(c.gap) + "\nKeyInp=1\nData=" + InLocale(c.data) + "\n";
            writeProgram(program);
            TDM dm;
            TReplacedSettings replaced;
            StartUp(dm, &replaced);
            EXPECT_EQ(readFile(GetUserDataDir() + GetIniFileName()), program);
            QStringList named;
            for (const TReplacedSetting &r : replaced) {
                EXPECT_EQ(r.file, GetIniFileName());
                EXPECT_EQ(r.section, QStringLiteral("FavoriteProfile"));
                named << r.key;
            }
            EXPECT_EQ(named, c.refused);
            if (c.refused.isEmpty()) {
                EXPECT_EQ(FavoriteProfile.ProfileName, QStringLiteral("P1"));
                EXPECT_EQ(CurrentProfile.ProfileType, TProfileType(c.type));
                continue;
            }
            EXPECT_EQ(FavoriteProfile.ProfileType, TProfileType::UnknownProfile);
            EXPECT_EQ(FavoriteProfile.ProfileName, QString());
            EXPECT_EQ(FavoriteProfile.BaseName, QString());
            EXPECT_FALSE(FavoriteProfile.KeyInp);
            EXPECT_EQ(FavoriteProfile.Tcoat, 0.0);
            EXPECT_EQ(FavoriteProfile.S, 0.0);
            EXPECT_EQ(FavoriteProfile.LippedChannelFlate.tg, 0.0);
            EXPECT_EQ(CurrentProfile.ProfileType, TProfileType::UnknownProfile);
            EXPECT_EQ(CurrentProfile.ProfileName, QString());
        }
    }
    // The line names the stored text and the blank's value.
    writeProgram("[FavoriteProfile]\nType=1\nTcoat=-1\nKeyInp=1\nData=20 0.2 7.5 7.5 2 2 90 90 0.3 0.3 0.3 0.3\n");
    TDM dm;
    TReplacedSettings replaced;
    StartUp(dm, &replaced);
    EXPECT_EQ(Lines(replaced), QStringList{GetIniFileName() + QStringLiteral(" [FavoriteProfile] Tcoat = -1 → 0")});
}

// The drawing coefficient is read within its track bar's 1.0 to 2.0; the
// unit system, a unit, decimal places and the language fall back to their
// defaults when stored out of their lists, and each is named.
TEST_F(StartupSettings, DrawingCoefficientUnitsAndLanguageOutOfRangeAreNamed)
{
    for (const QLocale::Language locale : {PointLocale, CommaLocale}) {
        const LocaleGuard guard(locale);
        for (const char *koef : {"0", "-1", "50", "1E300", "0.99", "abc"}) {
            SCOPED_TRACE(std::string(koef) + (locale == CommaLocale ? " under ','" : " under '.'"));
            writeCommon("[Graphics]\nkoefDrawSection=" + InLocale(koef) + "\n");
            koefDrawSection = 1.0; // its value when the program starts
            TDM dm;
            TReplacedSettings replaced;
            StartUp(dm, &replaced);
            EXPECT_EQ(koefDrawSection, 1.0);
            EXPECT_EQ(Lines(replaced), QStringList{GetCommonIniFileName() + QStringLiteral(" [Graphics] koefDrawSection = ") +
                                                   QString::fromUtf8(InLocale(koef)) + QStringLiteral(" → 1")});
        }
        for (const auto &[koef, value] : {std::pair{"1", 1.0}, std::pair{"1.5", 1.5}, std::pair{"2", 2.0}}) {
            writeCommon("[Graphics]\nkoefDrawSection=" + InLocale(koef) + "\n");
            TDM dm;
            TReplacedSettings replaced;
            StartUp(dm, &replaced);
            EXPECT_EQ(koefDrawSection, value);
            EXPECT_TRUE(replaced.empty());
        }
    }

    const TDM fresh;
    const QByteArray common = "[Units]\nUnitsSystem=Metric\nmLengths=99\nmForses=-1\n\n[DecPlaces]\nmStresses=9\n\n"
                              "[Common]\nLang=DE\n";
    writeCommon(common);
    TDM dm;
    TReplacedSettings replaced;
    StartUp(dm, &replaced);
    EXPECT_EQ(UnitsSystem, TUnitsSystem::SIunits);
    EXPECT_EQ(dm.mLengths->ListIndex(), fresh.mLengths->ListIndex());
    EXPECT_EQ(dm.mForses->ListIndex(), fresh.mForses->ListIndex());
    EXPECT_EQ(dm.mStresses->DecPlaces(), fresh.mStresses->DecPlaces());
    EXPECT_EQ(Lang, QStringLiteral("EN"));
    const QString c = GetCommonIniFileName();
    EXPECT_EQ(Lines(replaced),
              (QStringList{c + QStringLiteral(" [Units] UnitsSystem = Metric → SI"),
                           c + QStringLiteral(" [Units] mLengths = 99 → %1").arg(fresh.mLengths->ListIndex()),
                           c + QStringLiteral(" [Units] mForses = -1 → %1").arg(fresh.mForses->ListIndex()),
                           c + QStringLiteral(" [DecPlaces] mStresses = 9 → %1").arg(fresh.mStresses->DecPlaces()),
                           c + QStringLiteral(" [Common] Lang = DE → EN")}));
    EXPECT_EQ(readFile(GetUserDataDir() + GetCommonIniFileName()), common);

    // Values within their lists, the last ones included: nothing is named.
    writeCommon("[Units]\nUnitsSystem=US\nmLengths=0\n\n[DecPlaces]\nmStresses=6\nmForses=0\n\n[Common]\nLang=RU\n");
    TDM us;
    replaced.clear();
    StartUp(us, &replaced);
    EXPECT_TRUE(replaced.empty()) << Lines(replaced).join(u'\n').toStdString();
    EXPECT_EQ(UnitsSystem, TUnitsSystem::USunits);
    EXPECT_EQ(us.mStresses->DecPlaces(), 6);
    EXPECT_EQ(Lang, QStringLiteral("RU"));
}
