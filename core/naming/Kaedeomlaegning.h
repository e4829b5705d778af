// Re-routing of the parent chain through an alkyl branch that is at least as
// long as the chain beyond it, and the walk along the chain that every
// numbering choice uses.
#pragma once

#include "Navnekoersel.h"

namespace vexa {

/// Walks from carbon `start` by `step` (+1 or -1), adding to `taeller` the side
/// groups (codes 1..13) on each carbon, and returns the carbon where the count
/// reaches 2. Sets `Navn.Uafgjort` when the walk runs out first; the result is
/// then the last carbon visited. `ring` wraps the walk around.
int FindSidegruppe(Navnekoersel& k, int start, int step, int taeller, bool ring);

/// The place 1..4 of carbon `c` holding the highest-ranked alkyl group (equal
/// ranks keep the lower place). Notes `c` in `IsoSecNoteret` when that group is
/// isobutyl and a sec-butyl group stands on the same carbon, otherwise clears it.
int StoersteAlkyl(Navnekoersel& k, int c);

/// Re-routes the chain's start; `n` is `Startforlaengelse` (0 or more).
void OmlaegStart(Navnekoersel& k, int n);

/// Re-routes the chain's end.
void OmlaegSlut(Navnekoersel& k);

/// Once the numbering start is known: when it runs towards the end where an
/// isobutyl group was taken into the chain beside a sec-butyl group, the chain
/// runs through the sec-butyl group instead, so the branch methyl gets the
/// lower locant.
void RevurderIsoSec(Navnekoersel& k, int start);

} // namespace vexa
