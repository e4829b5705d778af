// What the web page reaches of the core: posing a task, judging an answer,
// drawing the formula on the page's canvas, and the layout row for the space
// the page has. Texts cross to JavaScript as UTF-8; the core keeps its
// Windows-1252.
#include "drawing/Skaermtilpasning.h"
#include "drawing/TegnStof.h"
#include "drawing/web/HtmlCanvas.h"
#include "evaluation/VexaEvaluer.h"
#include "training/StilOpgave.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace {

using emscripten::val;
using namespace vexa;

/// One student's tasks: the state with its seeded random source and the
/// compound as the picture shows it.
class Opgaver {
  public:
    explicit Opgaver(std::uint32_t seed) : s_(std::make_unique<VexaAlment>()) {
        StartTrin(*s_, seed, "");
    }

    /// Poses a new task as "Nyt stof" does; returns its name and points.
    val stilOpgave() {
        const StilletOpgave opgave = StilOpgave(*s_);
        billede_ = opgave.genereret;
        val svar = val::object();
        svar.set("navn", tilUtf8(s_->StofNavn));
        svar.set("score", opgave.score);
        return svar;
    }

    /// Judges one try of the open task: the verdict line and the fault's
    /// position, as the OK button shows them.
    val bedoem(const std::string& svarUtf8) {
        TekstEtiketter etiketter;
        // The try is counted before the check, whose praise depends on it.
        if (s_->Forsoeg < 3)
            ++s_->Forsoeg;
        s_->FejlPos = 0;
        const std::uint8_t kode = EvaluerSvar(*s_, etiketter, fraUtf8(svarUtf8));
        if (!s_->Rigtigt)
            VisFejl(*s_, etiketter, kode);
        val svar = val::object();
        svar.set("rigtigt", s_->Rigtigt);
        svar.set("kode", kode);
        svar.set("fejlPos", s_->FejlPos);
        svar.set("rosRis", tilUtf8(etiketter.RosRis));
        svar.set("ledetxt", tilUtf8(etiketter.Ledetxt));
        return svar;
    }

    /// Draws the picture of the layout row for a screen of the given size on
    /// the context, whose transform the page has set to map the row's pixels;
    /// blank before the first task.
    void tegn(val kontekst, int skaermBredde, int skaermHoejde) {
        const tegning::Geometri g =
            tegning::VaelgSkaermtilpasning(skaermBredde, skaermHoejde).geometri();
        tegning::HtmlCanvas canvas(std::move(kontekst), tekstmaal_);
        if (billede_) {
            tegning::TegnFormelbillede(canvas, g, *billede_);
        } else {
            canvas.setClip(0, 0, g.BilledBredde, g.BilledHoejde);
            tegning::RydBillede(canvas, g);
        }
    }

  private:
    std::unique_ptr<VexaAlment> s_;
    std::optional<Stofpost> billede_;
    tegning::Tekstmaal tekstmaal_;
};

val skaermtilpasning(int skaermBredde, int skaermHoejde) {
    const tegning::Skaermtilpasning t = tegning::VaelgSkaermtilpasning(skaermBredde, skaermHoejde);
    val r = val::object();
    r.set("SkaermBredde", t.SkaermBredde);
    r.set("SkaermHoejde", t.SkaermHoejde);
    r.set("GrafikfeltBredde", t.GrafikfeltBredde);
    r.set("GrafikfeltHoejde", t.GrafikfeltHoejde);
    r.set("RosRisFonthoejde", t.RosRisFonthoejde);
    r.set("LedetxtFonthoejde", t.LedetxtFonthoejde);
    r.set("Edit1Bredde", t.Edit1Bredde);
    return r;
}

} // namespace

EMSCRIPTEN_BINDINGS(vexanomi) {
    emscripten::class_<Opgaver>("Opgaver")
        .constructor<std::uint32_t>()
        .function("stilOpgave", &Opgaver::stilOpgave)
        .function("bedoem", &Opgaver::bedoem)
        .function("tegn", &Opgaver::tegn);
    emscripten::function("skaermtilpasning", &skaermtilpasning);
}
