// Generating one compound and its score value, as each "Nyt stof" does.
#include "generator/BeregnScore.h"
#include "generator/LavStof.h"

#include <benchmark/benchmark.h>

namespace {

void LavStofOgScore(benchmark::State& state) {
    vexa::VexaAlment s;
    vexa::StartTrin(s, 12345, "");
    s.StofValg = static_cast<std::uint8_t>(state.range(0));
    s.Niveau = static_cast<std::uint8_t>(state.range(1));
    if (state.range(2) != 0)
        s.TilladteSidegrupper.fyld(true);
    for (auto _ : state) {
        vexa::LavStof(s);
        benchmark::DoNotOptimize(vexa::BeregnScore(s));
        benchmark::ClobberMemory();
    }
}

} // namespace

// Start options, and the widest choice at the hardest level.
BENCHMARK(LavStofOgScore)
    ->Args({2, 1, 0})
    ->Args({11, 4, 1})
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
