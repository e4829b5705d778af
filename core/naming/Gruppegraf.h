// The atoms of one group hung on an atom of a molecule graph: the side groups
// of the compound record and the few more a name can mention.
#pragma once

#include "Molekylegraf.h"

namespace vexa {

/// Groups a name can mention beyond the side-group codes 1..13 (14, the
/// alcohol's OH, is the hydroxy group here too).
namespace Gruppeart {
inline constexpr int Hydroxy = 14;
inline constexpr int Oxo = 15;
inline constexpr int Fluor = 16;
/// A straight alkyl group of any length (pentyl, hexyl, ...).
inline constexpr int LigeAlkyl = 17;
} // namespace Gruppeart

/// The order of the bond by which the group hangs on its atom.
constexpr int Bindingsorden(int art) {
    return art == Gruppeart::Oxo ? 2 : 1;
}

/// Hangs group `art` (a side-group code or a `Gruppeart`; `laengde` carbons
/// for a straight alkyl group) on atom `ved`, its atoms marked with `kilde`.
/// False for an `art` that is no group.
bool HaengGruppe(Molekylegraf& g, int ved, int art, int laengde, int kilde);

} // namespace vexa
