/*
 * Copies the caller's detailed output values into the single-section gross and effective records
 * and back, using tables of member pointers that pair index for index with the pointer arrays.
 * copyIn fills a record before a run and copyOut writes it back afterwards, so a copy in followed
 * by a copy out leaves every value unchanged.
 */
#include "DetailedOutputs.h"

namespace korvane {
namespace {

using G = TGrossSectionPropertiesSingle;
using F = TEffSectionPropertiesSingle;

// The record field behind each detailed output, in the detailed order.
constexpr std::array<double G::*, 33> kGrossFields{
    &G::AAg,      &G::XXcgg,     &G::YYcgg,  &G::IIxg,       &G::IIyg,   &G::YYdown, &G::YYup,
    &G::XXgleft,  &G::XXgright,  &G::zz0g,   &G::iiixg,      &G::iiiyg,  &G::WWxgdown,
    &G::WWxgup,   &G::WWygleft,  &G::WWygright, &G::IIxy,    &G::AlfaGRADUS, &G::IImax,
    &G::IImin,    &G::iiimax,    &G::iiimin, &G::IIt,        &G::WWt,    &G::IIw,    &G::wwmax,
    &G::WWw,      &G::IIp,       &G::Xci,    &G::YYci,       &G::XXci,   &G::lc,     &G::weight};

// This order must match KORVANE_DETAILED_EFFECTIVE_POINTERS entry for entry; a swapped pair would
// send each value to the other's field.
constexpr std::array<double F::*, 18> kEffectiveFields{
    &F::AAeff,   &F::XXceff,     &F::YYceff,     &F::IIxeff,  &F::IIyeff,   &F::YYdowneff,
    &F::YYupeff, &F::XXlefteff,  &F::XXrighteff, &F::iiixeff, &F::iiiyeff,  &F::zz0eff,
    &F::WWxdowneff, &F::WWxupeff, &F::WWylefteff, &F::WWyrighteff, &F::eeNx, &F::eeNy};

template <class Record, std::size_t N>
void copyFrom(const std::array<double *, N> &outputs, const std::array<double Record::*, N> &fields, Record &record)
{
    // Dereferences each of the N pointers, so every output must point to a writable double.
    for (std::size_t i = 0; i < N; ++i)
        record.*fields[i] = *outputs[i];
}

template <class Record, std::size_t N>
void copyTo(const Record &record, const std::array<double Record::*, N> &fields, const std::array<double *, N> &outputs)
{
    for (std::size_t i = 0; i < N; ++i)
        *outputs[i] = record.*fields[i];
}

} // namespace

// The gross table is sized to DetailedGross, so a field table of another length would fail to
// compile rather than copy partly.
void copyIn(const DetailedGross &outputs, TGrossSectionPropertiesSingle &gross) { copyFrom(outputs, kGrossFields, gross); }
void copyOut(const TGrossSectionPropertiesSingle &gross, const DetailedGross &outputs) { copyTo(gross, kGrossFields, outputs); }
void copyIn(const DetailedEffective &outputs, TEffSectionPropertiesSingle &eff) { copyFrom(outputs, kEffectiveFields, eff); }
void copyOut(const TEffSectionPropertiesSingle &eff, const DetailedEffective &outputs) { copyTo(eff, kEffectiveFields, outputs); }

} // namespace korvane
