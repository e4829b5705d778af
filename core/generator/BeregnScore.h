// The points a compound is worth.
#pragma once

#include "state/VexaAlment.h"

#include <cstdint>

namespace vexa {

/// The score value of the compound in `s.Stof` under the options in `s`.
/// Reads only; changes nothing.
std::int32_t BeregnScore(const VexaAlment& s);

/// The points for the class choice `stofValg` (0..11, 17..28): more classes
/// to tell apart, more points. The options dialog shows them too.
int Klassepoint(int stofValg);
/// The points of one place holding side group `kode` (1..13), by how hard
/// the group is to name.
int Sidegruppepoint(int kode);
/// The factor of level `niveau` (1, 2 or 4) for a compound with side groups.
int Niveaufaktor(int niveau);

} // namespace vexa
