// Compound records for the tests, laid out as the generator lays them out:
// the class's occupied places are filled in, the side groups given by hand.
#pragma once

#include "state/Stofpost.h"

#include <initializer_list>

namespace vexa::test {

// pos is the chain atom, counted from 1, and plads one of its places 1 to 4; neither is checked
// before it is used as an index.
struct Gruppe {
    int pos;
    int plads;
    int kode;
};

struct Skelet {
    int klasse = Klasse::Alkan;
    int laengde = 1;
    int gruppeNr = 0;
    int binding = 0;
    int startforlaengelse = -1;
    int slutforlaengelse = -1;
};

// Marks the places the class and the multiple bond use up, then writes the given groups, so a
// group put on a marked place replaces the mark.
inline Stofpost LavStofpost(const Skelet& sk, std::initializer_list<Gruppe> grupper) {
    Stofpost s;
    s.Stoftype = static_cast<std::uint8_t>(sk.klasse);
    s.Kaedelaengde = static_cast<std::uint8_t>(sk.laengde);
    s.GruppeNr = static_cast<std::uint8_t>(sk.gruppeNr);
    s.Binding = static_cast<std::uint8_t>(sk.binding);
    s.Startforlaengelse = sk.startforlaengelse;
    s.Slutforlaengelse = sk.slutforlaengelse;
    const int n = sk.laengde;
    const int g = sk.gruppeNr;
    auto& p = s.Pladser;
    switch (sk.klasse) {
    case Klasse::Benzen:
        // Marks six carbons whatever laengde says, so a benzene skeleton must be given length 6
        // for the ring closure below to land on carbon 6.
        for (int k = 1; k <= 6; ++k)
            p[k][1] = Kode::Optaget;
        [[fallthrough]];
    case Klasse::Cycloalkan:
        // The bond that closes the ring takes place 4 of the first atom and places 3 and 4 of the
        // last.
        p[1][4] = p[n][3] = p[n][4] = Kode::Optaget;
        break;
    case Klasse::Alkohol:
        p[g][1] = Kode::Hydroxy;
        break;
    case Klasse::Aldehyd:
    case Klasse::Carboxylsyre:
        p[1][1] = p[1][2] = p[1][4] = Kode::Optaget;
        break;
    case Klasse::Keton:
    case Klasse::Ester:
        p[g][1] = p[g][2] = Kode::Optaget;
        break;
    case Klasse::Ether:
        p[1][2] = p[1][4] = Kode::Optaget;
        break;
    case Klasse::Amin:
        p[1][4] = Kode::Optaget;
        break;
    default:
        break;
    }
    // A double bond takes place 2 on both carbons, a triple bond places 1 and 2. The bond runs
    // from g to g + 1, so gruppeNr must be at least 1 and below the length.
    if (sk.binding == 2) {
        p[g][2] = p[g + 1][2] = Kode::Optaget;
    } else if (sk.binding == 3) {
        p[g][1] = p[g][2] = p[g + 1][1] = p[g + 1][2] = Kode::Optaget;
    }
    for (const Gruppe& gr : grupper) {
        p[gr.pos][gr.plads] = static_cast<std::uint8_t>(gr.kode);
        // Other codes are written to their place but leave the count alone.
        if (Kode::erSidegruppe(gr.kode))
            ++s.AntalSidegrupper;
    }
    return s;
}

} // namespace vexa::test
