/*
 * Builds the class report. LavHoldrapport sums each student's points, gathers the students'
 * trainings into one list and computes hold from that list rather than from the students' own
 * results; SvagesteFoerst then orders its classes by rate.
 */
#include "Holdrapport.h"

#include "state/Procenttal.h"
#include "state/Windows1252.h"

#include <algorithm>

namespace vexa::historik {

std::string Elevlinje::gennemsnit() const {
    return harGennemsnit() ? ProcentTekst(point, muligePoint) : std::string();
}

NavneTekst GennemsnitForklaring() {
    return "Gennemsnittet vejer hver træning efter dens mulige point."_w;
}

std::vector<Rate> SvagesteFoerst(std::vector<Rate> rater) {
    // Compared as whole fractions, so that equal rates are equal.
    std::stable_sort(rater.begin(), rater.end(), [](const Rate& a, const Rate& b) {
        // Cross-multiplied in long long, so the products do not overflow int. 2/3 comes before 3/4
        // as 2*4 = 8 < 3*3 = 9, while 1/3 and 2/6 both give 6 and keep their order.
        return static_cast<long long>(a.rigtigFoersteGang) * b.opgaver <
               static_cast<long long>(b.rigtigFoersteGang) * a.opgaver;
    });
    return rater;
}

Holdrapport LavHoldrapport(const std::vector<Elevhistorik>& elever) {
    Holdrapport r;
    std::vector<Traeningspost> alle;
    for (const Elevhistorik& elev : elever) {
        Elevlinje linje{elev.navn, static_cast<int>(elev.traeninger.size()), 0, 0,
                        LavUdvikling(elev.traeninger)};
        for (const Traeningspost& t : elev.traeninger) {
            linje.point += t.point;
            linje.muligePoint += t.muligePoint;
        }
        r.elever.push_back(std::move(linje));
        alle.insert(alle.end(), elev.traeninger.begin(), elev.traeninger.end());
    }
    r.hold = LavUdvikling(alle);
    r.svagesteKlasser = SvagesteFoerst(r.hold.klasser);
    return r;
}

} // namespace vexa::historik
