// The messages of the procedures of the channel with double-bent lips, byte
// for byte: English sentence, then Russian, with the blanks and line feeds
// of each procedure.
#pragma once

#include "common/FlatLengths.h"

namespace korvane::plus {

// The family in the flat-length message.
inline constexpr SectionFamilyName kFamilyName{"Lipped Channel+", "С-профиль с двойными отгибами"};

// Warning: the shear-centre equations have a zero determinant (one line).
inline constexpr char kShearCentreWarning[] =
    "It is impossible to calculate the coordinates of the shear center of C-section. Change input data. "
    "Невозможно вычислить координаты центра изгиба для С-сечения С двойными отгибами. Измените данные";
// The same in the EC and detailed procedures of major-axis bending.
inline constexpr char kShearCentreWarningMajorAxis[] =
    "It is impossible to calculate the coordinates of the shear center of C-section. Change data entered. "
    "Невозможно вычислить координаты центра изгиба для С-сечения С двойными отгибами. Измените данные";

// Error: Fy below 0.001 (two blanks, a line feed, one blank).
inline constexpr char kYieldStrengthZero[] =
    "Lipped Channel+. Yield strength is equal to zero. Update input data.  \n"
    " С-профиль с двойными отгибами. Вычисление характеристик эффективного сечения: Предел текучести стали "
    "равен нулю. Откорректируйте данные";

// Error: Fy below 0.001 under a given major-axis moment (one line, three
// blanks).
inline constexpr char kYieldStrengthZeroMoment[] =
    "Lipped Channel+. Yield strength is equal to zero. Update input data.   "
    "С-профиль с двойными отгибами. Вычисление характеристик эффективного сечения: Предел текучести стали "
    "равен нулю. Откорректируйте данные";

// Error: the design stress above Fy/γM0, EC and detailed procedures ("exceed").
inline constexpr char kStressExceedsYieldEurocode[] =
    "Lipped Channel+. The design compressive stress exceed the yield strength. Update input data. \n"
    "С-профиль с двойными отгибами. Вычисление характеристик эффективного сечения: Расчётные сжимающие "
    "напряжения превышают предел текучести стали. Откорректируйте данные";
// Error: the design stress above the design resistance, SP procedures ("exceeds").
inline constexpr char kStressExceedsYieldSP[] =
    "Lipped Channel+. The design compressive stress exceeds the yield strength. Update input data. \n"
    "С-профиль с двойными отгибами. Вычисление характеристик эффективного сечения: Расчётные сжимающие "
    "напряжения превышают расчётное сопротивление стали по пределу текучести. Откорректируйте данные";

// Error: a negative reduction factor of the SP reduced-stress form.
inline constexpr char kReductionFactorNegative[] =
    "Lipped Channel+. The reduction factor is less than zero. Update input data. \n"
    "С-профиль с двойными отгибами. Вычисление характеристик эффективного сечения: Коэффициент "
    "редуцирования меньше нуля. Откорректируйте данные";
// The same for the flanges of minor-axis bending with the lips compressed:
// no blank after the colon.
inline constexpr char kReductionFactorNegativeFlange[] =
    "Lipped Channel+. The reduction factor is less than zero. Update input data. \n"
    "С-профиль с двойными отгибами. Вычисление характеристик эффективного сечения:Коэффициент "
    "редуцирования меньше нуля. Откорректируйте данные";

} // namespace korvane::plus
