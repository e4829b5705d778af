// Reading a name as a student writes it into its compound (goal: at most
// 20 µs a name). Names of generated tasks of one class choice at the hardest
// level with every kind allowed, read in turn; and a few student-style names
// that the reader re-routes or refuses.
#include "generator/LavStof.h"
#include "naming/LaesNavn.h"
#include "naming/LavNavn.h"
#include "naming/SamletNavn.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void LaesGenereredeNavne(benchmark::State& state) {
    vexa::VexaAlment s;
    vexa::StartTrin(s, 4321, "");
    s.StofValg = static_cast<std::uint8_t>(state.range(0));
    s.Niveau = 4;
    s.TilladteSidegrupper.fyld(true);
    std::vector<std::string> navne;
    for (int i = 0; i < 500; ++i) {
        vexa::LavStof(s);
        vexa::LavNavn(s);
        navne.push_back(vexa::SamletNavn(s.Navn, s.Stof.Stoftype).str());
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vexa::LaesNavn(navne[i]));
        i = (i + 1) % navne.size();
    }
}

void LaesElevnavne(benchmark::State& state) {
    const std::vector<std::string> navne = {
        "2-ethylpentan", "2,2-dimethylbutan-4-ol", "1-chloroheptane", "2-methyl-1-propanol",
        "chlorpropan",   "3-ethylmethylpentan",    "o-dichlorbenzen", "4-sec-butylheptan"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vexa::LaesNavn(navne[i]));
        i = (i + 1) % navne.size();
    }
}

} // namespace

// Every class choice; alkanes alone; rings (the most candidates); esters.
BENCHMARK(LaesGenereredeNavne)
    ->Arg(11)
    ->Arg(17)
    ->Arg(19)
    ->Arg(20)
    ->Arg(27)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(LaesElevnavne)->Repetitions(5)->ReportAggregatesOnly(true);
