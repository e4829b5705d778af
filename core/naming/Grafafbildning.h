// Which atom of one molecule graph is which atom of another of the same
// molecule: to tell whether two graphs are one molecule, and to carry the
// atoms a step or a comparison points at over to a picture.
#pragma once

#include "Molekylegraf.h"

#include <vector>

namespace vexa {

/// For each atom of `a`, the atom of `b` that is the same atom (elements,
/// bonds and their orders alike), or an empty result when they are not the
/// same molecule. Where the molecule's symmetry leaves a choice, the atoms of
/// `foretrukne` are placed first and go to atoms of `b` marked in
/// `bForetrukken` where they can.
std::vector<int> Grafafbildning(const Molekylegraf& a, const Molekylegraf& b,
                                const std::vector<int>& foretrukne = {},
                                const std::vector<bool>& bForetrukken = {});

/// Whether the two graphs are the same molecule.
inline bool SammeMolekyle(const Molekylegraf& a, const Molekylegraf& b) {
    return !Grafafbildning(a, b).empty();
}

} // namespace vexa
