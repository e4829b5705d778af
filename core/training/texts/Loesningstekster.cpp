/*
 * Fills the solution window's fixed captions field by field and builds its step counter from two
 * numbers.
 */
#include "training/texts/Loesningstekster.h"

#include "state/Windows1252.h"

#include <string>

namespace vexa {

Loesningsvinduetekster Loesningsvinduet() {
    Loesningsvinduetekster t;
    t.titel = "Sådan findes navnet"_w;
    t.forrige = "Forrige trin"_w;
    t.naeste = "Næste trin"_w;
    t.luk = "Luk"_w;
    t.aabn = "Sådan findes navnet"_w;
    t.visLoesning = "Vis løsning"_w;
    t.visLoesningTip = "Opgiv opgaven uden point og se, hvordan navnet findes"_w;
    return t;
}

// Neither number is checked or shifted, so the caller passes `trin` already counted from 1.
NavneTekst Trintaeller(int trin, int antal) {
    NavneTekst t = "Trin "_w;
    t += std::to_string(trin);
    t += " af ";
    t += std::to_string(antal);
    return t;
}

} // namespace vexa
