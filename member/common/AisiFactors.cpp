/*
 * Maps the stored method code to a design method, then applies that method's factor from one limit
 * state's TAisiFactors: divides by Ω for ASD and multiplies by φ otherwise.
 */
#include "common/AisiFactors.h"

TAisiMethod AisiMethodOf(std::uint8_t aPrASDLRFD)
{
    switch (aPrASDLRFD) {
    case 0: return TAisiMethod::ASD;
    case 1: return TAisiMethod::LRFD;
    default: return TAisiMethod::LSD;
    }
}

double AisiFactor(const TAisiFactors &aFactors, TAisiMethod aMethod)
{
    switch (aMethod) {
    case TAisiMethod::ASD: return aFactors.omega;
    case TAisiMethod::LRFD: return aFactors.phiLRFD;
    default: return aFactors.phiLSD;
    }
}

double AisiAvailable(double aNominal, const TAisiFactors &aFactors, TAisiMethod aMethod)
{
    // Example: Rn 100 with Ω 1.8 gives 55.6 under ASD; with φ 0.85 it gives 85 under LRFD.
    return aMethod == TAisiMethod::ASD ? aNominal / aFactors.omega : AisiFactor(aFactors, aMethod) * aNominal;
}
