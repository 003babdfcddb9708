// The messages of the single lipped channel's procedures, byte for byte:
// English sentence, then Russian, with the blanks and line feeds of each
// procedure.
#pragma once

#include "common/FlatLengths.h"

namespace korvane::lipped {

// The family in the flat-length message.
inline constexpr SectionFamilyName kFamilyName{"Lipped Channel", "С-профиль"};

// Warning: the shear-centre equations have a zero determinant. One blank
// between the sentences...
inline constexpr char kShearCentreWarning[] =
    "It is impossible to calculate the coordinates of the shear center of C-section. Change input data."
    " "
    "Невозможно вычислить координаты центра изгиба для С-сечения. Измените данные";
// ...two blanks in the major-axis bending procedures and in the detailed and
// EC procedures of minor-axis bending with the lips in compression.
inline constexpr char kShearCentreWarningTwoBlanks[] =
    "It is impossible to calculate the coordinates of the shear center of C-section. Change input data."
    "  "
    "Невозможно вычислить координаты центра изгиба для С-сечения. Измените данные";

// Error: Fy below 0.001, stress-driven procedures (two blanks, a line feed,
// one blank).
inline constexpr char kYieldStrengthZero[] =
    "Lipped Channel. Yield strength is equal to zero. Update input data."
    "  \n "
    "С-профиль. Вычисление характеристик эффективного сечения: Предел текучести стали равен нулю. "
    "Откорректируйте данные";
// The same in the axial-force and major-axis-moment procedures (three blanks,
// no line break).
inline constexpr char kYieldStrengthZeroForceCase[] =
    "Lipped Channel. Yield strength is equal to zero. Update input data."
    "   "
    "С-профиль. Вычисление характеристик эффективного сечения: Предел текучести стали равен нулю. "
    "Откорректируйте данные";

// Error: the design stress above Fy/γM0, EC and detailed procedures (their
// wording "exceed").
inline constexpr char kStressExceedsYieldEurocode[] =
    "Lipped Channel. The design compressive stress exceed the yield strength. Update input data."
    " \n"
    "С-профиль. Вычисление характеристик эффективного сечения: Расчётные сжимающие напряжения превышают "
    "предел текучести стали. Откорректируйте данные";
// Error: the design stress above the design resistance, SP procedures.
inline constexpr char kStressExceedsYieldSP[] =
    "Lipped Channel. The design compressive stress exceeds the yield strength. Update input data."
    " \n"
    "С-профиль. Вычисление характеристик эффективного сечения: Расчётные сжимающие напряжения превышают "
    "расчётное сопротивление стали по пределу текучести. Откорректируйте данные";

// Error: a negative reduction factor of the SP reduced-stress form.
inline constexpr char kReductionFactorNegative[] =
    "Lipped Channel. The reduction factor is less than zero. Update input data. "
    "\n"
    "С-профиль. Вычисление характеристик эффективного сечения: Коэффициент редуцирования меньше нуля. "
    "Откорректируйте данные";

} // namespace korvane::lipped
