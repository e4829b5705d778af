#include "Toptiregler.h"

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
    for (std::int32_t i = 10; i >= plads; --i)
        topti[i + 1] = topti[i];
    topti[plads] = ToptiRaekke{navn, total};
}

std::string Procent(std::int32_t total, std::int32_t mulig) {
    // Tenths of a per cent in exact integer arithmetic, so that a percentage
    // that lies exactly on a half (12.25) always goes up, which a binary
    // floating-point value cannot promise.
    const long long taeller = 1000LL * std::llabs(total);
    const long long naevner = mulig;
    const long long tiendedele = (2 * taeller + naevner) / (2 * naevner);
    const bool negativ = total < 0 && tiendedele != 0;
    char tal[32];
    std::snprintf(tal, sizeof tal, "%s%lld.%lld", negativ ? "-" : "", tiendedele / 10,
                  tiendedele % 10);
    std::string ud(tal);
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
