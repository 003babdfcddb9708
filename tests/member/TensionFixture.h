// A back-to-back lipped channel 200×70×15×2 (cm: hg 20, bg 7, cg 1.5,
// tg 0.2, r 0.3, coating 0.004, so t = 0.196), bolts d = 1.2, holes
// d0 = 1.4, and a gross section given to the run in place of the engine's.
#pragma once

#include <gtest/gtest.h>

#include "tension/TensionCalculation.h"
#include "widgets/MessageBoxes.h"

namespace tension_test {

inline constexpr double hg = 20, tg = 0.2, bg = 7, cg = 1.5, r = 0.3, Tcoat = 0.004;
inline constexpr double t = tg - Tcoat;
inline constexpr double d = 1.2, d0 = 1.4;
// The section the engine would give (cm², cm).
inline constexpr double Ag = 13.9, iix = 7.6, iiy = 2.9, XXcggSingle = 1.9;

inline TTensionInput baseInput()
{
    TTensionInput in;
    in.ElementName = QStringLiteral("Diagonal D1");
    in.fy = 35;
    in.fu = 51;
    in.N = 200;
    in.L = 300;
    in.e1 = 4;
    in.p1 = 5;
    in.p2 = 6;
    in.b1 = 2.5;
    in.n = 3;
    in.LambdaU = 300;
    in.Connection = 2;
    in.ProfileType = TProfileType::DoubleLippedChannelFlate;
    in.SingleDouble = 2;
    in.Tcoat = Tcoat;
    in.Geometry = {hg, tg, bg, cg, r, 0.0};
    in.HasHeight = true;
    in.Height = hg;
    in.HoleDiaFar = 1.6;
    return in;
}

inline TTensionOptions baseOptions(std::uint8_t aNorms)
{
    TTensionOptions o;
    o.Norms = aNorms;
    o.Bolt = d;
    o.Hole = d0;
    return o;
}

// A section source that hands over the given section and counts its calls.
struct GivenSection {
    int calls = 0;
    TTensionSection section = [] {
        TTensionSection s;
        s.Gross.AAg = Ag;
        s.Gross.iiixg = iix;
        s.Gross.iiiyg = iiy;
        s.Gross.YYcgg = hg / 2;
        s.Eff.YYceff = hg / 2;
        s.XXcggSingle = XXcggSingle;
        return s;
    }();
    TTensionSectionSource source()
    {
        return [this](const TTensionInput &, const TTensionOptions &, TTensionSection &aOut) {
            ++calls;
            aOut = section;
            return true;
        };
    }
};

inline std::optional<TTensionResult> run(const TTensionInput &aIn, const TTensionOptions &aO)
{
    GivenSection given;
    return CalculateTension(aIn, aO, given.source());
}

} // namespace tension_test
