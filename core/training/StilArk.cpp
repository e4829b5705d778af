/*
 * Draws tasks until the sheet is full or too many draws in a row are rejected.
 */
#include "StilArk.h"

#include "generator/LavStof.h"

#include <string>
#include <unordered_set>

namespace vexa {

StilletArk StilArk(VexaAlment& s, int antal, const Arkegnethed& egnet) {
    return StilArk(s, antal, egnet, LavStof);
}

StilletArk StilArk(VexaAlment& s, int antal, const Arkegnethed& egnet, const Stofkilde& kilde) {
    StilletArk ark;
    ark.oensket = antal;
    std::unordered_set<std::string> navne;
    int gentagelser = 0;
    while (static_cast<int>(ark.opgaver.size()) < antal && gentagelser < MaksGentagelserIRaekke) {
        const StilletOpgave opgave = StilOpgave(s, kilde);
        // Fitness is tested first, so a refused compound's name is not recorded as used.
        if ((egnet && !egnet(opgave.genereret)) || !navne.insert(s.StofNavn.str()).second) {
            ++gentagelser;
            continue;
        }
        gentagelser = 0;
        // In alternation the count of tasks kept decides, so rejected draws do not shift the turn:
        // the second and fourth are drawn.
        const bool tegn = s.Opgave == Opgaveart::Tegn ||
                          (s.Opgave == Opgaveart::Skiftevis && ark.opgaver.size() % 2 == 1);
        ark.opgaver.push_back({opgave.genereret, s.StofNavn, tegn});
    }
    return ark;
}

} // namespace vexa
