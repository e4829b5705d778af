// What a task asks of the student: to name the formula shown (the default),
// to draw the compound named, or the one and the other in turn.
#pragma once

#include <cstdint>

namespace vexa {

enum class Opgaveart : std::uint8_t { Navngiv, Tegn, Skiftevis };

} // namespace vexa
