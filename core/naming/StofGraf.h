// The molecule of a compound record, each atom with the place of the record
// it stands for: the worked solution points at the atoms of the parent chain,
// the functional group and each side group through it.
#pragma once

#include "Molekylegraf.h"

#include "state/Stofpost.h"

#include <vector>

namespace vexa {

struct Atomoprindelse {
    /// The chain position (1..`Kaedelaengde`) the atom is, or hangs on; 0 for
    /// an ester's oxygen between its two parts.
    int position = 0;
    /// 0 for the chain atom itself, 1..4 for an atom of the group on that
    /// place, `Funktionsgruppe` for the class's own atoms (=O, OH).
    int plads = 0;
};

inline constexpr int Funktionsgruppe = 5;

struct Stofgraf {
    Molekylegraf graf;
    std::vector<Atomoprindelse> oprindelse;
    /// The atom of each chain position, `kaedeatom[k]` for k in 1..L.
    std::vector<int> kaedeatom;
    int esterilt = -1;
};

/// The molecule of `stof` as its places say (no re-routing: the chain is the
/// record's chain).
Stofgraf GrafFraStof(const Stofpost& stof);

} // namespace vexa
