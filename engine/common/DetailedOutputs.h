// The detailed procedures of every single-section family return every gross
// and effective property through
// its own pointer. They are thin wrappers of the record procedures: the
// caller's values are copied into records, the record chain runs, and every
// field is copied back, so both give the same bits and a field the chain
// did not reach keeps the caller's value.
#pragma once

#include <array>

#include "Korvane.h"

namespace korvane {

// The 33 gross outputs in the order of the detailed parameter lists (zz0g
// directly after XXgright).
using DetailedGross = std::array<double *, 33>;
// The 18 effective outputs in record order.
using DetailedEffective = std::array<double *, 18>;

// The caller's outputs of a detailed procedure whose parameters are named as
// in KORVANE_DETAILED_GROSS and KORVANE_DETAILED_EFFECTIVE.
#define KORVANE_DETAILED_GROSS_POINTERS                                                                         \
    korvane::DetailedGross                                                                                     \
    {                                                                                                          \
        AAg, XXcgg, YYcgg, IIxg, IIyg, YYdown, YYup, XXgleft, XXgright, zz0g, iiixg, iiiyg, WWxgdown, WWxgup,  \
            WWygleft, WWygright, IIxy, AlfaGRADUS, IImax, IImin, iiimax, iiimin, IIt, WWt, IIw, wwmax, WWw,    \
            IIp, Xci, YYci, XXci, lc, weight                                                                   \
    }
#define KORVANE_DETAILED_EFFECTIVE_POINTERS                                                                     \
    korvane::DetailedEffective                                                                                 \
    {                                                                                                          \
        AAeff, XXceff, YYceff, IIxeff, IIyeff, YYdowneff, YYupeff, XXlefteff, XXrighteff, iiixeff, iiiyeff,    \
            zz0eff, WWxdowneff, WWxupeff, WWylefteff, WWyrighteff, eeNx, eeNy                                  \
    }

void copyIn(const DetailedGross &outputs, TGrossSectionPropertiesSingle &gross);
void copyOut(const TGrossSectionPropertiesSingle &gross, const DetailedGross &outputs);
void copyIn(const DetailedEffective &outputs, TEffSectionPropertiesSingle &eff);
void copyOut(const TEffSectionPropertiesSingle &eff, const DetailedEffective &outputs);

// Runs the record chain on the caller's detailed outputs: copies in, runs,
// copies out, also when the chain ends with an arithmetic error.
template <class Chain>
void runOnDetailedOutputs(const DetailedGross &grossOut, const DetailedEffective &effOut, Chain &&chain)
{
    TGrossSectionPropertiesSingle gross;
    TEffSectionPropertiesSingle eff;
    copyIn(grossOut, gross);
    copyIn(effOut, eff);
    try {
        chain(gross, eff);
    } catch (...) {
        copyOut(gross, grossOut);
        copyOut(eff, effOut);
        throw;
    }
    copyOut(gross, grossOut);
    copyOut(eff, effOut);
}

} // namespace korvane
