// What the name builder decided as it named a compound, kept so that the
// worked solution explains the name by the very choices that made it.
#pragma once

#include "state/Stofpost.h"

namespace vexa {

/// Why the chain or ring is numbered as it is.
enum class Nummereringsgrund {
    /// Fixed by the class: C1 is the aldehyde's or acid's carbon, an ester's
    /// parts are counted from the carbonyl carbon and from the ester oxygen.
    Fast,
    /// The functional group gets the lowest number.
    Funktionsgruppe,
    /// The multiple bond gets the lowest number.
    Binding,
    /// The side groups decide at the first point of difference (the group or
    /// bond in the middle when `midt`).
    FoersteForskel,
    /// Both directions give the same locants: the group first in the
    /// alphabet gets the lower number.
    Alfabet,
    /// No side groups and nothing else to decide: either end will do.
    Ingen,
    /// A ring: the group first in the alphabet gets number 1, the direction
    /// by the first point of difference.
    Ring,
    /// Ethers and amines are named by their alkyl groups, not numbered.
    Unummereret,
};

struct Navnelog {
    /// The record with the parent chain the name builder named, numbered as
    /// it stood when the numbering was chosen (a ring already renumbered).
    Stofpost kaede;
    Nummereringsgrund grund = Nummereringsgrund::Ingen;
    /// The functional group or multiple bond sits in the middle, so the side
    /// groups decided.
    bool midt = false;
    /// The chain position (or ring position) that got number 1, and the
    /// direction the numbers run in `kaede`: +1 up the positions, -1 down.
    int nummer1 = 1;
    int retning = +1;
};

} // namespace vexa
