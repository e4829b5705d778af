#include "Tegnedom.h"

#include "Kanonisk.h"
#include "Kemikontrol.h"
#include "Navnegraf.h"
#include "StofMolekyle.h"
#include "naming/LavNavn.h"
#include "naming/Nummerering.h"
#include "state/Windows1252.h"

#include <algorithm>
#include <array>

namespace vexa::molekyle {

namespace {

/// An alkene and an alkyne are told apart by the multiple bond.
std::string klasse(const Stofpost& s) {
    switch (s.Stoftype) {
    case Klasse::Alkan:
        return "en alkan";
    case Klasse::AlkenAlkyn:
        return s.Binding == 3 ? "en alkyn" : "en alken";
    case Klasse::Cycloalkan:
        return "en cycloalkan";
    case Klasse::Benzen:
        return "en benzenforbindelse";
    case Klasse::Alkohol:
        return "en alkohol";
    case Klasse::Aldehyd:
        return "et aldehyd";
    case Klasse::Keton:
        return "en keton";
    case Klasse::Carboxylsyre:
        return "en carboxylsyre";
    case Klasse::Ether:
        return "en ether";
    case Klasse::Amin:
        return "en amin";
    case Klasse::Ester:
        return "en ester";
    default:
        return "et andet stof";
    }
}

/// The group of a place code as a hint names it: with its indefinite and
/// its definite article.
struct Gruppenavn {
    const char* ubestemt;
    const char* bestemt;
};

Gruppenavn gruppenavn(int kode) {
    static constexpr std::array<Gruppenavn, 15> navne{{
        {"", ""},
        {"et bromatom", "Bromatomet"},
        {"et chloratom", "Chloratomet"},
        {"et iodatom", "Iodatomet"},
        {"en methylgruppe", "Methylgruppen"},
        {"en ethylgruppe", "Ethylgruppen"},
        {"en propylgruppe", "Propylgruppen"},
        {"en isopropylgruppe", "Isopropylgruppen"},
        {"en butylgruppe", "Butylgruppen"},
        {"en isobutylgruppe", "Isobutylgruppen"},
        {"en sec-butylgruppe", "Sec-butylgruppen"},
        {"en tert-butylgruppe", "Tert-butylgruppen"},
        {"en nitrogruppe", "Nitrogruppen"},
        {"en aminogruppe", "Aminogruppen"},
        {"en OH-gruppe", "OH-gruppen"},
    }};
    return navne[static_cast<std::size_t>(kode)];
}

/// The positions that carry a group of `kode`, each as often as it does.
std::vector<int> pladserAf(const Stofpost& s, int kode) {
    std::vector<int> ud;
    for (int k = 1; k <= s.Kaedelaengde && k <= MaksPositioner; ++k)
        for (int p = 1; p <= 4; ++p)
            if (s.Pladser[k][p] == kode)
                ud.push_back(k);
    return ud;
}

bool erRing(const Stofpost& s) {
    return s.Stoftype == Klasse::Cycloalkan || s.Stoftype == Klasse::Benzen;
}

/// "C3": a chain position as the hints name it.
std::string position(int k) {
    std::string c(1, 'C');
    c += std::to_string(k);
    return c;
}

std::string binding(int orden) {
    return orden == 3 ? "tripelbinding" : "dobbeltbinding";
}

/// The record numbered as its name numbers it, so that position k is the
/// carbon the name calls Ck: a record read from a molecule may run its chain
/// from either end, and a hint's "C1" must be the name's C1. An ester's two
/// parts and the alkyl groups of ethers and amines keep the record's order.
Stofpost somNavnet(const Stofpost& s) {
    Stofpost kopi = s;
    Navnedele navn;
    Navnelog log;
    LavNavn(kopi, navn, &log);
    Stofpost ud = log.kaede;
    if (log.retning > 0 || ud.Stoftype == Klasse::Ester || ud.Stoftype == Klasse::Ether ||
        ud.Stoftype == Klasse::Amin)
        return ud;
    const int l = ud.Kaedelaengde;
    if (erRing(ud)) {
        Omnummerer(ud, 1, -1);
        return ud;
    }
    Omnummerer(ud, l, -1);
    if (ud.GruppeNr > 0)
        ud.GruppeNr =
            static_cast<std::uint8_t>(ud.Binding == 0 ? l + 1 - ud.GruppeNr : l - ud.GruppeNr);
    return ud;
}

} // namespace

std::string Forskel(const Stofpost& navnet, const Stofpost& tegnet) {
    const Stofpost n = somNavnet(navnet), t = somNavnet(tegnet);
    const auto dansk = [](const std::string& utf8) { return fraUtf8(utf8); };
    const bool nUmaettet = n.Binding == 2 || n.Binding == 3;
    const bool tUmaettet = t.Binding == 2 || t.Binding == 3;
    if (n.Stoftype != t.Stoftype || (n.Stoftype == Klasse::AlkenAlkyn && n.Binding != t.Binding)) {
        // Where the class differs by a ring alone, the ring is the news.
        if (erRing(n) != erRing(t))
            return dansk(erRing(n) ? "Navnet er et stof med en ring; du har tegnet en kæde"
                                   : "Navnet er et stof uden ring; du har tegnet en ring");
        return dansk("Du har tegnet " + klasse(t) + "; navnet er " + klasse(n));
    }
    // An ether's or amine's record counts its O or N among the chain's
    // places, so its length is no carbon chain a student counts; the carbons
    // are then counted in all where nothing else differs.
    const bool alkylnavngivet = n.Stoftype == Klasse::Ether || n.Stoftype == Klasse::Amin;
    if (n.Kaedelaengde != t.Kaedelaengde && !alkylnavngivet) {
        const std::string antal = std::to_string(n.Kaedelaengde);
        if (erRing(n))
            return dansk(std::string(n.Kaedelaengde > t.Kaedelaengde ? "Ringen er for lille"
                                                                     : "Ringen er for stor") +
                         ": navnet har " + antal + " C i ringen");
        if (n.Stoftype == Klasse::Ester)
            return dansk("Esteren har et forkert antal C: navnet har " + antal +
                         " C på de to sider af O tilsammen");
        return dansk(std::string(n.Kaedelaengde > t.Kaedelaengde ? "Kæden er for kort"
                                                                 : "Kæden er for lang") +
                     ": navnet har " + antal + " C i den længste kæde");
    }
    if (nUmaettet != tUmaettet) {
        if (nUmaettet)
            return dansk("Der mangler en " + binding(n.Binding));
        return dansk("Navnet har ingen " + binding(t.Binding) + "; du har tegnet en");
    }
    if (nUmaettet && n.Binding != t.Binding)
        return dansk("Du har tegnet en " + binding(t.Binding) + "; navnet har en " +
                     binding(n.Binding));
    if (n.GruppeNr != t.GruppeNr) {
        const std::string c = position(n.GruppeNr);
        if (nUmaettet && n.Stoftype != Klasse::Keton && n.Stoftype != Klasse::Ester)
            return dansk(std::string(n.Binding == 3 ? "Tripelbindingen" : "Dobbeltbindingen") +
                         " skal gå fra " + c);
        if (n.Stoftype == Klasse::Keton)
            return dansk("Ketonens =O skal sidde på " + c);
    }
    for (int kode = Kode::Brom; kode <= Kode::Hydroxy; ++kode) {
        const auto a = pladserAf(n, kode), b = pladserAf(t, kode);
        if (a.size() > b.size())
            return dansk("Der mangler " + std::string(gruppenavn(kode).ubestemt));
        if (a.size() < b.size())
            return dansk("Der er " + std::string(gruppenavn(kode).ubestemt) + " for meget");
    }
    for (int kode = Kode::Brom; kode <= Kode::Hydroxy; ++kode) {
        const auto a = pladserAf(n, kode), b = pladserAf(t, kode);
        if (a == b)
            continue;
        // The first place the name asks for that the drawing does not fill.
        std::vector<int> rest = b;
        for (const int k : a) {
            const auto fundet = std::find(rest.begin(), rest.end(), k);
            if (fundet != rest.end()) {
                rest.erase(fundet);
                continue;
            }
            const std::string c = position(k);
            if (a.size() == 1)
                return dansk(std::string(gruppenavn(kode).bestemt) + " skal sidde på " + c);
            return dansk("Der skal sidde " + std::string(gruppenavn(kode).ubestemt) + " på " + c);
        }
    }
    return {};
}

Tegnedom BedoemTegning(const Stofpost& opgave, const Molekyle& tegnet) {
    Tegnedom dom;
    dom.afvist = Kemifejl(tegnet);
    if (!dom.afvist.empty())
        return dom;
    const Molekyle rigtig = MolekyleAf(opgave).molekyle;
    if (KanoniskForm(rigtig) == KanoniskForm(tegnet)) {
        dom.rigtigt = true;
        return dom;
    }
    const Grafomsaetning navnet = StofAfMolekyle(rigtig);
    const Grafomsaetning tegnetStof = StofAfMolekyle(tegnet);
    if (tegnetStof.ok) {
        dom.navn = tegnetStof.navn.str();
        dom.tegnetNavn = fraUtf8("Det, du har tegnet, hedder ") + dom.navn;
        if (navnet.ok)
            dom.hint = Forskel(navnet.stof, tegnetStof.stof);
    } else {
        dom.tegnetNavn =
            fraUtf8("Programmet kan ikke navngive det, du har tegnet: ") + tegnetStof.grund.str();
    }
    if (dom.hint.empty()) {
        // Counted atom by atom where the records say nothing more.
        const auto antal = [](const Molekyle& m, Grundstof g) {
            int i = 0;
            for (const Atom& a : m.atomer)
                i += a.grundstof == g;
            return i;
        };
        const int c = antal(rigtig, Grundstof::C), d = antal(tegnet, Grundstof::C);
        if (c != d)
            dom.hint = fraUtf8("Du har tegnet " + std::to_string(d) + " C; navnet har " +
                               std::to_string(c) + " C i alt");
        else
            dom.hint = fraUtf8("Atomerne sidder ikke, som navnet siger: tæl kæden og "
                               "numrene efter");
    }
    return dom;
}

} // namespace vexa::molekyle
