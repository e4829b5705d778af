// "Tegn stoffet" timed. A step of the builder: one change to the molecule,
// the record and name the program gives it, its skeletal layout and drawing
// on the recording canvas, as the builder view redraws after each change.
// Judging: a drawing against its task, right and wrong ones, over generated
// tasks. Goals: a step at most 2 ms, judging at most 1 ms.
#include "drawing/canvas/RecordingCanvas.h"
#include "drawing/common/Skaermtilpasning.h"
#include "drawing/skeletal/Stregformel.h"
#include "drawing/skeletal/Stregtegning.h"
#include "molekyle/Bygger.h"
#include "molekyle/Navnegraf.h"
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
    // The step puts a group on a built 3-ethyl-2-methylheptan-4-ol and takes
    // it off again by undo, so every iteration starts alike.
    molekyle::Bygger b;
    b.start(molekyle::Byggestart::Kaede, 7);
    b.saetPaa(b.kaede()[1], Paasaetning::Methyl);
    b.saetPaa(b.kaede()[2], Paasaetning::Ethyl);
    b.saetPaa(b.kaede()[3], Paasaetning::Hydroxy);
    bool paa = true;
    int navngivne = 0;
    for (auto _ : state) {
        if (paa)
            b.saetPaa(b.kaede()[5], Paasaetning::Chlor);
        else
            b.fortryd();
        paa = !paa;
        const Grafomsaetning g = molekyle::StofAfMolekyle(b.molekyle());
        tegning::RecordingCanvas canvas;
        if (g.ok) {
            ++navngivne;
            const auto f = tegning::LavStregformel(g.stof);
            tegning::TegnStregformel(canvas, geometri, f,
                                     {0, 0, geometri.BilledBredde, geometri.BilledHoejde});
        }
        benchmark::DoNotOptimize(canvas);
    }
    // Every step's molecule has a name and a layout: none was skipped.
    state.counters["named"] = benchmark::Counter(navngivne, benchmark::Counter::kAvgIterations);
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

BENCHMARK(BM_Byggetrin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BedoemTegning)->Arg(0)->Arg(1)->ArgName("wrong")->Unit(benchmark::kMicrosecond);
