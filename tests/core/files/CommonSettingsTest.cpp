/*
 * Tests how the common settings file is saved and loaded: the design options, the language and
 * viewer options, and the units. Each fixture test puts program-wide settings into known values,
 * calls a Save or Load function, and then checks the globals or the file's sections, key order and
 * text. The helper struct holds one full set of design options: apply() pushes them into the
 * globals and expectCurrent() checks the globals against them. Two sets that differ in every field
 * are used, so a value that was kept instead of read, or never written, makes a check fail. Tests
 * that change Lang put it back when later checks rely on it.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "files/CommonSettings.h"
#include "model/Errors.h"
#include "widgets/HelpModule.h"
#include "files/IniFile.h"
#include "model/ProgramState.h"
#include "TestFolders.h"

namespace {

// Every common design option, as one value to set and compare.
struct CommonOptions {
    // The brace lists in changedOptions and otherOptions fill these fields by position, so
    // changing the order of fields here silently moves values to other settings.
    std::uint8_t norms;
    std::uint8_t asdLrfd;
    int forming;
    TSteel steel;
    double koef;
    double gammaM0, gammaM1, gammaM2;
    bool fyaEC3, annexD;
    int boltClass;
    double aLTa, aLTb, aLTc, aLTd, lambdaLT0, betaLT;
    QString curve;
    bool hiLTmod;
    int methodBC;
    bool add2mm, twoWashers, fyaAISI;
    double gammaM;
    int versionSP16, dvytavr;

    // Writes every field into the program-wide settings that the Save and Load functions read and
    // write.
    void apply() const
    {
        Norms = norms;
        prASDLRFD = asdLrfd;
        TypeOfForming = forming;
        FavoriteSteel = steel;
        koefDrawSection = koef;
        GammaM0 = gammaM0;
        GammaM1 = gammaM1;
        GammaM2 = gammaM2;
        prFyaEC3 = fyaEC3;
        AnnexD = annexD;
        BoltClassARRAYindex = boltClass;
        alphaLT_a = aLTa;
        alphaLT_b = aLTb;
        alphaLT_c = aLTc;
        alphaLT_d = aLTd;
        Lambda_LT0 = lambdaLT0;
        Beta_LT = betaLT;
        LTbucklCurveEC = curve;
        HiLTmod = hiLTmod;
        MethodBeamColumnEC = methodBC;
        prAdd2mmToDhole = add2mm;
        prBoltTwoWashers = twoWashers;
        prFyaAISI = fyaAISI;
        GammaM = gammaM;
        VersionCalcComprSP16 = versionSP16;
        TypeDvytavrFib = dvytavr;
    }
    // Uses EXPECT rather than ASSERT, so one call reports every setting that differs. The
    // favourite steel is checked on five members, one at a time.
    void expectCurrent() const
    {
        EXPECT_EQ(Norms, norms);
        EXPECT_EQ(prASDLRFD, asdLrfd);
        EXPECT_EQ(TypeOfForming, forming);
        EXPECT_EQ(FavoriteSteel.StandardGroup, steel.StandardGroup);
        EXPECT_EQ(FavoriteSteel.Standard, steel.Standard);
        EXPECT_EQ(FavoriteSteel.SteelName, steel.SteelName);
        EXPECT_EQ(FavoriteSteel.fy, steel.fy);
        EXPECT_EQ(FavoriteSteel.fu, steel.fu);
        EXPECT_EQ(koefDrawSection, koef);
        EXPECT_EQ(GammaM0, gammaM0);
        EXPECT_EQ(GammaM1, gammaM1);
        EXPECT_EQ(GammaM2, gammaM2);
        EXPECT_EQ(prFyaEC3, fyaEC3);
        EXPECT_EQ(AnnexD, annexD);
        EXPECT_EQ(BoltClassARRAYindex, boltClass);
        EXPECT_EQ(alphaLT_a, aLTa);
        EXPECT_EQ(alphaLT_b, aLTb);
        EXPECT_EQ(alphaLT_c, aLTc);
        EXPECT_EQ(alphaLT_d, aLTd);
        EXPECT_EQ(Lambda_LT0, lambdaLT0);
        EXPECT_EQ(Beta_LT, betaLT);
        EXPECT_EQ(LTbucklCurveEC, curve);
        EXPECT_EQ(HiLTmod, hiLTmod);
        EXPECT_EQ(MethodBeamColumnEC, methodBC);
        EXPECT_EQ(prAdd2mmToDhole, add2mm);
        EXPECT_EQ(prBoltTwoWashers, twoWashers);
        EXPECT_EQ(prFyaAISI, fyaAISI);
        EXPECT_EQ(GammaM, gammaM);
        EXPECT_EQ(VersionCalcComprSP16, versionSP16);
        EXPECT_EQ(TypeDvytavrFib, dvytavr);
    }
};

// The stored name of design code 4, as the last test confirms through NormsIndex. It is used both
// as the text expected in the file and as an index lookup.
const QString SP260 = QStringLiteral("\u0421\u041F260");

// The set that is saved in the round trip. Its steel name is not ASCII, which lets the test check
// the UTF-8 bytes in the file, and GammaM0 has two decimals, which shows the decimal separator.
CommonOptions changedOptions()
{
    TSteel steel{QStringLiteral("\u0413\u041E\u0421\u0422"), QStringLiteral("\u0413\u041E\u0421\u0422 27772-2015"),
                 QStringLiteral("\u0421345 (t = 2-10 \u043C\u043C)"), 34.5, 49.0};
    return {4, 2, 2, steel, 1.5, 1.05, 1.1, 1.3, false, true, 6, 0.22, 0.35, 0.5, 0.77, 0.2, 1.0,
            QStringLiteral("cl6323"), true, 2, true, false, false, 1.1, 1, 1};
}

// Applied over the saved set before each load, so any field the load skips keeps a value that
// differs from the saved one.
CommonOptions otherOptions()
{
    TSteel steel{QStringLiteral("EN"), QStringLiteral("EN 10346"), QStringLiteral("S350GD"), 35.0, 42.0};
    return {1, 1, 1, steel, 1.0, 1.0, 1.0, 1.25, true, false, 5, 0.21, 0.34, 0.49, 0.76, 0.4, 0.75,
            QStringLiteral("cl6322"), false, 1, false, true, true, 1.05, 2, 2};
}

// GetUserDataDir ends with '/', so the file name is appended directly.
QString commonPath() { return GetUserDataDir() + GetCommonIniFileName(); }

} // namespace

// Inherits TempFoldersTest, whose temporary folder holds the user and common data folders. Each
// save here goes there.
class CommonSettings : public TempFoldersTest {};

TEST_F(CommonSettings, DesignOptionsRoundTripInTheirOrder)
{
    // The German locale makes SaveDesignDetailsCommon write reals with a comma, which the "1,05"
    // check below depends on.
    QLocale::setDefault(QLocale(QLocale::German)); // reals with a decimal comma
    const CommonOptions changed = changedOptions();
    changed.apply();
    SaveDesignDetailsCommon();

    const IniFile ini(commonPath());
    // Sections and keys are compared as ordered lists, so writing them in a different order also
    // fails the test.
    EXPECT_EQ(ini.sections(), (QStringList{"Norms", "TypeOfForming", "EC3", "AISI", "SP", "FavoriteSteel", "Graphics"}));
    EXPECT_EQ(ini.keys("Norms"), (QStringList{"Norms", "prASDLRFD"}));
    EXPECT_EQ(ini.keys("TypeOfForming"), QStringList{"TypeOfForming"});
    EXPECT_EQ(ini.keys("EC3"), (QStringList{"GammaM0", "GammaM1", "GammaM2", "prFyaEC3", "AnnexD", "BoltClassARRAYindex",
                                            "alphaLT_a", "alphaLT_b", "alphaLT_c", "alphaLT_d", "Lambda_LT0", "Beta_LT",
                                            "LTbucklCurveEC", "HiLTmod", "MethodBeamColumnEC"}));
    EXPECT_EQ(ini.keys("AISI"), (QStringList{"prAdd2mmToDhole", "prBoltTwoWashers", "prFyaAISI"}));
    EXPECT_EQ(ini.keys("SP"), (QStringList{"GammaM", "VersionCalcComprSP16", "TypeDvytavrFib"}));
    EXPECT_EQ(ini.keys("FavoriteSteel"), (QStringList{"StandardGroup", "Standard", "Steel", "fy", "fu"}));
    EXPECT_EQ(ini.keys("Graphics"), QStringList{"koefDrawSection"});
    // The code by its name, the Cyrillic steel name as UTF-8, reals with the
    // locale's separator, Booleans as 1 and 0.
    EXPECT_EQ(ini.readString("Norms", "Norms", ""), SP260);
    EXPECT_EQ(ini.readString("FavoriteSteel", "Steel", ""), changed.steel.SteelName);
    EXPECT_EQ(ini.readString("EC3", "GammaM0", ""), QStringLiteral("1,05"));
    EXPECT_EQ(ini.readString("EC3", "AnnexD", ""), QStringLiteral("1"));
    // Checks the raw bytes of the file, not the parsed value, so the name must be stored as UTF-8
    // text and not in an escaped form.
    EXPECT_TRUE(readFile(commonPath()).contains(changed.steel.SteelName.toUtf8()));

    // Loading over the other set must bring back every changed field, which proves that each one
    // was both written and read.
    otherOptions().apply();
    LoadDesignDetailsCommon();
    changed.expectCurrent();
}

TEST_F(CommonSettings, MissingFileKeepsEveryValueAndCreatesTheFolder)
{
    const CommonOptions other = otherOptions();
    other.apply();
    // LoadDesignDetailsCommon must leave these two settings alone. The later LoadCommonSettings
    // call shows what a missing file does to them.
    Lang = QStringLiteral("RU");
    ExportToHTML = true;
    LoadDesignDetailsCommon();
    other.expectCurrent();
    // Loading creates the user data folder even though there is nothing to read, and it does not
    // write the file.
    EXPECT_TRUE(QDir(GetUserDataDir()).exists());
    EXPECT_FALSE(QFile::exists(commonPath()));

    // "Lang" alone defaults to empty, and the validation gives the
    // interface language's code.
    LoadCommonSettings();
    // With no file, Lang reads as empty and validation turns it into EN. ExportToHTML keeps the
    // true set above.
    EXPECT_EQ(Lang, QStringLiteral("EN"));
    EXPECT_TRUE(ExportToHTML);
}

TEST_F(CommonSettings, GarbageAndOutOfRangeValuesReadAsTheirDefaults)
{
    // The folder must exist before writeFile can create the file inside it.
    EnsureDir(GetUserDataDir());
    writeFile(commonPath(),
              "[Norms]\nNorms=EC4\nprASDLRFD=3\n[TypeOfForming]\nTypeOfForming=0\n"
              "[FavoriteSteel]\nStandardGroup=EN\nfy=abc\nfu=1e999\n[Graphics]\nkoefDrawSection=\n"
              "[EC3]\nGammaM0=1,1\nGammaM1=x\nGammaM2=1.2.3\nprFyaEC3=yes\nAnnexD=\nBoltClassARRAYindex=7\n"
              "alphaLT_a=NAN\nalphaLT_b=--1\nLambda_LT0=0.4 0.5\nLTbucklCurveEC=cl999\nHiLTmod=true\nMethodBeamColumnEC=3\n"
              "[AISI]\nprAdd2mmToDhole=maybe\n[SP]\nGammaM=\nVersionCalcComprSP16=-1\nTypeDvytavrFib=0x10\n"
              "[Units]\nUnitsSystem=XX\n[Common]\nLang=DE\nUseSumatraPDF=on\nExportToHTML=2\n");
    // Every key above is malformed or out of range except StandardGroup and GammaM0. Rejected
    // examples: the bolt class 7, the beam-column method 3, the curve cl999, the SP16 version -1,
    // "yes" and "true" for Booleans, "1e999" (overflow) and "0.4 0.5". Each of these must keep the
    // other set's value.
    const CommonOptions other = otherOptions();
    other.apply();
    LoadDesignDetailsCommon();
    EXPECT_EQ(Norms, 1) << "no code of that name: EC3, the code start-up repairs any other to";
    CommonOptions expected = other;
    expected.norms = 1;
    expected.steel.StandardGroup = QStringLiteral("EN");
    expected.gammaM0 = 1.1; // "1,1": either decimal separator reads
    expected.expectCurrent();

    // A negative index is rejected just like one that is too large.
    BoltClassARRAYindex = 5;
    writeFile(commonPath(), "[EC3]\nBoltClassARRAYindex=-1\n[TypeOfForming]\nTypeOfForming=0x2\n[AISI]\nprFyaAISI=5\n");
    // The other set has this flag true, so it is cleared first to show that the value 5 is
    // actually read.
    prFyaAISI = false;
    LoadDesignDetailsCommon();
    EXPECT_EQ(BoltClassARRAYindex, 5);
    // The other set has 1 here, so getting 2 proves that the 0x2 prefix was parsed.
    EXPECT_EQ(TypeOfForming, 2) << "a 0x prefix reads as hexadecimal";
    EXPECT_TRUE(prFyaAISI) << "any whole number other than 0 is true";
}

// A language chosen in Program Options is the next start's: the file gets
// it, the run keeps its own until the settings are read at the next start.
TEST_F(CommonSettings, TheFileKeepsTheLanguageOfTheNextStart)
{
    // Lang is a program-wide setting, so it is saved and restored at the end for the tests that
    // follow.
    const QString saved = Lang;
    Lang = QStringLiteral("EN");
    // SaveCommonSettings writes LangNextStart instead of Lang when LangNextStart is not empty.
    LangNextStart = QStringLiteral("RU");
    SaveCommonSettings();
    EXPECT_EQ(IniFile(commonPath()).readString("Common", "Lang", ""), QStringLiteral("RU"));
    EXPECT_EQ(Lang, QStringLiteral("EN"));
    LoadCommonSettings(); // the next start
    EXPECT_EQ(Lang, QStringLiteral("RU"));
    // Reading the settings takes the file's language and clears the pending one.
    EXPECT_TRUE(LangNextStart.isEmpty());
    Lang = saved;
}

TEST_F(CommonSettings, CommonSectionRoundTripAndLanguageValidation)
{
    Lang = QStringLiteral("RU");
    UseSumatraPDF = true;
    // A path with non-ASCII letters must come back unchanged.
    ExeSumatraPDF = QStringLiteral("/opt/viewer/\u0432\u044C\u044E\u0435\u0440");
    ExportToHTML = true;
    HTMLExportAllPages = true;
    SaveCommonSettings();
    const IniFile ini(commonPath());
    EXPECT_EQ(ini.keys("Common"), (QStringList{"Lang", "UseSumatraPDF", "ExeSumatraPDF", "ExportToHTML", "HTMLExportAllPages"}));

    // Each value is reset to its opposite, so every check after the load proves that the value was
    // read from the file.
    Lang = QStringLiteral("EN");
    UseSumatraPDF = false;
    ExeSumatraPDF.clear();
    ExportToHTML = false;
    HTMLExportAllPages = false;
    LoadCommonSettings();
    EXPECT_EQ(Lang, QStringLiteral("RU"));
    EXPECT_TRUE(UseSumatraPDF);
    EXPECT_EQ(ExeSumatraPDF, QStringLiteral("/opt/viewer/\u0432\u044C\u044E\u0435\u0440"));
    EXPECT_TRUE(ExportToHTML);
    EXPECT_TRUE(HTMLExportAllPages);

    // Validation replaces any unsupported, lower-case, empty or space-padded code with EN. Only
    // the exact code is accepted.
    for (const char *code : {"DE", "ru", "", "EN "}) {
        QString lang = QLatin1String(code);
        ValidateLanguage(lang);
        EXPECT_EQ(lang, QStringLiteral("EN")) << code;
    }
}

TEST_F(CommonSettings, LongTextsAreStoredWhole)
{
    // 300 bytes of UTF-8, and 254 bytes ending in a two-byte letter across
    // the old 255-byte limit.
    const QString long300 = QString(150, QChar(0x0416));
    // 126 one-byte letters plus 64 two-byte letters make 126 + 128 = 254 bytes.
    const QString across = QString(126, QLatin1Char('a')) + QString(64, QChar(0x0416));
    for (const QString &name : {long300, across}) {
        FavoriteSteel.SteelName = name;
        SaveDesignDetailsCommon();
        // The name is cleared before loading, so a match can only come from the file.
        FavoriteSteel.SteelName.clear();
        LoadDesignDetailsCommon();
        EXPECT_EQ(FavoriteSteel.SteelName, name) << name.toUtf8().size() << " bytes";
    }
}

TEST_F(CommonSettings, UnitsRoundTripInUSUnitsAndOutOfRangeIndicesKeepTheSetting)
{
    TDM dm;
    UnitsSystem = TUnitsSystem::USunits;
    dm.SelectUnitsSystem(TUnitsSystem::USunits);
    // Index 0 in the US length list is cm, as the symbol check after the reload confirms.
    dm.mLengths->SetMeasureListIndex(0); // cm of the US list
    dm.mLengths->SetDecPlaces(4);
    dm.mRatios->SetDecPlaces(5);
    SaveUnitsSettings(&dm);

    const IniFile ini(commonPath());
    const QStringList measures{"mLengths", "mCSDimensions", "mForses", "mMoments", "mSectionProperties", "mStresses",
                               "mWeightPerLength", "mLoadLengths", "mDisplacements", "mRatios", "mAngles"};
    // The Units section lists UnitsSystem first and then all eleven measures; DecPlaces lists the
    // same eleven measures.
    EXPECT_EQ(ini.keys("Units"), QStringList{"UnitsSystem"} + measures);
    EXPECT_EQ(ini.keys("DecPlaces"), measures);
    EXPECT_EQ(ini.readString("Units", "UnitsSystem", ""), QStringLiteral("US"));

    // The global setting is reset and a new TDM is used, so the load must restore both the system
    // and each measure.
    UnitsSystem = TUnitsSystem::SIunits;
    TDM fresh;
    LoadUnitsSettings(&fresh);
    EXPECT_EQ(UnitsSystem, TUnitsSystem::USunits);
    EXPECT_EQ(fresh.CurrentUnitsSystem(), TUnitsSystem::USunits);
    EXPECT_EQ(fresh.mLengths->ListIndex(), 0);
    EXPECT_EQ(fresh.mLengths->Symbol(), QStringLiteral("cm"));
    EXPECT_EQ(fresh.mLengths->DecPlaces(), 4);
    EXPECT_EQ(fresh.mRatios->DecPlaces(), 5);
    // The force unit was never set, yet it comes back in US units, because the loaded system
    // applies to every measure.
    EXPECT_EQ(fresh.mForses->Symbol(), QStringLiteral("kips"));

    // A unit index beyond the list or decimals outside 0..6 keep the setting.
    UnitsSystem = TUnitsSystem::SIunits;
    // Index 3 is past the list, -1 is negative, "x" is not a number, and 7 and -2 fall outside
    // 0..6. Each of these leaves what the new SI TDM already had.
    writeFile(commonPath(), "[Units]\nUnitsSystem=SI\nmLengths=3\nmForses=-1\nmAngles=x\n[DecPlaces]\nmLengths=7\nmForses=-2\n");
    TDM si;
    LoadUnitsSettings(&si);
    EXPECT_EQ(UnitsSystem, TUnitsSystem::SIunits);
    EXPECT_EQ(si.mLengths->Symbol(), QStringLiteral("m"));
    EXPECT_EQ(si.mLengths->DecPlaces(), 3);
    EXPECT_EQ(si.mForses->Symbol(), QStringLiteral("kN"));
    EXPECT_EQ(si.mForses->DecPlaces(), 2);
}

TEST_F(CommonSettings, EachSaveKeepsWhatOtherSavesAndOtherProgramsWrote)
{
    EnsureDir(GetUserDataDir());
    // A section that none of the save functions write. It must stay first, with its key, after all
    // three saves.
    writeFile(commonPath(), "[Quenlith]\nLastFile=x.stl\n");
    TDM dm;
    SaveUnitsSettings(&dm);
    SaveCommonSettings();
    SaveDesignDetailsCommon();
    const IniFile ini(commonPath());
    // Each save adds its own sections after the existing ones, in the order the saves were called.
    EXPECT_EQ(ini.sections(), (QStringList{"Quenlith", "Units", "DecPlaces", "Common", "Norms", "TypeOfForming", "EC3",
                                           "AISI", "SP", "FavoriteSteel", "Graphics"}));
    EXPECT_EQ(ini.readString("Quenlith", "LastFile", ""), QStringLiteral("x.stl"));
}

TEST_F(CommonSettings, TheEditorReadsUnitsAndCommonOnlyAndWritesNothing)
{
    EnsureDir(GetUserDataDir());
    // The file also holds a design code and a GammaM0 that differ from the globals set below. The
    // editor load must ignore both.
    const QByteArray text = "[Units]\nUnitsSystem=SI\nmCSDimensions=0\n[DecPlaces]\nmCSDimensions=2\n"
                            "[Common]\nLang=RU\n[Norms]\nNorms=AISI\n[EC3]\nGammaM0=1.3\n";
    writeFile(commonPath(), text);
    Norms = 1;
    GammaM0 = 1.0;
    TDM dm;
    LoadEditorCommonSettings(&dm);
    EXPECT_EQ(dm.mCSDimensions->Symbol(), QStringLiteral("mm"));
    EXPECT_EQ(dm.mCSDimensions->DecPlaces(), 2);
    EXPECT_EQ(Lang, QStringLiteral("RU"));
    EXPECT_EQ(Norms, 1);
    EXPECT_EQ(GammaM0, 1.0);
    // The file must still match byte for byte, so the editor load does not rewrite it.
    EXPECT_EQ(readFile(commonPath()), text);
}

TEST_F(CommonSettings, AFileThatCannotBeWrittenRaisesTheErrorAndKeepsTheValues)
{
    // A folder at the file's path makes the write fail.
    EnsureDir(commonPath()); // a folder where the file should be
    Lang = QStringLiteral("RU");
    // A failed write throws the program's error type and keeps Lang as it was.
    EXPECT_THROW(SaveCommonSettings(), VelmoraError);
    EXPECT_EQ(Lang, QStringLiteral("RU"));
}

TEST(CommonSettingsNames, CodeAndUnitSystemIndices)
{
    // Names must match exactly. Lower case, or Latin letters in place of the stored name, give 0.
    EXPECT_EQ(NormsIndex(QStringLiteral("EC3")), 1);
    EXPECT_EQ(NormsIndex(QStringLiteral("AISI")), 2);
    EXPECT_EQ(NormsIndex(QStringLiteral("\u0421\u041F16")), 3);
    EXPECT_EQ(NormsIndex(SP260), 4);
    EXPECT_EQ(NormsIndex(QStringLiteral("SP16")), 0) << "Latin letters are not the stored name";
    EXPECT_EQ(NormsIndex(QStringLiteral("ec3")), 0);
    // Any name other than exactly "US" gives SI, including lower-case "us".
    EXPECT_EQ(UnitsSystemIndex(QStringLiteral("US")), TUnitsSystem::USunits);
    EXPECT_EQ(UnitsSystemIndex(QStringLiteral("SI")), TUnitsSystem::SIunits);
    EXPECT_EQ(UnitsSystemIndex(QStringLiteral("us")), TUnitsSystem::SIunits);
}
