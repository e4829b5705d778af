// The options a task is posed under: the class choice, the level, the side
// groups allowed and the time. A training starts under them, and each task
// keeps the ones in force when it was posed, since level, side groups and
// class may change while a training goes on.
#pragma once

#include "state/IndeksTabel.h"
#include "state/VexaAlment.h"

#include <cstdint>

namespace vexa {

struct Traeningsbetingelser {
    std::uint8_t StofValg = 0;
    std::uint8_t Niveau = 1;
    IndeksTabel<bool, 1, 13> TilladteSidegrupper{};
    std::int32_t Tidsgraense = 300;

    friend bool operator==(const Traeningsbetingelser&, const Traeningsbetingelser&) = default;
};

Traeningsbetingelser BetingelserI(const VexaAlment& s);

/// Whether a task was posed under another class choice, level or side
/// groups than its training started under.
bool AndreBetingelser(const Traeningsbetingelser& opgave, const Traeningsbetingelser& start);

} // namespace vexa
