// Validation of a tension run, in the fixed order of the calculation: steel
// strengths, force, length, profile, e1, p1, p2, the spacing rules of the
// design code, b1, rows, limit slenderness, the profile type that is
// calculated and the flange bolt line. The first refused value shows its
// message and ends the run; the EC3 and AISI spacing messages only inform;
// an SP 260 spacing question ends the run unless answered Yes.
#pragma once

#include <span>

#include <QString>

#include "model/InputRange.h"
#include "model/SteelStrengthRange.h"
#include "model/UnitsDataModule.h"
#include "tension/TensionInput.h"

// The accepted ranges of the tension inputs (kN/cm², kN, cm); the bounds
// named by a symbol depend on the hole, the section and the connection.
namespace TensionRange {
inline constexpr const TInputRange &Fy = SteelStrengthRange::Fy;
inline constexpr const TInputRange &Fu = SteelStrengthRange::Fu;
inline constexpr TInputRange N{"tension.N", "N", "kN", 0.1, 10000, false, true, nullptr, nullptr, "Tension force",
                               "Растягивающая сила", &TDM::mForses};
inline constexpr TInputRange L{"tension.L", "L", "cm", 20, 2000, false, true, nullptr, nullptr, "Member length",
                               "Длина элемента", &TDM::mLengths};
inline constexpr TInputRange E1{"tension.e1", "e.1", "cm", 0, 20, true, true, "d.0", nullptr,
                                "End distance (d0: the hole diameter of Design Details)",
                                "Расстояние до торца (d0 — диаметр отверстия из параметров расчёта)", &TDM::mCSDimensions};
inline constexpr TInputRange P1{"tension.p1", "p.1", "cm", 0, 20, true, true, "d.0", nullptr, "Spacing of the bolt rows",
                                "Шаг рядов болтов", &TDM::mCSDimensions};
inline constexpr TInputRange P2{"tension.p2", "p.2", "cm", 0, NoBound, true, true, "d.0", "h.g. − 2",
                                "Spacing of two bolt lines in the web (hg: the section height)",
                                "Расстояние между двумя линиями болтов в стенке (hg — высота сечения)", &TDM::mCSDimensions};
inline constexpr TInputRange P2ThreeLines{"tension.p2.three", "p.2", "cm", 0, NoBound, true, true, "d.0", "(h.g. − 2)/2",
                                          "Spacing of three bolt lines in the web",
                                          "Расстояние между тремя линиями болтов в стенке", &TDM::mCSDimensions};
inline constexpr TInputRange B1{"tension.b1", "b.1", "cm", 0, NoBound, true, true, "1", "b.g. − 1",
                                "Bolt line in the flanges from the web (bg: the flange width)",
                                "Расстояние линии болтов в полке от стенки (bg — ширина полки)", &TDM::mCSDimensions};
inline constexpr TInputRange Rows{"tension.n", "n", "", 1, 10, true, true, nullptr, nullptr, "Number of bolt rows",
                                  "Число рядов болтов"};
inline constexpr TInputRange LambdaU{"tension.lambdaU", "λ.u", "", 100, 700, true, true, nullptr, nullptr,
                                     "Limit slenderness", "Предельная гибкость"};
// The hole diameter of the openings along the member.
inline constexpr TInputRange OpeningHole{"tension.openings.d", "d", "cm", 0.6, 3.0, true, true, nullptr, nullptr,
                                         "Hole diameter of the openings along the member",
                                         "Диаметр отверстий ослабления по длине элемента", &TDM::mCSDimensions};
} // namespace TensionRange

// Every range of the table above but the steel strengths (which every task
// shares: SteelStrengthRanges, checked first), in the order the run checks
// them.
std::span<const TInputRange *const> TensionInputRanges();

// The bolt spacings the design codes bound from below: the end distance e1,
// the spacings p1 of the rows and p2 of the lines, the edge distance e2
// of the outer web bolt lines to the flanges and that of the flange bolt
// lines to the lips.
enum class TBoltSpacing { E1, P1, P2, E2, E2Flange };
// The diameter a bound is a multiple of: the hole d0 or the bolt d.
enum class TSpacingBase { Hole, Bolt };
// What a spacing below its bound does: a message that only informs, one
// that ends the run, or a question whose No ends it.
enum class TSpacingAction { Inform, Refuse, Ask };

// One minimum-spacing rule: spacing ≥ factor·base, else the action with its
// message.
struct TSpacingRule {
    TBoltSpacing spacing;
    double factor;
    TSpacingBase base;
    TSpacingAction action;
    QString (*message)();
};

// The spacing rules of design code aNorms, in the order they are checked
// (the refusals of SP 260 before its questions); SP 16 and SP 260 by the
// strength band of the steel's aFy. Empty for an unknown code.
std::span<const TSpacingRule> TensionSpacingRules(int aNorms, double aFy);

// The limit of a spacing rule as its message states it, in the unit of the
// spacing's field: "Least value: e1 = 1.5·d0 = 2.1 cm" (21 mm, 0.8268 in).
QString SpacingLimitText(const TSpacingRule &aRule, double aBound);

// True when the run may go on to the section. A refused value gives, when
// aRefused is given, the range of its input (the window focuses that field).
bool ValidateTension(const TTensionInput &aInput, const TTensionOptions &aOptions,
                     const TInputRange **aRefused = nullptr);

// True for the profile types whose tension check is calculated.
bool TensionCalculated(TProfileType aType);
