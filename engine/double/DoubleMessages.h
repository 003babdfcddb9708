// The messages of the double lipped channel's procedures, byte for byte:
// English sentence, then Russian, with the blanks and line feeds of each
// procedure.
#pragma once

#include "common/FlatLengths.h"

namespace korvane::doublelipped {

// The family in the flat-length message.
inline constexpr SectionFamilyName kFamilyName{"Double Lipped Channel", "Спаренный С-профиль"};

// Error: Fy below 0.001, stress-driven procedures (two blanks, a line feed,
// one blank).
inline constexpr char kYieldStrengthZero[] =
    "Double Lipped Channel. Yield strength is equal to zero. Update input data."
    "  \n "
    "Спаренный С-профиль. Вычисление характеристик эффективного сечения: Предел текучести стали равен нулю. "
    "Откорректируйте данные";
// The same in the force case (three blanks, no line break).
inline constexpr char kYieldStrengthZeroForceCase[] =
    "Double Lipped Channel. Yield strength is equal to zero. Update input data."
    "   "
    "Спаренный С-профиль. Вычисление характеристик эффективного сечения: Предел текучести стали равен нулю. "
    "Откорректируйте данные";

// Error: the design stress above Fy/γM0, EC and detailed procedures (their
// wording "exceed").
inline constexpr char kStressExceedsYieldEurocode[] =
    "Double Lipped Channel. The design compressive stress exceed the yield strength. Update input data."
    " \n"
    "Спаренный С-профиль. Вычисление характеристик эффективного сечения: Расчётные сжимающие напряжения "
    "превышают предел текучести стали. Откорректируйте данные";
// Error: the design stress above the design resistance, SP procedures.
inline constexpr char kStressExceedsYieldSP[] =
    "Double Lipped Channel. The design compressive stress exceeds the yield strength. Update input data."
    " \n"
    "Спаренный С-профиль. Вычисление характеристик эффективного сечения: Расчётные сжимающие напряжения "
    "превышают расчётное сопротивление стали по пределу текучести. Откорректируйте данные";

// Error: a negative reduction factor of the SP reduced-stress form.
inline constexpr char kReductionFactorNegative[] =
    "Double Lipped Channel. The reduction factor is less than zero. Update input data."
    " \n"
    "Спаренный С-профиль. Вычисление характеристик эффективного сечения: Коэффициент редуцирования меньше "
    "нуля. Откорректируйте данные";

// AISI procedures, line by line; the Russian lines of the first begin with a
// blank.
inline constexpr char kAisiZeroStress[] =
    "Double Lipped Channel. Calculation of the effective section properties:\n"
    "The compressive stress is equal to zero. Update input data.\n"
    " Двойной С-профиль. Вычисление характеристик эффективного сечения:\n"
    " Напряжение сжатия равно нулю. Откорректируйте данные";
// A lip deeper than the edge stiffener rule of AISI S100 Appendix 1 covers (D/w > 0.8).
inline constexpr char kAisiLipBeyondStiffenerRange[] =
    "Double Lipped Channel. Calculation of the effective section properties:\n"
    "The lip is beyond the range of the edge stiffener rule of AISI S100: D/w > 0.8 "
    "(D the overall depth of the lip, w the flat width of the flange). Update input data.\n"
    " Двойной С-профиль. Вычисление характеристик эффективного сечения:\n"
    " Отгиб вне области применения правила краевого элемента жёсткости AISI S100: D/w > 0,8 "
    "(D - полная высота отгиба, w - ширина плоской части полки). Откорректируйте данные";
inline constexpr char kAisiHolesOutsideLimits[] =
    "Data about holes along the member does not meet the requirements of the AISI Specification\n"
    "Данные об отверстиях по длине элемента не отвечают требованиям AISI Specification";
inline constexpr char kAisiHoleInput[] =
    "Input hole parameters or update input data\n"
    "Введите данные об отверстиях по длине элемента";

} // namespace korvane::doublelipped
