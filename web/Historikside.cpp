/*
 * Lets the page draw, export, import and delete the student's history, and turns its weak spots
 * into a new training. Everything is read through `model_`, mostly afresh at each call, so a
 * drawing or question reflects the history as it stands. Two things are kept between calls:
 * `laest_`, the reading shared by `heleHoejde` and the `tegnHele` that follows, and
 * `indlaesning_`, an import under way. An import goes from `indlaesBegynd` through `indlaesLinje`
 * for each line to either `indlaesSlut` or `indlaesAfbryd`. Questions go out as a title, a text
 * and buttons, and the answer comes back as a number.
 */
#include "Historikside.h"

#include "drawing/charts/Udviklingsgrafer.h"
#include "history/FremmedHistorik.h"
#include "history/SvageSider.h"
#include "history/SvageSiderTekster.h"
#include "state/Windows1252.h"

#include <emscripten/bind.h>

#include <optional>

namespace vexa::web {

using emscripten::val;

namespace {

/// `bytes` as a Uint8Array of its own: a JavaScript string would lose the
/// spreadsheet's byte-order mark, and a view would point into the module's
/// memory.
val somBytes(std::string_view bytes) {
    // `slice` makes the copy; the view before it would also be detached if the module's memory
    // grew. The cast to unsigned char is what makes the array a Uint8Array and not an Int8Array.
    return val(emscripten::typed_memory_view(bytes.size(),
                                             reinterpret_cast<const unsigned char*>(bytes.data())))
        .call<val>("slice");
}

} // namespace

std::string Historikside::tegn(val kontekst, int bredde, int hoejde, const NavneTekst& dato,
                               tegning::Tekstmaal& maal) {
    const historik::Oversigt o = model_.udvikling();
    tegning::HtmlCanvas c(std::move(kontekst), maal);
    tegning::TegnUdviklingsside(c, o.udvikling, bredde, hoejde, dato);
    return tilUtf8(o.status);
}

int Historikside::heleHoejde(val kontekst, int bredde, int hoejde, tegning::Tekstmaal& maal) {
    // The reading is kept so that `tegnHele` draws exactly the history whose height was measured
    // here, and the history need not be read twice.
    laest_ = model_.udvikling();
    tegning::HtmlCanvas c(std::move(kontekst), maal);
    return tegning::HeleUdviklingensHoejde(c, laest_->udvikling, bredde, hoejde);
}

std::string Historikside::tegnHele(val kontekst, int bredde, int hoejde, tegning::Tekstmaal& maal) {
    const historik::Oversigt o = laest_ ? std::move(*laest_) : model_.udvikling();
    // Moving from an optional leaves it holding a moved-from value, so without the reset a second
    // drawing would take that emptied reading instead of asking the model again.
    laest_.reset();
    tegning::HtmlCanvas c(std::move(kontekst), maal);
    tegning::TegnHeleUdviklingen(c, o.udvikling, bredde, hoejde);
    return tilUtf8(o.status);
}

val Historikside::eksport(bool regneark) {
    val dele = val::array();
    // Each piece is copied at once, so it need not outlive the call that delivers it. The page
    // gets the pieces in the order they were written.
    const auto skriv = [&](std::string_view del) { dele.call<void>("push", somBytes(del)); };
    const std::string fejl = regneark ? model_.eksporterRegneark(skriv) : model_.eksporter(skriv);
    val r = val::object();
    r.set("dele", dele);
    r.set("fejl", tilUtf8(fejl));
    return r;
}

void Historikside::indlaesBegynd() {
    // An import still under way is discarded and replaced.
    indlaesning_ = std::make_unique<historik::Indlaesning>(model_.lager());
}

bool Historikside::indlaesLinje(const std::string& linje) {
    // Without an import begun the line is refused with false.
    return indlaesning_ && indlaesning_->linje(linje);
}

val Historikside::udfald(const historik::Indlaesning::Udfald& u) {
    // The import ends here whatever its outcome. `u` is read after the reset, so it must not refer
    // to anything inside the import object.
    indlaesning_.reset();
    val r = val::object();
    r.set("ok", u.ok);
    r.set("titel", u.ok ? tilUtf8(historik::Indlaesning::Titel()) : std::string("Fejl"));
    r.set("tekst", tilUtf8(u.besked));
    return r;
}

val Historikside::indlaesSlut() {
    // Ending without having begun counts as an import of no lines, so the page gets an ordinary
    // answer and no null pointer is followed.
    if (!indlaesning_)
        indlaesBegynd();
    return udfald(indlaesning_->afslut());
}

val Historikside::indlaesAfbryd(const std::string& filnavnUtf8) {
    if (!indlaesning_)
        indlaesBegynd();
    return udfald(indlaesning_->afbrydUlaeselig(fraUtf8(filnavnUtf8)));
}

val Historikside::sletSpoergsmaal() {
    // The count is read once so that number, title and text agree. At 0 the text is a message and
    // not a question; nothing is deleted until `slet` is called.
    const std::size_t antal = model_.antal();
    val r = val::object();
    r.set("antal", static_cast<int>(antal));
    r.set("titel",
          tilUtf8(antal == 0 ? historik::HistorikTitel() : historik::Historikmodel::SletTitel()));
    r.set("tekst", tilUtf8(antal == 0 ? historik::Historikmodel::IngenHistorik()
                                      : historik::Historikmodel::SletSpoergsmaal(antal)));
    return r;
}

std::string Historikside::slet() {
    return tilUtf8(model_.slet());
}

namespace {

historik::Maade maadeAf(int maade) {
    // A number that stands for no way of practising falls back to `Navngiv`.
    return historik::SvageSiderMaade(maade).value_or(historik::Maade::Navngiv);
}

} // namespace

val Historikside::svageSider(const Traening& t) {
    const VexaAlment& s = t.tilstand();
    // The way is asked about only when drawing is possible and there are weak spots to practise.
    // Otherwise the answer is that of `svageSiderFor` with way 0, and `maade` false tells the page
    // that this first question was skipped.
    if (!t.kanTegne() || !historik::FindSvageSider(model_.udvikling().udvikling, BetingelserI(s))) {
        val r = svageSiderFor(s, 0);
        r.set("maade", false);
        return r;
    }
    // The way to practise first; the weak spots are then that way's.
    val r = val::object();
    val knapper = val::array();
    r.set("titel", tilUtf8(historik::SvageSiderTitel()));
    r.set("tekst", tilUtf8(historik::SvageSiderMaadeSpoergsmaal()));
    for (int i = 0; i < historik::SvageSiderMaadeSvarAntal; ++i)
        knapper.call<void>("push", tilUtf8(historik::SvageSiderMaadeKnap(i)));
    r.set("knapper", knapper);
    r.set("maade", true);
    return r;
}

val Historikside::svageSiderFor(const VexaAlment& s, int maade) {
    const auto svage =
        historik::FindSvageSider(model_.udvikling().udvikling, BetingelserI(s), maadeAf(maade));
    val r = val::object();
    val knapper = val::array();
    r.set("titel", tilUtf8(historik::SvageSiderTitel()));
    // Without weak spots the button list stays empty, which leaves the page a message and nothing
    // to choose.
    if (!svage) {
        r.set("tekst", tilUtf8(historik::ForFaaOpgaver()));
    } else {
        r.set("tekst", tilUtf8(historik::SvageSiderSpoergsmaal(*svage)));
        // A button's position is its `SvageSiderSvar` value, the number `svageSiderSvar` compares
        // with.
        for (int i = 0; i < historik::SvageSiderSvarAntal; ++i)
            knapper.call<void>("push", tilUtf8(historik::SvageSiderKnap(
                                           static_cast<historik::SvageSiderSvar>(i))));
    }
    r.set("knapper", knapper);
    return r;
}

// The weak spots are found again and not remembered from the question, so `maade` has to be the
// one the question was asked with, or another way's weak spots would be practised. An answer that
// is neither of the two tested starts nothing.
void Historikside::svageSiderSvar(Traening& t, int maade, int svar) {
    const auto svage = historik::FindSvageSider(model_.udvikling().udvikling,
                                                BetingelserI(t.tilstand()), maadeAf(maade));
    if (!svage)
        return;
    if (svar == static_cast<int>(historik::SvageSiderSvar::Traening))
        t.traenSvageSider(svage->betingelser, svage->opgave);
    else if (svar == static_cast<int>(historik::SvageSiderSvar::Oevelse))
        t.oevSvageSider(svage->betingelser, svage->emne, svage->opgave);
}

std::string HistorikTidspunkt(const std::string& linje) {
    const historik::Linjelaesning l = historik::LaesTraening(linje);
    return l.traening ? l.traening->tidspunkt : std::string();
}

val FremmedGammelHistorik(const std::string& tekst, const std::string& noegle,
                          const std::string& tilNoegle) {
    if (!historik::ErIkkeEnHistorik(tekst))
        return val::null();
    // The pieces are joined in Windows-1252, so the key is converted first: an "æ" is two bytes in
    // UTF-8 but one here, and mixing the two would garble the text when the whole is converted
    // back.
    const std::string hvor = "teksten »"_w.str() + fraUtf8(noegle) + "« i browserens lager"_w.str();
    const std::string til = "»"_w.str() + fraUtf8(tilNoegle) + "«"_w.str();
    val r = val::object();
    r.set("titel", tilUtf8(historik::HistorikTitel()));
    r.set("tekst", tilUtf8(historik::FlytSpoergsmaal(historik::Anledning::Overtagelse, hvor, til)));
    val knapper = val::array();
    // The order is fixed: the first button moves the text, the second leaves it.
    knapper.call<void>("push", tilUtf8(historik::FlytKnap()));
    knapper.call<void>("push", tilUtf8(historik::LadVaereKnap()));
    r.set("knapper", knapper);
    return r;
}

} // namespace vexa::web
