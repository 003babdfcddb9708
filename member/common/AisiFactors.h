// AISI S100 safety factors (ASD) and resistance factors (LRFD, LSD) and the
// available strength they give.
#pragma once

#include <cstdint>

enum class TAisiMethod : std::uint8_t { ASD = 0, LRFD = 1, LSD = 2 };

// One limit state's factors: Ω for ASD, φ for LRFD and for LSD.
struct TAisiFactors {
    double omega;
    double phiLRFD;
    double phiLSD;
};

// The method of prASDLRFD (0 ASD, 1 LRFD, anything else LSD).
TAisiMethod AisiMethodOf(std::uint8_t aPrASDLRFD);

// The factor the method uses: Ω (ASD) or φ (LRFD, LSD).
double AisiFactor(const TAisiFactors &aFactors, TAisiMethod aMethod);

// Available strength: Rn/Ω (ASD) or φ·Rn (LRFD, LSD), in the unit of aNominal.
double AisiAvailable(double aNominal, const TAisiFactors &aFactors, TAisiMethod aMethod);
