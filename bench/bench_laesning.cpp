// Reading a name as a student writes it into its compound (goal: at most
// 20 µs a name), the worked solution of a compound and the comparison of a
// wrong answer with the task (goal: at most 1 ms each). Names of generated
// tasks of one class choice at the hardest level with every kind allowed, read in turn; and a few
// student-style names that the reader re-routes or refuses.
#include "drawing/canvas/RecordingCanvas.h"
#include "drawing/common/Skaermtilpasning.h"
#include "drawing/feedback/DitNavnbillede.h"
#include "drawing/skeletal/Atomafbildning.h"
#include "drawing/skeletal/Loesningstegning.h"
#include "drawing/skeletal/Stregformel.h"
#include "drawing/skeletal/Streglinje.h"
#include "evaluation/DitNavn.h"
#include "generator/LavStof.h"
#include "naming/LaesNavn.h"
#include "naming/LavNavn.h"
#include "naming/Loesning.h"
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

namespace {

// The worked solution of a generated compound: the name builder's decisions,
// the steps and their atoms mapped onto the drawn skeletal formula.
void LavLoesningPaaTegningen(benchmark::State& state) {
    vexa::VexaAlment s;
    vexa::StartTrin(s, 777, "");
    s.StofValg = static_cast<std::uint8_t>(state.range(0));
    s.Niveau = 4;
    s.TilladteSidegrupper.fyld(true);
    std::vector<vexa::Stofpost> stoffer;
    for (int i = 0; i < 200; ++i) {
        vexa::LavStof(s);
        stoffer.push_back(s.Stof);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const vexa::Stofpost& stof = stoffer[i];
        const vexa::Loesning l = vexa::tegning::LoesningPaaTegningen(stof, vexa::Formelart::Streg);
        const auto f = vexa::tegning::LavStregformel(stof);
        std::vector<int> kaede(l.graf.kaedeatom.begin() + 1, l.graf.kaedeatom.end());
        benchmark::DoNotOptimize(
            vexa::tegning::Atomafbildning(l.graf.graf, kaede, f, vexa::tegning::Streglinje(f)));
        i = (i + 1) % stoffer.size();
    }
}

} // namespace

BENCHMARK(LavLoesningPaaTegningen)
    ->Arg(11)
    ->Arg(19)
    ->Arg(27)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

namespace {

// "Sådan findes navnet" opened: the worked solution, where all its steps
// draw (the page cuts its picture to that), and its first step drawn.
void AabnLoesningen(benchmark::State& state) {
    vexa::VexaAlment s;
    vexa::StartTrin(s, 778, "");
    s.StofValg = static_cast<std::uint8_t>(state.range(0));
    s.Niveau = 4;
    s.TilladteSidegrupper.fyld(true);
    std::vector<vexa::Stofpost> stoffer;
    for (int i = 0; i < 200; ++i) {
        vexa::LavStof(s);
        stoffer.push_back(s.Stof);
    }
    const vexa::tegning::Geometri g = vexa::tegning::VaelgSkaermtilpasning(1366, 768).geometri();
    const vexa::tegning::Ramme ramme{8, 8, g.BilledBredde - 8, g.BilledHoejde - 8};
    std::size_t i = 0;
    for (auto _ : state) {
        const vexa::Stofpost& stof = stoffer[i];
        const vexa::Loesning l = vexa::tegning::LoesningPaaTegningen(stof, vexa::Formelart::Streg);
        vexa::tegning::RecordingCanvas c;
        benchmark::DoNotOptimize(vexa::tegning::Loesningsudsnit(c, g, stof, l, ramme));
        vexa::tegning::TegnLoesningstrin(c, g, stof, l, 0, ramme);
        benchmark::DoNotOptimize(c);
        i = (i + 1) % stoffer.size();
    }
}

} // namespace

BENCHMARK(AabnLoesningen)->Arg(11)->Arg(19)->Arg(27)->Repetitions(5)->ReportAggregatesOnly(true);

namespace {

// "Dit navn betegner": a wrong answer read and compared with the task.
void SammenlignForkertSvar(benchmark::State& state) {
    const std::vector<std::pair<std::string, std::string>> par = {
        {"2-ethylpentan", "4-methylhexan"},
        {"2-brombutan", "1-brombutan"},
        {"1,2-dimethylcyclohexan", "1,3-dimethylcyclohexan"},
        {"butan-2-ol", "butan-2-on"},
        {"3-ethyl-2-methylpentan", "2-methyl-3-ethylpentan"}};
    std::vector<std::pair<vexa::Stofpost, std::string>> opgaver;
    for (const auto& [opgave, svar] : par)
        opgaver.push_back({vexa::LaesNavn(opgave).stof, svar});
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vexa::SammenlignSvar(opgaver[i].first, opgaver[i].second));
        i = (i + 1) % opgaver.size();
    }
}

} // namespace

BENCHMARK(SammenlignForkertSvar)->Repetitions(5)->ReportAggregatesOnly(true);

namespace {

// The whole feedback of a wrong answer as the main window gives it: the
// comparison, and the picture of both compounds with their differences
// marked, for each formula kind (0 condensed, 1 skeletal, 2 both) at 800 x
// 600, on a chain, a ring with two groups, an ester and a benzene compound.
void DitNavnMedBillede(benchmark::State& state) {
    const std::vector<std::pair<std::string, std::string>> par = {
        {"3-methylhexan", "2-methylhexan"},
        {"1-brom-2-methylcyclohexan", "1-brom-3-methylcyclohexan"},
        {"propansyreethylester", "propansyremethylester"},
        {"1-chlor-3-nitrobenzen", "1-chlor-4-nitrobenzen"}};
    std::vector<std::pair<vexa::Stofpost, std::string>> opgaver;
    for (const auto& [opgave, svar] : par)
        opgaver.push_back({vexa::LaesNavn(opgave).stof, svar});
    const auto art = static_cast<vexa::Formelart>(state.range(0));
    const vexa::tegning::Geometri g = vexa::tegning::VaelgSkaermtilpasning(800, 600).geometri();
    std::size_t i = 0;
    for (auto _ : state) {
        const vexa::DitNavn d = vexa::SammenlignSvar(opgaver[i].first, opgaver[i].second);
        vexa::tegning::RecordingCanvas c;
        vexa::tegning::TegnDitNavnbillede(c, g, opgaver[i].first, d, art);
        benchmark::DoNotOptimize(c);
        i = (i + 1) % opgaver.size();
    }
}

} // namespace

BENCHMARK(DitNavnMedBillede)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
