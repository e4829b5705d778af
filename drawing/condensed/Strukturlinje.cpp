#include "drawing/condensed/Strukturlinje.h"

#include "naming/StofGraf.h"

#include <utility>

namespace vexa::tegning {

std::vector<bool> Strukturlinje(const Stofpost& genereret) {
    const Stofgraf s = GrafFraStof(genereret);
    std::vector<bool> linje(s.oprindelse.size(), false);
    const bool ring =
        genereret.Stoftype == Klasse::Cycloalkan || genereret.Stoftype == Klasse::Benzen;
    for (std::size_t a = 0; a < s.oprindelse.size(); ++a)
        linje[a] = s.oprindelse[a].plads == 0;
    if (ring)
        return linje;
    // Place 3 is written to the left of the last position, place 4 to the
    // right of position 1, each on the chain's line; the rest of a longer
    // group stands on vertical bonds from its first atom.
    for (const auto& b : s.graf.bindinger)
        for (const auto& [kaede, gruppe] : {std::pair{b.a, b.b}, std::pair{b.b, b.a}}) {
            const Atomoprindelse& k = s.oprindelse[static_cast<std::size_t>(kaede)];
            const Atomoprindelse& g = s.oprindelse[static_cast<std::size_t>(gruppe)];
            const bool ende = (g.plads == 3 && g.position == genereret.Kaedelaengde) ||
                              (g.plads == 4 && g.position == 1);
            if (k.plads == 0 && k.position == g.position && ende)
                linje[static_cast<std::size_t>(gruppe)] = true;
        }
    return linje;
}

} // namespace vexa::tegning
