/*
 * Builds a class report by running LavUdvikling once per student and once over all trainings
 * together, then ranking the class's rates.
 */
#include "Holdrapport.h"

#include <algorithm>

namespace vexa::historik {

std::vector<Rate> SvagesteFoerst(std::vector<Rate> rater) {
    // Compared as whole fractions, so that equal rates are equal.
    std::stable_sort(rater.begin(), rater.end(), [](const Rate& a, const Rate& b) {
        // 1 of 2 and 2 of 4 give 1 * 4 and 2 * 2, so neither comes first; the widening prevents
        // int overflow.
        return static_cast<long long>(a.rigtigFoersteGang) * b.opgaver <
               static_cast<long long>(b.rigtigFoersteGang) * a.opgaver;
    });
    return rater;
}

Holdrapport LavHoldrapport(const std::vector<Elevhistorik>& elever) {
    Holdrapport r;
    std::vector<Traeningspost> alle;
    for (const Elevhistorik& elev : elever) {
        Elevlinje linje{elev.navn, static_cast<int>(elev.traeninger.size()), 0,
                        LavUdvikling(elev.traeninger)};
        double sum = 0;
        for (const Procentpunkt& p : linje.udvikling.procenter)
            sum += p.procent;
        // Without any percentage the average stays 0, avoiding a division by zero.
        if (!linje.udvikling.procenter.empty())
            linje.gennemsnit = sum / static_cast<double>(linje.udvikling.procenter.size());
        r.elever.push_back(std::move(linje));
        alle.insert(alle.end(), elev.traeninger.begin(), elev.traeninger.end());
    }
    r.hold = LavUdvikling(alle);
    r.svagesteKlasser = SvagesteFoerst(r.hold.klasser);
    return r;
}

} // namespace vexa::historik
