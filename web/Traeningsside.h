// One student's training on the page: the state with its seeded random
// source, the training model, and the page's windows as the model sees them.
// The page hands every action of the student to this object and shows what
// the model tells it; the pictures are drawn here on the page's canvases,
// and the top-ten table goes to and from the page as the top-ten file's bytes.
#pragma once

#include "Byggerside.h"
#include "Historikside.h"
#include "IndexedDbLager.h"
#include "Sidevisninger.h"

#include "drawing/canvas/web/HtmlCanvas.h"
#include "drawing/charts/Udviklingsgrafer.h"
#include "drawing/common/Geometri.h"
#include "naming/Loesning.h"
#include "state/VexaAlment.h"
#include "training/Traening.h"

#include <emscripten/val.h>

#include <vector>

#include <cstdint>
#include <memory>
#include <string>

namespace vexa::web {

class Traeningsside {
  public:
    /// `hoved`, `topti` and `valg` are the page's objects of the main window,
    /// the top-ten dialog and the options dialog (see Sidevisninger.h).
    Traeningsside(std::uint32_t seed, emscripten::val hoved, emscripten::val topti,
                  emscripten::val valg);
    Traeningsside(const Traeningsside&) = delete;
    Traeningsside& operator=(const Traeningsside&) = delete;

    /// The start conditions of the page's address, as triples [name, value
    /// (null when the parameter has no "="), the parameter as written], put
    /// in force before the training starts. A refused parameter leaves every
    /// condition as it was; every refusal is told in the returned text, in
    /// the address's own words (empty when all were taken).
    std::string anvendStartbetingelser(emscripten::val parametre);

    // The main window.
    void start() { traening_.start(); }
    void hovedvindueAktiveret() { traening_.hovedvindueAktiveret(); }
    void nytStof() { traening_.nytStof(); }
    bool testSvar(const std::string& svarUtf8);
    bool stop() { return traening_.stop(); }
    /// "Vis løsning": the task given up, and its worked solution shown.
    bool visLoesning() { return traening_.visLoesning(); }
    void visTop10() { traening_.visTop10(); }
    void tik() { traening_.tik(); }
    /// A window in which the countdown waits was opened or closed.
    void ventendeVindue(bool aabent) { traening_.ventendeVindue(aabent); }
    void skiftSkrivemaade() { traening_.skiftSkrivemaade(); }
    /// The answer field inserts (true) or overwrites (false) what is typed.
    bool indsaet() const { return s_.Indsaet; }
    /// What gives way in the answer field before a typed character
    /// (`tilbage` false) or Backspace reaches it, the caret before character
    /// `markoer` of `laengde`: {fra, til} in characters, or null when the
    /// field takes the key by itself (see `Overskrivning`).
    emscripten::val overskrivning(bool tilbage, int markoer, int laengde, bool markering) const;

    // "Tegn stoffet": the builder in the picture's place (see Byggerside.h).
    bool tegneopgave() const { return traening_.tegneopgave(); }
    bool byggerStart(int hvad, int antal) { return bygger_.start(hvad, antal); }
    bool byggerValg(int nr) { return bygger_.valg(nr); }
    emscripten::val byggerTast(const std::string& tast) { return bygger_.tast(tast); }
    bool byggerFortryd() { return bygger_.fortryd(); }
    emscripten::val byggerMarkering() const { return bygger_.markering(); }
    emscripten::val byggerGaelder() const { return bygger_.gaelder(); }
    emscripten::val byggerRamt(int x, int y) { return bygger_.ramt(x, y); }
    emscripten::val byggerPil(int dx, int dy, bool binding) { return bygger_.pil(dx, dy, binding); }
    emscripten::val byggerPlads(emscripten::val kontekst, int bredde, int hoejde,
                                int mindsteBinding, int skaermBredde, int skaermHoejde) {
        return bygger_.plads(std::move(kontekst), bredde, hoejde, mindsteBinding, skaermBredde,
                             skaermHoejde, tekstmaal_);
    }
    void tegnBygger(emscripten::val kontekst, int bredde, int hoejde, int skaermBredde,
                    int skaermHoejde) {
        bygger_.tegn(std::move(kontekst), bredde, hoejde, skaermBredde, skaermHoejde, tekstmaal_);
    }
    /// OK or Enter in a drawing task: the molecule built is judged.
    bool testTegning() { return traening_.testTegning(); }

    // The top-ten dialog.
    void toptiAktiveret() { traening_.toptiAktiveret(topti_); }
    void toptiOK(const std::string& navnUtf8);
    void toptiLuk() { traening_.toptiLuk(topti_); }

    // The options dialog.
    void valgAktiveret() { traening_.valgAktiveret(valg_); }
    void klasseValgt(int k, bool kunDenne) { traening_.klasseValgt(valg_, k, kunDenne); }
    /// OK with the level item, the 13 side-group check marks (a JavaScript
    /// array of booleans), the time item, the formula item and the task item.
    void valgOK(int niveauEmne, emscripten::val sidegrupper, int tidEmne, int formelEmne,
                int opgaveEmne);
    void valgLuk() { traening_.valgLuk(valg_); }

    // "Mine fejl" and "Øv dem igen".

    /// The summary of the current training (or the one before it), its texts
    /// as "Mine fejl" shows them: {fejl: [{tekst, antal}], uloeste: [{navn,
    /// udfald}], forkerte: [{svar, tekst}] (each wrong answer and what its
    /// name describes), overskrift, stofTitel, oevIgenTip (the heading over
    /// the compounds and the tip of "Øv dem igen", worded for what their
    /// tasks asked), ingenFejl, alleLoest}, the last two being what the
    /// lists show when they are empty.
    emscripten::val fejloversigt();
    /// False, and nothing changed, when no compound is left unsolved.
    bool oevIgen() { return traening_.oevIgen(); }
    /// "Mine fejl" was closed: a next training that waited for it starts.
    void fejloversigtLukket() { traening_.fejloversigtLukket(); }

    // The pictures, each on a 2D context whose transform maps the picture's
    // pixels onto the canvas.

    /// The formula at the layout row of a screen of that size; blank before
    /// the first task and after every clearing.
    void tegn(emscripten::val kontekst, int skaermBredde, int skaermHoejde);
    /// The page stands upright and shows the formula cut from its picture:
    /// both formulas then stand one above the other in a picture half as
    /// tall again as it is wide, where side by side they would need a width
    /// the screen has not got. For `tegn` and `udsnit`.
    void staaende(bool ja) { staaende_ = ja; }
    /// The side-group overview's left (259 x 313) and right (355 x 313)
    /// pictures from the allowed side groups.
    void tegnSidegrupper(emscripten::val venstre, emscripten::val hoejre);
    /// The functional-group overview's picture (625 x 379) from the class choice.
    void tegnFunktionelleGrupper(emscripten::val kontekst);
    /// Where the formula shown lies in its picture at the layout row for a
    /// screen of that size, as `udsnitUloest` gives it; the whole picture,
    /// with `tom` true, while it is blank.
    emscripten::val udsnit(int skaermBredde, int skaermHoejde, emscripten::val kontekst);
    /// Where compound `i` of the summary's unsolved ones lies in the picture
    /// of the layout row for a screen of that size: {x, y, bredde, hoejde} in
    /// the picture's pixels, the formula with a margin of the background, so
    /// that a list or a large view shows the formula and not the empty
    /// picture around it. `kontekst` (any 2D context) measures the texts.
    emscripten::val udsnitUloest(int i, int skaermBredde, int skaermHoejde,
                                 emscripten::val kontekst);
    /// Where wrong answer `i` of the summary read last (`fejloversigt`)
    /// lies in the picture the main window showed after it, at the layout
    /// row for a screen of that size, as `udsnitUloest` gives it.
    emscripten::val udsnitForkert(int i, int skaermBredde, int skaermHoejde,
                                  emscripten::val kontekst);
    /// That picture drawn; the page's transform chooses the part shown.
    void tegnForkert(int i, emscripten::val kontekst, int skaermBredde, int skaermHoejde);
    /// Compound `i` of the summary's unsolved ones, drawn as the main window
    /// draws it at the layout row for a screen of that size; the page's
    /// transform chooses the part shown (see `udsnitUloest`).
    void tegnUloest(int i, emscripten::val kontekst, int skaermBredde, int skaermHoejde);
    /// "Sådan findes navnet" for the compound the main window offers it for
    /// (`i` < 0), or for compound `i` of the summary's unsolved ones:
    /// {navn, trin: [tekst], udsnit: {x, y, bredde, hoejde}}, the part of
    /// the picture at the layout row for a screen of that size that the
    /// steps draw on (see `tegning::Loesningsudsnit`); null when there is
    /// none. `kontekst` (any 2D context) measures the texts. The steps drawn
    /// next are this solution's.
    emscripten::val loesning(int i, int skaermBredde, int skaermHoejde, emscripten::val kontekst);
    /// Step `trin` (0-based) of the solution last given by `loesning`, drawn
    /// over the whole picture.
    void tegnLoesningstrin(int trin, emscripten::val kontekst, int skaermBredde, int skaermHoejde);
    /// The About box's logo (120 x 88).
    void tegnLogo(emscripten::val kontekst);
    // The history the browser keeps (see Historikside.h).
    /// The printout's page, dated `aar`, `maaned` (1-12), `dag`.
    std::string tegnHistorik(emscripten::val kontekst, int bredde, int hoejde, int aar, int maaned,
                             int dag) {
        return historik_.tegn(std::move(kontekst), bredde, hoejde,
                              tegning::Udskriftsdato(aar, maaned, dag), tekstmaal_);
    }
    int heleHistorikkensHoejde(emscripten::val kontekst, int bredde, int hoejde) {
        return historik_.heleHoejde(std::move(kontekst), bredde, hoejde, tekstmaal_);
    }
    std::string tegnHeleHistorikken(emscripten::val kontekst, int bredde, int hoejde) {
        return historik_.tegnHele(std::move(kontekst), bredde, hoejde, tekstmaal_);
    }
    emscripten::val historikEksport(bool regneark) { return historik_.eksport(regneark); }
    void indlaesBegynd() { historik_.indlaesBegynd(); }
    bool indlaesLinje(const std::string& linje) { return historik_.indlaesLinje(linje); }
    emscripten::val indlaesSlut() { return historik_.indlaesSlut(); }
    emscripten::val indlaesAfbryd(const std::string& filnavn) {
        return historik_.indlaesAfbryd(filnavn);
    }
    emscripten::val sletSpoergsmaal() { return historik_.sletSpoergsmaal(); }
    std::string sletHistorik() { return historik_.slet(); }
    emscripten::val svageSider() { return historik_.svageSider(traening_); }
    emscripten::val svageSiderFor(int maade) { return historik_.svageSiderFor(s_, maade); }
    void svageSiderSvar(int maade, int svar) { historik_.svageSiderSvar(traening_, maade, svar); }

    // The top-ten table as the top-ten file's bytes.

    /// Shows the list's ten rows in the top-ten dialog as they now stand.
    void visListe();
    /// The 1188 bytes of the table, as "Gem Scorefil" writes them.
    emscripten::val toptiBytes() const;
    /// Takes the table kept by the browser; false, and the table unchanged,
    /// when the bytes are no top-ten file.
    bool indlaesGemtTopti(emscripten::val bytes);
    /// The name "Gem Scorefil" proposes: the file in use without its folder.
    std::string foreslaaetFilnavn() const;
    /// "Gem Scorefil" with the name typed: {udfald: "ok", navn, bytes} to be
    /// downloaded, or {udfald: "advarsel", titel, tekst} when the name is
    /// refused.
    emscripten::val gemScorefil(const std::string& navnUtf8);
    /// "Åbn Scorefil" with the chosen file's name and its first bytes (null
    /// when the file could not be read at all): {udfald: "ok"}; {udfald:
    /// "spoerg"}, nothing changed, when a good file would replace a list that
    /// has names and `erstat` is false; or {udfald: "advarsel" | "fejl",
    /// titel, tekst}, the box to show, with the table unchanged.
    emscripten::val aabnScorefil(const std::string& navnUtf8, emscripten::val bytes, bool erstat);
    /// The printed list, drawn on `laerred` (a <canvas> or an OffscreenCanvas),
    /// which it sizes to the list's page: {bredde, hoejde, prikker}, the page
    /// in dots and the dots an inch, so that the page shows it at its size.
    emscripten::val tegnToptiudskrift(emscripten::val laerred) const;

  private:
    VexaAlment s_;
    /// The wrong answers of the summary read last, each with what its name
    /// describes, which is worked out once for the list's pictures.
    std::vector<ForkertSvar> forkerte_;
    IndexedDbLager lager_;
    historik::Historikmodel model_;
    Historikside historik_;
    JsHovedvisning hoved_;
    bool staaende_ = false;
    /// The main window's picture at the layout row of a screen of that size.
    tegning::Geometri billedgeometri(int skaermBredde, int skaermHoejde) const;
    JsToptivisning topti_;
    JsValgvisning valg_;
    Traening traening_;
    Byggerside bygger_{traening_};
    tegning::Tekstmaal tekstmaal_;
    /// The worked solution the page shows, and its compound as drawn.
    Stofpost loesningsstof_{};
    Loesning loesning_;
    Formelart loesningsformel_ = Formelart::Struktur;
};

/// The layout row for a screen of that size: the picture's size, the
/// message lines' font heights and the height of the formula's labels.
emscripten::val Skaermtilpasning(int skaermBredde, int skaermHoejde);
/// How many bytes of a chosen file "Åbn Scorefil" reads at most: a top-ten
/// file's size; anything after it is ignored.
int ScorefilStoerrelse();

/// The options dialog's captions with the points of each choice, as the
/// program shows them: `niveau` (3), `klasse` (12), `klassetilstand` (2) and
/// `sidegruppe` (13), in the dialog's order.
emscripten::val Valgtekster();

/// The fixed texts of "Mine fejl", as the program shows them: {titel,
/// fejlTitel, vaelgStof, oevIgen, luk}.
emscripten::val Fejlvinduetekster();

/// The fixed texts of "Sådan findes navnet", as the program shows them:
/// {titel, forrige, naeste, luk, aabn, visLoesning, visLoesningTip}.
emscripten::val Loesningstekster();

} // namespace vexa::web
