// The column checks of each design code on the section of the run. Each
// fills its rows and report values in aResult and returns false when a
// message or an answer ends the run (the message has been shown).
#pragma once

#include <optional>

#include "column/ColumnResult.h"
#include "common/DesignStrengths.h"

struct TEngineProcedures;

struct TColumnContext {
    const TColumnInput &in;
    const TColumnOptions &o;
    const TColumnProfile &p;
    const TDesignStrengths &s;
    const TEngineProcedures &engine; // the AISI checks call the engine at the buckling stress
    double t = 0;                    // core thickness tg − Tcoat
};

bool ColumnChecksEC3(const TColumnContext &aContext, TColumnResult &aResult);
bool ColumnChecksAISI(const TColumnContext &aContext, TColumnResult &aResult);
bool ColumnChecksSP16(const TColumnContext &aContext, TColumnResult &aResult);
bool ColumnChecksSP260(const TColumnContext &aContext, TColumnResult &aResult);

// SP 16 Table 32 (SP 16 S4, SP 260 P6): λ̄x, λ̄y = λ·aLambdaFactor, φ of
// both axes as returned, the smaller one (and, with aUseFiEE, not above
// φe), α = N/(φ·Aeff·Ry·γc), λu of the selected row into "LambdaUc" with
// "LambdaMaxSP"; false (with the message) when a formula row gives a
// negative value.
bool ColumnLimitSlendernessSP(const TColumnContext &aContext, TColumnResult &aResult, int aTypeX, int aTypeY,
                              double aLambdaFactor, double aFiEE, bool aUseFiEE, double aGammaC);

// Elastic critical moment of the minor-axis moment N·eN over the length aL
// by the ECCS formula with C1 = C2 = C3 = kw = 1, zg = 0 (local values), the
// major axis as the lateral axis; a plain channel with the flange tips
// compressed (eN < 0) is not covered: its message, nothing.
std::optional<double> ColumnMcrECCS(const TColumnContext &aContext, const TColumnResult &aResult, double aL);
// Mcr of the lateral-torsional check: the entered M.cr when aEntered, else
// ColumnMcrECCS (McrComputed set); stored as McrLT. Nothing when refused.
std::optional<double> ColumnCheckMcr(const TColumnContext &aContext, TColumnResult &aResult, double aL, bool aEntered);
