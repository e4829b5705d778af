// One "Nyt stof" in the main window on the offscreen platform: generate,
// clear the picture, draw, name, score and update the labels.
#include "common/Dialogtjeneste.h"
#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"

#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>

namespace {

// Answers each dialog at once without showing anything, since a modal window would wait for a user
// and stall the run.
class IngenDialoger : public vexa::app::Dialogtjeneste {
  public:
    void advarsel(QWidget*, const QString&, const QString&) override {}
    void fejl(QWidget*, const QString&, const QString&) override {}
    bool bekraeft(QWidget*, const QString&, const QString&) override { return false; }
    Gemsvar bekraeftMedGem(QWidget*, const QString&, const QString&) override {
        return Gemsvar::Nej;
    }
    // Picks the last button: three buttons give 2, and an empty list gives -1.
    int vaelg(QWidget*, const QString&, const QString&, const QStringList& knapper) override {
        return static_cast<int>(knapper.size()) - 1;
    }
    QString aabenFil(QWidget*, const FilValg&) override { return {}; }
    QString gemFil(QWidget*, const FilValg&) override { return {}; }
    void printeropsaetning(QWidget*, QPrinter&) override {}
    bool udskrift(QWidget*, QPrinter&) override { return false; }
};

// Creates the application on the first call and hands the same one to later runs, as Qt allows
// only one at a time. The platform must be set before the constructor reads it, and argc and argv
// are static because QApplication keeps referring to them.
QApplication& program() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char navn[] = "bench_gui";
    static char* argv[] = {navn, nullptr};
    static QApplication app(argc, argv);
    return app;
}

void NytStof(benchmark::State& state, int bredde, int hoejde) {
    program();
    vexa::VexaAlment s;
    vexa::StartTrin(s, 12345, QDir::tempPath().toStdString());
    s.Niveau = static_cast<std::uint8_t>(state.range(0));
    s.StofValg = 11; // every class
    for (int k = 1; k <= 13; ++k)
        s.TilladteSidegrupper[k] = true;
    // The window is declared after the state and the dialogs it is given, so it is destroyed
    // before them.
    IngenDialoger dialoger;
    vexa::app::GrundForm w(s, dialoger, QSize(bredde, hoejde));
    w.show();
    // Handles the events pending from show() before the loop, so they are not timed with the first
    // compound.
    QApplication::processEvents();
    for (auto _ : state) {
        w.nytStof();
        benchmark::DoNotOptimize(s.MuligScore);
    }
}

void NytStof800(benchmark::State& state) {
    NytStof(state, 800, 600);
}
void NytStof1280(benchmark::State& state) {
    NytStof(state, 1280, 1024);
}

BENCHMARK(NytStof800)
    ->Arg(1)
    ->Arg(4)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(NytStof1280)
    ->Arg(1)
    ->Arg(4)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

} // namespace
