/*
 * Fills the name parts first, because `SamletNavn` joins what `LavNavn` leaves there.
 */
#include "Navngiv.h"

#include "LavNavn.h"
#include "SamletNavn.h"

namespace vexa {

NavneTekst Navngiv(VexaAlment& s) {
    LavNavn(s);
    return SamletNavn(s.Navn, s.Stof.Stoftype);
}

} // namespace vexa
