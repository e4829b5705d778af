// The skeletal layout over the generator's whole space of compounds: 100,800
// tasks, 280 under each class choice, level and set of side-group kinds (the
// sample the molfile test checks). Each compound is laid out and drawn on the
// recording canvas at the 1280 x 1024 layout, timed alone. Reported: the
// median, the 99th percentile and the worst time of one compound, and the
// worst compound's name. Goals: median at most 0.5 ms; the worst bounded by
// the layout's one work budget, at most 50 ms.
#include "drawing/canvas/RecordingCanvas.h"
#include "drawing/common/Skaermtilpasning.h"
#include "drawing/skeletal/Stregformel.h"
#include "drawing/skeletal/Stregtegning.h"
#include "molfil/Stofrum.h"
#include "state/Windows1252.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace vexa;

void BM_StregformlerOverHeleRummet(benchmark::State& state) {
    const auto geometri = tegning::VaelgSkaermtilpasning(1280, 1024).geometri();
    // The compounds are posed once, outside the timing.
    std::vector<std::pair<Stofpost, std::string>> stoffer;
    test::GennemStofrummet(280, [&](const StilletOpgave& opgave, const VexaAlment& s) {
        stoffer.emplace_back(opgave.genereret, tilUtf8(s.StofNavn));
    });
    std::vector<double> tider(stoffer.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < stoffer.size(); ++i) {
            tegning::RecordingCanvas canvas;
            const auto start = std::chrono::steady_clock::now();
            const auto f = tegning::LavStregformel(stoffer[i].first);
            tegning::TegnStregformel(canvas, geometri, f,
                                     {0, 0, geometri.BilledBredde, geometri.BilledHoejde});
            const auto slut = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(canvas);
            tider[i] = std::chrono::duration<double, std::micro>(slut - start).count();
        }
    }
    std::vector<double> sorteret = tider;
    std::sort(sorteret.begin(), sorteret.end());
    const auto vaerst = std::max_element(tider.begin(), tider.end()) - tider.begin();
    state.counters["compounds"] = static_cast<double>(tider.size());
    state.counters["median_us"] = sorteret[sorteret.size() / 2];
    state.counters["p99_us"] = sorteret[sorteret.size() * 99 / 100];
    state.counters["p999_us"] = sorteret[sorteret.size() * 999 / 1000];
    state.counters["worst_us"] = sorteret.back();
    state.SetLabel("worst: " + stoffer[static_cast<std::size_t>(vaerst)].second);
}

} // namespace

BENCHMARK(BM_StregformlerOverHeleRummet)->Unit(benchmark::kMillisecond)->Iterations(1);
