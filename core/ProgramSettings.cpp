/*
 * Reads and writes the program's own settings file: the favourite profile with its geometry, the
 * general and diameter options, and the per-code options for EC3, AISI, SP and SP260. Load and
 * save first handle the common design details through CommonSettings and only then open the
 * program's ini file. A failed save of the common file therefore throws before the program file is
 * touched. The favourite's geometry is stored as one line of blank-separated numbers, written by
 * FloatArrayToText and parsed back one number at a time by TextToFloatArray.
 */
#include "ProgramSettings.h"

#include <algorithm>

#include "CommonSettings.h"
#include "Folders.h"
#include "NumberText.h"
#include "ProgramState.h"
#include "SettingsFile.h"

namespace {

// The geometry part of a profile: 16 reals.
constexpr int GeometryReals = int(sizeof(TProfile::data) / sizeof(double));
// Profile types are accepted in 0..ProfileTypeCount-1, and a stored type outside that range keeps
// the current one.
constexpr int LastProfileType = ProfileTypeCount - 1;

// The number formed by the leading characters of a point-decimal text
// before a character that cannot belong to it; 0 when there is none.
double LeadingNumber(const QString &aText, int aErrorPosition)
{
    // aErrorPosition is taken as 1-based: left(aErrorPosition - 1) keeps the characters before the
    // failing one. For "1.5 2" with the failure at the blank in position 4, the prefix is "1.5"
    // and the result is 1.5. A prefix that does not parse either gives 0.
    const numtext::PointParse prefix = numtext::ParsePointDecimal(aText.left(aErrorPosition - 1));
    return prefix.ok ? prefix.value : 0.0;
}

// Every field except Data defaults to the favourite's current value. Data defaults to empty, so a
// missing key starts from all geometry values zeroed rather than keeping the current geometry.
// Passing GeometryReals - 1 as the last index makes TextToFloatArray cover indices
// 0..GeometryReals-1, the whole array.
void LoadFavoriteProfile(const IniFile &ini)
{
    const QString section = QStringLiteral("FavoriteProfile");
    TProfile &p = FavoriteProfile;
    p.ProfileType = TProfileType(
        ReadSettingChoice(ini, section, QStringLiteral("Type"), int(p.ProfileType), 0, LastProfileType));
    p.BaseName = ReadSettingText(ini, section, QStringLiteral("BaseName"), p.BaseName);
    p.ProfileName = ReadSettingText(ini, section, QStringLiteral("ProfileName"), p.ProfileName);
    p.Tcoat = ReadSettingFloat(ini, section, QStringLiteral("Tcoat"), p.Tcoat);
    p.S = ReadSettingFloat(ini, section, QStringLiteral("S"), p.S);
    p.KeyInp = ReadSettingBool(ini, section, QStringLiteral("KeyInp"), p.KeyInp);
    TextToFloatArray(ReadSettingText(ini, section, QStringLiteral("Data"), QString()), p.data, GeometryReals - 1);
    // Not stored: a double profile is known by its type.
    p.SingleDouble = IsDoubleProfile(p.ProfileType) ? 2 : 1;
}

// Writes the keys that LoadFavoriteProfile reads, in the same section.
void SaveFavoriteProfile(IniFile &ini)
{
    const QString section = QStringLiteral("FavoriteProfile");
    const TProfile &p = FavoriteProfile;
    ini.writeInteger(section, QStringLiteral("Type"), int(p.ProfileType));
    ini.writeString(section, QStringLiteral("BaseName"), p.BaseName);
    ini.writeString(section, QStringLiteral("ProfileName"), p.ProfileName);
    ini.writeFloat(section, QStringLiteral("Tcoat"), p.Tcoat);
    ini.writeFloat(section, QStringLiteral("S"), p.S);
    ini.writeBool(section, QStringLiteral("KeyInp"), p.KeyInp);
    // The geometry is stored for library profiles too, so that the favourite
    // comes back with its dimensions even when its library has changed.
    QString data;
    // FloatArrayToText appends to its text, which is why data starts empty. The result has one
    // blank after each of the GeometryReals values.
    FloatArrayToText(p.data, GeometryReals, data);
    ini.writeString(section, QStringLiteral("Data"), data);
}

} // namespace

// Appends each value's FloatToStr text followed by one blank, so the result ends with a blank and
// any earlier content of aText stays in front. aCount 0 leaves aText as it was.
void FloatArrayToText(const double *aValues, int aCount, QString &aText)
{
    for (int i = 0; i < aCount; ++i)
        aText += numtext::FloatToStr(aValues[i]) + QLatin1Char(' ');
}

// Fills aValues[0..aHigh], so the array must hold aHigh + 1 values. All of them are zeroed first,
// so numbers missing at the end of the text stay 0. Each round tries the whole remaining text. If
// it parses, that is the last number and the loop stops. Otherwise the number before the failing
// character is stored, the text is cut to start at that character, and leading blanks are dropped.
void TextToFloatArray(const QString &aText, double *aValues, int aHigh)
{
    QString s = aText;
    // Turning the locale's decimal separator into a point lets text written with a comma separator
    // read back as point-decimal.
    s.replace(numtext::DecimalSeparator(), QLatin1Char('.'));
    std::fill(aValues, aValues + aHigh + 1, 0.0);
    // Example with aHigh 2 and "1.5 2 3": the whole text fails at the blank in position 4, so 1.5
    // is stored and the rest becomes "2 3". That fails at position 2, storing 2 and leaving "3".
    // "3" parses whole, so aValues[2] is 3 and the loop ends.
    for (int i = 0; i <= aHigh; ++i) {
        const numtext::PointParse whole = numtext::ParsePointDecimal(s);
        if (whole.ok) {
            aValues[i] = whole.value;
            break;
        }
        aValues[i] = LeadingNumber(s, whole.errorPosition);
        // mid(errorPosition - 1) keeps the failing character itself, and the blank skip below
        // removes it together with any further blanks.
        s = s.mid(whole.errorPosition - 1);
        qsizetype blanks = 0;
        while (blanks < s.size() && s.at(blanks) == QLatin1Char(' '))
            ++blanks;
        s.remove(0, blanks);
    }
}

// Loads the common design details from the common file first, then the options of this program's
// own file. Each choice has its own range, and a stored value outside it keeps the current one.
// For example, prCheckBucklingBeamColumnEC accepts 1..3, so a stored 4 is ignored.
void LoadProgramSettings()
{
    LoadDesignDetailsCommon();
    const SettingsFile file = OpenSettingsIni(GetIniFileName());
    const IniFile &ini = file.Ini;

    LoadFavoriteProfile(ini);

    const QString general = QStringLiteral("General");
    KulakAndWu = ReadSettingBool(ini, general, QStringLiteral("KulakAndWu"), KulakAndWu);
    Pan = ReadSettingBool(ini, general, QStringLiteral("Pan"), Pan);
    TechAndGilbert = ReadSettingBool(ini, general, QStringLiteral("TechAndGilbert"), TechAndGilbert);
    KulakAndWuFactor_0 = ReadSettingFloat(ini, general, QStringLiteral("KulakAndWuFactor_0"), KulakAndWuFactor_0);
    KulakAndWuFactor_1 = ReadSettingFloat(ini, general, QStringLiteral("KulakAndWuFactor_1"), KulakAndWuFactor_1);
    PanFactor = ReadSettingFloat(ini, general, QStringLiteral("PanFactor"), PanFactor);
    TechAndGilbertFactor = ReadSettingFloat(ini, general, QStringLiteral("TechAndGilbertFactor"), TechAndGilbertFactor);
    SlendernessLimCheck = ReadSettingBool(ini, general, QStringLiteral("SlendernessLimCheck"), SlendernessLimCheck);

    const QString diameters = QStringLiteral("Diameters");
    Bolt = ReadSettingFloat(ini, diameters, QStringLiteral("Bolt"), Bolt);
    // The key is "Hole" but the value goes to HoleEntered. SaveProgramSettings copies it into
    // HoleDiaFar after writing.
    HoleEntered = ReadSettingFloat(ini, diameters, QStringLiteral("Hole"), HoleEntered);

    const QString ec3 = QStringLiteral("EC3");
    prPerformCheckStrengthNetSectionEC =
        ReadSettingBool(ini, ec3, QStringLiteral("prPerformCheckStrengthNetSectionEC"), prPerformCheckStrengthNetSectionEC);
    LambdaUcECfavor = ReadSettingFloat(ini, ec3, QStringLiteral("LambdaUcECfavor"), LambdaUcECfavor);
    DetermMcr = ReadSettingChoice(ini, ec3, QStringLiteral("DetermMcr"), DetermMcr, 1, 2);
    prInpBucklLehgthFactor = ReadSettingChoice(ini, ec3, QStringLiteral("prInpBucklLehgthFactor"), prInpBucklLehgthFactor, 1, 2);
    prCheckBucklingBeamColumnEC =
        ReadSettingChoice(ini, ec3, QStringLiteral("prCheckBucklingBeamColumnEC"), prCheckBucklingBeamColumnEC, 1, 3);

    const QString aisi = QStringLiteral("AISI");
    prPerformCheckStrengthNetSectionAISI = ReadSettingBool(ini, aisi, QStringLiteral("prPerformCheckStrengthNetSectionAISI"),
                                                           prPerformCheckStrengthNetSectionAISI);
    LambdaUcAISIfavor = ReadSettingFloat(ini, aisi, QStringLiteral("LambdaUcAISIfavor"), LambdaUcAISIfavor);
    prMethodFe = ReadSettingChoice(ini, aisi, QStringLiteral("prMethodFe"), prMethodFe, 1, 2);

    const QString sp = QStringLiteral("SP");
    const QString sp260 = QStringLiteral("SP260");
    BearingMelnikovInst = ReadSettingBool(ini, sp, QStringLiteral("BearingMelnikovInst"), BearingMelnikovInst);
    prCalcTensionFormula_6 = ReadSettingBool(ini, sp, QStringLiteral("prCalcTensionFormula_6"), prCalcTensionFormula_6);
    GammaCc = ReadSettingFloat(ini, sp, QStringLiteral("GammaCc"), GammaCc);
    // GammaCc260 is read from section SP260, not SP, and the save writes it there too.
    GammaCc260 = ReadSettingFloat(ini, sp260, QStringLiteral("GammaCc260"), GammaCc260);
    GammaCten = ReadSettingFloat(ini, sp, QStringLiteral("GammaCten"), GammaCten);
    GammaCcomFavor = ReadSettingFloat(ini, sp, QStringLiteral("GammaCcomFavor"), GammaCcomFavor);

    GammaCsp260comFavor = ReadSettingFloat(ini, sp260, QStringLiteral("GammaCsp260comFavor"), GammaCsp260comFavor);
    GammaCsp260strengthFavor =
        ReadSettingFloat(ini, sp260, QStringLiteral("GammaCsp260strengthFavor"), GammaCsp260strengthFavor);
    DetermMcrSP260 = ReadSettingChoice(ini, sp260, QStringLiteral("DetermMcrSP260"), DetermMcrSP260, 1, 2);
    DetermMcrSP260_One = ReadSettingChoice(ini, sp260, QStringLiteral("DetermMcrSP260_One"), DetermMcrSP260_One, 1, 2);
    prInpBucklLehgthFactorSP260 =
        ReadSettingChoice(ini, sp260, QStringLiteral("prInpBucklLehgthFactorSP260"), prInpBucklLehgthFactorSP260, 1, 2);
    prPerformCheckStrengthNetSectionSP260 = ReadSettingBool(
        ini, sp260, QStringLiteral("prPerformCheckStrengthNetSectionSP260"), prPerformCheckStrengthNetSectionSP260);
    prCheckBucklingBeamColumnSP260 = ReadSettingChoice(ini, sp260, QStringLiteral("prCheckBucklingBeamColumnSP260"),
                                                       prCheckBucklingBeamColumnSP260, 1, 3);
    prCalcTensionSP260_7_7_2_4 =
        ReadSettingBool(ini, sp260, QStringLiteral("prCalcTensionSP260_7_7_2_4"), prCalcTensionSP260_7_7_2_4);
    BearingMelnikovInstSP260 = ReadSettingBool(ini, sp260, QStringLiteral("BearingMelnikovInstSP260"), BearingMelnikovInstSP260);
}

// Saves the common details first. If that Save throws, neither the program file nor HoleDiaFar
// changes. Sections are written in a different order than they are read, which does not matter
// because keys are found by section and name.
void SaveProgramSettings()
{
    SaveDesignDetailsCommon();
    SettingsFile file = OpenSettingsIni(GetIniFileName());
    IniFile &ini = file.Ini;

    SaveFavoriteProfile(ini);

    const QString general = QStringLiteral("General");
    ini.writeBool(general, QStringLiteral("KulakAndWu"), KulakAndWu);
    ini.writeBool(general, QStringLiteral("Pan"), Pan);
    ini.writeBool(general, QStringLiteral("TechAndGilbert"), TechAndGilbert);
    ini.writeFloat(general, QStringLiteral("KulakAndWuFactor_0"), KulakAndWuFactor_0);
    ini.writeFloat(general, QStringLiteral("KulakAndWuFactor_1"), KulakAndWuFactor_1);
    ini.writeFloat(general, QStringLiteral("PanFactor"), PanFactor);
    ini.writeFloat(general, QStringLiteral("TechAndGilbertFactor"), TechAndGilbertFactor);
    ini.writeBool(general, QStringLiteral("SlendernessLimCheck"), SlendernessLimCheck);

    const QString diameters = QStringLiteral("Diameters");
    ini.writeFloat(diameters, QStringLiteral("Bolt"), Bolt);
    ini.writeFloat(diameters, QStringLiteral("Hole"), HoleEntered);

    const QString sp = QStringLiteral("SP");
    ini.writeBool(sp, QStringLiteral("BearingMelnikovInst"), BearingMelnikovInst);
    ini.writeBool(sp, QStringLiteral("prCalcTensionFormula_6"), prCalcTensionFormula_6);
    ini.writeFloat(sp, QStringLiteral("GammaCc"), GammaCc);
    ini.writeFloat(sp, QStringLiteral("GammaCten"), GammaCten);
    ini.writeFloat(sp, QStringLiteral("GammaCcomFavor"), GammaCcomFavor);

    const QString sp260 = QStringLiteral("SP260");
    ini.writeFloat(sp260, QStringLiteral("GammaCsp260comFavor"), GammaCsp260comFavor);
    ini.writeFloat(sp260, QStringLiteral("GammaCsp260strengthFavor"), GammaCsp260strengthFavor);
    ini.writeInteger(sp260, QStringLiteral("DetermMcrSP260"), DetermMcrSP260);
    ini.writeInteger(sp260, QStringLiteral("DetermMcrSP260_One"), DetermMcrSP260_One);
    ini.writeInteger(sp260, QStringLiteral("prInpBucklLehgthFactorSP260"), prInpBucklLehgthFactorSP260);
    ini.writeBool(sp260, QStringLiteral("prPerformCheckStrengthNetSectionSP260"), prPerformCheckStrengthNetSectionSP260);
    ini.writeFloat(sp260, QStringLiteral("GammaCc260"), GammaCc260);
    ini.writeInteger(sp260, QStringLiteral("prCheckBucklingBeamColumnSP260"), prCheckBucklingBeamColumnSP260);
    ini.writeBool(sp260, QStringLiteral("prCalcTensionSP260_7_7_2_4"), prCalcTensionSP260_7_7_2_4);
    ini.writeBool(sp260, QStringLiteral("BearingMelnikovInstSP260"), BearingMelnikovInstSP260);

    const QString ec3 = QStringLiteral("EC3");
    ini.writeBool(ec3, QStringLiteral("prPerformCheckStrengthNetSectionEC"), prPerformCheckStrengthNetSectionEC);
    ini.writeFloat(ec3, QStringLiteral("LambdaUcECfavor"), LambdaUcECfavor);
    ini.writeInteger(ec3, QStringLiteral("DetermMcr"), DetermMcr);
    ini.writeInteger(ec3, QStringLiteral("prInpBucklLehgthFactor"), prInpBucklLehgthFactor);
    ini.writeInteger(ec3, QStringLiteral("prCheckBucklingBeamColumnEC"), prCheckBucklingBeamColumnEC);

    const QString aisi = QStringLiteral("AISI");
    ini.writeBool(aisi, QStringLiteral("prPerformCheckStrengthNetSectionAISI"), prPerformCheckStrengthNetSectionAISI);
    ini.writeFloat(aisi, QStringLiteral("LambdaUcAISIfavor"), LambdaUcAISIfavor);
    ini.writeInteger(aisi, QStringLiteral("prMethodFe"), prMethodFe);

    file.Save();
    // Reached only when file.Save returned, since Save throws on a write failure. So HoleDiaFar
    // changes only after the file was written.
    HoleDiaFar = HoleEntered;
}
