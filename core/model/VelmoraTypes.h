// The shared engineering vocabulary: profile types, the profile record with
// its geometry, the property records, steel grades and the typed constants
// that feed the preset lists of the dialogs. Values are in base units
// (cm, kN, kN/cm², kg/m, degrees). The engine-facing plain records live in
// Korvane.h; this header adds what only the programs need.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include <QString>

#include "Korvane.h"

// Ordinals are stored in settings files and must not change.
enum class TProfileType : std::uint8_t {
    Channel = 0,
    LippedChannelFlate = 1,
    LippedChannelRif = 2,
    SigmaProfileLip = 3,
    LippedZedFlate = 4,
    DoubleChannelFlate = 5,
    DoubleLippedChannelFlate = 6,
    DoubleLippedChannelRif = 7,
    DoubleSigmaPrfLip = 8,
    LippedChannelPLUS = 9,
    DoubleLippedChannelPLUS = 10,
    UnknownProfile = 11,
};
inline constexpr int ProfileTypeCount = 12;

// Set of profile types.
class TProfileTypes {
public:
    constexpr TProfileTypes() = default;
    constexpr TProfileTypes(std::initializer_list<TProfileType> types)
    {
        for (TProfileType t : types)
            bits_ |= bit(t);
    }
    constexpr bool contains(TProfileType t) const { return (bits_ & bit(t)) != 0; }
    constexpr void include(TProfileType t) { bits_ |= bit(t); }
    constexpr void exclude(TProfileType t) { bits_ &= ~bit(t); }
    constexpr bool operator==(const TProfileTypes &) const = default;

private:
    static constexpr std::uint16_t bit(TProfileType t) { return std::uint16_t(1u << unsigned(t)); }
    std::uint16_t bits_ = 0;
};

// One profile: current, favourite, or the one being edited.
struct TProfile {
    QString BaseName;          // section library the profile was taken from
    QString ProfileName;       // name within the library, or the name keyed in
    std::int16_t SingleDouble = 1; // 1 single, 2 double
    bool KeyInp = false;       // dimensions keyed in rather than taken from a library
    double Tcoat = 0.0;        // coating thickness, cm; tg includes it
    double S = 0.0;            // gap between the two profiles of a double section, cm
    TProfileType ProfileType = TProfileType::UnknownProfile;
    // One full-section geometry per profile type, all sharing the storage of
    // 16 reals (the largest alternative); data is that storage as an array.
    union {
        TGeometryFullSectionChannel Channel;
        TGeometryFullSectionLippedChannel LippedChannelFlate;
        TGeometryFullSectionSigma LippedChannelRif;
        TGeometryFullSectionSigma SigmaProfileLip;
        TGeometryFullSectionZed LippedZedFlate;
        TGeometryFullSectionLippedChannelPLUS LippedChannelPLUS;
        TGeometryDoubleChannel DoubleChannelFlate;
        TGeometryDoubleLippedChannel DoubleLippedChannelFlate;
        TGeometryDoubleSigmaLip DoubleLippedChannelRif;
        TGeometryDoubleSigmaLip DoubleSigmaPrfLip;
        TGeometryDoubleLippedChannelPLUS DoubleLippedChannelPLUS;
        double data[16] = {};
    };
};

// Gross section properties tagged with the profile type; UnknownProfile means
// that no properties are supplied.
struct TGrossSectionProperties {
    TProfileType ProfileType = TProfileType::UnknownProfile;
    union {
        TGrossSectionPropertiesSingle Single;
        TGrossSectionPropertiesSingleZed SingleZed;
        TGrossSectionPropertiesDouble Double;
        double data[46];
    };
    TGrossSectionProperties() : data{} {}
};

// Effective section properties; data is one real longer than the largest
// alternative, so clearing or copying data covers the whole variant part.
struct TEffSectionProperties {
    TProfileType ProfileType = TProfileType::UnknownProfile;
    union {
        TEffSectionPropertiesSingle Single;
        TEffSectionPropertiesSingleZed SingleZed;
        TEffSectionPropertiesDouble Double;
        double data[21];
    };
    TEffSectionProperties() : data{} {}
};

// One steel grade.
struct TSteel {
    QString StandardGroup; // first line of a steel-library file
    QString Standard;      // its second line
    QString SteelName;
    double fy = 0.0;       // yield strength, kN/cm²
    double fu = 0.0;       // tensile strength, kN/cm²
};

// True for the back-to-back (double) profile types.
bool IsDoubleProfile(TProfileType aType);

// Name shown in captions and reports: the keyed-in name alone, otherwise the
// profile name, one blank and the library name.
QString ProfileDisplayName(const TProfile &aProfile);

// ---------------------------------------------------------------------------
// Typed constants: the preset lists of the dialogs. Lengths in cm, stresses
// in kN/cm².
// ---------------------------------------------------------------------------

inline constexpr TProfileTypes LibraryProfileTypes{
    TProfileType::Channel,       TProfileType::LippedChannelFlate, TProfileType::LippedChannelRif,
    TProfileType::SigmaProfileLip, TProfileType::LippedZedFlate,   TProfileType::LippedChannelPLUS};

inline constexpr std::array<double, 8> TensionLimitSlenderness{150, 200, 250, 300, 350, 400, 450, 500};
inline constexpr std::array<double, 16> LimitSlendernessValues{100, 110, 120, 130, 140, 150, 160, 170,
                                                               180, 190, 200, 210, 220, 230, 240, 250};
inline constexpr std::array<double, 7> PartialFactorValues{1.0, 1.05, 1.1, 1.15, 1.2, 1.25, 1.3};
inline constexpr std::array<double, 9> RuptureFactorValues{0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1.0};
inline constexpr std::array<double, 3> GammaMValuesSP{1.025, 1.05, 1.1};
inline constexpr std::array<double, 10> ConditionFactorValues{0.75, 0.8, 0.85, 0.9, 0.95,
                                                              1.0,  1.05, 1.1, 1.15, 1.2};
inline constexpr std::array<double, 4> BucklingLengthFactorsSP{0.5, 0.7, 1.0, 2.0};
inline constexpr std::array<double, 3> BucklingLengthFactorsEC{0.5, 0.7, 1.0};
inline constexpr std::array<double, 9> EffectiveLengthFactorsAISI{0.5, 0.65, 0.7, 0.75, 0.8, 1.0, 1.2, 2.0, 2.1};
inline constexpr std::array<double, 2> NetSectionConditionFactors{1.1, 1.0};
inline constexpr std::array<double, 8> BoltDiameters{1.0, 1.2, 1.25, 1.27, 1.4, 1.6, 1.8, 2.0};
inline constexpr std::array<double, 14> HoleDiameters{1.1, 1.2, 1.3, 1.4, 1.43, 1.5, 1.6,
                                                      1.7, 1.8, 1.9, 2.0, 2.1, 2.2, 2.3};
// Bolt property classes; BoltClassARRAYindex counts from 0 over this list.
inline constexpr std::array<const char *, 7> BoltClassNames{"4.6", "4.8", "5.6", "5.8", "6.8", "8.8", "10.9"};
inline constexpr std::array<double, 7> BoltClassFub{40, 40, 50, 50, 60, 80, 100};
inline constexpr std::array<const char *, 19> LimitSlendernessTexts{
    "180 − 60·α", "120", "210 − 60·α", "220 − 40·α", "220", "200", "150", "100", "110", "130",
    "140",        "160", "170",        "180",        "190", "210", "230", "240", "250"};
inline constexpr std::array<double, 2> CmValues{0.85, 1.0};
inline constexpr std::array<double, 9> CTFValues{1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2};
inline constexpr std::array<const char *, 2> LanguageCodes{"EN", "RU"};
inline constexpr std::array<const char *, 2> LanguageNames{"English", "Русский"};
