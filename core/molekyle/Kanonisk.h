// The canonical form of a molecule: one text for all the ways the same
// compound can be written down, whatever order its atoms come in, whichever
// end a chain is counted from, whichever Kekule form a benzene ring is drawn
// in, and whether a nitro group is written with charges or with two double
// bonds.
#pragma once

#include "Molekyle.h"

#include <string>
#include <vector>

namespace vexa::molekyle {

/// The molecule written the one way the comparison reads it: a six-ring of
/// carbons with alternating single and double bonds made aromatic, a nitro
/// group's N(=O)=O given its charges.
Molekyle Normaliseret(const Molekyle& m);

/// The canonical numbering of the atoms of a normalised molecule: `orden[i]`
/// is atom i's place. Atoms that refinement by their neighbourhoods cannot
/// tell apart (a tert-butyl's methyls, a ring's mirror images) are
/// symmetric in the compounds the program knows, so breaking such a tie by
/// the first of them gives the same numbering for every way of writing it.
std::vector<int> KanoniskOrden(const Molekyle& normaliseret);

/// A text that is equal for two molecules exactly when they are the same
/// compound.
std::string KanoniskForm(const Molekyle& m);

} // namespace vexa::molekyle
