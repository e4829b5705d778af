// A molecule as a graph of its heavy atoms and bonds, the hydrogens left
// implicit. The name reader builds one from a name before it finds the
// compound record that holds it; each atom remembers the character of the name
// that made it, so a refusal can point there.
#pragma once

#include <cstdint>
#include <vector>

namespace vexa {

enum class Grundstof : std::uint8_t { C, O, N, Cl, Br, I, F, Nitro };

struct Molekylegraf {
    struct Atom {
        Grundstof grundstof;
        /// 1-based character of the name the atom comes from.
        int kilde;
    };
    struct Binding {
        int a, b;
        /// 1, 2, 3; 4 is a bond of the benzene ring.
        int orden;
        /// The character of the name that made the bond what it is (the
        /// ending of a multiple bond); 0 when the atoms say enough.
        int kilde = 0;
    };
    std::vector<Atom> atomer;
    std::vector<Binding> bindinger;

    int tilfoej(Grundstof g, int kilde) {
        atomer.push_back({g, kilde});
        return static_cast<int>(atomer.size()) - 1;
    }
    void bind(int a, int b, int orden = 1) { bindinger.push_back({a, b, orden}); }
    int antal() const { return static_cast<int>(atomer.size()); }
};

/// How many bonds the atom can take: 4 for carbon, 3 nitrogen, 2 oxygen, 1 a
/// halogen or the nitro group (bound through its nitrogen).
constexpr int Valens(Grundstof g) {
    switch (g) {
    case Grundstof::C:
        return 4;
    case Grundstof::N:
        return 3;
    case Grundstof::O:
        return 2;
    default:
        return 1;
    }
}

} // namespace vexa
