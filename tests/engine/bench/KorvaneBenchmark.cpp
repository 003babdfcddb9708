// Time of one effective-section call of a slender lipped channel through the
// shared library: uniform compression (both stiffeners iterated) and
// major-axis bending, EC rules.
#include <benchmark/benchmark.h>

#include "Korvane.h"

namespace {

// A slender channel: flanges of different widths, every plate reduced, both
// edge stiffeners iterated for distortional buckling.
const TGeometryFullSectionLippedChannel kSlender{20.0, 0.1, 7.0, 6.0, 2.0, 2.0, 90.0, 90.0, 0.2, 0.2, 0.2, 0.2};
constexpr double kE = 21000.0, kNu = 0.3, kFy = 35.0, kGammaM0 = 1.0, kSigma = 35.0, kTcoat = 0.0;

void UniformCompressionEC(benchmark::State &state)
{
    TGrossSectionPropertiesSingle gross;
    TEffGeometryLippedChannel geom;
    int32_t fullyEffective = 0;
    TEffSectionPropertiesSingle eff;
    for (auto _ : state) {
        LippedChannelFullEffSectionUniformCompEC(&kSlender, 1, 0, kE, kNu, kFy, kGammaM0, kSigma, kTcoat, &gross,
                                                 &geom, &fullyEffective, &eff);
        benchmark::DoNotOptimize(eff);
    }
}
BENCHMARK(UniformCompressionEC);

void MajorAxisBendingEC(benchmark::State &state)
{
    TGrossSectionPropertiesSingle gross;
    TEffGeometryLippedChannelBend geom;
    int32_t fullyEffective = 0;
    TEffSectionPropertiesSingle eff;
    for (auto _ : state) {
        LippedChannelFullEffSectionBendXEC(&kSlender, 1, 0, kE, kNu, kFy, kGammaM0, kSigma, kTcoat, &gross, &geom,
                                           &fullyEffective, &eff);
        benchmark::DoNotOptimize(eff);
    }
}
BENCHMARK(MajorAxisBendingEC);

} // namespace

BENCHMARK_MAIN();
