// Opening "Min udvikling" over a history at its bound of 1,000 trainings of
// twelve tasks each: the file read and checked line by line, the numbers of
// the plots worked out, and the plots painted at 1280 x 800 as the window
// shows them. The goal is 100 ms at most.
#include "drawing/canvas/qt/QtCanvas.h"
#include "drawing/charts/Udviklingsgrafer.h"
#include "history/Historikfil.h"
#include "history/Udvikling.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

vexa::Traeningspost traening(int i) {
    vexa::Traeningspost t;
    t.tidspunkt = "2026-12-15T20:01:02+01:00";
    t.betingelser.StofValg = 11;
    t.betingelser.Niveau = static_cast<std::uint8_t>(i % 3 == 2 ? 4 : i % 3 + 1);
    t.point = 100 + i % 200;
    t.muligePoint = 400;
    for (int k = 0; k < 12; ++k) {
        vexa::Opgavepost o;
        o.stof.Stoftype = static_cast<std::uint8_t>((i + k) % 11);
        o.stof.Kaedelaengde = 6;
        o.stof.Pladser[2][1] = static_cast<std::uint8_t>(1 + k % 13);
        o.navn = "2-methylhexan";
        o.forsoeg = 1 + k % 3;
        o.udfald = k % 4 == 0 ? vexa::Opgaveudfald::TreForkerte : vexa::Opgaveudfald::Loest;
        if (o.forsoeg > 1)
            o.tips.push_back({vexa::Fejlkode::Stavefejl, "Stavefejl i stamnavn"});
        t.opgaver.push_back(o);
    }
    return t;
}

void AabnMinUdvikling(benchmark::State& state) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char navn[] = "bench_udvikling";
    static char* argv[] = {navn, nullptr};
    static QGuiApplication app(argc, argv);

    std::vector<vexa::Traeningspost> tusind;
    for (int i = 0; i < 1000; ++i)
        tusind.push_back(traening(i));
    const QTemporaryDir mappe;
    const std::filesystem::path fil = mappe.filePath("historik.jsonl").toStdString();
    if (!vexa::historik::SkrivFil(fil, vexa::historik::SomTekst(tusind)).ok()) {
        state.SkipWithError("cannot write the history");
        return;
    }
    QImage billede(1280, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        const auto r = vexa::historik::LaesFil(fil);
        const auto u = vexa::historik::LavUdvikling(r.laest.traeninger);
        QPainter p(&billede);
        vexa::tegning::QtCanvas c(p);
        vexa::tegning::TegnUdvikling(c, u, billede.width(), billede.height());
        benchmark::DoNotOptimize(billede.constBits());
    }
}
BENCHMARK(AabnMinUdvikling)->Unit(benchmark::kMillisecond);

} // namespace
