/*
 * Tests the design-option reset (InitDesignDetails), the derivation of working values
 * (InitDesignDetails2) and the US-customary inputs (InitUSunits). All three act on globals from
 * ProgramState. Most tests therefore call InitDesignDetails first to start from known defaults,
 * and some end by setting Norms back to 1. The first test pairs each option's address with its
 * expected default in a table. It overwrites every entry, resets, and compares. The other tests
 * set a design code or a favourite, then read the working values derived from it.
 */
#include <gtest/gtest.h>

#include <variant>

#include "model/DesignDefaults.h"
#include "model/ProgramState.h"

namespace {

using Variable = std::variant<double *, int *, bool *, QString *, std::uint8_t *>;
using Value = std::variant<double, int, bool, QString, std::uint8_t>;

// Pairs a name for failure messages with a typed pointer to a global and its expected default. The
// alternative held in expected must have the pointee's type, or std::get in HasDefault throws
// std::bad_variant_access. For example, a bare 1 becomes the int alternative, which is why the
// uint8_t rows spell out std::uint8_t(1).
struct DefaultRow {
    const char *name;
    Variable variable;
    Value expected;
};

// The built-in defaults of every design option and remembered input.
std::vector<DefaultRow> DefaultTable()
{
    // Each row holds a global's address rather than its value. The table can therefore be built
    // once and read both before and after the reset.
    return {
        // General and tension.
        {"TypeOfForming", &TypeOfForming, 1},
        {"SlendernessLimCheck", &SlendernessLimCheck, true},
        {"StressMode", &StressMode, 0},
        {"Bolt", &Bolt, 1.2},
        {"Hole", &Hole, 1.4},
        {"HoleEntered", &HoleEntered, 1.4},
        {"BoltClassARRAYindex", &BoltClassARRAYindex, 5},
        {"KulakAndWu", &KulakAndWu, false},
        {"Pan", &Pan, false},
        {"TechAndGilbert", &TechAndGilbert, false},
        {"KulakAndWuFactor_0", &KulakAndWuFactor_0, 1.1},
        {"KulakAndWuFactor_1", &KulakAndWuFactor_1, 1.25},
        {"PanFactor", &PanFactor, 0.65},
        {"TechAndGilbertFactor", &TechAndGilbertFactor, 0.65},
        // EC3.
        {"AnnexD", &AnnexD, false},
        {"prFyaEC3", &prFyaEC3, true},
        {"GammaM0", &GammaM0, 1.0},
        {"GammaM1", &GammaM1, 1.0},
        {"GammaM2", &GammaM2, 1.25},
        {"alphaLT_a", &alphaLT_a, 0.21},
        {"alphaLT_b", &alphaLT_b, 0.34},
        {"alphaLT_c", &alphaLT_c, 0.49},
        {"alphaLT_d", &alphaLT_d, 0.76},
        {"Lambda_LT0", &Lambda_LT0, 0.4},
        {"Beta_LT", &Beta_LT, 0.75},
        {"LTbucklCurveEC", &LTbucklCurveEC, QStringLiteral("cl6322")},
        {"HiLTmod", &HiLTmod, false},
        {"MethodBeamColumnEC", &MethodBeamColumnEC, 1},
        {"DetermMcr", &DetermMcr, 1},
        {"prInpBucklLehgthFactor", &prInpBucklLehgthFactor, 1},
        {"prPerformCheckStrengthNetSectionEC", &prPerformCheckStrengthNetSectionEC, true},
        {"LambdaUcECfavor", &LambdaUcECfavor, 200.0},
        {"LambdaUcEC", &LambdaUcEC, 200.0},
        {"prCheckBucklingBeamColumnEC", &prCheckBucklingBeamColumnEC, 3},
        {"prPerformStrengthCheckEC", &prPerformStrengthCheckEC, true},
        {"prCheckLTB_EC", &prCheckLTB_EC, true},
        {"C1", &C1, 1.0},
        {"C2", &C2, 1.0},
        {"C3", &C3, 1.0},
        {"ky", &ky, 1.0},
        {"kz", &kz, 1.0},
        {"kw", &kw, 1.0},
        {"kT", &kT, 1.0},
        {"kEnd", &kEnd, 1.0},
        // AISI.
        {"prASDLRFD", &prASDLRFD, std::uint8_t(1)},
        {"prAdd2mmToDhole", &prAdd2mmToDhole, false},
        {"prBoltTwoWashers", &prBoltTwoWashers, true},
        {"prFyaAISI", &prFyaAISI, true},
        {"prPerformCheckStrengthNetSectionAISI", &prPerformCheckStrengthNetSectionAISI, true},
        {"LambdaUcAISIfavor", &LambdaUcAISIfavor, 200.0},
        {"LambdaUcAISI", &LambdaUcAISI, 200.0},
        {"prMethodFe", &prMethodFe, 1},
        {"LxAI", &LxAI, 100.0},
        {"LyAI", &LyAI, 100.0},
        {"LtAI", &LtAI, 100.0},
        {"KxcAI", &KxcAI, 1.0},
        {"KycAI", &KycAI, 1.0},
        {"KtAI", &KtAI, 1.0},
        {"HoleDataAISI.TypeHole", &HoleDataAISI.TypeHole, 0},
        {"HoleDataAISI.DDh", &HoleDataAISI.DDh, 1.4},
        {"HoleDataAISI.LLh", &HoleDataAISI.LLh, 4.0},
        {"HoleDataAISI.SSh", &HoleDataAISI.SSh, 50.0},
        {"prHolesAISI", &prHolesAISI, false},
        {"prContiRestrDistortion", &prContiRestrDistortion, false},
        {"FastSpacingContBuildUp", &FastSpacingContBuildUp, 20.0},
        {"CTF", &CTF, 1.0},
        {"CsAISI", &CsAISI, 1.0},
        {"CbModeAISI", &CbModeAISI, 1},
        // SP16 and SP260.
        {"GammaM", &GammaM, 1.05},
        {"GammaMspSection", &GammaMspSection, 1.05},
        {"VersionCalcComprSP16", &VersionCalcComprSP16, 2},
        {"TypeDvytavrFib", &TypeDvytavrFib, 2},
        {"GammaCten", &GammaCten, 1.0},
        {"GammaCcomFavor", &GammaCcomFavor, 0.8},
        {"GammaCcom", &GammaCcom, 0.8},
        {"GammaCstrength", &GammaCstrength, 1.0},
        {"GammaCc", &GammaCc, 1.0},
        {"BearingMelnikovInst", &BearingMelnikovInst, false},
        {"prCalcTensionFormula_6", &prCalcTensionFormula_6, false},
        {"TypeOfLoadingSP", &TypeOfLoadingSP, 1},
        {"miuX", &miuX, 1.0},
        {"miuY", &miuY, 1.0},
        {"GammaCsp260ten", &GammaCsp260ten, 1.0},
        {"GammaCt", &GammaCt, 1.1},
        {"GammaCsp260comFavor", &GammaCsp260comFavor, 0.9},
        {"GammaCsp260com", &GammaCsp260com, 0.9},
        {"GammaCsp260strengthFavor", &GammaCsp260strengthFavor, 0.9},
        {"GammaCsp260strength", &GammaCsp260strength, 0.9},
        {"GammaCc260", &GammaCc260, 1.0},
        {"FactorNMsp260", &FactorNMsp260, 1.1},
        {"DetermMcrSP260", &DetermMcrSP260, 1},
        {"DetermMcrSP260_One", &DetermMcrSP260_One, 1},
        {"prInpBucklLehgthFactorSP260", &prInpBucklLehgthFactorSP260, 1},
        {"prPerformCheckStrengthNetSectionSP260", &prPerformCheckStrengthNetSectionSP260, true},
        {"prPerformStrengthCheckSP260", &prPerformStrengthCheckSP260, true},
        {"prCheckBucklingBeamColumnSP260", &prCheckBucklingBeamColumnSP260, 3},
        {"prCalcTensionSP260_7_7_2_4", &prCalcTensionSP260_7_7_2_4, false},
        {"BearingMelnikovInstSP260", &BearingMelnikovInstSP260, false},
        {"SpacingBuildUp", &SpacingBuildUp, 50.0},
        // Remembered member and section inputs.
        {"MemberLength", &MemberLength, 100.0},
        {"Lefx", &Lefx, 100.0},
        {"Lefy", &Lefy, 100.0},
        {"TensionE1", &TensionE1, 4.0},
        {"TensionP1", &TensionP1, 5.0},
        {"TensionP2", &TensionP2, 6.0},
        {"TensionB1", &TensionB1, 2.5},
        {"TensionRows", &TensionRows, 2},
        {"LoadLevel", &LoadLevel, 31},
        {"MbEdMode", &MbEdMode, 1},
        {"MsEdMode", &MsEdMode, 1},
        {"MomentDiagramKind", &MomentDiagramKind, 4},
        {"CurrentSingleDouble", &CurrentSingleDouble, 1},
        {"CurrentHoleArrangement.NumberHolesWeb", &CurrentHoleArrangement.NumberHolesWeb, 0},
        {"CurrentHoleArrangement.HoleSpacingWeb[0]", &CurrentHoleArrangement.HoleSpacingWeb[0], 0.0},
        {"CurrentHoleArrangement.HoleSpacingWeb[1]", &CurrentHoleArrangement.HoleSpacingWeb[1], 0.0},
        {"CurrentHoleArrangement.HoleSpacingWeb[2]", &CurrentHoleArrangement.HoleSpacingWeb[2], 0.0},
        {"CurrentHoleArrangement.HoleSpacingWeb[3]", &CurrentHoleArrangement.HoleSpacingWeb[3], 0.0},
        {"CurrentHoleArrangement.prHoleFlange1", &CurrentHoleArrangement.prHoleFlange1, std::uint8_t(0)},
        {"CurrentHoleArrangement.prHoleFlange2", &CurrentHoleArrangement.prHoleFlange2, std::uint8_t(0)},
        {"CurrentHoleArrangement.bh1", &CurrentHoleArrangement.bh1, 0.0},
        {"CurrentHoleArrangement.bh2", &CurrentHoleArrangement.bh2, 0.0},
        {"HolesPresent", &HolesPresent, false},
        {"prGrossSection", &prGrossSection, true},
        {"prEffSection", &prEffSection, false},
        {"prNetSection", &prNetSection, false},
        {"SectionLoadCondition", &SectionLoadCondition, 1},
    };
}

// Puts a value into the variable that differs from its default.
void Scribble(const DefaultRow &row)
{
    // Every numeric entry becomes 77, which matches no default in the table. Every bool is negated
    // and every string becomes "scribbled". Each variable therefore visibly changes when the reset
    // puts its default back.
    std::visit(
        [](auto *p) {
            using T = std::remove_pointer_t<decltype(p)>;
            // The branches need if constexpr because the lambda is instantiated once per pointee
            // type. An assignment such as *p = !*p only has to compile for bool.
            if constexpr (std::is_same_v<T, bool>)
                *p = !*p;
            else if constexpr (std::is_same_v<T, QString>)
                *p = QStringLiteral("scribbled");
            else
                *p = T(77);
        },
        row.variable);
}

bool HasDefault(const DefaultRow &row)
{
    return std::visit(
        [&](auto *p) {
            using T = std::remove_pointer_t<decltype(p)>;
            // The comparison is exact, doubles included, with no tolerance.
            return *p == std::get<T>(row.expected);
        },
        row.variable);
}

} // namespace

// Scribbling every table entry first makes a reset that skips an option show up as a failed row,
// named by row.name.
TEST(DesignDefaults, EveryDefaultOfTheOptionsAndRememberedInputs)
{
    const std::vector<DefaultRow> table = DefaultTable();
    for (const DefaultRow &row : table)
        Scribble(row);
    // What the defaults leave alone.
    Norms = 3;
    // These globals lie outside the table. Giving them non-default values shows that
    // InitDesignDetails leaves them untouched, which the checks after the reset confirm.
    koefDrawSection = 1.7;
    Lang = QStringLiteral("RU");
    FavoriteSteel.SteelName = QStringLiteral("S350GD");
    FavoriteProfile.ProfileName = QStringLiteral("C200");
    CurrentHoleArrangement.dia0w = 1.8;
    CurrentHoleArrangement.prBigHole = 1;

    InitDesignDetails();

    for (const DefaultRow &row : table)
        EXPECT_TRUE(HasDefault(row)) << row.name;
    EXPECT_EQ(Norms, 3);
    EXPECT_EQ(koefDrawSection, 1.7);
    EXPECT_EQ(Lang, QStringLiteral("RU"));
    EXPECT_EQ(FavoriteSteel.SteelName, QStringLiteral("S350GD"));
    EXPECT_EQ(FavoriteProfile.ProfileName, QStringLiteral("C200"));
    EXPECT_EQ(CurrentHoleArrangement.dia0w, 1.8);
    EXPECT_EQ(CurrentHoleArrangement.prBigHole, 1);
    // The default BoltClassARRAYindex of 5 must select the "8.8" entry of BoltClassNames.
    EXPECT_EQ(BoltClassNames[std::size_t(BoltClassARRAYindex)], std::string("8.8"));
}

// E is in kN/cm², so 210000 N/mm² appears as 21000. G follows as E / 2.6, since 2 × (1 + 0.3) =
// 2.6; for code 1 that is 21000 / 2.6 ≈ 8076.9.
TEST(DesignDefaults, WorkingValuesPerDesignCode)
{
    // E per code, G = E / (2 (1 + 0.3)), the limit slenderness of tension members.
    const struct {
        std::uint8_t norms;
        double E, G, tensionLambda;
    } codes[] = {
        {1, 21000.0, 21000.0 / 2.6, 300}, // EN 1993-1-1 3.2.6: E = 210000 N/mm²
        {2, 20300.0, 20300.0 / 2.6, 300}, // AISI: E = 29500 ksi ≈ 203000 N/mm²
        {3, 20600.0, 20600.0 / 2.6, 400}, // SP 16.13330: E = 2.06·10^5 N/mm²
        {4, 20600.0, 20600.0 / 2.6, 400},
    };
    for (const auto &c : codes) {
        InitDesignDetails();
        Norms = c.norms;
        // ModulusE and TensionLambdaU are zeroed so that passing requires InitDesignDetails2 to
        // write them for this code.
        ModulusE = 0;
        TensionLambdaU = 0;
        InitDesignDetails2();
        EXPECT_EQ(ModulusE, c.E) << int(c.norms);
        EXPECT_DOUBLE_EQ(ModulusG, c.G) << int(c.norms);
        EXPECT_EQ(TensionLambdaU, c.tensionLambda) << int(c.norms);
        // With the default TypeOfForming of 1, kFya is 7 under every code.
        EXPECT_EQ(kFya, 7);
        // HoleDiaFar and both hole diameters of the current arrangement take the 1.4 default hole.
        EXPECT_EQ(HoleDiaFar, 1.4);
        EXPECT_EQ(CurrentHoleArrangement.dia0w, 1.4);
        EXPECT_EQ(CurrentHoleArrangement.dia0f, 1.4);
        // SP material and condition factors.
        EXPECT_EQ(GammaM, 1.05);
        // These working factors equal their favourites' defaults (1.05, 0.8 and 0.9) whatever the
        // code.
        EXPECT_EQ(GammaMspSection, 1.05);
        EXPECT_EQ(GammaCcom, 0.8);
        EXPECT_EQ(GammaCsp260com, 0.9);
        EXPECT_EQ(GammaCsp260strength, 0.9);
    }
    // A code outside 1..4 leaves E and the tension limit as they were.
    Norms = 7;
    // For Norms 7, E keeps its prior value of 123, but G is still derived from it: 123 / 2.6 ≈
    // 47.3.
    ModulusE = 123;
    TensionLambdaU = 250;
    InitDesignDetails2();
    EXPECT_EQ(ModulusE, 123);
    EXPECT_DOUBLE_EQ(ModulusG, 123 / 2.6);
    EXPECT_EQ(TensionLambdaU, 250);
    // Norms is restored to code 1 so later tests do not run under the unknown code.
    Norms = 1;
}

// Each favourite set here differs from its default, so each working value below can only match if
// copied from its favourite.
TEST(DesignDefaults, WorkingValuesFollowTheirFavourites)
{
    InitDesignDetails();
    Norms = 1;
    TypeOfForming = 2;
    GammaCcomFavor = 0.95;
    GammaCsp260comFavor = 0.85;
    GammaCsp260strengthFavor = 1.05;
    LambdaUcECfavor = 180;
    LambdaUcAISIfavor = 220;
    InitDesignDetails2();
    // Changing TypeOfForming from 1 to 2 lowers kFya from 7 to 5.
    EXPECT_EQ(kFya, 5); // EN 1993-1-3 (3.1): k = 5 for forming other than roll forming
    EXPECT_EQ(GammaCcom, 0.95);
    EXPECT_EQ(GammaCsp260com, 0.85);
    EXPECT_EQ(GammaCsp260strength, 1.05);
    EXPECT_EQ(LambdaUcEC, 180);
    EXPECT_EQ(LambdaUcAISI, 220);
}

// Codes 1, 3 and 4 must leave the metric defaults in place. Only code 2 converts the inputs to
// round US sizes.
TEST(DesignDefaults, USCustomaryDefaultsOnlyWithAISI)
{
    // InitDesignDetails runs each time so the previous code's values cannot carry over.
    for (std::uint8_t code : {1, 3, 4}) {
        InitDesignDetails();
        Norms = code;
        InitUSunits();
        EXPECT_EQ(MemberLength, 100.0) << int(code);
        EXPECT_EQ(Bolt, 1.2) << int(code);
        EXPECT_EQ(HoleEntered, 1.4) << int(code);
    }
    InitDesignDetails();
    Norms = 2;
    // Lefx is first changed to 90 to show that InitUSunits leaves the SP effective lengths alone.
    Lefx = 90;
    InitUSunits();
    // 48 in, 1/2 in, 9/16 in rounded, 1 1/2 in, 3/4 in, 1 in, 10 in, 1 ft in cm.
    EXPECT_DOUBLE_EQ(MemberLength, 48 * 2.54);
    // 48 in × 2.54 cm gives 121.92, and the exact check shows the stored value matches that
    // product.
    EXPECT_EQ(MemberLength, 121.92);
    EXPECT_EQ(LxAI, 121.92);
    EXPECT_EQ(LyAI, 121.92);
    EXPECT_EQ(LtAI, 121.92);
    EXPECT_EQ(Lefx, 90) << "SP effective lengths are not US inputs";
    EXPECT_EQ(Lefy, 100);
    EXPECT_EQ(Bolt, 1.27);
    // A 9/16 in hole is 1.42875 cm, rounded to 1.43.
    EXPECT_EQ(HoleEntered, 1.43);
    EXPECT_EQ(TensionP1, 3.81);
    EXPECT_EQ(TensionE1, 1.905);
    EXPECT_EQ(TensionP2, 3.81);
    EXPECT_EQ(TensionB1, 2.54);
    EXPECT_EQ(HoleDataAISI.DDh, 1.43);
    EXPECT_EQ(HoleDataAISI.SSh, 25.4);
    // LLh keeps its metric default of 4.0. SSh becomes 10 in (25.4 cm) and FastSpacingContBuildUp
    // becomes 1 ft (30.48 cm).
    EXPECT_EQ(HoleDataAISI.LLh, 4.0);
    EXPECT_EQ(FastSpacingContBuildUp, 30.48);
    // Hole follows HoleEntered only once InitDesignDetails2 runs, so it picks up the converted
    // 1.43.
    InitDesignDetails2();
    EXPECT_EQ(Hole, 1.43);
    Norms = 1;
}

// With the flag set, Hole is 1.4 + 0.2 = 1.6 on every run, not 1.8 then 2.0. This shows the
// addition starts from the entered hole, not from the previous Hole.
TEST(DesignDefaults, TwoMillimetreAdditionIsNeverAddedTwice)
{
    InitDesignDetails();
    prAdd2mmToDhole = true;
    for (int run = 0; run < 3; ++run) {
        InitDesignDetails2();
        // EXPECT_DOUBLE_EQ is used because 1.4 + 0.2 is not exactly 1.6 in binary floating point.
        EXPECT_DOUBLE_EQ(Hole, 1.6) << run;
        // Only Hole receives the addition. The entered value and the far and arrangement diameters
        // stay at 1.4.
        EXPECT_EQ(HoleEntered, 1.4);
        EXPECT_EQ(HoleDiaFar, 1.4);
        EXPECT_EQ(CurrentHoleArrangement.dia0w, 1.4);
        EXPECT_EQ(CurrentHoleArrangement.dia0f, 1.4);
    }
    prAdd2mmToDhole = false;
    InitDesignDetails2();
    // Clearing the flag returns Hole to the entered 1.4.
    EXPECT_EQ(Hole, 1.4);
}

// InitDesignDetails2 copies the favourite profile and steel into the Current* working values and
// into the geometry record for the profile's type.
TEST(DesignDefaults, CurrentProfileWorkingCopiesMatchTheFavourite)
{
    InitDesignDetails();
    TProfile p;
    p.BaseName = QStringLiteral("Lib");
    p.ProfileName = QStringLiteral("2C150");
    p.ProfileType = TProfileType::DoubleLippedChannelFlate;
    p.SingleDouble = 2;
    p.Tcoat = 0.004;
    p.S = 1.0;
    // The values fill the double-lipped channel fields in the order hg, tg, bg, cg, r, S, as the
    // checks below read them back.
    p.DoubleLippedChannelFlate = {15, 0.15, 6.5, 2, 0.225, 1.0};
    FavoriteProfile = p;
    FavoriteSteel = TSteel{QStringLiteral("EN"), QStringLiteral("EN 10346"), QStringLiteral("S350GD"), 35, 42};
    // Stale values of an earlier profile.
    CurrentProfileType = TProfileType::LippedChannelFlate;
    CurrentTcoat = 0.01;
    CurrentSingleDouble = 1;
    GeomDoubleLippedChannel = {};

    InitDesignDetails2();
    EXPECT_EQ(CurrentProfile.ProfileName, QStringLiteral("2C150"));
    EXPECT_EQ(CurrentSteel.SteelName, QStringLiteral("S350GD"));
    EXPECT_EQ(CurrentSteel.fy, 35);
    EXPECT_EQ(CurrentProfileType, TProfileType::DoubleLippedChannelFlate);
    EXPECT_EQ(CurrentBaseName, QStringLiteral("Lib"));
    EXPECT_EQ(CurrentProfileName, QStringLiteral("2C150"));
    EXPECT_EQ(CurrentSingleDouble, 2);
    EXPECT_EQ(CurrentTcoat, 0.004);
    // After a copy from the favourite, CurrentKeyInp is false.
    EXPECT_FALSE(CurrentKeyInp);
    EXPECT_EQ(GeomDoubleLippedChannel.hg, 15);
    EXPECT_EQ(GeomDoubleLippedChannel.tg, 0.15);
    EXPECT_EQ(GeomDoubleLippedChannel.bg, 6.5);
    EXPECT_EQ(GeomDoubleLippedChannel.cg, 2);
    EXPECT_EQ(GeomDoubleLippedChannel.r, 0.225);
    EXPECT_EQ(GeomDoubleLippedChannel.S, 1.0);

    // A sigma profile goes to the shared sigma work record.
    FavoriteProfile.ProfileType = TProfileType::SigmaProfileLip;
    FavoriteProfile.SingleDouble = 1;
    // The fifth value (6) lands in hg1 of the shared sigma record, and r0 receives 0.3.
    FavoriteProfile.SigmaProfileLip = {20, 0.2, 7, 7, 6, 2, 1, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3, 0.3};
    InitDesignDetails2();
    EXPECT_EQ(CurrentProfileType, TProfileType::SigmaProfileLip);
    EXPECT_EQ(GeomSigma.hg1, 6);
    EXPECT_EQ(GeomSigma.r0, 0.3);
    // Switching the favourite to a single profile also resets CurrentSingleDouble, from 2 to 1.
    EXPECT_EQ(CurrentSingleDouble, 1);
}
