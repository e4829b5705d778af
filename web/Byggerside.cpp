/*
 * Carries the page's taps, keys and palette buttons to the builder in the training model and draws
 * the result. `start`, `valg` and `fortryd` change the molecule, while `ramt` and `pil` change
 * only the selection. Those two measure on `billede_`, which `tegn` alone fills, so the page has
 * to draw after a change before the next tap or arrow key is interpreted. The selection is an
 * index into the molecule's atoms or bonds, and `efterAendring` drops it when that index no longer
 * holds. Texts come from the core as Windows-1252 and are converted on their way out.
 */
#include "Byggerside.h"

#include "drawing/common/Skaermtilpasning.h"
#include "state/Windows1252.h"

#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

namespace vexa::web {

using emscripten::val;

// Clears the selection or leaves it as it is; it never moves it to another atom. A number of 0
// from `nummer` marks an atom that may have shifted in an undo, so its index could now mean a
// different atom.
void Byggerside::efterAendring(bool fortrudt) {
    const molekyle::Bygger& b = traening_.bygger();
    const auto& m = b.molekyle();
    if (markering_.erAtom()) {
        // The range is tested first, since `nummer` may only be asked about an atom that exists.
        // With 7 atoms, index 6 passes and index 7 clears the selection.
        if (markering_.indeks >= m.antal() || (fortrudt && b.nummer(markering_.indeks) == 0))
            markering_ = {};
    } else if (markering_.erBinding()) {
        const auto i = static_cast<std::size_t>(markering_.indeks);
        // Both ends must have a number for a bond to survive an undo; one unnumbered end is enough
        // to drop it.
        if (i >= m.bindinger.size() ||
            (fortrudt && (b.nummer(m.bindinger[i].a) == 0 || b.nummer(m.bindinger[i].b) == 0)))
            markering_ = {};
    }
}

// `hvad` is checked here, but `antal` is passed on as it is and judged by the training model. A
// refused start leaves the selection alone.
bool Byggerside::start(int hvad, int antal) {
    const auto starter = molekyle::Startmuligheder();
    if (hvad < 0 || static_cast<std::size_t>(hvad) >= starter.size())
        return false;
    const bool ok = traening_.byggerStart(starter[static_cast<std::size_t>(hvad)].start, antal).ok;
    if (ok)
        markering_ = {};
    return ok;
}

bool Byggerside::valg(int nr) {
    const auto palet = molekyle::Palet();
    if (nr < 0 || static_cast<std::size_t>(nr) >= palet.size())
        return false;
    const Byggerudfald u =
        UdfoerPaletvalg(traening_, palet[static_cast<std::size_t>(nr)], markering_);
    // The selection is taken over whether or not the choice was carried out, so `UdfoerPaletvalg`
    // decides what is selected in both cases.
    markering_ = u.markering;
    return u.svar.ok;
}

val Byggerside::tast(const std::string& tast) {
    // The length is in UTF-8 bytes: "c" passes, while "Enter" (5), "æ" (2) and an empty string
    // give null, meaning the key is not the builder's.
    if (tast.size() != 1)
        return val::null();
    const molekyle::Paletvalg* v = molekyle::ValgAfTast(tast[0], traening_.bygger(), markering_);
    if (v == nullptr)
        return val::null();
    // The distance from the palette's first element is the choice's number, so the third entry
    // gives 2. This needs `ValgAfTast` to return a pointer into the same array that `Palet`
    // exposes, not to a copy.
    return val(valg(static_cast<int>(v - molekyle::Palet().data())));
}

bool Byggerside::fortryd() {
    const bool ok = traening_.byggerFortryd();
    efterAendring(true);
    return ok;
}

val Byggerside::markering() const {
    val r = val::object();
    r.set("art", std::string(markering_.erAtom()      ? "atom"
                             : markering_.erBinding() ? "binding"
                                                      : "intet"));
    r.set("tekst", tilUtf8(molekyle::Markeringstekst(traening_.bygger(), markering_)));
    r.set("tom", traening_.bygger().tom());
    return r;
}

val Byggerside::gaelder() const {
    val r = val::array();
    // One truth value for each choice, in palette order, so that entry i belongs to button i from
    // `Byggervalg`.
    for (const molekyle::Paletvalg& v : molekyle::Palet())
        r.call<void>("push", molekyle::Gaelder(v, traening_.bygger(), markering_));
    return r;
}

val Byggerside::ramt(int x, int y) {
    markering_ = tegning::Ramt(billede_, x, y);
    return markering();
}

val Byggerside::pil(int dx, int dy, bool binding) {
    markering_ = binding ? tegning::NaesteBinding(billede_, traening_.bygger(), markering_, dx, dy)
                         : tegning::NaesteAtom(billede_, traening_.bygger(), markering_, dx, dy);
    return markering();
}

namespace {

// The page's builder draws the skeletal formula whatever formula was chosen:
// on a phone its picture pans and opens at the left, and the condensed
// formula draws a chain from its last carbon on the left, which would put
// her C1 and what she just put on it out of view.
constexpr Formelart Byggerformel = Formelart::Streg;

/// Where the molecule is placed in a picture of `bredde` x `hoejde`: a
/// margin of a label's height and a half all round, for the carbons' numbers
/// and the selection beside the atoms at its edges.
tegning::Ramme byggerramme(const tegning::Geometri& g, int bredde, int hoejde) {
    // Multiplying before dividing matters in whole numbers: a label height of 15 gives 45 / 2 =
    // 22, where 3 / 2 first would give only 15.
    const int m = g.Tegnhoejde * 3 / 2;
    return {m, m, bredde - m, hoejde - m};
}

} // namespace

// Places the molecule on trial and leaves `billede_` untouched, so asking for a size does not
// disturb taps on the picture now shown. Example with a least bond of 40 and 300 x 200 given:
// bonds of 25 make the width 300 * 1.6 = 480; if they are then 32, the factor 1.25 gives 600 x
// 250.
val Byggerside::plads(val kontekst, int bredde, int hoejde, int mindsteBinding, int skaermBredde,
                      int skaermHoejde, tegning::Tekstmaal& maal) const {
    const tegning::Geometri g =
        tegning::VaelgSkaermtilpasning(skaermBredde, skaermHoejde).geometri();
    tegning::HtmlCanvas canvas(std::move(kontekst), maal);
    // Wider first, as a chain grows; then taller too, each as much as the
    // bonds fell short.
    for (int forsoeg = 0; forsoeg < 2; ++forsoeg) {
        // Geometry, frame and formula must be the same as in `tegn`, or the bond length measured
        // here would not be the one drawn.
        const tegning::Byggerbillede b = tegning::PlacerBygger(
            canvas, g, traening_.bygger(), byggerramme(g, bredde, hoejde), Byggerformel);
        const double l = b.placering.bindingslaengde;
        // Nothing to measure ends the search with the size so far, and `l <= 0` also guards the
        // division below. Past this line the factor is above 1, so the size can only grow.
        if (b.tomt() || l <= 0 || l >= mindsteBinding)
            break;
        const double mere = mindsteBinding / l;
        bredde = static_cast<int>(std::ceil(bredde * mere));
        if (forsoeg > 0)
            hoejde = static_cast<int>(std::ceil(hoejde * mere));
    }
    val r = val::object();
    r.set("bredde", bredde);
    r.set("hoejde", hoejde);
    return r;
}

void Byggerside::tegn(val kontekst, int bredde, int hoejde, int skaermBredde, int skaermHoejde,
                      tegning::Tekstmaal& maal) {
    const tegning::Geometri g =
        tegning::VaelgSkaermtilpasning(skaermBredde, skaermHoejde).geometri();
    tegning::HtmlCanvas canvas(std::move(kontekst), maal);
    canvas.setPen(tegning::farver::Soelv, 1);
    canvas.setBrush(tegning::farver::Soelv);
    canvas.rectangle(0, 0, bredde, hoejde);
    canvas.setPen(tegning::farver::Sort, 1);
    // The molecule may have changed since the last drawing without this class being told, as when
    // a new task begins, so a stale index is dropped before it is used for drawing.
    efterAendring(false);
    billede_ = tegning::PlacerBygger(canvas, g, traening_.bygger(), byggerramme(g, bredde, hoejde),
                                     Byggerformel);
    tegning::TegnBygger(canvas, g, traening_.bygger(), billede_, markering_);
}

val Byggervalg() {
    val start = val::array();
    for (const molekyle::Startvalgmulighed& s : molekyle::Startmuligheder()) {
        val v = val::object();
        v.set("etiket", tilUtf8(s.etiket));
        v.set("mindst", s.mindst);
        v.set("flest", s.flest);
        v.set("forslag", s.forslag);
        start.call<void>("push", v);
    }
    val palet = val::array();
    for (const molekyle::Paletvalg& p : molekyle::Palet()) {
        val v = val::object();
        // An art that is neither of the two tested becomes "fjern", so a new kind of choice needs
        // a case of its own here.
        v.set("art", std::string(p.art == molekyle::Paletvalg::Art::Paasaetning ? "paa"
                                 : p.art == molekyle::Paletvalg::Art::Binding   ? "binding"
                                                                                : "fjern"));
        v.set("etiket", tilUtf8(p.etiket));
        v.set("beskrivelse", tilUtf8(p.beskrivelse));
        v.set("tast", std::string(1, p.tast));
        palet.call<void>("push", v);
    }
    const molekyle::Byggertekster& t = molekyle::Byggertekst();
    val tekster = val::object();
    // The first pair spells out its type because the list's type is deduced from it; the bare
    // braces after it are converted to the same.
    for (const auto& [navn, tekst] : {std::pair<const char*, std::string_view>{"opgave", t.opgave},
                                      {"tom", t.tom},
                                      {"begynd", t.begynd},
                                      {"begyndKnap", t.begyndKnap},
                                      {"begyndForfra", t.begyndForfra},
                                      {"antal", t.antal},
                                      {"fortryd", t.fortryd},
                                      {"tjek", t.tjek},
                                      {"vaelg", t.vaelg},
                                      {"paaAtom", t.paaAtom},
                                      {"paaBinding", t.paaBinding},
                                      {"billede", t.billede}})
        tekster.set(navn, tilUtf8(tekst));
    val r = val::object();
    r.set("start", start);
    r.set("palet", palet);
    r.set("tekster", tekster);
    return r;
}

} // namespace vexa::web
