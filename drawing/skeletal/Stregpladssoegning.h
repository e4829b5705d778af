// The exact search for a skeletal formula still with a fault after its
// groups have been moved about one or two at a time, and for the oxygens of
// its nitro groups: a search through the arrangements of all groups at once
// for one in which no two groups touch badly.
#pragma once

#include "drawing/skeletal/Stregtraengsel.h"

#include <vector>

namespace vexa::tegning {

/// A group as the search sees it: the arrangements it may take, in the order
/// to try them, and the groups it can come near.
struct Pladsgruppe {
    std::vector<const Grenstilling*> stillinger;
    std::vector<int> naboer;
};

/// Looks for one arrangement of every group such that no two of them cross
/// or hold atoms nearer than `FejlAfstand`;
/// `valg[g]` gets the index of group g's arrangement. False when there is
/// none, or when `arbejde`, counted in pairs of arrangements compared, passes
/// `graense` first. At most 64 groups.
bool FindPlads(const std::vector<Pladsgruppe>& grupper, std::vector<int>& valg, long& arbejde,
               long graense);

} // namespace vexa::tegning
