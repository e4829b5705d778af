#include "Procenttal.h"

#include <cstdlib>

namespace vexa {

long long ProcentTiendedele(long long del, long long helhed) {
    // Exact integer arithmetic, so that a share lying exactly on a half
    // (12.25 %) always goes up, which a binary floating-point value cannot
    // promise. The parts are kept below 2^62 / 1000 by the callers' sizes
    // (points and counts of a history).
    const long long taeller = 1000LL * std::llabs(del);
    const long long tiendedele = (2 * taeller + helhed) / (2 * helhed);
    return del < 0 ? -tiendedele : tiendedele;
}

std::string ProcentTekst(long long del, long long helhed, char decimaltegn) {
    const long long t = ProcentTiendedele(del, helhed);
    const long long a = std::llabs(t);
    std::string ud = t < 0 ? "-" : "";
    ud += std::to_string(a / 10);
    ud += decimaltegn;
    ud += static_cast<char>('0' + a % 10);
    return ud;
}

double ProcentTal(long long del, long long helhed) {
    // The nearest double to the tenths, which a JSON writer prints as
    // their shortest form: 486 -> 48.6.
    return static_cast<double>(ProcentTiendedele(del, helhed)) / 10.0;
}

} // namespace vexa
