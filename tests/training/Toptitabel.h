// A top-ten table for tests: rows "R1", "R2", … with the points given, the
// rest empty.
#pragma once

#include "state/ToptiRaekke.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace vexa {

inline ToptiTabel tabel(std::initializer_list<std::int32_t> point) {
    ToptiTabel t{};
    std::int32_t i = 1;
    for (const std::int32_t p : point) {
        Tekst<100> navn("R");
        navn += std::to_string(i);
        t[i] = ToptiRaekke{navn, p};
        ++i;
    }
    return t;
}

} // namespace vexa
