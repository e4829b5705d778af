/*
 * Turns a compound record into the parts of its Danish name, held in separate fields of
 * `Navnedele`. The chain is re-routed first, then a starting end is chosen, and from that choice
 * follow the group number, the side-group prefixes, the stem and the endings. `Navnekoersel`
 * carries the run through the helpers, which report a tie between the two directions through
 * `navn.Uafgjort`. The record is changed along the way: its group number ends up in the numbering
 * of the name. An optional log keeps the chain as it stood before that change, with the reason for
 * the numbering.
 */
#include "LavNavn.h"

#include "Kaedeomlaegning.h"
#include "Navnekoersel.h"
#include "Nummerering.h"
#include "state/Vokabular.h"

#include <charconv>
#include <utility>

namespace vexa {

void Byt(NavneTekst& a, NavneTekst& b) {
    std::swap(a, b);
}

namespace {

// Returns the chain position that becomes number 1: either 1 or `Kaedelaengde`. A bond or group
// nearer one end decides alone; side groups count only when it is equally far from both. Bond 3 of
// 6 carbons is such a middle, while bond 4 of 6 starts from the far end.
int vaelgStart(Navnekoersel& k) {
    const Stofpost& stof = k.Stof;
    const int l = stof.Kaedelaengde;
    const int g = stof.GruppeNr;
    switch (stof.Stoftype) {
    case Klasse::Alkan:
        return VaelgRetning(k);
    case Klasse::AlkenAlkyn:
        // A multiple bond in the middle of an even chain leaves it to the side groups.
        if (l % 2 == 0 && g == l / 2)
            return VaelgRetning(k);
        return g <= l / 2 ? 1 : l;
    case Klasse::Cycloalkan:
    case Klasse::Benzen:
        Ringstart(k);
        return 1;
    case Klasse::Alkohol:
    case Klasse::Keton:
        // The group on the middle carbon of an odd chain likewise.
        if (l % 2 == 1 && g == (l + 1) / 2)
            return VaelgRetning(k);
        return g <= l / 2 ? 1 : l;
    default:
        return 1;
    }
}

// Codes that are not alkyl give an empty text, which `sorterOgTael` accepts as an absent group.
NavneTekst alkylnavn(int kode) {
    return Kode::erAlkyl(kode) ? NavneTekst(Sidegruppenavne[kode]) : NavneTekst();
}

// Sorts the three group names with three exchanges, so equal names become neighbours, then puts
// the counting word in place of a repeat. Ethyl, methyl, ethyl becomes "di", "ethyl", "methyl";
// three ethyl become "", "tri", "ethyl".
void sorterOgTael(Navnedele& navn) {
    const auto ombyt = [](NavneTekst& a, NavneTekst& b) {
        if (a > b)
            Byt(a, b);
    };
    ombyt(navn.Forled, navn.Stedtal);
    ombyt(navn.Forled, navn.Stamme);
    ombyt(navn.Stedtal, navn.Stamme);
    if (navn.Forled == navn.Stedtal && navn.Stedtal == navn.Stamme) {
        navn.Forled.ryd();
        navn.Stedtal = "tri";
    }
    // Two absent groups are equal too, and without the test for empty they would be counted as
    // "di".
    if (navn.Forled == navn.Stedtal && !navn.Forled.tom())
        navn.Forled = "di";
    if (navn.Stedtal == navn.Stamme)
        navn.Stedtal = "di";
}

} // namespace

namespace {

int antalSidegrupper(const Stofpost& stof) {
    int n = 0;
    for (int k = 1; k <= stof.Kaedelaengde; ++k)
        for (const std::uint8_t kode : stof.Pladser[k])
            n += Kode::erSidegruppe(kode);
    return n;
}

// Why `vaelgStart` chose as it did; `uafgjort` is the tie of the locants.
void noterGrund(Navnelog& log, const Stofpost& stof, bool uafgjort) {
    const int l = stof.Kaedelaengde;
    const int g = stof.GruppeNr;
    const auto sidegrupperne = [&] {
        if (antalSidegrupper(stof) == 0)
            return Nummereringsgrund::Ingen;
        return uafgjort ? Nummereringsgrund::Alfabet : Nummereringsgrund::FoersteForskel;
    };
    switch (stof.Stoftype) {
    case Klasse::Alkan:
        log.grund = sidegrupperne();
        break;
    case Klasse::AlkenAlkyn:
        // The same middle test as in `vaelgStart`; the two must change together, or the log gives
        // a reason that did not decide.
        log.midt = l % 2 == 0 && g == l / 2;
        log.grund = log.midt ? sidegrupperne() : Nummereringsgrund::Binding;
        break;
    case Klasse::Cycloalkan:
    case Klasse::Benzen:
        log.grund = Nummereringsgrund::Ring;
        break;
    case Klasse::Alkohol:
    case Klasse::Keton:
        log.midt = l % 2 == 1 && g == (l + 1) / 2;
        log.grund = log.midt ? sidegrupperne() : Nummereringsgrund::Funktionsgruppe;
        break;
    case Klasse::Ether:
    case Klasse::Amin:
        log.grund = Nummereringsgrund::Unummereret;
        break;
    default:
        log.grund = Nummereringsgrund::Fast;
        break;
    }
}

} // namespace

void LavNavn(Stofpost& stof, Navnedele& navn, Navnelog* log) {
    Navnekoersel k{stof, navn};

    if (stof.Startforlaengelse >= 0)
        OmlaegStart(k, stof.Startforlaengelse);
    if (stof.Slutforlaengelse >= 0)
        OmlaegSlut(k);
    // The re-route searches leave their own run-out flag behind; only the
    // comparison that chooses the numbering may report a tie.
    navn.Uafgjort = false;

    const int start = vaelgStart(k);
    k.Bindestreg = false;
    const int retning = start == 1 ? +1 : -1;

    RevurderIsoSec(k, start);
    const bool uafgjortVedValget = navn.Uafgjort;
    if (log != nullptr) {
        // Copied before `GruppeNr` is renumbered below, so the group and the side groups in the
        // log share the chain's own positions.
        log->kaede = stof;
        noterGrund(*log, stof, uafgjortVedValget);
        log->nummer1 = start;
        log->retning = retning;
        // An ester's acid part is counted from carbon G, not from the end of the chain.
        if (stof.Stoftype == Klasse::Ester) {
            log->nummer1 = stof.GruppeNr;
            log->retning = +1;
        }
    }

    const int l = stof.Kaedelaengde;
    int g = stof.GruppeNr;
    if (g > 0 && start == l) {
        // A bond is numbered by the lower of its two carbons, so it counts one less from the other
        // end: bond 4 of 6 becomes 2, and a group on carbon 4 of 5 also becomes 2.
        g = stof.Binding == 0 ? l - g + 1 : l - g;
        stof.GruppeNr = static_cast<std::uint8_t>(g);
    }

    const std::uint8_t klasse = stof.Stoftype;
    switch (klasse) {
    case Klasse::Alkan:
    case Klasse::AlkenAlkyn:
    case Klasse::Alkohol:
    case Klasse::Aldehyd:
    case Klasse::Keton:
    case Klasse::Carboxylsyre:
        navn.Forled = Forstavelser(k, start, retning, false);
        k.Bindestreg = false;
        // The same prefix read from the opposite end. It may replace the first only on a tie,
        // since the text comparison knows nothing of which locants are lowest.
        navn.ModsatForled = Forstavelser(k, l + 1 - start, -retning, false);
        if (navn.Uafgjort && navn.ModsatForled < navn.Forled) {
            Byt(navn.Forled, navn.ModsatForled);
            // The name is numbered from the other end.
            if (log != nullptr) {
                log->nummer1 = l + 1 - start;
                log->retning = -retning;
            }
        }
        break;
    case Klasse::Cycloalkan:
    case Klasse::Benzen:
        navn.Forled = Forstavelser(k, 1, +1, true);
        k.Bindestreg = false;
        // A ring keeps its carbon 1 and can only be read the other way round, so the log's start
        // stays and just the direction turns.
        navn.ModsatForled = Forstavelser(k, 1, -1, true);
        if (navn.Uafgjort && navn.ModsatForled < navn.Forled) {
            Byt(navn.Forled, navn.ModsatForled);
            if (log != nullptr)
                log->retning = -1;
        }
        break;
    case Klasse::Ester:
        navn.Forled = Forstavelser(k, g, +1, false);
        break;
    default: // ethers and amines build no prefix
        break;
    }

    navn.Stedtal.ryd();
    // Group number 0 means no locant. With a prefix the locant gets a hyphen on both sides, as
    // "-3-"; without one it is "3-".
    if (klasse <= Klasse::Carboxylsyre && g > 0) {
        if (!navn.Forled.tom())
            navn.Stedtal += '-';
        char cifre[4];
        const auto [slut, fejl] = std::to_chars(cifre, cifre + sizeof cifre, g);
        (void)fejl;
        navn.Stedtal += std::string_view(cifre, static_cast<std::size_t>(slut - cifre));
        navn.Stedtal += '-';
    }

    navn.Stamme = Stammer[l];
    navn.Bindingsendelse = stof.Binding == 0 ? "an" : (stof.Binding == 2 ? "en" : "yn");

    // Indexed by the class number, so the order must follow `Klasse`; the range tests on `klasse`
    // lean on the same order.
    static constexpr const char* endelser[] = {"",   "",     "",      "",     "ol",   "al",
                                               "on", "syre", "ether", "amin", "ester"};
    navn.Endelse = endelser[klasse];
    if (klasse == Klasse::Cycloalkan) {
        NavneTekst cyclo("cyclo");
        cyclo += navn.Stamme;
        navn.Stamme = cyclo;
    } else if (klasse == Klasse::Benzen) {
        navn.Bindingsendelse.ryd();
        navn.Stamme = "benzen";
    }
    // These classes bring their own endings: "yl" in the stem, or "ansyre" in the acid part.
    if (klasse >= Klasse::Ether)
        navn.Bindingsendelse.ryd();

    if (klasse == Klasse::Ester) {
        // Carbons 1..G-1 are the alcohol part, G..L the acid part.
        navn.Forled += Stammer[l - g + 1];
        navn.Forled += "ansyre";
        k.Bindestreg = true;
        // The alcohol part is numbered from the carbon next to the acid part, G-1, down to 1.
        // `ModsatForled` is free to hold its prefix, as an ester has no opposite reading.
        navn.ModsatForled = Forstavelser(k, g - 1, -1, false);
        navn.Stamme = navn.ModsatForled;
        navn.Stamme += Stammer[g - 1];
        navn.Stamme += "yl";
    } else if (klasse == Klasse::Ether || klasse == Klasse::Amin) {
        navn.Forled = alkylnavn(stof.Pladser[1][1]);
        navn.Stedtal = alkylnavn(stof.Pladser[1][2]);
        // Place 1 counts in the chain length but not in the stem; its two side places supply the
        // other names, so length 3 gives a stem of 2.
        navn.Stamme = Stammer[l - 1];
        navn.Stamme += "yl";
        sorterOgTael(navn);
    }
}

void LavNavn(VexaAlment& s) {
    LavNavn(s.Stof, s.Navn);
}

} // namespace vexa
