// The printed examples of the plate and edge-stiffener rules: buckling
// factors, limits, reduction factors (EN 1993-1-5 4.4 and the SP
// reduced-stress form), χd (EN 1993-1-3 5.5.3.1(7)) and the stiffener
// section (EN 1993-1-3 5.5.3.2(3)). Every expected value is the one printed
// for the example, to the digits printed.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "common/DistortionalBuckling.h"
#include "common/EdgeStiffener.h"
#include "common/PlateReduction.h"
#include "common/PlateRules.h"
#include "lipped/LippedChannelMessages.h"
#include "lipped/LippedPlates.h"

namespace korvane {
namespace {

using namespace plate;

constexpr Real kPiRef = 3.14159265358979323846L;

struct Example {
    std::string what;
    Real actual;
    Real expected;
    Real tolerance; // half a unit of the last printed digit
};

Real value(std::optional<Real> v) { return v ? *v : -999.0L; }

// One call of EdgeStiffenerProperties with the arguments of the printed
// example; the flange part's notional width B varies.
StiffenerSection printedStiffener(double B)
{
    StiffenerSection s;
    EdgeStiffenerProperties(s.As, s.Is, s.Xs, B, 2.0, 0.2, 7.0, kPiRef / 2.0L, 0.1, 0.1, 0.001, 12345.0, 0.2, 0.1,
                            0.1, s.Ys);
    return s;
}

TEST(DesignCodeExamples, PlatesAndEdgeStiffeners)
{
    const StiffenerSection wide = printedStiffener(3.0);
    const StiffenerSection floored = printedStiffener(0.1);
    const StiffenerSection noFlange = printedStiffener(0.2);

    const std::vector<Example> examples = {
        // Internal elements, EN 1993-1-5 4.4(2).
        {"ψ = 1, λp = 0.673 at the limit 0.673", rhoInternal(0.673L, 1.0L, kLambdaLimitUniform), 1.0L, 0.0L},
        {"ψ = 1, λp = 1.0", rhoInternal(1.0L, 1.0L, kLambdaLimitUniform), 0.78L, 5e-3L},
        {"limit at ψ = 1 from the formula, printed 0.67320…", lambdaLimitInternal(1.0L), 0.673205L, 5e-6L},
        {"limit at ψ = −1", lambdaLimitInternal(-1.0L), 0.8742L, 5e-5L},
        {"ψ = −1, λp = 1.0", rhoInternal(1.0L, -1.0L, lambdaLimitInternal(-1.0L)), 0.89L, 5e-3L},
        {"kσ row K4 at ψ = −1", kSigmaK4(-1.0L), 23.88L, 5e-3L},
        {"kσ row K5 at ψ = −1", kSigmaInternalByRange(-1.0L), 23.9L, 0.0L},
        {"kσ, centroid at 40 % of the flange (ψ = −2/3)", kSigmaK4(-2.0L / 3.0L), 16.35L, 5e-3L},
        {"limit at ψ = −2/3", lambdaLimitInternal(-2.0L / 3.0L), 0.849L, 5e-4L},
        {"kσ row K6 at ψ = −1.5", kSigmaK6(-1.5L), 37.375L, 5e-4L},
        {"kσ row K2 at ψ = 0.5", kSigmaInternalByRange(0.5L), 8.2L / 1.55L, 1e-15L},
        {"kσ row K3 at ψ = 0", kSigmaInternalByRange(0.0L), 7.81L, 0.0L},
        // Edge fold, EN 1993-1-3 5.5.3.2(5).
        {"lip kσ, ratio 0.35", kSigmaEdgeFold(0.35L), 0.5L, 0.0L},
        {"lip kσ, ratio 0.5", kSigmaEdgeFold(0.5L), 0.7343L, 5e-5L},
        {"lip kσ, ratio 0.6", kSigmaEdgeFold(0.6L), 0.8294L, 5e-5L},
        {"lip kσ, ratio 0.8 beyond the standard's 0.6", kSigmaEdgeFold(0.8L),
         0.5L + 0.83L * std::cbrt(0.45L * 0.45L), 1e-15L},
        {"lip ratio of a 90° lip", edgeFoldRatio(2.0L, 8.0L, kPiRef / 2.0L), 0.25L, 1e-18L},
        // Outstand element, EN 1993-1-5 4.4(2).
        {"lip, λp = 0.748", rhoOutstand(0.748L), 1.0L, 0.0L},
        {"lip, λp = 1.0", rhoOutstand(1.0L), 0.812L, 5e-4L},
        // SP reduced-stress form of EN 1993-1-5 E.2(1): the first term at
        // λp,red, the plate fully effective where λp,red is within its limit.
        // λp = 1.0, λp,red = 0.8: (0.8 − 0.22)/0.64 + 0.18·0.2/0.4 = 0.99625.
        {"SP λp = 1.0, λp,red = 0.8",
         value(acceptedReducedStressRho(reducedStressRhoInternalUncapped(1.0L, 0.8L, 1.0L, kLambdaLimitUniform))),
         0.99625L, 1e-15L},
        // λp = 1.5 at σ = fy/2, λp,red = 1.5/√2 = 1.06066: 0.74725 + 0.08787.
        {"SP λp = 1.5 at half the yield strength",
         value(reducedStressRhoInternalUncapped(1.5L, 1.5L / std::sqrt(2.0L), 1.0L, kLambdaLimitUniform)), 0.83512L,
         5e-6L},
        // At σ = fy the correction vanishes: the plain factor (1.5 − 0.22)/2.25.
        {"SP λp = λp,red = 1.5 is the plain factor",
         value(reducedStressRhoInternalUncapped(1.5L, 1.5L, 1.0L, kLambdaLimitUniform)), rhoInternal(1.5L, 1.0L,
         kLambdaLimitUniform), 1e-18L},
        {"SP λp = 0.9, λp,red = 0.5 within the limit",
         value(reducedStressRhoInternalUncapped(0.9L, 0.5L, 1.0L, kLambdaLimitUniform)), 1.0L, 0.0L},
        {"SP stocky λp = 0.3, λp,red = 0.2",
         value(reducedStressRhoInternalUncapped(0.3L, 0.2L, 1.0L, kLambdaLimitUniform)), 1.0L, 0.0L},
        {"SP λp = 0.2, λp,red = 0.1", value(reducedStressRhoInternalUncapped(0.2L, 0.1L, 1.0L, kLambdaLimitUniform)),
         1.0L, 0.0L},
        // ψ = −1: limit 0.5 + √0.14 = 0.87417; λp,red = 0.87 is within it,
        // 0.9 is not: (0.9 − 0.11)/0.81 + 0.18·0.3/0.6 = 0.97531 + 0.09.
        {"SP ψ = −1, λp,red = 0.87 within its limit",
         value(reducedStressRhoInternalUncapped(1.2L, 0.87L, -1.0L, lambdaLimitInternal(-1.0L))), 1.0L, 0.0L},
        {"SP ψ = −1, λp = 1.2, λp,red = 0.9",
         value(reducedStressRhoInternalUncapped(1.2L, 0.9L, -1.0L, lambdaLimitInternal(-1.0L))), 1.06531L, 5e-6L},
        // Lip: λp = 1.5, λp,red = 1.2: (1.2 − 0.188)/1.44 + 0.18·0.3/0.9.
        {"SP lip λp = 1.5, λp,red = 1.2",
         value(acceptedReducedStressRho(reducedStressRhoOutstandUncapped(1.5L, 1.2L))), 0.76278L, 5e-6L},
        {"SP lip λp = 1.0, λp,red = 0.7 within 0.748",
         value(reducedStressRhoOutstandUncapped(1.0L, 0.7L)), 1.0L, 0.0L},
        // χd, EN 1993-1-3 5.5.3.1(7).
        {"χd at λd = 0.65", distortional::reductionFactor(0.65L), 1.0L, 0.0L},
        {"χd at λd = 0.65005, above 1", distortional::reductionFactor(0.65005L), 1.0000139L, 5e-8L},
        {"χd at λd = 1.0", distortional::reductionFactor(1.0L), 0.747L, 5e-4L},
        {"χd at λd = 1.38", distortional::reductionFactor(1.38L), 0.47826L, 5e-6L},
        {"χd at λd = 1.379", distortional::reductionFactor(1.379L), 0.47298L, 5e-6L},
        {"tred at χd = 1.0000139 is t", distortional::reducedThickness(0.2L, 1.0000139L, 1.02L), 0.2L, 0.0L},
        {"tred at χd = 0.747", distortional::reducedThickness(0.2L, 0.747L, 1.02L), 0.1494L, 1e-15L},
        // EdgeStiffenerProperties, EN 1993-1-3 5.5.3.2(3).
        {"stiffener As", wide.As, 1.02L, 5e-3L},
        {"stiffener Xs", wide.Xs, 6.05686L, 5e-6L},
        {"stiffener Ys", wide.Ys, 0.43333L, 5e-6L},
        {"stiffener Is", wide.Is, 0.42793L, 5e-6L},
        {"floored flange part: As", floored.As, 0.460002L, 5e-7L},
        {"floored flange part: Xs", floored.Xs, 6.97826L, 5e-6L},
        {"floored flange part: Ys", floored.Ys, 0.96087L, 5e-6L},
        {"floored flange part: Is", floored.Is, 0.19290L, 5e-6L},
        {"flange part of zero length stays zero: As", noFlange.As, 0.1L + 0.36L, 1e-15L},
    };
    for (const Example &e : examples) {
        SCOPED_TRACE(e.what);
        EXPECT_NEAR(static_cast<double>(e.actual), static_cast<double>(e.expected), static_cast<double>(e.tolerance));
    }

    // The form is below zero only where λp,red exceeds λp (a design stress
    // above fy, which the input checks keep away); the plate step then ends
    // the call with the family's message. The plate: λp =
    // 0.61 (σcr = fy/0.61²) at a σcom,Ed that gives λp,red = 0.7:
    // (0.7 − 0.22)/0.49 + 0.18·(0.61 − 0.7)/0.01 = 0.98 − 1.62 < 0.
    const Real E = 21000.0L, nu = 0.3L, Fy = 24.0L, t = 0.2L, kSigma = 4.0L;
    const Real sigmaCr = Fy / (0.61L * 0.61L);
    const Real b = t * std::sqrt(kPiRef * kPiRef * kSigma * E / (12.0L * (1.0L - nu * nu) * sigmaCr));
    const PlateDesign sp{DesignRules::SP, 1, E, nu, Fy, 1.0L, sigmaCr * 0.49L};
    test::MessageCapture capture;
    EXPECT_FALSE(lipped::reduceInternalOrRefuse(sp, b, t, kSigma, 1.0L, kLambdaLimitUniform));
    ASSERT_EQ(capture.messages().size(), 1u);
    EXPECT_EQ(capture.messages()[0].text,
              std::string("Lipped Channel. The reduction factor is less than zero. Update input data. ") + "\n" +
                  "С-профиль. Вычисление характеристик эффективного сечения: Коэффициент редуцирования меньше нуля. "
                  "Откорректируйте данные");
    EXPECT_EQ(capture.messages()[0].icon, KorvaneIconError);
}

// The reduced-stress form has no value at λp = 0.6 (its divisor) once λp,red
// lies above the limit: the input is refused like a negative factor. A
// plate within its limit is fully effective whatever λp is, a zero width
// (λp = λp,red = 0) included.
TEST(DesignCodeExamples, ReducedStressFormIsRefusedWhereItHasNoValue)
{
    EXPECT_FALSE(acceptedReducedStressRho(reducedStressRhoInternalUncapped(0.6L, 0.7L, 1.0L, kLambdaLimitUniform)));
    EXPECT_FALSE(acceptedReducedStressRho(reducedStressRhoOutstandUncapped(0.6L, 0.8L)));
    EXPECT_EQ(reducedStressRhoInternalUncapped(0.6L, 0.5L, 1.0L, kLambdaLimitUniform), 1.0L);
    EXPECT_EQ(reducedStressRhoOutstandUncapped(0.6L, 0.6L), 1.0L);

    for (int32_t mode : {0, 1}) {
        const PlateDesign sp{DesignRules::SP, mode, 21000.0L, 0.3L, 24.0L, 1.0L, 20.0L};
        const auto zeroWidth = reduceInternalElement(sp, 0.0L, 0.2L, 4.0L, 1.0L, kLambdaLimitUniform);
        ASSERT_TRUE(zeroWidth);
        EXPECT_EQ(zeroWidth->lambdaP, 0.0L);
        EXPECT_EQ(zeroWidth->rho, 1.0L);
    }
}

// The Eurocode slenderness takes fy itself, not fy/γM0; at the design stress
// it is scaled by sqrt(σcom,Ed/(fy/γM0)), which is 1 when σcom,Ed = fy/γM0.
// Any StressMode but 1 acts as 0. The SP form gives the same λp.
TEST(DesignCodeExamples, PlateSlendernessByVariantAndStressMode)
{
    const Real b = 12.0L, t = 0.15L, kSigma = 4.0L;
    const PlateDesign atYield{DesignRules::Eurocode, 0, 21000.0L, 0.3L, 35.0L, 1.0L, 10.0L};
    PlateDesign withFactor = atYield;
    withFactor.GammaM0 = 1.25L;
    PlateDesign atDesignStress = withFactor;
    atDesignStress.stressMode = 1;
    atDesignStress.SigmaComEd = 35.0L / 1.25L;
    PlateDesign modeTwo = withFactor;
    modeTwo.stressMode = 2;
    PlateDesign spForm = atYield;
    spForm.rules = DesignRules::SP;

    const auto reference = reduceInternalElement(atYield, b, t, kSigma, 1.0L, kLambdaLimitUniform);
    ASSERT_TRUE(reference);
    // Hand value: λp = b/t · sqrt(12(1 − ν²)fy/(π²Ekσ)) = 80 · 0.0549… = 4.3994…
    const Real handLambda = b / t * std::sqrt(12.0L * (1.0L - 0.09L) * 35.0L / (kPiRef * kPiRef * 21000.0L * 4.0L));
    EXPECT_NEAR(static_cast<double>(reference->lambdaP), static_cast<double>(handLambda), 1e-14);
    EXPECT_NEAR(static_cast<double>(reference->rho),
                static_cast<double>((handLambda - 0.22L) / (handLambda * handLambda)), 1e-14);

    for (const PlateDesign *d : {&withFactor, &atDesignStress, &modeTwo, &spForm}) {
        const auto same = reduceInternalElement(*d, b, t, kSigma, 1.0L, kLambdaLimitUniform);
        ASSERT_TRUE(same);
        EXPECT_NEAR(static_cast<double>(same->lambdaP), static_cast<double>(reference->lambdaP), 1e-14);
        EXPECT_NEAR(static_cast<double>(same->rho), static_cast<double>(reference->rho), 1e-14);
    }

    // A zero design stress enters as 0.001: at the design stress every plate
    // becomes fully effective.
    PlateDesign tiny = atYield;
    tiny.stressMode = 1;
    tiny.SigmaComEd = 0.001L;
    EXPECT_EQ(reduceInternalElement(tiny, b, t, kSigma, 1.0L, kLambdaLimitUniform)->rho, 1.0L);
    EXPECT_EQ(reduceOutstandElement(tiny, 2.0L, t, 0.5L)->rho, 1.0L);
}

} // namespace
} // namespace korvane
