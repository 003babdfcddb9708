#include "files/ProgramSettings.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <QRegularExpression>
#include <QStringList>

#include "files/CommonSettings.h"
#include "files/Folders.h"
#include "model/DesignDetailsRanges.h"
#include "model/DimensionRules.h"
#include "model/NumberText.h"
#include "model/ProgramState.h"
#include "files/SettingsFile.h"

namespace {

// The geometry part of a profile: 16 reals.
constexpr int GeometryReals = int(sizeof(TProfile::data) / sizeof(double));
constexpr int LastProfileType = ProfileTypeCount - 1;

// The favourite profile's geometry reals, stored for library profiles too,
// so that the favourite comes back with its dimensions even when its library
// has changed. A missing list reads as zeros.
bool ReadProfileData(const IniFile &aIni, const QString &aSection, const QString &aKey)
{
    TextToFloatArray(ReadSettingText(aIni, aSection, aKey, QString()), FavoriteProfile.data, GeometryReals - 1);
    return true;
}

void WriteProfileData(IniFile &aIni, const QString &aSection, const QString &aKey)
{
    QString data;
    FloatArrayToText(FavoriteProfile.data, GeometryReals, data);
    aIni.writeString(aSection, aKey, data);
}

// The keys of the program file.
constexpr SettingBinding ProgramKeys[] = {
    {"FavoriteProfile", "Type", SettingChoice{&FavoriteProfile.ProfileType, 0, LastProfileType}},
    {"FavoriteProfile", "BaseName", &FavoriteProfile.BaseName},
    {"FavoriteProfile", "ProfileName", &FavoriteProfile.ProfileName},
    {"FavoriteProfile", "Tcoat", &FavoriteProfile.Tcoat},
    {"FavoriteProfile", "S", &FavoriteProfile.S},
    {"FavoriteProfile", "KeyInp", &FavoriteProfile.KeyInp},
    {"FavoriteProfile", "Data", SettingConversion{ReadProfileData, WriteProfileData}},

    {"General", "KulakAndWu", &KulakAndWu},
    {"General", "Pan", &Pan},
    {"General", "TechAndGilbert", &TechAndGilbert},
    {"General", "KulakAndWuFactor_0", &KulakAndWuFactor_0},
    {"General", "KulakAndWuFactor_1", &KulakAndWuFactor_1},
    {"General", "PanFactor", &PanFactor},
    {"General", "TechAndGilbertFactor", &TechAndGilbertFactor},
    {"General", "SlendernessLimCheck", &SlendernessLimCheck},

    {"Diameters", "Bolt", &Bolt, &DesignDetailsRange::Bolt},
    // The diameter as entered; the working one is derived from it.
    {"Diameters", "Hole", &HoleEntered, &DesignDetailsRange::Hole},

    {"SP", "BearingMelnikovInst", &BearingMelnikovInst},
    {"SP", "prCalcTensionFormula_6", &prCalcTensionFormula_6},
    {"SP", "GammaCc", &GammaCc, &DesignDetailsRange::GammaC},
    {"SP", "GammaCten", &GammaCten, &DesignDetailsRange::GammaC},
    {"SP", "GammaCcomFavor", &GammaCcomFavor, &DesignDetailsRange::GammaC},

    {"SP260", "GammaCsp260comFavor", &GammaCsp260comFavor, &DesignDetailsRange::GammaC},
    {"SP260", "GammaCsp260strengthFavor", &GammaCsp260strengthFavor, &DesignDetailsRange::GammaC},
    {"SP260", "DetermMcrSP260", SettingChoice{&DetermMcrSP260, 1, 2}},
    {"SP260", "DetermMcrSP260_One", SettingChoice{&DetermMcrSP260_One, 1, 2}},
    {"SP260", "prInpBucklLehgthFactorSP260", SettingChoice{&prInpBucklLehgthFactorSP260, 1, 2}},
    {"SP260", "prPerformCheckStrengthNetSectionSP260", &prPerformCheckStrengthNetSectionSP260},
    {"SP260", "GammaCc260", &GammaCc260, &DesignDetailsRange::GammaC},
    {"SP260", "prCheckBucklingBeamColumnSP260", SettingChoice{&prCheckBucklingBeamColumnSP260, 1, 3}},
    {"SP260", "prCalcTensionSP260_7_7_2_4", &prCalcTensionSP260_7_7_2_4},
    {"SP260", "BearingMelnikovInstSP260", &BearingMelnikovInstSP260},

    {"EC3", "prPerformCheckStrengthNetSectionEC", &prPerformCheckStrengthNetSectionEC},
    {"EC3", "LambdaUcECfavor", &LambdaUcECfavor, &DesignDetailsRange::LimitSlenderness},
    {"EC3", "DetermMcr", SettingChoice{&DetermMcr, 1, 2}},
    {"EC3", "prInpBucklLehgthFactor", SettingChoice{&prInpBucklLehgthFactor, 1, 2}},
    {"EC3", "prCheckBucklingBeamColumnEC", SettingChoice{&prCheckBucklingBeamColumnEC, 1, 3}},

    {"AISI", "prPerformCheckStrengthNetSectionAISI", &prPerformCheckStrengthNetSectionAISI},
    {"AISI", "LambdaUcAISIfavor", &LambdaUcAISIfavor, &DesignDetailsRange::LimitSlenderness},
    {"AISI", "prMethodFe", SettingChoice{&prMethodFe, 1, 2}},
};

// The keys of the favourite profile: the first entries of ProgramKeys.
constexpr std::size_t FavoriteProfileKeyCount = 7;
static_assert(std::string_view(ProgramKeys[FavoriteProfileKeyCount - 1].key) == "Data" &&
              std::string_view(ProgramKeys[FavoriteProfileKeyCount].section) != "FavoriteProfile");
const QString FavoriteProfileSection = QStringLiteral("FavoriteProfile");

// A stored number that is no finite number (the binding has then kept the
// setting's value).
bool StoredNumberRefused(const IniFile &aIni, const QString &aKey)
{
    double value = 0.0;
    return aIni.valueExists(FavoriteProfileSection, aKey) &&
           !(numtext::StrToFloatAnySep(ReadSettingText(aIni, FavoriteProfileSection, aKey, QString()), value) &&
             std::isfinite(value));
}

// The favourite profile through the rules the profile selection dialog
// applies at OK (CheckStoredProfileRules): its type's dimension rules, flat
// lengths and lip reach, the coating 0..0.02 cm and the gap. A favourite that
// breaks one of them, or whose type, coating or gap is stored unreadable, is
// replaced by the blank favourite of a fresh installation (no profile
// chosen); the stored keys that broke a rule are named with the blank's
// values. The blank favourite itself (UnknownProfile) has no dimension rules.
// A file without a stored favourite leaves the favourite as it is.
void KeepFavouriteProfileWithinRules(const IniFile &aIni, TReplacedSettings *aReplaced)
{
    if (!aIni.sectionExists(FavoriteProfileSection))
        return;
    const TProfileRuleFailures failures = CheckStoredProfileRules(FavoriteProfile);
    const QString type = QStringLiteral("Type"), tcoat = QStringLiteral("Tcoat"), gap = QStringLiteral("S"),
                  data = QStringLiteral("Data");
    QStringList refused;
    if (aIni.valueExists(FavoriteProfileSection, type) &&
        ReadSettingChoice(aIni, FavoriteProfileSection, type, -1, 0, LastProfileType) < 0)
        refused << type;
    if (failures.coating || StoredNumberRefused(aIni, tcoat))
        refused << tcoat;
    if (failures.gap || StoredNumberRefused(aIni, gap))
        refused << gap;
    if (!failures.dimensions.empty())
        refused << data;
    if (refused.isEmpty())
        return;
    FavoriteProfile = TProfile{};
    // The blank's values, written as the file would hold them.
    IniFile blank;
    WriteSettings(blank, std::span<const SettingBinding>(ProgramKeys, FavoriteProfileKeyCount));
    for (const QString &key : refused)
        NoteReplacedSetting(aReplaced, aIni, GetIniFileName(), FavoriteProfileSection, key,
                            blank.readString(FavoriteProfileSection, key, QString()));
}

} // namespace

void FloatArrayToText(const double *aValues, int aCount, QString &aText)
{
    for (int i = 0; i < aCount; ++i)
        aText += numtext::FloatToStr(aValues[i]) + QLatin1Char(' ');
}

void TextToFloatArray(const QString &aText, double *aValues, int aHigh)
{
    // One token per value, either decimal separator, so a list written under
    // a ',' locale reads under a '.' locale and the other way about; a token
    // that is no number costs only its own value.
    std::fill(aValues, aValues + aHigh + 1, 0.0);
    const QStringList tokens = aText.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (int i = 0; i <= aHigh && i < tokens.size(); ++i) {
        double value = 0.0;
        if (numtext::StrToFloatAnySep(tokens[i], value))
            aValues[i] = value;
    }
}

void LoadProgramSettings(TReplacedSettings *aReplaced)
{
    LoadDesignDetailsCommon(aReplaced);
    const SettingsFile file = OpenSettingsIni(GetIniFileName());
    const double bolt = Bolt, hole = HoleEntered;
    ReadSettings(file.Ini, ProgramKeys, aReplaced, GetIniFileName());
    // Design Details takes a hole larger than the bolt only: a stored pair
    // that is not keeps both diameters as they were.
    if (Bolt >= HoleEntered && bolt < hole) {
        const QString section = QStringLiteral("Diameters");
        for (const auto &[key, kept] : {std::pair{QStringLiteral("Bolt"), bolt}, std::pair{QStringLiteral("Hole"), hole}})
            NoteReplacedSetting(aReplaced, file.Ini, GetIniFileName(), section, key, numtext::FloatToStr(kept));
        Bolt = bolt;
        HoleEntered = hole;
    }
    KeepFavouriteProfileWithinRules(file.Ini, aReplaced);
    // Not stored: a double profile is known by its type.
    FavoriteProfile.SingleDouble = IsDoubleProfile(FavoriteProfile.ProfileType) ? 2 : 1;
}

void SaveProgramSettings()
{
    SaveDesignDetailsCommon();
    SettingsFile file = OpenSettingsIni(GetIniFileName());
    WriteSettings(file.Ini, ProgramKeys);
    file.Save();
    HoleDiaFar = HoleEntered;
}
