// The points a compound is worth.
#pragma once

#include "state/VexaAlment.h"

#include <cstdint>

namespace vexa {

/// The score value of the compound in `s.Stof` under the options in `s`.
/// Reads only; changes nothing.
std::int32_t BeregnScore(const VexaAlment& s);

} // namespace vexa
