// hiEC3 and hiLTEC3GenegalCase: chi of EN 1993-1-1 6.3.1.2 and 6.3.2.2.
#include "Ostrel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kTolerance = 1e-4;

// chi = 1 / (Phi + sqrt(Phi^2 - lambda_bar^2)),
// Phi = 0.5 * (1 + alpha * (lambda_bar - 0.2) + lambda_bar^2), worked by hand.
struct HandValue {
    int curve;
    double lambdaBar;
    double chi;
};

TEST(HiEC3, MatchesHandCalculationForEveryCurve)
{
    const HandValue values[] = {
        // a0, alpha 0.13
        {1, 0.5, 0.951321}, // Phi = 0.5 * (1 + 0.039 + 0.25) = 0.6445, root = sqrt(0.41538 - 0.25) = 0.406670
        {1, 1.0, 0.725344}, // Phi = 1.052, root = sqrt(1.106704 - 1) = 0.326656
        {1, 2.0, 0.232299}, // Phi = 2.617, root = sqrt(6.848689 - 4) = 1.687806
        // a, alpha 0.21
        {2, 0.5, 0.924273}, // Phi = 0.6565, root = 0.425432
        {2, 1.0, 0.665603}, // Phi = 1.084, root = 0.418397
        {2, 2.0, 0.222895}, // Phi = 2.689, root = 1.797421
        // b, alpha 0.34
        {3, 0.5, 0.884215}, // Phi = 0.676, root = 0.454946
        {3, 1.0, 0.597023}, // Phi = 1.136, root = 0.538977
        {3, 2.0, 0.209461}, // Phi = 2.806, root = 1.968155
        // c, alpha 0.49
        {4, 0.5, 0.842991}, // Phi = 0.6985, root = 0.487752
        {4, 1.0, 0.539939}, // Phi = 1.196, root = 0.656061
        {4, 2.0, 0.196184}, // Phi = 2.941, root = 2.156266
        // d, alpha 0.76
        {5, 0.5, 0.779320}, // Phi = 0.739, root = 0.544170
        {5, 1.0, 0.467091}, // Phi = 1.304, root = 0.836909
        {5, 2.0, 0.176633}, // Phi = 3.184, root = 2.477470
    };
    for (const HandValue& v : values)
        EXPECT_NEAR(hiEC3(v.curve, v.lambdaBar), v.chi, kTolerance) << v.curve << " " << v.lambdaBar;
}

TEST(HiLTEC3GenegalCase, MatchesHandCalculationForEveryCurve)
{
    // Table 6.3: curves a, b, c, d numbered 1-4 (the callers' 2 is curve b),
    // alpha_LT 0.21, 0.34, 0.49, 0.76: the same Phi and roots as above.
    const HandValue values[] = {
        {1, 0.5, 0.924273}, {1, 1.0, 0.665603}, {1, 2.0, 0.222895},
        {2, 0.5, 0.884215}, {2, 1.0, 0.597023}, {2, 2.0, 0.209461},
        {3, 0.5, 0.842991}, {3, 1.0, 0.539939}, {3, 2.0, 0.196184},
        {4, 0.5, 0.779320}, {4, 1.0, 0.467091}, {4, 2.0, 0.176633},
    };
    for (const HandValue& v : values)
        EXPECT_NEAR(hiLTEC3GenegalCase(v.curve, v.lambdaBar), v.chi, kTolerance) << v.curve << " " << v.lambdaBar;
}

TEST(Eurocode3Buckling, OneOnThePlateauAndNeverAboveOne)
{
    for (int curve = 1; curve <= 5; ++curve) {
        for (double lambdaBar : {0.0, 0.1, 0.2}) {
            EXPECT_EQ(hiEC3(curve, lambdaBar), 1.0) << curve << " " << lambdaBar;
            EXPECT_EQ(hiLTEC3GenegalCase(curve, lambdaBar), 1.0) << curve << " " << lambdaBar;
        }
        for (double lambdaBar = 0.2; lambdaBar <= 4.0; lambdaBar += 0.001) {
            ASSERT_LE(hiEC3(curve, lambdaBar), 1.0) << curve << " " << lambdaBar;
            ASSERT_LE(hiLTEC3GenegalCase(curve, lambdaBar), 1.0) << curve << " " << lambdaBar;
        }
    }
    // Just above the plateau the reduction starts: curve d at 0.25,
    // Phi = 0.5 * (1 + 0.76 * 0.05 + 0.0625) = 0.55025,
    // chi = 1 / (0.55025 + sqrt(0.302775 - 0.0625)) = 1 / (0.55025 + 0.490178) = 0.961142
    EXPECT_NEAR(hiEC3(5, 0.25), 0.961142, kTolerance);
}

TEST(Eurocode3Buckling, UnknownCurveIsCurveD)
{
    EXPECT_EQ(hiEC3(0, 1.0), hiEC3(5, 1.0));
    EXPECT_EQ(hiEC3(6, 1.0), hiEC3(5, 1.0));
    EXPECT_EQ(hiLTEC3GenegalCase(5, 1.0), hiLTEC3GenegalCase(4, 1.0));
    EXPECT_TRUE(std::isnan(hiEC3(3, std::nan(""))));
}

} // namespace
