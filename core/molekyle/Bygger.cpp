/*
 * Keeps three things that must fit each other: the atoms and bonds, the list of start atoms that
 * gives C1, C2 and so on, and the groups hung on those atoms or put between them. Putting on a
 * group or changing a bond's order is tried on the molecule itself and then checked by counting
 * the hydrogens left on the carbon. Too many bonds puts the molecule back from a snapshot and
 * returns a refusal; a change that holds puts the snapshot on the undo stack. Atoms are known by
 * index, so removing a group renumbers all three.
 */
#include "Bygger.h"

#include "StofMolekyle.h"
#include "naming/Gruppegraf.h"
#include "state/Stofpost.h"

#include <algorithm>
#include <array>

namespace vexa::molekyle {

namespace {

using G = Grundstof;

struct Gruppeart {
    Paasaetning hvad;
    const char* navn; // as said, in Windows-1252
    int kode;         // the side-group code it is built as, 0 for none
};

// The order must be that of Paasaetning, since art() uses the enum value as the index: Hydroxy is
// 0, Nitro 15. The two entries with code 0 are built by cases of their own in saetPaa, so their
// code is not used to hang a group.
constexpr std::array<Gruppeart, 16> arter{{
    {Paasaetning::Hydroxy, "OH-gruppe", Kode::Hydroxy},
    {Paasaetning::Oxo, "dobbeltbundet oxygenatom (=O)", 0},
    {Paasaetning::Carboxyl, "carboxylgruppe (COOH)", 0},
    {Paasaetning::Aminogruppe, "aminogruppe (NH2)", Kode::Amino},
    {Paasaetning::Brom, "bromatom", Kode::Brom},
    {Paasaetning::Chlor, "chloratom", Kode::Chlor},
    {Paasaetning::Iod, "iodatom", Kode::Iod},
    {Paasaetning::Methyl, "methylgruppe", Kode::Methyl},
    {Paasaetning::Ethyl, "ethylgruppe", Kode::Ethyl},
    {Paasaetning::Propyl, "propylgruppe", Kode::Propyl},
    {Paasaetning::Isopropyl, "isopropylgruppe", Kode::Isopropyl},
    {Paasaetning::Butyl, "butylgruppe", Kode::Butyl},
    {Paasaetning::Isobutyl, "isobutylgruppe", Kode::Isobutyl},
    {Paasaetning::SecButyl, "sec-butylgruppe", Kode::SecButyl},
    {Paasaetning::TertButyl, "tert-butylgruppe", Kode::TertButyl},
    {Paasaetning::Nitro, "nitrogruppe", Kode::Nitro},
}};

const Gruppeart& art(Paasaetning hvad) {
    return arter[static_cast<std::size_t>(hvad)];
}

// Joins the parts of a sentence (GCC 12 warns wrongly of a literal put
// before a string with +).
std::string saml(std::initializer_list<std::string_view> dele) {
    std::string ud;
    for (const auto d : dele)
        ud.append(d);
    return ud;
}

// Only a to z are raised, so "OH-gruppe" stays as it is.
std::string stort(std::string t) {
    if (!t.empty() && t[0] >= 'a' && t[0] <= 'z')
        t[0] = static_cast<char>(t[0] - 'a' + 'A');
    return t;
}

} // namespace

// Counts by the place in kaede_, not by the atom's index. The 0 is also the test by which saetPaa
// and saetBinding turn away atoms that are not of the start.
int Bygger::nummer(int atom) const {
    const auto it = std::find(kaede_.begin(), kaede_.end(), atom);
    return it == kaede_.end() ? 0 : static_cast<int>(it - kaede_.begin()) + 1;
}

// The index must be one in m_, since the last fallback, the element's symbol, reads the atom
// without checking.
std::string Bygger::atomnavn(int atom) const {
    const int nr = nummer(atom);
    if (nr > 0)
        return saml({"C", std::to_string(nr)});
    const int g = gruppeAf(atom);
    if (g >= 0)
        return grupper_[static_cast<std::size_t>(g)].navn;
    return std::string(Symbol(m_.atomer[static_cast<std::size_t>(atom)].grundstof));
}

int Bygger::gruppeAf(int atom) const {
    for (std::size_t i = 0; i < grupper_.size(); ++i) {
        const auto& a = grupper_[i].atomer;
        if (std::find(a.begin(), a.end(), atom) != a.end())
            return static_cast<int>(i);
    }
    return -1;
}

// Changes nothing: a caller that has already altered m_ must put it back first.
Byggesvar Bygger::afvis(std::string tekst) {
    return {false, std::move(tekst)};
}

// `foer` must be taken before the change, as it is what fortryd() brings back. Refusals do not
// come here, so they leave no step to undo.
Byggesvar Bygger::gem(const Tilstand& foer, std::string tekst) {
    fortryd_.push_back(foer);
    return {true, std::move(tekst)};
}

Byggesvar Bygger::start(Byggestart hvad, int antal) {
    if (hvad == Byggestart::Benzen)
        antal = 6;
    if (hvad == Byggestart::Kaede && (antal < 1 || antal > MaksStartkulstof))
        return afvis("En k\xE6"
                     "de har 1 til 12 carbonatomer");
    if (hvad == Byggestart::Ring && (antal < 3 || antal > MaksStartkulstof))
        return afvis("En ring har 3 til 12 carbonatomer");
    // Taken before the clearing, so a fresh start can be undone too and the former molecule
    // returns.
    const Tilstand foer{m_, kaede_, grupper_};
    m_ = {};
    kaede_.clear();
    grupper_.clear();
    // For benzene the bonds made at i = 1, 3 and 5 are double: C1=C2, C3=C4 and C5=C6. With the
    // single closing bond below, each carbon has one double bond.
    for (int i = 0; i < antal; ++i) {
        kaede_.push_back(m_.atom(G::C));
        if (i > 0)
            m_.bind(kaede_[static_cast<std::size_t>(i - 1)], kaede_[static_cast<std::size_t>(i)],
                    hvad == Byggestart::Benzen && i % 2 == 1 ? 2 : 1);
    }
    if (hvad != Byggestart::Kaede)
        m_.bind(kaede_.back(), kaede_.front(), 1);
    std::string tekst;
    if (hvad == Byggestart::Benzen)
        tekst = "Benzenring med 6 carbonatomer";
    else
        tekst =
            saml({hvad == Byggestart::Ring ? "Ring"
                                           : "K\xE6"
                                             "de",
                  " med ", std::to_string(antal), antal == 1 ? " carbonatom" : " carbonatomer"});
    return gem(foer, tekst);
}

Byggesvar Bygger::saetPaa(int atom, Paasaetning hvad) {
    if (atom < 0 || atom >= m_.antal())
        return afvis("V\xE6lg f\xF8rst et carbonatom");
    // Atoms inside a group, and atoms put into a bond, have no number and are stopped here, so no
    // group can stand on another.
    if (nummer(atom) == 0)
        return afvis("Grupper s\xE6ttes p\xE5 k\xE6"
                     "dens eller ringens carbonatomer");
    const Tilstand foer{m_, kaede_, grupper_};
    // New atoms are appended, so those from this index on are the group's own and are collected
    // from here once it has been accepted.
    const int foerste = m_.antal();
    switch (hvad) {
    case Paasaetning::Oxo:
        HaengGruppePaa(m_, atom, vexa::Gruppeart::Oxo);
        break;
    case Paasaetning::Carboxyl: {
        const int c = m_.atom(G::C);
        m_.bind(atom, c);
        m_.bind(c, m_.atom(G::O), 2);
        m_.bind(c, m_.atom(G::O));
        break;
    }
    default:
        HaengGruppePaa(m_, atom, art(hvad).kode);
        break;
    }
    const std::string navn = art(hvad).navn;
    // The group is already on when the room is checked. In a chain of three, =O on C2 uses its
    // last two bonds, Brint gives 0 and it stays; a methyl after that makes five bonds, Brint
    // gives -1 and it is taken off.
    if (Brint(m_, atom) < 0) {
        // Only m_ needs putting back: kaede_ and grupper_ have not been changed yet.
        m_ = foer.m;
        return afvis(atomnavn(atom) + " har ikke plads til en " + navn +
                     ": et carbonatom har fire bindinger");
    }
    Gruppe g;
    g.rod = atom;
    for (int i = foerste; i < m_.antal(); ++i)
        g.atomer.push_back(i);
    g.navn = navn;
    grupper_.push_back(g);
    return gem(foer, stort(navn) + " sat p\xE5 " + atomnavn(atom));
}

Byggesvar Bygger::saetBinding(int binding, Bindingsvalg hvad) {
    if (binding < 0 || binding >= static_cast<int>(m_.bindinger.size()))
        return afvis("V\xE6lg f\xF8rst en binding");
    // A copy, because putting in an atom overwrites this slot, and may move the whole vector,
    // before b.b is read.
    const auto b = m_.bindinger[static_cast<std::size_t>(binding)];
    // Once an atom has been put into a bond, both halves have an end without a number, so neither
    // can be changed or take a further atom.
    if (nummer(b.a) == 0 || nummer(b.b) == 0)
        return afvis("Kun bindingerne mellem k\xE6"
                     "dens eller ringens carbonatomer kan \xE6ndres");
    // The lower number is named first: a six-ring's closing bond is stored from C6 to C1 but said
    // as "C1 og C6".
    const bool aFoerst = nummer(b.a) < nummer(b.b);
    const std::string mellem =
        saml({" mellem ", atomnavn(aFoerst ? b.a : b.b), " og ", atomnavn(aFoerst ? b.b : b.a)});
    const Tilstand foer{m_, kaede_, grupper_};
    if (hvad == Bindingsvalg::Oxygen || hvad == Bindingsvalg::Nitrogen) {
        if (b.orden != 1)
            return afvis("Et atom kan kun s\xE6ttes ind i en enkeltbinding");
        const bool ilt = hvad == Bindingsvalg::Oxygen;
        const int x = m_.atom(ilt ? G::O : G::N);
        // The old slot becomes the half from b.a to x, and the half from x to b.b is appended.
        // Each carbon has a single bond as before, so its room need not be checked.
        m_.bindinger[static_cast<std::size_t>(binding)] = {b.a, x, 1};
        m_.bind(x, b.b, 1);
        Gruppe g;
        g.rod = b.a;
        g.atomer = {x};
        g.navn = ilt ? "oxygenatom" : "nitrogenatom";
        grupper_.push_back(g);
        return gem(foer, stort(g.navn) + " sat ind" + mellem);
    }
    const int orden = hvad == Bindingsvalg::Enkelt ? 1 : hvad == Bindingsvalg::Dobbelt ? 2 : 3;
    m_.bindinger[static_cast<std::size_t>(binding)].orden = orden;
    // Both ends must have room. In C1=C2-C3 a double second bond gives C2 four bonds and is kept;
    // a triple one gives five and is refused.
    for (const int a : {b.a, b.b})
        if (Brint(m_, a) < 0) {
            m_ = foer.m;
            return afvis(
                atomnavn(a) +
                " har ikke plads til en st\xF8rre binding: et carbonatom har fire bindinger");
        }
    const char* art = orden == 1   ? "Enkeltbinding"
                      : orden == 2 ? "Dobbeltbinding"
                                   : "Tripelbinding";
    return gem(foer, saml({art, mellem}));
}

Byggesvar Bygger::fjern(int atom) {
    if (atom < 0 || atom >= m_.antal())
        return afvis("V\xE6lg f\xF8rst det, der skal fjernes");
    const int g = gruppeAf(atom);
    if (g < 0)
        return afvis("K\xE6"
                     "dens og ringens carbonatomer kan ikke fjernes: begynd forfra");
    const Tilstand foer{m_, kaede_, grupper_};
    const Gruppe gruppe = grupper_[static_cast<std::size_t>(g)];
    // Groups put on this one's atoms go with it (none can be, but an inserted
    // atom's bond partners are the chain's own).
    std::vector<bool> vaek(m_.atomer.size(), false);
    for (const int a : gruppe.atomer)
        vaek[static_cast<std::size_t>(a)] = true;
    std::vector<int> naboer;
    Molekyle ny;
    // Old index to new, -1 for a removed atom. With a chain at 0 to 2 and one-atom groups at 3 and
    // 4, removing the first group gives 0, 1, 2, -1, 3.
    std::vector<int> nyt(m_.atomer.size(), -1);
    for (int i = 0; i < m_.antal(); ++i)
        if (!vaek[static_cast<std::size_t>(i)])
            nyt[static_cast<std::size_t>(i)] =
                ny.atom(m_.atomer[static_cast<std::size_t>(i)].grundstof,
                        m_.atomer[static_cast<std::size_t>(i)].ladning);
    // A bond with both ends kept is copied, one with both ends removed is dropped, and one with a
    // single end removed notes the end that stays. A hung group leaves one such end, an inserted
    // atom two, and that number decides whether a bond is joined again.
    for (const auto& b : m_.bindinger) {
        const bool va = vaek[static_cast<std::size_t>(b.a)],
                   vb = vaek[static_cast<std::size_t>(b.b)];
        if (!va && !vb)
            ny.bind(nyt[static_cast<std::size_t>(b.a)], nyt[static_cast<std::size_t>(b.b)],
                    b.orden);
        else if (va != vb)
            naboer.push_back(va ? b.b : b.a);
    }
    // An atom put into a bond leaves the bond joined again.
    if (naboer.size() == 2)
        ny.bind(nyt[static_cast<std::size_t>(naboer[0])], nyt[static_cast<std::size_t>(naboer[1])],
                1);
    // Made while kaede_ and gruppe.rod still hold the old indices that atomnavn looks up.
    const std::string tekst = saml({"Fjernet: ", gruppe.navn, " p\xE5 ", atomnavn(gruppe.rod)});
    // No entry here becomes -1: atoms of the start belong to no group. The same holds for the
    // groups' roots, which are all atoms of the start.
    for (auto& k : kaede_)
        k = nyt[static_cast<std::size_t>(k)];
    grupper_.erase(grupper_.begin() + g);
    for (auto& gr : grupper_) {
        gr.rod = nyt[static_cast<std::size_t>(gr.rod)];
        for (auto& a : gr.atomer)
            a = nyt[static_cast<std::size_t>(a)];
    }
    m_ = std::move(ny);
    return gem(foer, tekst);
}

bool Bygger::fortryd() {
    if (fortryd_.empty())
        return false;
    // The three parts go back together, since their indices fit only each other. The snapshot is
    // emptied and then dropped, so an undone change cannot be brought back.
    m_ = std::move(fortryd_.back().m);
    kaede_ = std::move(fortryd_.back().kaede);
    grupper_ = std::move(fortryd_.back().grupper);
    fortryd_.pop_back();
    return true;
}

} // namespace vexa::molekyle
