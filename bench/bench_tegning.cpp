// "Tegn stoffet" timed. A step of the builder: one change to the molecule,
// its layout and the builder's picture drawn on the recording canvas, as the
// builder view redraws after each change: for a molecule a record holds
// (named, and laid out as the program lays out its compounds) and for one no
// record holds (laid out from her start), as the skeletal or the condensed
// formula the student chose (the one no record holds is skeletal either way,
// with a line saying why).
// Judging: a drawing against its task, right and wrong ones, over generated
// tasks. Goals: a step at most 2 ms, judging at most 1 ms.
#include "drawing/builder/Byggertegning.h"
#include "drawing/canvas/RecordingCanvas.h"
#include "drawing/common/Skaermtilpasning.h"
#include "molekyle/Bygger.h"
#include "molekyle/StofMolekyle.h"
#include "molekyle/Tegnedom.h"
#include "training/StilOpgave.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace vexa;
using molekyle::Paasaetning;

void BM_Byggetrin(benchmark::State& state) {
    const auto geometri = tegning::VaelgSkaermtilpasning(1366, 768).geometri();
    const tegning::Ramme ramme{0, 0, geometri.BilledBredde, geometri.BilledHoejde};
    const Formelart art = state.range(1) != 0 ? Formelart::Struktur : Formelart::Streg;
    // The step puts a group on a built 3-ethyl-2-methylheptan-4-ol (or, with
    // a second OH, a diol no record holds) and takes it off again by undo,
    // so every iteration starts alike.
    molekyle::Bygger b;
    b.start(molekyle::Byggestart::Kaede, 7);
    b.saetPaa(b.kaede()[1], Paasaetning::Methyl);
    b.saetPaa(b.kaede()[2], Paasaetning::Ethyl);
    b.saetPaa(b.kaede()[3], Paasaetning::Hydroxy);
    if (state.range(0) != 0)
        b.saetPaa(b.kaede()[5], Paasaetning::Hydroxy);
    bool paa = true;
    for (auto _ : state) {
        if (paa)
            b.saetPaa(b.kaede()[4], Paasaetning::Chlor);
        else
            b.fortryd();
        paa = !paa;
        tegning::RecordingCanvas canvas;
        const tegning::Byggerbillede billede =
            tegning::PlacerBygger(canvas, geometri, b, ramme, art);
        tegning::TegnBygger(canvas, geometri, b, billede, molekyle::Markering::atom(b.kaede()[4]));
        benchmark::DoNotOptimize(canvas);
    }
}

void BM_BedoemTegning(benchmark::State& state) {
    // Generated tasks of every class, each judged against its own molecule
    // and against the next task's (a wrong drawing, which also gets its hint
    // and name).
    std::vector<std::pair<Stofpost, molekyle::Molekyle>> opgaver;
    VexaAlment s;
    StartTrin(s, 7, "");
    s.StofValg = 0;
    s.Niveau = 4;
    for (int kode = 1; kode <= 13; ++kode)
        s.TilladteSidegrupper[kode] = true;
    for (int i = 0; i < 200; ++i) {
        const StilletOpgave o = StilOpgave(s);
        opgaver.emplace_back(o.genereret, molekyle::MolekyleAf(o.genereret).molekyle);
    }
    const bool forkert = state.range(0) != 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& opgave = opgaver[i % opgaver.size()];
        const auto& tegnet = forkert ? opgaver[(i + 1) % opgaver.size()].second : opgave.second;
        benchmark::DoNotOptimize(molekyle::BedoemTegning(opgave.first, tegnet));
        ++i;
    }
}

} // namespace

BENCHMARK(BM_Byggetrin)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"unnamed", "condensed"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BedoemTegning)->Arg(0)->Arg(1)->ArgName("wrong")->Unit(benchmark::kMicrosecond);
