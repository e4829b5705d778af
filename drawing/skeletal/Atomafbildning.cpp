#include "Atomafbildning.h"

#include "naming/Grafafbildning.h"

namespace vexa::tegning {

namespace {

// The layout as a molecule graph: the nitro group one atom, without its
// oxygens; `indeks` the layout's atom of each atom of the graph, `hoved`
// whether it is on the drawn main chain.
Molekylegraf fraStregformel(const Stregformel& f, std::vector<int>& indeks,
                            std::vector<bool>& hoved) {
    const std::size_t n = f.atomer.size();
    const auto nitro = [&](int a) {
        const auto& atom = f.atomer[static_cast<std::size_t>(a)];
        return atom.grundstof == "N" && atom.ladning == 1;
    };
    std::vector<bool> nitroIlt(n, false);
    // Benzene is drawn in the Kekule form; as one molecule its ring bonds
    // are all alike.
    bool benzen = false;
    for (const auto& b : f.bindinger) {
        benzen = benzen || (b.iRing && b.orden == 2);
        if (nitro(b.a))
            nitroIlt[static_cast<std::size_t>(b.b)] = true;
        if (nitro(b.b))
            nitroIlt[static_cast<std::size_t>(b.a)] = true;
    }
    std::vector<int> ny(n, -1);
    Molekylegraf g;
    for (std::size_t a = 0; a < n; ++a) {
        const auto& atom = f.atomer[a];
        if (nitroIlt[a] && atom.grundstof == "O")
            continue;
        Grundstof e = Grundstof::C;
        if (atom.grundstof == "O")
            e = Grundstof::O;
        else if (atom.grundstof == "N")
            e = nitro(static_cast<int>(a)) ? Grundstof::Nitro : Grundstof::N;
        else if (atom.grundstof == "Cl")
            e = Grundstof::Cl;
        else if (atom.grundstof == "Br")
            e = Grundstof::Br;
        else if (atom.grundstof == "I")
            e = Grundstof::I;
        ny[a] = g.tilfoej(e, 0);
        indeks.push_back(static_cast<int>(a));
        hoved.push_back(atom.hovedkaede);
    }
    for (const auto& b : f.bindinger) {
        const int x = ny[static_cast<std::size_t>(b.a)], y = ny[static_cast<std::size_t>(b.b)];
        if (x >= 0 && y >= 0)
            g.bind(x, y, benzen && b.iRing ? 4 : b.orden);
    }
    return g;
}

} // namespace

std::vector<int> Atomafbildning(const Molekylegraf& graf, const std::vector<int>& foretrukne,
                                const Stregformel& f, const std::vector<bool>& tegnede) {
    std::vector<int> indeks;
    std::vector<bool> hoved;
    const Molekylegraf tegnet = fraStregformel(f, indeks, hoved);
    if (!tegnede.empty())
        for (std::size_t i = 0; i < indeks.size(); ++i)
            hoved[i] = tegnede[static_cast<std::size_t>(indeks[i])];
    const std::vector<int> til = Grafafbildning(graf, tegnet, foretrukne, hoved);
    std::vector<int> ud;
    for (const int y : til)
        ud.push_back(indeks[static_cast<std::size_t>(y)]);
    return ud;
}

} // namespace vexa::tegning
