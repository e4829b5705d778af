// Which atom of the drawn skeletal formula is which atom of a molecule graph
// of the same compound: the worked solution's steps point at atoms of the
// chain as named, and the picture and its molfile number the atoms as drawn.
#pragma once

#include "Stregformel.h"

#include "naming/Molekylegraf.h"

#include <vector>

namespace vexa::tegning {

/// For each atom of `graf`, the index in `f.atomer` of the same atom, or an
/// empty result when the two are not the same molecule. Where the molecule's
/// symmetry leaves a choice, the atoms of `foretrukne` go to the atoms of `f`
/// marked in `tegnede` where they can (to the drawn main chain when it is
/// empty). A nitro group is one atom in `graf` and its nitrogen in `f`.
std::vector<int> Atomafbildning(const Molekylegraf& graf, const std::vector<int>& foretrukne,
                                const Stregformel& f, const std::vector<bool>& tegnede = {});

} // namespace vexa::tegning
