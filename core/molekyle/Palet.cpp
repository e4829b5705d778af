/*
 * Holds the builder's choices and texts as constant tables and decides which choices suit the
 * current selection. `Gaelder` is the one place where that rule lives; the key lookup goes through
 * it, which is how one letter can serve both an atom and a bond. The selection is an index into
 * the builder's current molecule, so it is checked against that molecule's size before use. Texts
 * are Windows-1252, with the Danish letters written as escapes.
 */
#include "Palet.h"

#include <array>
#include <cctype>

namespace vexa::molekyle {

namespace {

using P = Paasaetning;
using B = Bindingsvalg;
using A = Paletvalg::Art;

// The bond field is filler here, as the group field is in `binding` below; `art` must be tested
// before either is read.
constexpr Paletvalg paa(P p, std::string_view etiket, std::string_view beskrivelse, char tast) {
    return {A::Paasaetning, p, B::Enkelt, etiket, beskrivelse, tast};
}

constexpr Paletvalg binding(B b, std::string_view etiket, std::string_view beskrivelse, char tast) {
    return {A::Binding, P::Hydroxy, b, etiket, beskrivelse, tast};
}

// The keys: the symbol's or the name's first letter where it is free, the
// bond's order as its digit.
constexpr std::array<Paletvalg, AntalPaletvalg> palet{{
    paa(P::Hydroxy, "OH", "S\xE6t en OH-gruppe p\xE5", 'H'),
    paa(P::Oxo, "=O", "S\xE6t et dobbeltbundet oxygenatom p\xE5", 'O'),
    paa(P::Carboxyl, "COOH", "S\xE6t en carboxylgruppe p\xE5", 'K'),
    paa(P::Aminogruppe, "NH2", "S\xE6t en aminogruppe p\xE5", 'A'),
    paa(P::Brom, "Br", "S\xE6t et bromatom p\xE5", 'B'),
    paa(P::Chlor, "Cl", "S\xE6t et chloratom p\xE5", 'C'),
    paa(P::Iod, "I", "S\xE6t et iodatom p\xE5", 'I'),
    paa(P::Nitro, "NO2", "S\xE6t en nitrogruppe p\xE5", 'N'),
    paa(P::Methyl, "Methyl", "S\xE6t en methylgruppe p\xE5", 'M'),
    paa(P::Ethyl, "Ethyl", "S\xE6t en ethylgruppe p\xE5", 'E'),
    paa(P::Propyl, "Propyl", "S\xE6t en propylgruppe p\xE5", 'P'),
    paa(P::Isopropyl, "Isopropyl", "S\xE6t en isopropylgruppe p\xE5", 'R'),
    paa(P::Butyl, "Butyl", "S\xE6t en butylgruppe p\xE5", 'U'),
    paa(P::Isobutyl, "Isobutyl", "S\xE6t en isobutylgruppe p\xE5", 'Y'),
    paa(P::SecButyl, "sec-Butyl", "S\xE6t en sec-butylgruppe p\xE5", 'S'),
    paa(P::TertButyl, "tert-Butyl", "S\xE6t en tert-butylgruppe p\xE5", 'T'),
    binding(B::Enkelt, "Enkelt", "G\xF8r bindingen til en enkeltbinding", '1'),
    binding(B::Dobbelt, "Dobbelt", "G\xF8r bindingen til en dobbeltbinding", '2'),
    binding(B::Tripel, "Tripel", "G\xF8r bindingen til en tripelbinding", '3'),
    binding(B::Oxygen, "O ind", "S\xE6t et oxygenatom ind i bindingen (ether, ester)", 'O'),
    binding(B::Nitrogen, "N ind", "S\xE6t et nitrogenatom ind i bindingen (amin)", 'N'),
    {A::Fjern, P::Hydroxy, B::Enkelt, "Fjern", "Fjern gruppen", 'F'},
}};

// The numbers are the least, the most and the suggested count of carbons; benzene has 6 for all
// three, so its size is fixed. The word is split after \xE6 because a hex escape takes in every
// hex digit that follows, and "de" are both hex digits.
constexpr std::array<Startvalgmulighed, 3> starter{{
    {Byggestart::Kaede,
     "K\xE6"
     "de",
     1, MaksStartkulstof, 6},
    {Byggestart::Ring, "Ring", 3, MaksStartkulstof, 6},
    {Byggestart::Benzen, "Benzen", 6, 6, 6},
}};

// Filled by position, and all members have the same type, so two texts swapped here would still
// compile. Keep the order of the struct's declaration.
const Byggertekster tekster{
    "Tegn stoffet:",
    "V\xE6lg, hvad du vil begynde med: en k\xE6"
    "de, en ring eller benzen",
    "Begynd med:",
    "Begynd",
    "Begynd forfra",
    "Antal C:",
    "Fortryd",
    "Tjek tegningen",
    "Klik p\xE5 et carbonatom eller en binding",
    "P\xE5 det markerede atom:",
    "P\xE5 den markerede binding:",
    "Molekylet, du bygger",
    "Strukturformlen vises, n\xE5r stoffet kan navngives",
};

// Meant for the three bond orders: the choices that insert an atom would also come out as 3, so
// `Gaelder` deals with them before calling this.
int orden(B b) {
    return b == B::Enkelt ? 1 : b == B::Dobbelt ? 2 : 3;
}

} // namespace

// The table must have exactly `AntalPaletvalg` entries: 16 groups, 5 bond choices and "Fjern".
// Raising the constant without adding an entry would compile and leave a blank choice at the end.
std::span<const Paletvalg, AntalPaletvalg> Palet() {
    return palet;
}

std::span<const Startvalgmulighed> Startmuligheder() {
    return starter;
}

const Byggertekster& Byggertekst() {
    return tekster;
}

bool Gaelder(const Paletvalg& valg, const Bygger& bygger, Markering markering) {
    const Molekyle& m = bygger.molekyle();
    if (markering.erAtom()) {
        if (markering.indeks < 0 || markering.indeks >= m.antal())
            return false;
        // A number above 0 marks an atom of the start. Groups go on those atoms, and "Fjern"
        // applies to the others, so the start itself cannot be removed.
        const bool start = bygger.nummer(markering.indeks) > 0;
        return valg.art == A::Paasaetning ? start : valg.art == A::Fjern && !start;
    }
    if (!markering.erBinding() || valg.art != A::Binding || markering.indeks < 0 ||
        markering.indeks >= static_cast<int>(m.bindinger.size()))
        return false;
    const Binding& b = m.bindinger[static_cast<std::size_t>(markering.indeks)];
    // A bond with an end outside the start belongs to a group and cannot be changed.
    if (bygger.nummer(b.a) == 0 || bygger.nummer(b.b) == 0)
        return false;
    // An atom is inserted into single bonds only. For the rest, a choice that would leave the
    // order as it is does not apply: on a double bond "Enkelt" and "Tripel" do, "Dobbelt" does
    // not.
    if (valg.binding == B::Oxygen || valg.binding == B::Nitrogen)
        return b.orden == 1;
    return b.orden != orden(valg.binding);
}

const Paletvalg* ValgAfTast(char tast, const Bygger& bygger, Markering markering) {
    // The cast to unsigned char is needed because `toupper` is undefined for negative values,
    // which a Windows-1252 letter such as \xE5 is where char is signed.
    const char stor = static_cast<char>(std::toupper(static_cast<unsigned char>(tast)));
    // With 'o' and a bond selected, the "=O" entry has the right key but fails `Gaelder`, and the
    // search goes on to "O ind". The pointer returned is into the constant table and stays valid.
    for (const Paletvalg& v : palet)
        if (v.tast == stor && Gaelder(v, bygger, markering))
            return &v;
    return nullptr;
}

std::string Markeringstekst(const Bygger& bygger, Markering markering) {
    const Molekyle& m = bygger.molekyle();
    std::string navn;
    if (markering.erAtom() && markering.indeks >= 0 && markering.indeks < m.antal()) {
        navn = bygger.atomnavn(markering.indeks);
    } else if (markering.erBinding() && markering.indeks >= 0 &&
               markering.indeks < static_cast<int>(m.bindinger.size())) {
        const Binding& b = m.bindinger[static_cast<std::size_t>(markering.indeks)];
        // The end with the lower number is named first, whichever way the bond is stored: one held
        // as 3 to 2 is still read out as C2 and C3.
        const bool aFoerst = bygger.nummer(b.a) <= bygger.nummer(b.b);
        const char* art = b.orden == 2   ? "Dobbeltbinding"
                          : b.orden == 3 ? "Tripelbinding"
                                         : "Binding";
        navn = std::string(art) + " mellem " + bygger.atomnavn(aFoerst ? b.a : b.b) + " og " +
               bygger.atomnavn(aFoerst ? b.b : b.a);
    } else {
        return "Intet markeret";
    }
    // Atom names may begin in lower case, and here the name opens the sentence. Only a to z are
    // raised.
    if (!navn.empty() && navn[0] >= 'a' && navn[0] <= 'z')
        navn[0] = static_cast<char>(navn[0] - 'a' + 'A');
    return navn + " markeret";
}

} // namespace vexa::molekyle
