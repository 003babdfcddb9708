/*
 * Checks that SaveProgramSettings writes every program option and the favourite profile to the
 * program's INI file, and that LoadProgramSettings reads them back. The options are globals:
 * setProgramOptions sets all of them to one of two value sets and expectProgramOptions checks all
 * of them, so saving one set, switching to the other and loading shows a full round trip. The
 * favourite profile is checked on its own, including its sixteen geometry reals, which are stored
 * as one blank-separated Data value. The last test covers TextToFloatArray and FloatArrayToText,
 * which read and write lists in that same form.
 */
#include <gtest/gtest.h>

#include <array>

#include "files/CommonSettings.h"
#include "model/Errors.h"
#include "files/IniFile.h"
#include "files/ProgramSettings.h"
#include "model/ProgramState.h"
#include "TestFolders.h"

namespace {

// The program file's full path: the user data folder joined with the name from GetIniFileName.
QString programPath() { return GetUserDataDir() + GetIniFileName(); }

// Every option of the program file, set to one of two sets of values (reals
// that the 15-digit general format writes exactly).
void setProgramOptions(bool changed)
{
    // The two sets differ in every option, so an option that is not saved or not loaded keeps the
    // other set's value and fails expectProgramOptions.
    KulakAndWu = Pan = TechAndGilbert = changed;
    KulakAndWuFactor_0 = (changed ? 2.1 : 1.1);
    KulakAndWuFactor_1 = (changed ? 2.25 : 1.25);
    PanFactor = (changed ? 1.65 : 0.65);
    TechAndGilbertFactor = (changed ? 1.7 : 0.7);
    SlendernessLimCheck = !changed;
    Bolt = (changed ? 2.2 : 1.2);
    HoleEntered = (changed ? 2.4 : 1.4);
    prPerformCheckStrengthNetSectionEC = !changed;
    LambdaUcECfavor = (changed ? 201.0 : 200.0);
    // Both values of each integer choice lie inside the range the loader accepts; the garbage test
    // shows that values such as DetermMcr=0 are ignored.
    DetermMcr = changed ? 2 : 1;
    prInpBucklLehgthFactor = changed ? 2 : 1;
    prCheckBucklingBeamColumnEC = changed ? 1 : 3;
    prPerformCheckStrengthNetSectionAISI = !changed;
    LambdaUcAISIfavor = (changed ? 202.0 : 200.0);
    prMethodFe = changed ? 2 : 1;
    BearingMelnikovInst = prCalcTensionFormula_6 = changed;
    GammaCc = (changed ? 1.1 : 1.0);
    GammaCc260 = (changed ? 1.2 : 1.0);
    GammaCten = (changed ? 1.05 : 1.0);
    GammaCcomFavor = (changed ? 0.9 : 0.8);
    GammaCsp260comFavor = (changed ? 0.95 : 0.9);
    GammaCsp260strengthFavor = (changed ? 1.0 : 0.9);
    DetermMcrSP260 = changed ? 2 : 1;
    DetermMcrSP260_One = changed ? 2 : 1;
    prInpBucklLehgthFactorSP260 = changed ? 2 : 1;
    prPerformCheckStrengthNetSectionSP260 = !changed;
    prCheckBucklingBeamColumnSP260 = changed ? 2 : 3;
    prCalcTensionSP260_7_7_2_4 = BearingMelnikovInstSP260 = changed;
}

void expectProgramOptions(bool changed)
{
    // Reals are compared exactly, with no tolerance, so the written text has to read back to the
    // same double.
    EXPECT_EQ(KulakAndWu, changed);
    EXPECT_EQ(Pan, changed);
    EXPECT_EQ(TechAndGilbert, changed);
    EXPECT_EQ(KulakAndWuFactor_0, (changed ? 2.1 : 1.1));
    EXPECT_EQ(KulakAndWuFactor_1, (changed ? 2.25 : 1.25));
    EXPECT_EQ(PanFactor, (changed ? 1.65 : 0.65));
    EXPECT_EQ(TechAndGilbertFactor, (changed ? 1.7 : 0.7));
    EXPECT_EQ(SlendernessLimCheck, !changed);
    EXPECT_EQ(Bolt, (changed ? 2.2 : 1.2));
    EXPECT_EQ(HoleEntered, (changed ? 2.4 : 1.4));
    EXPECT_EQ(prPerformCheckStrengthNetSectionEC, !changed);
    EXPECT_EQ(LambdaUcECfavor, (changed ? 201.0 : 200.0));
    EXPECT_EQ(DetermMcr, changed ? 2 : 1);
    EXPECT_EQ(prInpBucklLehgthFactor, changed ? 2 : 1);
    EXPECT_EQ(prCheckBucklingBeamColumnEC, changed ? 1 : 3);
    EXPECT_EQ(prPerformCheckStrengthNetSectionAISI, !changed);
    EXPECT_EQ(LambdaUcAISIfavor, (changed ? 202.0 : 200.0));
    EXPECT_EQ(prMethodFe, changed ? 2 : 1);
    EXPECT_EQ(BearingMelnikovInst, changed);
    EXPECT_EQ(prCalcTensionFormula_6, changed);
    EXPECT_EQ(GammaCc, (changed ? 1.1 : 1.0));
    EXPECT_EQ(GammaCc260, (changed ? 1.2 : 1.0));
    EXPECT_EQ(GammaCten, (changed ? 1.05 : 1.0));
    EXPECT_EQ(GammaCcomFavor, (changed ? 0.9 : 0.8));
    EXPECT_EQ(GammaCsp260comFavor, (changed ? 0.95 : 0.9));
    EXPECT_EQ(GammaCsp260strengthFavor, (changed ? 1.0 : 0.9));
    EXPECT_EQ(DetermMcrSP260, changed ? 2 : 1);
    EXPECT_EQ(DetermMcrSP260_One, changed ? 2 : 1);
    EXPECT_EQ(prInpBucklLehgthFactorSP260, changed ? 2 : 1);
    EXPECT_EQ(prPerformCheckStrengthNetSectionSP260, !changed);
    EXPECT_EQ(prCheckBucklingBeamColumnSP260, changed ? 2 : 3);
    EXPECT_EQ(prCalcTensionSP260_7_7_2_4, changed);
    EXPECT_EQ(BearingMelnikovInstSP260, changed);
}

// A keyed-in profile with no library name. Its non-ASCII name checks Unicode storage, and its
// twelve values become the first twelve of the sixteen geometry reals, as the saved Data text
// shows.
TProfile keyedInLippedChannel()
{
    TProfile p;
    p.BaseName.clear();
    p.ProfileName = QStringLiteral("\u0421\u0432\u043E\u0439 C200");
    p.KeyInp = true;
    p.Tcoat = 0.004;
    p.S = 0.0;
    p.ProfileType = TProfileType::LippedChannelFlate;
    p.LippedChannelFlate = {20, 0.2, 7, 7, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3};
    return p;
}

} // namespace

class ProgramSettings : public TempFoldersTest {};

TEST_F(ProgramSettings, EveryKeyRoundTripsInItsOrder)
{
    // The German locale makes the saver write reals with ',' as the separator.
    QLocale::setDefault(QLocale(QLocale::German));
    setProgramOptions(true);
    FavoriteProfile = keyedInLippedChannel();
    SaveProgramSettings();

    const IniFile ini(programPath());
    // Sections and keys appear in the order the saver writes them, because IniFile keeps that
    // order.
    EXPECT_EQ(ini.sections(), (QStringList{"FavoriteProfile", "General", "Diameters", "SP", "SP260", "EC3", "AISI"}));
    EXPECT_EQ(ini.keys("FavoriteProfile"), (QStringList{"Type", "BaseName", "ProfileName", "Tcoat", "S", "KeyInp", "Data"}));
    EXPECT_EQ(ini.keys("General"), (QStringList{"KulakAndWu", "Pan", "TechAndGilbert", "KulakAndWuFactor_0",
                                                "KulakAndWuFactor_1", "PanFactor", "TechAndGilbertFactor",
                                                "SlendernessLimCheck"}));
    EXPECT_EQ(ini.keys("Diameters"), (QStringList{"Bolt", "Hole"}));
    EXPECT_EQ(ini.keys("SP"), (QStringList{"BearingMelnikovInst", "prCalcTensionFormula_6", "GammaCc", "GammaCten",
                                           "GammaCcomFavor"}));
    EXPECT_EQ(ini.keys("SP260"),
              (QStringList{"GammaCsp260comFavor", "GammaCsp260strengthFavor", "DetermMcrSP260", "DetermMcrSP260_One",
                           "prInpBucklLehgthFactorSP260", "prPerformCheckStrengthNetSectionSP260", "GammaCc260",
                           "prCheckBucklingBeamColumnSP260", "prCalcTensionSP260_7_7_2_4", "BearingMelnikovInstSP260"}));
    EXPECT_EQ(ini.keys("EC3"), (QStringList{"prPerformCheckStrengthNetSectionEC", "LambdaUcECfavor", "DetermMcr",
                                            "prInpBucklLehgthFactor", "prCheckBucklingBeamColumnEC"}));
    EXPECT_EQ(ini.keys("AISI"), (QStringList{"prPerformCheckStrengthNetSectionAISI", "LambdaUcAISIfavor", "prMethodFe"}));
    // The profile type is stored as its number.
    EXPECT_EQ(ini.readString("FavoriteProfile", "Type", ""), QStringLiteral("1"));
    // Sixteen numbers, each followed by a blank, with the locale's separator.
    EXPECT_EQ(ini.readString("FavoriteProfile", "Data", ""),
              QStringLiteral("20 0,2 7 7 2 2 90 90 0,3 0,3 0,3 0,3 0 0 0 0 "));
    EXPECT_TRUE(QFile::exists(GetUserDataDir() + GetCommonIniFileName())) << "the common options are saved first";
    EXPECT_EQ(HoleDiaFar, HoleEntered) << "the entered hole diameter";

    setProgramOptions(false);
    FavoriteProfile = TProfile{};
    // Every option was switched to the other set first, so only the load can bring back the saved
    // values.
    LoadProgramSettings();
    expectProgramOptions(true);
    const TProfile expected = keyedInLippedChannel();
    EXPECT_EQ(FavoriteProfile.ProfileType, expected.ProfileType);
    EXPECT_EQ(FavoriteProfile.ProfileName, expected.ProfileName);
    EXPECT_TRUE(FavoriteProfile.BaseName.isEmpty());
    EXPECT_TRUE(FavoriteProfile.KeyInp);
    EXPECT_EQ(FavoriteProfile.Tcoat, 0.004);
    // A single profile comes back with SingleDouble set to 1.
    EXPECT_EQ(FavoriteProfile.SingleDouble, 1);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(FavoriteProfile.data[i], expected.data[i]) << i;
}

TEST_F(ProgramSettings, LibraryFavouriteComesBackWithDimensionsAndDoubleFlag)
{
    TProfile p;
    p.BaseName = QStringLiteral("Lipped channels C175-C200");
    p.ProfileName = QStringLiteral("C200x75x20x2.0");
    p.KeyInp = false;
    p.Tcoat = 0.004;
    p.S = 1.2;
    // SingleDouble is reset to 1 before the load below, so only the saved value can bring back the
    // 2.
    p.SingleDouble = 2;
    p.ProfileType = TProfileType::DoubleLippedChannelFlate;
    // The last value, 1.2, must come back as DoubleLippedChannelFlate.S as well as the profile's
    // S.
    p.DoubleLippedChannelFlate = {20, 0.2, 7.5, 2, 0.3, 1.2};
    FavoriteProfile = p;
    SaveProgramSettings();

    FavoriteProfile = TProfile{};
    FavoriteProfile.SingleDouble = 1;
    LoadProgramSettings();
    EXPECT_EQ(FavoriteProfile.ProfileType, TProfileType::DoubleLippedChannelFlate);
    EXPECT_EQ(FavoriteProfile.SingleDouble, 2);
    EXPECT_FALSE(FavoriteProfile.KeyInp);
    EXPECT_EQ(FavoriteProfile.BaseName, p.BaseName);
    EXPECT_EQ(FavoriteProfile.ProfileName, p.ProfileName);
    EXPECT_EQ(FavoriteProfile.S, 1.2);
    EXPECT_EQ(FavoriteProfile.DoubleLippedChannelFlate.hg, 20);
    EXPECT_EQ(FavoriteProfile.DoubleLippedChannelFlate.bg, 7.5);
    EXPECT_EQ(FavoriteProfile.DoubleLippedChannelFlate.S, 1.2);
}

TEST_F(ProgramSettings, MissingFileKeepsTheValuesAndGarbageReadsAsDefaults)
{
    setProgramOptions(true);
    FavoriteProfile = keyedInLippedChannel();
    // With no file saved yet, loading leaves every option as it was.
    LoadProgramSettings();
    expectProgramOptions(true);
    EXPECT_EQ(FavoriteProfile.ProfileName, keyedInLippedChannel().ProfileName);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(FavoriteProfile.data[i], 0.0) << "no Data key: the geometry reals are 0";

    // Apart from PanFactor, every value here is malformed, empty or out of range, so each of those
    // options keeps the value set just before the load, as expectProgramOptions(true) checks
    // below.
    writeFile(programPath(),
              "[FavoriteProfile]\nType=12\nTcoat=x\nKeyInp=\nData=1 2 3\n"
              "[General]\nKulakAndWu=a\nPanFactor=0,5\n[Diameters]\nBolt=\nHole=1.4.0\n"
              "[EC3]\nDetermMcr=0\nprInpBucklLehgthFactor=3\nprCheckBucklingBeamColumnEC=4\nLambdaUcECfavor=inf\n"
              "[AISI]\nprMethodFe=-1\n[SP]\nGammaCc=\n[SP260]\nDetermMcrSP260=9\nDetermMcrSP260_One=0\n"
              "prInpBucklLehgthFactorSP260=0x7\nprCheckBucklingBeamColumnSP260=0\n");
    setProgramOptions(true);
    FavoriteProfile = keyedInLippedChannel();
    LoadProgramSettings();
    EXPECT_EQ(PanFactor, 0.5) << "a real reads with either decimal separator";
    // PanFactor is put back so that the full check covers every other option.
    PanFactor = 1.65;
    expectProgramOptions(true);
    // A type beyond the list, a coating that is no number and a depth of
    // 1 cm are refused by the profile window's rules: the blank favourite.
    EXPECT_EQ(FavoriteProfile.ProfileType, TProfileType::UnknownProfile);
    EXPECT_EQ(FavoriteProfile.ProfileName, QString());
    EXPECT_EQ(FavoriteProfile.Tcoat, 0.0);
    EXPECT_FALSE(FavoriteProfile.KeyInp);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(FavoriteProfile.data[i], 0.0);

    FavoriteProfile = keyedInLippedChannel();
    // A negative type is refused as well, and the favourite becomes the unknown type.
    writeFile(programPath(), "[FavoriteProfile]\nType=-1\n");
    LoadProgramSettings();
    EXPECT_EQ(FavoriteProfile.ProfileType, TProfileType::UnknownProfile);
}

// A favourite profile saved under one decimal separator and read under the
// other keeps its dimensions, coating, gap and favourite steel.
TEST_F(ProgramSettings, FavouriteProfileSurvivesAChangeOfDecimalSeparator)
{
    // Each pair saves under its first locale and loads under its second, so both directions
    // between ',' and '.' are covered.
    const QLocale locales[][2] = {{QLocale(QLocale::German), QLocale::c()}, {QLocale::c(), QLocale(QLocale::German)}};
    for (const auto &pair : locales) {
        QLocale::setDefault(pair[0]);
        FavoriteProfile = keyedInLippedChannel();
        FavoriteProfile.S = 1.5;
        FavoriteSteel.fy = 24.5;
        FavoriteSteel.fu = 36.5;
        GammaM0 = 1.05;
        SaveProgramSettings();

        QLocale::setDefault(pair[1]);
        FavoriteProfile = TProfile{};
        // These are cleared so the checks fail unless the load sets them again.
        FavoriteSteel.fy = FavoriteSteel.fu = 0.0;
        GammaM0 = 1.0;
        LoadProgramSettings();
        const TProfile expected = keyedInLippedChannel();
        const std::string name = pair[0].name().toStdString();
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(FavoriteProfile.data[i], expected.data[i]) << name << " [" << i << "]";
        EXPECT_EQ(FavoriteProfile.Tcoat, 0.004) << name;
        EXPECT_EQ(FavoriteProfile.S, 1.5) << name;
        EXPECT_EQ(FavoriteSteel.fy, 24.5) << name;
        EXPECT_EQ(FavoriteSteel.fu, 36.5) << name;
        EXPECT_EQ(GammaM0, 1.05) << name;
    }
}

TEST(NumberList, TextToFloatArrayReadsValueByValue)
{
    QLocale::setDefault(QLocale::c());
    const struct {
        const char *text;
        std::array<double, 4> expected; // the first four of sixteen
        double last;
    } cases[] = {
        {"20 0.2 7 7 ", {20, 0.2, 7, 7}, 0},
        {"1.5 2 3", {1.5, 2, 3, 0}, 0},
        {"", {0, 0, 0, 0}, 0},
        {"1e-3 -2.5E2 ", {0.001, -250, 0, 0}, 0},
        {"1 x 2", {1, 0, 2, 0}, 0}, // a bad token costs only itself
        {"10 0,1 5 5 1,5 ", {10, 0.1, 5, 5}, 0}, // written under a ',' locale
        {"1.5.0 2 1,5,0 3", {0, 2, 0, 3}, 0},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 ", {1, 2, 3, 4}, 16},
    };
    // A bad token gives 0 only in its own slot. "1.5.0" and "1,5,0" are not numbers, while either
    // separator alone is accepted.
    for (const auto &c : cases) {
        double values[16];
        // The -1 fill shows that every slot up to the last index is written, with 0 once the text
        // runs out.
        std::fill(std::begin(values), std::end(values), -1.0);
        // The third argument is the last index filled: 15 covers all sixteen slots, so in the last
        // case "16" lands in values[15] and 17 and 18 are ignored.
        TextToFloatArray(QLatin1String(c.text), values, 15);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(values[i], c.expected[std::size_t(i)]) << c.text << " [" << i << "]";
        EXPECT_EQ(values[15], c.last) << c.text;
    }

    QLocale::setDefault(QLocale(QLocale::German));
    const double written[3] = {1.5, 0.25, 1e-7};
    QString text = QStringLiteral("x");
    FloatArrayToText(written, 3, text);
    // Text is appended to the string passed in, each value followed by a blank, with the locale's
    // ',' and the form "1E-7" for the small value.
    EXPECT_EQ(text, QStringLiteral("x1,5 0,25 1E-7 "));
    double read[3] = {};
    // A last index of 2 reads all three values, and each comes back exactly.
    TextToFloatArray(text.mid(1), read, 2);
    EXPECT_EQ(read[0], 1.5);
    EXPECT_EQ(read[1], 0.25);
    EXPECT_EQ(read[2], 1e-7);
    QLocale::setDefault(QLocale::system());
}
