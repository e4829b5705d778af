// Generating and naming one compound as a task does: LavStof, LavNavn, joining
// the name and BeregnScore. Median per call over repetitions.
#include "generator/BeregnScore.h"
#include "generator/LavStof.h"
#include "naming/LavNavn.h"
#include "naming/SamletNavn.h"

#include <benchmark/benchmark.h>

namespace {

void LavOgNavngivStof(benchmark::State& state) {
    vexa::VexaAlment s;
    vexa::StartTrin(s, 12345, "");
    s.StofValg = static_cast<std::uint8_t>(state.range(0));
    s.Niveau = static_cast<std::uint8_t>(state.range(1));
    if (state.range(2) != 0)
        s.TilladteSidegrupper.fyld(true);
    for (auto _ : state) {
        vexa::LavStof(s);
        vexa::LavNavn(s);
        benchmark::DoNotOptimize(vexa::SamletNavn(s.Navn, s.Stof.Stoftype));
        benchmark::DoNotOptimize(vexa::BeregnScore(s));
        benchmark::ClobberMemory();
    }
}

} // namespace

// Start options, every class at the hardest level with all kinds, and rings.
BENCHMARK(LavOgNavngivStof)
    ->Args({2, 1, 0})
    ->Args({11, 4, 1})
    ->Args({19, 4, 1})
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
