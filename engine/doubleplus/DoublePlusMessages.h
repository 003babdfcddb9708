// The messages of the procedures of the back-to-back channel with double-bent
// lips, byte for byte: English sentence, then Russian, with the blanks and
// line feeds of each procedure.
#pragma once

#include "common/FlatLengths.h"

namespace korvane::doubleplus {

// The family in the flat-length message.
inline constexpr SectionFamilyName kFamilyName{"Double Lipped Channel+", "Спаренный С-профиль с двойными отгибами"};

// Error: Fy below 0.001, stress-driven procedures (two blanks, a line feed,
// one blank).
inline constexpr char kYieldStrengthZero[] =
    "Double Lipped Channel+. Yield strength is equal to zero. Update input data.  \n"
    " Спаренный С-профиль с двойными отгибами. Вычисление характеристик эффективного сечения: Предел текучести "
    "стали равен нулю. Откорректируйте данные";
// The same in the force case: one line, three blanks between the languages.
inline constexpr char kYieldStrengthZeroForceCase[] =
    "Double Lipped Channel+. Yield strength is equal to zero. Update input data.   "
    "Спаренный С-профиль с двойными отгибами. Вычисление характеристик эффективного сечения: Предел текучести "
    "стали равен нулю. Откорректируйте данные";

// Error: the design stress above Fy/γM0, EC and detailed procedures ("exceed").
inline constexpr char kStressExceedsYieldEurocode[] =
    "Double Lipped Channel+. The design compressive stress exceed the yield strength. Update input data. \n"
    "Спаренный С-профиль с двойными отгибами. Вычисление характеристик эффективного сечения: Расчётные сжимающие "
    "напряжения превышают предел текучести стали. Откорректируйте данные";
// Error: the design stress above the design resistance, SP procedures ("exceeds").
inline constexpr char kStressExceedsYieldSP[] =
    "Double Lipped Channel+. The design compressive stress exceeds the yield strength. Update input data. \n"
    "Спаренный С-профиль с двойными отгибами. Вычисление характеристик эффективного сечения: Расчётные сжимающие "
    "напряжения превышают расчётное сопротивление стали по пределу текучести. Откорректируйте данные";

// Error: a negative reduction factor of the SP reduced-stress form (flanges,
// web, and a return inside the distortional iteration).
inline constexpr char kReductionFactorNegative[] =
    "Double Lipped Channel+. The reduction factor is less than zero. Update input data. \n"
    "Спаренный С-профиль с двойными отгибами. Вычисление характеристик эффективного сечения: Коэффициент "
    "редуцирования меньше нуля. Откорректируйте данные";
// The same for a return at its first reduction: two blanks after the first
// Russian word.
inline constexpr char kReductionFactorNegativeReturn[] =
    "Double Lipped Channel+. The reduction factor is less than zero. Update input data. \n"
    "Спаренный  С-профиль с двойными отгибами. Вычисление характеристик эффективного сечения: Коэффициент "
    "редуцирования меньше нуля. Откорректируйте данные";

} // namespace korvane::doubleplus
