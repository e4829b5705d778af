// The condensed formula's main line: the texts written on the chain's own
// line, which the student reads as one straight chain. A group on a free end
// place continues that line with its first atom (CH3-CH2-... for a methyl on
// the end), so the line can be longer than the record's chain.
#pragma once

#include "state/Stofpost.h"

#include <vector>

namespace vexa::tegning {

/// For each atom of `GrafFraStof(genereret)`: whether the condensed formula
/// writes it on the chain's line.
std::vector<bool> Strukturlinje(const Stofpost& genereret);

} // namespace vexa::tegning
