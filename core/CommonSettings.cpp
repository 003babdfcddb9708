/*
 * Reads and writes the settings shared by the program family in the common ini file. These are the
 * units system with each base measure's unit and decimal places, the language and PDF/HTML
 * options, and the design-code details. Each load and save function opens its own SettingsFile
 * through OpenCommon, which reads the file on construction. Loads assign the program-wide globals,
 * mostly with each global's current value as the default when a key is missing or out of range.
 * Saves write the same keys back and call Save, which throws when the file cannot be written.
 * Texts that must match a known list are checked before use.
 */
#include "CommonSettings.h"

#include <QCoreApplication>

#include "Folders.h"
#include "HelpModule.h"
#include "ProductNames.h"
#include "ProgramState.h"
#include "SettingsFile.h"

namespace {

// Design codes are numbered 1 to 4, and NormsIndex tries each of them by name.
constexpr std::uint8_t FirstDesignCode = 1;
constexpr std::uint8_t LastDesignCode = 4;
// BoltClassARRAYindex is accepted from the file only within 0..size-1 of BoltClassNames.
constexpr int LastBoltClassIndex = int(BoltClassNames.size()) - 1;
// The buckling-curve rules of lateral-torsional buckling: EN 1993-1-1
// 6.3.2.2 (general case) and 6.3.2.3 (rolled and equivalent welded sections).
const QString CurveGeneralCase = QStringLiteral("cl6322");
const QString CurveRolledSections = QStringLiteral("cl6323");

// Every call makes a new SettingsFile, which loads the common file afresh from the user data
// folder.
SettingsFile OpenCommon() { return OpenSettingsIni(GetCommonIniFileName()); }

} // namespace

// Compares the text with DesignCodeName of codes 1..4 in turn and returns the first match. A name
// that matches none gives 0, which lies outside the design codes' range.
std::uint8_t NormsIndex(const QString &aName)
{
    for (std::uint8_t code = FirstDesignCode; code <= LastDesignCode; ++code)
        if (DesignCodeName(code) == aName)
            return code;
    return 0;
}

// Only the exact US units name selects US units. Any other text, misspelt names included, falls
// back to SI.
TUnitsSystem UnitsSystemIndex(const QString &aName)
{
    if (aName == UnitsSystemName(std::uint8_t(TUnitsSystem::USunits)))
        return TUnitsSystem::USunits;
    return TUnitsSystem::SIunits;
}

// Keeps a code listed in LanguageCodes as it is. Otherwise it takes the result of translating "EN"
// in context OptionsSaveCommon, which Qt returns as "EN" itself when no translation supplies one.
// It uses that result if listed, and "EN" if not. Example: a stored unlisted code with an
// installed translation that gives a listed code ends as that code.
void ValidateLanguage(QString &aLang)
{
    const auto known = [](const QString &code) {
        for (const char *c : LanguageCodes)
            if (code == QLatin1String(c))
                return true;
        return false;
    };
    if (known(aLang))
        return;
    // The interface texts' own language: a translation gives its code here.
    const QString interfaceCode = QCoreApplication::translate("OptionsSaveCommon", "EN");
    aLang = known(interfaceCode) ? interfaceCode : QStringLiteral("EN");
}

// Reads the units system first, with the current one as default. It stops there when no data
// module is given, so the global still changes without aDM. With a module the system is switched
// before the loop, so each measure's symbol list and current index are read after the switch.
void LoadUnitsSettings(TDM *aDM)
{
    const SettingsFile file = OpenCommon();
    const IniFile &ini = file.Ini;
    UnitsSystem = UnitsSystemIndex(ReadSettingText(ini, QStringLiteral("Units"), QStringLiteral("UnitsSystem"),
                                                   UnitsSystemName(std::uint8_t(UnitsSystem))));
    if (!aDM)
        return;
    aDM->SelectUnitsSystem(UnitsSystem);
    for (TMeasure *m : aDM->BaseMeasures()) {
        const QString name = m->objectName();
        // lastUnit is -1 when a measure has no symbols, and ReadSettingChoice then rejects every
        // stored index and keeps the current one. With four symbols, a stored 4 falls outside 0..3
        // and also keeps the current index.
        const int lastUnit = int(m->SymbolList().size()) - 1;
        m->SetMeasureListIndex(
            std::int16_t(ReadSettingChoice(ini, QStringLiteral("Units"), name, m->ListIndex(), 0, lastUnit)));
        // Decimal places outside MinDecPlaces..MaxDecPlaces keep the measure's current value.
        m->SetDecPlaces(std::int16_t(
            ReadSettingChoice(ini, QStringLiteral("DecPlaces"), name, m->DecPlaces(), MinDecPlaces, MaxDecPlaces)));
    }
}

// Always writes the system name. With a data module it also writes each base measure's unit index
// and decimal places, under the measure's object name, in the Units and DecPlaces sections that
// LoadUnitsSettings reads.
void SaveUnitsSettings(const TDM *aDM)
{
    SettingsFile file = OpenCommon();
    IniFile &ini = file.Ini;
    ini.writeString(QStringLiteral("Units"), QStringLiteral("UnitsSystem"), UnitsSystemName(std::uint8_t(UnitsSystem)));
    if (aDM)
        for (const TMeasure *m : aDM->BaseMeasures()) {
            ini.writeInteger(QStringLiteral("Units"), m->objectName(), m->ListIndex());
            ini.writeInteger(QStringLiteral("DecPlaces"), m->objectName(), m->DecPlaces());
        }
    file.Save();
}

// Lang has an empty default here, not its current value. A missing key therefore leaves Lang to
// ValidateLanguage at the end instead of keeping the previous language.
void LoadCommonSettings()
{
    const SettingsFile file = OpenCommon();
    const IniFile &ini = file.Ini;
    const QString common = QStringLiteral("Common");
    Lang = ReadSettingText(ini, common, QStringLiteral("Lang"), QString());
    UseSumatraPDF = ReadSettingBool(ini, common, QStringLiteral("UseSumatraPDF"), UseSumatraPDF);
    ExeSumatraPDF = ReadSettingText(ini, common, QStringLiteral("ExeSumatraPDF"), ExeSumatraPDF);
    ExportToHTML = ReadSettingBool(ini, common, QStringLiteral("ExportToHTML"), ExportToHTML);
    HTMLExportAllPages = ReadSettingBool(ini, common, QStringLiteral("HTMLExportAllPages"), HTMLExportAllPages);
    // Runs after the read, so Lang ends as a listed code or "EN" whatever the file held.
    ValidateLanguage(Lang);
}

// Writes the same five Common keys that LoadCommonSettings reads. Save throws if the file cannot
// be created.
void SaveCommonSettings()
{
    SettingsFile file = OpenCommon();
    IniFile &ini = file.Ini;
    const QString common = QStringLiteral("Common");
    ini.writeString(common, QStringLiteral("Lang"), Lang);
    ini.writeBool(common, QStringLiteral("UseSumatraPDF"), UseSumatraPDF);
    ini.writeString(common, QStringLiteral("ExeSumatraPDF"), ExeSumatraPDF);
    ini.writeBool(common, QStringLiteral("ExportToHTML"), ExportToHTML);
    ini.writeBool(common, QStringLiteral("HTMLExportAllPages"), HTMLExportAllPages);
    file.Save();
}

// Norms is stored by name, not number: the current code's name is the default, and a stored name
// matching no code sets Norms to 0. prASDLRFD accepts 0..2. TypeOfForming, MethodBeamColumnEC,
// VersionCalcComprSP16 and TypeDvytavrFib accept 1..2. Any other stored number keeps the current
// value, so a stored 3 for TypeOfForming is ignored.
void LoadDesignDetailsCommon()
{
    const SettingsFile file = OpenCommon();
    const IniFile &ini = file.Ini;
    const QString norms = QStringLiteral("Norms");
    Norms = NormsIndex(ReadSettingText(ini, norms, norms, DesignCodeName(Norms)));
    prASDLRFD = std::uint8_t(ReadSettingChoice(ini, norms, QStringLiteral("prASDLRFD"), prASDLRFD, 0, 2));
    TypeOfForming = ReadSettingChoice(ini, QStringLiteral("TypeOfForming"), QStringLiteral("TypeOfForming"),
                                      TypeOfForming, 1, 2);

    const QString steel = QStringLiteral("FavoriteSteel");
    FavoriteSteel.StandardGroup = ReadSettingText(ini, steel, QStringLiteral("StandardGroup"), FavoriteSteel.StandardGroup);
    FavoriteSteel.Standard = ReadSettingText(ini, steel, QStringLiteral("Standard"), FavoriteSteel.Standard);
    FavoriteSteel.SteelName = ReadSettingText(ini, steel, QStringLiteral("Steel"), FavoriteSteel.SteelName);
    FavoriteSteel.fy = ReadSettingFloat(ini, steel, QStringLiteral("fy"), FavoriteSteel.fy);
    FavoriteSteel.fu = ReadSettingFloat(ini, steel, QStringLiteral("fu"), FavoriteSteel.fu);

    koefDrawSection = ReadSettingFloat(ini, QStringLiteral("Graphics"), QStringLiteral("koefDrawSection"), koefDrawSection);

    const QString ec3 = QStringLiteral("EC3");
    GammaM0 = ReadSettingFloat(ini, ec3, QStringLiteral("GammaM0"), GammaM0);
    GammaM1 = ReadSettingFloat(ini, ec3, QStringLiteral("GammaM1"), GammaM1);
    GammaM2 = ReadSettingFloat(ini, ec3, QStringLiteral("GammaM2"), GammaM2);
    prFyaEC3 = ReadSettingBool(ini, ec3, QStringLiteral("prFyaEC3"), prFyaEC3);
    AnnexD = ReadSettingBool(ini, ec3, QStringLiteral("AnnexD"), AnnexD);
    // The bolt class index is range-checked against BoltClassNames, so a stored index past the
    // last name keeps the current one.
    BoltClassARRAYindex = ReadSettingChoice(ini, ec3, QStringLiteral("BoltClassARRAYindex"), BoltClassARRAYindex, 0,
                                            LastBoltClassIndex);
    alphaLT_a = ReadSettingFloat(ini, ec3, QStringLiteral("alphaLT_a"), alphaLT_a);
    alphaLT_b = ReadSettingFloat(ini, ec3, QStringLiteral("alphaLT_b"), alphaLT_b);
    alphaLT_c = ReadSettingFloat(ini, ec3, QStringLiteral("alphaLT_c"), alphaLT_c);
    alphaLT_d = ReadSettingFloat(ini, ec3, QStringLiteral("alphaLT_d"), alphaLT_d);
    Lambda_LT0 = ReadSettingFloat(ini, ec3, QStringLiteral("Lambda_LT0"), Lambda_LT0);
    Beta_LT = ReadSettingFloat(ini, ec3, QStringLiteral("Beta_LT"), Beta_LT);
    // The curve rule is read as text and kept only when it equals one of the two clause codes. Any
    // other text leaves LTbucklCurveEC unchanged.
    const QString curve = ReadSettingText(ini, ec3, QStringLiteral("LTbucklCurveEC"), LTbucklCurveEC);
    if (curve == CurveGeneralCase || curve == CurveRolledSections)
        LTbucklCurveEC = curve;
    HiLTmod = ReadSettingBool(ini, ec3, QStringLiteral("HiLTmod"), HiLTmod);
    MethodBeamColumnEC = ReadSettingChoice(ini, ec3, QStringLiteral("MethodBeamColumnEC"), MethodBeamColumnEC, 1, 2);

    const QString aisi = QStringLiteral("AISI");
    prAdd2mmToDhole = ReadSettingBool(ini, aisi, QStringLiteral("prAdd2mmToDhole"), prAdd2mmToDhole);
    prBoltTwoWashers = ReadSettingBool(ini, aisi, QStringLiteral("prBoltTwoWashers"), prBoltTwoWashers);
    prFyaAISI = ReadSettingBool(ini, aisi, QStringLiteral("prFyaAISI"), prFyaAISI);

    const QString sp = QStringLiteral("SP");
    GammaM = ReadSettingFloat(ini, sp, QStringLiteral("GammaM"), GammaM);
    VersionCalcComprSP16 = ReadSettingChoice(ini, sp, QStringLiteral("VersionCalcComprSP16"), VersionCalcComprSP16, 1, 2);
    TypeDvytavrFib = ReadSettingChoice(ini, sp, QStringLiteral("TypeDvytavrFib"), TypeDvytavrFib, 1, 2);
}

// Writes back every key that LoadDesignDetailsCommon reads, with Norms as its code name so
// NormsIndex can map it back. The sections come in a different order than in the load, which does
// not matter because values are found by section and key.
void SaveDesignDetailsCommon()
{
    SettingsFile file = OpenCommon();
    IniFile &ini = file.Ini;
    const QString norms = QStringLiteral("Norms");
    ini.writeString(norms, norms, DesignCodeName(Norms));
    ini.writeInteger(norms, QStringLiteral("prASDLRFD"), prASDLRFD);
    ini.writeInteger(QStringLiteral("TypeOfForming"), QStringLiteral("TypeOfForming"), TypeOfForming);

    const QString ec3 = QStringLiteral("EC3");
    ini.writeFloat(ec3, QStringLiteral("GammaM0"), GammaM0);
    ini.writeFloat(ec3, QStringLiteral("GammaM1"), GammaM1);
    ini.writeFloat(ec3, QStringLiteral("GammaM2"), GammaM2);
    ini.writeBool(ec3, QStringLiteral("prFyaEC3"), prFyaEC3);
    ini.writeBool(ec3, QStringLiteral("AnnexD"), AnnexD);
    ini.writeInteger(ec3, QStringLiteral("BoltClassARRAYindex"), BoltClassARRAYindex);
    ini.writeFloat(ec3, QStringLiteral("alphaLT_a"), alphaLT_a);
    ini.writeFloat(ec3, QStringLiteral("alphaLT_b"), alphaLT_b);
    ini.writeFloat(ec3, QStringLiteral("alphaLT_c"), alphaLT_c);
    ini.writeFloat(ec3, QStringLiteral("alphaLT_d"), alphaLT_d);
    ini.writeFloat(ec3, QStringLiteral("Lambda_LT0"), Lambda_LT0);
    ini.writeFloat(ec3, QStringLiteral("Beta_LT"), Beta_LT);
    ini.writeString(ec3, QStringLiteral("LTbucklCurveEC"), LTbucklCurveEC);
    ini.writeBool(ec3, QStringLiteral("HiLTmod"), HiLTmod);
    ini.writeInteger(ec3, QStringLiteral("MethodBeamColumnEC"), MethodBeamColumnEC);

    const QString aisi = QStringLiteral("AISI");
    ini.writeBool(aisi, QStringLiteral("prAdd2mmToDhole"), prAdd2mmToDhole);
    ini.writeBool(aisi, QStringLiteral("prBoltTwoWashers"), prBoltTwoWashers);
    ini.writeBool(aisi, QStringLiteral("prFyaAISI"), prFyaAISI);

    const QString sp = QStringLiteral("SP");
    ini.writeFloat(sp, QStringLiteral("GammaM"), GammaM);
    ini.writeInteger(sp, QStringLiteral("VersionCalcComprSP16"), VersionCalcComprSP16);
    ini.writeInteger(sp, QStringLiteral("TypeDvytavrFib"), TypeDvytavrFib);

    const QString steel = QStringLiteral("FavoriteSteel");
    ini.writeString(steel, QStringLiteral("StandardGroup"), FavoriteSteel.StandardGroup);
    ini.writeString(steel, QStringLiteral("Standard"), FavoriteSteel.Standard);
    ini.writeString(steel, QStringLiteral("Steel"), FavoriteSteel.SteelName);
    ini.writeFloat(steel, QStringLiteral("fy"), FavoriteSteel.fy);
    ini.writeFloat(steel, QStringLiteral("fu"), FavoriteSteel.fu);

    ini.writeFloat(QStringLiteral("Graphics"), QStringLiteral("koefDrawSection"), koefDrawSection);
    file.Save();
}

// Units come first, then the common options. A null aDM updates only the units system, not the
// measures.
void LoadEditorCommonSettings(TDM *aDM)
{
    LoadUnitsSettings(aDM);
    LoadCommonSettings();
}
