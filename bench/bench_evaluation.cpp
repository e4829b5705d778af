// Judging one answer, as each press of OK does: a right answer (normalising,
// rebuilding the name, the praise), and a wrong one that the fault analysis
// follows to its end (the back part is right, the front part is examined down
// to the character at the fault position). Goals: 2 µs and 5 µs, median.
#include "evaluation/VexaEvaluer.h"
#include "naming/LavNavn.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

/// 3-ethyl-2-methylpentan, posed as a task.
vexa::VexaAlment opgave() {
    vexa::VexaAlment s;
    vexa::StartTrin(s, 12345, "");
    vexa::Stofpost& p = s.Stof;
    p.Stoftype = vexa::Klasse::Alkan;
    p.Kaedelaengde = 5;
    p.Startforlaengelse = -1;
    p.Slutforlaengelse = -1;
    p.Pladser[2][1] = vexa::Kode::Methyl;
    p.Pladser[3][1] = vexa::Kode::Ethyl;
    p.AntalSidegrupper = 2;
    vexa::LavNavn(s);
    s.Forsoeg = 1;
    return s;
}

void Bedoem(benchmark::State& state, std::string_view svar) {
    vexa::VexaAlment s = opgave();
    vexa::TekstEtiketter etiketter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vexa::EvaluerSvar(s, etiketter, svar));
        benchmark::ClobberMemory();
    }
}

void RigtigtSvar(benchmark::State& state) {
    Bedoem(state, " 3-Ethyl-2-methylpentan ");
}
void ForkertSvar(benchmark::State& state) {
    Bedoem(state, "3-ethyl-2-methylxpentan");
}

} // namespace

BENCHMARK(RigtigtSvar)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(ForkertSvar)->Repetitions(10)->ReportAggregatesOnly(true);
