// Compounds for the evaluation tests, built as records the way the generator
// lays them out, then named by the name builder, as a task does.
#pragma once

#include "evaluation/VexaEvaluer.h"
#include "naming/Navngiv.h"
#include "state/Stofpost.h"
#include "state/VexaAlment.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace vexa::test {

struct Sidegruppe {
    int pos;
    std::uint8_t kode;
};

/// A record of class `klasse` with the places the structure itself occupies,
/// and the side groups on the first free place of their positions (place 2 on
/// a benzene ring). For an ether or amine, `alkyl` holds the codes of places 1
/// and 2 of the oxygen or nitrogen.
inline Stofpost lavPost(std::uint8_t klasse, int laengde, int gruppeNr = 0, int binding = 0,
                        std::initializer_list<Sidegruppe> grupper = {},
                        std::pair<std::uint8_t, std::uint8_t> alkyl = {0, 0}) {
    Stofpost p;
    p.Stoftype = klasse;
    p.Kaedelaengde = static_cast<std::uint8_t>(laengde);
    p.GruppeNr = static_cast<std::uint8_t>(gruppeNr);
    p.Binding = static_cast<std::uint8_t>(binding);
    p.Startforlaengelse = -1;
    p.Slutforlaengelse = -1;
    auto& pl = p.Pladser;
    switch (klasse) {
    case Klasse::Cycloalkan:
        pl[laengde][3] = pl[laengde][4] = pl[1][4] = Kode::Optaget;
        break;
    case Klasse::Benzen:
        for (int k = 1; k <= 6; ++k)
            pl[k][1] = Kode::Optaget;
        pl[6][3] = pl[6][4] = pl[1][4] = Kode::Optaget;
        break;
    case Klasse::Alkohol:
        pl[gruppeNr][1] = Kode::Hydroxy;
        break;
    case Klasse::Aldehyd:
    case Klasse::Carboxylsyre:
        pl[1][1] = pl[1][2] = pl[1][4] = Kode::Optaget;
        break;
    case Klasse::Keton:
    case Klasse::Ester:
        pl[gruppeNr][1] = pl[gruppeNr][2] = Kode::Optaget;
        break;
    case Klasse::Ether:
        pl[1][1] = alkyl.first;
        pl[1][2] = pl[1][4] = Kode::Optaget;
        break;
    case Klasse::Amin:
        pl[1][1] = alkyl.first;
        pl[1][2] = alkyl.second;
        pl[1][4] = Kode::Optaget;
        break;
    default:
        break;
    }
    if (binding == 2) {
        pl[gruppeNr][2] = pl[gruppeNr + 1][2] = Kode::Optaget;
    } else if (binding == 3) {
        pl[gruppeNr][1] = pl[gruppeNr][2] = Kode::Optaget;
        pl[gruppeNr + 1][1] = pl[gruppeNr + 1][2] = Kode::Optaget;
    }
    for (const auto& g : grupper) {
        int plads = 1;
        while (pl[g.pos][plads] != Kode::Fri)
            ++plads;
        pl[g.pos][plads] = g.kode;
        ++p.AntalSidegrupper;
    }
    return p;
}

/// A fresh state with the start values, posing `post` as the task.
inline VexaAlment opgave(const Stofpost& post, std::uint32_t seed = 1) {
    VexaAlment s;
    StartTrin(s, seed, "");
    s.Stof = post;
    s.StofNavn = Navngiv(s);
    s.Forsoeg = 1;
    s.Rigtigt = false;
    s.FejlPos = 0;
    return s;
}

} // namespace vexa::test
