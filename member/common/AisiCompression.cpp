/*
 * Closed-form AISI compression formulas with no shared state: σt from AisiSigmaT and σex from
 * AisiSigmaE combine in AisiFeTorsionalFlexural, that Fe (or any other elastic buckling stress)
 * goes into AisiFn for the nominal stress, and AisiMonosymmetryJ gives j for the lipped channel.
 */
#include "common/AisiCompression.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double Pi2 = std::numbers::pi * std::numbers::pi;
// AISI S100 C4.1: inelastic and elastic ranges meet at λc = 1.5.
constexpr double LambdaCLimit = 1.5;
} // namespace

double AisiSigmaT(double aA, double aR0, double aE, double aG, double aJ, double aCw, double aKtLt)
{
    return (aG * aJ + Pi2 * aE * aCw / (aKtLt * aKtLt)) / (aA * aR0 * aR0);
}

double AisiSigmaE(double aE, double aSlenderness) { return Pi2 * aE / (aSlenderness * aSlenderness); }

double AisiFeTorsionalFlexural(double aSigmaEx, double aSigmaT, double aBeta)
{
    const double s = aSigmaEx + aSigmaT;
    // The smaller root of β·Fe² − (σex + σt)·Fe + σex·σt = 0, which is the lower of the two
    // coupled buckling stresses.
    return (s - std::sqrt(s * s - 4.0 * aBeta * aSigmaEx * aSigmaT)) / (2.0 * aBeta);
}

double AisiFn(double aFy, double aFe)
{
    const double lambdaC2 = aFy / aFe;
    // Comparing √(λc²) with 1.5 tests λc itself. Example: Fy 24 and Fe 48 give λc² = 0.5 and λc ≈
    // 0.707 ≤ 1.5, so Fn = 0.658^0.5·24 ≈ 19.5.
    return std::sqrt(lambdaC2) <= LambdaCLimit ? std::pow(0.658, lambdaC2) * aFy : 0.877 / lambdaC2 * aFy;
}

double AisiMonosymmetryJ(double aH, double aB, double aD, double aT, double aIy, double aXci)
{
    // x̄ is the centroid's distance from the web midline; the coordinates below put the web at −x̄
    // and the flange tips at b′ − x̄.
    const double xBar = aB * (2.0 * aD + aB) / (2.0 * aB + aH + 2.0 * aD);
    const double xw = -xBar;
    const double xf = aB - xBar;
    const double betaW = xw * aH * aH * aH * aT / 12.0 + xw * xw * xw * aH * aT;
    const double betaF = (xf * xf - xw * xw) * aT * aH * aH / 4.0 + aT / 2.0 * (std::pow(xf, 4) - std::pow(xw, 4));
    const double halfH = aH / 2.0;
    const double betaL = 2.0 * aD * aT * xf * xf * xf +
                         2.0 / 3.0 * aT * xf * (std::pow(halfH, 3) - std::pow(halfH - aD, 3));
    return (betaW + betaF + betaL) / (2.0 * aIy) - aXci;
}
