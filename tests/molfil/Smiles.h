// A molecule graph of the tests written as SMILES, for a chemistry toolkit to
// read and compare with a molfile.
#pragma once

#include "naming/Molekyle.h"

#include <string>

namespace vexa::test {

/// The molecule as SMILES: aromatic bonds as lower-case atoms, the nitro
/// pseudo-atom "NO2" written out with its charges.
std::string Smiles(const Molekyle& m);

} // namespace vexa::test
