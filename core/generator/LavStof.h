// The compound generator: draws the compound of the next task from the options
// and writes it, complete, into the compound record.
#pragma once

#include "state/VexaAlment.h"

namespace vexa {

/// Makes a new compound in `s.Stof` from `s.StofValg`, `s.Niveau` and
/// `s.TilladteSidegrupper`, drawing from `s`'s random source. Never fails.
void LavStof(VexaAlment& s);

} // namespace vexa
