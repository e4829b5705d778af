/*
 * Builds molecule graphs from two sources so that tests can compare them: FraStof reads a compound
 * record, and FraNavn parses the separate parts of a name. Both hang side groups through haengPaa,
 * so a change there shifts both sides at once. KanoniskForm then turns a graph into a string that
 * does not depend on the order in which the atoms were made. FraNavn reports an unreadable name
 * through its fault text, which callers must look at before using the graph. Beskriv prints the
 * raw record for failure messages.
 */
#include "Molekyle.h"

#include "state/Vokabular.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

namespace vexa::test {

// Returns the new atom's index. Atoms are only ever appended here, so indices handed out earlier
// stay valid.
int Molekyle::atom(std::string grundstof) {
    atomer.push_back(std::move(grundstof));
    return static_cast<int>(atomer.size()) - 1;
}

// Order 4 marks an aromatic bond. Neither the indices nor a repeated bond is checked.
void Molekyle::bind(int a, int b, int orden) {
    bindinger.push_back({a, b, orden});
}

namespace {

// Adds a row of carbons and returns the first, the one next to `ved`, because that is where the
// callers attach branches. A negative `ved` leaves the row unattached, and length 0 returns -1.
int kaede(Molekyle& m, int ved, int laengde) {
    int forrige = ved;
    int foerste = -1;
    for (int i = 0; i < laengde; ++i) {
        const int c = m.atom("C");
        if (forrige >= 0)
            m.bind(forrige, c);
        if (i == 0)
            foerste = c;
        forrige = c;
    }
    return foerste;
}

// Hangs the group with side-group code `kode` on atom `ved`.
void haengPaa(Molekyle& m, int ved, int kode) {
    switch (kode) {
    case Kode::Brom:
        m.bind(ved, m.atom("Br"));
        return;
    case Kode::Chlor:
        m.bind(ved, m.atom("Cl"));
        return;
    case Kode::Iod:
        m.bind(ved, m.atom("I"));
        return;
    case Kode::Nitro:
        // Nitro is a single labelled atom, so its oxygens do not appear in the graph on either
        // side of a comparison.
        m.bind(ved, m.atom("NO2"));
        return;
    case Kode::Amino:
        m.bind(ved, m.atom("N"));
        return;
    case Kode::Hydroxy:
        m.bind(ved, m.atom("O"));
        return;
    case Kode::Methyl:
    case Kode::Ethyl:
    case Kode::Propyl:
    case Kode::Butyl:
        // Methyl has code 4, so kode - 3 gives 1 carbon; this relies on ethyl and propyl having
        // the next two codes. Butyl is given its length outright.
        kaede(m, ved, kode == Kode::Butyl ? 4 : kode - 3);
        return;
    case Kode::Isopropyl: {
        const int c = kaede(m, ved, 2);
        kaede(m, c, 1);
        return;
    }
    case Kode::Isobutyl: {
        // The carbon c links to the chain and d is the branching one: d ends up with c and two
        // methyl carbons, four carbons in all.
        const int c = kaede(m, ved, 1);
        const int d = kaede(m, c, 2);
        kaede(m, d, 1);
        return;
    }
    case Kode::SecButyl: {
        // The branch sits on the linking carbon: three carbons in a row plus a methyl on the
        // first.
        const int c = kaede(m, ved, 3);
        kaede(m, c, 1);
        return;
    }
    case Kode::TertButyl: {
        const int c = kaede(m, ved, 2);
        kaede(m, c, 1);
        kaede(m, c, 1);
        return;
    }
    // Codes without a case of their own add nothing, which lets FraStof pass every place on
    // unfiltered.
    default:
        return;
    }
}

} // namespace

Molekyle FraStof(const Stofpost& stof) {
    Molekyle m;
    const int l = stof.Kaedelaengde;
    const int g = stof.GruppeNr;
    // Slot 0 is a filler, so that the record's positions, which count from 1, can be used directly
    // as indices.
    std::vector<int> atom(static_cast<std::size_t>(l) + 1, -1);
    for (int k = 1; k <= l; ++k) {
        std::string grundstof = "C";
        // In an ether or amine, position 1 is the oxygen or nitrogen itself, so groups on that
        // position hang on the hetero atom.
        if (k == 1 && stof.Stoftype == Klasse::Ether)
            grundstof = "O";
        if (k == 1 && stof.Stoftype == Klasse::Amin)
            grundstof = "N";
        atom[static_cast<std::size_t>(k)] = m.atom(grundstof);
    }
    const auto at = [&](int k) { return atom[static_cast<std::size_t>(k)]; };
    const bool aromatisk = stof.Stoftype == Klasse::Benzen;
    for (int k = 1; k < l; ++k) {
        int orden = aromatisk ? 4 : 1;
        if (stof.Binding != 0 && k == g)
            orden = stof.Binding;
        // The ester oxygen has no position of its own and is slipped in between g - 1 and g. With
        // g = 3 and length 4 the row becomes C1, C2, O, C3, C4, and C3 gets the double-bonded
        // oxygen below.
        if (stof.Stoftype == Klasse::Ester && k == g - 1) {
            const int o = m.atom("O");
            m.bind(at(k), o);
            m.bind(o, at(k + 1));
        } else {
            m.bind(at(k), at(k + 1), orden);
        }
    }
    if (stof.Stoftype == Klasse::Cycloalkan || aromatisk)
        m.bind(at(l), at(1), aromatisk ? 4 : 1);
    // Adds the oxygens that the record implies by its class alone. An alcohol has no case because
    // its OH is stored as a code in Pladser and comes in with the loop below.
    switch (stof.Stoftype) {
    case Klasse::Aldehyd:
        m.bind(at(1), m.atom("O"), 2);
        break;
    case Klasse::Carboxylsyre:
        m.bind(at(1), m.atom("O"), 2);
        m.bind(at(1), m.atom("O"));
        break;
    case Klasse::Keton:
    case Klasse::Ester:
        m.bind(at(g), m.atom("O"), 2);
        break;
    default:
        break;
    }
    for (int k = 1; k <= l; ++k)
        for (int p = 1; p <= 4; ++p)
            haengPaa(m, at(k), stof.Pladser[k][p]);
    return m;
}

namespace {

// ---- Reading name parts back ------------------------------------------------

struct Gruppe {
    int stedtal;
    int kode;
};

// Shortens `t` only on a match; on false the caller still has the whole text.
bool fjernEndelse(std::string_view& t, std::string_view endelse) {
    if (t.size() < endelse.size() || t.substr(t.size() - endelse.size()) != endelse)
        return false;
    t.remove_suffix(endelse.size());
    return true;
}

// The whole text must be a stem, not just its beginning; 0 means it is none of the twelve.
int stammeLaengde(std::string_view t) {
    for (int n = 1; n <= 12; ++n)
        if (Stammer[n].bytes() == t)
            return n;
    return 0;
}

// "3-ethyl-2,2-dimethyl" → the groups with their locants. Also checks that the
// kinds come in citation order and that each multiplier fits its count.
std::optional<std::vector<Gruppe>> laesForled(std::string_view t, std::string& fejl) {
    // Empty text gives an empty list and no fault, which names without side groups rely on.
    std::vector<Gruppe> ud;
    int forrigeOrden = 0;
    std::size_t i = 0;
    while (i < t.size()) {
        std::vector<int> stedtal;
        // The value -1 means no digit has been read yet, which tells a missing locant from the
        // number 0. In "2,2-dimethyl" the comma stores the first 2, and the second is stored after
        // the loop.
        int tal = -1;
        for (; i < t.size() && t[i] != '-'; ++i) {
            if (t[i] == ',') {
                if (tal < 0)
                    return fejl = "empty locant", std::nullopt;
                stedtal.push_back(tal);
                tal = -1;
            } else if (t[i] >= '0' && t[i] <= '9') {
                tal = (tal < 0 ? 0 : tal * 10) + (t[i] - '0');
            } else {
                return fejl = "locant expected in '" + std::string(t) + "'", std::nullopt;
            }
        }
        if (tal < 0 || i >= t.size())
            return fejl = "locants without a name in '" + std::string(t) + "'", std::nullopt;
        stedtal.push_back(tal);
        ++i; // '-'
        std::size_t slut = i;
        // Only a hyphen followed by a digit ends the group name, so a hyphen within a name is
        // kept. In "3-ethyl-2,2-dimethyl" the name "ethyl" ends at the hyphen before the 2.
        while (slut < t.size() &&
               !(t[slut] == '-' && slut + 1 < t.size() && t[slut + 1] >= '0' && t[slut + 1] <= '9'))
            ++slut;
        const std::string_view navn = t.substr(i, slut - i);
        i = slut < t.size() ? slut + 1 : slut;
        int kode = 0;
        // Rather than splitting off a multiplier, this builds the text that the number of locants
        // calls for and compares it whole. Two locants with "dimethyl" match, while "2,2-methyl"
        // finds no code and is refused.
        for (int c = 1; c <= 13; ++c) {
            const std::string_view gruppe = Sidegruppenavne[c].bytes();
            const int n = static_cast<int>(stedtal.size());
            if (n <= Talord.hoej && std::string(Talord[n].bytes()) + std::string(gruppe) == navn)
                kode = c;
        }
        if (kode == 0)
            return fejl = "unknown or miscounted group '" + std::string(navn) + "'", std::nullopt;
        int orden = 0;
        for (int j = 1; j <= 13; ++j)
            if (AlfabetiskOrden[j] == kode)
                orden = j;
        // Equality is refused too, so one kind cited twice, as in "2-methyl-3-methyl", is a fault.
        // Locants within one kind may repeat, since two groups can share a carbon.
        if (orden <= forrigeOrden)
            return fejl = "groups out of citation order", std::nullopt;
        forrigeOrden = orden;
        if (!std::is_sorted(stedtal.begin(), stedtal.end()))
            return fejl = "locants of one kind not in order", std::nullopt;
        for (const int s : stedtal)
            ud.push_back({s, kode});
    }
    return ud;
}

// "2-methylprop" → groups and stem length 3. The stem is the one ending that
// leaves a readable prefix.
std::optional<std::pair<std::vector<Gruppe>, int>> laesStammeMedForled(std::string_view t,
                                                                       std::string& fejl) {
    std::optional<std::pair<std::vector<Gruppe>, int>> fundet;
    for (int n = 1; n <= 12; ++n) {
        std::string_view rest = t;
        if (!fjernEndelse(rest, Stammer[n].bytes()))
            continue;
        // Most stems tried do not fit, and their faults go into this throwaway string so that
        // `fejl` speaks only of the final result.
        std::string ignoreret;
        auto grupper = laesForled(rest, ignoreret);
        if (!grupper)
            continue;
        // The search goes on after a hit, so a text that can be read with two different stems is
        // reported instead of settled by table order.
        if (fundet)
            return fejl = "ambiguous stem in '" + std::string(t) + "'", std::nullopt;
        fundet.emplace(std::move(*grupper), n);
    }
    if (!fundet)
        fejl = "no stem in '" + std::string(t) + "'";
    return fundet;
}

void saetGrupper(Molekyle& m, const std::vector<int>& kaedeAtom, const std::vector<Gruppe>& grupper,
                 std::string& fejl) {
    for (const Gruppe& gr : grupper) {
        // The filler in slot 0 makes the size one more than the chain length, so valid locants run
        // from 1 to size - 1. Groups hung before a bad locant stay in the graph.
        if (gr.stedtal < 1 || gr.stedtal >= static_cast<int>(kaedeAtom.size())) {
            fejl = "locant " + std::to_string(gr.stedtal) + " beyond the chain";
            return;
        }
        haengPaa(m, kaedeAtom[static_cast<std::size_t>(gr.stedtal)], gr.kode);
    }
}

std::vector<int> lavKaede(Molekyle& m, int laengde) {
    std::vector<int> atom{-1};
    for (int i = 1; i <= laengde; ++i) {
        atom.push_back(m.atom("C"));
        if (i > 1)
            m.bind(atom[static_cast<std::size_t>(i - 1)], atom[static_cast<std::size_t>(i)]);
    }
    return atom;
}

int alkylKode(std::string_view t) {
    for (int c = Kode::Methyl; c <= Kode::TertButyl; ++c)
        if (Sidegruppenavne[c].bytes() == t)
            return c;
    return 0;
}

// The three name parts are used here as slots for alkyl names, each optionally preceded by a slot
// holding "di" or "tri". The multiplier applies to the next name only and then falls back to 1:
// "di" followed by "ethyl" hangs two ethyl groups on the central atom.
Molekyle etherAmin(const Navnedele& navn, bool amin, std::string& fejl) {
    Molekyle m;
    const int centrum = m.atom(amin ? "N" : "O");
    int gange = 1;
    int antal = 0;
    for (const NavneTekst* del : {&navn.Forled, &navn.Stedtal, &navn.Stamme}) {
        const std::string_view t = del->bytes();
        if (t.empty())
            continue;
        if (t == "di" || t == "tri") {
            gange = t == "di" ? 2 : 3;
            continue;
        }
        std::string_view stamme = t;
        const int kode = alkylKode(t);
        // A straight chain without a side-group code is read as a stem plus "yl". The ending is
        // taken off a copy, so the fault message can still quote the whole part.
        const bool lige = fjernEndelse(stamme, "yl") && stammeLaengde(stamme) > 0;
        if (kode == 0 && !lige) {
            fejl = "unknown alkyl group '" + std::string(t) + "'";
            return {};
        }
        for (int i = 0; i < gange; ++i) {
            if (kode != 0)
                haengPaa(m, centrum, kode);
            else
                kaede(m, centrum, stammeLaengde(stamme));
            ++antal;
        }
        gange = 1;
    }
    // An ether needs exactly two groups, an amine one to three.
    if (antal < (amin ? 1 : 2) || antal > (amin ? 3 : 2))
        fejl = "wrong number of alkyl groups";
    return m;
}

// Forled holds the acid and Stamme the alcohol part: "propansyre" leaves "prop", and
// "2-methylpropyl" leaves "2-methylprop". Each is then read as a chain with its own side groups.
Molekyle ester(const Navnedele& navn, std::string& fejl) {
    Molekyle m;
    std::string_view syre = navn.Forled.bytes();
    std::string_view alkohol = navn.Stamme.bytes();
    if (!navn.Stedtal.tom() || !fjernEndelse(syre, "ansyre") || !fjernEndelse(alkohol, "yl")) {
        fejl = "not an ester name";
        return {};
    }
    auto syredel = laesStammeMedForled(syre, fejl);
    if (!syredel)
        return {};
    // An alcohol part that begins with a locant may be joined to the acid by a hyphen, which
    // laesForled would refuse as a missing locant.
    if (!alkohol.empty() && alkohol.front() == '-')
        alkohol.remove_prefix(1);
    auto alkoholdel = laesStammeMedForled(alkohol, fejl);
    if (!alkoholdel)
        return {};
    const auto syreKaede = lavKaede(m, syredel->second);
    const auto alkoholKaede = lavKaede(m, alkoholdel->second);
    // Carbon 1 of the acid carries the double-bonded oxygen and the bridging one, which leads to
    // carbon 1 of the alcohol. The locants of both chains therefore count from the ester group.
    m.bind(syreKaede[1], m.atom("O"), 2);
    const int o = m.atom("O");
    m.bind(syreKaede[1], o);
    m.bind(o, alkoholKaede[1]);
    saetGrupper(m, syreKaede, syredel->first, fejl);
    saetGrupper(m, alkoholKaede, alkoholdel->first, fejl);
    return m;
}

} // namespace

// Ethers, amines and esters have their own readers; the rest goes chain, locant, bond, functional
// group, side groups. Most faults return an empty graph, but a side-group locant beyond the chain
// leaves a partly built one.
Molekyle FraNavn(const Navnedele& navn, std::string& fejl) {
    fejl.clear();
    const std::string_view endelse = navn.Endelse.bytes();
    if (endelse == "ether" || endelse == "amin")
        return etherAmin(navn, endelse == "amin", fejl);
    if (endelse == "ester")
        return ester(navn, fejl);

    Molekyle m;
    std::string_view stamme = navn.Stamme.bytes();
    const bool benzen = stamme == "benzen";
    const bool ring = benzen || stamme.starts_with("cyclo");
    if (stamme.starts_with("cyclo"))
        stamme.remove_prefix(5);
    const int l = benzen ? 6 : stammeLaengde(stamme);
    if (l == 0) {
        fejl = "unknown stem '" + std::string(stamme) + "'";
        return {};
    }
    auto kaedeAtom = lavKaede(m, l);
    if (ring) {
        if (benzen) {
            // lavKaede has joined the carbons by single bonds; these are replaced by five aromatic
            // ones, and the closing bond below makes the sixth.
            m.bindinger.clear();
            for (int i = 1; i < l; ++i)
                m.bind(kaedeAtom[static_cast<std::size_t>(i)],
                       kaedeAtom[static_cast<std::size_t>(i + 1)], 4);
        }
        m.bind(kaedeAtom[static_cast<std::size_t>(l)], kaedeAtom[1], benzen ? 4 : 1);
    }

    int g = 0;
    std::string_view stedtal = navn.Stedtal.bytes();
    if (!stedtal.empty()) {
        // After a prefix the locant starts with a joining hyphen, as in "-3-"; without one it is
        // "3-". The shortest form accepted is thus a digit and a hyphen.
        if (!navn.Forled.tom() && stedtal.front() == '-')
            stedtal.remove_prefix(1);
        if (stedtal.size() < 2 || stedtal.back() != '-') {
            fejl = "bad locant '" + std::string(navn.Stedtal.bytes()) + "'";
            return {};
        }
        for (const char c : stedtal.substr(0, stedtal.size() - 1))
            g = g * 10 + (c - '0');
        if (g < 1 || g > l) {
            fejl = "locant outside the chain";
            return {};
        }
    }
    const auto at = [&](int k) { return kaedeAtom[static_cast<std::size_t>(k)]; };

    const std::string_view binding = navn.Bindingsendelse.bytes();
    const bool gruppeVedEt = endelse == "al" || endelse == "syre";
    if (binding == "en" || binding == "yn") {
        // The bond lies between g and g + 1, so the last carbon cannot be its locant.
        if (g < 1 || g >= l) {
            fejl = "multiple bond without a place";
            return {};
        }
        // Chain bonds are stored from the lower carbon to the higher, so testing one direction is
        // enough.
        for (auto& b : m.bindinger)
            if ((b.a == at(g) && b.b == at(g + 1)))
                b.orden = binding == "en" ? 2 : 3;
    } else if (!(binding == "an" || (benzen && binding.empty()))) {
        fejl = "bad bond ending";
        return {};
    } else if (gruppeVedEt && g != 0) {
        // "al" and "syre" sit on carbon 1 and take no locant. With "en" or "yn" a locant is right,
        // as it places the multiple bond, so only saturated names get here.
        fejl = "locant given where none belongs";
        return {};
    }

    if (endelse == "ol" || endelse == "on") {
        if (g == 0) {
            fejl = "functional group without a locant";
            return {};
        }
        m.bind(at(g), m.atom("O"), endelse == "on" ? 2 : 1);
    } else if (gruppeVedEt) {
        m.bind(at(1), m.atom("O"), 2);
        if (endelse == "syre")
            m.bind(at(1), m.atom("O"));
    } else if (!endelse.empty()) {
        fejl = "unknown ending";
        return {};
    } else if (g != 0 && binding == "an") {
        // In a saturated name without a functional ending the locant would point at nothing.
        fejl = "locant without a group";
        return {};
    }

    auto grupper = laesForled(navn.Forled.bytes(), fejl);
    if (!grupper)
        return {};
    saetGrupper(m, kaedeAtom, *grupper, fejl);
    return m;
}

// ---- Canonical form -------------------------------------------------------------

std::string KanoniskForm(const Molekyle& m) {
    const int n = static_cast<int>(m.atomer.size());
    std::vector<std::vector<std::pair<int, int>>> naboer(static_cast<std::size_t>(n));
    for (const auto& b : m.bindinger) {
        naboer[static_cast<std::size_t>(b.a)].push_back({b.b, b.orden});
        naboer[static_cast<std::size_t>(b.b)].push_back({b.a, b.orden});
    }
    // Strip leaves until only the ring (or, for a tree, the centre) is left.
    std::vector<int> grad(static_cast<std::size_t>(n));
    std::vector<bool> fjernet(static_cast<std::size_t>(n), false);
    for (int v = 0; v < n; ++v)
        grad[static_cast<std::size_t>(v)] =
            static_cast<int>(naboer[static_cast<std::size_t>(v)].size());
    int tilbage = n;
    std::vector<int> lag;
    for (int v = 0; v < n; ++v)
        if (grad[static_cast<std::size_t>(v)] <= 1)
            lag.push_back(v);
    // A tree shrinks to one or two centre atoms: a row of four stops at 2, a row of five goes 5,
    // 3, 1. Ring atoms keep two ring neighbours and never become leaves, so with a ring the loop
    // ends on an empty layer.
    while (tilbage > 2 && !lag.empty()) {
        std::vector<int> naeste;
        for (const int v : lag) {
            fjernet[static_cast<std::size_t>(v)] = true;
            --tilbage;
            for (const auto& [w, o] : naboer[static_cast<std::size_t>(v)])
                if (!fjernet[static_cast<std::size_t>(w)] &&
                    --grad[static_cast<std::size_t>(w)] == 1)
                    naeste.push_back(w);
        }
        lag = std::move(naeste);
    }
    std::vector<int> kerne;
    for (int v = 0; v < n; ++v)
        if (!fjernet[static_cast<std::size_t>(v)])
            kerne.push_back(v);

    const auto iKerne = [&](int v) { return !fjernet[static_cast<std::size_t>(v)]; };
    const bool ring = kerne.size() > 2;

    // Writes an atom with all that hangs on it as nested text, each child led by its bond order.
    // Sorting the children removes the influence of atom numbering: three carbons in a row, read
    // from the middle, give "C(1C()1C())". With udenomKerne set it stays out of the ring, where it
    // would otherwise go round without end.
    std::function<std::string(int, int, bool)> rodfaest = [&](int v, int forael, bool udenomKerne) {
        std::vector<std::string> boern;
        for (const auto& [w, o] : naboer[static_cast<std::size_t>(v)]) {
            if (w == forael || (udenomKerne && iKerne(w)))
                continue;
            boern.push_back(std::to_string(o) + rodfaest(w, v, udenomKerne));
        }
        std::sort(boern.begin(), boern.end());
        std::string ud = m.atomer[static_cast<std::size_t>(v)] + "(";
        for (const auto& b : boern)
            ud += b;
        return ud + ")";
    };

    if (!ring) {
        std::string bedst;
        // With two centres, which one comes first depends on the numbering, so both are read and
        // the smaller text is kept.
        for (const int c : kerne) {
            const std::string s = rodfaest(c, -1, false);
            if (bedst.empty() || s < bedst)
                bedst = s;
        }
        return bedst;
    }

    // One ring: walk it in order and take the smallest reading over every
    // start atom and both directions.
    std::vector<int> orden{kerne.front()};
    std::vector<int> ordenBinding;
    for (;;) {
        const int v = orden.back();
        const int forrige = orden.size() > 1 ? orden[orden.size() - 2] : -1;
        int naeste = -1;
        int o = 0;
        for (const auto& [w, bo] : naboer[static_cast<std::size_t>(v)]) {
            if (!iKerne(w) || w == forrige)
                continue;
            // A visited atom is accepted only when it is the start and every core atom has been
            // passed, which is the step that closes the ring.
            const bool set = std::find(orden.begin(), orden.end(), w) != orden.end();
            if (set && !(w == orden.front() && orden.size() == kerne.size()))
                continue;
            naeste = w;
            o = bo;
            break;
        }
        if (naeste < 0)
            break;
        // Entry i is the bond from ring atom i to the next one, and the last entry is the closing
        // bond.
        ordenBinding.push_back(o);
        if (naeste == orden.front())
            break;
        orden.push_back(naeste);
    }
    // Reached when a single closed walk does not cover the core; this text then stands in for the
    // form.
    if (orden.size() != kerne.size() || ordenBinding.size() != kerne.size())
        return "more than one ring";
    const std::size_t r = orden.size();
    std::vector<std::string> traeer(r);
    for (std::size_t i = 0; i < r; ++i)
        traeer[i] = rodfaest(orden[i], -1, true);
    std::string bedst;
    for (std::size_t start = 0; start < r; ++start)
        for (const int retning : {+1, -1}) {
            std::string s = "ring:";
            for (std::size_t j = 0; j < r; ++j) {
                const int ri = static_cast<int>(r);
                // The remainder can be negative in C++, hence the added ri: start 0, backwards, j
                // = 1 in a ring of six gives -1, then 5.
                const auto i = static_cast<std::size_t>(
                    ((static_cast<int>(start) + retning * static_cast<int>(j)) % ri + ri) % ri);
                // Going backwards, the bond leaving atom i is the one stored at i - 1; from atom 0
                // of six that is entry 5, the closing bond.
                const std::size_t bi = retning > 0 ? i : (i + r - 1) % r;
                s += traeer[i] + "~" + std::to_string(ordenBinding[bi]);
            }
            if (bedst.empty() || s < bedst)
                bedst = s;
        }
    return bedst;
}

} // namespace vexa::test

namespace vexa::test {
// Places are parted by commas and carbons by spaces, so a carbon with methyl (4) on its first two
// places and 0 on the others prints as "4,4,0,0".
std::string Beskriv(const Stofpost& stof) {
    std::string ud;
    const auto felt = [&ud](const char* navn, int v) {
        ud += navn;
        ud += ' ';
        ud += std::to_string(v);
        ud += ' ';
    };
    felt("Stoftype", stof.Stoftype);
    felt("Binding", stof.Binding);
    felt("G", stof.GruppeNr);
    felt("L", stof.Kaedelaengde);
    felt("start", stof.Startforlaengelse);
    felt("slut", stof.Slutforlaengelse);
    ud += '[';
    for (int k = 1; k <= stof.Kaedelaengde; ++k) {
        if (k > 1)
            ud += ' ';
        for (int p = 1; p <= 4; ++p) {
            if (p > 1)
                ud += ',';
            ud += std::to_string(stof.Pladser[k][p]);
        }
    }
    ud += ']';
    return ud;
}
} // namespace vexa::test
