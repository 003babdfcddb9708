#include "files/CommonSettings.h"

#include <QCoreApplication>

#include "files/Folders.h"
#include "model/DesignDetailsRanges.h"
#include "model/NumberText.h"
#include "model/SteelStrengthRange.h"
#include "model/ProductNames.h"
#include "model/ProgramState.h"
#include "files/SettingsFile.h"

namespace {

constexpr std::uint8_t FirstDesignCode = 1;
constexpr std::uint8_t LastDesignCode = 4;
constexpr int LastBoltClassIndex = int(BoltClassNames.size()) - 1;
// The buckling-curve rules of lateral-torsional buckling: EN 1993-1-1
// 6.3.2.2 (general case) and 6.3.2.3 (rolled and equivalent welded sections).
const QString CurveGeneralCase = QStringLiteral("cl6322");
const QString CurveRolledSections = QStringLiteral("cl6323");

SettingsFile OpenCommon() { return OpenSettingsIni(GetCommonIniFileName()); }

// The language: a missing one reads as empty, and the validation then gives
// the interface language's code; a stored code that is none of the program's
// languages is not taken. The file keeps the language of the next start,
// which Program Options may have changed during the run.
bool ReadLanguage(const IniFile &aIni, const QString &aSection, const QString &aKey)
{
    const QString stored = ReadSettingText(aIni, aSection, aKey, QString());
    Lang = stored;
    ValidateLanguage(Lang);
    LangNextStart.clear();
    return Lang == stored;
}

void WriteLanguage(IniFile &aIni, const QString &aSection, const QString &aKey)
{
    aIni.writeString(aSection, aKey, SettingsLanguage());
}

// The design code, stored by its name; a name of no code gives EC3, as the
// start-up's repair of the code would.
bool ReadDesignCode(const IniFile &aIni, const QString &aSection, const QString &aKey)
{
    Norms = NormsIndex(ReadSettingText(aIni, aSection, aKey, DesignCodeName(Norms)));
    if (Norms != 0)
        return true;
    Norms = FirstDesignCode;
    return false;
}

void WriteDesignCode(IniFile &aIni, const QString &aSection, const QString &aKey)
{
    aIni.writeString(aSection, aKey, DesignCodeName(Norms));
}

// The buckling-curve rule: a text other than the two rules keeps the setting.
bool ReadCurveRule(const IniFile &aIni, const QString &aSection, const QString &aKey)
{
    const QString curve = ReadSettingText(aIni, aSection, aKey, LTbucklCurveEC);
    if (curve != CurveGeneralCase && curve != CurveRolledSections)
        return false;
    LTbucklCurveEC = curve;
    return true;
}

void WriteCurveRule(IniFile &aIni, const QString &aSection, const QString &aKey)
{
    aIni.writeString(aSection, aKey, LTbucklCurveEC);
}

// The section "Common".
constexpr SettingBinding CommonKeys[] = {
    {"Common", "Lang", SettingConversion{ReadLanguage, WriteLanguage}},
    {"Common", "UseSumatraPDF", &UseSumatraPDF},
    {"Common", "ExeSumatraPDF", &ExeSumatraPDF},
    {"Common", "ExportToHTML", &ExportToHTML},
    {"Common", "HTMLExportAllPages", &HTMLExportAllPages},
};

// The common design options.
constexpr SettingBinding DesignDetailsKeys[] = {
    {"Norms", "Norms", SettingConversion{ReadDesignCode, WriteDesignCode}},
    {"Norms", "prASDLRFD", SettingChoice{&prASDLRFD, 0, 2}},
    {"TypeOfForming", "TypeOfForming", SettingChoice{&TypeOfForming, 1, 2}},

    {"EC3", "GammaM0", &GammaM0, &DesignDetailsRange::GammaM0},
    {"EC3", "GammaM1", &GammaM1, &DesignDetailsRange::GammaM1},
    {"EC3", "GammaM2", &GammaM2, &DesignDetailsRange::GammaM2},
    {"EC3", "prFyaEC3", &prFyaEC3},
    {"EC3", "AnnexD", &AnnexD},
    {"EC3", "BoltClassARRAYindex", SettingChoice{&BoltClassARRAYindex, 0, LastBoltClassIndex}},
    {"EC3", "alphaLT_a", &alphaLT_a},
    {"EC3", "alphaLT_b", &alphaLT_b},
    {"EC3", "alphaLT_c", &alphaLT_c},
    {"EC3", "alphaLT_d", &alphaLT_d},
    {"EC3", "Lambda_LT0", &Lambda_LT0},
    {"EC3", "Beta_LT", &Beta_LT},
    {"EC3", "LTbucklCurveEC", SettingConversion{ReadCurveRule, WriteCurveRule}},
    {"EC3", "HiLTmod", &HiLTmod},
    {"EC3", "MethodBeamColumnEC", SettingChoice{&MethodBeamColumnEC, 1, 2}},

    {"AISI", "prAdd2mmToDhole", &prAdd2mmToDhole},
    {"AISI", "prBoltTwoWashers", &prBoltTwoWashers},
    {"AISI", "prFyaAISI", &prFyaAISI},

    {"SP", "GammaM", &GammaM, &DesignDetailsRange::GammaM},
    {"SP", "VersionCalcComprSP16", SettingChoice{&VersionCalcComprSP16, 1, 2}},
    {"SP", "TypeDvytavrFib", SettingChoice{&TypeDvytavrFib, 1, 2}},

    {"FavoriteSteel", "StandardGroup", &FavoriteSteel.StandardGroup},
    {"FavoriteSteel", "Standard", &FavoriteSteel.Standard},
    {"FavoriteSteel", "Steel", &FavoriteSteel.SteelName},
    {"FavoriteSteel", "fy", &FavoriteSteel.fy},
    {"FavoriteSteel", "fu", &FavoriteSteel.fu},

    {"Graphics", "koefDrawSection", &koefDrawSection, &DesignDetailsRange::DrawCoefficient},
};

// A stored favourite steel whose strengths a calculation refuses
// (SteelStrengthFault) gives the blank favourite of a fresh installation: no
// group, standard or name, fy 0 and fu 0. That blank itself means no steel
// chosen yet and stays. The strengths stored are named.
void KeepFavouriteSteelWithinRange(const IniFile &aIni, TReplacedSettings *aReplaced)
{
    const TSteel blank;
    if ((FavoriteSteel.fy == blank.fy && FavoriteSteel.fu == blank.fu) ||
        SteelStrengthFault(FavoriteSteel.fy, FavoriteSteel.fu) == TSteelStrengthFault::None)
        return;
    FavoriteSteel = blank;
    const QString section = QStringLiteral("FavoriteSteel");
    for (const auto &[key, used] : {std::pair{QStringLiteral("fy"), blank.fy}, std::pair{QStringLiteral("fu"), blank.fu}})
        if (aIni.valueExists(section, key))
            NoteReplacedSetting(aReplaced, aIni, GetCommonIniFileName(), section, key, numtext::FloatToStr(used));
}

} // namespace

std::uint8_t NormsIndex(const QString &aName)
{
    for (std::uint8_t code = FirstDesignCode; code <= LastDesignCode; ++code)
        if (DesignCodeName(code) == aName)
            return code;
    return 0;
}

TUnitsSystem UnitsSystemIndex(const QString &aName)
{
    if (aName == UnitsSystemName(std::uint8_t(TUnitsSystem::USunits)))
        return TUnitsSystem::USunits;
    return TUnitsSystem::SIunits;
}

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

void LoadUnitsSettings(TDM *aDM, TReplacedSettings *aReplaced)
{
    const SettingsFile file = OpenCommon();
    const IniFile &ini = file.Ini;
    const QString units = QStringLiteral("Units"), decPlaces = QStringLiteral("DecPlaces");
    const QString systemKey = QStringLiteral("UnitsSystem");
    const QString storedSystem = ReadSettingText(ini, units, systemKey, UnitsSystemName(std::uint8_t(UnitsSystem)));
    UnitsSystem = UnitsSystemIndex(storedSystem);
    if (storedSystem != UnitsSystemName(std::uint8_t(UnitsSystem)))
        NoteReplacedSetting(aReplaced, ini, GetCommonIniFileName(), units, systemKey,
                            UnitsSystemName(std::uint8_t(UnitsSystem)));
    if (!aDM)
        return;
    aDM->SelectUnitsSystem(UnitsSystem);
    // A unit index outside the measure's list, or decimal places outside
    // what the units dialog offers, keep the measure's setting.
    const auto readChoice = [&](const QString &section, const QString &name, int current, int low, int high) {
        const int none = low - 1;
        const int stored = ReadSettingChoice(ini, section, name, none, low, high);
        if (stored != none)
            return std::int16_t(stored);
        if (ini.valueExists(section, name))
            NoteReplacedSetting(aReplaced, ini, GetCommonIniFileName(), section, name, QString::number(current));
        return std::int16_t(current);
    };
    for (TMeasure *m : aDM->BaseMeasures()) {
        const QString name = m->objectName();
        const int lastUnit = int(m->SymbolList().size()) - 1;
        m->SetMeasureListIndex(readChoice(units, name, m->ListIndex(), 0, lastUnit));
        m->SetDecPlaces(readChoice(decPlaces, name, m->DecPlaces(), MinDecPlaces, MaxDecPlaces));
    }
}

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

void LoadCommonSettings(TReplacedSettings *aReplaced)
{
    const SettingsFile file = OpenCommon();
    ReadSettings(file.Ini, CommonKeys, aReplaced, GetCommonIniFileName());
}

void SaveCommonSettings()
{
    SettingsFile file = OpenCommon();
    WriteSettings(file.Ini, CommonKeys);
    file.Save();
}

void LoadDesignDetailsCommon(TReplacedSettings *aReplaced)
{
    const SettingsFile file = OpenCommon();
    ReadSettings(file.Ini, DesignDetailsKeys, aReplaced, GetCommonIniFileName());
    KeepFavouriteSteelWithinRange(file.Ini, aReplaced);
}

void SaveDesignDetailsCommon()
{
    SettingsFile file = OpenCommon();
    WriteSettings(file.Ini, DesignDetailsKeys);
    file.Save();
}

void LoadEditorCommonSettings(TDM *aDM)
{
    LoadUnitsSettings(aDM);
    LoadCommonSettings();
}
