/*
 * Finds the row a total earns, inserts it there and pads figures on the left, leaving longer ones
 * uncut.
 */
#include "Toptiregler.h"

#include "state/Procenttal.h"

#include <cstdio>
#include <cstdlib>

namespace vexa {

Placering FindPlads(const ToptiTabel& topti, std::int32_t total) {
    for (std::int32_t i = 1; i <= 10; ++i)
        if (topti[i].Point < total)
            return {true, i};
    return {false, 10};
}

void IndsaetIListen(ToptiTabel& topti, std::int32_t plads, const Tekst<100>& navn,
                    std::int32_t total) {
    // Runs from the bottom up so that each row is copied before it is overwritten: with plads 9,
    // row 10 goes to 11, then 9 to 10.
    for (std::int32_t i = 10; i >= plads; --i)
        topti[i + 1] = topti[i];
    topti[plads] = ToptiRaekke{navn, total};
}

std::string Procent(std::int32_t total, std::int32_t mulig) {
    std::string ud = ProcentTekst(total, mulig);
    if (ud.size() < 5)
        ud.insert(0, 5 - ud.size(), ' ');
    return ud;
}

std::string Udskriftspoint(std::int32_t point) {
    std::string tal = std::to_string(point);
    if (tal.size() < 10)
        tal.insert(0, 10 - tal.size(), ' ');
    return tal;
}

} // namespace vexa
