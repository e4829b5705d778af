/*
 * Supplies what the other steps count with: symbols, neighbour lists, implied hydrogens and
 * whether the atoms hang together. A bond holds two indices into the atom list, and they are used
 * unchecked, so both atoms must exist before anything is computed from the bond.
 */
#include "Molekyle.h"

#include <array>

namespace vexa::molekyle {

namespace {

constexpr std::array<std::string_view, 6> symboler{"C", "N", "O", "Cl", "Br", "I"};

// The charge shifts the valence of nitrogen and oxygen: N+ has four bonds and O- one, as in a
// nitro group. On other elements it is not counted.
int valens(const Atom& a) {
    switch (a.grundstof) {
    case Grundstof::C:
        return 4;
    case Grundstof::N:
        return 3 + a.ladning;
    case Grundstof::O:
        return 2 + a.ladning;
    default:
        return 1;
    }
}

} // namespace

std::string_view Symbol(Grundstof g) {
    return symboler[static_cast<std::size_t>(g)];
}

// The match is exact, case included, and `g` is left as it was when there is none.
bool GrundstofAf(std::string_view symbol, Grundstof& g) {
    for (std::size_t i = 0; i < symboler.size(); ++i)
        if (symboler[i] == symbol) {
            g = static_cast<Grundstof>(i);
            return true;
        }
    return false;
}

int Molekyle::atom(Grundstof g, int ladning) {
    atomer.push_back({g, ladning});
    return antal() - 1;
}

void Molekyle::bind(int a, int b, int orden) {
    bindinger.push_back({a, b, orden});
}

std::vector<std::vector<int>> Naboer(const Molekyle& m) {
    std::vector<std::vector<int>> naboer(m.atomer.size());
    for (const auto& b : m.bindinger) {
        naboer[static_cast<std::size_t>(b.a)].push_back(b.b);
        naboer[static_cast<std::size_t>(b.b)].push_back(b.a);
    }
    return naboer;
}

int DobbeltBindingssum(const Molekyle& m, int atom) {
    int sum = 0;
    for (const auto& b : m.bindinger)
        if (b.a == atom || b.b == atom)
            sum += b.orden == Aromatisk ? 3 : 2 * b.orden;
    return sum;
}

int Brint(const Molekyle& m, int atom) {
    // An aromatic carbon has two ring bonds of three halves: its sum is whole.
    const int dobbelt =
        2 * valens(m.atomer[static_cast<std::size_t>(atom)]) - DobbeltBindingssum(m, atom);
    // A benzene CH has 8 - (3 + 3) = 2 halves left, so one hydrogen. Below zero the result is
    // rounded away from zero, so half a bond too many gives -1 and not 0.
    return dobbelt >= 0 ? dobbelt / 2 : -((1 - dobbelt) / 2);
}

bool Sammenhaengende(const Molekyle& m) {
    if (m.atomer.empty())
        return false;
    const auto naboer = Naboer(m);
    std::vector<bool> set(m.atomer.size(), false);
    std::vector<int> koe{0};
    set[0] = true;
    std::size_t naaet = 1;
    while (!koe.empty()) {
        const int a = koe.back();
        koe.pop_back();
        for (const int b : naboer[static_cast<std::size_t>(a)])
            if (!set[static_cast<std::size_t>(b)]) {
                // Marked when put on the list, not when taken off, so an atom reached two ways
                // round a ring is counted once.
                set[static_cast<std::size_t>(b)] = true;
                ++naaet;
                koe.push_back(b);
            }
    }
    return naaet == m.atomer.size();
}

} // namespace vexa::molekyle
