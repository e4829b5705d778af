/*
 * Explains how the compound named in an answer differs from the task's. `SammenlignSvar` reads the
 * answer into a record, works out both compounds with `LavLoesning` and compares their molecules.
 * When the molecules are the same, the locants and letters of the two names show what is wrong in
 * the writing. When they differ, `forskel` goes from class to chain length, to the group's locant
 * and to the side groups, and reports the first difference alone. The helpers above it fetch
 * numbers and atoms from the steps of a `Loesning`, where a missing step gives 0 or an empty list.
 */
#include "DitNavn.h"

#include "naming/Grafafbildning.h"
#include "naming/LaesNavn.h"
#include "naming/Taltekst.h"
#include "state/Vokabular.h"
#include "state/Windows1252.h"

#include <algorithm>
#include <map>
#include <string>

namespace vexa {

namespace {

using Art = Loesningstrin::Art;

const Loesningstrin* trin(const Loesning& l, Art art) {
    for (const auto& t : l.trin)
        if (t.art == art)
            return &t;
    return nullptr;
}

std::vector<int> atomerI(const Loesning& l, Art art) {
    const Loesningstrin* t = trin(l, art);
    return t != nullptr ? t->atomer : std::vector<int>{};
}

// The number in the name of chain position k.
int nummer(const Loesning& l, int k) {
    // Goes by way of the atom: position k gives an atom, and the numbering step pairs that atom
    // with its number. The position itself will not do, since the name's numbering need not follow
    // it.
    const Loesningstrin* t = trin(l, Art::Nummerering);
    if (t == nullptr)
        return 0;
    const int atom = l.graf.kaedeatom[static_cast<std::size_t>(k)];
    for (const auto& [a, n] : t->numre)
        if (a == atom)
            return n;
    return 0;
}

// The locant of the functional group or multiple bond (0 when the class
// has none that can move).
int gruppestedtal(const Loesning& l) {
    const Stofpost& s = l.kaede;
    // Relies on the order of the class numbers: those after `Carboxylsyre` have no such locant
    // here.
    if (s.GruppeNr == 0 || s.Stoftype > Klasse::Carboxylsyre)
        return 0;
    const int a = nummer(l, s.GruppeNr);
    if (s.Binding == 0)
        return a;
    // A multiple bond lies between `GruppeNr` and the next position and is named by the lower
    // number: ends numbered 4 and 3 give 3.
    return std::min(a, nummer(l, s.GruppeNr + 1));
}

// Each text carries its article, so that `forskel` can put it straight after "betegner" or "er".
NavneTekst klassenavn(const Stofpost& s) {
    switch (s.Stoftype) {
    case Klasse::Alkan:
        return "en alkan"_w;
    case Klasse::AlkenAlkyn:
        return s.Binding == 3 ? "en alkyn"_w : "en alken"_w;
    case Klasse::Cycloalkan:
        return "en cycloalkan"_w;
    case Klasse::Benzen:
        return "en benzenforbindelse"_w;
    case Klasse::Alkohol:
        return "en alkohol"_w;
    case Klasse::Aldehyd:
        return "et aldehyd"_w;
    case Klasse::Keton:
        return "en keton"_w;
    case Klasse::Carboxylsyre:
        return "en carboxylsyre"_w;
    case Klasse::Ether:
        return "en ether"_w;
    case Klasse::Amin:
        return "en amin"_w;
    default:
        return "en ester"_w;
    }
}

// Decides the wording in the two functions below: these three are atoms, and any other name is
// called a group.
bool erAtom(const NavneTekst& navn) {
    return navn == "brom" || navn == "chlor" || navn == "iod";
}

// "bromatomet", "methylgrupperne"; "et bromatom", "to methylgrupper".
NavneTekst bestemt(const NavneTekst& navn, int antal) {
    NavneTekst t = navn;
    t += erAtom(navn) ? (antal == 1 ? "atomet" : "atomerne")
                      : (antal == 1 ? "gruppen" : "grupperne");
    return t;
}
NavneTekst ubestemt(const NavneTekst& navn, int antal) {
    // Entries 0 and 1 are blank because one takes an article and `forskel` never asks for none.
    // Above six the number is written in digits.
    static constexpr const char* tal[] = {"", "", "to", "tre", "fire", "fem", "seks"};
    NavneTekst t = antal == 1 ? NavneTekst(erAtom(navn) ? "et " : "en ")
                              : (antal <= 6 ? NavneTekst(tal[antal]) : MedTal({}, antal));
    if (antal > 1)
        t += " ";
    t += navn;
    t += erAtom(navn) ? (antal == 1 ? "atom" : "atomer") : (antal == 1 ? "gruppe" : "grupper");
    return t;
}

// The locants 2, 4 and 5 become "C2, C4 og C5".
NavneTekst stedtalsliste(const std::vector<int>& stedtal) {
    NavneTekst t;
    for (std::size_t i = 0; i < stedtal.size(); ++i) {
        if (i > 0)
            t += i + 1 == stedtal.size() ? " og " : ", ";
        t = MedTal(t + "C", stedtal[i]);
    }
    return t;
}

// The locants of a name without regard to their order: "3-ethyl-2-methylpentan" gives 2, 3. `tal`
// is -1 while no number is open, and the loop runs one step past the end, on a blank, to close a
// number that ends the text.
std::vector<int> sorteredeStedtal(std::string_view navn) {
    std::vector<int> ud;
    int tal = -1;
    for (std::size_t i = 0; i <= navn.size(); ++i) {
        const char c = i < navn.size() ? navn[i] : ' ';
        if (c >= '0' && c <= '9')
            tal = (tal < 0 ? 0 : tal * 10) + (c - '0');
        else if (tal >= 0) {
            ud.push_back(tal);
            tal = -1;
        }
    }
    std::sort(ud.begin(), ud.end());
    return ud;
}

// Two names with the same parts in another order give the same result; digits, hyphens and commas
// drop out.
std::string bogstaver(std::string_view navn) {
    std::string ud;
    for (const char c : navn)
        if (c >= 'a' && c <= 'z')
            ud += c;
    std::sort(ud.begin(), ud.end());
    return ud;
}

// Both maps go by the group's name. `stedtal` has one entry for each group, repeats included, so
// 2,2-dimethyl gives 2, 2 and the list's length is the number of groups.
struct Grupper {
    std::map<std::string, std::vector<int>> stedtal;
    std::map<std::string, std::vector<int>> atomer;
};

Grupper grupper(const Loesning& l) {
    Grupper g;
    if (const Loesningstrin* t = trin(l, Art::Sidegrupper))
        for (const auto& sg : t->grupper) {
            if (sg.stedtal == 0)
                continue; // an ether's or amine's alkyl group
            g.stedtal[sg.navn.str()].push_back(sg.stedtal);
            auto& a = g.atomer[sg.navn.str()];
            a.insert(a.end(), sg.atomer.begin(), sg.atomer.end());
        }
    // Sorted so that two lists can be compared directly, whatever order the groups came in.
    for (auto& [_, s] : g.stedtal)
        std::sort(s.begin(), s.end());
    return g;
}

// The difference between the student's compound and the task's, in words.
void forskel(const Loesning& opgave, const Loesning& elev, DitNavn& ud) {
    // `a` is the task's compound and `b` the student's. The order of the checks matters, as each
    // wording takes for granted that the earlier checks found no difference.
    const Stofpost& a = opgave.kaede;
    const Stofpost& b = elev.kaede;
    // Alkenes and alkynes share a class number, so there the bond counts as part of the class.
    const bool ensKlasse =
        a.Stoftype == b.Stoftype && (a.Stoftype != Klasse::AlkenAlkyn || a.Binding == b.Binding);
    if (!ensKlasse) {
        ud.tekst = "Dit navn betegner "_w;
        ud.tekst += klassenavn(b);
        ud.tekst += "; stoffet er ";
        ud.tekst += klassenavn(a);
        ud.art = Forskelsart::AndenKlasse;
        ud.opgaveatomer = atomerI(opgave, Art::Gruppe);
        ud.elevatomer = atomerI(elev, Art::Gruppe);
        return;
    }
    // Classes numbered after `Carboxylsyre` skip the checks of length and locant and go on to the
    // side groups.
    const bool kaede = a.Stoftype <= Klasse::Carboxylsyre;
    const bool ring = a.Stoftype == Klasse::Cycloalkan || a.Stoftype == Klasse::Benzen;
    if (kaede && a.Kaedelaengde != b.Kaedelaengde) {
        // The student's number comes first: a name with 6 C for a chain of 5 gives "Dit navn har
        // en kæde på 6 C; stoffet har 5 C i den længste kæde" and `KaedeForLang`.
        ud.tekst = MedTal(ring ? "Dit navn har en ring på "_w : "Dit navn har en kæde på "_w,
                          b.Kaedelaengde);
        ud.tekst += ring ? " C; stoffets ring har "_w : " C; stoffet har "_w;
        ud.tekst = MedTal(ud.tekst, a.Kaedelaengde);
        ud.tekst += ring ? " C"_w : " C i den længste kæde"_w;
        ud.art =
            b.Kaedelaengde > a.Kaedelaengde ? Forskelsart::KaedeForLang : Forskelsart::KaedeForKort;
        ud.opgaveatomer = atomerI(opgave, Art::Kaede);
        ud.elevatomer = atomerI(elev, Art::Kaede);
        return;
    }
    if (kaede && gruppestedtal(opgave) != gruppestedtal(elev)) {
        const int ga = gruppestedtal(opgave), gb = gruppestedtal(elev);
        if (a.Binding != 0) {
            ud.tekst = a.Binding == 2 ? "Dit navn har dobbeltbindingen fra C"_w
                                      : "Dit navn har tripelbindingen fra C"_w;
            ud.tekst = MedTal(ud.tekst, gb);
            ud.tekst = MedTal(ud.tekst + "; her går den fra C"_w, ga);
            ud.art = Forskelsart::BindingFlyttet;
        } else {
            ud.tekst = a.Stoftype == Klasse::Alkohol ? "Dit navn har OH-gruppen på C"_w
                                                     : "Dit navn har C=O-gruppen på C"_w;
            ud.tekst = MedTal(ud.tekst, gb);
            ud.tekst = MedTal(ud.tekst + "; her sidder den på C"_w, ga);
            ud.art = Forskelsart::GruppeFlyttet;
        }
        ud.opgaveatomer = atomerI(opgave, Art::Gruppe);
        ud.elevatomer = atomerI(elev, Art::Gruppe);
        return;
    }
    const Grupper ga = grupper(opgave), gb = grupper(elev);
    // Only the keys are used: the names from both sides, so that a group found on one side alone
    // is compared too.
    std::map<std::string, int> alle;
    for (const auto& [n, s] : ga.stedtal)
        alle[n] = 0;
    for (const auto& [n, s] : gb.stedtal)
        alle[n] = 0;
    // A name the side does not have gives an empty list, which counts as no groups and no atoms.
    const auto hent = [](const Grupper& g, const std::string& n, bool atomer) {
        const auto& m = atomer ? g.atomer : g.stedtal;
        const auto i = m.find(n);
        return i == m.end() ? std::vector<int>{} : i->second;
    };
    for (const auto& [n, _] : alle) {
        const auto sa = hent(ga, n, false), sb = hent(gb, n, false);
        if (sa.size() == sb.size())
            continue;
        const NavneTekst navn(n);
        // Positive when the student has more: methyl on 2 and 3 against methyl on 2 gives 1, "en
        // methylgruppe for meget".
        const int forskel = static_cast<int>(sb.size()) - static_cast<int>(sa.size());
        ud.tekst = "Dit navn "_w;
        if (forskel > 0) {
            ud.tekst += "har ";
            ud.tekst += ubestemt(navn, forskel);
            ud.tekst += " for meget";
            ud.art = Forskelsart::SidegruppeForMeget;
        } else {
            ud.tekst += "mangler ";
            ud.tekst += ubestemt(navn, -forskel);
            ud.art = Forskelsart::SidegruppeMangler;
        }
        ud.opgaveatomer = hent(ga, n, true);
        ud.elevatomer = hent(gb, n, true);
        return;
    }
    // The counts are equal for each name by now, so just the locants can differ, and `antal` holds
    // for both sides.
    for (const auto& [n, _] : alle) {
        const auto sa = hent(ga, n, false), sb = hent(gb, n, false);
        if (sa == sb)
            continue;
        const NavneTekst navn(n);
        const int antal = static_cast<int>(sa.size());
        ud.tekst = "Dit navn betegner et stof med "_w;
        ud.tekst += bestemt(navn, antal);
        ud.tekst += " på "_w;
        ud.tekst += stedtalsliste(sb);
        // The pronoun follows the noun: "det" for an atom, "den" for a group, "de" for several.
        ud.tekst += antal == 1
                        ? (erAtom(navn) ? "; her sidder det på "_w : "; her sidder den på "_w)
                        : "; her sidder de på "_w;
        ud.tekst += stedtalsliste(sa);
        ud.art = Forskelsart::SidegruppeFlyttet;
        ud.opgaveatomer = hent(ga, n, true);
        ud.elevatomer = hent(gb, n, true);
        return;
    }
    // Reached when the molecules differ in something not compared above, such as an ether's alkyl
    // groups, which have no locant. The text needs `elevnavn`, so the caller must set it first.
    ud.art = Forskelsart::AndetStof;
    ud.tekst = "Dit navn betegner et andet stof: "_w;
    ud.tekst += ud.elevnavn;
}

} // namespace

DitNavn SammenlignSvar(const Stofpost& opgave, std::string_view svar) {
    DitNavn ud;
    const Navnelaesning l = LaesNavn(svar);
    if (!l.ok) {
        // `art` keeps its default, `Ulaeseligt`, and the graphs and atom lists stay empty.
        ud.udfald = DitNavn::Udfald::Ulaeseligt;
        ud.pos = l.pos;
        ud.tekst = MedTal("Dit navn kan ikke læses fra tegn "_w, l.pos);
        ud.tekst += ": ";
        ud.tekst += l.grund;
        return ud;
    }
    const Loesning a = LavLoesning(opgave);
    const Loesning b = LavLoesning(l.stof);
    ud.elevstof = l.stof;
    ud.elevnavn = b.navn;
    ud.opgavegraf = a.graf;
    ud.elevgraf = b.graf;
    // The molecules are compared, not the names, because one compound can be written in several
    // ways.
    if (SammeMolekyle(a.graf.graf, b.graf.graf)) {
        ud.udfald = DitNavn::Udfald::SammeStof;
        ud.art = Forskelsart::RigtigtStof;
        // Blanks and capitals are removed so that they do not count as differences from the
        // program's name.
        std::string normaliseret;
        for (const char c : svar)
            if (c != ' ')
                normaliseret += static_cast<char>(SmaaBogstav(static_cast<unsigned char>(c)));
        ud.tekst = "Dit navn betegner det rigtige stof, men "_w;
        // The tests go from the plainest fault on. "methylpropan" has fewer locants than
        // "2-methylpropan"; "4-methylpentan" has 4 where 2 is right; "2-methyl-3-ethylpentan" has
        // the right locants and letters, but in another order than "3-ethyl-2-methylpentan".
        const auto mine = sorteredeStedtal(normaliseret);
        const auto rigtige = sorteredeStedtal(a.navn.bytes());
        if (mine.size() < rigtige.size())
            ud.tekst += "stedtallene skal skrives med: "_w;
        else if (mine != rigtige)
            ud.tekst += "stedtallene skal være de lavest mulige: "_w;
        else if (bogstaver(normaliseret) == bogstaver(a.navn.bytes()) &&
                 normaliseret != a.navn.bytes())
            ud.tekst += "sidegrupperne skal nævnes i alfabetisk orden, og navnet skrives "_w;
        else
            ud.tekst += "det skrives "_w;
        // Each ending chosen above leads into the correct name.
        ud.tekst += a.navn;
        return ud;
    }
    ud.udfald = DitNavn::Udfald::AndetStof;
    forskel(a, b, ud);
    return ud;
}

} // namespace vexa
