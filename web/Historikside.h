// "Min udvikling" and the history's menu items on the page: the history the
// browser keeps, read, drawn, exported, merged and deleted by the core's
// model a training at a time, so the page and the program show and write
// the same and a long history is never held whole.
#pragma once

#include "drawing/canvas/web/HtmlCanvas.h"
#include "history/Historikmodel.h"
#include "state/VexaAlment.h"
#include "training/Traening.h"

#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <string>

namespace vexa::web {

class Historikside {
  public:
    explicit Historikside(historik::Historikmodel& model) : model_(model) {}

    /// The printout's page of "Min udvikling", `bredde` x `hoejde`, titled
    /// and dated `dato`, on a context whose transform maps it onto the
    /// canvas; the line under the plots in the window.
    std::string tegn(emscripten::val kontekst, int bredde, int hoejde, const NavneTekst& dato,
                     tegning::Tekstmaal& maal);
    /// For the dialog, which scrolls: the height of the plots with every
    /// class on a picture `bredde` wide of which `hoejde` sizes the curve
    /// and texts; then those plots drawn, and the line under them. The
    /// history is read once for the two.
    int heleHoejde(emscripten::val kontekst, int bredde, int hoejde, tegning::Tekstmaal& maal);
    std::string tegnHele(emscripten::val kontekst, int bredde, int hoejde,
                         tegning::Tekstmaal& maal);
    /// "Gem min historik…": {dele: the file's parts (Uint8Array), fejl}, the
    /// exchange file or the spreadsheet.
    emscripten::val eksport(bool regneark);
    /// "Indlæs historik…", a line at a time: `begynd`, `linje` (false: stop
    /// feeding), then `slut`, or `afbryd` with the name of the file that
    /// could not be read to its end, each ending in {ok, titel, tekst}.
    void indlaesBegynd();
    bool indlaesLinje(const std::string& linje);
    emscripten::val indlaesSlut();
    emscripten::val indlaesAfbryd(const std::string& filnavnUtf8);
    /// "Slet min historik": {titel, tekst, antal}, the question, or with
    /// `antal` 0 the notice that there is none; `slet` answers the question's
    /// "Slet" and gives the sentence of a failure ("" when deleted).
    emscripten::val sletSpoergsmaal();
    std::string slet();
    /// "Øv mine svage sider" for the training `t`: {titel, tekst, knapper,
    /// maade}, the buttons empty when the history is too short. Where `t`
    /// can pose drawing tasks, `maade` is true and the question is of the
    /// way to practise (button i the way i, the last "Annuller"); otherwise
    /// it is the question of `svageSiderFor` for naming.
    emscripten::val svageSider(const Traening& t);
    /// The question of what is practised in tasks of way `maade`.
    emscripten::val svageSiderFor(const VexaAlment& s, int maade);
    /// The student chose button `svar` of that question.
    void svageSiderSvar(Traening& t, int maade, int svar);

  private:
    emscripten::val udfald(const historik::Indlaesning::Udfald& u);

    historik::Historikmodel& model_;
    std::unique_ptr<historik::Indlaesning> indlaesning_;
    /// What `heleHoejde` read, for `tegnHele`.
    std::optional<historik::Oversigt> laest_;
};

/// When the training of `linje` ended, "" when the line cannot be read: the
/// order in which the history kept before in the browser's local storage is
/// taken over.
std::string HistorikTidspunkt(const std::string& linje);

/// The first start's question when `tekst`, kept under `noegle` in the
/// browser's local storage by an earlier page, is no history: {titel, tekst,
/// knapper} offering to move it to `tilNoegle` (the first button) and begin
/// a new history; null when it is one, to be taken over.
emscripten::val FremmedGammelHistorik(const std::string& tekst, const std::string& noegle,
                                      const std::string& tilNoegle);

} // namespace vexa::web
