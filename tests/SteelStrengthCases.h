// Steel strengths typed into the steel frame of a window, in the unit its
// fields show, with the refusal every calculation gives them. The accepted
// strengths are fy 14–60 and fu 27–80 kN/cm² with fy below fu; their bounds
// are written out here by hand in each unit: ×10 in N/mm², ÷0.6895 in ksi
// rounded to four digits towards the inside of the range (14/0.6895 =
// 20.305 → 20.31, 60/0.6895 = 87.020 → 87.01, 27/0.6895 = 39.159 → 39.16,
// 80/0.6895 = 116.03 → 116). The refused pairs are the slips of a unit:
// 355/510 and 350/450 are N/mm² figures, 35/51 a kN/cm² figure.
#pragma once

#include <array>
#include <memory>

#include <QString>

#include "model/NumberText.h"
#include "model/UnitsDataModule.h"

namespace steel_cases {

// A unit of the steel fields.
struct SteelUnit {
    const char *name; // the unit as the messages write it
    TUnitsSystem system;
    int stressIndex; // in the stress list of the system
    double inKNcm2;  // kN/cm² of one unit
    const char *fyLow, *fyHigh, *fuLow, *fuHigh; // the bounds as written in that unit
};

inline const SteelUnit KNcm2{"kN/cm²", TUnitsSystem::SIunits, 0, 1.0, "14", "60", "27", "80"};
inline const SteelUnit Nmm2{"N/mm²", TUnitsSystem::SIunits, 1, 0.1, "140", "600", "270", "800"};
inline const SteelUnit Ksi{"ksi", TUnitsSystem::USunits, 1, 0.6895, "20.31", "87.01", "39.16", "116"};
inline const SteelUnit *const SteelUnits[] = {&KNcm2, &Nmm2, &Ksi};

// A units data module of its own, with the stresses in one unit, for the
// life of a window made after it.
class SteelUnitScope {
public:
    explicit SteelUnitScope(const SteelUnit &aUnit) : dm_(std::make_unique<TDM>()), previous_(DM)
    {
        DM = dm_.get();
        DM->SelectUnitsSystem(aUnit.system);
        DM->mStresses->SetMeasureListIndex(aUnit.stressIndex);
    }
    ~SteelUnitScope() { DM = previous_; }
    SteelUnitScope(const SteelUnitScope &) = delete;
    SteelUnitScope &operator=(const SteelUnitScope &) = delete;

private:
    std::unique_ptr<TDM> dm_;
    TDM *previous_;
};

enum class Refusal { Yield, Tensile, YieldNotBelowTensile };

// A bound as the messages write it, with the locale's decimal mark.
inline QString BoundText(const char *aBound)
{
    return QString::fromLatin1(aBound).replace(QLatin1Char('.'), numtext::DecimalSeparator());
}

// The message of a refusal with the bounds in the unit's own writing.
inline QString RefusalText(Refusal aRefusal, const SteelUnit &u)
{
    const QString unit = QString::fromUtf8(u.name);
    switch (aRefusal) {
    case Refusal::Yield:
        return QStringLiteral("Invalid range of yield strength. Numerical value of yield strength must be in the range "
                              "from %1 %3 to %2 %3")
            .arg(BoundText(u.fyLow), BoundText(u.fyHigh), unit);
    case Refusal::Tensile:
        return QStringLiteral("Invalid range of tensile strength. Numerical value of tensile strength must be in the "
                              "range from %1 %3 to %2 %3")
            .arg(BoundText(u.fuLow), BoundText(u.fuHigh), unit);
    case Refusal::YieldNotBelowTensile: return QStringLiteral("Invalid range of yield strength or tensile strength");
    }
    return {};
}

// True for the texts of the three refusals, in any unit.
inline bool IsSteelRefusal(const QString &aText)
{
    return aText.startsWith(QLatin1String("Invalid range of yield strength")) ||
           aText.startsWith(QLatin1String("Invalid range of tensile strength"));
}

// A pair typed into the fields and what refuses it; the field named is the
// one that takes the focus.
struct RefusedPair {
    const SteelUnit *unit;
    const char *fy, *fu;
    Refusal refusal;
    bool atFu; // the fu field takes the focus (else fy's)
};

inline const RefusedPair RefusedPairs[] = {
    {&KNcm2, "355", "510", Refusal::Yield, false},
    {&KNcm2, "350", "450", Refusal::Yield, false},
    {&KNcm2, "35", "510", Refusal::Tensile, true},
    {&KNcm2, "40", "40", Refusal::YieldNotBelowTensile, false},
    {&KNcm2, "0", "51", Refusal::Yield, false},
    {&Nmm2, "35", "51", Refusal::Yield, false},
    {&Nmm2, "355", "810", Refusal::Tensile, true},
    {&Ksi, "355", "510", Refusal::Yield, false},
    {&Ksi, "350", "450", Refusal::Yield, false},
    {&Ksi, "50", "120", Refusal::Tensile, true},
};

// The bounds of both ranges as a unit writes them, typed in pairs with fy
// below fu: each bound of each range once.
struct AcceptedPair {
    const char *fy, *fu;
};

inline std::array<AcceptedPair, 3> AcceptedPairs(const SteelUnit &u)
{
    return {AcceptedPair{u.fyLow, u.fuLow}, AcceptedPair{u.fyLow, u.fuHigh}, AcceptedPair{u.fyHigh, u.fuHigh}};
}

} // namespace steel_cases
