// The molecule a student builds in a "Tegn stoffet" task: she starts from a
// chain or ring of carbons or a benzene ring, makes bonds double or triple,
// puts functional groups and side groups on carbons, puts an oxygen or a
// nitrogen into a chain bond, removes what she put and undoes. Every change
// that would make something that cannot be a molecule (a carbon with five
// bonds, a group on a group) is refused at once with a Danish sentence and
// leaves the molecule as it was.
#pragma once

#include "Molekyle.h"

#include <string>
#include <vector>

namespace vexa::molekyle {

/// What the student starts from.
enum class Byggestart { Kaede, Ring, Benzen };

/// The most carbons of the chain or ring she starts from.
inline constexpr int MaksStartkulstof = 12;

/// What can be put on an atom: the functional groups and the program's side
/// groups (the side-group codes 1..13 in the order of the options dialog).
enum class Paasaetning {
    Hydroxy,     ///< OH (an alcohol, or with =O on the same carbon an acid)
    Oxo,         ///< =O (ketone or aldehyde)
    Carboxyl,    ///< COOH, its carbon a new atom
    Aminogruppe, ///< NH2
    Brom,
    Chlor,
    Iod,
    Methyl,
    Ethyl,
    Propyl,
    Isopropyl,
    Butyl,
    Isobutyl,
    SecButyl,
    TertButyl,
    Nitro,
};

/// What can be done to a bond between two atoms.
enum class Bindingsvalg {
    Enkelt,
    Dobbelt,
    Tripel,
    Oxygen,   ///< an oxygen into the bond: an ether's or, beside a C=O, an ester's
    Nitrogen, ///< a nitrogen into the bond: an amine's
};

struct Byggesvar {
    bool ok = true;
    /// Why a change was refused, or what was done, in Danish (Windows-1252),
    /// as a screen reader says it: "Methylgruppe sat p\xE5 C3".
    std::string tekst;
};

class Bygger {
  public:
    /// A fresh start with `antal` carbons (a ring at least 3, benzene 6).
    Byggesvar start(Byggestart hvad, int antal);

    Byggesvar saetPaa(int atom, Paasaetning hvad);
    Byggesvar saetBinding(int binding, Bindingsvalg hvad);
    /// Removes the group the atom belongs to (with all its atoms), or an
    /// oxygen or nitrogen put into a bond, joining the bond again. The atoms
    /// of the start cannot be removed.
    Byggesvar fjern(int atom);
    /// Takes the last change back; false when there is none.
    bool fortryd();

    const Molekyle& molekyle() const { return m_; }
    /// The atoms of the start, in the order she counts them: C1, C2, ...
    const std::vector<int>& kaede() const { return kaede_; }
    /// The atom's number as she counts it ("C3"), 0 for an atom she did not
    /// start with.
    int nummer(int atom) const;
    bool tom() const { return m_.atomer.empty(); }
    /// The atom as the builder's sentences name it: "C3" for a carbon of the
    /// start, else the group it belongs to ("methylgruppe").
    std::string atomnavn(int atom) const;

  private:
    struct Gruppe {
        int rod = -1;            ///< the atom it hangs on
        std::vector<int> atomer; ///< its own atoms
        std::string navn;        ///< as said: "methylgruppen"
    };
    struct Tilstand {
        Molekyle m;
        std::vector<int> kaede;
        std::vector<Gruppe> grupper;
    };

    Byggesvar afvis(std::string tekst);
    Byggesvar gem(const Tilstand& foer, std::string tekst);
    int gruppeAf(int atom) const;

    Molekyle m_;
    std::vector<int> kaede_;
    std::vector<Gruppe> grupper_;
    std::vector<Tilstand> fortryd_;
};

} // namespace vexa::molekyle
