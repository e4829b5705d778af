// Opening "Min udvikling" over a history of 1,000 trainings in the program's
// store, of twelve tasks each and of 25 (15-minute trainings, some 8 MB in
// all): the store read and each line checked, the numbers of the plots
// worked out a training at a time, and the plots painted at 1280 x 800 as
// the window shows them. The goal is 100 ms at most.
#include "drawing/canvas/qt/QtCanvas.h"
#include "drawing/charts/Udviklingsgrafer.h"
#include "generator/LavStof.h"
#include "history/Historikmodel.h"
#include "history/sqlite/SqliteLager.h"
#include "state/VexaAlment.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

/// Compounds the generator poses at level 4 from every class, with their names.
const std::vector<std::pair<vexa::Stofpost, vexa::NavneTekst>>& stoffer() {
    static const auto alle = [] {
        std::vector<std::pair<vexa::Stofpost, vexa::NavneTekst>> ud;
        auto s = std::make_unique<vexa::VexaAlment>();
        vexa::StartTrin(*s, 1, "");
        s->Niveau = 4;
        for (int i = 0; i < 97; ++i) {
            vexa::LavStof(*s);
            ud.emplace_back(s->Stof, s->StofNavn);
        }
        return ud;
    }();
    return alle;
}

vexa::Traeningspost traening(int i, int opgaver) {
    vexa::Traeningspost t;
    t.tidspunkt = "2026-12-15T20:01:02+01:00";
    t.betingelser.StofValg = 11;
    t.betingelser.Niveau = static_cast<std::uint8_t>(i % 3 == 2 ? 4 : i % 3 + 1);
    t.point = 100 + i % 200;
    t.muligePoint = 400;
    for (int k = 0; k < opgaver; ++k) {
        vexa::Opgavepost o;
        const auto& [stof, navn] = stoffer()[static_cast<std::size_t>(i * opgaver + k) % 97];
        o.stof = stof;
        o.navn = navn;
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

    const QTemporaryDir midlertidig;
    const std::filesystem::path mappe = midlertidig.path().toStdString();
    {
        vexa::historik::SqliteLager lager(mappe / "historik.sqlite");
        std::vector<vexa::historik::Lagerlinje> linjer;
        double bytes = 0;
        for (int i = 0; i < 1000; ++i) {
            const vexa::Traeningspost t = traening(i, static_cast<int>(state.range(0)));
            linjer.push_back({t.tidspunkt, vexa::historik::TilLinje(t)});
            bytes += static_cast<double>(linjer.back().linje.size() + 1);
        }
        // The size of the history as its exchange file.
        state.counters["MB"] = bytes / 1e6;
        if (!lager.tilfoej(linjer).empty()) {
            state.SkipWithError("cannot write the history");
            return;
        }
    }
    {
        // Every training read, none passed over as damaged.
        vexa::historik::SqliteLager lager(mappe / "historik.sqlite");
        const vexa::historik::Oversigt o = vexa::historik::Historikmodel(lager).udvikling();
        if (o.udvikling.traeninger != 1000 || o.status != "1000 tr\xe6ninger") {
            state.SkipWithError(("the history reads as " + o.status).c_str());
            return;
        }
    }
    QImage billede(1280, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        // Opened afresh each time, as the window opens it.
        vexa::historik::SqliteLager lager(mappe / "historik.sqlite");
        vexa::historik::Historikmodel model(lager);
        const vexa::historik::Oversigt o = model.udvikling();
        QPainter p(&billede);
        vexa::tegning::QtCanvas c(p);
        vexa::tegning::TegnUdvikling(c, o.udvikling, billede.width(), billede.height());
        benchmark::DoNotOptimize(billede.constBits());
    }
}
BENCHMARK(AabnMinUdvikling)->Arg(12)->Arg(25)->Unit(benchmark::kMillisecond);

} // namespace
