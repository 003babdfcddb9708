// The messages of the AISI procedures of the single lipped channel, byte for
// byte: the English lines, then the Russian lines, one line feed between
// lines.
#pragma once

namespace korvane::lipped {

// Warning: the shear-centre equations have a zero determinant.
inline constexpr char kAisiShearCentreWarning[] =
    "It is impossible to calculate the coordinates of the shear center of C-section. Change input data. \n"
    "Невозможно вычислить координаты центра изгиба для С-сечения. Измените данные";

// Error: |F| below 0.001.
inline constexpr char kAisiZeroStress[] =
    "Lipped Channel. Calculation of the effective section properties:\n"
    "The compressive stress is equal to zero. Update input data.\n"
    " С-профиль. Вычисление характеристик эффективного сечения:\n"
    " Напряжение сжатия равно нулю. Откорректируйте данные";

// Error: a lip of a flange with an edge stiffener deeper than the edge
// stiffener rule of AISI S100 Appendix 1 covers (D/w > 0.8).
inline constexpr char kAisiLipBeyondStiffenerRange[] =
    "Lipped Channel. Calculation of the effective section properties:\n"
    "The lip is beyond the range of the edge stiffener rule of AISI S100: D/w > 0.8 "
    "(D the overall depth of the lip, w the flat width of the flange). Update input data.\n"
    " С-профиль. Вычисление характеристик эффективного сечения:\n"
    " Отгиб вне области применения правила краевого элемента жёсткости AISI S100: D/w > 0,8 "
    "(D - полная высота отгиба, w - ширина плоской части полки). Откорректируйте данные";

// Error: holes outside the limits of the clause (uniform compression, major-axis bending).
inline constexpr char kAisiHolesOutsideLimits[] =
    "Data about holes along the member does not meet the requirements of the AISI Specification\n"
    "Данные об отверстиях по длине элемента не отвечают требованиям AISI Specification";

// Error: circular holes outside the limits, minor-axis bending with the web compressed.
inline constexpr char kAisiHolesIncorrect[] =
    "Incorrect data about the holes along the member\n"
    "Данные об отверстиях по длине элемента не отвечают требованиям AISI Specification";

// Error: a hole type that is neither circular nor non-circular.
inline constexpr char kAisiHoleInput[] =
    "Input hole parameters or update input data\n"
    "Введите данные об отверстиях по длине элемента";

} // namespace korvane::lipped
