/*
 * Turns a molecule graph into a compound record with its name, or into a refusal with a reason and
 * a place. `koer` first checks size, connection and ring count, then finds the functional group
 * and the multiple bond, stores them in members, and hands over to the builder for that class. A
 * builder lays the carbons out on numbered positions, often in several ways, and `placer` hangs
 * the side groups on them. `vaelg` then names the candidates and keeps the best. The members are
 * filled in as `koer` goes, so the builders depend on its order of steps.
 */
#include "StofFraGraf.h"

#include "LavNavn.h"
#include "SamletNavn.h"
#include "StofKontrol.h"
#include "state/Windows1252.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace vexa {

namespace {

// One end of a bond as seen from the other. `orden` is 1, 2 or 3 for ordinary bonds and 4 for an
// aromatic one.
struct Nabo {
    int atom;
    int orden;
};

// A refusal on its way up: the `kilde` of the atom or bond to blame, or 1 when none is singled
// out, and the text for the user.
struct Afvisning {
    int kilde;
    NavneTekst grund;
};

// A candidate record, named, with what the choice between candidates weighs.
struct Kandidat {
    Stofpost stof;
    NavneTekst navn;
    int gruppeNr = 0;
    std::vector<int> stedtal;
};

// The lower locant of the functional group first, then the lower locants
// of all groups at the first point of difference, then the name as text: a
// tie there is the same compound.
bool bedre(const Kandidat& a, const Kandidat& b) {
    if (a.gruppeNr != b.gruppeNr)
        return a.gruppeNr < b.gruppeNr;
    // The lists are sorted, so vector comparison decides at the first difference: 1,2,4 comes
    // before 1,3, because 2 < 3 settles it although the first list is longer.
    if (a.stedtal != b.stedtal)
        return a.stedtal < b.stedtal;
    return a.navn < b.navn;
}

// Reads the numbers out of the finished name and sorts them: "3-methylbutan-2-ol" gives 3 and 2,
// returned as {2, 3}. -1 in `tal` means that no number is under way, which keeps a real 0 apart
// from "none".
std::vector<int> stedtalI(const NavneTekst& navn) {
    std::vector<int> ud;
    int tal = -1;
    // Runs one step past the last character so that a number ending the text is also pushed; this
    // counts on `tegn` giving no digit there.
    for (int i = 1; i <= navn.laengde() + 1; ++i) {
        const unsigned char c = navn.tegn(i);
        if (c >= '0' && c <= '9') {
            tal = (tal < 0 ? 0 : tal * 10) + (c - '0');
        } else if (tal >= 0) {
            ud.push_back(tal);
            tal = -1;
        }
    }
    std::sort(ud.begin(), ud.end());
    return ud;
}

// Holds the graph by reference and the preferred name as a view, so both must outlive the object.
// `koer` writes its findings into the members and does not reset them, so an object serves for one
// conversion.
class Omsaetter {
  public:
    Omsaetter(const Molekylegraf& g, std::string_view foretrukket)
        : g_(g), foretrukket_(foretrukket), n_(g.antal()), naboer_(static_cast<std::size_t>(n_)),
          gruppeatom_(static_cast<std::size_t>(n_), false) {
        // Each bond is entered from both ends, so the walks below can go either way; they avoid
        // turning back by remembering where they came from.
        for (const auto& b : g.bindinger) {
            naboer_[idx(b.a)].push_back({b.b, b.orden});
            naboer_[idx(b.b)].push_back({b.a, b.orden});
        }
    }

    Grafomsaetning koer();

  private:
    static std::size_t idx(int a) { return static_cast<std::size_t>(a); }
    Grundstof gs(int a) const { return g_.atomer[idx(a)].grundstof; }
    bool erC(int a) const { return gs(a) == Grundstof::C; }
    int kilde(int a) const { return g_.atomer[idx(a)].kilde; }
    const std::vector<Nabo>& nb(int a) const { return naboer_[idx(a)]; }
    int kulstofnaboer(int a) const {
        int n = 0;
        for (const Nabo& x : nb(a))
            n += erC(x.atom);
        return n;
    }

    Grafomsaetning afvis(int kilde, const NavneTekst& grund) const {
        Grafomsaetning ud;
        ud.kilde = kilde;
        ud.grund = grund;
        return ud;
    }
    Grafomsaetning afvis(const Afvisning& a) const { return afvis(a.kilde, a.grund); }

    int alkyl(int rod, int fra, int& laengde) const;
    std::optional<int> sidekode(int atom, int fra, bool aminoTilladt, Afvisning& fejl) const;
    Grafomsaetning ring(const std::vector<bool>& iRing);
    Grafomsaetning ether(int o);
    Grafomsaetning amin(int n);
    Grafomsaetning kaede();
    Grafomsaetning ester();

    // The chains through the carbons that may be the parent chain: from
    // `start` (or from every end carbon when it is -1) to every end carbon,
    // through every atom of `kraevet`, keeping only the longest with the
    // most side groups. `udelukket` is a carbon the chain may not enter.
    std::vector<std::vector<int>> kaeder(int start, const std::vector<int>& kraevet,
                                         int udelukket) const;
    int sidegrupperPaa(const std::vector<int>& kaede) const;
    // Hangs the side groups of the chain atoms on their positions; false and
    // `fejl` when a group is not one of the program's or finds no place.
    bool placer(Stofpost& stof, const std::vector<std::pair<int, int>>& atomPaaPosition,
                bool aminoTilladt, Afvisning& fejl) const;
    Grafomsaetning vaelg(std::vector<Stofpost>& kandidater, const Afvisning& fejl) const;

    const Molekylegraf& g_;
    std::string_view foretrukket_;
    // Must stay declared ahead of `naboer_` and `gruppeatom_`: members are initialised in
    // declaration order, and those two take their size from it.
    int n_;
    std::vector<std::vector<Nabo>> naboer_;
    // The atoms of the functional group itself: its oxygens, never side groups.
    std::vector<bool> gruppeatom_;
    // The class and the multiple bond as `koer` finds them. `binding_` is 0 without a multiple
    // bond, otherwise its order, and `bindingsatomer_` holds its two carbons only in that case.
    std::uint8_t klasse_ = Klasse::Alkan;
    std::uint8_t binding_ = 0;
    std::array<int, 2> bindingsatomer_{-1, -1};
    int funktionsatom_ = -1; // the carbon of the group (OH carbon, C=O carbon)
    int esterilt_ = -1;      // the ester's oxygen between the two parts
};

// Walks the branch that begins at `rod`, away from `fra`, and tells its shape from the child
// counts. Returns the side group's code, 0 for a straight chain of more than 4 carbons, and -1 for
// a branch with another element, a multiple bond or an unknown shape. `laengde` is set once the
// walk succeeds, so it is valid for 0 too, which the ether and amine builders rely on.
int Omsaetter::alkyl(int rod, int fra, int& laengde) const {
    // The group's carbons, each with the number of carbons hanging below it.
    std::array<int, 64> boern{};
    std::vector<std::pair<int, int>> stak{{rod, fra}};
    std::vector<int> orden;
    int antal = 0;
    bool lige = true;
    while (!stak.empty()) {
        const auto [a, forael] = stak.back();
        stak.pop_back();
        if (!erC(a) || antal >= 64)
            return -1;
        // The root is popped first and gets number 0, so `boern[0]` below is the child count of
        // the carbon that carries the bond to the parent.
        const int nr = antal++;
        orden.push_back(a);
        int b = 0;
        for (const Nabo& x : nb(a)) {
            if (x.atom == forael)
                continue;
            if (x.orden != 1)
                return -1;
            stak.push_back({x.atom, a});
            ++b;
        }
        boern[static_cast<std::size_t>(nr)] = b;
        if (b > 1)
            lige = false;
    }
    laengde = antal;
    if (lige) {
        static constexpr int koder[] = {Kode::Methyl, Kode::Ethyl, Kode::Propyl, Kode::Butyl};
        return antal <= 4 ? koder[antal - 1] : 0;
    }
    // The size and the root's child count are enough here: with 4 carbons in a branched group, 3
    // children at the root is tert-butyl, 2 is sec-butyl and 1 is isobutyl.
    const int rodBoern = boern[0];
    if (antal == 3 && rodBoern == 2)
        return Kode::Isopropyl;
    if (antal == 4 && rodBoern == 3)
        return Kode::TertButyl;
    if (antal == 4 && rodBoern == 1)
        return Kode::Isobutyl; // a straight butyl was caught above
    if (antal == 4 && rodBoern == 2)
        return Kode::SecButyl;
    return -1;
}

// Gives the code of the side group that starts at `atom`, or nothing with the reason in `fejl`.
// The place is set before the outcome is known, so each refusal below points at this atom.
std::optional<int> Omsaetter::sidekode(int atom, int fra, bool aminoTilladt,
                                       Afvisning& fejl) const {
    fejl.kilde = kilde(atom);
    switch (gs(atom)) {
    case Grundstof::Br:
        return Kode::Brom;
    case Grundstof::Cl:
        return Kode::Chlor;
    case Grundstof::I:
        return Kode::Iod;
    case Grundstof::Nitro:
        return Kode::Nitro;
    case Grundstof::F:
        fejl.grund = "Programmet kender ikke fluor som sidegruppe"_w;
        return std::nullopt;
    case Grundstof::N:
        // One neighbour means an unsubstituted NH2. An N that carries further groups is refused
        // here even when amino groups are allowed.
        if (nb(atom).size() == 1 && aminoTilladt)
            return Kode::Amino;
        fejl.grund =
            "En aminogruppe kan programmet kun have ved siden af en anden funktionel gruppe"_w;
        return std::nullopt;
    case Grundstof::O:
        fejl.grund = "Programmets stoffer har kun én funktionel gruppe"_w;
        return std::nullopt;
    case Grundstof::C:
        break;
    }
    int laengde = 0;
    const int kode = alkyl(atom, fra, laengde);
    if (kode > 0)
        return kode;
    if (kode == 0)
        fejl.grund =
            "En ligekædet sidegruppe med mere end 4 C er ikke en af programmets sidegrupper"_w;
    else
        fejl.grund = "Denne forgrenede sidegruppe er ikke en af programmets sidegrupper"_w;
    return std::nullopt;
}

// Finds the chains by a breadth-first walk over carbons from each start, then reads the path back
// from each end carbon. The paths are unique because this is called for molecules without a ring.
// Ties are all returned, since which of them gives the better name is not known until `vaelg` has
// named them.
std::vector<std::vector<int>> Omsaetter::kaeder(int start, const std::vector<int>& kraevet,
                                                int udelukket) const {
    std::vector<int> ender;
    for (int a = 0; a < n_; ++a)
        if (erC(a) && a != udelukket) {
            int c = 0;
            for (const Nabo& x : nb(a))
                c += erC(x.atom) && x.atom != udelukket;
            if (c <= 1)
                ender.push_back(a);
        }
    std::vector<int> starter = start >= 0 ? std::vector<int>{start} : ender;

    std::vector<std::vector<int>> bedste;
    int bedsteLaengde = 0, bedsteGrupper = -1;
    std::vector<int> forael(static_cast<std::size_t>(n_));
    std::vector<int> koe;
    for (const int u : starter) {
        // -2 marks a carbon not reached and -1 the start itself, so the path can be followed back
        // until -1, and ends in another part of the molecule are skipped.
        std::fill(forael.begin(), forael.end(), -2);
        forael[idx(u)] = -1;
        koe.assign(1, u);
        for (std::size_t i = 0; i < koe.size(); ++i)
            for (const Nabo& x : nb(koe[i]))
                if (erC(x.atom) && x.atom != udelukket && forael[idx(x.atom)] == -2) {
                    forael[idx(x.atom)] = koe[i];
                    koe.push_back(x.atom);
                }
        for (const int v : ender) {
            // Without a fixed start, each pair of ends would turn up twice, once from either side.
            // Keeping v >= u takes it once; `kaede` tries the two directions itself.
            if (forael[idx(v)] == -2 || (start < 0 && v < u))
                continue;
            // A chain of a single carbon counts only when no other carbon can be reached, as in
            // methane or the methyl part of an ester.
            if (v == u && koe.size() > 1)
                continue;
            std::vector<int> k;
            for (int a = v; a != -1; a = forael[idx(a)])
                k.push_back(a);
            std::reverse(k.begin(), k.end());
            if (static_cast<int>(k.size()) < bedsteLaengde)
                continue;
            bool alle = true;
            for (const int r : kraevet)
                alle = alle && std::find(k.begin(), k.end(), r) != k.end();
            if (!alle)
                continue;
            const int grupper = sidegrupperPaa(k);
            const int l = static_cast<int>(k.size());
            // Shorter chains were dropped above, so a chain here is at least as long as the best.
            // In 3-ethyl-2-methylpentane two kinds of five-carbon chain compete: the one through
            // both ethyl ends has 1 side group (isopropyl), the one into the isopropyl branch has
            // 2 (methyl and ethyl), and the latter clears the list.
            if (l > bedsteLaengde || grupper > bedsteGrupper) {
                bedste.clear();
                bedsteLaengde = l;
                bedsteGrupper = grupper;
            }
            if (grupper == bedsteGrupper)
                bedste.push_back(std::move(k));
        }
    }
    return bedste;
}

// Counts the bonds that leave the chain for a side group. The group's own oxygens and the ester
// oxygen are left out, so `gruppeatom_` and `esterilt_` must be set before chains are compared.
int Omsaetter::sidegrupperPaa(const std::vector<int>& kaede) const {
    int ud = 0;
    for (std::size_t i = 0; i < kaede.size(); ++i)
        for (const Nabo& x : nb(kaede[i])) {
            const bool iKaeden = (i > 0 && kaede[i - 1] == x.atom) ||
                                 (i + 1 < kaede.size() && kaede[i + 1] == x.atom);
            if (!iKaeden && !gruppeatom_[idx(x.atom)] && x.atom != esterilt_)
                ++ud;
        }
    return ud;
}

// Fills the first free place of the carbon for each neighbour outside the chain. The caller must
// have marked the places taken by the functional group, multiple bond or ring closure beforehand,
// since anything still `Fri` is used. On failure `stof` may be partly filled and is to be dropped.
bool Omsaetter::placer(Stofpost& stof, const std::vector<std::pair<int, int>>& atomPaaPosition,
                       bool aminoTilladt, Afvisning& fejl) const {
    const int l = stof.Kaedelaengde;
    std::vector<int> position(static_cast<std::size_t>(n_), 0);
    for (const auto& [atom, pos] : atomPaaPosition)
        position[idx(atom)] = pos;
    for (const auto& [atom, pos] : atomPaaPosition)
        for (const Nabo& x : nb(atom)) {
            // Position 0 means outside the chain, which works because chain positions start at 1.
            if (position[idx(x.atom)] != 0 || gruppeatom_[idx(x.atom)] || x.atom == esterilt_)
                continue;
            const auto kode = sidekode(x.atom, atom, aminoTilladt, fejl);
            if (!kode)
                return false;
            bool placeret = false;
            for (int p = 1; p <= 3 && !placeret; ++p) {
                // Place 3 can be used on the last carbon alone. Three chlorines on an end carbon
                // therefore fit at position `l` but not at position 1 of a longer chain.
                if (p == 3 && pos != l)
                    break;
                if (stof.Pladser[pos][p] == Kode::Fri) {
                    stof.Pladser[pos][p] = static_cast<std::uint8_t>(*kode);
                    placeret = true;
                }
            }
            if (!placeret) {
                fejl.grund = "Så mange sidegrupper på ét C-atom kan programmet ikke holde her"_w;
                return false;
            }
            ++stof.AntalSidegrupper;
        }
    return true;
}

// Names each candidate that `StofFejl` accepts and keeps the best by `bedre`, except that a name
// equal to the preferred one wins at once. With no candidate left it refuses with the reason in
// `fejl`, or with a general one when that is empty.
Grafomsaetning Omsaetter::vaelg(std::vector<Stofpost>& kandidater, const Afvisning& fejl) const {
    std::optional<Kandidat> bedst;
    for (Stofpost& stof : kandidater) {
        if (!StofFejl(stof).empty())
            continue;
        Kandidat k;
        k.stof = stof;
        // The naming works on a copy, and the group's number is read from that copy afterwards.
        // The record handed back is the one that was built, not the one that went through
        // `LavNavn`.
        Stofpost navngivet = stof;
        Navnedele dele;
        LavNavn(navngivet, dele);
        k.navn = SamletNavn(dele, navngivet.Stoftype);
        k.gruppeNr = navngivet.GruppeNr;
        k.stedtal = stedtalI(k.navn);
        if (k.navn == foretrukket_) {
            bedst = std::move(k);
            break;
        }
        if (!bedst || bedre(k, *bedst))
            bedst = std::move(k);
    }
    if (!bedst)
        return afvis(fejl.grund.tom()
                         ? Afvisning{fejl.kilde, "Programmet kan ikke holde dette stof"_w}
                         : fejl);
    Grafomsaetning ud;
    ud.ok = true;
    ud.stof = bedst->stof;
    ud.navn = bedst->navn;
    return ud;
}

// A record with the values the builders share. They check the length against `MaksKaedelaengde`
// before calling, so the narrowing of `l` loses nothing.
Stofpost tomPost(std::uint8_t klasse, int l) {
    Stofpost stof;
    stof.Stoftype = klasse;
    stof.Kaedelaengde = static_cast<std::uint8_t>(l);
    stof.AntalTilladte = 13;
    stof.Startforlaengelse = -1;
    stof.Slutforlaengelse = -1;
    return stof;
}

// Builds a cycloalkane or benzene. `iRing` must mark exactly the atoms of the single ring, so that
// each has two marked neighbours and the walk below comes back to its first atom.
Grafomsaetning Omsaetter::ring(const std::vector<bool>& iRing) {
    std::vector<int> ring;
    int foerste = -1;
    for (int a = 0; a < n_ && foerste < 0; ++a)
        if (iRing[idx(a)])
            foerste = a;
    bool aromatisk = false, umaettet = false;
    for (int a = foerste, forrige = -1;;) {
        ring.push_back(a);
        int naeste = -1;
        // Takes the first ring neighbour that is not the one just left. The bond back to the first
        // atom is looked at as well, since the loop stops only after moving on to it.
        for (const Nabo& x : nb(a))
            if (iRing[idx(x.atom)] && x.atom != forrige && naeste < 0) {
                naeste = x.atom;
                aromatisk = aromatisk || x.orden == 4;
                umaettet = umaettet || x.orden == 2 || x.orden == 3;
            }
        forrige = a;
        a = naeste;
        if (a == foerste || a < 0)
            break;
    }
    for (const int a : ring)
        if (!erC(a))
            return afvis(kilde(a),
                         "Programmet kender ikke ringe med andet end C-atomer i ringen"_w);
    const int l = static_cast<int>(ring.size());
    if (umaettet)
        return afvis(kilde(foerste),
                     "Programmet kender ikke ringe med dobbelt- eller tripelbindinger"_w);
    if (aromatisk && l != 6)
        return afvis(kilde(foerste), "Programmets aromatiske ring er benzenringen"_w);
    if (l > MaksKaedelaengde)
        return afvis(kilde(foerste), "Ringen har mere end 12 C-atomer; det kan programmet ikke"_w);
    for (int a = 0; a < n_; ++a) {
        if (gs(a) == Grundstof::O || (gs(a) == Grundstof::N && !iRing[idx(a)]))
            return afvis(kilde(a), "Programmet kender ikke ringe med en funktionel gruppe"_w);
        for (const Nabo& x : nb(a))
            if (x.orden != 1 && !(iRing[idx(a)] && iRing[idx(x.atom)]))
                return afvis(kilde(a), "Programmet kender ikke ringe med dobbelt- eller "
                                       "tripelbindinger uden for ringen"_w);
    }

    Stofpost stof = tomPost(aromatisk ? Klasse::Benzen : Klasse::Cycloalkan, l);
    // The bond that closes the ring takes these places at the two ends of the record. Places 1 and
    // 2 stay open on each carbon of a cycloalkane; in benzene place 1 is taken too, leaving room
    // for one group.
    stof.Pladser[1][4] = Kode::Optaget;
    stof.Pladser[l][3] = Kode::Optaget;
    stof.Pladser[l][4] = Kode::Optaget;
    if (aromatisk)
        for (int k = 1; k <= 6; ++k)
            stof.Pladser[k][1] = Kode::Optaget;
    // The name builder's choice of carbon 1 can depend on where the record's
    // ring begins, so every start and direction is a candidate.
    Afvisning fejl{kilde(foerste), {}};
    std::vector<Stofpost> kandidater;
    for (int start = 0; start < l; ++start)
        for (const int retning : {1, -1}) {
            std::vector<std::pair<int, int>> positioner;
            // The double modulo keeps the index within 0..l - 1 when walking backwards: with l =
            // 6, start = 0 and retning = -1, i = 1 gives -1, then 5, so `ring[5]` gets position 2.
            for (int i = 0; i < l; ++i)
                positioner.push_back(
                    {ring[static_cast<std::size_t>(((start + retning * i) % l + l) % l)], i + 1});
            Stofpost kandidat = stof;
            // Gives up at once instead of trying the next start: the places open on a ring carbon
            // are the same at any position, so another numbering would not help.
            if (!placer(kandidat, positioner, false, fejl))
                return afvis(fejl);
            kandidater.push_back(kandidat);
        }
    return vaelg(kandidater, fejl);
}

// Builds the ether as one straight chain plus one side group. Position 1 of the record stands for
// the oxygen and the chain follows from position 2, hence the length of 1 + the chain.
Grafomsaetning Omsaetter::ether(int o) {
    std::array<int, 2> side{};
    int i = 0;
    for (const Nabo& x : nb(o))
        side[static_cast<std::size_t>(i++)] = x.atom;
    std::array<int, 2> kode{}, laengde{};
    for (std::size_t s = 0; s < 2; ++s) {
        kode[s] = alkyl(side[s], o, laengde[s]);
        if (kode[s] < 0)
            return afvis(kilde(side[s]),
                         "Etherens alkylgrupper skal være nogle af programmets sidegrupper"_w);
    }
    const auto lige = [&](std::size_t s) { return kode[s] == 0 || Kode::erLigekaedet(kode[s]); };
    std::optional<std::size_t> kaede;
    // The chain must be straight and the other side must have a code of its own. Ethyl and methyl
    // give ethyl as chain, l = 3 and methyl in place 1; two hexyl groups are refused, because
    // neither has a code to be stored as.
    for (std::size_t s = 0; s < 2; ++s)
        if (lige(s) && kode[1 - s] != 0 && (!kaede || laengde[s] > laengde[*kaede]))
            kaede = s;
    if (!kaede)
        return afvis(kilde(o), "Programmet kan ikke holde denne ether: den ene alkylgruppe skal "
                               "være ligekædet, den anden en af programmets sidegrupper"_w);
    const int l = 1 + laengde[*kaede];
    if (l > MaksKaedelaengde)
        return afvis(kilde(side[*kaede]), "Alkylgruppen er for lang til programmet"_w);
    Stofpost stof = tomPost(Klasse::Ether, l);
    stof.GruppeNr = 1;
    stof.Pladser[1][1] = static_cast<std::uint8_t>(kode[1 - *kaede]);
    stof.Pladser[1][2] = Kode::Optaget;
    stof.Pladser[1][4] = Kode::Optaget;
    std::vector<Stofpost> k{stof};
    return vaelg(k, {kilde(o), {}});
}

// As for ethers, position 1 stands for the nitrogen and the longest straight alkyl group becomes
// the chain. The other groups go into places 1 and 2 of that position; for a primary amine these
// stay open.
Grafomsaetning Omsaetter::amin(int n) {
    std::vector<int> side, kode, laengde;
    for (const Nabo& x : nb(n)) {
        int l = 0;
        const int k = alkyl(x.atom, n, l);
        if (k < 0)
            return afvis(kilde(x.atom),
                         "Aminens alkylgrupper skal være nogle af programmets sidegrupper"_w);
        side.push_back(x.atom);
        kode.push_back(k);
        laengde.push_back(l);
    }
    int kaede = -1;
    for (std::size_t s = 0; s < side.size(); ++s) {
        const bool lige = kode[s] == 0 || Kode::erLigekaedet(kode[s]);
        if (lige && (kaede < 0 || laengde[s] > laengde[static_cast<std::size_t>(kaede)]))
            kaede = static_cast<int>(s);
    }
    // A straight group of more than 4 carbons has code 0 and can be held only as the chain, so a
    // second one, such as pentyl beside hexyl, makes the amine impossible.
    for (std::size_t s = 0; s < side.size(); ++s)
        if (static_cast<int>(s) != kaede && kode[s] == 0)
            kaede = -1;
    if (kaede < 0)
        return afvis(kilde(n), "Programmet kan ikke holde denne amin: en alkylgruppe skal være "
                               "ligekædet, de andre nogle af programmets sidegrupper"_w);
    const int l = 1 + laengde[static_cast<std::size_t>(kaede)];
    if (l > MaksKaedelaengde)
        return afvis(kilde(side[static_cast<std::size_t>(kaede)]),
                     "Alkylgruppen er for lang til programmet"_w);
    Stofpost stof = tomPost(Klasse::Amin, l);
    stof.GruppeNr = 1;
    stof.Pladser[1][4] = Kode::Optaget;
    int plads = 1;
    for (std::size_t s = 0; s < side.size(); ++s)
        if (static_cast<int>(s) != kaede)
            stof.Pladser[1][plads++] = static_cast<std::uint8_t>(kode[s]);
    std::vector<Stofpost> k{stof};
    return vaelg(k, {kilde(n), {}});
}

// Builds the classes that have one carbon chain: hydrocarbons, alcohols, ketones, aldehydes and
// carboxylic acids. An aldehyde or acid chain is numbered from its C=O carbon; for the others that
// carbon, or the OH carbon, just has to lie on the chain, and both directions are tried.
Grafomsaetning Omsaetter::kaede() {
    std::vector<int> kraevet;
    int start = -1;
    if (funktionsatom_ >= 0) {
        if (klasse_ == Klasse::Aldehyd || klasse_ == Klasse::Carboxylsyre)
            start = funktionsatom_;
        else
            kraevet.push_back(funktionsatom_);
    }
    if (binding_ != 0) {
        kraevet.push_back(bindingsatomer_[0]);
        kraevet.push_back(bindingsatomer_[1]);
    }
    const auto kaeder = this->kaeder(start, kraevet, -1);
    // Relies on the numeric order of the classes: an amino side group is accepted from `Alkohol`
    // upwards, not in hydrocarbons.
    const bool amino = klasse_ >= Klasse::Alkohol;
    std::vector<Stofpost> kandidater;
    Afvisning fejl{funktionsatom_ >= 0 ? kilde(funktionsatom_) : 1, {}};
    for (const auto& k : kaeder) {
        const int l = static_cast<int>(k.size());
        if (l > MaksKaedelaengde)
            return afvis(kilde(k.front()),
                         "Den længste kæde har mere end 12 C-atomer; det kan programmet ikke"_w);
        for (const bool vendt : {false, true}) {
            if (vendt && start >= 0)
                break;
            std::vector<std::pair<int, int>> positioner;
            for (int i = 0; i < l; ++i)
                positioner.push_back({k[static_cast<std::size_t>(vendt ? l - 1 - i : i)], i + 1});
            const auto position = [&](int atom) {
                for (const auto& [a, p] : positioner)
                    if (a == atom)
                        return p;
                return 0;
            };
            Stofpost stof = tomPost(klasse_, l);
            stof.Binding = binding_;
            int g = 0;
            // The lower of the two positions is the locant: in but-2-ene the carbons stand at 2
            // and 3, so g = 2 and g + 1 is the other one. Both lie on the chain because `kaeder`
            // was asked for it. In an aldehyde or acid, g stays the locant of the multiple bond,
            // or 0 without one.
            if (binding_ != 0)
                g = std::min(position(bindingsatomer_[0]), position(bindingsatomer_[1]));
            if (klasse_ == Klasse::Alkohol || klasse_ == Klasse::Keton)
                g = position(funktionsatom_);
            stof.GruppeNr = static_cast<std::uint8_t>(g);
            auto& pl = stof.Pladser;
            if (klasse_ == Klasse::Alkohol)
                pl[g][1] = Kode::Hydroxy;
            if (klasse_ == Klasse::Keton)
                pl[g][1] = pl[g][2] = Kode::Optaget;
            // Leaves place 3, which `placer` uses only when carbon 1 is also the last. So chlorine
            // fits on the carbon of methanal, but on carbon 1 of ethanal it is refused.
            if (klasse_ == Klasse::Aldehyd || klasse_ == Klasse::Carboxylsyre)
                pl[1][1] = pl[1][2] = pl[1][4] = Kode::Optaget;
            if (binding_ == 2)
                pl[g][2] = pl[g + 1][2] = Kode::Optaget;
            if (binding_ == 3)
                pl[g][1] = pl[g][2] = pl[g + 1][1] = pl[g + 1][2] = Kode::Optaget;
            // A failure drops this numbering alone, since the other direction may have room: for
            // 1,1,1-trichloroethane the three chlorines fit when their carbon is numbered 2, the
            // last. The reason left in `fejl` matters only if no candidate survives.
            if (placer(stof, positioner, amino, fejl))
                kandidater.push_back(stof);
        }
    }
    return vaelg(kandidater, fejl);
}

// Lays both parts on one row of positions, the alcohol part first and the acid part after it, and
// tries each pairing of the chains found for the two.
Grafomsaetning Omsaetter::ester() {
    const int c = funktionsatom_;
    int alkohol = -1;
    for (const Nabo& x : nb(esterilt_))
        if (x.atom != c)
            alkohol = x.atom;
    // The acid part cannot reach the alcohol part but through the oxygen.
    const auto syre = kaeder(c, {}, alkohol);
    const auto alkoholdel = kaeder(alkohol, {}, c);
    std::vector<Stofpost> kandidater;
    Afvisning fejl{kilde(c), {}};
    for (const auto& s : syre)
        for (const auto& a : alkoholdel) {
            const int m = static_cast<int>(a.size());
            const int l = m + static_cast<int>(s.size());
            if (l > MaksKaedelaengde)
                return afvis(kilde(c),
                             "Esteren har mere end 12 C-atomer; det kan programmet ikke"_w);
            // The alcohol part counts down, so its carbon next to the oxygen gets position m and
            // the C=O carbon m + 1. Ethyl propanoate has m = 2 and l = 5: the ethyl carbons stand
            // at 2 and 1, the acid carbons at 3, 4 and 5, and `GruppeNr` is 3.
            std::vector<std::pair<int, int>> positioner;
            for (int i = 0; i < m; ++i)
                positioner.push_back({a[static_cast<std::size_t>(i)], m - i});
            for (std::size_t j = 0; j < s.size(); ++j)
                positioner.push_back({s[j], m + 1 + static_cast<int>(j)});
            Stofpost stof = tomPost(Klasse::Ester, l);
            stof.GruppeNr = static_cast<std::uint8_t>(m + 1);
            stof.Pladser[m + 1][1] = stof.Pladser[m + 1][2] = Kode::Optaget;
            if (placer(stof, positioner, true, fejl))
                kandidater.push_back(stof);
        }
    return vaelg(kandidater, fejl);
}

// Sorts the molecule into a class and starts its builder. The checks come in a needed order: the
// ring count presumes a connected graph, and the chain builders presume that there is no ring.
Grafomsaetning Omsaetter::koer() {
    if (n_ == 0)
        return afvis(1, "Navnet beskriver intet stof"_w);
    if (n_ > 64)
        return afvis(1, "Stoffet er for stort til programmet"_w);
    // One piece, and how many rings.
    std::vector<int> stak{0};
    std::vector<bool> set(idx(n_), false);
    set[0] = true;
    int naaet = 1;
    while (!stak.empty()) {
        const int a = stak.back();
        stak.pop_back();
        for (const Nabo& x : nb(a))
            if (!set[idx(x.atom)]) {
                set[idx(x.atom)] = true;
                ++naaet;
                stak.push_back(x.atom);
            }
    }
    if (naaet != n_)
        return afvis(1, "Navnet beskriver ikke ét sammenhængende stof"_w);
    // In a connected graph the bonds beyond n - 1 each close a ring: hexane has 5 - 6 + 1 = 0,
    // cyclohexane 6 - 6 + 1 = 1.
    const int ringe = static_cast<int>(g_.bindinger.size()) - n_ + 1;
    if (ringe > 1)
        return afvis(1, "Programmet kender kun stoffer med højst én ring"_w);
    for (int a = 0; a < n_; ++a)
        if (gs(a) == Grundstof::F)
            return afvis(kilde(a), "Programmet kender ikke fluor som sidegruppe"_w);
    if (ringe == 1) {
        // The ring is what is left when the ends are cut off one by one.
        std::vector<int> grad(idx(n_));
        std::vector<bool> iRing(idx(n_), true);
        std::vector<int> blade;
        for (int a = 0; a < n_; ++a) {
            grad[idx(a)] = static_cast<int>(nb(a).size());
            if (grad[idx(a)] <= 1)
                blade.push_back(a);
        }
        while (!blade.empty()) {
            const int a = blade.back();
            blade.pop_back();
            iRing[idx(a)] = false;
            // An atom joins the list when its count drops to exactly 1, so it is added once. Ring
            // atoms keep two ring neighbours and never get that low.
            for (const Nabo& x : nb(a))
                if (iRing[idx(x.atom)] && --grad[idx(x.atom)] == 1)
                    blade.push_back(x.atom);
        }
        return ring(iRing);
    }

    // The functional groups by their atoms.
    std::vector<int> carbonyl(idx(n_), -1); // carbon -> its =O
    std::vector<int> hydroxyl, broer, aminer;
    for (int a = 0; a < n_; ++a) {
        // Sorts the oxygens by their bonds: =O under its carbon, other oxygens with one neighbour
        // as hydroxyl, the rest as bridges. Whether a hydroxyl or bridge belongs to an acid or
        // ester is settled below, once the =O atoms are known.
        if (gs(a) == Grundstof::O) {
            const auto& x = nb(a);
            if (x.size() == 1 && x[0].orden == 2) {
                if (carbonyl[idx(x[0].atom)] >= 0)
                    return afvis(kilde(a), "Programmets stoffer har kun én funktionel gruppe"_w);
                carbonyl[idx(x[0].atom)] = a;
            } else if (x.size() == 1) {
                hydroxyl.push_back(a);
            } else {
                broer.push_back(a);
            }
        } else if (gs(a) == Grundstof::N) {
            aminer.push_back(a);
        }
    }
    int hovedgrupper = 0;
    int hovedkilde = 1;
    // Records a main group. A later one overwrites the class and carbon of the first, which does
    // no harm because more than one is refused before either is used; `hovedkilde` then points at
    // the last one found.
    const auto hovedgruppe = [&](std::uint8_t klasse, int atom, int kildeatom) {
        ++hovedgrupper;
        klasse_ = klasse;
        funktionsatom_ = atom;
        if (hovedgrupper > 1)
            hovedkilde = kilde(kildeatom);
    };
    // Oxygens already counted as part of an acid or ester, so that the loops over hydroxyls and
    // bridges do not report them again as an alcohol or ether.
    std::vector<bool> brugt(idx(n_), false);
    for (int c = 0; c < n_; ++c) {
        const int o = carbonyl[idx(c)];
        if (o < 0)
            continue;
        gruppeatom_[idx(o)] = true;
        // A side group may stand on a carbonyl carbon that has no other
        // carbon: the program names "1-chlormethanal".
        int oh = -1, bro = -1, andet = -1;
        for (const Nabo& x : nb(c)) {
            if (x.atom == o || erC(x.atom))
                continue;
            const Grundstof a = gs(x.atom);
            const bool sidegruppe = a == Grundstof::Cl || a == Grundstof::Br || a == Grundstof::I ||
                                    a == Grundstof::Nitro ||
                                    (a == Grundstof::N && nb(x.atom).size() == 1);
            if (a == Grundstof::O && nb(x.atom).size() == 1 && oh < 0)
                oh = x.atom;
            else if (a == Grundstof::O && nb(x.atom).size() == 2 && bro < 0)
                bro = x.atom;
            else if (!sidegruppe)
                andet = x.atom;
        }
        if (andet >= 0 || (oh >= 0 && bro >= 0))
            return afvis(kilde(andet >= 0 ? andet : o),
                         "Denne gruppe på et C-atom med =O kender programmet ikke"_w);
        if (oh >= 0) {
            gruppeatom_[idx(oh)] = brugt[idx(oh)] = true;
            hovedgruppe(Klasse::Carboxylsyre, c, oh);
        } else if (bro >= 0) {
            brugt[idx(bro)] = true;
            esterilt_ = bro;
            hovedgruppe(Klasse::Ester, c, bro);
        } else {
            // With at most one carbon neighbour the C=O stands at the end of a chain, or alone as
            // in methanal, and makes an aldehyde; with two it is a ketone.
            hovedgruppe(kulstofnaboer(c) <= 1 ? Klasse::Aldehyd : Klasse::Keton, c, o);
        }
    }
    for (const int o : hydroxyl)
        if (!brugt[idx(o)]) {
            gruppeatom_[idx(o)] = true;
            hovedgruppe(Klasse::Alkohol, nb(o)[0].atom, o);
        }
    int ether = -1;
    for (const int o : broer)
        if (!brugt[idx(o)]) {
            ether = o;
            hovedgruppe(Klasse::Ether, -1, o);
        }
    int amin = -1, primaer = 0;
    for (const int a : aminer) {
        // An N with one neighbour is not yet a main group: beside an alcohol or acid it is an
        // amino side group. It is only counted here and judged when the other groups are known.
        if (nb(a).size() == 1) {
            ++primaer;
            if (amin < 0)
                amin = a;
        } else {
            amin = a;
            hovedgruppe(Klasse::Amin, -1, a);
        }
    }
    if (hovedgrupper > 1)
        return afvis(hovedkilde, "Programmets stoffer har kun én funktionel gruppe"_w);
    // Alone, a single NH2 makes the compound an amine. Beside an ether or another amine, or as one
    // of two without a main group, it is refused. In 2-aminoethanol the class is `Alkohol`, so
    // this is passed over and `placer` stores the NH2 as a side group.
    if (primaer > 0 && (hovedgrupper == 0 || klasse_ == Klasse::Ether || klasse_ == Klasse::Amin)) {
        if (primaer > 1 || hovedgrupper > 0)
            return afvis(kilde(amin), "Programmets stoffer har kun én funktionel gruppe"_w);
        klasse_ = Klasse::Amin;
        hovedgrupper = 1;
    }

    int flere = 0, bindingskilde = 1;
    // Looks at bonds between two carbons alone, so the C=O is not counted as the multiple bond.
    for (const auto& b : g_.bindinger)
        if (b.orden != 1 && erC(b.a) && erC(b.b)) {
            ++flere;
            binding_ = static_cast<std::uint8_t>(b.orden);
            bindingsatomer_ = {b.a, b.b};
            bindingskilde = b.kilde > 0 ? b.kilde : kilde(b.b);
            if (flere > 1)
                return afvis(bindingskilde,
                             "Programmets stoffer har højst én dobbelt- eller tripelbinding"_w);
        }
    if (binding_ != 0) {
        if (klasse_ == Klasse::Alkan)
            klasse_ = Klasse::AlkenAlkyn;
        else if (klasse_ != Klasse::Aldehyd && klasse_ != Klasse::Carboxylsyre)
            return afvis(bindingskilde,
                         "Programmet kender kun dobbelt- og tripelbindinger i kulbrinter, "
                         "aldehyder og carboxylsyrer"_w);
    }

    // `this->` is needed for `ether` and `amin`, whose names are hidden here by the local
    // variables holding the O and N atoms.
    switch (klasse_) {
    case Klasse::Ether:
        return this->ether(ether);
    case Klasse::Amin:
        return this->amin(amin);
    case Klasse::Ester:
        return ester();
    default:
        return kaede();
    }
}

} // namespace

// The converter lives for this one expression, so the graph and the preferred name need to last no
// longer than the call.
Grafomsaetning StofFraGraf(const Molekylegraf& g, std::string_view foretrukket) {
    return Omsaetter(g, foretrukket).koer();
}

} // namespace vexa
