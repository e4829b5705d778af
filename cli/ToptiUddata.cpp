/*
 * Turns the top-ten table into a JSON array, one object per row in table order.
 */
#include "ToptiUddata.h"

namespace vexa::cli {

UdJson ToptiRaekker(const ToptiTabel& tabel) {
    UdJson raekker = UdJson::array();
    for (const ToptiRaekke& raekke : tabel)
        raekker.push_back({{"Navn", Tekstvaerdi(raekke.Navn)}, {"Point", raekke.Point}});
    return raekker;
}

} // namespace vexa::cli
