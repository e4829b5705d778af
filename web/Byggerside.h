// The builder of a "Tegn stoffet" task on the page: which atom or bond is
// selected, the picture drawn last (what a tap hits and where an arrow key
// leads are measured on it), and the palette's choices made on the
// selection. The changes themselves go to the training model, which keeps
// the builder and says through `visBygger` what was done or refused.
#pragma once

#include "drawing/builder/Byggertegning.h"
#include "drawing/canvas/web/HtmlCanvas.h"
#include "molekyle/Palet.h"
#include "training/Byggerhandling.h"
#include "training/Traening.h"

#include <emscripten/val.h>

#include <string>

namespace vexa::web {

class Byggerside {
  public:
    explicit Byggerside(Traening& traening) : traening_(traening) {}

    /// A new start; `hvad` is the number of a choice of `Startmuligheder`.
    bool start(int hvad, int antal);
    /// Choice `nr` of `Palet` made on the selection.
    bool valg(int nr);
    /// The choice of key `tast` (one character) for the selection made:
    /// whether it was made, or null when no choice that applies has that key.
    emscripten::val tast(const std::string& tast);
    bool fortryd();
    /// The selection and what a screen reader says of it, and whether she
    /// has begun: {art: "intet" | "atom" | "binding", tekst, tom}.
    emscripten::val markering() const;
    /// For every choice of `Palet`, whether it applies to the selection.
    emscripten::val gaelder() const;
    /// A tap at (x, y) of the picture's pixels selects what it hits, or
    /// nothing.
    emscripten::val ramt(int x, int y);
    /// An arrow key, (dx, dy) in the picture's directions: to the nearest
    /// atom that way, or with `binding` (Shift held) to the bond that leaves
    /// the selected atom that way.
    emscripten::val pil(int dx, int dy, bool binding);
    /// The size of the picture the molecule needs so that its bonds are at
    /// least `mindsteBinding` pixels long where `bredde` x `hoejde` would
    /// make them shorter (a finger then still tells its atoms apart): {bredde,
    /// hoejde}, never less than given; the picture then pans in its room.
    /// The labels are those of the layout row of a screen of that size, and
    /// `kontekst` (any 2D context) measures them.
    emscripten::val plads(emscripten::val kontekst, int bredde, int hoejde, int mindsteBinding,
                          int skaermBredde, int skaermHoejde, tegning::Tekstmaal& maal) const;
    /// The picture of `bredde` x `hoejde` pixels.
    void tegn(emscripten::val kontekst, int bredde, int hoejde, int skaermBredde, int skaermHoejde,
              tegning::Tekstmaal& maal);

  private:
    /// What stays selected after the molecule changed, or a new task began:
    /// nothing that is no longer there; after an undo, which may have moved
    /// everything else, only a carbon of the start or a bond between two,
    /// which keep their places.
    void efterAendring(bool fortrudt);

    Traening& traening_;
    molekyle::Markering markering_;
    tegning::Byggerbillede billede_;
};

/// The builder's choices and texts as the page shows them: {start: [{etiket,
/// mindst, flest, forslag}], palet: [{art: "paa" | "binding" | "fjern",
/// etiket, beskrivelse, tast}], tekster: {opgave, tom, begynd, begyndKnap,
/// begyndForfra, antal, fortryd, tjek, vaelg, paaAtom, paaBinding, billede}}.
emscripten::val Byggervalg();

} // namespace vexa::web
