// The detailed procedures of the back-to-back families return every gross
// and effective property of the pair through its own pointer: 14 gross
// properties, then 11 effective ones in uniform compression (no WWxupeff,
// no eeNy) or all 13 elsewhere. They are thin wrappers of the record
// procedures: the caller's values are copied into records, the record chain
// runs, and every field that has an output is copied back, so both give the
// same bits and a field the chain did not reach keeps the caller's value.
#pragma once

#include <array>
#include <cstddef>

#include "Korvane.h"

// The caller's outputs of a detailed procedure whose parameters are named as
// in KORVANE_DOUBLE_DETAILED_GROSS and KORVANE_DOUBLE_DETAILED_EFFECTIVE_*.
#define KORVANE_DOUBLE_EFFECTIVE_POINTERS_UNIFORM                                                              \
    korvane::DoubleDetailedEffectiveUniform                                                                    \
    {                                                                                                          \
        AAeff, XXceffSingl, YYceff, IIxeff, IIyeff, YYdowneff, YYupeff, iiixeff, iiiyeff, WWxdowneff, WWyeff \
    }
#define KORVANE_DOUBLE_EFFECTIVE_POINTERS_ALL                                                                  \
    korvane::DoubleDetailedEffectiveAll                                                                        \
    {                                                                                                          \
        AAeff, XXceffSingl, YYceff, IIxeff, IIyeff, YYdowneff, YYupeff, iiixeff, iiiyeff, WWxdowneff, WWxupeff, \
            WWyeff, eeNy                                                                                       \
    }
#define KORVANE_DOUBLE_GROSS_POINTERS                                                                           \
    korvane::DoubleDetailedGross                                                                               \
    {                                                                                                          \
        AAg, XXcggSingl, YYcgg, IIxg, IIyg, YYdown, YYup, iiixg, iiiyg, WWxg, WWyg, IIt, IIw, weight           \
    }

namespace korvane {

using DoubleDetailedGross = std::array<double *, 14>;
using DoubleDetailedEffectiveUniform = std::array<double *, 11>;
using DoubleDetailedEffectiveAll = std::array<double *, 13>;

namespace detail {

using DG = TGrossSectionPropertiesDouble;
using DE = TEffSectionPropertiesDouble;

inline constexpr std::array<double DG::*, 14> kDoubleGrossFields{
    &DG::AAg,   &DG::XXcggSingl, &DG::YYcgg, &DG::IIxg, &DG::IIyg, &DG::YYdown, &DG::YYup,
    &DG::iiixg, &DG::iiiyg,      &DG::WWxg,  &DG::WWyg, &DG::IIt,  &DG::IIw,    &DG::weight};

inline constexpr std::array<double DE::*, 11> kDoubleEffectiveUniformFields{
    &DE::AAeff,   &DE::XXceffSingl, &DE::YYceff,  &DE::IIxeff,     &DE::IIyeff, &DE::YYdowneff,
    &DE::YYupeff, &DE::iiixeff,     &DE::iiiyeff, &DE::WWxdowneff, &DE::WWyeff};

inline constexpr std::array<double DE::*, 13> kDoubleEffectiveAllFields{
    &DE::AAeff,   &DE::XXceffSingl, &DE::YYceff,  &DE::IIxeff,     &DE::IIyeff,   &DE::YYdowneff, &DE::YYupeff,
    &DE::iiixeff, &DE::iiiyeff,     &DE::WWxdowneff, &DE::WWxupeff, &DE::WWyeff, &DE::eeNy};

template <class Record, std::size_t N>
void copyIn(const std::array<double *, N> &outputs, const std::array<double Record::*, N> &fields, Record &record)
{
    for (std::size_t i = 0; i < N; ++i)
        record.*fields[i] = *outputs[i];
}

template <class Record, std::size_t N>
void copyOut(const Record &record, const std::array<double Record::*, N> &fields, const std::array<double *, N> &outputs)
{
    for (std::size_t i = 0; i < N; ++i)
        *outputs[i] = record.*fields[i];
}

inline const std::array<double DE::*, 11> &effectiveFields(const DoubleDetailedEffectiveUniform &)
{
    return kDoubleEffectiveUniformFields;
}
inline const std::array<double DE::*, 13> &effectiveFields(const DoubleDetailedEffectiveAll &)
{
    return kDoubleEffectiveAllFields;
}

} // namespace detail

// Runs the record chain on the caller's detailed outputs: copies in, runs,
// copies out, also when the chain ends with an arithmetic error. The record
// fields without an output (WWxupeff and eeNy in uniform compression) start
// at zero and are dropped.
template <class EffectiveOutputs, class Chain>
void runOnDoubleDetailedOutputs(const DoubleDetailedGross &grossOut, const EffectiveOutputs &effOut, Chain &&chain)
{
    TGrossSectionPropertiesDouble gross{};
    TEffSectionPropertiesDouble eff{};
    const auto &effFields = detail::effectiveFields(effOut);
    detail::copyIn(grossOut, detail::kDoubleGrossFields, gross);
    detail::copyIn(effOut, effFields, eff);
    try {
        chain(gross, eff);
    } catch (...) {
        detail::copyOut(gross, detail::kDoubleGrossFields, grossOut);
        detail::copyOut(eff, effFields, effOut);
        throw;
    }
    detail::copyOut(gross, detail::kDoubleGrossFields, grossOut);
    detail::copyOut(eff, effFields, effOut);
}

} // namespace korvane
