// A number written into a Danish sentence of the name reader or the worked
// solution.
#pragma once

#include "state/Tekst.h"

#include <charconv>

namespace vexa {

/// `t` with the decimal digits of `tal` appended.
inline NavneTekst MedTal(NavneTekst t, int tal) {
    char cifre[12];
    const auto [slut, fejl] = std::to_chars(cifre, cifre + sizeof cifre, tal);
    (void)fejl;
    t += std::string_view(cifre, static_cast<std::size_t>(slut - cifre));
    return t;
}

} // namespace vexa
