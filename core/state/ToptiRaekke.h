// One row of the top-ten table.
#pragma once

#include "IndeksTabel.h"
#include "Tekst.h"

#include <cstdint>

namespace vexa {

struct ToptiRaekke {
    Tekst<100> Navn; // the top-ten file's name field holds 100 characters
    std::int32_t Point = 0;

    friend bool operator==(const ToptiRaekke&, const ToptiRaekke&) = default;
};

/// Rows 1..10 are the list, row 11 the spare that an insertion pushes out.
using ToptiTabel = IndeksTabel<ToptiRaekke, 1, 11>;

} // namespace vexa
