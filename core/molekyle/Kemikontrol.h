// Whether a molecule handed in from outside (a molfile) can be a molecule at
// all, before it is judged: one piece, no atom with more bonds than its
// valence, and charges only where a nitro group carries them.
#pragma once

#include "Molekyle.h"

#include <string>

namespace vexa::molekyle {

/// Empty when the molecule can be judged; otherwise why not, in Danish
/// (Windows-1252), naming the first atom at fault by its element and its
/// number counted from 1 in the order given.
std::string Kemifejl(const Molekyle& m);

} // namespace vexa::molekyle
