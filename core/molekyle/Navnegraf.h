// A molecule handed to the name reader's last step, which finds the compound
// record that holds it: so a molecule drawn by a student or read from a
// molfile gets the record the program draws and the name the program gives.
#pragma once

#include "Molekyle.h"
#include "naming/Molekylegraf.h"
#include "naming/StofFraGraf.h"

#include <string_view>
#include <vector>

namespace vexa::molekyle {

/// The molecule as the name reader's graph: a nitro group's three atoms as
/// its one nitro atom, a benzene ring's bonds aromatic.
Molekylegraf SomNavnegraf(const Molekyle& m);

/// The other way: appends the atoms and bonds of the name reader's graph `g`
/// to `m`, each nitro atom as its three atoms with their charges; the graph's
/// atom `fast` (if any) is `m`'s atom `som` and is not added again. Returns,
/// for each atom of the graph, its atom in `m`.
std::vector<int> TilfoejNavnegraf(Molekyle& m, const Molekylegraf& g, int fast = -1, int som = -1);

/// The record and name of the molecule, or the Danish reason why the
/// program's records cannot hold it. The name builder can name two records
/// of one molecule differently (where a ring's record begins, which branch of
/// an ester's alcohol part is its chain); `foretrukket` is the name to take
/// then, when it is one of them.
Grafomsaetning StofAfMolekyle(const Molekyle& m, std::string_view foretrukket = {});

} // namespace vexa::molekyle
