// Drawing one structural formula into the picture at the 1280 x 1024 layout:
// clearing the picture and drawing a crowded chain, and a benzene ring.
// Goal: at most 1 ms per formula (median). The skeletal formula of the
// benzene ring, layout included: at most 0.5 ms (median); the typical time
// over all the generator poses is measured by bench_stregsweep. The skeletal
// formula of the crowded chain (seventeen groups on eight carbons, more than
// the generator ever poses, and no layout without a fault) spends the
// layout's whole work budget: it shows the bound, at most 50 ms. Besides, the
// skeletal formula that needs the most work of those the tests pose (its
// groups only find room in the exact search): at most 50 ms. A step of the
// "Tegn stoffet" builder on the picture, as the program's view paints it:
// one change, the new layout and the builder's picture: at most 2 ms.
#include "drawing/builder/Byggertegning.h"
#include "drawing/canvas/qt/QtCanvas.h"
#include "drawing/canvas/qt/TegnBillede.h"
#include "drawing/common/Skaermtilpasning.h"

#include "state/Stofpost.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace vexa;

Stofpost kaede() {
    // An octane with a group of a different kind on nearly every place.
    Stofpost s;
    s.Stoftype = Klasse::Alkan;
    s.Kaedelaengde = 8;
    const int koder[8][2] = {{8, 9}, {11, 10}, {10, 11}, {9, 12}, {7, 8}, {6, 3}, {5, 2}, {4, 1}};
    for (int k = 1; k <= 8; ++k) {
        s.Pladser[k][1] = static_cast<std::uint8_t>(koder[k - 1][0]);
        s.Pladser[k][2] = static_cast<std::uint8_t>(koder[k - 1][1]);
    }
    s.Pladser[8][3] = Kode::Isopropyl;
    return s;
}

Stofpost benzen() {
    Stofpost s;
    s.Stoftype = Klasse::Benzen;
    s.Kaedelaengde = 6;
    const int koder[6] = {Kode::Isopropyl, Kode::Butyl,  Kode::Isobutyl,
                          Kode::Nitro,     Kode::Methyl, Kode::Fri};
    for (int k = 1; k <= 6; ++k) {
        s.Pladser[k][1] = Kode::Optaget;
        s.Pladser[k][2] = static_cast<std::uint8_t>(koder[k - 1]);
    }
    return s;
}

Stofpost trangeste() {
    // 2,3-diisopropyl-2,3,4-tritert-butyldecanoic acid as drawn: an octanoic
    // acid with an isopropyl and a tert-butyl on each of positions 2 and 3, a
    // tert-butyl on 4 and an ethyl on the chain's end.
    Stofpost s;
    s.Stoftype = Klasse::Carboxylsyre;
    s.Kaedelaengde = 8;
    s.Slutforlaengelse = 2;
    for (const int p : {1, 2, 4})
        s.Pladser[1][p] = Kode::Optaget;
    for (const int k : {2, 3}) {
        s.Pladser[k][1] = Kode::Isopropyl;
        s.Pladser[k][2] = Kode::TertButyl;
    }
    s.Pladser[4][2] = Kode::TertButyl;
    s.Pladser[8][1] = Kode::Ethyl;
    return s;
}

void tegn(benchmark::State& state, const Stofpost& stof, Formelart art = Formelart::Struktur) {
    const auto geometri = tegning::VaelgSkaermtilpasning(1280, 1024).geometri();
    QImage billede(geometri.BilledBredde, geometri.BilledHoejde, QImage::Format_RGB32);
    for (auto _ : state) {
        tegning::tegnBillede(billede, stof, geometri, art);
        benchmark::DoNotOptimize(billede.constBits());
    }
}

void BM_TegnKaede(benchmark::State& state) {
    tegn(state, kaede());
}
void BM_TegnBenzen(benchmark::State& state) {
    tegn(state, benzen());
}

void BM_TegnStregKaede(benchmark::State& state) {
    tegn(state, kaede(), Formelart::Streg);
}
void BM_TegnStregBenzen(benchmark::State& state) {
    tegn(state, benzen(), Formelart::Streg);
}
void BM_TegnStregTrangeste(benchmark::State& state) {
    tegn(state, trangeste(), Formelart::Streg);
}

void BM_Byggertrin(benchmark::State& state) {
    const auto geometri = tegning::VaelgSkaermtilpasning(1280, 1024).geometri();
    QImage billede(geometri.BilledBredde, geometri.BilledHoejde, QImage::Format_RGB32);
    // 3-ethyl-2-methylheptan-4-ol built; a chlorine put on C5 and undone in
    // turn, so that every step starts alike.
    molekyle::Bygger b;
    b.start(molekyle::Byggestart::Kaede, 7);
    b.saetPaa(b.kaede()[1], molekyle::Paasaetning::Methyl);
    b.saetPaa(b.kaede()[2], molekyle::Paasaetning::Ethyl);
    b.saetPaa(b.kaede()[3], molekyle::Paasaetning::Hydroxy);
    bool paa = true;
    for (auto _ : state) {
        if (paa)
            b.saetPaa(b.kaede()[4], molekyle::Paasaetning::Chlor);
        else
            b.fortryd();
        paa = !paa;
        billede.fill(QColor(192, 192, 192));
        tegning::QtCanvas c(billede);
        const tegning::Byggerbillede p = tegning::PlacerBygger(
            c, geometri, b, {0, 0, geometri.BilledBredde, geometri.BilledHoejde}, Formelart::Streg);
        tegning::TegnBygger(c, geometri, b, p, molekyle::Markering::atom(b.kaede()[4]));
        benchmark::DoNotOptimize(billede.constBits());
    }
}

BENCHMARK(BM_Byggertrin)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_TegnStregKaede)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TegnStregBenzen)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TegnStregTrangeste)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TegnKaede)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_TegnBenzen)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application; no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
