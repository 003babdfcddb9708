// Range rules of the column inputs, in the order the calculation applies
// them: the steel strengths (SteelStrengthFault, with their own messages),
// member length, force, then the table of the current code (SP260, SP16,
// EC3 or AISI), then both slenderness limits. The first rule broken gives
// its message.
#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "column/ColumnInput.h"
#include "model/InputRange.h"
#include "model/UnitsDataModule.h"

// The accepted ranges of the column inputs (cm, kN, kN·cm); the bounds named
// by a symbol depend on other inputs.
namespace ColumnRange {
inline constexpr TInputRange L{"column.L", "L", "cm", 20, 2000, false, true, nullptr, nullptr, "Member length", "Длина элемента", &TDM::mLengths};
inline constexpr TInputRange N{"column.N", "N", "kN", 0.1, 100000, false, true, nullptr, nullptr, "Compression force",
                               "Сжимающая сила", &TDM::mForses};
inline constexpr TInputRange MuSP{"column.sp.mu", "μ", "", 0.3, 3, true, true, nullptr, nullptr,
                                  "Buckling-length factors μx, μy", "Коэффициенты расчётной длины μx, μy"};
inline constexpr TInputRange MuTF{"column.sp260.muTF", "k.T", "", 0.5, 2, true, true, nullptr, nullptr,
                                  "Torsional buckling-length factor", "Коэффициент расчётной длины при кручении"};
inline constexpr TInputRange GammaC{"column.sp.gammaC", "γ.c", "", 0.5, 3, true, true, nullptr, nullptr,
                                    "Condition factors (buckling, strength)",
                                    "Коэффициенты условий работы (устойчивость, прочность)"};
inline constexpr TInputRange Mcr{"column.Mcr", "M.cr", "kN·cm", 0, NoBound, false, true, nullptr, nullptr,
                                 "Elastic critical moment entered", "Заданный критический момент", &TDM::mMoments};
inline constexpr TInputRange PartSpacing{"column.sp260.l1", "l.1", "cm", 5, NoBound, false, true, nullptr, "L",
                                         "Fastener spacing of the separate part",
                                         "Расстояние между соединениями отдельной ветви", &TDM::mLengths};
inline constexpr TInputRange PartLength{"column.sp260.lef1", "l.ef,x1., l.ef,y1", "cm", 5, 2000, false, true, nullptr, nullptr,
                                        "Buckling lengths of the separate part",
                                        "Расчётные длины отдельной ветви", &TDM::mLengths};
inline constexpr TInputRange KEC{"column.ec3.k", "k.y., k.z", "", 0.5, 3, true, true, nullptr, nullptr,
                                 "Buckling-length factors", "Коэффициенты расчётной длины"};
inline constexpr TInputRange KT{"column.ec3.kT", "k.T", "", 0.5, 2, true, true, nullptr, nullptr,
                                "Torsional buckling-length factor", "Коэффициент расчётной длины при кручении"};
inline constexpr TInputRange KAisi{"column.aisi.K", "K.x., K.y., K.t", "", 0.3, 3, true, true, nullptr, nullptr,
                                   "Effective length factors", "Коэффициенты расчётной длины"};
inline constexpr TInputRange LAisi{"column.aisi.L", "L.x., L.y., L.t., L.m", "cm", 20, 2000, false, true, nullptr, nullptr,
                                   "Unbraced lengths and distance between discrete restraints",
                                   "Свободные длины и расстояние между раскреплениями", &TDM::mLengths};
inline constexpr TInputRange FastenerSpacing{"column.aisi.a", "a", "cm", 5, NoBound, false, true, nullptr, "max(L.x., L.y.)",
                                             "Fastener spacing of the built-up member",
                                             "Шаг соединений составного стержня", &TDM::mCSDimensions};
inline constexpr TInputRange HoleDiameter{"column.aisi.dh", "d.h", "cm", 0.61, 3.1, true, true, nullptr, nullptr,
                                          "Diameter of the web holes", "Диаметр отверстий в стенке", &TDM::mCSDimensions};
inline constexpr TInputRange HoleSpacing{"column.aisi.s", "s", "cm", 5, NoBound, true, true, nullptr, "max(L.x., L.y.)",
                                         "Spacing of the web holes", "Шаг отверстий в стенке", &TDM::mCSDimensions};
inline constexpr TInputRange LambdaU{"column.lambdaU", "λ.u", "", 50, 700, true, true, nullptr, nullptr,
                                     "Limit slenderness (EC3 and AISI pages)", "Предельная гибкость (страницы EC3 и AISI)"};
} // namespace ColumnRange

// The ranges the column checks under design code aNorms, in the order of
// the checks, after the steel strengths' (SteelStrengthRanges).
std::vector<const TInputRange *> ColumnInputRanges(int aNorms);

// The input a range rule refused and its range.
struct TColumnRefusal {
    TColumnField field = TColumnField::None;
    const TInputRange *range = nullptr;
};

// The message of the first rule broken (naming the accepted range), or
// nothing. aRefused, when given, receives the refused input and its range
// (None when every rule holds).
std::optional<QString> ValidateColumnInput(const TColumnInput &aInput, const TColumnOptions &aOptions,
                                           int aSingleDouble, TColumnRefusal *aRefused = nullptr);
