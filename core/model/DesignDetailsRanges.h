// The accepted ranges of the Design Details factors and diameters (cm). The
// dialog checks them on OK; the manual's appendix lists them.
#pragma once

#include <array>

#include "model/InputRange.h"
#include "model/UnitsDataModule.h"

namespace DesignDetailsRange {
inline constexpr TInputRange GammaC{"dd.gammaC", "γ.c", "", 0.5, 3, true, true, nullptr, nullptr,
                                    "Condition factors γ.c. (SP 16 and SP 260 pages)",
                                    "Коэффициенты условий работы γ.c. (страницы СП 16 и СП 260)"};
inline constexpr TInputRange GammaM{"dd.gammaM", "γ.m", "", 1.0, 1.5, true, true, nullptr, nullptr,
                                    "Reliability factor for the material (SP 16 page)",
                                    "Коэффициент надёжности по материалу (страница СП 16)"};
inline constexpr TInputRange GammaM0{"dd.gammaM0", "γ.M0", "", 1.0, 1.5, true, true, nullptr, nullptr,
                                     "Partial factor of cross-sections (EC3 page)",
                                     "Частный коэффициент для сечений (страница EC3)"};
inline constexpr TInputRange GammaM1{"dd.gammaM1", "γ.M1", "", 1.0, 1.5, true, true, nullptr, nullptr,
                                     "Partial factor of members (EC3 page)", "Частный коэффициент для элементов (страница EC3)"};
inline constexpr TInputRange GammaM2{"dd.gammaM2", "γ.M2", "", 1.0, 1.5, true, true, nullptr, nullptr,
                                     "Partial factor of net sections at bolt holes (EC3 page)",
                                     "Частный коэффициент для сечений нетто у отверстий (страница EC3)"};
inline constexpr TInputRange Bolt{"dd.d", "d", "cm", 0.6, 3.0, true, true, nullptr, nullptr, "Bolt diameter",
                                  "Диаметр болта", &TDM::mCSDimensions};
inline constexpr TInputRange Hole{"dd.d0", "d.0", "cm", 0.61, 3.1, true, true, nullptr, nullptr,
                                  "Hole diameter (larger than the bolt's)", "Диаметр отверстия (больше диаметра болта)", &TDM::mCSDimensions};
inline constexpr TInputRange LimitSlenderness{"dd.lambdaU", "λ.u", "", 50, 700, true, true, nullptr, nullptr,
                                              "Favourite limit slenderness (EC3 and AISI pages)",
                                              "Предельная гибкость по умолчанию (страницы EC3 и AISI)"};
} // namespace DesignDetailsRange

// Every range the Design Details dialog checks.
inline constexpr std::array<const TInputRange *, 8> DesignDetailsRanges{
    &DesignDetailsRange::GammaC,  &DesignDetailsRange::GammaM,  &DesignDetailsRange::GammaM0,
    &DesignDetailsRange::GammaM1, &DesignDetailsRange::GammaM2, &DesignDetailsRange::Bolt,
    &DesignDetailsRange::Hole,    &DesignDetailsRange::LimitSlenderness};

namespace DesignDetailsRange {
// The thickness coefficient of the section drawings: the track bar of Design
// Details sets 1.0 to 2.0 (1 + 0.1 × its position 0..10), so it needs no
// check at OK; a stored coefficient is read within this range.
inline constexpr TInputRange DrawCoefficient{"dd.koefDrawSection", "k", "", 1.0, 2.0, true, true, nullptr, nullptr,
                                             "Thickness coefficient of the section drawings",
                                             "Коэффициент толщины на чертежах сечений"};
} // namespace DesignDetailsRange
