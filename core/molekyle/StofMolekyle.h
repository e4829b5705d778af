// The molecule a compound record describes: its chain or ring with the
// heteroatoms of its class, the functional group's oxygens, the multiple bond
// and every side group with all its atoms.
#pragma once

#include "Molekyle.h"
#include "state/Stofpost.h"

#include <vector>

namespace vexa::molekyle {

struct StofMolekyle {
    Molekyle molekyle;
    /// The atom of chain position k (index k; index 0 unused). An ester's
    /// oxygen between two positions is no position.
    std::vector<int> positionsatom;
};

/// The molecule of the record as the generator left it (the name builder
/// renumbers a record in its own way, which this does not read): the name
/// reader's graph of the record, its nitro groups written out with their
/// charges. The record is assumed to pass the record check.
StofMolekyle MolekyleAf(const Stofpost& stof);

/// Hangs the group of side-group code 1..14, or the name reader's
/// `Gruppeart::Oxo`, on atom `ved`, in the shapes the name reader hangs them
/// in; returns the group's first atom, or -1 for a code that is no group.
int HaengGruppePaa(Molekyle& m, int ved, int kode);

} // namespace vexa::molekyle
