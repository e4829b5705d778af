// Which formula the student sees of a compound: the condensed structural
// formula (the default), the skeletal formula, or both, one above the other.
#pragma once

#include <cstdint>

namespace vexa {

enum class Formelart : std::uint8_t { Struktur, Streg, Begge };

} // namespace vexa
