/*
 * Translates between this module's molecule and the name reader's graph in both directions. The
 * two differ over the nitro group, three charged atoms here and a single atom there, so each
 * direction builds a table from old to new atom indices and then carries the bonds over through
 * it. Naming a molecule is the first translation followed by the name reader's own search for a
 * record.
 */
#include "Navnegraf.h"

#include "Kanonisk.h"

namespace vexa::molekyle {

Molekylegraf SomNavnegraf(const Molekyle& m0) {
    // From here on all indices belong to the normalised copy `m`; `m0` is not read again, so the
    // neighbour lists and the atoms stay in step.
    const Molekyle m = Normaliseret(m0);
    const auto naboer = Naboer(m);
    // A nitro group's oxygens go into its nitrogen.
    std::vector<bool> iNitro(m.atomer.size(), false);
    std::vector<bool> nitro(m.atomer.size(), false);
    for (int a = 0; a < m.antal(); ++a) {
        const auto& atom = m.atomer[static_cast<std::size_t>(a)];
        if (atom.grundstof != Grundstof::N || atom.ladning != 1)
            continue;
        // A nitro nitrogen is N+ with exactly three neighbours, two of them oxygens bonded to
        // nothing else. An oxygen that leads on to another atom has two neighbours and is not
        // counted.
        int oxygener = 0;
        for (const int b : naboer[static_cast<std::size_t>(a)])
            if (m.atomer[static_cast<std::size_t>(b)].grundstof == Grundstof::O &&
                naboer[static_cast<std::size_t>(b)].size() == 1)
                ++oxygener;
        if (oxygener != 2 || naboer[static_cast<std::size_t>(a)].size() != 3)
            continue;
        nitro[static_cast<std::size_t>(a)] = true;
        // The oxygens are marked in a second pass, once the nitrogen has passed every test;
        // otherwise an N+ with a single end oxygen would lose it.
        for (const int b : naboer[static_cast<std::size_t>(a)])
            if (m.atomer[static_cast<std::size_t>(b)].grundstof == Grundstof::O &&
                naboer[static_cast<std::size_t>(b)].size() == 1)
                iNitro[static_cast<std::size_t>(b)] = true;
    }
    Molekylegraf g;
    // An oxygen folded into its nitro atom keeps -1.
    std::vector<int> nyt(m.atomer.size(), -1);
    for (int a = 0; a < m.antal(); ++a) {
        if (iNitro[static_cast<std::size_t>(a)])
            continue;
        vexa::Grundstof art = vexa::Grundstof::C;
        switch (m.atomer[static_cast<std::size_t>(a)].grundstof) {
        case Grundstof::C:
            art = vexa::Grundstof::C;
            break;
        case Grundstof::N:
            art = nitro[static_cast<std::size_t>(a)] ? vexa::Grundstof::Nitro : vexa::Grundstof::N;
            break;
        case Grundstof::O:
            art = vexa::Grundstof::O;
            break;
        case Grundstof::Cl:
            art = vexa::Grundstof::Cl;
            break;
        case Grundstof::Br:
            art = vexa::Grundstof::Br;
            break;
        case Grundstof::I:
            art = vexa::Grundstof::I;
            break;
        }
        nyt[static_cast<std::size_t>(a)] = g.tilfoej(art, 1);
    }
    // For a nitro group on a carbon, the two N-O bonds each have an end at -1 and fall away, while
    // the C-N bond stays.
    for (const auto& b : m.bindinger) {
        const int x = nyt[static_cast<std::size_t>(b.a)], y = nyt[static_cast<std::size_t>(b.b)];
        if (x >= 0 && y >= 0)
            g.bind(x, y, b.orden);
    }
    return g;
}

std::vector<int> TilfoejNavnegraf(Molekyle& m, const Molekylegraf& g, int fast, int som) {
    std::vector<int> nyt(g.atomer.size(), -1);
    for (std::size_t i = 0; i < g.atomer.size(); ++i) {
        // The default `fast` of -1 matches no index, so the whole graph is added. When `fast` is
        // given, `som` must be an existing atom of `m`, since the graph's bonds to `fast` are tied
        // to it below.
        if (static_cast<int>(i) == fast) {
            nyt[i] = som;
            continue;
        }
        switch (g.atomer[i].grundstof) {
        case vexa::Grundstof::Nitro: {
            // With one double and one single bond to oxygen, the nitrogen has one bond left for
            // the graph's own. That makes four, the valence of N+, so it carries no hydrogen.
            const int n = m.atom(Grundstof::N, 1);
            m.bind(n, m.atom(Grundstof::O), 2);
            m.bind(n, m.atom(Grundstof::O, -1));
            nyt[i] = n;
            break;
        }
        case vexa::Grundstof::O:
            nyt[i] = m.atom(Grundstof::O);
            break;
        case vexa::Grundstof::N:
            nyt[i] = m.atom(Grundstof::N);
            break;
        case vexa::Grundstof::Cl:
            nyt[i] = m.atom(Grundstof::Cl);
            break;
        case vexa::Grundstof::Br:
            nyt[i] = m.atom(Grundstof::Br);
            break;
        case vexa::Grundstof::I:
            nyt[i] = m.atom(Grundstof::I);
            break;
        default: // carbon; no record holds fluor
            nyt[i] = m.atom(Grundstof::C);
            break;
        }
    }
    // Bonds come last because either end may be any atom of the graph, and `nyt` must be complete
    // by then.
    for (const auto& b : g.bindinger)
        m.bind(nyt[static_cast<std::size_t>(b.a)], nyt[static_cast<std::size_t>(b.b)], b.orden);
    return nyt;
}

Grafomsaetning StofAfMolekyle(const Molekyle& m, std::string_view foretrukket) {
    return StofFraGraf(SomNavnegraf(m), foretrukket);
}

} // namespace vexa::molekyle
