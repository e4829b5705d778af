/*
 * Works out which characters a key replaces in overwrite mode.
 */
#include "Overskrivning.h"

#include <algorithm>

namespace vexa {

std::optional<Tegnomraade> Overskrivning(const VexaAlment& s, Svarfelttast tast, int markoer,
                                         int laengde, bool markering) {
    if (s.Indsaet || markering)
        return std::nullopt;
    markoer = std::clamp(markoer, 0, std::max(laengde, 0));
    const int efter = std::min(markoer + 1, laengde);
    // With the caret at 3 of 5, a character gives 3..4 and Backspace 2..4; at the end a character
    // gets 5..5.
    const int foer = tast == Svarfelttast::Tilbage ? std::max(markoer - 1, 0) : markoer;
    return Tegnomraade{foer, efter};
}

} // namespace vexa
