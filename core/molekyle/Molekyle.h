// A molecule as a graph of its heavy atoms and bonds, the hydrogens implicit.
// It is what two different descriptions of one compound (a record, a molfile
// another program wrote, what a student built) have in common, so it is what
// they are compared as.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vexa::molekyle {

/// The elements the program's compounds are made of.
enum class Grundstof : std::uint8_t { C, N, O, Cl, Br, I };

std::string_view Symbol(Grundstof g);

/// The element of a symbol as a molfile writes it ("C", "Cl", ...); false for
/// any element the program's compounds do not hold.
bool GrundstofAf(std::string_view symbol, Grundstof& g);

struct Atom {
    Grundstof grundstof = Grundstof::C;
    int ladning = 0; ///< formal charge (the nitro group's N+ and O-)
};

/// Bond order 4 is an aromatic bond (one and a half).
inline constexpr int Aromatisk = 4;

struct Binding {
    int a = 0, b = 0;
    int orden = 1;
};

struct Molekyle {
    std::vector<Atom> atomer;
    std::vector<Binding> bindinger;

    int atom(Grundstof g, int ladning = 0);
    void bind(int a, int b, int orden = 1);
    int antal() const { return static_cast<int>(atomer.size()); }
};

/// The neighbours of every atom, in bond order.
std::vector<std::vector<int>> Naboer(const Molekyle& m);

/// Twice the sum of the atom's bond orders (an aromatic bond counts three
/// halves, so twice keeps it whole).
int DobbeltBindingssum(const Molekyle& m, int atom);

/// The hydrogens the atom carries: its usual valence (C 4, N 3, O 2, a
/// halogen 1, raised by one for N+ and lowered by one for O-) less its bonds.
/// Negative where the atom has more bonds than its valence allows.
int Brint(const Molekyle& m, int atom);

/// Whether every atom is reached from the first.
bool Sammenhaengende(const Molekyle& m);

} // namespace vexa::molekyle
