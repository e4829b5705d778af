/*
 * Writes a molecule as SMILES text in two depth-first walks from atom 0. The first marks a tree of
 * parent links and gives each bond that closes a ring a digit at both its ends; the second follows
 * the tree and writes atoms, digits and branches. It relies on what the first stored, so the order
 * of the two is fixed. Atoms not connected to atom 0 are not written.
 */
#include "Smiles.h"

#include <map>
#include <utility>
#include <vector>

namespace vexa::test {

namespace {

struct Skriver {
    const Molekyle& m;
    std::vector<std::vector<std::pair<int, int>>> naboer; // (atom, order)
    std::vector<int> besoegt;                             // 0 new, 1 open, 2 done
    std::vector<int> forfader;
    // Ring closures: for each atom the (digit, order) pairs it writes.
    std::vector<std::vector<std::pair<int, int>>> lukninger;
    int naesteCiffer = 1;

    explicit Skriver(const Molekyle& mol)
        : m(mol), naboer(mol.atomer.size()), besoegt(mol.atomer.size(), 0),
          forfader(mol.atomer.size(), -1), lukninger(mol.atomer.size()) {
        for (const auto& b : m.bindinger) {
            naboer[static_cast<std::size_t>(b.a)].push_back({b.b, b.orden});
            naboer[static_cast<std::size_t>(b.b)].push_back({b.a, b.orden});
        }
    }

    bool aromatisk(int a) const {
        for (const auto& [n, o] : naboer[static_cast<std::size_t>(a)])
            if (o == 4)
                return true;
        return false;
    }

    // Finds the ring closures: every bond to an atom still open on the path.
    void find(int a, int fra) {
        besoegt[static_cast<std::size_t>(a)] = 1;
        for (const auto& [n, o] : naboer[static_cast<std::size_t>(a)]) {
            if (n == fra)
                continue;
            // An open neighbour is an ancestor on the current path, so this bond closes a ring. A
            // finished neighbour is skipped, since its end has already recorded the bond: in a
            // ring 0-1-2, atom 2 meets 0 and both get digit 1, giving C1CC1 for carbons.
            if (besoegt[static_cast<std::size_t>(n)] == 1) {
                lukninger[static_cast<std::size_t>(n)].push_back({naesteCiffer, o});
                lukninger[static_cast<std::size_t>(a)].push_back({naesteCiffer, o});
                ++naesteCiffer;
            } else if (besoegt[static_cast<std::size_t>(n)] == 0) {
                forfader[static_cast<std::size_t>(n)] = a;
                find(n, a);
            }
        }
        besoegt[static_cast<std::size_t>(a)] = 2;
    }

    static std::string bindingstegn(int orden) { return orden == 2 ? "=" : orden == 3 ? "#" : ""; }

    std::string atom(int a) const {
        const std::string& g = m.atomer[static_cast<std::size_t>(a)];
        // The nitro group is a single atom in the molecule; its nitrogen comes first so that the
        // bond before it attaches there.
        if (g == "NO2")
            return "[N+](=O)[O-]";
        if (aromatisk(a))
            return "c";
        return g;
    }

    std::string skriv(int a) const {
        std::string ud = atom(a);
        for (const auto& [ciffer, orden] : lukninger[static_cast<std::size_t>(a)])
            ud += bindingstegn(orden) + std::to_string(ciffer);
        std::vector<std::string> grene;
        for (const auto& [n, o] : naboer[static_cast<std::size_t>(a)])
            if (forfader[static_cast<std::size_t>(n)] == a)
                grene.push_back(bindingstegn(o) + skriv(n));
        // The last branch goes on as the main chain without parentheses: a carbon with three
        // methyls gives C(C)(C)C.
        for (std::size_t i = 0; i < grene.size(); ++i)
            ud += i + 1 < grene.size() ? "(" + grene[i] + ")" : grene[i];
        return ud;
    }
};

} // namespace

std::string Smiles(const Molekyle& m) {
    if (m.atomer.empty())
        return {};
    Skriver s(m);
    s.find(0, -1);
    return s.skriv(0);
}

} // namespace vexa::test
