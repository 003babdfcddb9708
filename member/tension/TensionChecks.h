// The tension checks of each design code on the values of the calculation.
// Each fills its rows and report values in aResult and returns false when a
// message ends the run.
#pragma once

#include "common/DesignStrengths.h"
#include "tension/TensionConnection.h"
#include "tension/TensionInput.h"
#include "tension/TensionResult.h"

struct TTensionContext {
    const TTensionInput &in;
    const TTensionOptions &o;
    TDesignStrengths s;
    double t = 0;    // core thickness tg − Tcoat
    double Ag = 0;   // gross area of the pair
    double iixg = 0, iiyg = 0; // radii of gyration of the pair
    double fya = 0;  // average yield strength (EC3, AISI)
    TConnectionAreas c;
};

bool TensionChecksEC3(const TTensionContext &aContext, TTensionResult &aResult);
bool TensionChecksAISI(const TTensionContext &aContext, TTensionResult &aResult);
bool TensionChecksSP16(const TTensionContext &aContext, TTensionResult &aResult);
bool TensionChecksSP260(const TTensionContext &aContext, TTensionResult &aResult);

// Shared by the SP codes.
// SP 16 Table 41 with SP 260: γb of one-bolt bearing from e1/d0 and p1/d0 by
// strength band of Ryn; refuses (message, false) the spacings below the
// code's minimum.
bool BearingFactorSP(double aRyn, double aE1, double aP1, double aD0, double &aGammaB);
// SP 16 formula (6) coefficient γc1 of a flange connection (SP 260 7.7.2.4).
double FlangeConnectionFactorSP(int aRows, double aE1, double aD0, double aAout, double aAnetQuarter);
// The Melnikov Institute bearing check: fills Rbp_, the two factors under the
// given names and returns the resistance of the bolts, kN.
double MelnikovBearingResistance(const TTensionContext &aContext, TTensionResult &aResult, const QString &aNameB1,
                                  const QString &aNameB2);
// Largest slenderness max(L/ix, L/iy) into aName, when the option asks.
void TensionSlenderness(const TTensionContext &aContext, TTensionResult &aResult, const QString &aName);
