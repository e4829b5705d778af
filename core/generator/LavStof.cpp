/*
 * Runs the generator's steps in a fixed order, since later ones read fields set earlier.
 */
#include "LavStof.h"

#include "LavStofTrin.h"

namespace vexa {

void LavStof(VexaAlment& s) {
    s.Stof.Stoftype = VaelgStoftype(s);
    s.Stof.Kaedelaengde = VaelgKaedelaengde(s);
    s.Stof.GruppeNr = VaelgGruppeNr(s);
    PlacerSidegrupper(s);
}

} // namespace vexa
