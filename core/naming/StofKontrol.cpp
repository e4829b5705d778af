#include "StofKontrol.h"

#include "Kaedeomlaegning.h"
#include "Navnekoersel.h"
#include "state/Vokabular.h"

#include <string>

namespace vexa {

namespace {

std::string tal(int v) {
    return std::to_string(v);
}

// The bond is tested before the class's own rules, so a record wrong in both is reported for its
// bond. A Stoftype above 10 counts as a class without a bond and reaches the default branch only
// when Binding is 0.
std::string klasseFejl(const Stofpost& stof) {
    const int l = stof.Kaedelaengde;
    const int g = stof.GruppeNr;
    const int b = stof.Binding;
    const auto gruppeNr = [&](int lav, int hoej) -> std::string {
        if (g < lav || g > hoej)
            return "GruppeNr " + tal(g) + " does not fit the class (must be " + tal(lav) + ".." +
                   tal(hoej) + ")";
        return {};
    };
    const auto mindst = [&](int n) -> std::string {
        if (l < n)
            return "Kaedelaengde " + tal(l) + " is too short for the class (at least " + tal(n) +
                   ")";
        return {};
    };
    const bool maaHaveBinding = stof.Stoftype == Klasse::AlkenAlkyn;
    const bool maaHaveBindingsfri = !(maaHaveBinding || stof.Stoftype == Klasse::Aldehyd ||
                                      stof.Stoftype == Klasse::Carboxylsyre);
    if (maaHaveBinding && b == 0)
        return "an alkene or alkyne needs Binding 2 or 3";
    if (maaHaveBindingsfri && b != 0)
        return "Binding must be 0 for this class";

    switch (stof.Stoftype) {
    case Klasse::Alkan:
        return gruppeNr(0, 0);
    case Klasse::AlkenAlkyn:
        // The length is tested before the range: with one carbon the range would be 1..0, which no
        // GruppeNr can meet. Four carbons allow 1..3.
        if (auto f = mindst(2); !f.empty())
            return f;
        return gruppeNr(1, l - 1);
    case Klasse::Cycloalkan:
        if (auto f = mindst(3); !f.empty())
            return f;
        return gruppeNr(0, 0);
    case Klasse::Benzen:
        if (l != 6)
            return "a benzene compound has Kaedelaengde 6";
        return gruppeNr(0, 0);
    case Klasse::Alkohol:
        return gruppeNr(1, l);
    case Klasse::Aldehyd:
    case Klasse::Carboxylsyre:
        // Without a bond there is no position to give, so GruppeNr must be 0. With one, three
        // carbons allow only 2, and five allow 2..4.
        if (b == 0)
            return gruppeNr(0, 0);
        if (auto f = mindst(3); !f.empty())
            return f;
        return gruppeNr(2, l - 1);
    case Klasse::Keton:
        if (auto f = mindst(3); !f.empty())
            return f;
        return gruppeNr(2, l - 1);
    case Klasse::Ether:
    case Klasse::Amin:
        if (auto f = mindst(2); !f.empty())
            return f;
        return gruppeNr(1, 1);
    case Klasse::Ester:
        if (auto f = mindst(3); !f.empty())
            return f;
        return gruppeNr(2, l);
    default:
        return "Stoftype " + tal(stof.Stoftype) + " is outside 0..10";
    }
}

std::string pladsFejl(const Stofpost& stof) {
    const int l = stof.Kaedelaengde;
    for (int k = 1; k <= MaksPositioner; ++k)
        for (int p = 1; p <= 4; ++p) {
            const int kode = stof.Pladser[k][p];
            // Built only for a fault: the check runs for every record read.
            const auto hvor = [&] { return "Pladser position " + tal(k) + " place " + tal(p); };
            if (kode > Kode::Optaget)
                return hvor() + ": code " + tal(kode) + " is outside 0..15";
            if (kode != Kode::Fri && k > l)
                return hvor() + ": lies beyond the chain (Kaedelaengde " + tal(l) +
                       ") but is not 0";
            const bool sidegruppePlads = p <= 2 || (p == 3 && k == l);
            if (Kode::erSidegruppe(kode) && !sidegruppePlads)
                return hvor() + ": a side group cannot stand there";
        }
    return {};
}

// Counts the bonds of every atom on the chain or ring from what the record
// says: its neighbours in the chain or ring (a benzene carbon's share of the
// ring's double bonds as well), the multiple bond, the functional group and
// every side group on its places. The place codes the generator marks as
// taken are not counted, so a record that omits them is judged the same.
std::string bindingsFejl(const Stofpost& stof) {
    const int l = stof.Kaedelaengde;
    const int g = stof.GruppeNr;
    const int t = stof.Stoftype;
    const bool ring = t == Klasse::Cycloalkan || t == Klasse::Benzen;
    for (int k = 1; k <= l; ++k) {
        int bindinger = ring ? 2 + (t == Klasse::Benzen ? 1 : 0) : (k > 1) + (k < l);
        if (stof.Binding != 0 && (k == g || k == g + 1))
            bindinger += stof.Binding - 1;
        if (t == Klasse::Alkohol && k == g)
            bindinger += 1; // OH
        else if ((t == Klasse::Keton || t == Klasse::Ester) && k == g)
            bindinger += 2; // =O
        else if (t == Klasse::Aldehyd && k == 1)
            bindinger += 2; // =O
        else if (t == Klasse::Carboxylsyre && k == 1)
            bindinger += 3; // =O and OH
        int hydroxy = 0;
        for (int p = 1; p <= 4; ++p) {
            if (Kode::erSidegruppe(stof.Pladser[k][p]))
                ++bindinger;
            hydroxy += stof.Pladser[k][p] == Kode::Hydroxy;
        }
        // The hydroxy code marks the alcohol's group, which is counted above.
        if (hydroxy > (t == Klasse::Alkohol && k == g ? 1 : 0))
            return "Pladser position " + tal(k) + ": code " + tal(Kode::Hydroxy) +
                   " stands only once, on the alcohol's carbon";
        // Position 1 of an ether or an amine is its oxygen or nitrogen.
        const bool hetero = k == 1 && (t == Klasse::Ether || t == Klasse::Amin);
        const char* atom = !hetero ? "carbon" : t == Klasse::Ether ? "oxygen" : "nitrogen";
        const int mulige = !hetero ? 4 : t == Klasse::Ether ? 2 : 3;
        if (bindinger > mulige)
            return "Pladser position " + tal(k) + ": its " + atom + " would have " +
                   tal(bindinger) + " bonds, more than its " + tal(mulige);
    }
    return {};
}

} // namespace

std::string StofFejl(const Stofpost& stof) {
    const int l = stof.Kaedelaengde;
    if (l < 1 || l > MaksKaedelaengde)
        return "Kaedelaengde " + tal(l) + " is outside 1.." + tal(MaksKaedelaengde);
    if (auto f = pladsFejl(stof); !f.empty())
        return f;
    if (auto f = klasseFejl(stof); !f.empty())
        return f;
    if (auto f = bindingsFejl(stof); !f.empty())
        return f;

    const bool kaede = stof.Stoftype != Klasse::Cycloalkan && stof.Stoftype != Klasse::Benzen &&
                       stof.Stoftype != Klasse::Ether && stof.Stoftype != Klasse::Amin;
    if (!kaede && (stof.Startforlaengelse != -1 || stof.Slutforlaengelse != -1))
        return "Startforlaengelse and Slutforlaengelse must be -1 for this class";
    if (stof.Startforlaengelse < -1 || stof.Slutforlaengelse < -1)
        return "Startforlaengelse and Slutforlaengelse are -1 or more";

    // Re-route a copy the way the name builder will, checking that the chain
    // parts it cuts off and the chain it makes fit the tables.
    Stofpost kopi = stof;
    Navnedele navn;
    Navnekoersel k{kopi, navn};
    if (stof.Startforlaengelse >= 0) {
        if (l + stof.Startforlaengelse > MaksKaedelaengde)
            return "Startforlaengelse " + tal(stof.Startforlaengelse) +
                   " would make the chain longer than " + tal(MaksKaedelaengde);
        const int a = FindSidegruppe(k, 1, +1, 1, false);
        if (a > 4 || navn.Uafgjort)
            return "Startforlaengelse is set but no side group stands on carbons 1..4";
        // The re-route grows the chain by exactly this much, so it has to be
        // what the branch on carbon a reaches beyond the chain's start.
        const int h = Sidekaede(kopi.Pladser[a][StoersteAlkyl(k, a)]);
        if (h + 1 - a != stof.Startforlaengelse)
            return "Startforlaengelse " + tal(stof.Startforlaengelse) +
                   " does not match the branch on carbon " + tal(a) + " (it reaches " +
                   tal(h + 1 - a) + ")";
        OmlaegStart(k, stof.Startforlaengelse);
    }
    if (stof.Slutforlaengelse >= 0) {
        const int slut = kopi.Kaedelaengde;
        const int b = FindSidegruppe(k, slut, -1, 1, false);
        const int h = Sidekaede(kopi.Pladser[b][StoersteAlkyl(k, b)]);
        if (!navn.Uafgjort && h >= slut - b) {
            // Carried out, the re-route turns the chain beyond b into a group
            // of at most three carbons and ends the chain at b + h.
            if (slut - b > 3)
                return "the branch near the chain's end leaves more than three carbons beyond it";
            if (b + h > MaksKaedelaengde)
                return "the branch near the chain's end would make the chain longer than " +
                       tal(MaksKaedelaengde);
        }
        OmlaegSlut(k);
    }

    IndeksTabel<int, 1, 13> antal{};
    for (int pos = 1; pos <= kopi.Kaedelaengde; ++pos)
        for (const std::uint8_t kode : kopi.Pladser[pos])
            if (Kode::erSidegruppe(kode))
                ++antal[kode];
    // The isobutyl/sec-butyl revision may turn one into the other.
    antal[Kode::Isobutyl] += antal[Kode::SecButyl];
    for (int kode = 1; kode <= 13; ++kode)
        if (antal[kode] > Talord.hoej)
            return "more than " + tal(Talord.hoej) + " side groups of one kind";
    return {};
}

} // namespace vexa
