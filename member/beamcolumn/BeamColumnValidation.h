// Validation of a beam-column run, in the fixed order of the calculation:
// the steel strengths (SteelStrengthFault, with their own messages), member
// length, force, then the table of the current code's page (SP 260, SP 16,
// EC3 or AISI). The first refused value shows its message and ends
// the run. Values are normalised in the record before their rule is applied
// (absolute values of moments and eccentricities), so the caller can keep
// them even when the run ends.
#pragma once

#include <vector>

#include "beamcolumn/BeamColumnInput.h"
#include "model/InputRange.h"
#include "model/UnitsDataModule.h"

// The accepted ranges of the beam-column inputs (cm, kN, kN·cm); the bounds
// named by a symbol depend on other inputs.
namespace BeamColumnRange {
inline constexpr TInputRange L{"bc.L", "L", "cm", 20, 2000, false, true, nullptr, nullptr, "Member length", "Длина элемента", &TDM::mLengths};
inline constexpr TInputRange N{"bc.N", "N", "kN", 0.1, 10000, false, true, nullptr, nullptr, "Compression force",
                               "Сжимающая сила", &TDM::mForses};
inline constexpr TInputRange M{"bc.M", "M", "kN·cm", 0, 100000, false, true, nullptr, nullptr,
                               "Moments for buckling and for strength (their size; the sign gives the direction)",
                               "Моменты для проверки устойчивости и прочности (по величине; знак задаёт направление)", &TDM::mMoments};
inline constexpr TInputRange Lcr{"bc.Lcr", "L.cr", "cm", 20, 2000, false, true, nullptr, nullptr,
                                 "Buckling lengths (L.cr,y., L.cr,z., L.cr,T., L.cr,LT.; l.ef,x., l.ef,y., l.ef,TT.)",
                                 "Расчётные длины (L.cr,y., L.cr,z., L.cr,T., L.cr,LT.; l.ef,x., l.ef,y., l.ef,TT.)", &TDM::mLengths};
inline constexpr TInputRange Factor{"bc.k", "k.y., k.z., μ.x., μ.y", "", 0.5, 3, true, true, nullptr, nullptr,
                                    "Buckling-length factors", "Коэффициенты расчётной длины"};
inline constexpr TInputRange GammaC{"bc.gammaC", "γ.c", "", 0.5, 3, true, true, nullptr, nullptr,
                                    "Condition factors (buckling, strength)",
                                    "Коэффициенты условий работы (устойчивость, прочность)"};
inline constexpr TInputRange EndFactor{"bc.kw", "k, k.w", "", 0.5, 1, true, true, nullptr, nullptr,
                                       "End-restraint factors of lateral-torsional buckling",
                                       "Коэффициенты закрепления концов при потере устойчивости плоской формы изгиба"};
inline constexpr TInputRange C1{"bc.C1", "C.1", "", 0.01, NoBound, false, true, nullptr, nullptr, "Moment factor",
                                "Коэффициент эпюры моментов"};
inline constexpr TInputRange C2{"bc.C2", "C.2., C.3", "", 0, NoBound, true, true, nullptr, nullptr,
                                "Load-level and mono-symmetry factors (C.3. of a single section)",
                                "Коэффициенты уровня нагрузки и несимметрии (C.3. для одиночного сечения)"};
inline constexpr TInputRange Mcr{"bc.Mcr", "M.cr", "kN·cm", 0, NoBound, false, true, nullptr, nullptr,
                                 "Elastic critical moment entered", "Заданный критический момент", &TDM::mMoments};
inline constexpr TInputRange PartSpacing{"bc.l1", "l.1", "cm", 5, NoBound, false, true, nullptr, "L",
                                         "Fastener spacing of the separate part",
                                         "Расстояние между соединениями отдельной ветви", &TDM::mLengths};
inline constexpr TInputRange Eccentricity{"bc.sp16.e", "e", "cm", 0, 100, false, true, nullptr, nullptr,
                                          "Eccentricity of the force (its size)", "Эксцентриситет силы (по величине)", &TDM::mCSDimensions};
inline constexpr TInputRange MomentSP16{"bc.sp16.M", "M", "kN·cm", 0, NoBound, false, true, nullptr, nullptr,
                                        "Moments (their size)", "Моменты (по величине)", &TDM::mMoments};
inline constexpr TInputRange LambdaU{"bc.lambdaU", "λ.u", "", 50, 700, true, true, nullptr, nullptr, "Limit slenderness",
                                     "Предельная гибкость"};
inline constexpr TInputRange MAisi{"bc.aisi.M", "M, M.max., M.A., M.B., M.C", "kN·cm", 0.01, 100000, false, true, nullptr, nullptr,
                                   "Required flexural strength and the moments for C.b. (their size)",
                                   "Требуемая прочность при изгибе и моменты для C.b. (по величине)", &TDM::mMoments};
inline constexpr TInputRange KAisi{"bc.aisi.K", "K.x., K.y., K.t", "", 0.3, 3, true, true, nullptr, nullptr,
                                   "Effective length factors", "Коэффициенты расчётной длины"};
inline constexpr TInputRange LAisi{"bc.aisi.L", "L.x., L.y., L.t., L.m", "cm", 20, 2000, false, true, nullptr, nullptr,
                                   "Unbraced lengths and distance between discrete restraints",
                                   "Свободные длины и расстояние между раскреплениями", &TDM::mLengths};
inline constexpr TInputRange FastenerSpacing{"bc.aisi.a", "a", "cm", 5, NoBound, false, true, nullptr, "max(L.x., L.y.)",
                                             "Fastener spacing of the built-up member",
                                             "Шаг соединений составного стержня", &TDM::mCSDimensions};
inline constexpr TInputRange Ctf{"bc.aisi.CTF", "C.TF", "", 0.2, 1, true, true, nullptr, nullptr, "End-moment factor C.TF.",
                                 "Коэффициент C.TF."};
inline constexpr TInputRange Cm{"bc.aisi.Cm", "C.m", "", 0.1, 5, true, true, nullptr, nullptr, "End-moment factor C.m.",
                                "Коэффициент C.m."};
inline constexpr TInputRange HoleDiameter{"bc.aisi.dh", "d.h", "cm", 0.61, 3.1, true, true, nullptr, nullptr,
                                          "Diameter of the web holes", "Диаметр отверстий в стенке", &TDM::mCSDimensions};
inline constexpr TInputRange HoleSpacing{"bc.aisi.s", "s", "cm", 5, NoBound, true, true, nullptr, "max(L.x., L.y.)",
                                         "Spacing of the web holes", "Шаг отверстий в стенке", &TDM::mCSDimensions};
// Inputs the checks of a code read after the section is known: each check
// applies its range when it runs. (The descriptions are in the symbol
// notation, where a point outside a number opens a subscript: the clause,
// not "Table Д.5", names the source of M1 and M2.)
inline constexpr TInputRange LefB{"bc.sp16.lefb", "l.ef,b", "cm", 0, 2000, false, true, nullptr, nullptr,
                                  "Buckling length for φ.b. (SP 16 8.4.2)",
                                  "Расчётная длина для вычисления φ.b. (СП 16, п. 8.4.2)", &TDM::mLengths};
inline constexpr TInputRange M1D5{"bc.sp16.M1", "M.1", "kN·cm", 0, NoBound, false, true, nullptr, nullptr,
                                  "End moment M.1. for m.ef. by SP 16 9.2.3 (the larger in size)",
                                  "Концевой момент M.1. для m.ef. по СП 16, п. 9.2.3 (больший по величине)", &TDM::mMoments};
inline constexpr TInputRange M2D5{"bc.sp16.M2", "M.2", "kN·cm", -NoBound, NoBound, true, true, "−M.1", "M.1",
                                  "End moment M.2. for m.ef. by SP 16 9.2.3", "Концевой момент M.2. для m.ef. по СП 16, п. 9.2.3",
                                  &TDM::mMoments};
inline constexpr TInputRange Psi{"bc.ec3.psi", "ψ", "", -1, 1, true, true, nullptr, nullptr,
                                 "End-moment ratio ψ of the moment diagram (linear)",
                                 "Отношение концевых моментов ψ эпюры моментов (линейной)"};
inline constexpr TInputRange DiagramMoment{"bc.ec3.Mx", "M(x)", "kN·cm", 0, NoBound, false, true, nullptr, nullptr,
                                           "Largest moment M(x) of the moment diagram (general case)",
                                           "Наибольший момент M(x) эпюры моментов (общий случай)", &TDM::mMoments};
inline constexpr TInputRange Deflection{"bc.ec3.delta", "δ", "cm", 0, NoBound, false, true, nullptr, nullptr,
                                        "Largest deflection δ of the member (moment diagram, general case)",
                                        "Наибольший прогиб элемента δ (эпюра моментов, общий случай)",
                                        &TDM::mCSDimensions};
} // namespace BeamColumnRange

// The ranges the beam-column checks under design code aNorms, in the order
// of the checks, after the steel strengths' (SteelStrengthRanges).
std::vector<const TInputRange *> BeamColumnInputRanges(int aNorms);

// The input a check refused and, for a range message, its range.
struct TBeamColumnRefusal {
    TBeamColumnField field = TBeamColumnField::None;
    const TInputRange *range = nullptr;
};

// True when every input of the current code's page passed. aRefused, when
// given, receives the refused input and its range (None when every input
// passed, or when the refusal concerns no single value).
bool ValidateBeamColumn(TBeamColumnInput &aInput, const TBeamColumnOptions &aOptions,
                        TBeamColumnRefusal *aRefused = nullptr);

// True for the profile types whose beam-column is calculated.
bool BeamColumnCalculated(TProfileType aType);
