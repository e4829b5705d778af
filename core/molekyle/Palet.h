// What the student can do in the builder, as one list both front ends show:
// each choice with its label, the key that chooses it and what it applies
// to, so the program's palette and the page's are the same. What is
// selected in the picture (an atom or a bond of the builder's molecule) says
// which choices apply.
#pragma once

#include "Bygger.h"

#include <span>
#include <string_view>

namespace vexa::molekyle {

/// What is selected in the builder's picture.
struct Markering {
    enum class Art { Intet, Atom, Binding };
    Art art = Art::Intet;
    /// The atom's or the bond's index in the builder's molecule.
    int indeks = -1;

    static Markering atom(int a) { return {Art::Atom, a}; }
    static Markering binding(int b) { return {Art::Binding, b}; }
    bool erAtom() const { return art == Art::Atom; }
    bool erBinding() const { return art == Art::Binding; }
    friend bool operator==(const Markering&, const Markering&) = default;
};

/// A choice of the palette.
struct Paletvalg {
    enum class Art { Paasaetning, Binding, Fjern };
    Art art = Art::Paasaetning;
    Paasaetning paasaetning = Paasaetning::Hydroxy; ///< for `Art::Paasaetning`
    Bindingsvalg binding = Bindingsvalg::Enkelt;    ///< for `Art::Binding`
    /// The label on the button (Windows-1252): "OH", "Methyl", "Dobbelt".
    std::string_view etiket;
    /// What it does, as a screen reader says it and a tooltip shows it.
    std::string_view beskrivelse;
    /// The key that chooses it while its kind of target is selected (an
    /// upper-case letter or a digit). A letter may stand for one choice on an
    /// atom and another on a bond.
    char tast = 0;
};

/// How many choices the palette has.
inline constexpr std::size_t AntalPaletvalg = 22;

/// Every choice, the atom's first, then the bond's, then "Fjern".
std::span<const Paletvalg, AntalPaletvalg> Palet();

/// Whether the choice can be made on what is selected: a group on a carbon
/// of the start, a bond between two of them changed to another order, an
/// atom put into a single bond, and a group she put removed. (Whether the
/// carbon has room is the builder's to say when she tries.)
bool Gaelder(const Paletvalg& valg, const Bygger& bygger, Markering markering);

/// The choice of key `tast` (either case) that applies to the selection, or
/// none.
const Paletvalg* ValgAfTast(char tast, const Bygger& bygger, Markering markering);

/// The start choices with their labels.
struct Startvalgmulighed {
    Byggestart start;
    std::string_view etiket; ///< "Kæde", "Ring", "Benzen"
    int mindst = 1, flest = MaksStartkulstof, forslag = 6;
};
std::span<const Startvalgmulighed> Startmuligheder();

/// The builder's other texts (Windows-1252).
struct Byggertekster {
    /// Before the compound's name: "Tegn stoffet:".
    std::string_view opgave;
    /// Drawn in the empty picture.
    std::string_view tom;
    /// The start choice's caption, "Begynd med:", and its button before and
    /// after she has begun.
    std::string_view begynd, begyndKnap, begyndForfra;
    std::string_view antal; ///< "Antal C:"
    std::string_view fortryd, tjek;
    /// The palette's caption with nothing selected, with an atom and with a
    /// bond selected.
    std::string_view vaelg, paaAtom, paaBinding;
    /// The picture's name for a screen reader.
    std::string_view billede;
    /// Under the skeletal formula, where the condensed one was chosen but no
    /// record holds the molecule yet.
    std::string_view strukturformelSenere;
};
const Byggertekster& Byggertekst();

/// What a screen reader says of the selection: "C3 markeret", "Binding
/// mellem C2 og C3 markeret", "Methylgruppe markeret".
std::string Markeringstekst(const Bygger& bygger, Markering markering);

} // namespace vexa::molekyle
